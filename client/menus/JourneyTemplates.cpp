/*
 * Builds the journey page's templates in code: one panel shared by the chapters, one content
 * template per chapter with its level buttons, and the scrolling column that holds the panels.
 * AddTemplates lists the panel and the contents under their load paths, while FillPage adds the
 * scroll to a page the caller has made. Views are tied to their objects by path strings, so an
 * object renamed here must be renamed in its links too. The chapter table decides which contents
 * exist, and its order supplies the place number in the levels' name keys.
 */
#include "menus/JourneyTemplates.h"

#include "match_hud/TemplateKit.h"
#include "menus/JourneyView.h"
#include "platform_templates/ButtonData.h"
#include "ui_toolkit/templates/ToolkitData.h"

namespace Torvane::Quarn::View::Menus {

namespace {

namespace T = Platform::Templates;
namespace Kit = Game::Ui::TemplateKit;
namespace J = Menu::Journey::Data;
using Kit::At;
using Platform::Color;
using T::TemplateObject;

constexpr float kPanelWidth = 1100;
constexpr float kTitleHeight = 56;
constexpr float kContentHeight = 250;
constexpr float kLevelSize = 130;
// Measured from centre to centre: four levels span 3 * 240 + 130 = 850, inside the panel's width
// of 1100.
constexpr float kLevelSpacing = 240;
constexpr Color kFinished{0.2f, 0.42f, 0.3f, 1};
constexpr Color kBlocked{0.14f, 0.15f, 0.18f, 1};
constexpr Color kGlow{0.85f, 0.6f, 0.15f, 0.45f};

// A level's button at `x`, `y` on its chapter's content; `nameKey` is the text key of its name.
void Level(TemplateObject& content, const std::string& id, int index, const std::string& nameKey, float x, float y) {
  const std::string name = "Level_" + id;
  auto& level = Kit::Centered(content, name, {kLevelSize, kLevelSize}, {x, y});
  Kit::Fill(level, {0, 0, 0, 0}, true);
  level.With<T::ButtonData>();
  // The three backgrounds cover the same area; the level view leaves one of them showing.
  Kit::Fill(Kit::Stretch(level, "ActiveBackground"), Kit::kPanelLight);
  Kit::Fill(Kit::Stretch(level, "FinishedBackground"), kFinished);
  Kit::Fill(Kit::Stretch(level, "BlockedBackground"), kBlocked);
  Kit::Label(level, "Number", std::to_string(index), 52, Kit::kText, {kLevelSize, 70}, {0, 8});
  Kit::Picture(Kit::Centered(level, "IconActive", {36, 36}, {-40, 40}), "menu/journey_swords");
  Kit::Picture(Kit::Centered(level, "IconBlocked", {60, 60}, {0, 8}), "popups/reward_locked");
  auto& stars = Kit::Rect(level, "Stars", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {kLevelSize, 36}, {0, 4});
  // The offsets are -38, 0 and 38, which leaves 4 between pictures 34 wide. The view swaps in the
  // lit picture for stars won.
  for (int i = 0; i < 3; ++i) Kit::Picture(Kit::Centered(stars, "Star" + std::to_string(i), {34, 34}, {-38.0f + 38.0f * i, 0}), "popups/star_off");
  // The chest is a button of its own over the level's corner: it opens the star rewards.
  auto& chest = Kit::Centered(level, "Chest", {48, 48}, {kLevelSize / 2, kLevelSize / 2});
  Kit::Fill(chest, {0, 0, 0, 0}, true);
  chest.With<T::ButtonData>();
  Kit::Fill(Kit::Stretch(chest, "Glow", {-8, -8}), kGlow);
  Kit::Picture(Kit::Stretch(chest, "Image"), "menu/chest_battle");
  // The chest pulses while a reward can be claimed.
  chest.With<J::JourneyFocusAnimatorData>();

  // Links start with the level's own name: for "level1" the first star is
  // "Level_level1/Stars/Star0". Each path has to match the names given to the objects above.
  const std::string p = name + "/";
  auto& v = level.With<J::JourneyLevelViewData>();
  v.button = At(name);
  v.label = At(p + "Number");
  // Pushed in order from 0, since the view lights stars by their place in this list.
  for (int i = 0; i < 3; ++i) v.stars.push_back(At(p + "Stars/Star" + std::to_string(i)));
  v.chest = At(p + "Chest");
  v.activeBackground = At(p + "ActiveBackground");
  v.finishedBackground = At(p + "FinishedBackground");
  v.blockedBackground = At(p + "BlockedBackground");
  v.iconActive = At(p + "IconActive");
  v.iconBlocked = At(p + "IconBlocked");
  v.chestGlow = At(p + "Chest/Glow");
  v.chestImage = At(p + "Chest/Image");
  // The animator sits on the chest, not on the level, so only the chest pulses.
  v.animator = At(p + "Chest");
  v.starOn = "popups/star_on";
  v.starOff = "popups/star_off";
  v.chestClosed = "menu/chest_battle";
  v.chestOpen = "menu/journey_chest_open";
  v.levelId = id;
  v.levelDescriptionKey = nameKey;
  v.index = index;
}

// A chapter's content: its levels from left to right, up and down by turns. The levels' names
// are "TXT_JOURNEY_LEVEL_<chapter's place>_<level's number>".
TemplateObject Content(const JourneyTemplates::Chapter& chapter, int place) {
  auto root = Kit::Root(chapter.Id, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {kPanelWidth, kContentHeight});
  // Centres the row on the content: three levels stand at -240, 0 and 240, four at -360, -120, 120
  // and 360.
  const float first = -kLevelSpacing * (static_cast<float>(chapter.Levels.size()) - 1) / 2;
  for (std::size_t i = 0; i < chapter.Levels.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    // The place counts from 0 and the number from 1, so the second level of the chapter at place 1
    // has "TXT_JOURNEY_LEVEL_1_2".
    const std::string nameKey = "TXT_JOURNEY_LEVEL_" + std::to_string(place) + "_" + std::to_string(number);
    Level(root, chapter.Levels[i], number, nameKey, first + kLevelSpacing * static_cast<float>(i), i % 2 == 0 ? -20.0f : 20.0f);
  }
  auto& v = root.With<J::JourneyChapterContentViewData>();
  v.chapterId = chapter.Id;
  // The same "Level_" names that the loop above gave the buttons; the content view binds the
  // chapter's id to the levels in this list.
  for (const auto& id : chapter.Levels) v.levels.push_back(At("Level_" + id));
  return root;
}

// The panel the scroll makes per chapter: the chapter's name over its content.
TemplateObject ChapterPanel() {
  // This height, 56 + 250 = 306, is the starting one; the chapter view sets it again from the
  // content it obtains.
  auto root = Kit::Root("ChapterPanel", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {kPanelWidth, kTitleHeight + kContentHeight});
  Kit::Fill(root, Kit::kPanel);
  auto& title = Kit::Rect(root, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {-40, kTitleHeight});
  // Left empty because the chapter view writes the name at each bind.
  Kit::Text(title, "", 30, Kit::kAmber);
  Kit::ShrinkToFit(title, 20);
  // Hangs below the title by the title's height. The chapter view reads this offset when it sizes
  // the panel, so moving the holder changes the panel's height too.
  Kit::Rect(root, "Content", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {kPanelWidth, kContentHeight}, {0, -kTitleHeight});
  auto& v = root.With<J::JourneyChapterPanelData>();
  v.label = At("Title");
  v.content = At("Content");
  return root;
}

}  // namespace

const std::vector<JourneyTemplates::Chapter>& JourneyTemplates::Chapters() {
  // Built at the first call and kept, so the returned reference stays good for later callers.
  static const std::vector<Chapter> chapters = [] {
    // The first chapter has three levels with plain ids; the other three have four each, with the
    // chapter's id in front, such as "Chapter2Level3".
    std::vector<Chapter> all{{"Chapter0", {"level1", "level2", "level3"}}};
    for (int c = 1; c <= 3; ++c) {
      Chapter chapter{"Chapter" + std::to_string(c), {}};
      for (int l = 1; l <= 4; ++l) chapter.Levels.push_back(chapter.Id + "Level" + std::to_string(l));
      all.push_back(std::move(chapter));
    }
    return all;
  }();
  return chapters;
}

void JourneyTemplates::FillPage(TemplateObject& page, const std::string& at) {
  Kit::Label(page, "Title", "Journey", 40, Kit::kAmber, {600, 60}, {0, 230});
  // The scroll below the title; the column of panels hangs from its top.
  auto& scroll = Kit::Rect(page, "Scroll", {0, 0}, {1, 1}, {0.5f, 0}, {0, -70}, {0, 0});
  Kit::Fill(scroll, {0, 0, 0, 0}, true);
  scroll.With<::Common::Quarn::Templates::RectMaskData>();
  auto& content = Kit::Rect(scroll, "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0});
  auto& column = content.With<::Common::Quarn::Templates::FastAxisLayoutGroupData>();
  column.Axis = 1;
  column.Spacing = 16;
  column.PaddingTop = 8;
  column.PaddingBottom = 16;
  column.ChildAlignment = 1;  // upper centre
  column.VerticalFit = 2;     // as tall as the panels
  auto& rect = scroll.With<::Common::Quarn::Templates::ScrollRectData>();
  // `at` is the page's own path, put in front because these links are not written relative to the
  // page.
  rect.Content = At(at + "/Scroll/Content");
  rect.Viewport = At(at + "/Scroll");
  rect.Horizontal = false;
  // The list sits on the column's own object and names it as holder, so the panels it makes are
  // the ones the column stacks.
  auto& list = content.With<J::JourneyScrollViewData>();
  list.Holder = At(at + "/Scroll/Content");
  // Must stay the same as the path under which AddTemplates lists the panel.
  list.ViewPrefab = "Templates/UI/Menu/Journey/ChapterPanel";
  auto& v = page.With<J::JourneyViewData>();
  v.scrollView = At(at + "/Scroll/Content");
  v.scrollRect = At(at + "/Scroll");
}

void JourneyTemplates::AddTemplates(std::vector<std::pair<std::string, TemplateObject>>& all) {
  all.emplace_back("Templates/UI/Menu/Journey/ChapterPanel", ChapterPanel());
  int place = 0;
  for (const auto& chapter : Chapters()) {
    // The path comes from the chapter view's own function, so the name listed here is the one
    // loaded at bind. The place follows the table's order: putting a chapter in the middle shifts
    // the level name keys of those after it.
    all.emplace_back(Menu::Journey::JourneyChapterView::ContentTemplate(chapter.Id), Content(chapter, place++));
  }
}

}  // namespace Torvane::Quarn::View::Menus
