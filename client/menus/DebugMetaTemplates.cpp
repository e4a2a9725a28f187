/*
 * Builds each screen as a tree of TemplateObjects and appends it, with its path, to the caller's
 * list. Small helpers make the captions, values, buttons and inputs; a screen function hangs them
 * on a root and adds a data record whose links are At paths. Such a path is a plain string of
 * object names counted from the template's root, so an object and its link have to be renamed
 * together, and the compiler will not notice a mismatch. Offsets given to Centered count from the
 * parent's centre, with y growing upwards.
 */
#include "menus/DebugMetaTemplates.h"

#include "match_hud/TemplateKit.h"
#include "menus/DebugDeckView.h"
#include "menus/DebugLeaderboardView.h"
#include "menus/DebugMetaControls.h"
#include "menus/DebugMetaCurrenciesView.h"
#include "menus/DebugMetaRaidsView.h"
#include "menus/DebugQuestsView.h"
#include "menus/DebugUpgradeViews.h"
#include "menus/MenuTemplates.h"
#include "menus/SettingsController.h"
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
using Platform::UI::TextAnchor;
using T::TemplateObject;

// A label of the text tables' text under `key` (its English words kept for the tools), shrinking
// to fit its box.
TemplateObject& Caption(TemplateObject& parent, const char* name, const char* english, const char* key, float size, Platform::Color colour,
                        Kit::V2 box, Kit::V2 at, TextAnchor align = TextAnchor::MiddleLeft) {
  // The shrink limit follows the size at 60 per cent: a title of 30 may go down to 18, a caption
  // of 18 to 10.8.
  auto& o = Kit::Centered(parent, name, box, at);
  Kit::Text(o, english, size, colour, align).TextKey = key;
  return Kit::ShrinkToFit(o, size * 0.6f);
}

// A value the view writes.
TemplateObject& Value(TemplateObject& parent, const char* name, float size, Kit::V2 box, Kit::V2 at,
                      TextAnchor align = TextAnchor::MiddleCenter) {
  auto& o = Kit::Centered(parent, name, box, at);
  // Unlike Caption this sets no TextKey and starts empty, so the text has to come through a link
  // to this object.
  Kit::Text(o, "", size, Kit::kText, align);
  return Kit::ShrinkToFit(o, size * 0.6f);
}

// The box carries the ButtonData and the text is a child named Caption, so a link to the button
// takes `name` alone. The text may shrink from 20 to 12, the same 60 per cent as elsewhere, which
// leaves room for longer translations in a fixed box.
TemplateObject& ActionButton(TemplateObject& parent, const char* name, const char* english, const char* key, Kit::V2 box, Kit::V2 at) {
  auto& o = Kit::Centered(parent, name, box, at);
  Kit::Fill(o, Kit::kAmber, true);
  o.With<T::ButtonData>();
  auto& label = Kit::Stretch(o, "Caption", {8, 4});
  Kit::Text(label, english, 20, Kit::kInk).TextKey = key;
  Kit::ShrinkToFit(label, 12);
  return o;
}

// The glyph is passed without a text key, so the sign is the same in every language.
TemplateObject& GlyphButton(TemplateObject& parent, const char* name, const char* glyph, Kit::V2 box, Kit::V2 at) {
  return Kit::Button(parent, name, glyph, {0.5f, 0.5f}, {0.5f, 0.5f}, box, at, Kit::kPanelLight, Kit::kAmber, 24);
}

// A choice among texts: the chosen one between a step back and a step on.
TemplateObject& Choice(TemplateObject& parent, const char* name, Kit::V2 box, Kit::V2 at) {
  auto& o = Kit::Centered(parent, name, box, at);
  Kit::Fill(o, Kit::kPanelLight, true);
  // The record gets no paths to the caption and the two step buttons, so whatever drives it has to
  // find them by their names or places; keep both when changing this box.
  o.With<View::Debug::Data::DropdownData>();
  // The inset of 40 keeps the text clear of the step buttons, which are 34 wide and start 4 in
  // from the edge, so they end at 38.
  auto& caption = Kit::Stretch(o, "Caption", {40, 0});
  Kit::Text(caption, "", 18, Kit::kText);
  Kit::ShrinkToFit(caption, 10);
  // The step buttons take their height from the box: one 42 high gets buttons of 34, which leaves
  // 4 above and below. A box of 8 or less would leave them no height.
  Kit::Button(o, "Prev", "\u25C0", {0, 0.5f}, {0, 0.5f}, {34, box.y - 8}, {4, 0}, Kit::kPanel, Kit::kAmber, 16);
  Kit::Button(o, "Next", "\u25B6", {1, 0.5f}, {1, 0.5f}, {34, box.y - 8}, {-4, 0}, Kit::kPanel, Kit::kAmber, 16);
  return o;
}

TemplateObject& AmountInput(TemplateObject& parent, const char* name, Kit::V2 box, Kit::V2 at) {
  auto& o = Kit::Centered(parent, name, box, at);
  Kit::Fill(o, Kit::kPanelLight, true);
  // Eleven characters are enough for any signed 32-bit number, the longest being -2147483648 with
  // its sign.
  o.With<View::Settings::Data::InputFieldData>().CharacterLimit = 11;
  auto& placeholder = Kit::Stretch(o, "Placeholder", {8, 4});
  Kit::Text(placeholder, "Amount", 18, Kit::kMuted, TextAnchor::MiddleLeft).TextKey = "TXT_DEVMETA_AMOUNT";
  Kit::ShrinkToFit(placeholder, 10);
  // The typed text and the placeholder share one inset and one alignment, so the text appears just
  // where the hint stood.
  auto& text = Kit::Stretch(o, "Text", {8, 4});
  Kit::Text(text, "", 18, Kit::kText, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(text, 10);
  return o;
}

// The title and the close button every screen here has.
void Header(TemplateObject& root, const char* english, const char* key) {
  // Fills the root itself and adds two children to it. The close button does nothing through this
  // call alone: each screen also links it with At("ButtonClose") in its own record, and that link
  // relies on the name given here.
  Kit::Fill(root, kMenuBackdrop, true);
  // Below the top bar; the footer's back button and build line keep the lower corners.
  Caption(root, "Title", english, key, 30, Kit::kAmber, {600, 40}, {-290, 256});
  // The button is centred at x 590, while the title's box runs from -590 to 10, so a long title
  // shrinks well before it could reach the button.
  Kit::Button(root, "ButtonClose", "\u2715", {0.5f, 0.5f}, {0.5f, 0.5f}, {44, 40}, {590, 256}, Kit::kPanelLight, Kit::kText, 22);
}

// One row of the currency table. `name` does double duty as the bar's object name and as the first
// part of the paths to its children; `english` and `key` go to Caption together.
struct CurrencyLook {
  const char* name;
  const char* english;
  const char* key;
  const char* glyph;
  Platform::Color colour;
};

// Centred at x -300, a bar of this width runs from -590 to -10, which leaves the right half of the
// screen to the chests and crates, whose panels begin at 40.
constexpr float kBarWidth = 580;
constexpr float kBarHeight = 52;

// Lays out one bar per table row on the left and the chest and crate panels on the right. Each bar
// carries a record of its own for its parts, and the screen's record links to the bars as wholes.
TemplateObject CurrenciesScreen() {
  using View::Debug::Data::DebugCurrencyBarData;
  using View::Debug::Data::DebugMetaCurrenciesViewData;
  auto root = Kit::ScreenRoot("DebugMetaCurrenciesScreen");
  Header(root, "Currencies, chests and crates", "TXT_DEVMETA_CURRENCIES_TITLE");
  // Taken before the children are added and written after them, so this reference has to stay good
  // while the root's tree grows.
  auto& v = root.With<DebugMetaCurrenciesViewData>();

  // The order here is the order on screen, from top to bottom. A new currency needs a row here, a
  // field in the screen's record and a link to it after the loop.
  const CurrencyLook bars[] = {
      {"gemsBar", "Gems", "TXT_GEMS", "\u25C6", {0.35f, 0.75f, 0.95f, 1}},
      {"goldBar", "Gold", "TXT_DEVMETA_GOLD", "\u25CF", {0.95f, 0.78f, 0.2f, 1}},
      {"experienceBar", "Experience", "TXT_EXPERIENCE", "\u2605", {0.6f, 0.85f, 0.45f, 1}},
      {"hammerBar", "Hammers", "TXT_HAMMERS", "\u2692", {0.7f, 0.7f, 0.75f, 1}},
      {"battlePointsBar", "Battle points", "TXT_BATTLE_POINTS", "\u2694", {0.9f, 0.45f, 0.35f, 1}},
      {"tribalPointsBar", "Tribal coins", "TXT_TRIBAL_COINS", "\u2756", {0.8f, 0.55f, 0.9f, 1}},
      {"eloRatingBar", "Elo rating", "TXT_DEVMETA_ELO", "\u265B", {0.95f, 0.6f, 0.25f, 1}},
  };
  for (std::size_t i = 0; i < std::size(bars); ++i) {
    const auto& look = bars[i];
    // Bars are 58 apart and 52 high, which leaves 6 between them. The first is centred at y 196
    // and the seventh at 196 - 6 * 58 = -152.
    auto& bar = Kit::Centered(root, look.name, {kBarWidth, kBarHeight}, {-300, 196 - static_cast<float>(i) * 58});
    Kit::Fill(bar, {1, 1, 1, 0.06f});
    auto& icon = Kit::Centered(bar, "Icon", {44, 44}, {-262, 0});
    Kit::Fill(icon, look.colour);
    Kit::Text(Kit::Stretch(icon, "Glyph"), look.glyph, 26, Kit::kInk);
    Caption(bar, "Name", look.english, look.key, 20, Kit::kText, {130, 40}, {-160, 0});
    Value(bar, "Value", 22, {100, 40}, {-40, 0});
    AmountInput(bar, "Input", {140, 40}, {90, 0});
    GlyphButton(bar, "Add", "+", {50, 44}, {200, 0});
    GlyphButton(bar, "Remove", "\u2212", {50, 44}, {258, 0});
    // The record sits on the bar, yet its paths still start at the screen's root, hence the bar's
    // name in front: the first bar's icon is "gemsBar/Icon", not "Icon".
    const std::string at = std::string(look.name) + "/";
    auto& b = bar.With<DebugCurrencyBarData>();
    b.Icon = At(at + "Icon");
    b.Label = At(at + "Value");
    b.BtnAdd = At(at + "Add");
    b.BtnRemove = At(at + "Remove");
    b.InputField = At(at + "Input");
  }
  // These strings repeat the table's `name` values and have to match them letter for letter.
  v.gemsBar = At("gemsBar");
  v.goldBar = At("goldBar");
  v.experienceBar = At("experienceBar");
  v.hammerBar = At("hammerBar");
  v.battlePointsBar = At("battlePointsBar");
  v.tribalPointsBar = At("tribalPointsBar");
  v.eloRatingBar = At("eloRatingBar");

  // The chests: the slots with the sequence index, then the three chest actions.
  auto& chests = Kit::Centered(root, "Chests", {560, 300}, {320, 80});
  // The panel spans y 230 to -70, and its children are placed from its own centre, so moving the
  // panel moves them all.
  Kit::Fill(chests, {1, 1, 1, 0.06f});
  Caption(chests, "Heading", "Chests", "TXT_DEVMETA_CHESTS", 24, Kit::kAmber, {260, 34}, {-130, 122});
  Caption(chests, "IndexCaption", "Sequence index", "TXT_DEVMETA_SEQUENCE_INDEX", 18, Kit::kMuted, {170, 30}, {95, 122});
  Value(chests, "Index", 22, {70, 30}, {230, 122});
  auto& slots = Kit::Centered(chests, "Slots", {240, 220}, {-140, -20});
  Kit::Fill(slots, Kit::kPanel);
  Value(slots, "Text", 18, {220, 204}, {0, 0}, TextAnchor::UpperLeft);
  Choice(chests, "ChestType", {270, 42}, {130, 70});
  ActionButton(chests, "AddChest", "Add chest", "TXT_DEVMETA_ADD_CHEST", {270, 42}, {130, 16});
  ActionButton(chests, "AddNextChest", "Add next chest", "TXT_DEVMETA_ADD_NEXT_CHEST", {270, 42}, {130, -40});
  ActionButton(chests, "OpenPendingChest", "Open pending chest", "TXT_DEVMETA_OPEN_PENDING_CHEST", {270, 42}, {130, -96});
  // The link goes to the label inside the slots box, because the box itself has only a fill and no
  // text to write.
  v.chestPoolView = At("Chests/Slots/Text");
  v.chestIndex = At("Chests/Index");
  v.chestDropdown = At("Chests/ChestType");
  v.chestAddButton = At("Chests/AddChest");
  v.nextChestAddButton = At("Chests/AddNextChest");
  v.openExtraChestButton = At("Chests/OpenPendingChest");

  // The crate maker.
  auto& crates = Kit::Centered(root, "Crates", {560, 140}, {320, -148});
  // This panel spans y -78 to -218, so it starts 8 below the chests. A taller chest panel would
  // run into it.
  Kit::Fill(crates, {1, 1, 1, 0.06f});
  Caption(crates, "Heading", "Crates", "TXT_DEVMETA_CRATES", 24, Kit::kAmber, {260, 30}, {-130, 48});
  Choice(crates, "CrateType", {300, 40}, {-110, 6});
  ActionButton(crates, "AddCrate", "Add crate", "TXT_DEVMETA_ADD_CRATE", {220, 40}, {160, 6});
  ActionButton(crates, "AddAndOpen", "Add and open all crates", "TXT_DEVMETA_ADD_AND_OPEN", {520, 36}, {0, -44});
  v.crateDropdown = At("Crates/CrateType");
  v.crateAddButton = At("Crates/AddCrate");
  v.crateAddAndOpenButton = At("Crates/AddAndOpen");
  v.ButtonClose = At("ButtonClose");
  return root;
}

// Builds five rows of the same shape, one for each name in `rows`, each with its own record; the
// screen's record then links to the rows. No unit, cell name or level is set here: those parts
// start empty.
TemplateObject DeckScreen() {
  using View::Debug::Data::DebugDeckRowViewData;
  using View::Debug::Data::DebugDeckViewData;
  auto root = Kit::ScreenRoot("DebugDeckScreen");
  Header(root, "Deck and unit levels", "TXT_DEVMETA_DECK_TITLE");
  auto& v = root.With<DebugDeckViewData>();
  // The rows are centred at x 0, so a child's x within a row is also its x on the screen. That is
  // why the unit and level captions use the same -40 and 300 as the parts beneath them.
  Caption(root, "CellCaption", "Cell", "TXT_DEVMETA_CELL", 18, Kit::kMuted, {240, 30}, {-330, 226});
  Caption(root, "UnitCaption", "Unit", "TXT_DEVMETA_UNIT", 18, Kit::kMuted, {320, 30}, {-40, 226}, TextAnchor::MiddleCenter);
  Caption(root, "LevelCaption", "Level", "TXT_DEVMETA_LEVEL", 18, Kit::kMuted, {220, 30}, {300, 226}, TextAnchor::MiddleCenter);
  const char* rows[] = {"lightUnits", "heavyUnits", "freeUnits", "rangeUnits", "siegeUnits"};
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    // Rows are 86 apart and 70 high, which leaves 16 between them; the fifth is centred at 180 - 4
    // * 86 = -164.
    auto& row = Kit::Centered(root, rows[i], {900, 70}, {0, 180 - static_cast<float>(i) * 86});
    Kit::Fill(row, {1, 1, 1, 0.06f});
    Value(row, "Cell", 22, {240, 50}, {-320, 0}, TextAnchor::MiddleLeft);
    Choice(row, "Units", {320, 50}, {-40, 0});
    GlyphButton(row, "Minus", "\u2212", {60, 50}, {220, 0});
    auto& level = Kit::Centered(row, "Level", {90, 50}, {300, 0});
    Kit::Fill(level, Kit::kPanel);
    Value(level, "Text", 24, {80, 44}, {0, 0});
    GlyphButton(row, "Plus", "+", {60, 50}, {380, 0});
    const std::string at = std::string(rows[i]) + "/";
    auto& r = row.With<DebugDeckRowViewData>();
    r.minus = At(at + "Minus");
    r.plus = At(at + "Plus");
    // The level's text is a child of its dark box, so the path has one step more than the others:
    // "lightUnits/Level/Text" in the first row.
    r.levelText = At(at + "Level/Text");
    r.cellTypeText = At(at + "Cell");
    r.unitsDropdown = At(at + "Units");
  }
  v.lightUnits = At("lightUnits");
  v.heavyUnits = At("heavyUnits");
  v.freeUnits = At("freeUnits");
  v.rangeUnits = At("rangeUnits");
  v.siegeUnits = At("siegeUnits");
  v.ButtonClose = At("ButtonClose");
  return root;
}

// The result label the test screens print into, on the right.
void ResultPanel(TemplateObject& root) {
  // The names fix the path "Result/Text", which each screen calling this uses for its ResultLabel.
  // The panel runs from x -120 to 300, clear of those screens' controls, which are 400 wide around
  // -390 and so end at -190.
  auto& panel = Kit::Centered(root, "Result", {420, 540}, {90, -40});
  Kit::Fill(panel, Kit::kPanel);
  auto& text = Kit::Stretch(panel, "Text", {14, 10});
  Kit::Text(text, "", 18, Kit::kText, TextAnchor::UpperLeft);
  // The low limit lets a long result shrink from 18 down to 8 before it outgrows the panel.
  Kit::ShrinkToFit(text, 8);
}

// A unit choice and three level buttons on the left, with the result panel beside them. The
// buttons are 74 apart and 56 high, so there are 18 between them.
TemplateObject UnitsUpgradeScreen() {
  using View::DebugView::Data::UnitsUpgradeData;
  auto root = Kit::ScreenRoot("UnitsUpgrade");
  Header(root, "Unit levels test", "TXT_DEVMETA_UNITS_UPGRADE_TITLE");
  Choice(root, "Units", {400, 50}, {-390, 190});
  ActionButton(root, "UpUnitNotDebug", "Level up", "TXT_DEVMETA_LEVEL_UP", {400, 56}, {-390, 110});
  ActionButton(root, "UpUnit", "Debug level up", "TXT_DEVMETA_DEBUG_LEVEL_UP", {400, 56}, {-390, 36});
  ActionButton(root, "DownUnit", "Debug level down", "TXT_DEVMETA_DEBUG_LEVEL_DOWN", {400, 56}, {-390, -38});
  ResultPanel(root);
  auto& v = root.With<UnitsUpgradeData>();
  v.ButtonClose = At("ButtonClose");
  // The field's name differs from the object's: this link is the unit choice made above.
  v.GameSettingsDropdown = At("Units");
  v.buttonUpUnitNotDebug = At("UpUnitNotDebug");
  v.buttonUpUnit = At("UpUnit");
  v.buttonDownUnit = At("DownUnit");
  v.ResultLabel = At("Result/Text");
  return root;
}

// Five buttons in the same 74 step as the unit level screen, from y 200 down to -96, and the
// shared result panel.
TemplateObject MetaBuildingsUpgradeScreen() {
  using View::DebugView::Data::MetaBuildingUpgradeData;
  auto root = Kit::ScreenRoot("MetaBuildingsUpgrade");
  Header(root, "Buildings test", "TXT_DEVMETA_BUILDINGS_TITLE");
  ActionButton(root, "UpgradeFortress", "Upgrade fortress", "TXT_DEVMETA_UPGRADE_FORTRESS", {400, 56}, {-390, 200});
  ActionButton(root, "UpgradeHarbor", "Upgrade harbour", "TXT_DEVMETA_UPGRADE_HARBOUR", {400, 56}, {-390, 126});
  ActionButton(root, "UpgradeShip", "Upgrade ship", "TXT_DEVMETA_UPGRADE_SHIP", {400, 56}, {-390, 52});
  ActionButton(root, "UnlockCampaign", "Unlock campaign and raids", "TXT_DEVMETA_UNLOCK_CAMPAIGN", {400, 56}, {-390, -22});
  ActionButton(root, "CheckTasks", "Sync and show levels", "TXT_DEVMETA_CHECK_TASKS", {400, 56}, {-390, -96});
  ResultPanel(root);
  auto& v = root.With<MetaBuildingUpgradeData>();
  v.ButtonClose = At("ButtonClose");
  // The left side keeps the record's own spelling and the right side the object names above. The
  // two are not always alike: "UnlockCampaign" goes to buttonUpgradeCompaign.
  v.buttonUpgradeForstress = At("UpgradeFortress");
  v.buttonUpgradeHarbor = At("UpgradeHarbor");
  v.buttonUpgradeShip = At("UpgradeShip");
  v.buttonUpgradeCompaign = At("UnlockCampaign");
  v.buttonCheckTasks = At("CheckTasks");
  v.ResultLabel = At("Result/Text");
  return root;
}

// Each card path is used twice, as a list's ViewPrefab and as the name the card is registered
// under. Sharing the constant keeps the two equal.
constexpr char kShardCard[] = "Templates/UI/Menu/Debug/ShardCard";
constexpr char kRaidCard[] = "Templates/UI/Menu/Debug/RaidCard";
// The card sizes serve both the card's root and the cell of the grid that holds it, so a change
// here resizes both at once.
constexpr Kit::V2 kShardCardSize{92, 122};
constexpr Kit::V2 kRaidCardSize{92, 92};
constexpr float kColumnWidth = 244;

// The card for the two shard columns. Its pictures are given no image here; the record's links are
// how the icon, class, frame and background get theirs.
TemplateObject ShardCard() {
  using View::DebugView::Data::DebugShardViewData;
  auto root = Kit::Root("ShardCard", {0, 1}, {0, 1}, {0, 1}, kShardCardSize);
  // The background and frame stretch with the card to 92 by 122 whatever their own proportions, so
  // aspect is switched off for these two and left as the kit sets it for the icons.
  Kit::Picture(Kit::Stretch(root, "Background")).PreserveAspect = false;
  Kit::Picture(Kit::Stretch(root, "Frame")).PreserveAspect = false;
  Kit::Picture(Kit::Centered(root, "Icon", {64, 64}, {0, 12}));
  Kit::Picture(Kit::Centered(root, "Class", {24, 24}, {-30, 44}));
  Value(root, "Level", 16, {36, 22}, {24, 46});
  auto& count = Kit::Centered(root, "Count", {80, 26}, {0, -44});
  Kit::Fill(count, Kit::kPanel);
  Value(count, "Text", 18, {76, 24}, {0, 0});
  auto& v = root.With<DebugShardViewData>();
  v.icon = At("Icon");
  v.unitClassIcon = At("Class");
  v.cardFrame = At("Frame");
  v.cardBackground = At("Background");
  v.countLabel = At("Count/Text");
  v.levelValue = At("Level");
  return root;
}

// The card for the raid column. It is square and has one label along the foot in place of the
// shard card's level and count, and a plain fill in place of the background and frame pictures.
TemplateObject RaidCard() {
  using View::DebugView::Data::DebugRaidViewData;
  auto root = Kit::Root("RaidCard", {0, 1}, {0, 1}, {0, 1}, kRaidCardSize);
  Kit::Fill(root, Kit::kPanelLight);
  Kit::Picture(Kit::Centered(root, "Icon", {56, 56}, {0, 10}));
  Kit::Picture(Kit::Centered(root, "Class", {22, 22}, {-32, 32}));
  Value(root, "Label", 16, {88, 24}, {0, -32});
  auto& v = root.With<DebugRaidViewData>();
  v.icon = At("Icon");
  v.unitClassIcon = At("Class");
  v.label = At("Label");
  return root;
}

// One column: its heading, its bar (a unit choice, an amount, add and remove) and its grid of cards.
void RaidsColumn(TemplateObject& columns, const char* name, const char* english, const char* key,
                 std::optional<std::vector<View::Debug::UnitGroupEnum>> groups, bool raid) {
  using View::Debug::Data::DebugGridData;
  using View::Debug::Data::DebugUnitShardBarViewData;
  // Half the column's height. Children are placed from the centre, so the column reaches from 290
  // down to -290, the same 580 as the row that holds it.
  constexpr float kHalf = 290;
  auto& column = Kit::Rect(columns, name, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {kColumnWidth, 2 * kHalf});
  Kit::Fill(column, {1, 1, 1, 0.06f});
  Caption(column, "Heading", english, key, 22, Kit::kAmber, {228, 30}, {0, 272});
  // The paths start at the screen's root, so this relies on the caller naming the row "Columns".
  // For the first column it gives "Columns/UnitShards/".
  const std::string at = std::string("Columns/") + name + "/";
  auto& bar = Kit::Centered(column, "Bar", {kColumnWidth - 16, 140}, {0, 186});
  Choice(bar, "Units", {228, 38}, {0, 48});
  AmountInput(bar, "Input", {228, 38}, {0, 4});
  ActionButton(bar, "Add", "Add", "TXT_DEVMETA_ADD", {110, 38}, {-59, -44});
  ActionButton(bar, "Remove", "Remove", "TXT_DEVMETA_REMOVE", {110, 38}, {59, -44});
  auto& b = bar.With<DebugUnitShardBarViewData>();
  b.unitTypeDropdown = At(at + "Bar/Units");
  b.incField = At(at + "Bar/Input");
  b.addButton = At(at + "Bar/Add");
  b.removeButton = At(at + "Bar/Remove");
  // The groups were taken by value and are not needed again, so they are moved into the record.
  // They are what sets one bar's record apart from another's besides the paths.
  b.unitGroups = std::move(groups);
  // The grid from under the bar (and the raid level) to the column's foot.
  float top = 108;
  // Only the raid column has a level choice. It spans y 114 to 78, just under the bar, which ends
  // at 116, so the grid has to start lower, at 70 in place of 108.
  if (raid) {
    Caption(column, "LevelCaption", "Level", "TXT_DEVMETA_LEVEL", 18, Kit::kMuted, {80, 34}, {-70, 96});
    Choice(column, "Level", {130, 36}, {50, 96});
    top = 70;
  }
  // The grid hangs from the column's top edge, so its offset is top - 290 and its height top + 290
  // - 8. With top 108 that is -182 and 390, with 70 it is -220 and 352; either way it ends at
  // -282, 8 above the column's foot.
  auto& grid = Kit::Rect(column, "Grid", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {kColumnWidth - 20, top + kHalf - 8}, {0, top - kHalf});
  auto& g = grid.With<DebugGridData>();
  const Kit::V2 cell = raid ? kRaidCardSize : kShardCardSize;
  g.CellWidth = cell.x;
  g.CellHeight = cell.y;
  g.Spacing = 8;
  // Two cards of 92 and a gap of 8 take 192 of the grid's 224. A third would need 292 and not fit.
  g.Columns = 2;
  // The list record sits on the same object as the grid record and names that object as its
  // Holder, so the cards go straight into the grid. The flag picks the record and the card
  // together, as each record type goes with its own card.
  if (raid) {
    auto& list = grid.With<View::DebugView::Data::DebugRaidsScrollViewData>();
    list.Holder = At(at + "Grid");
    list.ViewPrefab = kRaidCard;
  } else {
    auto& list = grid.With<View::DebugView::Data::DebugShardScrollViewData>();
    list.Holder = At(at + "Grid");
    list.ViewPrefab = kShardCard;
  }
}

TemplateObject RaidsScreen() {
  using View::Debug::Data::DebugMetaRaidsViewData;
  using View::Debug::UnitGroupEnum;
  auto root = Kit::ScreenRoot("DebugMetaRaidsScreen");
  Header(root, "Raids and shards", "TXT_DEVMETA_RAIDS_TITLE");
  // Clear of the footer's back button and build line.
  auto& columns = Kit::Centered(root, "Columns", {3 * kColumnWidth + 2 * 10, 580}, {-74, -62});
  // The columns are all made at the same left anchor with no offset; the row is what spreads them
  // out.
  Kit::Row(columns, 10);
  RaidsColumn(columns, "UnitShards", "Unit shards", "TXT_DEVMETA_UNIT_SHARDS",
              std::vector<UnitGroupEnum>{UnitGroupEnum::Common, UnitGroupEnum::Reinforcements}, false);
  RaidsColumn(columns, "ChampionShards", "Champion shards", "TXT_DEVMETA_CHAMPION_SHARDS", std::vector<UnitGroupEnum>{UnitGroupEnum::Champions}, false);
  RaidsColumn(columns, "RaidArmy", "Raid army", "TXT_DEVMETA_RAID_ARMY", std::vector<UnitGroupEnum>{UnitGroupEnum::Common}, true);
  auto& v = root.With<DebugMetaRaidsViewData>();
  v.ButtonClose = At("ButtonClose");
  v.unitShards = At("Columns/UnitShards/Bar");
  v.championShards = At("Columns/ChampionShards/Bar");
  v.raidsArmy = At("Columns/RaidArmy/Bar");
  // The list and the grid layout links below share a path, because one Grid object carries both
  // records.
  v.unitsListView = At("Columns/UnitShards/Grid");
  v.championListView = At("Columns/ChampionShards/Grid");
  v.raidsArmyView = At("Columns/RaidArmy/Grid");
  v.fastGridLayoutGroupUnit = At("Columns/UnitShards/Grid");
  v.fastGridLayoutGroupChampion = At("Columns/ChampionShards/Grid");
  v.fastGridLayoutGroupRaidArmy = At("Columns/RaidArmy/Grid");
  v.fastAxisLayoutGroup = At("Columns");
  // This object exists only because RaidArmy is built with the raid flag on; the other two columns
  // have no Level.
  v.armyUnitLevelDropdown = At("Columns/RaidArmy/Level");
  return root;
}

// Three choices and a score input, each 32 below its caption and 72 below the one before, then the
// send and read buttons, with the shared result panel beside them.
TemplateObject TestLeaderboardsScreen() {
  using View::Data::TestLeaderboardsScreenData;
  auto root = Kit::ScreenRoot("TestLeaderboardsScreen");
  Header(root, "Leaderboard test", "TXT_DEVMETA_LEADERBOARD_TITLE");
  Caption(root, "TribeCaption", "Tribe", "TXT_DEVMETA_TRIBE", 18, Kit::kMuted, {400, 28}, {-390, 222});
  Choice(root, "Tribes", {400, 44}, {-390, 190});
  Caption(root, "GameTypeCaption", "Game type", "TXT_DEVMETA_GAME_TYPE", 18, Kit::kMuted, {400, 28}, {-390, 150});
  Choice(root, "TypeGame", {400, 44}, {-390, 118});
  Caption(root, "TimeCaption", "Period", "TXT_DEVMETA_PERIOD", 18, Kit::kMuted, {400, 28}, {-390, 78});
  Choice(root, "Time", {400, 44}, {-390, 46});
  Caption(root, "ScoresCaption", "Score", "TXT_VIEW_SCORE", 18, Kit::kMuted, {400, 28}, {-390, 6});
  AmountInput(root, "Scores", {400, 44}, {-390, -26});
  ActionButton(root, "Set", "Send a result", "TXT_DEVMETA_SEND_RESULT", {400, 50}, {-390, -86});
  ActionButton(root, "Get", "Read the choices", "TXT_DEVMETA_READ_CHOICES", {400, 50}, {-390, -146});
  ResultPanel(root);
  auto& v = root.With<TestLeaderboardsScreenData>();
  v.ButtonClose = At("ButtonClose");
  v.ButtonSet = At("Set");
  v.ButtonGet = At("Get");
  v.DropdownTribes = At("Tribes");
  v.DropdownTypeGame = At("TypeGame");
  v.DropdownTime = At("Time");
  v.ScoresInputField = At("Scores");
  v.ResultLabel = At("Result/Text");
  return root;
}

constexpr char kTempQuestItem[] = "Templates/UI/Menu/Debug/TempQuestItem";
constexpr float kQuestRowWidth = 1160;
constexpr float kQuestRowHeight = 200;

// One quest of the test list: its title and id, its debug record, its progress and gold, and on
// the right the claim and the two developer buttons.
TemplateObject TempQuestItem() {
  using View::Data::TempQuestItemViewData;
  // The row is anchored at the top centre, as is the list's content that holds it. The two texts
  // are placed from its top left corner and everything else from its centre: the texts end 734
  // from the left, which is x 154, and the progress box starts at 205.
  auto root = Kit::Root("TempQuestItem", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {kQuestRowWidth, kQuestRowHeight});
  Kit::Fill(root, Kit::kPanel);
  auto& header = Kit::Rect(root, "Header", {0, 1}, {0, 1}, {0, 1}, {720, 30}, {14, -6});
  Kit::Text(header, "", 20, Kit::kAmber, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(header, 10);
  // The debug record is a dozen short lines or more.
  auto& description = Kit::Rect(root, "Description", {0, 1}, {0, 1}, {0, 1}, {720, 152}, {14, -40});
  // Wrapping and a limit of 6 work together: long lines break within 720, and the text shrinks if
  // the 152 of height is still too little.
  Kit::Text(description, "", 13, Kit::kText, TextAnchor::UpperLeft).Overflow = Platform::UI::TextOverflow::Wrap;
  Kit::ShrinkToFit(description, 6);
  Caption(root, "ProgressCaption", "Progress", "TXT_DEBUG_QUEST_PROGRESS", 16, Kit::kMuted, {110, 26}, {260, 22}, TextAnchor::MiddleCenter);
  Value(root, "Progress", 22, {110, 34}, {260, -10});
  Caption(root, "RewardCaption", "Gold", "TXT_DEVMETA_GOLD", 16, Kit::kMuted, {90, 26}, {370, 22}, TextAnchor::MiddleCenter);
  Value(root, "Reward", 22, {90, 34}, {370, -10});
  // The three buttons stacked on the right; the complete-and-claim one is hidden by the view.
  ActionButton(root, "Claim", "Claim", "TXT_DEBUG_QUEST_CLAIM", {140, 32}, {500, 36});
  ActionButton(root, "CheatProgress", "Add progress", "TXT_DEBUG_QUEST_ADD_PROGRESS", {140, 32}, {500, 0});
  ActionButton(root, "CheatClaim", "Complete and claim", "TXT_DEBUG_QUEST_CHEAT_CLAIM", {140, 32}, {500, -36});
  auto& v = root.With<TempQuestItemViewData>();
  v.header = At("Header");
  v.description = At("Description");
  v.progressValue = At("Progress");
  v.rewardValue = At("Reward");
  v.claimButton = At("Claim");
  v.cheatProgressButton = At("CheatProgress");
  v.cheatClaimButton = At("CheatClaim");
  return root;
}

// The test list: the rows in a column that scrolls.
TemplateObject TempQuestsScreen() {
  using View::Data::TempQuestsListScrollViewData;
  using View::Data::TempQuestsViewControllerData;
  auto root = Kit::ScreenRoot("TempQuestsScreen");
  Header(root, "Quest test list", "TXT_DEBUG_QUEST_LIST");
  // Between the title and the footer's back button and build line.
  auto& viewport = Kit::Centered(root, "Scroll", {kQuestRowWidth, 400}, {0, 26});
  // With no alpha the fill draws nothing, so the backdrop shows between the rows.
  Kit::Fill(viewport, {0, 0, 0, 0}, true);
  viewport.With<::Common::Quarn::Templates::RectMaskData>();
  // The height starts at 0 and comes from the rows through VerticalFit: three rows and two gaps
  // make 616, of which 216 lies outside the box. Anchor and pivot are both at the top, so the
  // content grows downwards and the first row stays in place.
  auto& content = Kit::Rect(viewport, "Content", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {kQuestRowWidth, 0});
  auto& column = content.With<::Common::Quarn::Templates::FastAxisLayoutGroupData>();
  column.Axis = 1;
  column.Spacing = 8;
  column.ChildAlignment = 1;  // upper centre
  column.VerticalFit = 2;     // as high as what it holds
  auto& scroll = viewport.With<::Common::Quarn::Templates::ScrollRectData>();
  scroll.Content = At("Scroll/Content");
  scroll.Viewport = At("Scroll");
  scroll.Horizontal = false;
  // Content is at once the scrolled object, the layout and the list's Holder, so new rows land
  // where they are stacked and measured.
  auto& list = content.With<TempQuestsListScrollViewData>();
  list.Holder = At("Scroll/Content");
  list.ViewPrefab = kTempQuestItem;
  auto& v = root.With<TempQuestsViewControllerData>();
  v.tempQuestsListScrollView = At("Scroll/Content");
  v.ButtonClose = At("ButtonClose");
  return root;
}

}  // namespace

// Appends ten entries and leaves what is already in `all` untouched. It does not look for paths
// already present, so a second call would add every entry again. A new screen or card can be found
// only once it is listed here.
void AddDebugMetaTemplates(std::vector<std::pair<std::string, TemplateObject>>& all) {
  all.emplace_back("Templates/UI/Menu/DebugMetaCurrenciesScreen", CurrenciesScreen());
  all.emplace_back("Templates/UI/Menu/DebugDeckScreen", DeckScreen());
  all.emplace_back("Templates/UI/Menu/UnitsUpgrade", UnitsUpgradeScreen());
  all.emplace_back("Templates/UI/Menu/TestLeaderboardsScreen", TestLeaderboardsScreen());
  all.emplace_back(kShardCard, ShardCard());
  all.emplace_back(kRaidCard, RaidCard());
  all.emplace_back("Templates/UI/Menu/DebugMetaRaidsScreen", RaidsScreen());
  all.emplace_back("Templates/UI/Menu/MetaBuildingsUpgrade", MetaBuildingsUpgradeScreen());
  all.emplace_back(kTempQuestItem, TempQuestItem());
  all.emplace_back("Templates/UI/Menu/TempQuestsScreen", TempQuestsScreen());
}

}  // namespace Torvane::Quarn::View::Menus
