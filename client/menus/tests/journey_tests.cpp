// The main menu's Journey page on the real views and templates: the chapters' order and names,
// each level's state over a small journey (locked, open, won with stars, the chest, the next
// level opening), its buttons pressed through the window, and the shipped chapters' templates.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "menus/JourneyChapterView.h"
#include "menus/JourneyLevelView.h"
#include "menus/JourneyTemplates.h"
#include "menus/JourneyView.h"
#include "menus/MainMenuController.h"
#include "meta_adapters/JourneyAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "model/meta_types/Journey.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/ScrollRect.h"

namespace MenusTests {
namespace {

using Torvane::Core::Adapters::JourneyAdapter;
using Torvane::Core::Adapters::MenuScreen;
using Torvane::Core::Adapters::PresetsHolder;
using Torvane::CommonsEntity::GameSettings::Journey::JourneyChapterSettings;
using Torvane::CommonsEntity::GameSettings::Journey::JourneyGameSettings;
using Torvane::CommonsEntity::GameSettings::Journey::JourneyLevelSettings;
using Torvane::CommonsEntity::MetaGame::JourneyLevelResult;
using Torvane::Quarn::View::GameModeEnum;
using Torvane::Quarn::View::MainMenuController;
using Torvane::Quarn::View::Menu::Journey::JourneyChapterView;
using Torvane::Quarn::View::Menu::Journey::JourneyLevelView;
using Torvane::Quarn::View::Menu::Journey::JourneyView;
using Torvane::Quarn::View::Menus::JourneyTemplates;

std::shared_ptr<JourneyLevelSettings> LevelSettings(std::vector<std::string> required) {
  auto level = std::make_shared<JourneyLevelSettings>();
  level->LevelCompletedRequirement = std::move(required);
  return level;
}

// The shipped chapter ids with a small journey of their own: Chapter0's three levels each
// needing the one before (the second's requirement written with blanks round it), the other
// chapters needing `laterExperience`.
std::shared_ptr<JourneyGameSettings> SmallJourney(int laterExperience = 0) {
  auto journey = std::make_shared<JourneyGameSettings>();
  for (const auto& shipped : JourneyTemplates::Chapters()) {
    auto chapter = std::make_shared<JourneyChapterSettings>();
    if (shipped.Id != "Chapter0") chapter->ExpRequirement = laterExperience;
    std::string previous;
    for (const auto& id : shipped.Levels) {
      chapter->Levels[id] = LevelSettings(previous.empty() ? std::vector<std::string>{} : std::vector<std::string>{" " + previous + " "});
      previous = id;
    }
    journey->Chapters[shipped.Id] = chapter;
  }
  return journey;
}

std::shared_ptr<JourneyLevelResult> Result(int stars, bool passed, int claimed) {
  auto result = std::make_shared<JourneyLevelResult>();
  result->Star = stars;
  result->Passed = passed;
  result->ClaimedRewardForStars = claimed;
  result->Score = stars * 500;
  return result;
}

// The main menu opened on the Journey page over the small journey, with the start recorded.
struct JourneyBench {
  explicit JourneyBench(int laterExperience = 0) {
    presets.JourneySettings.Set(SmallJourney(laterExperience));
    journey.profile = &m.profile;
    journey.presets = &presets;
    m.services.Presets = &presets;
    m.services.Journey = &journey;
    m.services.StartJourneyLevel = [this](const std::string& chapter, const std::string& level) { starts.push_back(chapter + " " + level); };
    m.menu.CurrentMenuScreen.Set(MenuScreen::Journey);
  }
  JourneyView* Open() {
    m.ShowMainMenu();
    m.Frames(2);
    auto* main = m.Shown<MainMenuController>();
    return main != nullptr ? main->journeyView : nullptr;
  }
  JourneyLevelView* Level(JourneyView& page, const std::string& chapterId, const std::string& levelId) {
    for (const auto& [data, panel] : page.scrollView->Views()) {
      if (data->TemplateName != chapterId || panel->chapterContent == nullptr) continue;
      for (auto* level : panel->chapterContent->levels) {
        if (level != nullptr && level->levelId == levelId) return level;
      }
    }
    return nullptr;
  }
  PresetsHolder presets;
  JourneyAdapter journey;
  std::vector<std::string> starts;
  MenuBench m;
};

bool Active(const Torvane::Platform::Component* c) { return c != nullptr && c->Object().ActiveSelf(); }

TEST(JourneyPage, ChaptersRunFromTheLastAtTheTopToTheFirstAndNameTheirTemplates) {
  const auto list = JourneyView::ChapterList({"B", "C", "A"});
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].Title, "Chapter 2");
  EXPECT_EQ(list[0].TemplateName, "C");
  EXPECT_EQ(list[1].Title, "Chapter 1");
  EXPECT_EQ(list[1].TemplateName, "B");
  EXPECT_EQ(list[2].Title, "Chapter 0");
  EXPECT_EQ(list[2].TemplateName, "A");
  // Only "Chapter 0" to "Chapter 6" have a name.
  EXPECT_EQ(JourneyChapterView::TitleKey("Chapter 0"), "TXT_JOURNEY_CHAPTER_0_NAME");
  EXPECT_EQ(JourneyChapterView::TitleKey("Chapter 6"), "TXT_JOURNEY_CHAPTER_6_NAME");
  EXPECT_EQ(JourneyChapterView::TitleKey("Chapter 7"), "");
  EXPECT_EQ(JourneyChapterView::TitleKey("Chapter 10"), "");
  EXPECT_EQ(JourneyChapterView::ContentTemplate("Chapter2"), "Templates/UI/Menu/Journey/Contents/Chapter2");
}

TEST(JourneyPage, EveryShippedChapterHasAContentTemplateWithItsLevels) {
  PresetsHolder shipped;
  Torvane::Platform::Resources::SetRoot("resources");
  shipped.Load();
  Torvane::Platform::Resources::SetRoot({});
  ASSERT_NE(shipped.JourneySettings.Get(), nullptr);
  std::vector<JourneyTemplates::Chapter> fromSettings;
  for (const auto& [id, chapter] : shipped.JourneySettings.Get()->Chapters) {
    JourneyTemplates::Chapter c{id, {}};
    for (const auto& [levelId, level] : chapter->Levels) c.Levels.push_back(levelId);
    fromSettings.push_back(std::move(c));
  }
  ASSERT_EQ(fromSettings.size(), JourneyTemplates::Chapters().size());
  for (std::size_t i = 0; i < fromSettings.size(); ++i) {
    EXPECT_EQ(fromSettings[i].Id, JourneyTemplates::Chapters()[i].Id);
    EXPECT_EQ(fromSettings[i].Levels, JourneyTemplates::Chapters()[i].Levels) << fromSettings[i].Id;
    EXPECT_TRUE(std::filesystem::exists("resources/" + JourneyChapterView::ContentTemplate(fromSettings[i].Id) + ".json"));
  }
}

TEST(JourneyPage, ShowsThePanelsInPlaceOfUpcomingWithTheirNamesAndMatchesItsFrame) {
  JourneyBench b;
  b.m.profile.Journey->Results.Set("Chapter0:level1", Result(2, true, 1));
  auto* page = b.Open();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->IsBound());
  const auto& panels = page->scrollView->Views();
  ASSERT_EQ(panels.size(), 4u);
  EXPECT_EQ(panels.front().first->TemplateName, "Chapter3");
  EXPECT_EQ(panels.back().first->TemplateName, "Chapter0");
  EXPECT_EQ(panels.back().second->label->Text(), "First steps");
  EXPECT_EQ(panels.front().second->label->Text(), "The frozen north");
  b.m.ExpectMatchesStored("journey-page");
}

TEST(JourneyPage, EachLevelShowsItsStateStarsAndChest) {
  struct Case {
    const char* Name;
    std::shared_ptr<JourneyLevelResult> First;  // Chapter0's level1
    bool FirstFinished;
    int StarsOn;
    bool Chest, Glow, ClosedPicture;
    bool SecondOpen;
  };
  const std::vector<Case> cases{
      {"nothing played", nullptr, false, 0, true, false, true, false},
      {"won with 2 stars, 1 claimed", Result(2, true, 1), true, 2, true, true, true, true},
      {"won with 2 stars, 2 claimed", Result(2, true, 2), true, 2, true, false, false, true},
      {"every reward claimed", Result(3, true, 3), true, 3, false, false, false, true},
      {"played, not passed", Result(0, false, 0), false, 0, true, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    JourneyBench b;
    if (c.First) b.m.profile.Journey->Results.Set("Chapter0:level1", c.First);
    auto* page = b.Open();
    ASSERT_NE(page, nullptr);
    auto* first = b.Level(*page, "Chapter0", "level1");
    auto* second = b.Level(*page, "Chapter0", "level2");
    auto* third = b.Level(*page, "Chapter0", "level3");
    ASSERT_TRUE(first && second && third);
    EXPECT_TRUE(first->available);
    EXPECT_EQ(Active(first->finishedBackground), c.FirstFinished);
    EXPECT_EQ(Active(first->activeBackground), !c.FirstFinished);
    EXPECT_EQ(Active(first->label), !c.FirstFinished);
    EXPECT_FALSE(Active(first->blockedBackground));
    EXPECT_EQ(first->label->Text(), "1");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(first->stars[i]->GetColor(), i < c.StarsOn ? first->starOn.Get() : first->starOff.Get()) << i;
    EXPECT_EQ(Active(first->chest), c.Chest);
    EXPECT_EQ(Active(first->chestGlow), c.Glow);
    EXPECT_EQ(first->availableToClaim, c.Glow);
    EXPECT_EQ(first->chestImage->GetColor(), c.ClosedPicture ? first->chestClosed.Get() : first->chestOpen.Get());
    EXPECT_EQ(second->available, c.SecondOpen);
    EXPECT_EQ(Active(second->blockedBackground), !c.SecondOpen);
    EXPECT_EQ(Active(second->iconBlocked), !c.SecondOpen);
    EXPECT_EQ(Active(second->iconActive), c.SecondOpen);
    EXPECT_FALSE(third->available);
  }
}

TEST(JourneyPage, AWonLevelOpensTheNextAtOnceAndAChapterNeedsItsExperience) {
  JourneyBench b(100);
  b.m.profile.Experience.Set(50);
  auto* page = b.Open();
  ASSERT_NE(page, nullptr);
  auto* second = b.Level(*page, "Chapter0", "level2");
  auto* later = b.Level(*page, "Chapter1", "Chapter1Level1");
  ASSERT_TRUE(second && later);
  EXPECT_FALSE(second->available);
  EXPECT_FALSE(later->available);
  // The result of the first level arrives (the server's answer to its end): the second opens.
  b.m.profile.Journey->SetLevelResult("Chapter0", "level1", Result(1, true, 0));
  EXPECT_TRUE(second->available);
  EXPECT_FALSE(Active(second->blockedBackground));
  // A sync refreshes every level: with the experience reached the next chapter opens.
  b.m.profile.Experience.Set(100);
  Torvane::CommonsEntity::MetaGame::Journey synced;
  synced.Results.Set("Chapter0:level1", Result(1, true, 0));
  b.m.profile.Journey->Sync(synced);
  EXPECT_TRUE(later->available);
}

TEST(JourneyPage, AnOpenLevelsButtonStartsItAndALockedOneDoesNothing) {
  JourneyBench b;
  auto* page = b.Open();
  ASSERT_NE(page, nullptr);
  auto* first = b.Level(*page, "Chapter0", "level1");
  auto* second = b.Level(*page, "Chapter0", "level2");
  ASSERT_TRUE(first && second);
  b.m.Press(second->button);
  EXPECT_TRUE(b.starts.empty());
  b.m.Press(first->button);
  EXPECT_EQ(b.starts, (std::vector<std::string>{"Chapter0 level1"}));
  EXPECT_EQ(b.m.menu.GameModeHolder.Get(), GameModeEnum::Journey);
  // Without the start service the button does nothing.
  b.m.services.StartJourneyLevel = nullptr;
  b.m.Press(first->button);
  EXPECT_EQ(b.starts.size(), 1u);
}

TEST(JourneyPage, KeepsItsScrollPlaceInTheJourneyAdapter) {
  JourneyBench b;
  b.journey.lastScrollPos = 0.5f;  // the content is made at its top (1)
  auto* page = b.Open();
  ASSERT_NE(page, nullptr);
  EXPECT_NEAR(page->scrollRect->NormalizedPosition().y, 0.5f, 1e-3);
  page->SetScrollPos(0.25f);
  b.journey.Dirty = false;
  b.m.views.GetViewManager().HideAll();
  b.m.Frames(1);
  EXPECT_NEAR(b.journey.lastScrollPos, 0.25f, 1e-3);
  EXPECT_TRUE(b.journey.Dirty);
}

}  // namespace
}  // namespace MenusTests
