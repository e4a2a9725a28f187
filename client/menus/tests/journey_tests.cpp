// The main menu's Journey page on the real views and templates: the chapters' order and names,
// each level's state over a small journey (locked, open, won with stars, the chest, the next
// level opening), its buttons pressed through the window, and the shipped chapters' templates;
// the level's information popup (play, requirements, leader frames, the player's row) and its
// star-reward popup (groups, score bar, the claim against the real meta server process).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "JourneyServerPlay.h"
#include "MetaServerHarness.h"
#include "match_popups/JourneyInfoPopupView.h"
#include "match_popups/JourneyRewardPopupView.h"
#include "match_popups/PopupContext.h"
#include "menus/JourneyChapterView.h"
#include "menus/JourneyLevelView.h"
#include "menus/JourneyTemplates.h"
#include "menus/JourneyView.h"
#include "menus/MainMenuController.h"
#include "meta_adapters/JourneyAdapter.h"
#include "meta_adapters/JourneyLeaderboardsAdapter.h"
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
using Torvane::Core::Adapters::JourneyLeaderboardsAdapter;
using Torvane::Core::View::ViewLayer;
using Torvane::Core::View::ViewType;
using Torvane::Quarn::View::Popups::JourneyInfoPopupView;
using Torvane::Quarn::View::Popups::JourneyLeaderboardRow;
using Torvane::Quarn::View::Popups::JourneyLevelIds;
using Torvane::Quarn::View::Popups::JourneyRewardPopupView;
using Torvane::Quarn::View::Popups::JourneyRewardStateType;
using Torvane::Quarn::View::Popups::PopupContext;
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

// A level needing those levels: stars at 500, 800 and 1200; 100 gold, 5 gems, 300 gold and
// 20 hammers for them.
std::shared_ptr<JourneyLevelSettings> LevelSettings(std::vector<std::string> required) {
  // The three scores must rise, since the reward popup's tests measure each bar from one star's
  // score to the next. The gaps differ on purpose of the numbers: 500, then 300, then 400.
  auto level = std::make_shared<JourneyLevelSettings>();
  level->LevelCompletedRequirement = std::move(required);
  level->Score1 = 500;
  level->Score2 = 800;
  level->Score3 = 1200;
  // Reward3 carries two kinds of goods while Reward1 and Reward2 carry one each. The reward
  // popup's test counts on this when it expects two rows in the last group and one in the others.
  level->Reward1 = std::make_shared<Torvane::CommonsEntity::MetaGame::MetaReward>();
  level->Reward1->Gold = 100;
  level->Reward2 = std::make_shared<Torvane::CommonsEntity::MetaGame::MetaReward>();
  level->Reward2->Gems = 5;
  level->Reward3 = std::make_shared<Torvane::CommonsEntity::MetaGame::MetaReward>();
  level->Reward3->Gold = 300;
  level->Reward3->Hammers = 20;
  return level;
}

// The shipped chapter ids with a small journey of their own: Chapter0's three levels each
// needing the one before (the second's requirement written with blanks round it), the other
// chapters needing `laterExperience`.
std::shared_ptr<JourneyGameSettings> SmallJourney(int laterExperience = 0) {
  // Ids and levels are taken from JourneyTemplates::Chapters(), so the page finds a content
  // template for each chapter, while the requirements and rewards are made here and do not depend
  // on the shipped settings.
  auto journey = std::make_shared<JourneyGameSettings>();
  for (const auto& shipped : JourneyTemplates::Chapters()) {
    auto chapter = std::make_shared<JourneyChapterSettings>();
    if (shipped.Id != "Chapter0") chapter->ExpRequirement = laterExperience;
    std::string previous;
    for (const auto& id : shipped.Levels) {
      // A chapter's first level gets an empty list and so needs nothing; each later one names the
      // level before it. For Chapter0 that gives level1 {}, level2 {" level1 "} and level3 {"
      // level2 "}. The blanks are there so that opening a level works only if the names are
      // trimmed before they are looked up.
      chapter->Levels[id] = LevelSettings(previous.empty() ? std::vector<std::string>{} : std::vector<std::string>{" " + previous + " "});
      previous = id;
    }
    journey->Chapters[shipped.Id] = chapter;
  }
  return journey;
}

// The score is made to agree with the stars under LevelSettings: 1 star gives 500, 2 give 1000
// (between 800 and 1200) and 3 give 1500. Tests that need a score exactly on a limit overwrite it
// afterwards. Claimed is the number of stars already paid for, so a reward is waiting while it is
// below the stars.
std::shared_ptr<JourneyLevelResult> Result(int stars, bool passed, int claimed) {
  auto result = std::make_shared<JourneyLevelResult>();
  result->Star = stars;
  result->Passed = passed;
  result->ClaimedRewardForStars = claimed;
  result->Score = stars * 500;
  return result;
}

// The main menu opened on the Journey page over the small journey, the journey's popups given
// the adapters as the game gives them.
struct JourneyBench {
  // Wires the two adapters to each other and to the bench's profile, presets and views before a
  // menu is shown. The menu screen is set to Journey here too, so that Open finds the page already
  // chosen.
  explicit JourneyBench(int laterExperience = 0) {
    presets.JourneySettings.Set(SmallJourney(laterExperience));
    journey.profile = &m.profile;
    journey.presets = &presets;
    journey.leaderboards = &boards;
    journey.views = &m.views;
    boards.journeyAdapter = &journey;
    boards.views = &m.views;
    m.services.Presets = &presets;
    m.services.Journey = &journey;
    m.menu.CurrentMenuScreen.Set(MenuScreen::Journey);
    Torvane::Core::View::MenuGameMode::SetCurrent(&m.menu);
    // PopupContext is reached through static calls and holds plain pointers into this bench, so
    // one bench at a time can be installed. The tests that loop over cases make their bench inside
    // the loop body for that reason as well.
    PopupContext::InstallProfile(&m.profile);
    PopupContext::InstallMeta(&journey, &presets);
  }
  // A destructor's body runs before the members are destroyed, so the shared context lets go of
  // the profile, the journey adapter and the presets while they still exist.
  ~JourneyBench() {
    PopupContext::InstallProfile(nullptr);
    PopupContext::InstallMeta(nullptr, nullptr);
  }
  // Shows the menus and runs two frames before looking for the page. Gives null when the main menu
  // is not shown, so callers assert on the result before using it. Results and experience a test
  // wants on the first drawing must be set before this call.
  JourneyView* Open() {
    m.ShowMainMenu();
    m.Frames(2);
    auto* main = m.Shown<MainMenuController>();
    return main != nullptr ? main->journeyView : nullptr;
  }
  // Finds a level's view by going through the panels the scroll view holds. A panel whose chapter
  // content has not been made is passed over, and a level that is not found gives null. The
  // pointer belongs to the page and must not be used after the menus close.
  JourneyLevelView* Level(JourneyView& page, const std::string& chapterId, const std::string& levelId) {
    for (const auto& [data, panel] : page.scrollView->Views()) {
      if (data->TemplateName != chapterId || panel->chapterContent == nullptr) continue;
      for (auto* level : panel->chapterContent->levels) {
        if (level != nullptr && level->levelId == levelId) return level;
      }
    }
    return nullptr;
  }
  // The popup over the page for a level, as its button or chest shows it.
  template <class V>
  V* ShowPopup(ViewType type, const std::string& chapterId, const std::string& levelId, int index, const std::string& nameKey = "") {
    // The popup learns its level from the ids in this model alone, so a test can open it without
    // pressing anything on the page. The main menu must have been shown first, as the callers do.
    m.views.Show(type, Torvane::Core::View::ViewModel(std::make_shared<JourneyLevelIds>(JourneyLevelIds{chapterId, levelId, index, nameKey})),
                 ViewLayer::Popups, true);
    m.Frames(2);
    return m.Shown<V>();
  }
  // The adapters outlive the menus, which unbind from them as they close.
  LoggedWarnings warnings;  // offline, the adapters log what they cannot do
  PresetsHolder presets;
  JourneyAdapter journey;
  JourneyLeaderboardsAdapter boards;
  // Members are destroyed in reverse order of declaration, so the bench of menus, standing last,
  // goes first and can still unbind from the adapters, the presets and the warning log. Moving it
  // higher would leave the closing menus with pointers to destroyed objects.
  MenuBench m;
};

// A null pointer counts as not active. An EXPECT_FALSE on this therefore also passes when the view
// has no such part, while an EXPECT_TRUE fails in that case instead of crashing.
bool Active(const Torvane::Platform::Component* c) { return c != nullptr && c->Object().ActiveSelf(); }
bool Active(const Torvane::Platform::SceneObject* o) { return o != nullptr && o->ActiveSelf(); }

// The ids are given out of order to show that numbers come from the sorted ids and not from the
// places in the input: A, B, C become 0, 1, 2, and the list is then turned round, so C with number
// 2 stands first.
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
  // The two-digit number guards the parsing: reading just the first digit would turn "Chapter 10"
  // into chapter 1 and give it a name it does not have.
  EXPECT_EQ(JourneyChapterView::TitleKey("Chapter 10"), "");
  EXPECT_EQ(JourneyChapterView::ContentTemplate("Chapter2"), "Templates/UI/Menu/Journey/Contents/Chapter2");
}

TEST(JourneyPage, EveryShippedChapterHasAContentTemplateWithItsLevels) {
  PresetsHolder shipped;
  // The resources root is shared by the whole process, so it is set for the one Load call and
  // cleared straight after. Both this root and the path checked below are relative, so the tests
  // have to run from the folder that holds "resources".
  Torvane::Platform::Resources::SetRoot("resources");
  shipped.Load();
  Torvane::Platform::Resources::SetRoot({});
  ASSERT_NE(shipped.JourneySettings.Get(), nullptr);
  std::vector<JourneyTemplates::Chapter> fromSettings;
  // The chapters and levels are collected in the order the settings give them and compared below
  // by position. A chapter or level added to the settings must therefore be added to
  // JourneyTemplates at the same place, along with a content template file.
  for (const auto& [id, chapter] : shipped.JourneySettings.Get()->Chapters) {
    JourneyTemplates::Chapter c{id, {}};
    for (const auto& [levelId, level] : chapter->Levels) c.Levels.push_back(levelId);
    fromSettings.push_back(std::move(c));
  }
  // Asserted, not just expected, because the loop below uses the same index in both lists and
  // would read past the end of the shorter one.
  ASSERT_EQ(fromSettings.size(), JourneyTemplates::Chapters().size());
  for (std::size_t i = 0; i < fromSettings.size(); ++i) {
    EXPECT_EQ(fromSettings[i].Id, JourneyTemplates::Chapters()[i].Id);
    EXPECT_EQ(fromSettings[i].Levels, JourneyTemplates::Chapters()[i].Levels) << fromSettings[i].Id;
    EXPECT_TRUE(std::filesystem::exists("resources/" + JourneyChapterView::ContentTemplate(fromSettings[i].Id) + ".json"));
  }
}

TEST(JourneyPage, ShowsThePanelsInPlaceOfUpcomingWithTheirNamesAndMatchesItsFrame) {
  JourneyBench b;
  // Stored before the page opens, so the saved picture contains a won level with a reward to claim
  // and an open second level, not just untouched ones.
  b.m.profile.Journey->Results.Set("Chapter0:level1", Result(2, true, 1));
  auto* page = b.Open();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->IsBound());
  const auto& panels = page->scrollView->Views();
  // The chapters run from the last to the first, so the front panel is Chapter3 and the back one
  // Chapter0. The names come from the panel's number, not from the template's id.
  ASSERT_EQ(panels.size(), 4u);
  EXPECT_EQ(panels.front().first->TemplateName, "Chapter3");
  EXPECT_EQ(panels.back().first->TemplateName, "Chapter0");
  EXPECT_EQ(panels.back().second->label->Text(), "First steps");
  EXPECT_EQ(panels.front().second->label->Text(), "The frozen north");
  b.m.ExpectMatchesStored("journey-page");
}

TEST(JourneyPage, EachLevelShowsItsStateStarsAndChest) {
  // The glow goes with stars above the claimed count: 2 stars with 1 claimed glows, 2 with 2 does
  // not. The closed picture stays until the earned stars are all claimed, and with no star it
  // stays too. The chest goes away once 3 are claimed.
  struct Case {
    const char* Name;
    std::shared_ptr<JourneyLevelResult> First;  // Chapter0's level1
    bool FirstFinished;
    int StarsOn;
    bool Chest, Glow, ClosedPicture;
    bool SecondOpen;
  };
  // The last row has a stored result that was not passed. It must look like the first row, which
  // has no result at all: the level stays open to play and the second one stays locked.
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
    // The first level of Chapter0 needs nothing and the chapter has no experience requirement, so
    // it is open in each case, and its blocked background must stay hidden.
    EXPECT_TRUE(first->available);
    EXPECT_EQ(Active(first->finishedBackground), c.FirstFinished);
    EXPECT_EQ(Active(first->activeBackground), !c.FirstFinished);
    EXPECT_EQ(Active(first->label), !c.FirstFinished);
    EXPECT_FALSE(Active(first->blockedBackground));
    EXPECT_EQ(first->label->Text(), "1");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(first->stars[i]->GetSprite(), i < c.StarsOn ? first->starOn : first->starOff) << i;
    EXPECT_EQ(Active(first->chest), c.Chest);
    EXPECT_EQ(Active(first->chestGlow), c.Glow);
    EXPECT_EQ(first->availableToClaim, c.Glow);
    EXPECT_EQ(first->chestImage->GetSprite(), c.ClosedPicture ? first->chestClosed : first->chestOpen);
    // The chest's focus pulse runs exactly while a reward can be claimed.
    ASSERT_NE(first->animator, nullptr);
    EXPECT_EQ(first->animator->IsFocused(), c.Glow);
    // A pulse needs time to show in the size, so a few frames run before the scale is read.
    // Without a claim the scale has to be exactly 1, which also catches a pulse that was started
    // and not put back.
    b.m.Frames(3);
    const float size = first->chest->GetTransform().LocalScale().x;
    if (c.Glow) {
      EXPECT_GT(size, 1.02f);
    } else {
      EXPECT_FLOAT_EQ(size, 1.0f);
    }
    EXPECT_EQ(second->available, c.SecondOpen);
    EXPECT_EQ(Active(second->blockedBackground), !c.SecondOpen);
    EXPECT_EQ(Active(second->iconBlocked), !c.SecondOpen);
    EXPECT_EQ(Active(second->iconActive), c.SecondOpen);
    // The third level needs the second, which has no result in these cases, so it stays locked
    // even when the first is won with three stars.
    EXPECT_FALSE(third->available);
  }
}

TEST(JourneyPage, AWonLevelOpensTheNextAtOnceAndAChapterNeedsItsExperience) {
  // The later chapters need 100 experience and the player starts with 50, so Chapter1's first
  // level is locked by its chapter although it needs no other level.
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
  // The synced journey repeats the first level's result so that the sync does not describe a
  // player who has lost it. The experience is set before the sync, because the levels are worked
  // out again during it.
  Torvane::CommonsEntity::MetaGame::Journey synced;
  synced.Results.Set("Chapter0:level1", Result(1, true, 0));
  b.m.profile.Journey->Sync(synced);
  EXPECT_TRUE(later->available);
}

TEST(JourneyPage, ALevelsButtonOpensItsInfoPopupWhosePlayStartsTheLevel) {
  JourneyBench b;
  auto* page = b.Open();
  ASSERT_NE(page, nullptr);
  auto* first = b.Level(*page, "Chapter0", "level1");
  ASSERT_NE(first, nullptr);
  b.m.Press(first->button);
  b.m.Frames(2);
  auto* popup = b.m.Shown<JourneyInfoPopupView>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Model()->ChapterId, "Chapter0");
  EXPECT_EQ(popup->Model()->LevelId, "level1");
  EXPECT_EQ(popup->titleText->Text(), "LEVEL1");
  EXPECT_EQ(popup->levelNameText->Text(), "The first village");
  // Opening the popup must also have made this level the journey adapter's current one, which is
  // what the start of a game and the leaderboard go by.
  EXPECT_TRUE(b.journey.IsEqualsGame("Chapter0", "level1"));
  EXPECT_TRUE(Active(popup->playButton));
  EXPECT_TRUE(Active(popup->leaderboardButton));
  EXPECT_FALSE(Active(popup->loadButton));  // no stored match of the level
  EXPECT_FALSE(Active(popup->requirementPanel));
  // Play: the adapter's start (refused here: no meta server), the menus' mode, the popup closed.
  b.warnings.lines.clear();
  b.m.Press(popup->playButton);
  b.m.Frames(2);
  EXPECT_EQ(b.warnings.lines, std::vector<std::string>{"A journey level needs the meta server: offline"});
  // The menus' mode changes to Journey and the popup closes even though the adapter refused the
  // start.
  EXPECT_EQ(b.m.menu.GameModeHolder.Get(), GameModeEnum::Journey);
  EXPECT_FALSE(b.m.views.IsShown(ViewType::Popup_JourneyInfoPopup));
  EXPECT_FALSE(b.m.views.IsShown(ViewType::Popup_JourneyRewardPopup));
}

TEST(JourneyInfoPopup, ALockedLevelShowsWhatItNeedsAndNoWayToPlay) {
  struct Case {
    const char* Name;
    int ChapterFortress, LevelFortress, ChapterExperience, LevelExperience;
    std::vector<std::string> Required;
    const char *Fortress, *Experience, *Levels;  // null: the line is hidden
  };
  // The first two rows together show that the larger of the chapter's and the level's requirement
  // is named, whichever side it is on: 3 and 5 give 5 from the level, 300 and 120 give 300 from
  // the chapter. A requirement of 0 has its line hidden.
  const std::vector<Case> cases{
      {"the larger fortress level", 3, 5, 0, 0, {}, "Requirement fortress level: 5", nullptr, nullptr},
      {"the chapter's experience", 0, 0, 300, 120, {}, nullptr, "Requirement experience: 300", nullptr},
      {"the levels trimmed, blanks skipped", 0, 0, 0, 0, {" level1 ", "", "level2"}, nullptr, nullptr,
       "Requirement levels: level1, level2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    JourneyBench b;
    // A reference into the bench's own settings, so the edits below reach the popup. They are made
    // before the menus are shown, and the next case starts from a fresh journey.
    auto& chapter = *b.presets.JourneySettings.Get()->Chapters.Find("Chapter0");
    chapter->FortressRequirement = c.ChapterFortress;
    chapter->ExpRequirement = c.ChapterExperience;
    auto& level = *chapter->Levels.Find("level3");
    level->FortressRequirement = c.LevelFortress;
    level->ExpRequirement = c.LevelExperience;
    // Replaces the need for level2 that SmallJourney gave this level. In the first two cases the
    // list becomes empty, so the level is locked by the fortress level or the experience alone and
    // the levels' line has to stay hidden.
    level->LevelCompletedRequirement = c.Required;
    b.m.ShowMainMenu();
    auto* popup = b.ShowPopup<JourneyInfoPopupView>(ViewType::Popup_JourneyInfoPopup, "Chapter0", "level3", 3);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->available);
    EXPECT_TRUE(Active(popup->requirementPanel));
    for (const auto* control : {popup->playButton, popup->loadButton, popup->leaderboardButton}) EXPECT_FALSE(Active(control));
    EXPECT_FALSE(Active(popup->leaderboardPanel));
    const std::pair<Torvane::Platform::UI::Label*, const char*> lines[] = {
        {popup->fortressRequirementText, c.Fortress}, {popup->expRequirementText, c.Experience}, {popup->levelsRequirementText, c.Levels}};
    for (const auto& [label, text] : lines) {
      EXPECT_EQ(Active(label), text != nullptr);
      if (text != nullptr) EXPECT_EQ(label->Text(), text);
    }
    b.m.Press(popup->closeButton);
    b.m.Frames(1);
    EXPECT_FALSE(b.m.views.IsShown(ViewType::Popup_JourneyInfoPopup));
  }
}

// The leader frames and the player's own row from the level's cached rows; the frames of
// places without a row, and of rows with no score, are the empty frame.
TEST(JourneyInfoPopup, FillsTheLeaderFramesAndThePlayersRowFromTheCachedBoard) {
  struct Case {
    const char* Name;
    std::vector<std::pair<std::string, std::int64_t>> Rows;  // user id, score; "me" is the player
    std::vector<std::string> Names, Scores;                  // of the three frames
    bool OwnRow;
  };
  const std::string none = "No results yet.";
  // The second case tells a row that exists from one worth showing: with score 0 both frames stay
  // empty and the player's own row gives way to the banner, as if neither had played.
  const std::vector<Case> cases{
      {"two rows, the player second", {{"kim", 2400}, {"me", 1300}}, {"Kim", "You", none}, {"2400", "1300", ""}, true},
      {"a top row with score 0, the player's too", {{"kim", 0}, {"me", 0}}, {none, none, none}, {"", "", ""}, false},
      {"the player not on the board", {{"kim", 900}}, {"Kim", none, none}, {"900", "", ""}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    JourneyBench b;
    b.m.profile.UserId.Set(Torvane::CommonsEntity::CoreGame::PlayerId(std::string("me")));
    // GetLeaderboard takes no level, so the current level is set on the journey adapter first. The
    // popup opened below is for the same level and thus shows the rows put in here.
    b.journey.currentChapterId = "Chapter0";
    b.journey.currentLevelId = "level1";
    auto board = b.boards.GetLeaderboard();
    std::int64_t place = 0;
    for (const auto& [id, score] : c.Rows) {
      auto row = std::make_shared<JourneyLeaderboardRow>();
      row->UserId = id;
      // The player's row carries the name "Ana", yet the frames are expected to say "You". The
      // player is therefore known by the user id, and the name in the row is not shown.
      row->Name = id == "kim" ? "Kim" : "Ana";
      // Places count from 0 while the popup shows them from 1: in the first case the player has
      // place 1, and the row's position reads "2".
      row->Place = place++;
      row->Score = score;
      board->LeaderboardRows.Add(row);
    }
    b.m.ShowMainMenu();
    auto* popup = b.ShowPopup<JourneyInfoPopupView>(ViewType::Popup_JourneyInfoPopup, "Chapter0", "level1", 1);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->leaderFrame.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      const auto* frame = popup->leaderFrame[i];
      EXPECT_EQ(frame->userNameText->Text(), c.Names[i]) << i;
      EXPECT_EQ(frame->userScore->Text(), c.Scores[i]) << i;
      EXPECT_EQ(Active(frame->avatarBlackoutFrame), c.Names[i] == none) << i;
    }
    EXPECT_EQ(Active(popup->journeyLeaderboardRowView), c.OwnRow);
    EXPECT_EQ(Active(popup->motivateBanner), !c.OwnRow);
    EXPECT_EQ(popup->motivateText->Text(), "You have not finished this level yet.");
    if (c.OwnRow) {
      EXPECT_EQ(popup->journeyLeaderboardRowView->userNameText->Text(), "YOU");
      EXPECT_EQ(popup->journeyLeaderboardRowView->userPos->Text(), "2");
    }
    // The loading mark follows the adapter; an answer's rows refill the frames and the row.
    b.boards.Loading.Set(true);
    EXPECT_TRUE(Active(popup->loadingPanel));
    b.boards.Loading.Set(false);
    EXPECT_FALSE(Active(popup->loadingPanel));
    auto mine = std::make_shared<JourneyLeaderboardRow>();
    mine->UserId = "me";
    mine->Score = 1500;
    // The cached board is changed in place, and the popup is told by the event fired below. The
    // new row has the player's id and a score but no name, and still has to read "You" in the
    // first frame; the second frame goes back to empty.
    board->LeaderboardRows.Clear();
    board->LeaderboardRows.Add(mine);
    b.boards.Events.Fire(JourneyLeaderboardsAdapter::JourneyLeaderboardsEventType::UpdateResult);
    EXPECT_EQ(popup->leaderFrame[0]->userNameText->Text(), "You");
    EXPECT_EQ(popup->leaderFrame[1]->userNameText->Text(), none);
    EXPECT_TRUE(Active(popup->journeyLeaderboardRowView));
    EXPECT_FALSE(Active(popup->motivateBanner));
  }
}

// Group i, star i's mark and bar i by the level's result (stars at 500, 800 and 1200), once
// the bars have filled.
TEST(JourneyRewardPopup, ShowsEachStarsGroupMarkAndBarByTheResult) {
  using S = JourneyRewardStateType;
  struct Case {
    const char* Name;
    std::shared_ptr<JourneyLevelResult> Result;
    std::int32_t Score;
    std::vector<S> States;  // groups and marks alike
    const char* Button;
    std::vector<bool> Handles;
    std::vector<float> Fills;
  };
  // A bar runs from the star before it to its own star. With a score of 1000 the third is filled
  // (1000 - 800) / (1200 - 800) = 0.5 and carries the handle. At exactly 800 the second bar is
  // full and the third empty, so no handle shows, nor does one at score 0.
  const std::vector<Case> cases{
      {"2 stars, 1 claimed", Result(2, true, 1), 1000, {S::Claimed, S::Avaliable, S::Locked}, "Claim", {false, false, true}, {1, 1, 0.5f}},
      {"2 stars, both claimed", Result(2, true, 2), 1000, {S::Claimed, S::Claimed, S::Locked}, "Close", {false, false, true}, {1, 1, 0.5f}},
      {"the score on the second star's score", Result(2, true, 0), 800, {S::Avaliable, S::Avaliable, S::Locked}, "Claim",
       {false, false, false}, {1, 1, 0}},
      {"not passed, no score", Result(0, false, 0), 0, {S::Locked, S::Locked, S::Locked}, "Close", {false, false, false}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    JourneyBench b;
    // Overrides the score Result worked out from the stars. The third case needs it: 2 stars would
    // give 1000, but the test wants exactly 800.
    c.Result->Score = c.Score;
    b.m.profile.Journey->Results.Set("Chapter0:level1", c.Result);
    b.m.ShowMainMenu();
    auto* popup = b.ShowPopup<JourneyRewardPopupView>(ViewType::Popup_JourneyRewardPopup, "Chapter0", "level1", 1);
    ASSERT_NE(popup, nullptr);
    b.m.Frames(55);  // the bars fill over 5 s
    EXPECT_EQ(popup->titleText->Text(), "level1 Reward");
    EXPECT_EQ(popup->bottomButtonLabel->Text(), c.Button);
    auto* bar = popup->progressIndicatorView;
    EXPECT_EQ(Active(bar->bottomSliderFillObject), c.Score != 0);
    ASSERT_EQ(popup->rewardGroupViews.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const auto* group = popup->rewardGroupViews[i];
      const auto& colour = c.States[i] == S::Claimed ? group->claimed : c.States[i] == S::Avaliable ? group->avaliable : group->locked;
      EXPECT_EQ(group->background->GetColor(), colour.Get());
      for (auto* row : group->Rows()) {
        EXPECT_EQ(Active(row->backgroundGlow), c.States[i] == S::Avaliable);
        EXPECT_FLOAT_EQ(row->countLabel->GetColor().a, c.States[i] == S::Claimed ? 0.5f : 1.0f);
      }
      // One row for each kind of goods: the third reward has gold and hammers, the first two a
      // single kind.
      EXPECT_EQ(group->Rows().size(), i == 2 ? 2u : 1u);
      const auto* mark = bar->rewardItems[i];
      EXPECT_EQ(mark->currentState, c.States[i]);
      EXPECT_EQ(mark->icon->GetSprite(), c.States[i] == S::Claimed ? mark->claimedIcon : c.States[i] == S::Avaliable ? mark->avaliableIcon : mark->lockedIcon);
      // Gives the star scores of LevelSettings: 500 for i = 0, 500 + 300 = 800 for i = 1, and 500
      // + 600 + 100 = 1200 for i = 2. Changing the scores there means changing this too.
      EXPECT_EQ(mark->requiredScoresLabel->Text(), std::to_string(500 + 300 * i + (i == 2 ? 100 : 0)));
      for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(Active(mark->starsContainers[k]), k == i);
      // Container i's stars (images 0, 1-2, 3-5) are lit once the level has that many.
      const std::size_t first = i == 0 ? 0 : i == 1 ? 1 : 3;
      for (std::size_t k = first; k <= first + i; ++k) {
        // The stars are counted from 1 and i from 0, hence the strict comparison: with 2 stars the
        // marks 0 and 1 are lit and mark 2 is not.
        EXPECT_EQ(mark->stars[k]->GetSprite(), c.Result->Star > static_cast<int>(i) ? mark->enabledStar : mark->disabledStar);
      }
      EXPECT_EQ(bar->HandleShown(i), c.Handles[i]);
      if (c.Handles[i]) EXPECT_EQ(bar->scoreLabels[i]->Text(), std::to_string(c.Score));
      EXPECT_NEAR(bar->sliders[i]->FillAmount(), c.Fills[i], 1e-3);
    }
    // Without a reward to claim the button closes.
    if (std::string(c.Button) == "Close") {
      b.m.Press(popup->bottomButton);
      b.m.Frames(1);
      EXPECT_FALSE(b.m.views.IsShown(ViewType::Popup_JourneyRewardPopup));
    }
  }
}

// A level won with two stars, the first claimed before: its chest glows and opens the popup,
// whose claim the real meta server pays; the new reward flies out and the popup closes, and
// the chest shows the open picture without glow.
TEST(JourneyRewardPopup, TheChestsClaimIsPaidByTheRealServerAndClosesThePopup) {
  namespace fs = std::filesystem;
  namespace W = Torvane::Api::Wire;
  const fs::path dir = Torvane::MetaTests::TempFolder("journey-reward-popup");
  {
    // The inner block ends the bench, the client and the server process, in that order, before the
    // folder with the server's data is removed below.
    Torvane::MetaTests::ServerProcess process(dir / "data");
    Torvane::MetaTests::TestClient me(process.Url());
    ASSERT_TRUE(me.SignIn());
    PlayJourneyLevel(me, "Chapter0", "level1", 700);  // one star (500, 800, 1200), claimed at once
    auto claim = std::make_shared<W::ClaimJourneyRewardRequest>();
    claim->ChapterId = "Chapter0";
    claim->LevelId = "level1";
    ASSERT_TRUE(me.Call<W::ClaimJourneyRewardResponse>("ClaimJourneyReward", claim).reply);
    // The second run scores 1000, past the 800 of the second star but short of 1200. With the
    // first star claimed already, exactly one reward is left to claim, and a third is still out of
    // reach.
    PlayJourneyLevel(me, "Chapter0", "level1", 1000);  // two stars
    JourneyBench b;
    // The client is declared before the bench and so outlives it, which this pointer relies on.
    b.journey.metaServerApi = &me.api;
    b.m.profile.UserId.Set(me.host.userId);
    // Fills the profile from the server's own answer instead of by hand, so the chest and the
    // popup start from what the server has really stored.
    ASSERT_TRUE(b.m.profile.Sync(
        me.Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<W::GetPlayerMetaDataRequest>()).reply->MetaData));
    // Asks the profile anew on each call, since the claim's answer may put another result object
    // in place of the one seen before.
    const auto result = [&] { return b.m.profile.Journey->GetLevelResult("Chapter0", "level1"); };
    ASSERT_EQ(result()->Star, 2);
    ASSERT_EQ(result()->ClaimedRewardForStars, 1);
    auto* page = b.Open();
    ASSERT_NE(page, nullptr);
    auto* level = b.Level(*page, "Chapter0", "level1");
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(Active(level->chestGlow));
    b.m.Press(level->chest);
    b.m.Frames(2);
    auto* popup = b.m.Shown<JourneyRewardPopupView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Model()->LevelId, "level1");
    EXPECT_EQ(popup->bottomButtonLabel->Text(), "Claim");
    EXPECT_TRUE(level->animator->IsPulsing());
    b.m.Frames(3);
    b.m.Press(popup->bottomButton);
    // The claim is answered by another process, so the client's work is pumped until the profile
    // shows the new count. This waits for the answer itself, not for a number of frames.
    ASSERT_TRUE(me.threads.PumpUntil([&] { return result()->ClaimedRewardForStars == 2; }));
    EXPECT_TRUE(b.m.views.IsShown(ViewType::Popup_JourneyRewardPopup));  // the reward is in flight
    b.m.Frames(15);
    EXPECT_FALSE(b.m.views.IsShown(ViewType::Popup_JourneyRewardPopup));
    // The chest stays because the third star's reward has not been claimed; it would be hidden at
    // 3.
    EXPECT_TRUE(Active(level->chest));
    EXPECT_FALSE(Active(level->chestGlow));
    EXPECT_EQ(level->chestImage->GetSprite(), level->chestOpen);
    // The claimed level's chest stops pulsing and stands at its own size again.
    EXPECT_FALSE(level->animator->IsFocused());
    b.m.Frames(3);
    EXPECT_FLOAT_EQ(level->chest->GetTransform().LocalScale().x, 1.0f);
    // Open again: nothing left to claim.
    b.m.Press(level->chest);
    b.m.Frames(2);
    // The earlier popup has been closed, so its pointer is replaced by the one now shown before it
    // is used again.
    popup = b.m.Shown<JourneyRewardPopupView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->bottomButtonLabel->Text(), "Close");
  }
  fs::remove_all(dir);
}

TEST(JourneyPopups, StoredFrames) {
  {
    JourneyBench b;
    b.m.profile.UserId.Set(Torvane::CommonsEntity::CoreGame::PlayerId(std::string("me")));
    b.m.profile.Journey->Results.Set("Chapter0:level1", Result(2, true, 1));
    b.journey.currentChapterId = "Chapter0";
    b.journey.currentLevelId = "level1";
    // Two rows for three frames, neither of them the player's, so the stored picture also holds an
    // empty frame.
    const std::pair<const char*, std::int64_t> rows[] = {{"Kim", 2400}, {"Oskar", 1800}};
    std::int64_t place = 0;
    for (const auto& [name, score] : rows) {
      auto row = std::make_shared<JourneyLeaderboardRow>();
      row->UserId = name;
      row->Name = name;
      row->Place = place++;
      row->Score = score;
      b.boards.GetLeaderboard()->LeaderboardRows.Add(row);
    }
    b.m.ShowMainMenu();
    ASSERT_NE(b.ShowPopup<JourneyInfoPopupView>(ViewType::Popup_JourneyInfoPopup, "Chapter0", "level1", 1, "TXT_JOURNEY_LEVEL_0_1"), nullptr);
    b.m.Frames(2);
    b.m.ExpectMatchesStored("journey-info-popup");
  }
  {
    JourneyBench b;
    auto result = Result(2, true, 1);
    // Fixes the score the picture depends on: 1000 fills the third bar half way between 800 and
    // 1200 and puts the handle there.
    result->Score = 1000;
    b.m.profile.Journey->Results.Set("Chapter0:level1", result);
    b.m.ShowMainMenu();
    ASSERT_NE(b.ShowPopup<JourneyRewardPopupView>(ViewType::Popup_JourneyRewardPopup, "Chapter0", "level1", 1), nullptr);
    // The picture is compared after the bars have filled, otherwise it would catch them on their
    // way.
    b.m.Frames(55);
    b.m.ExpectMatchesStored("journey-reward-popup");
  }
}

TEST(JourneyPage, KeepsItsScrollPlaceInTheJourneyAdapter) {
  JourneyBench b;
  // Set before the page opens and different from where new content starts, so reading 0.5 back
  // proves that the stored place was applied.
  b.journey.lastScrollPos = 0.5f;  // the content is made at its top (1)
  auto* page = b.Open();
  ASSERT_NE(page, nullptr);
  EXPECT_NEAR(page->scrollRect->NormalizedPosition().y, 0.5f, 1e-3);
  page->SetScrollPos(0.25f);
  // Cleared after the place is set, so the mark checked at the end must come from closing the
  // page.
  b.journey.Dirty = false;
  b.m.views.GetViewManager().HideAll();
  b.m.Frames(1);
  EXPECT_NEAR(b.journey.lastScrollPos, 0.25f, 1e-3);
  EXPECT_TRUE(b.journey.Dirty);
}

// Blocked, a drag through the window leaves the page where it is; unblocked, the same drag
// scrolls it. The place set from code moves it either way.
TEST(JourneyPage, ABlockedPageIgnoresDragsButTakesThePlaceItIsGiven) {
  JourneyBench b;
  b.journey.lastScrollPos = 0.5f;
  auto* page = b.Open();
  ASSERT_NE(page, nullptr);
  const auto place = [&] { return page->scrollRect->NormalizedPosition().y; };
  ASSERT_NEAR(place(), 0.5f, 1e-3);
  page->BlockScroll(true);
  // The drag starts from the middle of the range, where the page could move either way, so an
  // unchanged place is due to the block and not to reaching an end.
  b.m.Drag({640, 300}, {640, 480}, 4);
  b.m.Frames(5);
  EXPECT_NEAR(place(), 0.5f, 1e-3);
  page->SetScrollPos(0.25f);
  EXPECT_NEAR(place(), 0.25f, 1e-3);
  page->BlockScroll(false);
  b.m.Drag({640, 300}, {640, 480}, 4);
  b.m.Frames(5);
  // The sign is left out because just the movement matters here, not its direction. The limit of
  // 0.05 is well above the 0.001 allowed for rounding in the checks before it.
  EXPECT_GT(std::abs(place() - 0.25f), 0.05f);
}

}  // namespace
}  // namespace MenusTests
