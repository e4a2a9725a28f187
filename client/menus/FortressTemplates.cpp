/*
 * Builds in code the two templates behind the fortress screen: the screen itself and the item its
 * research list repeats. Screen and TechItem each lay out a tree of named objects, then add view
 * data to the root that links its fields to those objects by path. The names in the layout and the
 * paths after it have to be changed together, since both are plain strings that the compiler
 * cannot match. AddFortressTemplates adds both results to the caller's list under their template
 * names.
 */
#include "menus/FortressTemplates.h"

#include "match_popups/BuildingPopupTemplates.h"
#include "match_popups/SlotsIndicatorView.h"
#include "match_popups/TemplateWriterNames.h"
#include "menus/FortressScreenView.h"
#include "menus/TechItemView.h"
#include "platform_templates/ButtonData.h"
#include "platform_templates/ImageData.h"
#include "ui_toolkit/templates/ToolkitData.h"

namespace Torvane::Quarn::View::Menus {

namespace {

using namespace Popups::TemplateWriterNames;
using V2 = T::StoredVector2;
using Parts = Popups::BuildingPopupTemplates;

constexpr Color kBackdrop{0.07f, 0.09f, 0.14f, 1};
constexpr Color kBadge{0.86f, 0.24f, 0.2f, 1};
// Used both to register the item and as the research list's prefab, so the two names cannot drift
// apart.
constexpr char kItemTemplate[] = "Templates/UI/Menu/FortressTechItem";

// A rectangle hung from the parent's top left.
TemplateObject& TopLeft(TemplateObject& parent, const std::string& name, V2 size, V2 position) {
  // Y grows upwards, so a place below the parent's top edge has a negative y: {20, -80} is 20 to
  // the right and 80 down.
  return Kit::Rect(parent, name, {0, 1}, {0, 1}, {0, 1}, size, position);
}
TemplateObject& Line(TemplateObject& parent, const std::string& name, const std::string& text, float size, Color c, V2 box, V2 position) {
  auto& o = TopLeft(parent, name, box, position);
  Kit::Text(o, text, size, c, TextAnchor::MiddleLeft);
  // The box is fixed while the texts vary with values and language, hence the shrinking.
  Kit::ShrinkToFit(o, 14);
  return o;
}
TemplateObject& SideButton(TemplateObject& parent, const std::string& name, const std::string& caption, V2 position) {
  auto& button = Kit::Rect(parent, name, {0, 1}, {0, 1}, {0, 1}, {170, 60}, position);
  Kit::Fill(button, Kit::kPanelLight, true);
  button.With<T::ButtonData>();
  auto& text = Kit::Stretch(button, "Caption", {6, 0});
  Kit::Text(text, caption, 22, Kit::kText);
  Kit::ShrinkToFit(text, 14);
  return button;
}

TemplateObject TechItem() {
  // The height of 110 has to fit the screen's Researching row, which is 116 high.
  auto root = Kit::Root("FortressTechItem", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {96, 110});
  Kit::Fill(root, Kit::kPanelLight);
  Kit::Picture(Kit::Centered(root, "Icon", {56, 56}, {0, 18}));
  auto& time = Kit::Label(root, "Time", "", 16, Kit::kText, {90, 22}, {-0.0f, -26});
  Kit::ShrinkToFit(time, 10);
  Parts::FilledBar(root, "Progress", {0.5f, 0}, {84, 8}, {0, 6}, Kit::kAmber);
  auto& v = root.With<Data::TechItemViewData>();
  v.icon = At("Icon");
  v.timeLabel = At("Time");
  v.researchProgressIndicator = At("Progress/Fill");
  v.intervalUpdatingTimer = 1;
  return root;
}

TemplateObject Screen() {
  auto root = Kit::ScreenRoot("FortressScreen");
  Kit::Fill(root, kBackdrop, true);
  auto& screen = Kit::Stretch(root, "Screen");
  // Paths start at the template's root, so everything inside the Screen object carries this
  // prefix.
  const std::string at = "Screen/";

  // The fortress: its level, start gold, land slots and the upgrade.
  auto& left = TopLeft(screen, "Fortress", {580, 450}, {30, -84});
  // The two panels stand side by side: this one ends at 30 + 580 = 610, and Collection runs from
  // 640 to 1250. Widening this one by more than 30 would make them overlap.
  Kit::Fill(left, Kit::kPanel);
  Line(left, "Title", "Fortress", 32, Kit::kAmber, {300, 44}, {20, -10});
  Line(left, "Level", "", 28, Kit::kText, {220, 44}, {340, -10});
  Line(left, "StartGold", "", 22, Kit::kText, {540, 34}, {20, -80});
  Parts::FilledBar(left, "StartGoldBar", {0, 1}, {540, 16}, {20, -118}, Kit::kCoin);
  Line(left, "Slots", "", 22, Kit::kText, {540, 34}, {20, -160});
  auto& slots = TopLeft(left, "SlotsIndicator", {540, 30}, {20, -200});
  Kit::Row(slots, 8).HorizontalFit = 0;
  auto& slotList = slots.With<Popups::Data::SlotItemsListViewData>();
  // One object is the slots indicator, its list and the parent of the list's items, so the holder
  // here and the indicator's list link below carry the same path.
  slotList.Holder = At(at + "Fortress/SlotsIndicator");
  slotList.ViewPrefab = "Templates/UI/Popup/SlotsItem";
  slots.With<Popups::Data::SlotsIndicatorViewData>().slotItemsListView = At(at + "Fortress/SlotsIndicator");
  auto& timer = TopLeft(left, "UpgradeTimer", {540, 48}, {20, -260});
  Kit::Fill(timer, Kit::kPanelLight);
  auto& timerCaption = Kit::Rect(timer, "Caption", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {320, 40}, {12, 0});
  Kit::Text(timerCaption, "Upgrade in progress", 22, Kit::kMuted, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(timerCaption, 14);
  auto& timerText = Kit::Rect(timer, "Text", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {190, 40}, {-12, 0});
  Kit::Text(timerText, "", 24, Kit::kText, TextAnchor::MiddleRight);
  // Starts inactive; BindTimer shows it when it finds an upgrade running.
  timer.Active = false;
  auto& max = Line(left, "MaxLevelReached", "Highest level reached", 26, Kit::kAmber, {540, 44}, {20, -340});
  max.Active = false;
  // Both buttons and the highest-level line above lie on the same spot, 340 down, because
  // FortressScreenView chooses among them by the fortress's state. Moving one means moving all
  // three.
  Parts::UpgradeButton(left, {0, 1}, {320, 76}, {20, -340});
  Parts::SpeedUpButton(left, {0, 1}, {320, 76}, {20, -340});

  // The tribes and the technologies.
  auto& right = TopLeft(screen, "Collection", {610, 450}, {640, -84});
  Kit::Fill(right, Kit::kPanel);
  Line(right, "TribeTitle", "Tribe", 26, Kit::kAmber, {300, 40}, {20, -10});
  Kit::Picture(TopLeft(right, "TribeIcon", {80, 80}, {20, -56}));
  Line(right, "TribeName", "", 24, Kit::kText, {230, 36}, {116, -56});
  Line(right, "TribesCount", "", 20, Kit::kMuted, {230, 30}, {116, -94});
  Parts::FilledBar(right, "TribesBar", {0, 1}, {230, 14}, {116, -126}, Kit::kAmber);
  SideButton(right, "TribesButton", "Tribes", {420, -66});
  Line(right, "TechTitle", "Technologies:", 26, Kit::kAmber, {300, 40}, {20, -170});
  Line(right, "TechCount", "", 20, Kit::kMuted, {330, 30}, {20, -214});
  Parts::FilledBar(right, "TechBar", {0, 1}, {330, 14}, {20, -248}, Kit::kAmber);
  auto& techTree = SideButton(right, "TechTreeButton", "Tech tree", {420, -196});
  // The badge's centre lies 4 in from the button's top right corner on both axes: being 18 wide,
  // it reaches 9 - 4 = 5 beyond the edges.
  auto& badge = Kit::Rect(techTree, "Badge", {1, 1}, {1, 1}, {0.5f, 0.5f}, {18, 18}, {-4, -4});
  Kit::Fill(badge, kBadge);
  badge.Active = false;
  Line(right, "ResearchTitle", "Research", 26, Kit::kAmber, {300, 40}, {20, -280});
  auto& techs = TopLeft(right, "Researching", {570, 116}, {20, -326});
  // The row ends at 326 + 116 = 442, which leaves 8 of the panel's height of 450.
  Kit::Row(techs, 10).HorizontalFit = 0;
  auto& techList = techs.With<Data::TechsListViewData>();
  techList.Holder = At(at + "Collection/Researching");
  techList.ViewPrefab = kItemTemplate;

  auto& v = root.With<Data::FortressScreenViewData>();
  v.levelLabel = At(at + "Fortress/Level");
  v.startGoldInfo = At(at + "Fortress/StartGold");
  v.startTerritorySlotsInfo = At(at + "Fortress/Slots");
  // The button's inner objects come from the shared builder, so a renaming there has to be
  // followed here and in the speed-up cost's path.
  v.upgradeCostLabel = At(at + "Fortress/UpgradeButton/Cost");
  v.upgradeTimerLabel = At(at + "Fortress/UpgradeTimer/Text");
  v.speedUpCostLabel = At(at + "Fortress/SpeedUpButton/Cost/Text");
  v.collectedTribesValueLabel = At(at + "Collection/TribesCount");
  v.currentTribeNameLabel = At(at + "Collection/TribeName");
  v.collectedTechesValueLabel = At(at + "Collection/TechCount");
  // The bar links lead to the Fill child, as the view sets the fill amount on the linked image
  // itself.
  v.startGoldIndicator = At(at + "Fortress/StartGoldBar/Fill");
  v.collectedTribesIndicator = At(at + "Collection/TribesBar/Fill");
  v.collectedTechesIndicator = At(at + "Collection/TechBar/Fill");
  v.slotsIndicator = At(at + "Fortress/SlotsIndicator");
  v.upgradeButton = At(at + "Fortress/UpgradeButton");
  v.speedUpButton = At(at + "Fortress/SpeedUpButton");
  v.colletedTribesButton = At(at + "Collection/TribesButton");
  v.techTreeButton = At(at + "Collection/TechTreeButton");
  v.maxLevelReachedLabel = At(at + "Fortress/MaxLevelReached");
  v.upgradeTimerContainer = At(at + "Fortress/UpgradeTimer");
  v.techTreeButtonBadge = At(at + "Collection/TechTreeButton/Badge");
  v.currentTribeIcon = At(at + "Collection/TribeIcon");
  v.techsListView = At(at + "Collection/Researching");
  // In seconds; FortressScreenView uses one second for a value of zero or below.
  v.timerUpdateInterval = 1;
  v.speedUpCostUpdateInterval = 1;
  return root;
}

}  // namespace

void AddFortressTemplates(std::vector<std::pair<std::string, T::TemplateObject>>& all) {
  // Entries are appended with no check for an equal name, so a second call would add both again.
  all.emplace_back("Templates/UI/Menu/FortressScreen", Screen());
  all.emplace_back(kItemTemplate, TechItem());
}

}  // namespace Torvane::Quarn::View::Menus
