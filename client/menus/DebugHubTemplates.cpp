/*
 * Builds two object trees in code, the developer screen and the city renderer scene, and appends
 * them to a caller's list under their template names. Each builder first makes its named objects,
 * then attaches the view's record to the root and fills its links with slash-separated paths from
 * that root. A path is plain text that repeats the object names, so renaming or moving an object
 * means changing its path as well. Both trees share the helpers for labels with a text key and the
 * cell size.
 */
#include "menus/DebugHubTemplates.h"

#include <array>

#include "match_hud/TemplateKit.h"
#include "menus/CityRendererSceneController.h"
#include "menus/DebugTemplates.h"
#include "menus/DebugView.h"
#include "menus/MenuTemplates.h"
#include "menus/SettingsController.h"

namespace Torvane::Quarn::View::Menus {

namespace {

namespace T = Platform::Templates;
namespace Kit = Game::Ui::TemplateKit;
using Kit::At;
using Platform::Color;
using Platform::UI::TextAnchor;
using T::TemplateObject;

// The action grid: three buttons to a row, each in a cell of this size (the view places them).
constexpr float kCellWidth = 260;
// A cell includes the gap: the builders subtract 8 from the height and 10 or 20 from the width, so
// a button is 48 high and 250 or 240 wide.
constexpr float kCellHeight = 56;
constexpr float kCardWidth = 420;

// A label of the developer texts' own keys (the English text is the table's).
T::LabelData& Keyed(TemplateObject& o, const char* key, const char* english, float size, Color colour,
                    TextAnchor align = TextAnchor::MiddleCenter) {
  auto& label = Kit::Text(o, english, size, colour, align);
  label.TextKey = key;
  // Passes 60 percent of the size, so a title of 34 passes 20.4 and a caption of 22 passes 13.2.
  Kit::ShrinkToFit(o, size * 0.6f);
  return label;
}

TemplateObject& KeyedButton(TemplateObject& parent, const char* name, const char* key, const char* english, Kit::V2 anchor,
                            Kit::V2 pivot, Kit::V2 size, Kit::V2 position, Color fill = Kit::kPanelLight, Color ink = Kit::kText) {
  auto& button = Kit::Button(parent, name, english, anchor, pivot, size, position, fill, ink, 20);
  // The caption is a child object, so the key is put on the children and not on the button.
  for (auto& child : button.Children) SetTextKey(child, key, 12);
  return button;
}

// A caption at the left of the card's row at `y` below its top.
void Caption(TemplateObject& card, const char* name, const char* key, const char* english, float y) {
  // Anchored at the card's top left with y growing upward, so callers pass negative values: -76
  // puts the caption's top 76 below the card's. It is 200 wide from x 20, which leaves x 220
  // onward to the row's control.
  auto& o = Kit::Rect(card, name, {0, 1}, {0, 1}, {0, 1}, {200, 44}, {20, y});
  Keyed(o, key, english, 22, Kit::kText, TextAnchor::MiddleLeft);
}

// One button of the grid or the column. Name becomes the object's name and so the last part of its
// path, which must match the links set at the end of the builder.
struct Action {
  const char* Name;
  const char* Key;
  const char* English;
};

// In the view's reading order.
constexpr std::array<Action, 21> kActions{{
    {"ButtonOpenUnits", "TXT_DEBUG_OPEN_UNITS", "Open all units"},
    {"ButtonMetaCurrencies", "TXT_DEBUG_CURRENCIES", "Currencies"},
    {"ButtonMetaRaids", "TXT_DEBUG_RAIDS_AND_SHARDS", "Raids and shards"},
    {"ButtonSetupDeck", "TXT_DEBUG_DECK", "Deck"},
    {"ButtonCheatsPopup", "TXT_VIEW_CHEATS", "Cheats"},
    {"ButtonCompleteFtue", "TXT_DEBUG_COMPLETE_TUTORIALS", "Complete tutorials"},
    {"ButtonTestEndSingle", "TXT_DEBUG_TEST_END_SINGLE", "Single result test"},
    {"ButtonDayToQuestCountReset", "TXT_DEBUG_RESET_LOGIN_DAYS", "Reset login days"},
    {"ButtonTestSkarnEvent", "TXT_DEBUG_REWARDED_AD_TEST", "Rewarded ad test"},
    {"ButtonTestCorvidEvent", "TXT_DEBUG_ANALYTICS_TEST", "Analytics test"},
    {"ButtonTestRoom", "TXT_DEBUG_RANGE_ATTACK_TEST", "Range attack test"},
    {"ButtonTestSavedGameState", "TXT_DEBUG_SAVED_STATE_TEST", "Saved state test"},
    {"buttonUnitsUpgrade", "TXT_DEBUG_UNIT_LEVELS", "Unit levels"},
    {"buttonMetaBuildingsUpgrade", "TXT_DEBUG_BUILDING_LEVELS", "Building levels"},
    {"buttonSingleGame", "TXT_DEBUG_CONQUEST_GAME", "Conquest game"},
    {"testDailyDeals", "TXT_DEBUG_DAILY_DEALS_TEST", "Daily deals test"},
    {"ButtonShowOldTribesScreen", "TXT_DEBUG_TRIBES_SCREEN", "Tribes screen"},
    {"ButtonCheatUpgradeMetaBuildings", "TXT_DEBUG_UPGRADE_BUILDINGS", "Upgrade buildings"},
    {"ButtonTempQuests", "TXT_DEBUG_QUEST_LIST", "Quest test list"},
    {"ButtonCityRenderer", "TXT_DEBUG_CITY_RENDERER", "City renderer"},
    {"ButtonTestLeaderboards", "TXT_DEBUG_LEADERBOARD_TEST", "Leaderboard test"},
}};

// Rows in the card are placed by hand with y falling from its top, so a taller row means moving
// those below it.
TemplateObject DebugScreen() {
  using View::Debug::Data::DebugViewData;
  auto root = Kit::ScreenRoot("DebugScreen");
  Kit::Fill(root, kMenuBackdrop, true);
  auto& title = Kit::Centered(root, "Title", {600, 50}, {0, 330});
  Keyed(title, "TXT_DEBUG_TITLE", "Developer", 34, Kit::kAmber);

  // The switches and the player: test mode, core settings preset, the account, the time test.
  auto& card = Kit::Centered(root, "Switches", {kCardWidth, 456}, {-412, 60});
  // Centred at y 60 and 456 high, the card has its top at 60 + 228 = 288, level with the top of
  // the action grid. Its right edge is at -412 + 210 = -202, 26 short of the grid's left edge at
  // -176.
  Kit::Fill(card, kMenuCard);
  Caption(card, "TestModeCaption", "TXT_DEBUG_TEST_MODE", "Test mode", -16);
  auto& toggle = Kit::Rect(card, "TestMode", {0, 1}, {0, 1}, {0, 1}, {48, 44}, {232, -16});
  Kit::Fill(toggle, Kit::kPanelLight, true);
  toggle.With<Data::ToggleData>();
  Kit::Text(Kit::Stretch(toggle, "Check"), "\u2714", 30, Kit::kAmber);
  auto& value = Kit::Rect(card, "TestModeValue", {0, 1}, {0, 1}, {0, 1}, {110, 44}, {292, -16});
  Kit::Text(value, "", 20, Kit::kMuted, TextAnchor::MiddleLeft);

  Caption(card, "GameSettingsCaption", "TXT_DEBUG_CORE_SETTINGS", "Core settings", -76);
  auto& chooser = Kit::Rect(card, "GameSettings", {0, 1}, {0, 1}, {0, 1}, {kCardWidth - 40, 44}, {20, -124});
  Kit::Fill(chooser, Kit::kPanelLight);
  // Side room of 44 keeps the text clear of the arrow buttons, which are 40 wide and set in by 2,
  // so they reach 42.
  auto& chosen = Kit::Stretch(chooser, "Caption", {44, 0});
  Kit::Text(chosen, "", 20, Kit::kText);
  Kit::ShrinkToFit(chosen, 12);
  Kit::Button(chooser, "Previous", "\u25C0", {0, 0.5f}, {0, 0.5f}, {40, 40}, {2, 0}, Kit::kPanel, Kit::kAmber, 16);
  Kit::Button(chooser, "Next", "\u25B6", {1, 0.5f}, {1, 0.5f}, {40, 40}, {-2, 0}, Kit::kPanel, Kit::kAmber, 16);
  auto& current = Kit::Rect(card, "CurrentGameSettings", {0, 1}, {0, 1}, {0, 1}, {kCardWidth - 40, 30}, {20, -172});
  Kit::Text(current, "", 18, Kit::kMuted, TextAnchor::MiddleLeft);
  Kit::ShrinkToFit(current, 12);

  auto& user = Kit::Rect(card, "UserId", {0, 1}, {0, 1}, {0, 1}, {kCardWidth - 40, 56}, {20, -214});
  auto& userText = Kit::Text(user, "", 16, Kit::kText, TextAnchor::UpperLeft);
  // Wrapping lets a long text use the 56 of height, from -214 to -270; the copy button starts 8
  // lower.
  userText.Overflow = Platform::UI::TextOverflow::Wrap;
  KeyedButton(card, "ButtonPlayerId", "TXT_DEBUG_COPY_ID", "Copy ID", {0, 1}, {0, 1}, {180, 44}, {20, -278});

  Caption(card, "TimeCaption", "TXT_DEBUG_TIME_TEST", "Duration text", -338);
  auto& input = Kit::Rect(card, "TimeInput", {0, 1}, {0, 1}, {0, 1}, {170, 44}, {20, -390});
  Kit::Fill(input, Kit::kPanelLight, true);
  input.With<View::Settings::Data::InputFieldData>().CharacterLimit = 16;
  auto& typed = Kit::Stretch(input, "Text", {10, 0});
  Kit::Text(typed, "", 20, Kit::kText, TextAnchor::MiddleLeft);
  KeyedButton(card, "ButtonTestTime", "TXT_DEBUG_FORMAT_TIME", "Format", {0, 1}, {0, 1}, {190, 44}, {210, -390}, Kit::kAmber,
              Kit::kInk);

  // The actions, placed on the grid by the view.
  auto& grid = Kit::Rect(root, "Actions", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {3 * kCellWidth, 7 * kCellHeight}, {-176, 288});
  // The 21 actions exactly fill the 3 by 7 cells the grid is sized for, so one more would need an
  // eighth row. Until the view places them, the buttons all lie at the same spot.
  for (const Action& a : kActions) {
    KeyedButton(grid, a.Name, a.Key, a.English, {0, 1}, {0, 1}, {kCellWidth - 10, kCellHeight - 8}, {0, 0});
  }

  auto& v = root.With<DebugViewData>();
  v.TestMode = At("Switches/TestMode");
  v.TestModeValueText = At("Switches/TestModeValue");
  // Points at the chooser's caption label; its Previous and Next buttons have links of their own.
  v.GameSettingsDropdown = At("Switches/GameSettings/Caption");
  v.GameSettingsPrevious = At("Switches/GameSettings/Previous");
  v.GameSettingsNext = At("Switches/GameSettings/Next");
  v.CurrentGameSettings = At("Switches/CurrentGameSettings");
  v.userIdText = At("Switches/UserId");
  v.ButtonPlayerId = At("Switches/ButtonPlayerId");
  v.testTimeAbbervationInput = At("Switches/TimeInput");
  v.testTimeAbbervationText = At("Switches/TimeInput/Text");
  v.buttonTestTimeAbbervation = At("Switches/ButtonTestTime");
  // Prefixes the grid's name: ButtonTestRoom becomes Actions/ButtonTestRoom. The names below must
  // match those in kActions letter for letter, including the lower-case first letter of some.
  const auto action = [](const char* name) { return At(std::string("Actions/") + name); };
  v.ButtonOpenUnits = action("ButtonOpenUnits");
  v.ButtonMetaCurrencies = action("ButtonMetaCurrencies");
  v.ButtonMetaRaids = action("ButtonMetaRaids");
  v.ButtonSetupDeck = action("ButtonSetupDeck");
  v.ButtonCheatsPopup = action("ButtonCheatsPopup");
  v.ButtonCompleteFtue = action("ButtonCompleteFtue");
  v.ButtonTestEndSingle = action("ButtonTestEndSingle");
  v.ButtonDayToQuestCountReset = action("ButtonDayToQuestCountReset");
  v.ButtonTestSkarnEvent = action("ButtonTestSkarnEvent");
  v.ButtonTestCorvidEvent = action("ButtonTestCorvidEvent");
  v.ButtonTestRoom = action("ButtonTestRoom");
  v.ButtonTestSavedGameState = action("ButtonTestSavedGameState");
  v.buttonUnitsUpgrade = action("buttonUnitsUpgrade");
  v.buttonMetaBuildingsUpgrade = action("buttonMetaBuildingsUpgrade");
  v.buttonSingleGame = action("buttonSingleGame");
  v.testDailyDeals = action("testDailyDeals");
  v.ButtonShowOldTribesScreen = action("ButtonShowOldTribesScreen");
  v.ButtonCheatUpgradeMetaBuildings = action("ButtonCheatUpgradeMetaBuildings");
  v.ButtonTempQuests = action("ButtonTempQuests");
  v.ButtonCityRenderer = action("ButtonCityRenderer");
  v.ButtonTestLeaderboards = action("ButtonTestLeaderboards");
  // The view gets the same cell size the buttons were cut from, so its spacing leaves the gaps of
  // 10 and 8.
  v.gridCellWidth = kCellWidth;
  v.gridCellHeight = kCellHeight;
  return root;
}

// The city renderer scene: the title and the status line above, the scene's buttons in a column
// at the left, the close at the top right; the middle is left clear for the city in the scene.
TemplateObject CityRendererScene() {
  using Game::MapRender::Data::CityRendererSceneControllerData;
  auto root = Kit::ScreenRoot("CityRenderer");
  auto& title = Kit::Centered(root, "Title", {600, 50}, {0, 330});
  Keyed(title, "TXT_DEBUG_CITY_RENDERER", "City renderer", 34, Kit::kAmber);
  auto& status = Kit::Centered(root, "Status", {760, 40}, {0, 286});
  Kit::Fill(status, Kit::kPanel);
  auto& text = Kit::Stretch(status, "Text", {12, 0});
  Kit::Text(text, "", 20, Kit::kText);
  Kit::ShrinkToFit(text, 12);
  // Placed from the centre, not from a corner: at y 330 it is level with the title, and at x 590
  // with a width of 44 it spans 568 to 612.
  Kit::Button(root, "CloseButton", "\u2715", {0.5f, 0.5f}, {0.5f, 0.5f}, {44, 40}, {590, 330}, Kit::kPanelLight, Kit::kText, 22);

  const std::array<Action, 9> buttons{{
      {"LevelUp", "TXT_DEBUG_CITY_LEVEL_UP", "Level up"},
      {"CleanUp", "TXT_DEBUG_CITY_CLEAN_UP", "Clean up"},
      {"Walls", "TXT_DEBUG_CITY_WALLS", "Walls"},
      {"Monument", "TXT_DEBUG_CITY_MONUMENT", "Monument"},
      {"TopLeft", "TXT_DEBUG_CITY_TOP_LEFT", "Top left quarter"},
      {"TopRight", "TXT_DEBUG_CITY_TOP_RIGHT", "Top right quarter"},
      {"BottomLeft", "TXT_DEBUG_CITY_BOTTOM_LEFT", "Bottom left quarter"},
      {"BottomRight", "TXT_DEBUG_CITY_BOTTOM_RIGHT", "Bottom right quarter"},
      {"Blackout", "TXT_DEBUG_CITY_FOG", "Fog"},
  }};
  // Nine buttons of 56 plus 16 make the column 520 high. Centred at y -10, its top is at 250,
  // which leaves 16 below the status panel's lower edge at 266.
  auto& column = Kit::Centered(root, "Buttons", {kCellWidth, buttons.size() * kCellHeight + 16}, {-480, -10});
  Kit::Fill(column, kMenuCard);
  // The first button is at -8 and the ninth at -8 - 8 * 56 = -456; that one ends at -504, 16 above
  // the column's bottom.
  float y = -8;
  for (const Action& a : buttons) {
    KeyedButton(column, a.Name, a.Key, a.English, {0.5f, 1}, {0.5f, 1}, {kCellWidth - 20, kCellHeight - 8}, {0, y});
    y -= kCellHeight;
  }

  auto& v = root.With<CityRendererSceneControllerData>();
  v.cityLevelUpButton = At("Buttons/LevelUp");
  v.cleanUpCityButton = At("Buttons/CleanUp");
  v.cityAddWallButton = At("Buttons/Walls");
  v.cityAddMonumentButton = At("Buttons/Monument");
  v.hideTopLeftQuaterButton = At("Buttons/TopLeft");
  v.hideTopRightQuaterButton = At("Buttons/TopRight");
  v.hideBottomLeftQuaterButton = At("Buttons/BottomLeft");
  v.hideBottomRightQuaterButton = At("Buttons/BottomRight");
  v.blackoutButton = At("Buttons/Blackout");
  // Links the label inside the status panel, not the panel, which has just the fill.
  v.cityLevelText = At("Status/Text");
  v.ButtonClose = At("CloseButton");
  // A town of a few houses with neither walls nor monument.
  v.startCityLevel = 2;
  v.startHasWalls = false;
  v.startHasMonument = false;
  return root;
}

}  // namespace

// Appends without looking at what the list holds, so earlier entries stay and a name already used
// would appear twice.
void AddDebugHubTemplates(std::vector<std::pair<std::string, TemplateObject>>& all) {
  all.emplace_back("Templates/UI/Menu/DebugScreen", DebugScreen());
  all.emplace_back("Templates/UI/Test/CityRenderer", CityRendererScene());
}

}  // namespace Torvane::Quarn::View::Menus
