/*
 * Builds the popup's object tree in code and links its parts to the view's data record. Popup lays
 * out the dimmed background, the card, its value rows, the requirement lines, the prices and the
 * buttons, then stores a path to each part the view fills or listens to. The texts set here are
 * placeholders or captions until the view is bound. The paths repeat the object names, so a
 * renamed object needs its path changed too.
 */
#include "match_popups/HarbourPopupTemplates.h"

#include "match_popups/HarbourAndShipUpgradePopupView.h"
#include "match_popups/TemplateWriterNames.h"
#include "platform_templates/ButtonData.h"
#include "ui_toolkit/templates/ToolkitData.h"

namespace Torvane::Quarn::View::Popups {

// Unity builds join this file with others: its helpers keep a namespace of their own.
namespace HarbourPopupLook {

using namespace TemplateWriterNames;

// The alpha of 0.6 lets the screen behind show through, while the card at 0.97 is nearly opaque.
constexpr Color kDim{0.02f, 0.03f, 0.06f, 0.6f};
constexpr Color kCard{0.12f, 0.14f, 0.2f, 0.97f};
constexpr Color kNotEnough{0.95f, 0.4f, 0.35f, 1};

// A row of the card: its caption at the left (a key of the text tables) and its value at the right.
TemplateObject& Row(TemplateObject& card, const std::string& name, const char* key, const char* english, float y) {
  // The card is 620 wide, so a 360 wide row centred at 110 runs from -70 to 290 about the middle,
  // leaving a margin of 20 at the right and a gap of 40 to the icon well, which ends at -110.
  auto& row = Kit::Rect(card, name, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {360, 44}, {110, y});
  Kit::Fill(row, Kit::kPanelLight);
  auto& caption = Kit::Rect(row, "Caption", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {200, 40}, {12, 0});
  Kit::Text(caption, english, 22, Kit::kMuted, TextAnchor::MiddleLeft).TextKey = key;
  Kit::ShrinkToFit(caption, 13);
  auto& value = Kit::Rect(row, "Value", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {140, 40}, {-12, 0});
  Kit::Text(value, "0", 24, Kit::kText, TextAnchor::MiddleRight);
  Kit::ShrinkToFit(value, 14);
  return row;
}

TemplateObject Popup() {
  auto root = Kit::ScreenRoot("HarbourAndShipUpgradePopup");
  Kit::Fill(Kit::Stretch(root, "Dim"), kDim, true);
  auto& card = Kit::Centered(root, "Card", {620, 560});
  Kit::Fill(card, kCard, true);
  auto& band = Kit::Rect(card, "Header", {0, 1}, {1, 1}, {0.5f, 1}, {0, 64});
  Kit::Fill(band, Kit::kAmber);
  // The anchors span the band and the width of -140 takes 70 off each side, which keeps the title
  // clear of the 56 wide close button inset by 4.
  auto& title = Kit::Rect(band, "Title", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-140, 0});
  Kit::Text(title, "", 30, Kit::kInk);
  Kit::ShrinkToFit(title, 18);
  Kit::Button(card, "CloseButton", "\u2716", {1, 1}, {1, 1}, {56, 56}, {-4, -4}, Kit::kPanelLight, Kit::kText, 26);

  auto& well = Kit::Rect(card, "IconWell", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {180, 180}, {-200, -84});
  Kit::Fill(well, Kit::kPanelLight);
  Kit::Picture(Kit::Centered(well, "Icon", {150, 150}));
  // The rows step by 52, their height of 44 plus a gap of 8; a row added at -240 would run below
  // the icon well, which ends at -264.
  Row(card, "DeckPower", "TXT_DECK_POWER", "Deck power", -84);
  Row(card, "UnitSlots", "TXT_UNIT_SLOTS", "Unit slots", -136);
  Row(card, "Time", "TXT_UPGRADE_WORKS", "Upgrade works", -188);

  // The first two requirements of the next level, under the icon.
  auto& one = Kit::Rect(card, "RequirementOne", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {560, 36}, {0, -286});
  Kit::Text(one, "", 22, kNotEnough);
  Kit::ShrinkToFit(one, 13);
  // Starts hidden, as does the second line; the view activates them according to how many
  // requirements it has.
  one.Active = false;
  auto& two = Kit::Rect(card, "RequirementTwo", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {560, 36}, {0, -326});
  Kit::Text(two, "", 22, kNotEnough);
  Kit::ShrinkToFit(two, 13);
  two.Active = false;

  // The two prices side by side over the upgrade button.
  auto& prices = Kit::Rect(card, "Prices", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {560, 50}, {0, 110});
  auto& cost = Kit::Rect(prices, "Caption", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {140, 44});
  Kit::Text(cost, "Cost", 22, Kit::kMuted, TextAnchor::MiddleLeft).TextKey = "TXT_COST";
  Kit::ShrinkToFit(cost, 13);
  // Within the 560 wide strip the caption takes 0 to 140, the hammers 150 to 340 and the gold,
  // anchored at the right, 370 to 560.
  auto& hammers = Kit::Rect(prices, "Hammers", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {190, 44}, {150, 0});
  Kit::Fill(hammers, Kit::kPanelLight);
  Kit::Text(Kit::Stretch(hammers, "Text"), "0", 24, Kit::kText);
  auto& gold = Kit::Rect(prices, "Gold", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {190, 44});
  Kit::Fill(gold, Kit::kPanelLight);
  Kit::Text(Kit::Stretch(gold, "Text"), "0", 24, Kit::kText);
  auto& upgrade = Kit::Button(card, "UpgradeButton", "Upgrade", {0.5f, 0}, {0.5f, 0}, {280, 64}, {0, 24}, Kit::kAmber, Kit::kInk, 28);
  // The button's text is reached as its last child, so a child appended to the button before this
  // line would be taken in its place.
  Kit::ShrinkToFit(upgrade.Children.back(), 16);

  auto& v = root.With<Data::HarbourAndShipUpgradePopupViewData>();
  v.header = At("Card/Header/Title");
  v.icon = At("Card/IconWell/Icon");
  v.deckPowerText = At("Card/DeckPower/Value");
  v.unitSlotsText = At("Card/UnitSlots/Value");
  v.requirementOneText = At("Card/RequirementOne");
  v.requirementTwoText = At("Card/RequirementTwo");
  v.timerText = At("Card/Time/Value");
  v.hammersPriceText = At("Card/Prices/Hammers/Text");
  v.goldBarsPriceText = At("Card/Prices/Gold/Text");
  v.closeButton = At("Card/CloseButton");
  v.upgradeButton = At("Card/UpgradeButton");
  v.additionColor = Kit::kGreen;
  v.normalColor = Kit::kText;
  // The same constant colours the requirement lines above, so the template and the filled popup
  // agree.
  v.notEnoughColor = kNotEnough;
  return root;
}

}  // namespace HarbourPopupLook

void AddHarbourAndShipUpgradePopupTemplate(std::vector<std::pair<std::string, Platform::Templates::TemplateObject>>& all) {
  all.emplace_back("Templates/UI/Popup/HarbourAndShipUpgradePopup", HarbourPopupLook::Popup());
}

}  // namespace Torvane::Quarn::View::Popups
