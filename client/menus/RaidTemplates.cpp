/*
 * Builds the object trees of the raid starting screen, the raid deck screen and the deck's unit
 * item, and adds them to a list under their template paths. Each builder creates objects with
 * TemplateKit, then attaches the view's data record and points its links at those objects by path.
 * Paths start below the template's root, so renaming or moving an object means changing each At()
 * that goes through it. A reference to a child is finished with before the next sibling is added,
 * so the code does not rely on references surviving growth of the child list.
 */
#include "menus/RaidTemplates.h"

#include "match_hud/TemplateKit.h"
#include "match_hud/units/UnitInfoTemplates.h"
#include "menus/RaidDeckScreen.h"
#include "menus/RaidStartingScreen.h"
#include "platform_templates/ButtonData.h"
#include "platform_templates/ImageData.h"
#include "platform_templates/LabelData.h"
#include "platform_templates/RectTransformData.h"
#include "ui_toolkit/templates/ToolkitData.h"

namespace Torvane::Quarn::View::Menus {

namespace {

namespace T = Platform::Templates;
namespace Kit = Game::Ui::TemplateKit;
using Kit::At;
using Platform::Color;
using Platform::UI::TextAnchor;
using T::TemplateObject;

constexpr Color kBackdrop{0.07f, 0.09f, 0.14f, 1};
constexpr Color kIconWell{0.1f, 0.12f, 0.17f, 1};

// One line of the land's card: its caption at the left, its value (set by the view) at the right.
void Row(TemplateObject& card, const std::string& name, const char* key, const char* english, float y) {
  // The row spans its parent's width less 40, which is 660 within the 700 of Rows. The y is the
  // offset of its top; callers step it by 58, the row's height of 52 plus a gap of 6.
  auto& row = Kit::Rect(card, name, {0, 1}, {1, 1}, {0.5f, 1}, {-40, 52}, {0, y});
  Kit::Fill(row, Kit::kPanelLight);
  auto& caption = Kit::Rect(row, "Caption", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {200, 48}, {16, 0});
  Kit::Text(caption, english, 24, Kit::kMuted, TextAnchor::MiddleLeft).TextKey = key;
  Kit::ShrinkToFit(caption, 14);
  auto& value = Kit::Rect(row, "Value", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {440, 48}, {-16, 0});
  Kit::Text(value, "", 26, Kit::kText, TextAnchor::MiddleRight);
  Kit::ShrinkToFit(value, 12);
}

TemplateObject& KeyedButton(TemplateObject& parent, const std::string& name, const char* key, const char* english, float x,
                            Color fill, Color ink) {
  auto& button = Kit::Button(parent, name, english, {0.5f, 0}, {0.5f, 0}, {240, 64}, {x, 8}, fill, ink, 28);
  // Relies on Kit::Button adding the caption as the last child. The key goes on that child's
  // label, found by type among its components.
  auto& caption = button.Children.back();
  for (auto& component : caption.Components)
    if (auto* label = dynamic_cast<T::LabelData*>(component.get())) label->TextKey = key;
  Kit::ShrinkToFit(caption, 16);
  return button;
}

TemplateObject StartingScreen() {
  auto root = Kit::ScreenRoot("RaidStartingScreen");
  Kit::Fill(root, kBackdrop, true);
  auto& screen = Kit::Stretch(root, "Screen");
  // The room the top bar takes (the bar is a view of its own, over this one).
  Kit::Rect(screen, "TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 72});
  // The offsets from the top build on one another: the bar's 72 plus 8 gives 80, the title's 44
  // plus 8 more gives 132, the card's 312 plus 8 gives 452. Changing one height means changing the
  // offsets below it.
  auto& title = Kit::Rect(screen, "Title", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {800, 44}, {0, -80});
  Kit::Text(title, "Raid target", 34, Kit::kAmber).TextKey = "TXT_VIEW_RAID_TARGET";
  Kit::ShrinkToFit(title, 18);

  auto& card = Kit::Rect(screen, "Land", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {1040, 312}, {0, -132});
  Kit::Fill(card, Kit::kPanel, true);
  auto& well = Kit::Rect(card, "ImageWell", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {272, 272}, {24, 0});
  Kit::Fill(well, kIconWell);
  // The view leaves the picture as it stands: a settlement for every land.
  Kit::Picture(Kit::Centered(well, "Image", {220, 220}), "icons/village");
  // Rows takes the right 700 of the card's 1040, so it begins at 340, clear of the picture well,
  // which ends at 24 + 272 = 296.
  auto& rows = Kit::Rect(card, "Rows", {1, 1}, {1, 1}, {1, 1}, {700, 312}, {0, 0});
  Row(rows, "Owner", "TXT_VIEW_LAND_OWNER", "Owner", -16);
  Row(rows, "Rank", "TXT_VIEW_LAND_RANK", "Rank", -74);
  Row(rows, "Size", "TXT_VIEW_LAND_SIZE", "Size", -132);
  Row(rows, "Difficulty", "TXT_DIFFICULTY", "Difficulty", -190);
  // The last row ends at 248 + 52 = 300, inside the card's 312; a sixth row at the same step would
  // not fit.
  Row(rows, "Loot", "TXT_VIEW_LAND_LOOT", "Loot", -248);

  auto& buttons = Kit::Rect(screen, "Buttons", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {1040, 80}, {0, -452});
  // Centres 300 apart and a width of 240 leave gaps of 60 between the buttons.
  KeyedButton(buttons, "NextButton", "TXT_VIEW_NEXT_LAND", "Next", -300, Kit::kPanelLight, Kit::kText);
  KeyedButton(buttons, "ShowButton", "TXT_VIEW_SHOW_LAND", "Show", 0, Kit::kPanelLight, Kit::kText);
  KeyedButton(buttons, "StartButton", "TXT_START", "Start", 300, Kit::kAmber, Kit::kInk);

  auto& v = root.With<View::Data::RaidStartingScreenData>();
  v.nextButton = At("Screen/Buttons/NextButton");
  v.showButton = At("Screen/Buttons/ShowButton");
  v.startButton = At("Screen/Buttons/StartButton");
  v.landImage = At("Screen/Land/ImageWell/Image");
  v.OwnerName = At("Screen/Land/Rows/Owner/Value");
  v.RankVlaue = At("Screen/Land/Rows/Rank/Value");
  v.SizeVlaue = At("Screen/Land/Rows/Size/Value");
  v.DiffVlaue = At("Screen/Land/Rows/Difficulty/Value");
  v.LootVlaue = At("Screen/Land/Rows/Loot/Value");
  return root;
}

// The rectangle an object was made with.
T::RectTransformData& RectOf(TemplateObject& o) {
  // Finding the rectangle already there lets a caller move an object after the kit has placed it;
  // With is the fallback when there is none.
  for (auto& component : o.Components)
    if (auto* rect = dynamic_cast<T::RectTransformData*>(component.get())) return *rect;
  return o.With<T::RectTransformData>();
}

constexpr char kUnitDeckItem[] = "Templates/UI/Menu/RaidDeck/UnitDeckItem";
constexpr Color kClear{0, 0, 0, 0};

// One unit of the pool: its stats block over a row of the info button and, at the right, the
// add button, the remove button or the lock (the view shows one of them).
TemplateObject UnitDeckItem() {
  auto root = Kit::Root("UnitDeckItem", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {436, 360});
  Kit::Fill(root, Kit::kPanelLight);
  // The prefix matches the name given to the block just below, so that paths inside the block lead
  // from the item's root. The two must change together.
  TemplateObject block = Game::Ui::UnitInfoTemplates::Block("Info/");
  block.Name = "Info";
  auto& placed = RectOf(block);
  placed.AnchorMin = placed.AnchorMax = {0.5f, 1};
  placed.Pivot = {0.5f, 1};
  placed.AnchoredPosition = {0, -8};
  root.Children.push_back(std::move(block));
  auto& row = Kit::Rect(root, "Buttons", {0, 0}, {1, 0}, {0.5f, 0}, {-16, 52}, {0, 6});
  auto& info = Kit::Button(row, "InfoButton", "Info", {0, 0.5f}, {0, 0.5f}, {150, 48}, {0, 0}, Kit::kPanel, Kit::kText, 22);
  Kit::ShrinkToFit(info.Children.back(), 12);
  // Add, remove and the lock share one 170 by 48 place at the right, so no two of them may be
  // active together. The template starts with add.
  auto& add = Kit::Button(row, "ButtonAdd", "Add", {1, 0.5f}, {1, 0.5f}, {170, 48}, {0, 0}, Kit::kAmber, Kit::kInk, 22);
  Kit::ShrinkToFit(add.Children.back(), 12);
  auto& remove = Kit::Button(row, "RemoveButton", "Remove", {1, 0.5f}, {1, 0.5f}, {170, 48}, {0, 0}, Kit::kPanel, Kit::kText, 22);
  Kit::ShrinkToFit(remove.Children.back(), 12);
  remove.Active = false;
  auto& locker = Kit::Rect(row, "Locker", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {170, 48});
  Kit::Fill(locker, Kit::kPanel);
  Kit::Picture(Kit::Centered(locker, "Icon", {40, 40}), "icons/blockedIcon");
  locker.Active = false;
  auto& v = root.With<Menu::Raid::Data::UnitDeckItemViewData>();
  v.unitInfoView = At("Info");
  v.infoButton = At("Buttons/InfoButton");
  v.addUnitButton = At("Buttons/ButtonAdd");
  v.removeUnitButton = At("Buttons/RemoveButton");
  v.locker = At("Buttons/Locker");
  return root;
}

// The deck's board shows through the middle: the title and the deck's power at the top left,
// the harbour-and-ship button and the raid button at the bottom left, the pool's list (shown
// while a slot is edited) at the right, and the remove button the board moves over its slot.
TemplateObject DeckScreen() {
  auto root = Kit::ScreenRoot("RaidDeckScreen");
  auto& screen = Kit::Stretch(root, "Screen");
  Kit::Rect(screen, "TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 72});
  auto& title = Kit::Rect(screen, "Title", {0, 1}, {0, 1}, {0, 1}, {420, 44}, {24, -84});
  Kit::Text(title, "Raid deck", 34, Kit::kAmber, TextAnchor::MiddleLeft).TextKey = "TXT_VIEW_RAID_DECK";
  Kit::ShrinkToFit(title, 18);
  auto& power = Kit::Rect(screen, "Power", {0, 1}, {0, 1}, {0, 1}, {300, 52}, {24, -136});
  Kit::Fill(power, Kit::kPanel);
  auto& caption = Kit::Rect(power, "Caption", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {190, 44}, {12, 0});
  Kit::Text(caption, "Deck power", 22, Kit::kMuted, TextAnchor::MiddleLeft).TextKey = "TXT_DECK_POWER";
  Kit::ShrinkToFit(caption, 12);
  auto& value = Kit::Rect(power, "Value", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {90, 44}, {-12, 0});
  Kit::Text(value, "0/0", 26, Kit::kText, TextAnchor::MiddleRight);

  // The harbour-and-ship button with the running upgrade's time and bar.
  auto& harbour = Kit::Rect(screen, "HarbourButton", {0, 1}, {0, 1}, {0, 1}, {300, 96}, {24, -200});
  Kit::Fill(harbour, Kit::kPanelLight, true);
  harbour.With<T::ButtonData>();
  // Caption and timer fill the button's height of 96 exactly: 6 + 40 from the top and 6 + 44 from
  // the bottom.
  auto& harbourCaption = Kit::Rect(harbour, "Caption", {0, 1}, {1, 1}, {0.5f, 1}, {-24, 40}, {0, -6});
  Kit::Text(harbourCaption, "Harbour", 24, Kit::kText).TextKey = "TXT_HARBOUR";
  Kit::ShrinkToFit(harbourCaption, 12);
  auto& timer = Kit::Rect(harbour, "Timer", {0, 0}, {1, 0}, {0.5f, 0}, {-24, 44}, {0, 6});
  timer.Active = false;
  auto& track = Kit::Rect(timer, "Track", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 2});
  Kit::Fill(track, Kit::kPanel);
  auto& bar = Kit::Stretch(track, "Bar");
  auto& fill = Kit::Fill(bar, Kit::kAmber);
  fill.Type = Platform::UI::ImageType::Filled;
  fill.Fill = Platform::UI::FillMethod::Horizontal;
  // Progress is drawn through FillAmount, from 0 to 1, not by resizing the bar. It starts full.
  fill.FillAmount = 1;
  auto& time = Kit::Rect(timer, "Time", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, 0});
  Kit::Text(time, "", 20, Kit::kAmber);
  Kit::ShrinkToFit(time, 12);
  // The record sits on the button itself, yet its paths still start at the screen's root, like
  // those of the list's records further down.
  auto& h = harbour.With<Menu::Raid::Data::HarbourAndShipUpgradeButtonViewData>();
  h.showUpgradeScreenButton = At("Screen/HarbourButton");
  h.endUpgradeTimer = At("Screen/HarbourButton/Timer");
  h.upgradeProgressIndicator = At("Screen/HarbourButton/Timer/Track/Bar");
  h.elapsedUpgradeTimeLabel = At("Screen/HarbourButton/Timer/Time");
  h.timerUpdateInterval = 1;
  // KeyedButton makes a 240 by 64 button at its parent's bottom centre. Here that rectangle is
  // overwritten field by field to put it at the bottom left, while its caption, key and colours
  // stay.
  auto& raid = RectOf(KeyedButton(screen, "RaidButton", "TXT_VIEW_RAID_DECK_GO", "Find a target", 0, Kit::kAmber, Kit::kInk));
  // Above the footer's back button.
  raid.AnchorMin = raid.AnchorMax = {0, 0};
  raid.Pivot = {0, 0};
  raid.SizeDelta = {300, 72};
  raid.AnchoredPosition = {24, 190};

  // The pool's list.
  // Between the top bar and the footer's line.
  auto& list = Kit::Rect(screen, "UnitsList", {1, 0}, {1, 1}, {1, 0.5f}, {468, -276}, {-8, 46});
  // The list is 276 shorter than the screen and its centre sits 46 up, so 138 - 46 = 92 stays free
  // above it and 138 + 46 = 184 below.
  Kit::Fill(list, Kit::kPanel, true);
  list.Active = false;
  auto& header = Kit::Rect(list, "Header", {0, 1}, {1, 1}, {0.5f, 1}, {-24, 40}, {0, -6});
  Kit::Text(header, "Raid units", 26, Kit::kAmber).TextKey = "TXT_VIEW_RAID_UNITS";
  Kit::ShrinkToFit(header, 14);
  // The viewport's top lies 56 - 8 = 48 below the list's, just under the header, which ends at 6 +
  // 40 = 46. Its width of 468 - 16 = 452 leaves 8 on each side of a 436 wide item.
  auto& viewport = Kit::Rect(list, "Scroll", {0, 0}, {1, 1}, {0.5f, 0}, {-16, -56}, {0, 8});
  Kit::Fill(viewport, kClear, true);
  viewport.With<::Common::Quarn::Templates::RectMaskData>();
  // Starts with no height and hangs from the viewport's top, so it grows downwards with its items:
  // three of 360 with gaps of 10 make 1100.
  auto& content = Kit::Rect(viewport, "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0});
  auto& column = content.With<::Common::Quarn::Templates::FastAxisLayoutGroupData>();
  column.Axis = 1;
  column.Spacing = 10;
  column.ChildAlignment = 1;  // upper centre
  column.VerticalFit = 2;     // as tall as its items
  viewport.With<::Common::Quarn::Templates::ScrollRectData>().Content = At("Screen/UnitsList/Scroll/Content");
  auto& items = list.With<Menu::Raid::Data::UnitsDeckScrollViewData>();
  items.Holder = At("Screen/UnitsList/Scroll/Content");
  // AddRaidTemplates registers the item under this same constant, so the path the list names and
  // the one the item is stored under cannot drift apart.
  items.ViewPrefab = kUnitDeckItem;

  // Over the slot being edited while it holds a unit.
  auto& remove = Kit::Button(screen, "RemoveUnitButton", "Remove", {0, 0}, {0.5f, 0.5f}, {150, 48}, {0, 0}, Kit::kPanelLight, Kit::kText, 22);
  // The button is anchored to the screen's bottom left corner with a centred pivot, so its
  // position is its centre measured from that corner. Changing either shifts where a given
  // position puts it.
  Kit::ShrinkToFit(remove.Children.back(), 12);
  remove.Active = false;

  auto& v = root.With<Menu::Raid::Data::RaidDeckScreenViewData>();
  v.raidButton = At("Screen/RaidButton");
  v.removeUnitButton = At("Screen/RemoveUnitButton");
  v.powerValue = At("Screen/Power/Value");
  v.unitsDeckScrollView = At("Screen/UnitsList");
  v.harbourAndShipUpgradeButton = At("Screen/HarbourButton");
  return root;
}

}  // namespace

void AddRaidTemplates(std::vector<std::pair<std::string, Platform::Templates::TemplateObject>>& all) {
  // Entries are appended without a look for the same path, so a second call on one list would add
  // each template again.
  all.emplace_back("Templates/UI/Menu/RaidStartingScreen", StartingScreen());
  all.emplace_back("Templates/UI/Menu/RaidDeckScreen", DeckScreen());
  all.emplace_back(kUnitDeckItem, UnitDeckItem());
}

}  // namespace Torvane::Quarn::View::Menus
