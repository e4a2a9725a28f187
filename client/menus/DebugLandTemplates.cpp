/*
 * Builds the two templates behind the developer's land popup: its card, and the row used for one
 * found land. Small helpers lay out captions, choosers, inputs and grid cells from the card's top
 * left; the builders then attach link records whose paths name the objects just made. Those paths
 * are plain strings, so an object and the paths leading to it have to be renamed together.
 * AddDebugLandTemplates stores both results by name, and the popup loads its rows through the name
 * written into its record.
 */
#include "menus/DebugLandTemplates.h"

#include "match_hud/TemplateKit.h"
#include "menus/DebugTemplates.h"
#include "match_popups/MetaPopupTemplates.h"
#include "menus/DebugLandPopup.h"
#include "menus/SettingsController.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::View::Menus {

namespace {

namespace T = Platform::Templates;
namespace Kit = Game::Ui::TemplateKit;
using Kit::At;
using Platform::UI::TextAnchor;
using T::TemplateObject;

// Serves both as the name the row is stored under and as the popup's itemTemplate, so the two
// can't drift apart.
constexpr char kFoundItem[] = "Templates/UI/Menu/Debug/LandDebugFindGameItem";
// The card's columns start at 24, 288, 552 and 816, so a width of 240 leaves 24 between them. The
// last one ends at 1056 on a card 1100 wide.
constexpr float kColumn = 240;
constexpr float kButtonHeight = 40;
// A button's height of 40 and a gap of 6.
constexpr float kRowStep = 46;
// The pitch of the grid, not the size of a cell: each cell is drawn 6 smaller both ways, at 156 by
// 98.
constexpr Kit::V2 kCell{162, 104};
// The list starts at 560, so it ends at 1076 and leaves the same margin of 24 as the first column.
constexpr float kListWidth = 516;
// The step from row to row; a row itself is 4 lower, at 48. Six steps make 312, the height of
// three grid cells.
constexpr float kItemHeight = 52;

// A place on the card, measured from its top left.
TemplateObject& Place(TemplateObject& card, const std::string& name, Kit::V2 size, float x, float y) {
  // Callers count y downwards, but the interface's y axis points up, hence the sign: a y of 76
  // becomes -76 below the card's top edge.
  return Kit::Rect(card, name, {0, 1}, {0, 1}, {0, 1}, size, {x, -y});
}

TemplateObject& KeyedButton(TemplateObject& card, const char* name, const char* key, const char* english, float x, float y,
                            float width = kColumn, Platform::Color fill = Kit::kPanelLight, Platform::Color ink = Kit::kText) {
  auto& button = Kit::Button(card, name, english, {0, 1}, {0, 1}, {width, kButtonHeight}, {x, -y}, fill, ink, 18);
  // The button's text lives in a child object, so the key goes there and not on the button.
  for (auto& child : button.Children) SetTextKey(child, key, 11);
  return button;
}

void Caption(TemplateObject& card, const char* name, const char* key, const char* english, float x, float y) {
  auto& o = Place(card, name, {kColumn, 24}, x, y);
  // The English text is stored beside the key.
  Kit::Text(o, english, 16, Kit::kMuted, TextAnchor::MiddleLeft).TextKey = key;
  Kit::ShrinkToFit(o, 10);
}

// A name among the members of an enumeration, with a step back and a step on.
void Chooser(TemplateObject& card, const char* name, float x, float y) {
  // The name becomes part of the paths in LandDebugGamePopup, as in "Card/Rank/Next", so it must
  // be unique on the card.
  auto& chooser = Place(card, name, {kColumn, kButtonHeight}, x, y);
  Kit::Fill(chooser, Kit::kPanelLight);
  auto& chosen = Kit::Stretch(chooser, "Caption", {40, 0});
  // Left empty here: the popup's Step writes the chosen name when it binds.
  Kit::Text(chosen, "", 18, Kit::kText);
  Kit::ShrinkToFit(chosen, 10);
  Kit::Button(chooser, "Previous", "\u25C0", {0, 0.5f}, {0, 0.5f}, {36, 36}, {2, 0}, Kit::kPanel, Kit::kAmber, 16);
  Kit::Button(chooser, "Next", "\u25B6", {1, 0.5f}, {1, 0.5f}, {36, 36}, {-2, 0}, Kit::kPanel, Kit::kAmber, 16);
}

void Input(TemplateObject& card, const char* name, float x, float y, int limit) {
  auto& input = Place(card, name, {kColumn, kButtonHeight}, x, y);
  Kit::Fill(input, Kit::kPanelLight, true);
  input.With<View::Settings::Data::InputFieldData>().CharacterLimit = limit;
  // The typed text needs a label of its own, which the popup's Mirror updates with each edit. The
  // popup's record finds it as "Text" under the input.
  auto& typed = Kit::Stretch(input, "Text", {8, 0});
  Kit::Text(typed, "", 14, Kit::kText, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(typed, 9);
}

// A cell of the lands grid: status, complexity and the start of the earnings, one a line.
void Cell(TemplateObject& grid, const char* name, int column, int row) {
  // Column and row count from the top left: R, at column 2 and row 1, lands at 324, -104.
  auto& cell = Kit::Rect(grid, name, {0, 1}, {0, 1}, {0, 1}, {kCell.x - 6, kCell.y - 6},
                         {kCell.x * static_cast<float>(column), -kCell.y * static_cast<float>(row)});
  Kit::Fill(cell, Kit::kPanelLight);
  const char* lines[] = {"Status", "Complexity", "DateStart"};
  for (int i = 0; i < 3; ++i) {
    // Stretched over the cell's width less 12, which leaves 6 at each side. The lines start 6, 36
    // and 66 below the top; the last ends at 94, inside the cell's 98.
    auto& line = Kit::Rect(cell, lines[i], {0, 1}, {1, 1}, {0.5f, 1}, {-12, 28}, {0, -6 - 30.0f * static_cast<float>(i)});
    Kit::Text(line, "", 14, i == 0 ? Kit::kText : Kit::kMuted, TextAnchor::MiddleLeft);
    Kit::ShrinkToFit(line, 9);
  }
  auto& item = cell.With<Popup::LandDebug::Data::UIDebugLandItemData>();
  // The paths start at the popup's root and not at the cell, so a cell built here works just under
  // an object at "Card/Lands".
  const std::string at = std::string("Card/Lands/") + name + "/";
  item.LabelStatus = At(at + "Status");
  item.LabelComplexity = At(at + "Complexity");
  item.LabelDateStart = At(at + "DateStart");
}

TemplateObject FoundItem() {
  // Anchored and pivoted at the top left, as ShowItems expects when it moves each row down by a
  // multiple of the item height.
  TemplateObject root = Kit::Root("LandDebugFindGameItem", {0, 1}, {0, 1}, {0, 1}, {kListWidth, kItemHeight - 4});
  Kit::Fill(root, {1, 1, 1, 0.08f});
  // The popup fills the row; the row's own view binds nothing.
  root.With<Common::Quarn::Generic::StaticViewData>();
  // Ends at 388, short of the attack button, which covers 400 to 510 of the row's 516.
  auto& player = Kit::Rect(root, "PlayerId", {0, 1}, {0, 1}, {0, 1}, {380, 24}, {8, -2});
  Kit::Text(player, "", 14, Kit::kText, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(player, 8);
  auto& complexity = Kit::Rect(root, "Complexity", {0, 0}, {0, 0}, {0, 0}, {180, 22}, {8, 2});
  Kit::Text(complexity, "", 14, Kit::kMuted, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(complexity, 8);
  // Shares the lower line with the complexity, which ends at 188, and starts 8 after it.
  auto& position = Kit::Rect(root, "Position", {0, 0}, {0, 0}, {0, 0}, {190, 22}, {196, 2});
  Kit::Text(position, "", 14, Kit::kMuted, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(position, 8);
  auto& attack = Kit::Button(root, "Attack", "Attack", {1, 0.5f}, {1, 0.5f}, {110, 38}, {-6, 0}, Kit::kAmber, Kit::kInk, 18);
  for (auto& child : attack.Children) SetTextKey(child, "TXT_DEBUG_LAND_ATTACK", 11);
  // These paths start at the row itself, because the row is a template of its own and is created
  // under whatever parent the popup gives it.
  auto& v = root.With<Popup::LandDebug::Data::UILandDebugFindGameItemData>();
  v.PlayerIdLabel = At("PlayerId");
  v.ComplexityLabel = At("Complexity");
  v.PositionLabel = At("Position");
  v.AttackButton = At("Attack");
  return root;
}

TemplateObject LandDebugGamePopup() {
  using Popups::MetaPopupTemplates;
  auto root = MetaPopupTemplates::PopupRoot("LandDebugGamePopup");
  auto& card = MetaPopupTemplates::Card(root, {1100, 650});
  auto& header = MetaPopupTemplates::Header(card, "Land debug");
  for (auto& child : header.Children) SetTextKey(child, "TXT_DEBUG_LAND_TITLE", 16);
  MetaPopupTemplates::CloseButton(card);

  // The choices and the search by rank.
  const float a = 24;
  // Captions are 24 high and their control follows 26 below: 76 to 100, then 102 to 142. The next
  // caption at 150 leaves 8 between the pairs.
  Caption(card, "PositionCaption", "TXT_DEBUG_LAND_POSITION", "Position", a, 76);
  Chooser(card, "Position", a, 102);
  Caption(card, "RankCaption", "TXT_DEBUG_LAND_RANK", "Rank", a, 150);
  Chooser(card, "Rank", a, 176);
  KeyedButton(card, "FindGame", "TXT_DEBUG_LAND_FIND_BY_RANK", "Find by rank", a, 228, kColumn, Kit::kAmber, Kit::kInk);
  // The test lands.
  const float b = 288;
  KeyedButton(card, "AttackPredefined", "TXT_DEBUG_LAND_ATTACK_TEST_LAND", "Attack test land", b, 76);
  KeyedButton(card, "SetTestAttack", "TXT_DEBUG_LAND_STAGE_ATTACK", "Stage test attack", b, 76 + kRowStep);
  KeyedButton(card, "Retribution", "TXT_DEBUG_LAND_RETRIBUTION", "Retribution", b, 76 + 2 * kRowStep);
  // The fourth button of the column starts at 214 and ends at 254, clear of the grid and the list,
  // which both begin at 290.
  KeyedButton(card, "GetLandData", "TXT_DEBUG_LAND_GET_LANDS", "Get my lands", b, 76 + 3 * kRowStep);
  // The chosen position's land.
  const float c = 552;
  KeyedButton(card, "Unlock", "TXT_DEBUG_LAND_UNLOCK", "Unlock", c, 76);
  KeyedButton(card, "Restore", "TXT_DEBUG_LAND_RESTORE", "Restore", c, 76 + kRowStep);
  KeyedButton(card, "Remove", "TXT_DEBUG_LAND_REMOVE", "Remove", c, 76 + 2 * kRowStep);
  KeyedButton(card, "CollectProfit", "TXT_DEBUG_LAND_COLLECT", "Collect profit", c, 76 + 3 * kRowStep);
  // The search by player and the filter of the found lands.
  const float d = 816;
  Caption(card, "PlayerCaption", "TXT_DEBUG_LAND_PLAYER_ID", "Player id", d, 76);
  // Room for a full id: one written like the popup's test accounts has 36 characters.
  Input(card, "PlayerText", d, 102, 64);
  KeyedButton(card, "Paste", "TXT_DEBUG_LAND_PASTE", "Paste", d, 150, 116);
  // Two buttons share the column here: 116, a gap of 8 and 116 again make 240, so the second
  // starts at 124.
  KeyedButton(card, "FindForPlayer", "TXT_DEBUG_LAND_FIND_BY_PLAYER", "Find", d + 124, 150, 116, Kit::kAmber, Kit::kInk);
  Caption(card, "FilterCaption", "TXT_DEBUG_LAND_FILTER", "Filter found lands", d, 198);
  Input(card, "Filter", d, 224, 64);

  // The eight lands around the city, and the found lands beside them.
  auto& grid = Place(card, "Lands", {3 * kCell.x, 3 * kCell.y}, a, 290);
  // Eight entries for nine places: column 1, row 1 is left out for the city. The names must match
  // the paths set on the grid's record below.
  const struct {
    const char* Name;
    int Column, Row;
  } cells[] = {{"LT", 0, 0}, {"T", 1, 0}, {"RT", 2, 0}, {"L", 0, 1}, {"R", 2, 1}, {"LB", 0, 2}, {"B", 1, 2}, {"RB", 2, 2}};
  for (const auto& cell : cells) Cell(grid, cell.Name, cell.Column, cell.Row);
  // Fills the middle place with the cells' own pitch and size. It is decoration, so no record
  // links to it.
  auto& city = Kit::Rect(grid, "City", {0, 1}, {0, 1}, {0, 1}, {kCell.x - 6, kCell.y - 6}, {kCell.x, -kCell.y});
  Kit::Text(city, "\u2656", 40, Kit::kAmber);
  // Sits on the grid object itself, which is why the popup's DebugLands link points to
  // "Card/Lands".
  auto& lands = grid.With<Popup::LandDebug::Data::UIDebugLandsData>();
  lands.LT = At("Card/Lands/LT");
  lands.T = At("Card/Lands/T");
  lands.RT = At("Card/Lands/RT");
  lands.L = At("Card/Lands/L");
  lands.R = At("Card/Lands/R");
  lands.LB = At("Card/Lands/LB");
  lands.B = At("Card/Lands/B");
  lands.RB = At("Card/Lands/RB");
  // Starts level with the grid and is as high, 312. It stays empty here; the popup puts its rows
  // into it.
  auto& list = Place(card, "Found", {kListWidth, 6 * kItemHeight}, 560, 290);
  Kit::Fill(list, {0, 0, 0, 0.15f});

  // The record goes on the root, so each path below starts with the card's name. A path has to
  // match the names given above letter for letter.
  auto& v = root.With<Popup::Data::LandDebugGamePopupData>();
  v.closeButton = At("Card/CloseButton");
  v.attackPredefinedLandButton = At("Card/AttackPredefined");
  v.setTestAttackButton = At("Card/SetTestAttack");
  v.retributionButton = At("Card/Retribution");
  v.getLandDataButton = At("Card/GetLandData");
  v.unlockButton = At("Card/Unlock");
  v.restoreButton = At("Card/Restore");
  v.removeLandButton = At("Card/Remove");
  v.collectProfitButton = At("Card/CollectProfit");
  v.findGameButton = At("Card/FindGame");
  v.pasteButton = At("Card/Paste");
  v.findForCurrentPlayerButton = At("Card/FindForPlayer");
  // Despite the name, this is the label between the chooser's two arrows.
  v.positionDropdown = At("Card/Position/Caption");
  v.positionPrevious = At("Card/Position/Previous");
  v.positionNext = At("Card/Position/Next");
  v.rankLandDropdown = At("Card/Rank/Caption");
  v.rankPrevious = At("Card/Rank/Previous");
  v.rankNext = At("Card/Rank/Next");
  // playerIdField is the filter of the found lands. The id to search for is typed into
  // textboxForCurrentPlayer, so swapping the two would search with the filter's text.
  v.playerIdField = At("Card/Filter");
  v.playerIdFieldText = At("Card/Filter/Text");
  v.textboxForCurrentPlayer = At("Card/PlayerText");
  v.textboxForCurrentPlayerText = At("Card/PlayerText/Text");
  v.DebugLands = At("Card/Lands");
  v.parentFindGameItems = At("Card/Found");
  // A value the popup reads as it is, the name of a stored template, and not a path to an object
  // on the card.
  v.itemTemplate = std::string(kFoundItem);
  // Passed on from the constant that also sizes the row and the list, so the popup's step matches
  // what is drawn.
  v.itemHeight = kItemHeight;
  return root;
}

}  // namespace

// Adds to the caller's list and leaves its other entries alone. The row goes in under the very
// name the popup's record carries.
void AddDebugLandTemplates(std::vector<std::pair<std::string, TemplateObject>>& all) {
  all.emplace_back(kFoundItem, FoundItem());
  all.emplace_back("Templates/UI/Popup/LandDebugGamePopup", LandDebugGamePopup());
}

}  // namespace Torvane::Quarn::View::Menus
