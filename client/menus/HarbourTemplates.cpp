/*
 * Builds the screen's template as a tree of objects and ties it to the views by path. Screen lays
 * out the head and calls Figure and Item once per building, side by side; Item also attaches the
 * card's view data, and the root gets the screen's. The paths are plain strings that repeat the
 * object names, so a renamed object needs its path changed too. Texts left empty here are written
 * by the views once bound.
 */
#include "menus/HarbourTemplates.h"

#include "match_popups/TemplateWriterNames.h"
#include "menus/HarbourAndShipUpgradeItemView.h"
#include "menus/HarbourAndShipUpgradeScreenView.h"
#include "platform_templates/ButtonData.h"
#include "platform_templates/ImageData.h"
#include "platform_templates/LabelData.h"
#include "platform_templates/RectTransformData.h"
#include "ui_toolkit/templates/ToolkitData.h"

namespace Torvane::Quarn::View::Menus {

namespace {

using namespace Popups::TemplateWriterNames;

constexpr Color kBackdrop{0.07f, 0.09f, 0.14f, 1};
constexpr Color kIconWell{0.1f, 0.12f, 0.17f, 1};

// A label with a key of the text tables; its English words stand in the template.
T::LabelData& KeyedText(TemplateObject& o, const char* key, std::string english, float size, Color c,
                        TextAnchor align = TextAnchor::MiddleCenter) {
  // The English words are moved into the label; the key is stored beside them.
  auto& l = Kit::Text(o, std::move(english), size, c, align);
  l.TextKey = key;
  return l;
}

// One building's card: its name, icon, next level and what it adds, and the three feet (the
// upgrade button; the countdown with the speed-up; the highest-level mark), at `x` of the screen.
void Item(TemplateObject& screen, const std::string& name, const char* titleKey, const char* title, float x) {
  // Cards are 500 wide and hang from the screen's top centre, so at x of -270 and 270 they span
  // -520 to -20 and 20 to 520, with a gap of 40. Inside, the parts stack downward by negative y:
  // the title takes 8 to 44, the icon well 48 to 160, the header 166 to 202.
  auto& card = Kit::Rect(screen, name, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {500, 370}, {x, -160});
  Kit::Fill(card, Kit::kPanel, true);
  auto& caption = Kit::Rect(card, "Title", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {460, 36}, {0, -8});
  KeyedText(caption, titleKey, title, 26, Kit::kAmber);
  Kit::ShrinkToFit(caption, 16);
  auto& well = Kit::Rect(card, "IconWell", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {112, 112}, {0, -48});
  Kit::Fill(well, kIconWell);
  Kit::Picture(Kit::Centered(well, "Icon", {96, 96}));
  auto& header = Kit::Rect(card, "Header", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {460, 36}, {0, -166});
  Kit::Text(header, "", 26, Kit::kText);
  Kit::ShrinkToFit(header, 16);
  auto& one = Kit::Rect(card, "UnlockOne", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {460, 28}, {0, -204});
  Kit::Text(one, "", 22, Kit::kGreen);
  Kit::ShrinkToFit(one, 14);
  // Both unlock lines start inactive; the item view shows the first only when the next level adds
  // something, and hides the second at each rebuild.
  one.Active = false;
  auto& two = Kit::Rect(card, "UnlockTwo", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {460, 28}, {0, -234});
  Kit::Text(two, "", 22, Kit::kGreen);
  Kit::ShrinkToFit(two, 14);
  two.Active = false;

  // The feet share the card's lower band.
  auto& upgrade = Kit::Button(card, "UpgradeButton", "Upgrade", {0.5f, 0}, {0.5f, 0}, {260, 58}, {0, 8}, Kit::kAmber, Kit::kInk, 28);
  // Takes the button's last child as its caption, so this must run before anything else is added
  // to the button.
  Kit::ShrinkToFit(upgrade.Children.back(), 16);
  // Each foot starts inactive, so an unbound card shows none. The upgrade button, the speed-up
  // button and the highest-level mark all sit 8 above the card's bottom and would overlap if shown
  // together.
  upgrade.Active = false;
  // Sits above the speed-up button, which ends at 66, and takes 70 to 106 from the bottom. In the
  // 370 high card that is 264 to 300 from the top, just under the second unlock line, which ends
  // at 262.
  auto& timer = Kit::Rect(card, "Timer", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {460, 36}, {0, 70});
  auto& remaining = Kit::Rect(timer, "Caption", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {260, 36});
  KeyedText(remaining, "TXT_TIME_REMAINING", "Time remaining", 22, Kit::kMuted, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(remaining, 14);
  auto& left = Kit::Rect(timer, "TimeLeft", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {190, 36});
  Kit::Text(left, "", 26, Kit::kText, TextAnchor::MiddleRight);
  Kit::ShrinkToFit(left, 16);
  timer.Active = false;
  auto& speedUp = Kit::Rect(card, "SpeedUpButton", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {300, 58}, {0, 8});
  Kit::Fill(speedUp, Kit::kAmber, true);
  speedUp.With<T::ButtonData>();
  // The caption ends at 180 of the button's 300 and the price box starts at 185, so a wider
  // caption would run into the price.
  auto& speedCaption = Kit::Rect(speedUp, "Caption", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {170, 52}, {10, 0});
  Kit::Text(speedCaption, "Speed up", 24, Kit::kInk, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(speedCaption, 12);
  auto& gems = Kit::Rect(speedUp, "Cost", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {110, 48}, {-5, 0});
  Kit::Fill(gems, Kit::kPanel);
  auto& cost = Kit::Stretch(gems, "Text");
  Kit::Text(cost, "", 24, Kit::kText);
  Kit::ShrinkToFit(cost, 14);
  speedUp.Active = false;
  auto& highest = Kit::Rect(card, "MaxLevel", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {460, 58}, {0, 8});
  KeyedText(highest, "TXT_MAX_LEVEL_REACHED", "Highest level reached", 26, Kit::kAmber);
  Kit::ShrinkToFit(highest, 14);
  highest.Active = false;

  // Paths start below the root, not at the card: the harbour's time label is
  // "Screen/Harbour/Timer/TimeLeft".
  const std::string at = "Screen/" + name + "/";
  auto& v = card.With<View::Data::HarbourAndShipUpgradeItemViewData>();
  v.icon = At(at + "IconWell/Icon");
  v.headerLabel = At(at + "Header");
  v.unlockElementOneLabel = At(at + "UnlockOne");
  v.unlockElementTwoLabel = At(at + "UnlockTwo");
  v.timer = At(at + "Timer");
  v.timeToEndUpgrade = At(at + "Timer/TimeLeft");
  v.maxLevelReachedLabel = At(at + "MaxLevel");
  v.showUpgradePopupButton = At(at + "UpgradeButton");
  v.speedUpCostLabel = At(at + "SpeedUpButton/Cost/Text");
  v.speedUpButton = At(at + "SpeedUpButton");
  // In seconds; the item view reads it as its tick interval.
  v.timerUpdateInterval = 1;
}

// A caption and its number in a band of the screen's head.
void Figure(TemplateObject& screen, const std::string& name, const char* key, const char* english, float x) {
  // Takes 96 to 144 from the top, between the 72 high top bar and the cards at 160. Given the same
  // x and width as a card, it lines up with the one below.
  auto& band = Kit::Rect(screen, name, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {500, 48}, {x, -96});
  Kit::Fill(band, Kit::kPanelLight);
  auto& caption = Kit::Rect(band, "Caption", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {330, 44}, {16, 0});
  KeyedText(caption, key, english, 26, Kit::kMuted, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(caption, 14);
  auto& value = Kit::Rect(band, "Value", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {140, 44}, {-16, 0});
  // The zero stands until the screen view writes the real figure.
  Kit::Text(value, "0", 30, Kit::kText, TextAnchor::MiddleRight);
}

TemplateObject Screen() {
  auto root = Kit::ScreenRoot("HarbourAndShipUpgradeScreen");
  Kit::Fill(root, kBackdrop, true);
  auto& screen = Kit::Stretch(root, "Screen");
  // The room the top bar takes (the bar is a view of its own, over this one).
  Kit::Rect(screen, "TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 72});
  Figure(screen, "DeckPower", "TXT_DECK_POWER", "Deck power", -270);
  Figure(screen, "UnitSlots", "TXT_UNIT_SLOTS", "Unit slots", 270);
  Item(screen, "Harbour", "TXT_HARBOUR", "Harbour", -270);
  Item(screen, "Ship", "TXT_SHIP", "Ship", 270);
  auto& v = root.With<View::Data::HarbourAndShipUpgradeScreenViewData>();
  v.deckPowerLabel = At("Screen/DeckPower/Value");
  v.unitsSlotsLevelLabel = At("Screen/UnitSlots/Value");
  // These two links lead to the card objects themselves, where Item put the item view's data; the
  // screen view binds the cards through them.
  v.harbour = At("Screen/Harbour");
  v.ship = At("Screen/Ship");
  return root;
}

}  // namespace

// Appends to the caller's list and leaves its other entries alone.
void AddHarbourAndShipTemplates(std::vector<std::pair<std::string, Platform::Templates::TemplateObject>>& all) {
  all.emplace_back("Templates/UI/Menu/HarbourAndShipUpgradeScreen", Screen());
}

}  // namespace Torvane::Quarn::View::Menus
