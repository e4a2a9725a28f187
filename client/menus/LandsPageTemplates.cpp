#include "menus/LandsPageTemplates.h"

#include <string>
#include <utility>

#include "match_hud/TemplateKit.h"
#include "menus/ChestPoolView.h"
#include "menus/LandsScreenUiView.h"
#include "menu_tutorial/TutorialLock.h"
#include "meta_adapters/Menu.h"
#include "platform_templates/ButtonData.h"

namespace Torvane::Quarn::View::Menus {

namespace {

namespace T = Platform::Templates;
namespace Kit = Game::Ui::TemplateKit;
using Kit::At;
using Platform::Color;

constexpr Color kBadge{0.86f, 0.24f, 0.2f, 1};
constexpr Color kLocked{0.15f, 0.16f, 0.21f, 1};
// The icon program draws the slots' and the PvP button's backgrounds at these sizes.
constexpr Kit::V2 kSlotSize{150, 130};
constexpr Kit::V2 kPvpButtonSize{300, 110};

// A button's drawn background, stretched over the whole button and untinted.
T::ImageData& Background(T::TemplateObject& o, std::string sprite) {
  auto& image = Kit::Fill(o, {1, 1, 1, 1}, true);
  image.Sprite = std::move(sprite);
  return image;
}

// One chest slot: the locked face, or the base with the chest, its name and opening time, the
// countdown with the open-now price, the "Open" mark of an opened chest and the badge.
void ChestSlot(T::TemplateObject& row, const std::string& at, int index) {
  const std::string name = "Slot" + std::to_string(index);
  auto& slot = Kit::Rect(row, name, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, kSlotSize, {index * (kSlotSize.x + 16), 0});
  const std::string p = at + "/" + name + "/";
  auto& base = Kit::Stretch(slot, "Base");
  Background(base, "menu/chest_slot_waiting");
  base.With<T::ButtonData>();
  Kit::Picture(Kit::Centered(base, "Icon", {80, 64}, {0, 14}), "menu/chest_battle");
  Kit::ShrinkToFit(Kit::Label(base, "Empty", "Empty slot", 20, Kit::kMuted, {140, 40}), 14);
  auto& mark = Kit::Stretch(base, "OpenMark");
  Kit::ShrinkToFit(Kit::Label(mark, "Name", "Battle chest", 18, Kit::kText, {144, 24}, {0, -30}), 12);
  Kit::ShrinkToFit(Kit::Label(mark, "Time", "", 18, Kit::kAmber, {144, 22}, {0, -52}), 12);
  auto& timer = Kit::Stretch(base, "Timer");
  Kit::Picture(Kit::Centered(timer, "TimeIcon", {22, 22}, {-48, 48}), "menu/chest_timer");
  Kit::ShrinkToFit(Kit::Label(timer, "TimeLabel", "", 18, Kit::kText, {100, 24}, {12, 48}), 12);
  auto& openNow = Kit::Stretch(base, "OpenNow");
  Kit::ShrinkToFit(Kit::Label(openNow, "Caption", "Open now", 16, Kit::kText, {144, 20}, {0, -34}), 11);
  Kit::ShrinkToFit(Kit::Label(openNow, "Cost", "", 18, Kit::kAmber, {144, 22}, {0, -54}), 12);
  Kit::ShrinkToFit(Kit::Label(base, "OpenLabel", "Open", 22, Kit::kGreen, {144, 28}, {0, -44}), 14);
  auto& badge = Kit::Centered(base, "Badge", {20, 20}, {64, 54});
  Kit::Fill(badge, kBadge);
  auto& locked = Kit::Stretch(slot, "Locked");
  Kit::Fill(locked, kLocked);
  Kit::ShrinkToFit(Kit::Label(locked, "Label", "Locked", 20, Kit::kMuted, {140, 40}), 14);
  locked.Active = false;

  auto& v = slot.With<Data::ChestContainerViewData>();
  v.lockedContainer = At(p + "Locked");
  v.baseContainer = At(p + "Base");
  v.openMarkContainer = At(p + "Base/OpenMark");
  v.timerContainer = At(p + "Base/Timer");
  v.openNowContainer = At(p + "Base/OpenNow");
  v.background = At(p + "Base");
  v.icon = At(p + "Base/Icon");
  v.timeIcon = At(p + "Base/Timer/TimeIcon");
  v.timeLabel = At(p + "Base/Timer/TimeLabel");
  v.emptyLabel = At(p + "Base/Empty");
  v.openLabel = At(p + "Base/OpenLabel");
  v.fullOpenTimeLabel = At(p + "Base/OpenMark/Time");
  v.chestNameLabel = At(p + "Base/OpenMark/Name");
  v.openNowCostLabel = At(p + "Base/OpenNow/Cost");
  v.actionButton = At(p + "Base");
  v.badge = At(p + "Base/Badge");
  v.openingSprite = "menu/chest_slot_opening";
  v.waitingSprite = "menu/chest_slot_waiting";
  v.claimSprite = "menu/chest_slot_claim";
  v.arcaneSprite = "menu/chest_arcane";
  v.greatSprite = "menu/chest_great";
  v.battleSprite = "menu/chest_battle";
}

}  // namespace

void LandsPageTemplates::Fill(T::TemplateObject& page, const std::string& at) {
  // The quests button at the top right: its icon, caption and badge.
  auto& quests = Kit::Centered(page, "QuestsButton", {150, 120}, {520, 150});
  Kit::Fill(quests, Kit::kPanelLight, true);
  quests.With<T::ButtonData>();
  Kit::Picture(Kit::Centered(quests, "Icon", {60, 60}, {0, 18}), "menu/quests");
  Kit::ShrinkToFit(Kit::Label(quests, "Label", "Quests", 22, Kit::kText, {140, 30}, {0, -36}), 16);
  auto& questsBadge = Kit::Centered(quests, "Badge", {22, 22}, {62, 48});
  Kit::Fill(questsBadge, kBadge);
  questsBadge.Active = false;

  // The laboratory's button under the quests button, shown only where the game gives the research.
  auto& laboratory = Kit::Centered(page, "LaboratoryButton", {150, 120}, {520, 10});
  Kit::Fill(laboratory, Kit::kPanelLight, true);
  laboratory.With<T::ButtonData>();
  Kit::Picture(Kit::Centered(laboratory, "Icon", {60, 60}, {0, 18}), "menu/laboratory");
  Kit::ShrinkToFit(Kit::Label(laboratory, "Label", "Laboratory", 22, Kit::kText, {140, 30}, {0, -36}), 14);
  laboratory.Active = false;

  // The first-time offer's button under the harbour's, hidden until the offer is active: its
  // picture and the time the offer has left.
  auto& offer = Kit::Centered(page, "FirstOfferButton", {150, 120}, {-555, 10});
  Kit::Fill(offer, Kit::kAmber, true);
  offer.With<T::ButtonData>();
  Kit::Picture(Kit::Centered(offer, "Icon", {60, 60}, {0, 18}), "menu/offer");
  Kit::ShrinkToFit(Kit::Label(offer, "Label", "", 22, Kit::kInk, {140, 30}, {0, -36}), 14);
  offer.Active = false;
  auto& offerView = offer.With<Data::FirstOfferButtonViewData>();
  offerView.offerButton = At(at + "/FirstOfferButton");
  offerView.label = At(at + "/FirstOfferButton/Label");
  offerView.actionButton = At(at + "/FirstOfferButton");
  // The fortress's button under the laboratory's, shown only where the game gives the buildings.
  auto& fortress = Kit::Centered(page, "FortressButton", {150, 120}, {520, -130});
  Kit::Fill(fortress, Kit::kPanelLight, true);
  fortress.With<T::ButtonData>();
  Kit::Picture(Kit::Centered(fortress, "Icon", {60, 60}, {0, 18}), "menu/fortress");
  Kit::ShrinkToFit(Kit::Label(fortress, "Label", "Fortress", 22, Kit::kText, {140, 30}, {0, -36}), 14);
  fortress.Active = false;
  // The harbour's button at the top left, across from the quests button: the right column has
  // no room left above the navigation bar under the laboratory's and the fortress's buttons.
  auto& harbour = Kit::Centered(page, "HarbourButton", {150, 120}, {-555, 150});
  Kit::Fill(harbour, Kit::kPanelLight, true);
  harbour.With<T::ButtonData>();
  Kit::Picture(Kit::Centered(harbour, "Icon", {60, 60}, {0, 18}), "menu/harbour");
  auto& harbourLabel = Kit::Centered(harbour, "Label", {140, 30}, {0, -36});
  Kit::Text(harbourLabel, "Harbour", 22, Kit::kText).TextKey = "TXT_HARBOUR";
  Kit::ShrinkToFit(harbourLabel, 14);
  harbour.Active = false;

  // The raid's button at the bottom of the left column, shown only over the lands board.
  auto& raid = Kit::Centered(page, "RaidButton", {150, 120}, {-555, -130});
  Kit::Fill(raid, Kit::kPanelLight, true);
  raid.With<T::ButtonData>();
  Kit::Picture(Kit::Centered(raid, "Icon", {60, 60}, {0, 18}), "menu/raid");
  auto& raidLabel = Kit::Centered(raid, "Label", {140, 30}, {0, -36});
  Kit::Text(raidLabel, "Raids", 22, Kit::kText).TextKey = "TXT_RAIDS";
  Kit::ShrinkToFit(raidLabel, 14);
  // The tutorial lock's icon, over the caption's place while the raids are locked.
  auto& raidLock = Kit::Centered(raid, "Lock", {34, 34}, {0, -36});
  Kit::Picture(raidLock, "icons/blockedIcon");
  raidLock.Active = false;
  raid.Active = false;
  // The raids open with the lands' introduction, the last of the menu's first tours: the player
  // has met the board by then. While locked the caption gives way to the icon, and a press says
  // why (the button stays pressable for it).
  auto& raidLocked = raid.With<::Torvane::Core::Tutorial::Data::TutorialLockData>();
  raidLocked.tutorialType = ::Torvane::Core::Tutorial::TutorialType::LandsIntroduction;
  raidLocked.menuScreen = ::Torvane::Core::Adapters::MenuScreen::Land;
  raidLocked.button = At(at + "/RaidButton");
  raidLocked.buttonLabel = At(at + "/RaidButton/Label");
  raidLocked.lockIcon = At(at + "/RaidButton/Lock");
  raidLocked.lockMessage = "TXT_LOCKED_RAIDS";

  // The developer's land popup, shown for a developer account only.
  auto& async = Kit::Button(page, "AsyncGameButton", "Land debug", {0.5f, 0.5f}, {0.5f, 0.5f}, {150, 50}, {-555, -230},
                            Kit::kPanelLight, Kit::kText, 18);
  for (auto& component : async.Children.back().Components) {
    if (auto* label = dynamic_cast<T::LabelData*>(component.get())) label->TextKey = "TXT_DEBUG_LAND_TITLE";
  }
  Kit::ShrinkToFit(async.Children.back(), 11);
  async.Active = false;
  // Behind the raids' lock: the land calls mean nothing before the lands exist.
  auto& asyncLocked = async.With<::Torvane::Core::Tutorial::Data::TutorialLockData>();
  asyncLocked.tutorialType = ::Torvane::Core::Tutorial::TutorialType::LandsIntroduction;
  asyncLocked.menuScreen = ::Torvane::Core::Adapters::MenuScreen::Land;
  asyncLocked.lockMessage = "TXT_LOCKED_RAIDS";

  // The fortress's badge, which the lands board keeps over its city: the tribe, the level, the
  // laboratory's mark and the running upgrade's time and bar.
  auto& fortressBadge = Kit::Centered(page, "FortressIndicator", {168, 64}, {0, 0});
  Kit::Fill(fortressBadge, Kit::kPanel);
  Kit::Picture(Kit::Rect(fortressBadge, "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {52, 52}, {6, 0}));
  auto& level = Kit::Rect(fortressBadge, "Level", {0, 1}, {1, 1}, {0, 1}, {-66, 30}, {62, -2});
  Kit::Text(level, "", 22, Kit::kAmber, Platform::UI::TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(level, 12);
  auto& lab = Kit::Rect(fortressBadge, "Badge", {1, 1}, {1, 1}, {0.5f, 0.5f}, {20, 20}, {-4, -4});
  Kit::Fill(lab, kBadge);
  lab.Active = false;
  auto& upgrade = Kit::Rect(fortressBadge, "Upgrade", {0, 0}, {1, 0}, {0, 0}, {-66, 30}, {62, 2});
  auto& track = Kit::Rect(upgrade, "Track", {0, 0}, {1, 0}, {0.5f, 0}, {0, 6}, {0, 0});
  Kit::Fill(track, Kit::kPanelLight);
  auto& bar = Kit::Fill(Kit::Stretch(track, "Bar"), Kit::kAmber);
  bar.Type = Platform::UI::ImageType::Filled;
  bar.Fill = Platform::UI::FillMethod::Horizontal;
  bar.FillAmount = 0;
  auto& time = Kit::Rect(upgrade, "Time", {0, 1}, {1, 1}, {0, 1}, {0, 24}, {0, 0});
  Kit::Text(time, "", 16, Kit::kText, Platform::UI::TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(time, 10);
  upgrade.Active = false;
  fortressBadge.Active = false;
  auto& indicator = fortressBadge.With<Menu::Lands::Data::FortressIndicatorData>();
  indicator.icon = At(at + "/FortressIndicator/Icon");
  indicator.badge = At(at + "/FortressIndicator/Badge");
  indicator.indicatorLabel = At(at + "/FortressIndicator/Level");
  indicator.upgradeIndicatorContainer = At(at + "/FortressIndicator/Upgrade");
  indicator.upgradeProgressBarIndicator = At(at + "/FortressIndicator/Upgrade/Track/Bar");
  indicator.remainingUpgradeTimeLabel = At(at + "/FortressIndicator/Upgrade/Time");

  // The two roads into a match at the two sides of the lower half; the lands board shows
  // between them.
  auto& single = Kit::Button(page, "SinglePlayerButton", "Single player", {0.5f, 0.5f}, {0.5f, 0.5f}, {260, 110}, {-300, -150},
                             Kit::kPanelLight, Kit::kText, 28);
  Kit::ShrinkToFit(single.Children.back(), 20);  // its caption

  auto& pvp = Kit::Centered(page, "Pvp", {300, 160}, {270, -165});
  auto& button = Kit::Rect(pvp, "PvpButton", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, kPvpButtonSize);
  Background(button, "menu/pvp_button");
  button.With<T::ButtonData>();
  Kit::Picture(Kit::Centered(button, "Icon", {100, 90}, {-95, 0}), "menu/pvp_two");
  Kit::Label(button, "Caption", "PvP", 36, Kit::kInk, {180, 60}, {50, 0});
  auto& badge = Kit::Centered(button, "Badge", {26, 26}, {136, 42});
  Kit::Fill(badge, kBadge);
  badge.Active = false;
  auto& toggle = Kit::Rect(pvp, "SwitchButton", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {220, 44});
  Kit::Fill(toggle, Kit::kPanelLight, true);
  toggle.With<T::ButtonData>();
  Kit::ShrinkToFit(Kit::Label(toggle, "Text", "2 players", 22, Kit::kText, {200, 40}), 16);

  const std::string p = at + "/Pvp/";
  auto& v = pvp.With<Data::LandsScreenPvPButtonViewData>();
  v.pvpButton = At(p + "PvpButton");
  v.icon = At(p + "PvpButton/Icon");
  v.background = At(p + "PvpButton");
  v.badge = At(p + "PvpButton/Badge");
  v.pvpSwitchButton = At(p + "SwitchButton");
  v.pvpSwitchText = At(p + "SwitchButton/Text");
  v.normal2PvpIcon = "menu/pvp_two";
  v.normal4PvpIcon = "menu/pvp_four";
  v.normalPvpBackground = "menu/pvp_button";
  v.notificatedPvpIcon = "menu/pvp_invitation";
  v.notificatedPvpBackground = "menu/pvp_button_notified";
  v.switchAnimationDuration = 0.5f;
  v.scaleValue = 1.3f;

  // The chest slots, a row across the middle.
  constexpr int kSlots = CommonsEntity::MetaGame::ChestPool::MaxSlotCount;
  const float rowWidth = kSlots * kSlotSize.x + (kSlots - 1) * 16;
  auto& chests = Kit::Centered(page, "Chests", {rowWidth, kSlotSize.y}, {-60, 70});
  for (int i = 0; i < kSlots; ++i) ChestSlot(chests, at + "/Chests", i);
  chests.With<Data::ChestPoolViewData>().chestContainerViews = At(at + "/Chests");

  auto& lands = page.With<Data::LandsScreenUiViewData>();
  lands.singlePlayerButton = At(at + "/SinglePlayerButton");
  lands.questsButton = At(at + "/QuestsButton");
  lands.questsIcon = At(at + "/QuestsButton/Icon");
  lands.questsBadge = At(at + "/QuestsButton/Badge");
  lands.pvpGameButtonView = At(at + "/Pvp");
  lands.chestPoolView = At(at + "/Chests");
  lands.laboratoryButton = At(at + "/LaboratoryButton");
  lands.firstOfferButton = At(at + "/FirstOfferButton");
  lands.fortressButton = At(at + "/FortressButton");
  lands.harbourButton = At(at + "/HarbourButton");
  lands.raidButton = At(at + "/RaidButton");
  lands.raidButtonLock = At(at + "/RaidButton/Lock");
  lands.asyncGameButton = At(at + "/AsyncGameButton");
  lands.fortressIndicator = At(at + "/FortressIndicator");
}

}  // namespace Torvane::Quarn::View::Menus
