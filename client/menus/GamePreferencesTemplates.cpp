/*
 * Builds the template trees of the game preferences screen and of the pages its selectors show.
 * Screen lays out the parts of all modes at once, with the mode-specific ones mostly inactive, and
 * ends by filling the controller's record with paths to them. Selector builds one snap scroll with
 * caption and arrows, and names the item template by path. All returns the screen and the items
 * under those same paths, so object names, link paths and item names have to change together.
 */
#include "menus/GamePreferencesTemplates.h"

#include "match_hud/HudData.h"
#include "match_hud/TemplateKit.h"
#include "menus/GamePreferencesScreenController.h"
#include "menus/SelectorListViews.h"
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
using Kit::kAmber;
using Kit::kInk;
using Kit::kMuted;
using Kit::kPanel;
using Kit::kPanelLight;
using Kit::kText;
using Platform::Color;
using T::TemplateObject;
using V2 = T::StoredVector2;

// Used twice: opaque as the screen's fill, and nearly opaque as the veil over the mode's picture.
constexpr Color kBackdrop{0.07f, 0.09f, 0.14f, 1};
// One page of a selector: the viewport shows exactly one.
constexpr V2 kPage{320, 60};
// The larger page belongs to the difficulty selector. A selector and its item template must use
// the same page size, or a page would no longer fill the viewport exactly.
constexpr V2 kBigPage{360, 76};
// Prefix shared by the item path stored in Selector and the names registered in All; the two have
// to match for the list to find its item.
constexpr const char* kItems = "Templates/UI/Menu/GamePreferences/";

// The label child of a button made by the kit.
TemplateObject& CaptionOf(TemplateObject& button) { return button.Children.front(); }

// A selector: its caption, the previous and next arrows (hidden at their end of the pages) and
// the snap scroll whose content holds the list view's pages. `at` is the container's path.
template <class ListData>
ListData& Selector(TemplateObject& container, const std::string& at, const std::string& caption, V2 page, const char* item) {
  Kit::ShrinkToFit(Kit::Label(container, "Caption", caption, 22, kMuted, {260, 36}, {-350, 0}, Platform::UI::TextAnchor::MiddleRight), 16);
  // Eight units larger than the page each way, which leaves a border of 4 around the viewport. The
  // shift of 40 to the right makes room for the caption and is repeated in the arrows' positions.
  auto& frame = Kit::Centered(container, "Frame", {page.x + 8, page.y + 8}, {40, 0});
  Kit::Fill(frame, kPanelLight);
  auto& viewport = Kit::Centered(frame, "Viewport", page);
  Kit::Fill(viewport, {0, 0, 0, 0}, true);
  viewport.With<::Common::Quarn::Templates::RectMaskData>();
  // Anchored to the top left corner and one page in size at first, so that the first page lies in
  // the viewport.
  auto& content = Kit::Rect(viewport, "Content", {0, 1}, {0, 1}, {0, 1}, page);
  Kit::Row(content, 0);
  auto& scroll = viewport.With<::Common::Quarn::Templates::ScrollRectData>();
  // Paths start at the template's root and not at the container, which is why the caller passes
  // the container's full path, such as PreferencesContainer/SizeContainer.
  scroll.Content = At(at + "/Frame/Viewport/Content");
  scroll.Viewport = At(at + "/Frame/Viewport");
  scroll.Horizontal = true;
  scroll.Vertical = false;
  // The scroll, the snapping and the list view all sit on the viewport object. Screen relies on
  // this when it links a selector's list and scroll by one path.
  viewport.With<::Common::Quarn::Templates::SnapScrollData>();
  auto& list = viewport.With<ListData>();
  list.Holder = At(at + "/Frame/Viewport/Content");
  // Only the item's short name is passed in, so a selector can use just the items under the common
  // prefix.
  list.ViewPrefab = std::string(kItems) + item;
  // Half the page plus 40, measured from the frame's centre at 40. A page 320 wide gives 200,
  // which puts the arrows at -160 and 240; the big page gives 220, so -180 and 260.
  const float side = page.x / 2 + 40;
  Kit::Button(container, "Previous", "\u25C0", {0.5f, 0.5f}, {0.5f, 0.5f}, {56, 56}, {40 - side, 0}, kPanelLight, kAmber, 26);
  Kit::Button(container, "Next", "\u25B6", {0.5f, 0.5f}, {0.5f, 0.5f}, {56, 56}, {40 + side, 0}, kPanelLight, kAmber, 26);
  auto& arrows = container.With<::Common::Quarn::Templates::SnapScrollArrowsData>();
  // Up is the arrow to the previous page and down the one to the next, although the selector runs
  // horizontally.
  arrows.ButtonUp = At(at + "/Previous");
  arrows.ButtonDown = At(at + "/Next");
  arrows.Scroll = At(at + "/Frame/Viewport");
  return list;
}

TemplateObject& Row(TemplateObject& parent, const std::string& name, float y) {
  // Rows start inactive and the controller shows those of its mode. The 1000 by 84 box is only the
  // row's area; the visible frame inside is 68 high with the normal page and 84 with the big one.
  auto& row = Kit::Centered(parent, name, {1000, 84}, {0, y});
  row.Active = false;
  return row;
}

TemplateObject Screen() {
  auto root = Kit::ScreenRoot("GamePreferencesScreen");
  Kit::Fill(root, kBackdrop);
  // The mode's picture behind everything, faint.
  auto& background = Kit::Centered(root, "Background", {460, 460}, {0, 0});
  Kit::Picture(background);
  // The backdrop's colour at 0.88 opacity, so about 12 percent of the picture remains visible.
  Kit::Fill(Kit::Stretch(root, "Veil"), {kBackdrop.r, kBackdrop.g, kBackdrop.b, 0.88f});

  // The heading: the mode's name (or the sandbox's settings header), the PvP player counts, the info button.
  Kit::Label(root, "GameModeValue", "", 40, kAmber, {700, 56}, {0, 232});
  auto& header = Kit::Label(root, "SettingsHeader", "", 36, kAmber, {700, 56}, {0, 232});
  Kit::ShrinkToFit(header, 24);
  // Placed exactly over GameModeValue; the controller shows it for the sandbox and hides the
  // other.
  header.Active = false;
  for (int i = 0; i < 3; ++i) {
    static const char* names[] = {"TwoPlayersText", "ThreePlayersText", "FourPlayersText"};
    // The three texts stand at x -280, 0 and 280. They are empty here because the controller
    // writes them on every bind.
    auto& text = Kit::Label(root, names[i], "", 26, kText, {260, 40}, {-280.0f + 280.0f * i, 150});
    Kit::ShrinkToFit(text, 18);
    text.Active = false;
  }
  // Hidden until a bind, which shows it for the modes that have an info popup.
  Kit::Button(root, "GameModeInfoButton", "i", {0.5f, 0.5f}, {0.5f, 0.5f}, {48, 48}, {400, 232}, kPanelLight, kText, 26).Active = false;

  // Single player: the opponents and the difficulty.
  auto& opponents = Row(root, "OpponentsContainer", 120);
  // The path equals the row's name because the row is a direct child of the root. The sandbox rows
  // below are one level deeper and need the longer path.
  Selector<Data::NumbersListScrollViewData>(opponents, "OpponentsContainer", "Opponents", kPage, "NumbersListElement");
  auto& difficulty = Row(root, "DifficultyContainer", 20);
  Selector<Data::BigTextsListScrollViewData>(difficulty, "DifficultyContainer", "Difficulty", kBigPage, "TextListBigElement");

  // Sandbox: map type, balance, size and bots.
  auto& preferences = Kit::Stretch(root, "PreferencesContainer");
  // A sandbox row is visible only when both this parent and the row itself are active, and the
  // controller switches each of them.
  preferences.Active = false;
  struct SandboxRow {
    // Serves both as the object's name and as the last part of its path, so the two cannot drift
    // apart.
    const char* Name;
    const char* Caption;
    float Y;
  };
  // The rows are 78 apart. With frames 68 high that leaves a gap of 10 between neighbouring
  // selectors.
  const SandboxRow rows[] = {{"TypeContainer", "Map type", 150},
                             {"BalanceContainer", "Balance", 72},
                             {"SizeContainer", "Map size", -6},
                             {"PlayersContainer", "Opponents", -84}};
  for (const auto& r : rows) {
    auto& row = Row(preferences, r.Name, r.Y);
    Selector<Data::TextsListScrollViewData>(row, std::string("PreferencesContainer/") + r.Name, r.Caption, kPage, "TextListElement");
  }

  // The buttons: load the stored match, the bottom button (PvP: create a room), play.
  auto& load = Kit::Button(root, "LoadGameButton", "", {0.5f, 0.5f}, {0.5f, 0.5f}, {460, 56}, {0, -84}, kPanelLight, kText, 22);
  // Shares its place with the bottom button and the last sandbox row. They do not collide because
  // the load button appears only in single player, the bottom button only in PvP.
  load.Active = false;
  Kit::ShrinkToFit(CaptionOf(load), 16);
  auto& bottom = Kit::Button(root, "BottomButton", "Create", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 60}, {0, -84}, kPanelLight, kText, 26);
  // The caption given above is just a preset: the controller clears it on each bind and PvP writes
  // its own text. The play button's caption is replaced in the same way.
  bottom.Active = false;
  Kit::ShrinkToFit(CaptionOf(bottom), 18);
  auto& play = Kit::Button(root, "PlayButton", "Play", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 72}, {0, -176}, kAmber, kInk, 32);
  Kit::ShrinkToFit(CaptionOf(play), 20);
  // Single player: the tribe selection, beside play.
  auto& tribe = Kit::Button(root, "TribeButton", "Tribe", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 60}, {-300, -176}, kPanelLight, kText, 26);
  tribe.Active = false;
  Kit::ShrinkToFit(CaptionOf(tribe), 18);

  // From here on the record is filled with paths to the objects made above. They are plain
  // strings, so renaming an object without its path still compiles and only breaks the link.
  auto& v = root.With<View::Data::GamePreferencesScreenControllerData>();
  v.gameModeValue = At("GameModeValue");
  v.twoPlayersText = At("TwoPlayersText");
  v.threePlayersText = At("ThreePlayersText");
  v.fourPlayersText = At("FourPlayersText");
  // Relies on the kit naming a button's label child Caption; the same holds for the bottom and
  // play buttons.
  v.loadButtonLabel = At("LoadGameButton/Caption");
  v.settingsHeader = At("SettingsHeader");
  v.bottomButton = At("BottomButton");
  v.bottomButtonText = At("BottomButton/Caption");
  v.playButton = At("PlayButton");
  v.loadGameButton = At("LoadGameButton");
  v.playButtonText = At("PlayButton/Caption");
  v.gameModeInfoButton = At("GameModeInfoButton");
  v.tribeButton = At("TribeButton");
  v.preferencesContainer = At("PreferencesContainer");
  v.balanceContainer = At("PreferencesContainer/BalanceContainer");
  v.typeContainer = At("PreferencesContainer/TypeContainer");
  v.sizeContainer = At("PreferencesContainer/SizeContainer");
  v.playersContainer = At("PreferencesContainer/PlayersContainer");
  v.difficultyContainer = At("DifficultyContainer");
  v.opponentsContainer = At("OpponentsContainer");
  // Each selector's list view and snap scroll sit on its viewport.
  auto selector = [](T::TemplateReference& list, T::TemplateReference& scroll, const std::string& container) {
    // Both references get the same path. They differ in the component type that the controller's
    // link list declares for each field.
    list = At(container + "/Frame/Viewport");
    scroll = At(container + "/Frame/Viewport");
  };
  selector(v.balanceTextsScrollView, v.balanceSnapScroll, "PreferencesContainer/BalanceContainer");
  selector(v.typeTextsScrollView, v.typeSnapScroll, "PreferencesContainer/TypeContainer");
  selector(v.sizeTextsScrollView, v.sizeSnapScroll, "PreferencesContainer/SizeContainer");
  selector(v.playersNumbersScrollView, v.playersNumbersSnapScroll, "PreferencesContainer/PlayersContainer");
  selector(v.difficultyScrollView, v.difficultySnapScroll, "DifficultyContainer");
  selector(v.opponentsNumbersScrollView, v.opponentsNumbersSnapScroll, "OpponentsContainer");
  v.opponentsLeftButton = At("OpponentsContainer/Previous");
  v.opponentsRightButton = At("OpponentsContainer/Next");
  v.background = At("Background");
  // Names, not loaded pictures; the record's Apply turns them into sprite references. Each mode
  // needs a vertical and a horizontal one.
  v.backgroundSingleplayerSpriteVertical = "icons/fort";
  v.backgroundSingleplayerSpriteHorizontal = "icons/city";
  v.backgroundSandboxSpriteVertical = "icons/palace";
  v.backgroundSandboxSpriteHorizontal = "icons/scrolls";
  v.backgroundPvPSpriteVertical = "icons/armory";
  v.backgroundPvPSpriteHorizontal = "icons/starActive";
  return root;
}

// A selector's page: its text (or number) centred on the page, shrunk where a word is long.
template <class ItemData>
TemplateObject Item(const char* name, V2 size, float textSize) {
  // The size is that of the selector's page, so one item fills the viewport.
  TemplateObject root = Kit::Root(name, {0, 1}, {0, 1}, {0.5f, 0.5f}, size);
  auto& value = Kit::Stretch(root, "Value");
  Kit::Text(value, "", textSize, kText);
  // The limit scales with the text: size 26 gives 15.6 and size 34 gives 20.4.
  Kit::ShrinkToFit(value, textSize * 0.6f);
  auto& d = root.With<ItemData>();
  // Chosen at compile time by the field the record has. A record with neither numberValue nor
  // textValue does not compile.
  if constexpr (requires { d.numberValue; }) {
    d.numberValue = At("Value");
  } else {
    d.textValue = At("Value");
  }
  return root;
}

}  // namespace

// Gives other templates the same selector with the normal page size. The container's path must be
// counted from the root of the template it is placed in, and the item comes from the set
// registered by All.
View::Data::TextsListScrollViewData& GamePreferencesTemplates::TextSelector(T::TemplateObject& container, const std::string& at,
                                                                     const std::string& caption) {
  return Selector<View::Data::TextsListScrollViewData>(container, at, caption, kPage, "TextListElement");
}

// The string is the path under which a template is looked up. An item's path has to equal the
// prefix plus the name given to Selector, and its page size the one used there: kPage for the
// normal texts and numbers, kBigPage for the difficulty.
std::vector<std::pair<std::string, Platform::Templates::TemplateObject>> GamePreferencesTemplates::All() {
  std::vector<std::pair<std::string, T::TemplateObject>> all;
  all.emplace_back("Templates/UI/Menu/GamePreferencesScreen", Screen());
  all.emplace_back(std::string(kItems) + "TextListElement",
                   Item<View::Data::TextListElementItemViewData>("TextListElement", kPage, 26));
  all.emplace_back(std::string(kItems) + "TextListBigElement",
                   Item<View::Data::TextListBigElementItemViewData>("TextListBigElement", kBigPage, 34));
  all.emplace_back(std::string(kItems) + "NumbersListElement",
                   Item<View::Data::NumbersListElementItemViewData>("NumbersListElement", kPage, 30));
  return all;
}

}  // namespace Torvane::Quarn::View::Menus
