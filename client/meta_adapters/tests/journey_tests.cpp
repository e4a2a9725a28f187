// The journey adapters and the first-time flow: which chapters and levels the profile opens,
// the levels before multiplayer, stars and rewards, the stored states, the leaderboards, and the
// start, end and claim of levels against the real meta server on loopback with two accounts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AdapterStore.h"
#include "JourneyTestSettings.h"
#include "MetaAdapterTestSupport.h"
#include "MatchFakes.h"
#include "MetaServerHarness.h"
#include "app/LangIds.h"
#include "meta_adapters/FTUE.h"
#include "meta_adapters/JourneyAdapter.h"
#include "meta_adapters/JourneyLeaderboardsAdapter.h"
#include "meta_adapters/Menu.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "model/meta_types/MetaBuildingsEntity.h"
#include "model/meta_types/PlayerMeta.h"
#include "offline_host/JourneyPreparers.h"
#include "offline_host/OfflineGame.h"
#include "offline_host/SingleGameStoreAdapter.h"
#include "platform/Resources.h"
#include "ui_toolkit/testing/RecordingViews.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Adapters {
namespace {

namespace fs = std::filesystem;
namespace MG = CommonsEntity::MetaGame;
namespace J = CommonsEntity::GameSettings::Journey;
namespace W = Api::Wire;
using Content = MG::Enums::UnlockContentTypeEnum;
using Tutorial = MG::Tutorial::TutorialType;

// Writes a result straight into the local profile, without the server or the adapter. By default
// the level has one star whose reward is still unclaimed.
void Pass(Profile& profile, const std::string& chapter, const std::string& level, int stars = 1, int claimed = 0) {
  auto result = std::make_shared<MG::JourneyLevelResult>();
  result->Passed = true;
  result->Star = stars;
  result->ClaimedRewardForStars = claimed;
  profile.Journey->SetLevelResult(chapter, level, result);
}

// The journey of the tests, the profile it asks, and the offline host a start goes to (its map
// presets read, its Loader queue run by hand), all without the meta server.
struct JourneyBench {
  Testing::RecordingLog log;
  PresetsHolder presets;
  Profile profile;
  Menu menu;
  JourneyAdapter journey;
  JourneyLeaderboardsAdapter boards;
  View::Testing::RecordingViews views;
  // navigation and toastKeys must precede toasts, which is built on the first and whose callback
  // fills the second.
  View::Views navigation;
  std::vector<std::int32_t> toastKeys;
  View::Toasts toasts{navigation,
                      [this](std::int32_t key) -> const std::string* {
                        toastKeys.push_back(key);
                        return nullptr;
                      },
                      {},
                      {}};
  Persistence::Testing::ManualExecutor loader;
  // play is built from match's wiring, so match is declared first. game comes last in the bench
  // and is therefore destroyed first, while the loader, store and views it was given still exist.
  MatchClientTests::Services match;
  MatchClient::CorePlay play{match.Wiring()};
  OfflineHost::SingleGameStoreAdapter store;
  std::unique_ptr<OfflineHost::OfflineGame> game;

  JourneyBench() {
    presets.JourneySettings.Set(MetaTests::TestJourney());
    journey.profile = &profile;
    journey.presets = &presets;
    // The two adapters point at each other: the journey asks for boards, and the boards take their
    // key from the journey's current level. No metaServerApi is set, so a plain bench is offline.
    journey.leaderboards = &boards;
    journey.views = &views;
    journey.toast = &toasts;
    boards.journeyAdapter = &journey;
    boards.views = &views;
    boards.toast = &toasts;
    menu.views = &views;
    OfflineHost::OfflineGameServices s;
    s.Views = &views;
    s.Main = &match.Frames;
    s.Scheduler = &match.Scheduler;
    s.Loader = &loader;
    s.Store = &store;
    s.CorePlay = &play;
    // The state settings and the transport are null pointers, enough for preparing a match but
    // with nothing behind them to play one.
    s.GameStateSettings = [] { return std::shared_ptr<CommonsEntity::GameSettings::GameStateSettings>(); };
    s.MakeTransport = [](auto, auto) { return std::shared_ptr<MatchClient::ICorePlayController>(); };
    // Each request gets a new empty record, so the offline host does not see what a test writes
    // into the bench's profile.
    s.Profile = [] {
      OfflineHost::OfflineProfile p;
      p.PlayerMeta = std::make_shared<MG::PlayerMeta>();
      return p;
    };
    s.TextResource = [](std::string_view name) {
      // The root is process-wide, so it is switched only around the one read and then restored.
      const auto previous = Platform::Resources::Root();
      Platform::Resources::SetRoot("resources");
      auto text = Platform::Resources::LoadText(name);
      Platform::Resources::SetRoot(previous);
      return text;
    };
    game = std::make_unique<OfflineHost::OfflineGame>(std::move(s));
    game->Load();
    // Load leaves its work in the queue and this runs it. From here on the queue is empty, so a
    // later entry means that a level start has begun preparing a match.
    loader.RunAll();
    journey.offlineGame = game.get();
  }
  void Fortress(int level) {
    // Puts in a whole new record instead of editing the old one, so everything else in the record
    // is back at its default.
    auto meta = std::make_shared<MG::PlayerMeta>();
    meta->MetaBuildings->Fortress->Level = level;
    profile.PlayerMeta.Set(meta);
  }
};

TEST(JourneyAvailability, RequirementsOfTheChapterAndTheLevel) {
  struct Case {
    const char* name;
    std::function<void(JourneyBench&)> setUp;
    std::string chapter, level;
    bool available;
  };
  // Each setUp changes a new bench just enough for its row. The Chapter2 rows miss one condition
  // at a time: 199 experience with the fortress at 1, then 500 with the fortress at 0. The last
  // row meets both exactly, with 200 and 1.
  const std::vector<Case> cases = {
      {"a first level", [](JourneyBench&) {}, "Chapter0", "level1", true},
      {"its requirement not passed", [](JourneyBench&) {}, "Chapter0", "level3", false},
      // A blank entry and "  level2  ": only level2 of the same chapter.
      {"the trimmed requirement passed", [](JourneyBench& b) { Pass(b.profile, "Chapter0", "level2"); }, "Chapter0", "level3", true},
      {"the same id passed in another chapter", [](JourneyBench& b) { Pass(b.profile, "ChapterX", "level2"); }, "Chapter0",
       "level3", false},
      {"content locked", [](JourneyBench&) {}, "ChapterLocked", "level1", false},
      {"content unlocked", [](JourneyBench& b) { b.profile.UnlockContents.Add(Content::CampaignRank9); }, "ChapterLocked",
       "level1", true},
      // The shipped second chapter asks 200 experience and the fortress at level 1 (its first
      // level the same).
      {"experience short", [](JourneyBench& b) { b.Fortress(1); b.profile.Experience.Set(199); }, "Chapter2", "Chapter2Level1",
       false},
      {"fortress short", [](JourneyBench& b) { b.Fortress(0); b.profile.Experience.Set(500); }, "Chapter2", "Chapter2Level1", false},
      {"both met", [](JourneyBench& b) { b.Fortress(1); b.profile.Experience.Set(200); }, "Chapter2", "Chapter2Level1", true},
  };
  for (const Case& c : cases) {
    JourneyBench b;
    c.setUp(b);
    EXPECT_EQ(b.journey.IsLevelAvailable(c.chapter, c.level), c.available) << c.name;
  }
  JourneyBench b;
  // An unknown chapter or level is an error and not merely unavailable, so callers must pass ids
  // that the settings contain.
  EXPECT_THROW(b.journey.IsChapterAvailable("NoChapter"), std::out_of_range);
  EXPECT_THROW(b.journey.IsLevelAvailable("Chapter0", "level9"), std::out_of_range);
}

TEST(JourneyAvailability, FinishedNeedsAStarAndAClaimAnUnclaimedOne) {
  JourneyBench b;
  EXPECT_FALSE(b.journey.IsLevelFinished("Chapter0", "level1"));
  EXPECT_FALSE(b.journey.IsAvailableToClaimReward("Chapter0", "level1"));
  // Two stars with one claimed leave one to collect. The second result below has both claimed, so
  // the level stays finished but offers nothing.
  Pass(b.profile, "Chapter0", "level1", 2, 1);
  EXPECT_TRUE(b.journey.IsLevelFinished("Chapter0", "level1"));
  EXPECT_TRUE(b.journey.IsAvailableToClaimReward("Chapter0", "level1"));
  Pass(b.profile, "Chapter0", "level1", 2, 2);
  EXPECT_FALSE(b.journey.IsAvailableToClaimReward("Chapter0", "level1"));
}

TEST(JourneyLevelsBeforeMultiplayer, TheFirstNotWonStartsUntilTheQuestsTutorialIsDone) {
  JourneyBench b;
  b.journey.SetCompleteGame("Chapter0", "level1");
  // True although no match begins: the result says that a level was picked and its start
  // attempted. level1 is complete, so level2 becomes the current one.
  EXPECT_TRUE(b.journey.StartTutorialIfCan());
  EXPECT_TRUE(b.journey.IsEqualsGame("Chapter0", "level2"));
  // Offline the start is refused with the failure toast: no match.
  EXPECT_EQ(b.toastKeys, std::vector<std::int32_t>{LangIds::TXT_FAILED});
  EXPECT_EQ(b.loader.queue.size(), 0u);

  b.journey.SetCompleteGame("Chapter0", "level2");
  b.journey.SetCompleteGame("Chapter0", "level3");
  EXPECT_FALSE(b.journey.StartTutorialIfCan());  // nothing left to start: the caller goes on
  JourneyBench done;
  // With this tutorial done the adapter stops before picking a level, although none has been
  // completed here. The empty current level shows that.
  done.profile.CompletedTutorial.Add(Tutorial::Quests);
  EXPECT_FALSE(done.journey.StartTutorialIfCan());
  EXPECT_TRUE(done.journey.currentLevelId.empty());
}

TEST(JourneyLevelsBeforeMultiplayer, CompletedLevelsAreKeptOnceAndMarkTheAdapterDirty) {
  JourneyBench b;
  b.journey.SetCompleteGame("Chapter0", "level1");
  EXPECT_TRUE(b.journey.Dirty);
  // Cleared by hand, as a save would do, so the next check sees only what the repeated completion
  // does. Repeating changes nothing and so must not ask for another save.
  b.journey.Dirty = false;
  b.journey.SetCompleteGame("Chapter0", "level1");
  EXPECT_FALSE(b.journey.Dirty);
  // The stored key is the chapter id and the level id joined without a separator. Changing that
  // form would make saved progress unrecognisable.
  EXPECT_EQ(b.journey.CompletedLevels.List(), std::vector<std::string>{"Chapter0level1"});
  EXPECT_TRUE(b.journey.IsCompleteGame("Chapter0", "level1"));
  EXPECT_FALSE(b.journey.IsCompleteGame("Chapter0", "level2"));
}

TEST(JourneyStars, ScoreForStarsAndTheFirstStarsReward) {
  J::JourneyLevelSettings level;
  level.Score1 = 10;
  level.Score2 = 20;
  level.Score3 = 30;
  // Only one to three stars have a score. Zero and values outside the range, such as 4 and -1,
  // give 0 instead of failing.
  for (const auto& [stars, score] : std::vector<std::pair<int, int>>{{0, 0}, {1, 10}, {2, 20}, {3, 30}, {4, 0}, {-1, 0}})
    EXPECT_EQ(JourneyAdapter::GetScoreForStars(level, stars), score) << stars;

  JourneyBench b;
  // A reference into the bench's settings, so these edits are what GetCurrentJourneyReward reads.
  // Gold is not touched: the 30 expected below comes from the test journey itself.
  auto& reward = *b.presets.GetJourneyLevelSettings("Chapter0", "level1")->Reward1;
  reward.Gems = 4;
  reward.Chests = {CommonsEntity::RewardContainers::ChestType::JourneyChest};
  reward.UnitShards = {CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum::Archer};
  reward.EloRating = 9;  // not carried over
  // The current level is named by hand, since the reward depends on these two ids and not on a
  // started match.
  b.journey.currentChapterId = "Chapter0";
  b.journey.currentLevelId = "level1";
  const auto applied = b.journey.GetCurrentJourneyReward();
  EXPECT_EQ(applied.Gold, 30);
  EXPECT_EQ(applied.Gems, 4);
  EXPECT_EQ(applied.EloRating, 0);
  EXPECT_EQ(applied.Tribe, CommonsEntity::CoreGame::TribesEnum::Non);
  EXPECT_FALSE(applied.Crates.has_value());
  EXPECT_EQ(applied.ChestTypeList, std::vector<CommonsEntity::RewardContainers::ChestType>{reward.Chests});
  EXPECT_EQ(applied.UnitShards, std::vector<CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum>{reward.UnitShards});
}

TEST(JourneyStart, ATutorialLevelPlaysItsScriptAndAChallengeItsStateFile) {
  JourneyBench b;
  auto tutorial = JourneyAdapter::MakePreparer(*b.game, b.presets.GetJourneyLevelSettings("Chapter0", "level2"), "Chapter0", "level2");
  // MakePreparer returns a common base pointer, so the cast is what shows which kind was chosen.
  // Null here would mean that the level was not treated as a tutorial.
  auto* script = dynamic_cast<OfflineHost::TutorGameStatePreparer*>(tutorial.get());
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(script->TutorialClassName(), "Torvane.Core.OfflineGame.SingleGameTutor2");
  // A copy, because the level type is changed next and the settings in presets must keep theirs.
  auto level = std::make_shared<J::JourneyLevelSettings>(*b.presets.GetJourneyLevelSettings("Chapter1", "Chapter1Level1"));
  level->LevelType = J::JourneyLevelType::Challenge;
  auto challenge = JourneyAdapter::MakePreparer(*b.game, level, "Chapter1", "Chapter1Level1");
  auto* file = dynamic_cast<OfflineHost::JourneyGamePreparer*>(challenge.get());
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->LevelId(), "Chapter1Level1");
  // The look-up of the level fails before anything is started, so the exception reaches the caller
  // instead of a toast.
  EXPECT_THROW(b.journey.StartGame("Chapter0", "level9"), std::out_of_range);
}

TEST(JourneyLeaderboards, KeysRowsAndTheCachedBoardOfTheCurrentLevel) {
  EXPECT_EQ(JourneyLeaderboardsAdapter::GetKey("Chapter0", "level1"), "Chapter0_level1");
  JourneyLeaderboard board;
  // The id u2 is entered twice on purpose. Places run 1, 2, 3, and the search must return the
  // first match, place 2.
  for (const char* id : {"u1", "u2", "u2"}) {
    auto row = std::make_shared<JourneyLeaderboard::Row>();
    row->UserId = id;
    row->Place = board.LeaderboardRows.Count() + 1;
    board.LeaderboardRows.Add(row);
  }
  const auto [found, row] = board.GetUserRow("u2");
  EXPECT_TRUE(found);
  EXPECT_EQ(row->Place, 2);
  const auto [missing, empty] = board.GetUserRow("u3");
  EXPECT_FALSE(missing);
  // A missing user gives false together with an empty row, not a null one, so the row may be read
  // without a null check.
  ASSERT_NE(empty, nullptr);
  EXPECT_FALSE(empty->UserId.has_value());

  JourneyBench b;
  b.journey.OpenLevelInfoPopup("Chapter0", "level2", View::ViewModel::Value(7));
  // Opening the popup also makes its level the current one, which the leaderboard key depends on.
  EXPECT_TRUE(b.journey.IsEqualsGame("Chapter0", "level2"));
  EXPECT_EQ(b.views.ShownViews.back().Type, View::ViewType::Popup_JourneyInfoPopup);
  EXPECT_EQ(b.views.ShownViews.back().Layer, View::ViewLayer::Popups);
  // Its empty board asked the server: offline, the failure toast.
  EXPECT_EQ(b.toastKeys, std::vector<std::int32_t>{LangIds::TXT_FAILED});
  // Compares pointers: the second call returns the board cached by the first. The cache holds an
  // entry even though the request failed.
  EXPECT_EQ(b.boards.GetLeaderboard(), b.boards.GetLeaderboard());
  EXPECT_NE(b.boards.CachedLeaderboards.Find("Chapter0_level2"), nullptr);
}

class JourneyStored : public Persistence::Testing::TempFolderTest {
 protected:
  Persistence::Testing::ManualExecutor executor;
  TaskApi tasks;
};

TEST_F(JourneyStored, ProgressBoardsAndFirstTimeFlagsReadBackAsWritten) {
  {
    // The writing adapters live in this inner block and are gone before the reading ones are
    // opened, so the values below can only come from the stored files.
    JourneyAdapter journey;
    JourneyLeaderboardsAdapter boards;
    FTUE ftue;
    journey.SetCompleteGame("Chapter0", "level1");
    journey.SetCompleteGame("Chapter1", "Chapter1Level2");
    journey.lastScrollPos = 0.75f;
    auto row = std::make_shared<JourneyLeaderboard::Row>();
    row->UserId = "u1";
    row->Name = "Kim";
    row->Place = 1;
    row->Score = 900;
    auto board = std::make_shared<JourneyLeaderboard>();
    board->LeaderboardRows.Add(row);
    boards.CachedLeaderboards.Set("Chapter0_level1", board);
    ftue.FirstFightComplete.Set(true);
    auto service = Testing::OpenStore({&journey, &boards, &ftue}, executor, tasks, folder);
    // Save leaves the writing to the executor, and nothing is on disk until RunAll. Without it the
    // second store would find no data.
    service->Save(false);
    executor.RunAll();
  }
  JourneyAdapter journey;
  JourneyLeaderboardsAdapter boards;
  FTUE ftue;
  auto service = Testing::OpenStore({&journey, &boards, &ftue}, executor, tasks, folder);
  // The second entry looks doubled because the chapter id Chapter1 is followed by the level id
  // Chapter1Level2. The order of completion is kept.
  EXPECT_EQ(journey.CompletedLevels.List(), (std::vector<std::string>{"Chapter0level1", "Chapter1Chapter1Level2"}));
  // 0.75 has an exact binary form, so plain equality is sound for this float.
  EXPECT_EQ(journey.lastScrollPos, 0.75f);
  const auto* board = boards.CachedLeaderboards.Find("Chapter0_level1");
  // Both conditions sit in one fatal check. The null test comes first, so a missing board is never
  // dereferenced, and the row read below exists.
  ASSERT_TRUE(board != nullptr && (*board)->LeaderboardRows.Count() == 1);
  const auto& row = (*board)->LeaderboardRows[0];
  EXPECT_EQ(row->Name.value_or(""), "Kim");
  EXPECT_EQ(row->Score, 900);
  EXPECT_TRUE(ftue.FirstFightComplete.Get());
  // Never set before saving, so it must read back as false. This shows that the two flags are not
  // mixed up.
  EXPECT_FALSE(ftue.IntroShown.Get());
}

// The first-time flow's start without the meta server: it waits for the game to connect it.
TEST(FirstTimeFlow, OfflineTheStartLeavesTheStartToTheGame) {
  JourneyBench b;
  FTUE ftue;
  ftue.views = &b.views;
  ftue.menu = &b.menu;
  ftue.profile = &b.profile;
  ftue.journeyAdapter = &b.journey;
  ftue.Start();
  // Neither a screen nor a level may be chosen at this point, because with no server client the
  // flow cannot yet know the player's record.
  EXPECT_TRUE(b.views.Calls.empty());
  EXPECT_TRUE(b.journey.currentLevelId.empty());
  ftue.IntroShown.Set(true);
  // Setting a stored flag marks the flow as needing a save.
  EXPECT_TRUE(ftue.Dirty);
}

// The registry ends the profile before the first-time flow: the flow's end must not reach it.
TEST(FirstTimeFlow, EndingAfterTheProfileTouchesNothingOfIt) {
  // Held by pointer and created outside the block, so it outlives the bench and its profile and
  // can be destroyed explicitly afterwards.
  auto ftue = std::make_unique<FTUE>();
  {
    JourneyBench b;
    ftue->views = &b.views;
    ftue->menu = &b.menu;
    ftue->profile = &b.profile;
    ftue->journeyAdapter = &b.journey;
    // Makes the flow act on the profile and the journey while they exist. The current level
    // checked next proves that it did, so the later destruction is not that of an untouched
    // object.
    ftue->Decide();
    EXPECT_TRUE(b.journey.IsEqualsGame("Chapter0", "level1"));
  }
  // The profile is already gone here. The flow still holds its old pointer and must not follow it
  // while being destroyed.
  ftue.reset();
}

TEST(FirstTimeFlow, NewTechnologiesAreTheNewPlayersAndTheTribesOnes) {
  using Tech = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
  using Tribe = CommonsEntity::CoreGame::TribesEnum;
  JourneyBench b;
  auto meta = std::make_shared<CommonsEntity::GameSettings::Meta::MetaGameSettings>();
  auto add = [&](Tech tech, bool newPlayer, bool perTribe, std::vector<Tribe> tribes) {
    auto entry = std::make_shared<CommonsEntity::GameSettings::Meta::MetaTechnologySettings>();
    entry->IsOpenInNewPlayer = newPlayer;
    entry->IsOpenPerBuyTribe = perTribe;
    entry->OpenTribes = std::move(tribes);
    meta->Technologies.Set(tech, entry);
  };
  // Hunting and Warrior are open to new players; Archer and Warrior belong to the Persians; Mines
  // belongs to another tribe and stays closed. New-player entries come first, so the result is
  // Hunting, Warrior, Archer, with Warrior listed once although it qualifies twice.
  add(Tech::Hunting, true, false, {});
  add(Tech::Archer, false, true, {Tribe::Persians});
  add(Tech::Mines, false, true, {Tribe::Japanese});
  add(Tech::Warrior, true, true, {Tribe::Persians});  // both: owned once
  b.presets.MetaGameSettings.Set(meta);
  // Opened beforehand and absent from the expected list, which shows that the call replaces the
  // technologies instead of adding to them. The list and the record must change together.
  b.profile.OpenedTechnologies.Add(Tech::Forges);
  b.profile.PlayerMeta.Get()->Technologies = {Tech::Forges};
  FTUE ftue;
  ftue.profile = &b.profile;
  ftue.presets = &b.presets;
  ftue.AddTribeDependentTechnologies(Tribe::Persians);
  const std::vector<Tech> expected{Tech::Hunting, Tech::Warrior, Tech::Archer};
  EXPECT_EQ(b.profile.OpenedTechnologies.List(), expected);
  EXPECT_EQ(b.profile.PlayerMeta.Get()->Technologies, expected);
}

TEST(FirstTimeFlow, AFailedFirstTribeChoiceWarnsWithItsStatusAndShowsTheFailure) {
  JourneyBench b;
  FTUE ftue;
  ftue.profile = &b.profile;
  ftue.toast = &b.toasts;
  // The two answer handlers are called directly, so no server is needed. The warning carries the
  // name of the error code, and the text "bad tribe" does not appear in it.
  ftue.OnSetTribeFailed(Api::ServerError(Api::ErrorApiCodeEnum::ErrorParams, "bad tribe"));
  EXPECT_EQ(b.log.warnings, std::vector<std::string>{"SetFirstTribeFailed ErrorParams"});
  EXPECT_EQ(b.toastKeys, std::vector<std::int32_t>{LangIds::TXT_FAILED});
  W::SelectFirstTribeResponse answer;
  answer.PM = std::make_shared<MG::PlayerMeta>();
  answer.PM->Gold = 77;
  ftue.OnSetTribeSuccess(answer);
  // Success is logged at the warning level too, so a test counting warnings has to allow for it.
  EXPECT_EQ(b.log.warnings.back(), "SetFirstTribe success");
  // The record in the answer is synced into the profile, which is how the new gold arrives.
  EXPECT_EQ(b.profile.Gold.Get(), 77);
}

// One account's journey on the real server over the test chapters, with the first-time flow.
struct JourneyPlayer : JourneyBench {
  MetaTests::TestClient client;
  FTUE ftue;
  int boardUpdates = 0;

  explicit JourneyPlayer(const std::string& url) : client(url) {
    profile.RegisteredUser.Set(true);
    profile.Start();
    // Setting the client on both adapters is what turns the offline bench into an online one. The
    // boards send their own requests, so they need it as well.
    journey.metaServerApi = &client.api;
    boards.metaServerApi = &client.api;
    boards.Events.AddListener([this](const JourneyLeaderboardsAdapter::JourneyLeaderboardsEventType&) { ++boardUpdates; });
    ftue.views = &views;
    ftue.menu = &menu;
    ftue.profile = &profile;
    ftue.presets = &presets;
    ftue.journeyAdapter = &journey;
    ftue.toast = &toasts;
    EXPECT_TRUE(client.SignIn());
    profile.Sync(client.host.meta);
  }
  // Ends the current level; the answer, or none when it never came.
  std::optional<bool> Finish(bool win, int score) {
    // Keeps three outcomes apart: true for accepted, false for refused, and no value when the wait
    // ran out. Tests compare with a filled optional, so silence never passes for a refusal.
    std::optional<bool> answer;
    journey.FinishGame(win, score, [&](bool ok) { answer = ok; });
    client.threads.PumpUntil([&] { return answer.has_value(); });
    return answer;
  }
  // The start's answer is not waited for: the end leaves after it on the one network thread.
  void Start(const std::string& chapter, const std::string& level) { journey.StartGame(chapter, level); }
  std::shared_ptr<MG::PlayerMeta> ServerRecord() {
    auto r = client.Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<W::GetPlayerMetaDataRequest>());
    return r.reply ? r.reply->MetaData : nullptr;
  }
};

class JourneyServer : public ::testing::Test {
 protected:
  fs::path dir = MetaTests::TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::unique_ptr<MetaTests::ServerProcess> server;
  void SetUp() override {
    // The settings are written first, as the server gets their path on its command line. They must
    // agree with the journey in the bench, or client and server would disagree on levels and
    // rewards.
    const auto settings = MetaTests::JourneyTestSettings(dir / "settings");
    server = std::make_unique<MetaTests::ServerProcess>(dir / "data", std::vector<std::string>{"--settings", settings.string()});
  }
  void TearDown() override {
    server.reset();
    fs::remove_all(dir);
  }
  std::unique_ptr<JourneyPlayer> Join() { return std::make_unique<JourneyPlayer>(server->Url()); }
};

// A first start goes behind the loading transition into "Chapter0" / "level1" on the lobby tab;
// winning it claims its reward before answering, and the sync that shows it passed completes
// the first fight.
TEST_F(JourneyServer, TheFirstFightStartsAtOnceAndItsWinPaysBeforeTheAnswer) {
  auto p = Join();
  // Any tab but the lobby would do: it makes the change to the lobby below the work of Start.
  p->menu.SwitchTab(MenuScreen::Shop);
  p->ftue.Start();
  EXPECT_EQ(p->menu.CurrentMenuScreen.Get(), MenuScreen::Lobby);
  ASSERT_FALSE(p->views.Calls.empty());
  EXPECT_EQ(p->views.Calls.front(), "ShowLoadingWithTransition");
  EXPECT_TRUE(p->journey.IsEqualsGame("Chapter0", "level1"));
  EXPECT_EQ(p->loader.queue.size(), 1u);  // the level's match is being prepared
  // A sync before the first fight is passed changes nothing.
  p->profile.Sync(p->ServerRecord());
  EXPECT_FALSE(p->ftue.FirstFightComplete.Get());

  const int goldBefore = p->profile.Gold.Get();
  std::optional<bool> answer;
  // Filled inside the callback, because the gold after pumping would not show whether the claim
  // came before the answer. The initial -1 cannot be mistaken for a real reading.
  int goldAtAnswer = -1;
  p->journey.FinishGame(true, 150, [&](bool ok) {
    answer = ok;
    goldAtAnswer = p->profile.Gold.Get();
  });
  ASSERT_TRUE(p->client.threads.PumpUntil([&] { return answer.has_value(); }));
  EXPECT_TRUE(*answer);
  EXPECT_EQ(goldAtAnswer, goldBefore + 30);  // claimed before the answer
  EXPECT_TRUE(p->ftue.FirstFightComplete.Get());
  EXPECT_TRUE(p->journey.IsCompleteGame("Chapter0", "level1"));
  EXPECT_FALSE(p->journey.IsAvailableToClaimReward("Chapter0", "level1"));
  EXPECT_EQ(p->boardUpdates, 1);  // the best score rose: its board was reloaded
  EXPECT_TRUE(p->journey.IsLevelAvailable("Chapter0", "level2"));

  // The next start opens the main menu on the lobby tab: the first chest is not opened yet.
  FTUE next;
  next.views = &p->views;
  next.menu = &p->menu;
  next.profile = &p->profile;
  next.journeyAdapter = &p->journey;
  // This new flow has loaded nothing from a store, so the flag is set by hand to match what the
  // first flow reached.
  next.FirstFightComplete.Set(true);
  p->menu.SwitchTab(MenuScreen::Shop);
  // Drops the calls of the first start, so the count of loading transitions below covers the
  // second start only.
  p->views.Calls.clear();
  next.Start();
  EXPECT_EQ(p->menu.CurrentMenuScreen.Get(), MenuScreen::Lobby);
  EXPECT_EQ(p->views.ShownViews.back().Type, View::ViewType::Menu_MainMenuScreen);
  EXPECT_EQ(std::count(p->views.Calls.begin(), p->views.Calls.end(), "ShowLoadingWithTransition"), 0);
}

TEST_F(JourneyServer, AForcedCompletionOpensTheMenuAndADoneChestTutorialKeepsTheTab) {
  auto p = Join();
  p->ftue.ForceCompleteFtue();
  EXPECT_TRUE(p->ftue.IntroShown.Get());
  // With the chest tutorial done, Start has no reason to move the player. The Deck tab chosen
  // below must survive, whereas in the test above the same step led to the lobby.
  p->profile.CompletedTutorial.Add(Tutorial::Chest1stOpen);
  p->menu.SwitchTab(MenuScreen::Deck);
  p->ftue.Start();
  EXPECT_EQ(p->menu.CurrentMenuScreen.Get(), MenuScreen::Deck);
  EXPECT_EQ(p->views.ShownViews.back().Type, View::ViewType::Menu_MainMenuScreen);
  EXPECT_TRUE(p->journey.currentLevelId.empty());
}

// A result counts once per start and only for the account that started; a lost level records
// nothing and reloads no board; another chapter's win answers at once, leaving its claim.
TEST_F(JourneyServer, ResultsCountOncePerStartForTheStarterAlone) {
  auto a = Join();
  auto b = Join();
  a->Start("Chapter0", "level1");
  // The second account only names the level and never starts it. The client sends the result all
  // the same, and it is the server that refuses, having no start for this account.
  b->journey.currentChapterId = "Chapter0";
  b->journey.currentLevelId = "level1";
  EXPECT_EQ(b->Finish(true, 300), std::optional<bool>(false));
  EXPECT_FALSE(b->ServerRecord()->Journey->GetLevelResult("Chapter0", "level1")->Passed);

  ASSERT_EQ(a->Finish(true, 150), std::optional<bool>(true));
  // Read after the win was paid, so it is the amount that the refused repeat must leave unchanged.
  const int gold = a->ServerRecord()->Gold;
  // The same result sent again: refused with the server's text, nothing paid.
  EXPECT_EQ(a->Finish(true, 150), std::optional<bool>(false));
  EXPECT_EQ(a->ServerRecord()->Gold, gold);
  EXPECT_EQ(b->ServerRecord()->Journey->GetLevelResult("Chapter0", "level1")->Star, 0);

  // A locked level: the server refuses the start, so its end counts for nothing.
  a->Start("Chapter0", "level3");
  EXPECT_EQ(a->Finish(true, 300), std::optional<bool>(false));
  EXPECT_FALSE(a->ServerRecord()->Journey->GetLevelResult("Chapter0", "level3")->Passed);

  a->Start("Chapter0", "level2");
  const int updates = a->boardUpdates;
  // The true here means that the server accepted the result, not that the level was won. A loss is
  // a valid end of a start.
  EXPECT_EQ(a->Finish(false, 300), std::optional<bool>(true));
  EXPECT_EQ(a->boardUpdates, updates);
  EXPECT_FALSE(a->boards.Loading.Get());
  EXPECT_FALSE(a->journey.IsCompleteGame("Chapter0", "level2"));

  a->Start("ChapterX", "level1");
  EXPECT_EQ(a->Finish(true, 300), std::optional<bool>(true));
  // The win is recorded but not paid, so the gold is still the earlier amount. The 30 arrives only
  // with the separate ClaimReward below.
  EXPECT_EQ(a->profile.Gold.Get(), gold);
  EXPECT_TRUE(a->journey.IsAvailableToClaimReward("ChapterX", "level1"));
  bool claimed = false;
  a->journey.ClaimReward("ChapterX", "level1", [&] { claimed = true; });
  ASSERT_TRUE(a->client.threads.PumpUntil([&] { return claimed; }));
  EXPECT_EQ(a->profile.Gold.Get(), gold + 30);
}

// A board's answer is kept under the level it was asked for, though another level became
// current before it came.
TEST_F(JourneyServer, ALeaderboardAnswerIsKeptUnderTheLevelItWasAskedFor) {
  auto a = Join();
  a->Start("Chapter0", "level1");
  ASSERT_EQ(a->Finish(true, 250), std::optional<bool>(true));
  // The win's own board reload has to finish first. If it came after the cache was cleared, it
  // would fill the entry again and be counted as the answer to the request made below.
  ASSERT_TRUE(a->client.threads.PumpUntil([&] { return a->boardUpdates == 1; }));
  a->boards.CachedLeaderboards.Clear();
  a->journey.currentLevelId = "level1";
  a->boards.RequestLeaderboard();
  EXPECT_TRUE(a->boards.Loading.Get());
  // Changed while the request is under way and before anything is pumped. An adapter that took the
  // key from the current level on arrival would store the rows under level2.
  a->journey.currentLevelId = "level2";
  ASSERT_TRUE(a->client.threads.PumpUntil([&] { return a->boardUpdates == 2; }));
  EXPECT_FALSE(a->boards.Loading.Get());
  const auto* asked = a->boards.CachedLeaderboards.Find("Chapter0_level1");
  ASSERT_NE(asked, nullptr);
  ASSERT_EQ((*asked)->LeaderboardRows.Count(), 1);
  const auto [found, row] = (*asked)->GetUserRow(a->client.host.userId.ToString());
  EXPECT_TRUE(found);
  EXPECT_EQ(row->Score, 250);
  // Looks up level2, the current level, whose board is a separate empty one. Had the answer been
  // kept under the wrong key, its one row would show up here.
  EXPECT_EQ(a->boards.GetLeaderboard()->LeaderboardRows.Count(), 0);  // level2's, still empty
}

}  // namespace
}  // namespace Torvane::Core::Adapters
