/*
 * Builds the stored object trees of the fortress popups and of the small rows their lists repeat.
 * Each builder lays out named objects first and then attaches the view's data, whose links are
 * paths made of those same names. Add registers each finished tree under the prefix kAt, and the
 * lists refer to their row templates by the same full names. A renamed object or template
 * therefore has to be changed in the links and ViewPrefab strings as well.
 */
#include "match_popups/BuildingPopupTemplates.h"

#include "match_hud/TemplateKit.h"
#include "match_popups/FortressUpgradePopupView.h"
#include "match_popups/MetaPopupTemplates.h"
#include "match_popups/RequirementItemView.h"
#include "match_popups/SlotsIndicatorView.h"
#include "match_popups/ToFortressPopupView.h"
#include "match_popups/UnlockItemView.h"
#include "platform_templates/ButtonData.h"
#include "ui_toolkit/templates/ToolkitData.h"

namespace Torvane::Quarn::View::Popups {

namespace {

namespace T = Platform::Templates;
namespace Kit = Game::Ui::TemplateKit;
using Kit::At;
using Platform::Color;
using Platform::UI::TextAnchor;
using T::TemplateObject;
using V2 = T::StoredVector2;

constexpr Color kUnmet{0.9f, 0.35f, 0.3f, 1};
constexpr Color kSlotEmpty{0.3f, 0.33f, 0.42f, 1};
constexpr Color kBar{0.12f, 0.12f, 0.16f, 1};
// The prefix serves both the registration in Add and the ViewPrefab names, which keeps the two in
// step.
const std::string kAt = "Templates/UI/Popup/";

// The links "Card/Header/Title" and "Card/CloseButton" used further down point at objects added
// here, so each popup that uses them has to build its card through this helper.
TemplateObject& Card(TemplateObject& root, V2 size, const std::string& heading) {
  auto& card = MetaPopupTemplates::Card(root, size);
  MetaPopupTemplates::Header(card, heading);
  MetaPopupTemplates::CloseButton(card);
  return card;
}
// A column that stacks its rows from the top and grows with them.
void Column(TemplateObject& o, float spacing) {
  auto& column = o.With<::Common::Quarn::Templates::FastAxisLayoutGroupData>();
  column.Axis = 1;
  column.Spacing = spacing;
  column.ChildAlignment = 1;  // upper centre
  column.VerticalFit = 2;
}
// A captioned column of rows (the caption above, the rows' holder below it); answers the holder.
TemplateObject& ListBox(TemplateObject& parent, const std::string& name, const std::string& caption, V2 size, V2 position) {
  auto& box = Kit::Rect(parent, name, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, size, position);
  auto& title = Kit::Rect(box, "Caption", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30});
  Kit::Text(title, caption, 22, Kit::kAmber, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(title, 14);
  // The rows start 34 below the top of the box: 30 for the caption and a gap of 4. The height is
  // given as 0 because the column sizes itself to its rows.
  auto& rows = Kit::Rect(box, "Rows", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, -34});
  Column(rows, 4);
  return rows;
}

TemplateObject RequirementRow() {
  auto root = Kit::Root("RequirementItem", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {340, 36});
  Kit::Fill(root, Kit::kPanelLight);
  Kit::Picture(Kit::Centered(root, "Icon", {26, 26}, {-150, 0})).Color = Kit::kGreen;
  // The label is anchored and pivoted at the left edge, so it runs from 42 to 332 in a row 340
  // wide, which keeps it clear of the icon.
  auto& label = Kit::Rect(root, "Label", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {290, 32}, {42, 0});
  Kit::Text(label, "", 20, Kit::kText, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(label, 14);
  auto& v = root.With<Data::RequirementItemViewData>();
  v.icon = At("Icon");
  v.label = At("Label");
  // A sign and a colour are stored for each of the two states. The icon object itself starts in
  // the green of the met state.
  v.isAvaliableSign = "popups/requirement_met";
  v.isNotAvaliableSign = "popups/requirement_unmet";
  v.isAvaliableColor = Kit::kGreen;
  v.isNotAvaliableColor = kUnmet;
  return root;
}

TemplateObject UnlockRow() {
  auto root = Kit::Root("UnlockItem", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {340, 40});
  Kit::Fill(root, Kit::kPanelLight);
  // The picture gets no sprite here, as one row template serves several kinds of unlock; the data
  // below carries a sprite name for each kind.
  Kit::Picture(Kit::Centered(root, "Icon", {34, 34}, {-148, 0}));
  auto& label = Kit::Rect(root, "Label", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {290, 34}, {44, 0});
  Kit::Text(label, "", 20, Kit::kText, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(label, 14);
  auto& v = root.With<Data::UnlockItemViewData>();
  v.icon = At("Icon");
  v.label = At("Label");
  v.deckSlot = "menu/tab_deck";
  v.harbour = "menu/harbour";
  v.champion = "popups/champion";
  v.unit = "popups/unit";
  v.territorySlot = "popups/territory_slot";
  return root;
}

TemplateObject SlotMark() {
  auto root = Kit::Root("SlotsItem", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {26, 26});
  // The mark starts in the empty colour, the same constant the data stores for that state, so a
  // slot looks empty until its state is set.
  Kit::Fill(Kit::Stretch(root, "Mark"), kSlotEmpty);
  auto& v = root.With<Data::SlotsItemViewData>();
  v.slot = At("Mark");
  v.empty = kSlotEmpty;
  v.filled = Kit::kAmber;
  v.willFilled = Kit::kGreen;
  return root;
}

// A label left-aligned in its box at a place of the card.
TemplateObject& Line(TemplateObject& parent, const std::string& name, float size, Color c, V2 box, V2 position) {
  // The pivot is the middle of the box, so `position` is the centre of the label and not its left
  // edge; a change of width moves both ends.
  auto& o = Kit::Rect(parent, name, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, box, position);
  Kit::Text(o, "", size, c, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(o, 14);
  return o;
}

// Lays out the pieces for all of the popup's states in one tree, with those for special states
// switched off, and links them to the view at the end.
TemplateObject FortressUpgrade() {
  auto root = MetaPopupTemplates::PopupRoot("FortressUpgradePopup");
  auto& card = Card(root, {800, 560}, "");
  // Paths start at the root of the template, even in data attached to a deeper object: the list on
  // SlotsIndicator names its own object as "Card/SlotsIndicator".
  const std::string at = "Card/";
  // The left column: the level, the start gold with its bar, the slots, the upgrade's time.
  Line(card, "Level", 28, Kit::kAmber, {360, 40}, {-190, -100});
  // Positions are centres, so a narrower box needs another x to keep the left margin. The level
  // box, 360 wide at -190, starts at -370, and this one, 300 wide at -220, starts there too. It
  // ends at -70, where the addition's box begins: 60 wide, centred at -40.
  Line(card, "StartGold", 20, Kit::kText, {300, 32}, {-220, -150});
  Line(card, "StartGoldAddition", 20, Kit::kGreen, {60, 32}, {-40, -150});
  // The bar's pivot is its top edge, unlike that of the lines above. The gold text is 32 high
  // around -150 and ends at -166, so the bar at -171 begins 5 below it.
  BuildingPopupTemplates::FilledBar(card, "StartGoldBar", {0.5f, 1}, {360, 14}, {-190, -171}, Kit::kCoin);
  Line(card, "Slots", 20, Kit::kText, {300, 32}, {-220, -215});
  Line(card, "SlotsAddition", 20, Kit::kGreen, {60, 32}, {-40, -215});
  auto& slots = Kit::Rect(card, "SlotsIndicator", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {360, 30}, {-190, -250});
  Kit::Row(slots, 6).HorizontalFit = 0;
  auto& list = slots.With<Data::SlotItemsListViewData>();
  list.Holder = At(at + "SlotsIndicator");
  list.ViewPrefab = kAt + "SlotsItem";
  // The indicator's data and the list's data sit on the same object, so this link leads back to
  // the object that holds it.
  slots.With<Data::SlotsIndicatorViewData>().slotItemsListView = At(at + "SlotsIndicator");
  Line(card, "UpgradeTime", 22, Kit::kText, {360, 32}, {-190, -290});

  // The right column: the unlocks, then the requirements.
  auto& unlockList = ListBox(card, "Unlocks", "Unlocks", {340, 200}, {190, -84}).With<Data::UnlockItemsListViewData>();
  // ListBox answers the rows' holder, so the list data sits on "Rows" itself and the holder path
  // names that same object.
  unlockList.Holder = At(at + "Unlocks/Rows");
  unlockList.ViewPrefab = kAt + "UnlockItem";
  auto& requirementList = ListBox(card, "Requirements", "Needs", {340, 230}, {190, -300}).With<Data::RequirementItemsListViewData>();
  requirementList.Holder = At(at + "Requirements/Rows");
  requirementList.ViewPrefab = kAt + "RequirementItem";

  // The foot: the requirements note, the max-level sign, the time left, the two buttons.
  auto& note = Kit::Label(card, "NotMeetRequirements", "The requirements are not met.", 20, kUnmet, {360, 30}, {-190, -40});
  Kit::ShrinkToFit(note, 14);
  // The note, the max-level sign, the remaining time and the speed-up button start switched off,
  // and the view has a link to each. The upgrade button and the requirements start visible.
  note.Active = false;
  auto& max = Kit::Label(card, "MaxLevelReached", "Highest level reached", 24, Kit::kAmber, {360, 34}, {-190, -80});
  Kit::ShrinkToFit(max, 14);
  max.Active = false;
  auto& remaining = Kit::Centered(card, "RemainingTime", {360, 40}, {-190, -140});
  Kit::Fill(remaining, Kit::kPanelLight);
  auto& remainingCaption = Kit::Rect(remaining, "Caption", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {190, 36}, {10, 0});
  Kit::Text(remainingCaption, "Time remaining", 20, Kit::kMuted, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(remainingCaption, 14);
  // Anchored to the right edge, this text covers 200 to 350 of the 360 wide strip. The caption
  // covers 10 to 200, so the two meet without overlapping.
  auto& remainingText = Kit::Rect(remaining, "Text", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {150, 36}, {-10, 0});
  Kit::Text(remainingText, "", 22, Kit::kText, TextAnchor::MiddleRight);
  remaining.Active = false;
  BuildingPopupTemplates::UpgradeButton(card, {0.5f, 0}, {300, 64}, {-190, 24});
  // This takes exactly the place of the upgrade button and starts hidden. The two must not be
  // active together, or one would cover the other.
  BuildingPopupTemplates::SpeedUpButton(card, {0.5f, 0}, {300, 64}, {-190, 24});

  auto& v = root.With<Data::FortressUpgradePopupViewData>();
  v.headerLabel = At(at + "Header/Title");
  v.closeButton = At(at + "CloseButton");
  v.notMeetRequirementsLabel = At(at + "NotMeetRequirements");
  v.upgradeCostLabel = At(at + "UpgradeButton/Cost");
  v.upgradeButton = At(at + "UpgradeButton");
  v.upgradeButtonLock = At(at + "UpgradeButton/Lock");
  v.speedUpButton = At(at + "SpeedUpButton");
  // The gem price is one level deeper than the upgrade price: here "Cost" is a panel with a "Text"
  // child, while "UpgradeButton/Cost" is the label itself.
  v.speedUpCostLabel = At(at + "SpeedUpButton/Cost/Text");
  v.maxLevelReachedLabel = At(at + "MaxLevelReached");
  v.levelLabel = At(at + "Level");
  v.startGoldLabel = At(at + "StartGold");
  v.startGoldAdditionLabel = At(at + "StartGoldAddition");
  // The link goes to the "Fill" child and not to the track, since the child is the image whose
  // filled share shows the value.
  v.startGoldIndicator = At(at + "StartGoldBar/Fill");
  v.territorySlotsLabel = At(at + "Slots");
  v.territorySlotsAdditionLabel = At(at + "SlotsAddition");
  v.slotsIndicator = At(at + "SlotsIndicator");
  v.upgradeTimeLabel = At(at + "UpgradeTime");
  v.unlockListView = At(at + "Unlocks/Rows");
  // The group link covers the whole box, so hiding it takes the caption away together with the
  // rows; the list link below reaches only the rows.
  v.requirementsGroup = At(at + "Requirements");
  v.requirementsListView = At(at + "Requirements/Rows");
  v.remainingTimeGroup = At(at + "RemainingTime");
  v.remainingTimeLabel = At(at + "RemainingTime/Text");
  v.timerUpdateInterval = 1;
  v.speedUpCostUpdateInterval = 1;
  return root;
}

TemplateObject ToFortress() {
  auto root = MetaPopupTemplates::PopupRoot("ToFortressPopup");
  auto& card = Card(root, {560, 320}, "Place your lands");
  auto& message = Kit::Centered(card, "Message", {500, 110}, {0, 20});
  Kit::Text(message, "", 24, Kit::kText).Overflow = Platform::UI::TextOverflow::Wrap;
  Kit::ShrinkToFit(message, 14);
  auto& go = Kit::Button(card, "ToFortressButton", "To the fortress", {0.5f, 0}, {0.5f, 0}, {300, 64}, {0, 24}, Kit::kAmber, Kit::kInk, 26);
  // The caption is reached as the button's last child, so a child added to the button before this
  // line would be shrunk in its place.
  Kit::ShrinkToFit(go.Children.back(), 14);
  auto& v = root.With<Data::ToFortressPopupViewData>();
  v.messageLabel = At("Card/Message");
  v.closeButton = At("Card/CloseButton");
  v.toFortressButton = At("Card/ToFortressButton");
  return root;
}

}  // namespace

TemplateObject& BuildingPopupTemplates::FilledBar(TemplateObject& parent, const std::string& name, V2 anchor, V2 size, V2 position,
                                                  Color colour) {
  auto& track = Kit::Rect(parent, name, anchor, anchor, anchor, size, position);
  Kit::Fill(track, kBar);
  auto& fill = Kit::Fill(Kit::Stretch(track, "Fill"), colour);
  // With a horizontal fill the image draws only a share of its width, so the bar can change while
  // its rectangle goes on spanning the track.
  fill.Type = Platform::UI::ImageType::Filled;
  fill.Fill = Platform::UI::FillMethod::Horizontal;
  return track;
}

TemplateObject& BuildingPopupTemplates::UpgradeButton(TemplateObject& parent, V2 anchor, V2 size, V2 position) {
  auto& upgrade = Kit::Rect(parent, "UpgradeButton", anchor, anchor, anchor, size, position);
  Kit::Fill(upgrade, Kit::kAmber, true);
  upgrade.With<T::ButtonData>();
  // The caption takes the upper half and the price the lower. At height 64 the caption is 30 high,
  // starting 2 below the top, and the price is 32 high, starting 2 above the bottom. The width of
  // -20 against stretched anchors leaves 10 free on each side.
  auto& caption = Kit::Rect(upgrade, "Caption", {0, 1}, {1, 1}, {0.5f, 1}, {-20, size.y / 2 - 2}, {0, -2});
  Kit::Text(caption, "Upgrade", 22, Kit::kInk);
  Kit::ShrinkToFit(caption, 14);
  auto& cost = Kit::Rect(upgrade, "Cost", {0, 0}, {1, 0}, {0.5f, 0}, {-20, size.y / 2}, {0, 2});
  Kit::Text(cost, "", 22, Kit::kInk);
  Kit::ShrinkToFit(cost, 14);
  // The pivot is the centre and the anchor the left edge, so the 40 wide sign sits half outside
  // the button, 20 to each side of the edge.
  auto& lock = Kit::Rect(upgrade, "Lock", {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {40, 40}, {0, 0});
  Kit::Fill(lock, Kit::kPanel);
  Kit::Text(Kit::Stretch(lock, "Glyph"), "\u2716", 24, kUnmet);
  lock.Active = false;
  return upgrade;
}

TemplateObject& BuildingPopupTemplates::SpeedUpButton(TemplateObject& parent, V2 anchor, V2 size, V2 position) {
  auto& speedUp = Kit::Rect(parent, "SpeedUpButton", anchor, anchor, anchor, size, position);
  Kit::Fill(speedUp, Kit::kGreen, true);
  speedUp.With<T::ButtonData>();
  // The 130 taken off the width makes room for the cost panel. In a button 300 wide the caption
  // runs from 12 to 182 and the panel from 192 to 292, a gap of 10. The width must stay well above
  // 130 for the caption to have any room.
  auto& caption = Kit::Rect(speedUp, "Caption", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {size.x - 130, size.y - 8}, {12, 0});
  Kit::Text(caption, "Speed up", 24, Kit::kInk, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(caption, 14);
  auto& gems = Kit::Rect(speedUp, "Cost", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {100, size.y - 14}, {-8, 0});
  Kit::Fill(gems, Kit::kPanel);
  Kit::Text(Kit::Stretch(gems, "Text"), "", 24, Kit::kText);
  speedUp.Active = false;
  return speedUp;
}

// Appends without looking for names already in `all`, so a second call on the same vector would
// list each template twice.
void BuildingPopupTemplates::Add(std::vector<std::pair<std::string, TemplateObject>>& all) {
  all.emplace_back(kAt + "RequirementItem", RequirementRow());
  all.emplace_back(kAt + "UnlockItem", UnlockRow());
  all.emplace_back(kAt + "SlotsItem", SlotMark());
  all.emplace_back(kAt + "FortressUpgradePopup", FortressUpgrade());
  all.emplace_back(kAt + "ToFortressPopup", ToFortress());
}

}  // namespace Torvane::Quarn::View::Popups
