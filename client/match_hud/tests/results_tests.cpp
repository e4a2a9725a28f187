// The battle results: the reward rows of an applied reward, the final score, the transition
// screen's result, reason, table, report and lock, where its done button leads by game type,
// the results screen's rewards, rating and way back, and both as the player sees them.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "match_hud/results/BattleResults.h"
#include "match_hud/results/BattleResultsScreenView.h"
#include "match_hud/results/BattleResultsTransitionScreenView.h"
#include "match_hud/results/RaidResultScreenView.h"
#include "match_hud/tech/TechTree.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/MetaGameSettings.h"
#include "model/state/end_game/PlayerScores.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "platform/Input.h"
#include "platform_ui/Label.h"
#include "match_hud/Footer.h"

namespace MatchHudTests {
namespace {

using Torvane::Core::View::ViewModel;
using Torvane::Core::View::ViewType;
using namespace Torvane::Quarn::Game::Ui;
using Torvane::Quarn::View::Shared::RewardType;
using Unit = Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using GameType = Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum;
using Status = Torvane::CommonsEntity::CoreGame::Enums::ResultGameActionTypeEnum;
using Reason = Torvane::CommonsEntity::CoreGame::EndGame::ReasonPlayerEndGameEnum;
using Difficulty = Torvane::CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum;

// The fields are filled in another order than the rows come out: the rows run gems, rating, raid
// units, unit shards, champion shards, chests. Grouping stays within one list, so the archer from
// ChampionShards gets its own row although that row too has the type UnitShard, and the two from
// UnitShards make a row of 2.
TEST(BattleResults, RewardRowsKeepTheirOrderGroupLikeItemsAndShowANegativeRating) {
  AppliedMetaReward r;
  r.Gems = 20;
  r.UnitShards = std::vector<Unit>{Unit::Archer, Unit::Archer, Unit::Warrior};
  r.ChampionShards = std::vector<Unit>{Unit::Archer};
  r.EloRating = -12;
  r.ChestTypeList = std::vector<Torvane::CommonsEntity::RewardContainers::ChestType>{
      Torvane::CommonsEntity::RewardContainers::ChestType::BattleChest, Torvane::CommonsEntity::RewardContainers::ChestType::BattleChest};
  auto raid = [](Unit type, int level) {
    auto u = std::make_shared<Torvane::CommonsEntity::UnitInstance>();
    u->TypeUnit = type;
    u->Level = level;
    return u;
  };
  // Raid units group by type and level together: the two level 1 warriors share a row of 2,
  // although the level 2 one stands between them, and that one gets a row of 1.
  r.RaidUnits = std::vector{raid(Unit::Warrior, 1), raid(Unit::Warrior, 2), raid(Unit::Warrior, 1)};
  struct Row {
    RewardType type;
    int count;
    Unit unit;
  };
  const Row expected[] = {{RewardType::Gems, 20, Unit::None},      {RewardType::EloRating, -12, Unit::None},
                          {RewardType::RaidUnits, 2, Unit::Warrior}, {RewardType::RaidUnits, 1, Unit::Warrior},
                          {RewardType::UnitShard, 2, Unit::Archer},  {RewardType::UnitShard, 1, Unit::Warrior},
                          {RewardType::UnitShard, 1, Unit::Archer},  {RewardType::Chest, 2, Unit::None}};
  const auto rows = RewardRows(r);
  ASSERT_EQ(rows.size(), std::size(expected));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].RewardType, expected[i].type);
    EXPECT_EQ(rows[i].Count, expected[i].count);
    // Unit::None in the table means the row has no unit to compare, so its UnitType is left
    // unchecked.
    if (expected[i].unit != Unit::None) EXPECT_EQ(rows[i].UnitType, expected[i].unit);
  }
  // Nothing to show: no rows (gold 0, no tribe, no lists).
  EXPECT_TRUE(RewardRows(AppliedMetaReward{}).empty());
}

// What the screens ask of the meta game, recorded; the answer waits for the test.
struct RecordingResultsMeta final : IBattleResultsMeta {
  std::vector<Wire::PlayerEndSingleGameRequest> reports;
  // Holds the callback of the latest report. Nothing answers by itself: the test calls it when the
  // answer should arrive, which lets it look at the screen while the report is pending. It is not
  // cleared after a call, so a test can answer twice.
  std::function<void(const Wire::PlayerEndSingleGameResponse&)> answer;
  std::vector<std::pair<bool, int>> journeys;
  std::function<void()> journeyDone;
  std::vector<std::pair<GameType, std::optional<std::string>>> removed;
  int synced = 0;
  // Makes SyncProfile throw, after the call has been counted, to play an answer that cannot be
  // applied.
  bool failSync = false;
  int pendingChests = 0;
  std::map<Common::Guid, BattleRewardRecord> rewards;

  // Registers this object as the meta game the screens talk to, and the destructor sets it back to
  // null. There is one such slot, so two recorders must not be alive at the same time.
  RecordingResultsMeta() { SetBattleResultsMeta(this); }
  ~RecordingResultsMeta() override { SetBattleResultsMeta(nullptr); }
  void PlayerEndSingleGame(const Wire::PlayerEndSingleGameRequest& request,
                           std::function<void(const Wire::PlayerEndSingleGameResponse&)> answered) override {
    reports.push_back(request);
    answer = std::move(answered);
  }
  void SyncProfile(const Wire::PlayerEndSingleGameResponse&) override {
    ++synced;
    if (failSync) throw std::runtime_error("bad profile");
  }
  void FinishJourney(bool won, std::int32_t score, std::function<void()> done) override {
    journeys.emplace_back(won, score);
    journeyDone = std::move(done);
  }
  // Hands out the map itself, not a copy, so a record the screens store or erase shows up in the
  // test's own rewards.
  std::map<Common::Guid, BattleRewardRecord>& BattleRewards() override { return rewards; }
  void RemoveStoredGame(GameType type, const std::optional<std::string>& journey) override { removed.emplace_back(type, journey); }
  int PendingChests() const override { return pendingChests; }
  std::function<void()> cratesDone;
  int crateOpenings = 0;
  // As with the reports, the crates count as opened when the test calls cratesDone, not when the
  // call returns.
  void OpenAllCrates(std::function<void()> done) override {
    ++crateOpenings;
    cratesDone = std::move(done);
  }
};

// Builds an ending whose scores fill the first categories in the order of the list below. The
// category at index i also gets the count i + 1, so {50, 51} gives the first a count of 1 and a
// score of 50, the second a count of 2 and a score of 51. Categories without a given score keep
// what PlayerScores starts with, and scores beyond the tenth are dropped. Any status but a win
// takes place 2, the turn limit included.
std::shared_ptr<PlayerEndGame> Ending(Status status, Reason reason, std::vector<int> scores) {
  auto e = std::make_shared<PlayerEndGame>();
  e->Status = status;
  e->ReasonEndGame = reason;
  e->Place = status == Status::Win ? 1 : 2;
  e->Scores = std::make_shared<Torvane::CommonsEntity::CoreGame::EndGame::PlayerScores>();
  auto& s = *e->Scores;
  // The array copies the shared pointers, not the pairs, so the writes below land in the ending's
  // own scores. PlayerScores must have created the pairs already, as they are written through
  // without a check.
  std::shared_ptr<Torvane::CommonsEntity::CoreGame::EndGame::ScorePair> pairs[] = {
      s.KillUnits, s.KillChampion, s.Buildings, s.Technologies, s.ExploredTerritory,
      s.Cities,    s.Monuments,    s.Temples,   s.Elimination,  s.EarlyFinish};
  for (std::size_t i = 0; i < scores.size() && i < std::size(pairs); ++i) {
    pairs[i]->Count = static_cast<int>(i) + 1;
    pairs[i]->Score = scores[i];
  }
  return e;
}

// A bound match of the given type with the meta game recorded. As a member of the derived struct,
// meta is destroyed before the BoundScreen base, so it is unregistered before the fixture is torn
// down.
struct Results : BoundScreen {
  RecordingResultsMeta meta;
  // The type has to be in the game state before a screen is made: the transition screen reports,
  // or does not, while it is being bound. The journey id is set for a journey alone and is what
  // its stored game is removed by.
  explicit Results(GameType type) {
    play.GameState->GameInfo->TypeGame = type;
    play.GameState->GameInfo->JourneyId = type == GameType::Journey ? std::optional<std::string>("north") : std::nullopt;
  }
  BattleResultsTransitionScreenView& Transition(const std::shared_ptr<PlayerEndGame>& ending) {
    return Make<BattleResultsTransitionScreenView>("Templates/UI/Game/BattleResultsTransitionScreen", ViewModel(ending));
  }
  // A null pointer counts as not shown, so the positive checks also prove that the view has the
  // object.
  static bool Shown(const Platform::Component* c) { return c != nullptr && c->Object().ActiveSelf(); }
  static bool Shown(const Platform::SceneObject* o) { return o != nullptr && o->ActiveSelf(); }
};

// 50 + 51 is 101, and 101 times 1.5 is 151.5, which must come out as 151: the fraction is cut off,
// not rounded up.
TEST(BattleResults, TheFinalScoreIsTheSumTimesTheDifficultysModifier) {
  Results r(GameType::Singleplayer);
  auto& settings = *r.play.GameState->GameSettings->Meta->SingleGameDifficulty;
  auto hard = std::make_shared<Torvane::CommonsEntity::GameSettings::Meta::SingleGameDifficultyDataItem>();
  hard->Type = Difficulty::Hard;
  hard->ScoreModifier = 1.5f;
  settings.DifficultyData.Set(Difficulty::Hard, hard);
  // With its entry removed, the difficulty None has no modifier to find, and the sum must come
  // through unchanged as 101.
  settings.DifficultyData.Remove(Difficulty::None);
  const auto ending = Ending(Status::Win, Reason::Winner, {50, 51});
  for (const auto& [difficulty, score] : {std::pair{Difficulty::Hard, 151}, {Difficulty::None, 101}}) {
    r.play.GameState->GameInfo->SingleGameDifficulty = difficulty;
    EXPECT_EQ(FinalScore(*ending, *r.play.GameState), score);
  }
  // Reported and shown as such.
  r.play.GameState->GameInfo->SingleGameDifficulty = Difficulty::Hard;
  auto& screen = r.Transition(ending);
  EXPECT_EQ(screen.summaryScoresValue->Text(), "151");
  ASSERT_EQ(r.meta.reports.size(), 1u);
  EXPECT_EQ(r.meta.reports[0].Scores, 151);
  // Row 1 is the second category: its count is 2 because Ending numbers the counts from 1, and its
  // score is 51.
  EXPECT_EQ(screen.rowValues[1]->Text(), "2");
  // The space before the closing tag is part of the expected text.
  EXPECT_EQ(screen.rowScores[1]->Text(), ColourTag(screen.resultValuesColor) + "51 </color>");
}

TEST(BattleResults, EachResultShowsItsTextMarkAndReason) {
  struct Case {
    Status status;
    Reason reason;
    const char* text;
    const char* reasonText;  // null: no reason shown
    bool win, defeat, endStep;
  };
  // Losing the capital and losing all cities share one text. An unknown reason still shows the
  // defeat and its mark, but hides the reason line.
  const Case cases[] = {
      {Status::Win, Reason::Winner, "Victory", nullptr, true, false, false},
      {Status::Defeat, Reason::LostCapital, "Defeat", "Your capital has fallen.", false, true, false},
      {Status::Defeat, Reason::LostAllCities, "Defeat", "Your capital has fallen.", false, true, false},
      {Status::Defeat, Reason::LostAllUnits, "Defeat", "Your leader has fallen.", false, true, false},
      {Status::Defeat, Reason::Unknown, "Defeat", nullptr, false, true, false},
      {Status::EndStep, Reason::EndTurn, "Final turn", nullptr, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + std::string(" ") + std::to_string(static_cast<int>(c.reason)));
    // A new fixture for each case keeps the recorded reports apart, so the check for no reports
    // speaks of this case alone.
    Results r(GameType::Multiplayer);
    auto& screen = r.Transition(Ending(c.status, c.reason, {10}));
    EXPECT_EQ(screen.battleResultValue->Text(), c.text);
    EXPECT_EQ(Results::Shown(screen.defeatReason), c.reasonText != nullptr);
    if (c.reasonText != nullptr) EXPECT_EQ(screen.defeatReason->Text(), c.reasonText);
    EXPECT_EQ(Results::Shown(screen.winIcon), c.win);
    EXPECT_EQ(Results::Shown(screen.defeatIcon), c.defeat);
    EXPECT_EQ(Results::Shown(screen.endStepIcon), c.endStep);
    // A multiplayer match reports nothing and offers its done button at once.
    EXPECT_TRUE(r.meta.reports.empty());
    EXPECT_TRUE(Results::Shown(screen.doneButton));
    EXPECT_FALSE(Results::Shown(screen.waitingForResponseLocker));
  }
}

// The report goes out and the stored game is removed as soon as the screen is bound, before any
// answer. The answer then does three things at once: it syncs the profile, stores the applied
// reward under the battle's id and swaps the lock for the done button.
TEST(BattleResults, ASinglePlayerReportHoldsTheDoneButtonUntilTheAnswerAndStoresTheReward) {
  Results r(GameType::Singleplayer);
  auto& screen = r.Transition(Ending(Status::Win, Reason::Winner, {30}));
  ASSERT_EQ(r.meta.reports.size(), 1u);
  EXPECT_EQ(r.meta.reports[0].IdBattle, r.play.GameState->IdBattle);
  EXPECT_FALSE(Results::Shown(screen.doneButton));
  EXPECT_TRUE(Results::Shown(screen.waitingForResponseLocker));
  // Only this match's slot is removed.
  ASSERT_EQ(r.meta.removed.size(), 1u);
  EXPECT_EQ(r.meta.removed[0].first, GameType::Singleplayer);
  // Two seconds are less than the lock's own limit of about five, so the button is still held back
  // by the missing answer.
  r.services.Scheduler.Advance(2);
  EXPECT_FALSE(Results::Shown(screen.doneButton));
  Wire::PlayerEndSingleGameResponse answer;
  answer.IdBattle = r.play.GameState->IdBattle;
  answer.AppliedReward = std::make_shared<AppliedMetaReward>();
  answer.AppliedReward->Gold = 40;
  // The callback runs within this call, so the checks below need no frame or scheduler step in
  // between.
  r.meta.answer(answer);
  EXPECT_TRUE(Results::Shown(screen.doneButton));
  EXPECT_FALSE(Results::Shown(screen.waitingForResponseLocker));
  EXPECT_EQ(r.meta.synced, 1);
  // This has to stop the test on failure: the index operator below would insert an empty record,
  // and its null Applied would then be read through.
  ASSERT_TRUE(r.meta.rewards.contains(answer.IdBattle));
  EXPECT_EQ(r.meta.rewards[answer.IdBattle].Applied->Gold, 40);
  EXPECT_FALSE(screen.Locked());
}

TEST(BattleResults, WithoutAnAnswerTheLockLiftsAfterItsTimeEvenWhenTheMatchsTasksAreCancelled) {
  Results r(GameType::Singleplayer);
  auto& screen = r.Transition(Ending(Status::Defeat, Reason::LostCapital, {5}));
  // The lock's timer must not hang on the match's tasks. If it were one of them, this call would
  // drop it and the player would be left on a screen without a done button.
  r.play.Tasks().CancelAll();
  // The two steps bracket the limit: at 4.9 seconds the button is still hidden, at 5.1 it is
  // there.
  r.services.Scheduler.Advance(4.9f);
  EXPECT_FALSE(Results::Shown(screen.doneButton));
  r.services.Scheduler.Advance(0.2f);
  EXPECT_TRUE(Results::Shown(screen.doneButton));
  // An answer that fails to apply is announced, and the screen stays usable.
  r.meta.failSync = true;
  Wire::PlayerEndSingleGameResponse answer;
  answer.IdBattle = r.play.GameState->IdBattle;
  // SyncProfile throws inside this call. The exception must be caught on the way and become one
  // toast; if it got out, it would end the test here.
  r.meta.answer(answer);
  ASSERT_EQ(r.services.Toasts.Shown.size(), 1u);
  EXPECT_TRUE(Results::Shown(screen.doneButton));
  // An answer after the screen has gone finds nothing to lift.
  r.pool.ReleaseView(screen);
  r.meta.failSync = false;
  r.meta.answer(answer);
  // Runs whatever the released screen may still have had scheduled, which must not touch it any
  // more.
  r.services.Scheduler.Advance(10);
}

// The done button closes the match, opens the next screen and then hides the card. The game type
// picks the next screen: tutorial and journey go to the main menu, a raid to its own result, the
// other two to the battle results.
TEST(BattleResults, AJourneyReportsToTheJourneyAndTheDoneButtonLeadsOnByGameType) {
  struct Case {
    GameType type;
    ViewType next;
  };
  for (const Case c : {Case{GameType::Tutorial, ViewType::Menu_MainMenuScreen}, Case{GameType::Journey, ViewType::Menu_MainMenuScreen},
                       Case{GameType::AttackLand, ViewType::Game_RaidResultScreen},
                       Case{GameType::Singleplayer, ViewType::Game_BattleResultsScreen},
                       Case{GameType::Multiplayer, ViewType::Game_BattleResultsScreen}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Results r(c.type);
    // Set to true first, so that the false after OnDone shows that the button ended the match.
    r.play.Playing.Set(true);
    auto& screen = r.Transition(Ending(Status::Win, Reason::Winner, {7}));
    // A journey goes through FinishJourney instead of the single player report, and its done
    // button waits for that callback in the same way. The stored game is then removed by the
    // journey's id.
    if (c.type == GameType::Journey) {
      ASSERT_EQ(r.meta.journeys.size(), 1u);
      EXPECT_TRUE(r.meta.journeys[0].first);
      EXPECT_FALSE(Results::Shown(screen.doneButton));
      r.meta.journeyDone();
      EXPECT_EQ(r.meta.removed.at(0).second, std::optional<std::string>("north"));
    }
    const auto battle = r.play.GameState->IdBattle;
    // An answer without an applied reward is enough to lift the lock.
    if (c.type == GameType::Singleplayer) {
      Wire::PlayerEndSingleGameResponse answer;
      answer.IdBattle = battle;
      r.meta.answer(answer);
    }
    // Written after the answer, so this record replaces anything the answer may have stored. The
    // third number of the rank is the change, the -10 looked for in the results model below.
    r.meta.rewards[battle] = BattleRewardRecord{std::make_shared<AppliedMetaReward>(), RankResult{1200, 1190, -10}, nullptr};
    EXPECT_TRUE(Results::Shown(screen.doneButton));
    screen.OnDone();
    EXPECT_FALSE(r.play.Playing.Get());
    ASSERT_FALSE(r.services.Views.ShownViews.empty());
    const auto& shown = r.services.Views.ShownViews.back();
    EXPECT_EQ(shown.Type, c.next);
    if (c.next == ViewType::Game_BattleResultsScreen) {
      // static_pointer_cast checks nothing at run time, so it is used just where the results
      // screen, which takes a BattleResult, is the expected one.
      auto result = std::static_pointer_cast<BattleResult>(shown.Model);
      EXPECT_EQ(result->BattleId, battle);
      ASSERT_TRUE(result->RankResult.has_value());
      EXPECT_EQ(result->RankResult->IncELO, -10);
    }
    // The hide is the last call: the next screen is already open when the card goes.
    EXPECT_EQ(r.services.Views.Calls.back(), "Hide Game_BattleResultsTransitionScreen");
  }
}

// One result object serves three screens in turn and is changed between them; each of the first
// two is released before the result changes for the next.
TEST(BattleResults, TheResultsScreenShowsTheRewardsOrItsProblemAndGoesBackToBaseOrToThePendingChests) {
  Results r(GameType::Singleplayer);
  auto result = std::make_shared<BattleResult>();
  result->BattleId = r.play.GameState->IdBattle;
  result->PlayerEndGame = Ending(Status::Win, Reason::Winner, {20});
  result->FinalScore = 20;
  result->Match = &r.play;
  result->AppliedMetaReward = std::make_shared<AppliedMetaReward>();
  result->AppliedMetaReward->Gold = 30;
  result->AppliedMetaReward->Gems = 2;
  result->AppliedMetaReward->ChestTypeList =
      std::vector<Torvane::CommonsEntity::RewardContainers::ChestType>{Torvane::CommonsEntity::RewardContainers::ChestType::GreatChest};
  result->RankResult = RankResult{1000, 1012, 12};
  // The record is there to be erased: going back to base must drop the battle's entry, which is
  // checked after the button.
  r.meta.rewards[result->BattleId] = {result->AppliedMetaReward, result->RankResult, nullptr};
  auto& screen = r.Make<BattleResultsScreenView>("Templates/UI/Game/BattleResultsScreen", ViewModel(result));
  EXPECT_EQ(screen.scoresValueText->Text(), "20");
  EXPECT_TRUE(Results::Shown(screen.rewardsContainer));
  EXPECT_FALSE(Results::Shown(screen.problemsWithRewardMessage));
  // Gold, gems and the chest make three rows; the fields left unset add none.
  EXPECT_EQ(screen.Rewards().Count(), 3);
  // Each row shows the icon set's picture of its reward: the currencies' own, a chest its kind's.
  const std::string pictures[] = {"icons/golds", "icons/gems", "icons/greatChest"};
  ASSERT_EQ(screen.rewardsListView->Views().size(), std::size(pictures));
  for (std::size_t i = 0; i < std::size(pictures); ++i) {
    const auto* row = screen.rewardsListView->Views()[i].second;
    ASSERT_TRUE(row->icon != nullptr && row->icon->GetSprite() != nullptr) << pictures[i];
    EXPECT_EQ(row->icon->GetSprite()->Name, pictures[i]);
  }
  EXPECT_TRUE(Results::Shown(screen.battleRanksView));
  // A gain is written with its plus sign.
  EXPECT_EQ(screen.battleRanksView->incScore->Text(), "+12");
  EXPECT_EQ(r.services.Sounds.Played.back(), Torvane::Core::Audio::SoundType::Result01);
  // One pending chest turns the way back into the chest popup; with none left, the same way leads
  // to the main menu.
  r.meta.pendingChests = 1;
  screen.backToBaseButton->OnClick.Invoke();
  EXPECT_FALSE(r.meta.rewards.contains(result->BattleId));
  EXPECT_EQ(r.services.Views.ShownViews.back().Type, ViewType::Popup_PendingChestPopup);
  r.meta.pendingChests = 0;
  // The battle's record went with the first press, so this second call also shows that going back
  // works without one.
  screen.OnBackToBase();
  EXPECT_EQ(r.services.Views.ShownViews.back().Type, ViewType::Menu_MainMenuScreen);
  r.pool.ReleaseView(screen);

  // A reward that holds nothing: no empty rewards block, and no problem either.
  result->AppliedMetaReward = std::make_shared<AppliedMetaReward>();
  auto& empty = r.Make<BattleResultsScreenView>("Templates/UI/Game/BattleResultsScreen", ViewModel(result));
  EXPECT_FALSE(Results::Shown(empty.rewardsContainer));
  EXPECT_FALSE(Results::Shown(empty.problemsWithRewardMessage));
  r.pool.ReleaseView(empty);

  // No applied reward: the problem message instead of the rewards, and no rank box.
  result->AppliedMetaReward = nullptr;
  result->RankResult.reset();
  auto& without = r.Make<BattleResultsScreenView>("Templates/UI/Game/BattleResultsScreen", ViewModel(result));
  EXPECT_FALSE(Results::Shown(without.rewardsContainer));
  EXPECT_TRUE(Results::Shown(without.problemsWithRewardMessage));
  EXPECT_FALSE(Results::Shown(without.battleRanksView));
}

// A raid's records with the meta game: the sacks received of the most it could take, and the
// applied reward with `crates` (none: no crate list).
struct Raid : Results {
  // The screen takes only the battle's id and match from this result in these tests; sacks and
  // crates come from the meta game's record under that id.
  std::shared_ptr<BattleResult> result = std::make_shared<BattleResult>();
  explicit Raid(std::optional<int> crates, int received = 3, int most = 5) : Results(GameType::AttackLand) {
    result->BattleId = Common::Guid::NewGuid();
    result->Match = &play;
    auto raid = std::make_shared<Torvane::CommonsEntity::Lands::ResultAttackRaidRewards>();
    raid->CountReceivedSacks = received;
    raid->MaxCountSack = most;
    auto applied = std::make_shared<AppliedMetaReward>();
    // No value leaves the crate list unset, while 0 makes a list that is there but empty. OK must
    // treat both as nothing to open.
    if (crates) {
      applied->Crates.emplace();
      for (int i = 0; i < *crates; ++i) applied->Crates->push_back(std::make_shared<Torvane::CommonsEntity::RewardContainers::Crate>());
    }
    meta.rewards[result->BattleId] = BattleRewardRecord{applied, std::nullopt, raid};
  }
  RaidResultScreenView& Screen() { return Make<RaidResultScreenView>("Templates/UI/Game/RaidResultScreen", ViewModel(result)); }
  bool AtMainMenu() const {
    return !services.Views.ShownViews.empty() && services.Views.ShownViews.back().Type == ViewType::Menu_MainMenuScreen;
  }
};

TEST(RaidResults, TheReceivedSacksAreFullTheMissingOnesEmptyOrTheProblemWhenARecordIsMissing) {
  {
    Raid r(1);
    auto& screen = r.Screen();
    std::vector<float> shown;
    for (const auto& [item, view] : screen.raidLootPanelListView->Views()) shown.push_back(item->Fullness.Get());
    EXPECT_EQ(shown, (std::vector<float>{1, 1, 1, 0, 0}));
    EXPECT_EQ(screen.recievedSacksValue->Text(), "3");
    EXPECT_TRUE(Results::Shown(screen.lootContainersObject));
    EXPECT_FALSE(Results::Shown(screen.problemsWithRewardMessage));
  }

  for (const bool dropRaid : {true, false}) {
    SCOPED_TRACE(dropRaid);
    Raid missing(1);
    // A reference into the recorder's map, so the record is broken in place, before the screen is
    // made from it.
    auto& record = missing.meta.rewards[missing.result->BattleId];
    if (dropRaid) {
      record.RaidResult = nullptr;
    } else {
      record.Applied = nullptr;
    }
    auto& without = missing.Screen();
    EXPECT_FALSE(Results::Shown(without.lootContainersObject));
    EXPECT_FALSE(Results::Shown(without.totalLootContainerObject));
    EXPECT_TRUE(Results::Shown(without.problemsWithRewardMessage));
    // Even with the applied reward missing and the raid's 3 of 5 still on record, no sacks are
    // listed: the screen needs both records.
    EXPECT_EQ(without.Sacks().Count(), 0);
    // OK still leads to the main menu.
    without.okButton->OnClick.Invoke();
    EXPECT_TRUE(missing.AtMainMenu());
    // With just the raid record dropped, the applied reward still holds a crate, yet OK must not
    // open it.
    EXPECT_EQ(missing.meta.crateOpenings, 0);
  }
}

// With crates, OK starts their opening and stays off the main menu until cratesDone runs; the
// battle's record is kept for that long. Without crates the same press goes straight to the menu.
// The record is gone at the end in either case.
TEST(RaidResults, OkOpensTheCratesFirstWhenThereAreAnyAndLeavesTheBattlesRecords) {
  struct Case {
    std::optional<int> crates;
    bool opens;
  };
  for (const Case c : {Case{2, true}, Case{0, false}, Case{std::nullopt, false}}) {
    // The trace prints -1 for a missing crate list, to tell it from an empty one.
    SCOPED_TRACE(c.crates.value_or(-1));
    Raid r(c.crates);
    auto& screen = r.Screen();
    screen.okButton->OnClick.Invoke();
    EXPECT_EQ(r.meta.crateOpenings, c.opens ? 1 : 0);
    EXPECT_EQ(r.AtMainMenu(), !c.opens);
    if (c.opens) {
      EXPECT_TRUE(r.meta.rewards.contains(r.result->BattleId));
      r.meta.cratesDone();
      EXPECT_TRUE(r.AtMainMenu());
    }
    EXPECT_FALSE(r.meta.rewards.contains(r.result->BattleId));
  }
}

// The end of a seeded match as the player sees it: the transition screen of a win, of a defeat
// and of the turn limit over the board, and the results screen of the win.
TEST(HudScreens, TheBattleResultsOfAWinADefeatAndTheTurnLimit) {
  struct Case {
    Status status;
    Reason reason;
    std::vector<int> scores;
    const char* stored;
  };
  // The scores follow the category order of Ending, and these lists fill all ten, so no row of the
  // stored pictures rests on a default.
  const Case cases[] = {
      {Status::Win, Reason::Winner, {120, 0, 45, 30, 64, 80, 20, 0, 50, 15}, "results_win"},
      {Status::Defeat, Reason::LostCapital, {40, 0, 15, 20, 38, 10, 0, 0, 0, 0}, "results_defeat"},
      {Status::EndStep, Reason::EndTurn, {0, 0, 0, 75, 35, 100, 0, 0, 0, 20}, "results_final_turn"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    const bool won = c.status == Status::Win;
    HudProcess client(std::make_pair(1280, 720));
    // A multiplayer match reports nothing when the card opens, so the card can be shown here
    // before a meta game is registered.
    client.Start({.Seed = 9, .Turns = 4, .Players = 2, .Type = GameType::Multiplayer});
    client.Frames(3);
    client.LookAtCapital();
    auto ending = Ending(c.status, c.reason, c.scores);
    client.views.Show(ViewType::Game_BattleResultsTransitionScreen, ViewModel(ending), Torvane::Core::View::ViewLayer::Popups);
    client.Frames(3);
    client.ExpectMatchesStored(c.stored);
    if (!won) continue;
    // The results screen the card leads to, with the reward the meta game applied.
    RecordingResultsMeta meta;
    auto applied = std::make_shared<AppliedMetaReward>();
    applied->Gold = 120;
    applied->Experience = 35;
    applied->BattlePoints = 8;
    applied->ChestTypeList =
        std::vector<Torvane::CommonsEntity::RewardContainers::ChestType>{Torvane::CommonsEntity::RewardContainers::ChestType::BattleChest};
    // The record must be in place before the card is hidden, as hiding it opens the results
    // screen, which gets its reward and rank from here.
    meta.rewards[client.play.GameState->IdBattle] = BattleRewardRecord{applied, RankResult{1180, 1204, 24}, nullptr};
    // The card is hidden, not answered with its done button: closing it is enough to lead on.
    client.views.Hide(ViewType::Game_BattleResultsTransitionScreen, nullptr);
    client.Frames(4);
    ASSERT_TRUE(client.views.IsShown(ViewType::Game_BattleResultsScreen));
    client.ExpectMatchesStored("results_screen_win");
  }
}

// The end-of-match card is what the match waits for: Escape on the window leaves it up, and a card
// closed some other way (the popups hidden) still leads on to the results screen, once.
TEST(BattleResults, EscapeLeavesTheEndOfMatchCardUpAndACardClosedOtherwiseStillLeadsToTheResults) {
  HudProcess client(std::make_pair(1280, 720));
  client.Start({.Seed = 9, .Turns = 4, .Players = 2, .Type = GameType::Multiplayer});
  client.Frames(3);
  RecordingResultsMeta meta;
  int results = 0;
  // Adds 1 when the results screen opens and 0 for other events, so a second opening would show in
  // the count.
  client.views.Events.AddListener([&](const Torvane::Core::View::ViewsEventType& e, const ViewType& v) {
    results += e == Torvane::Core::View::ViewsEventType::OpenView && v == ViewType::Game_BattleResultsScreen;
  });
  client.views.Show(ViewType::Game_BattleResultsTransitionScreen, ViewModel(Ending(Status::EndStep, Reason::EndTurn, {10})),
                    Torvane::Core::View::ViewLayer::Popups);
  client.Frames(3);
  // Press and release are posted in separate frames, so that each press is seen as its own. Three
  // of them also cover a card that would give way to a repeated key.
  for (int press = 0; press < 3; ++press) {
    client.window->PostKey(Torvane::Platform::KeyCode::Escape, true);
    client.Frame();
    client.window->PostKey(Torvane::Platform::KeyCode::Escape, false);
    client.Frames(2);
  }
  EXPECT_TRUE(client.views.IsShown(ViewType::Game_BattleResultsTransitionScreen));
  // The match still counts as playing while the card is up; it ends when the card closes,
  // whichever way that happens.
  EXPECT_TRUE(client.play.Playing.Get());
  EXPECT_EQ(results, 0);
  client.views.HidePopup();
  client.Frames(3);
  EXPECT_FALSE(client.play.Playing.Get());
  EXPECT_TRUE(client.views.IsShown(ViewType::Game_BattleResultsScreen));
  // Exactly one: the closing of the card and the end of the match must not each open the results.
  EXPECT_EQ(results, 1);
}

// The raid result screen as the player sees it: three sacks carried off of five.
TEST(HudScreens, TheRaidResultScreen) {
  HudProcess client(std::make_pair(1280, 720));
  client.Start({.Seed = 9, .Turns = 4});
  client.Frames(3);
  // Declared after the client, so it is destroyed first and unregistered while the client still
  // stands.
  RecordingResultsMeta meta;
  auto result = std::make_shared<BattleResult>();
  result->BattleId = Common::Guid::NewGuid();
  result->Match = &client.play;
  auto raid = std::make_shared<Torvane::CommonsEntity::Lands::ResultAttackRaidRewards>();
  raid->CountReceivedSacks = 3;
  raid->MaxCountSack = 5;
  // The applied reward is empty but must not be null, or the screen would show its problem message
  // instead of the sacks.
  meta.rewards[result->BattleId] = BattleRewardRecord{std::make_shared<AppliedMetaReward>(), std::nullopt, raid};
  client.views.SwitchMain(ViewType::Game_RaidResultScreen, ViewModel(result), Torvane::Core::View::ViewLayer::Main);
  client.Frames(3);
  client.ExpectMatchesStored("raid_result");
}

}  // namespace
}  // namespace MatchHudTests
