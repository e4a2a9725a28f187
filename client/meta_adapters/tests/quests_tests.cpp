// The game quests: what each kind counts from the match model and the meta game's events, the
// progress steps, a missing payload and the debug text (the adapter: quests_adapter_tests).
#include <gtest/gtest.h>

#include "QuestsWorld.h"
#include "app/ILogger.h"
#include "app/Log.h"

namespace Torvane::Core::Adapters {
namespace {

using namespace QuestTests;

// One event (or coin change) against one quest: the progress it leaves and the toast it shows.
TEST(GameQuests, EachKindCountsOnlyTheEventsItsRecordAsksFor) {
  using Setup = std::function<void(Q::GameQuestParameters&)>;
  using Act = std::function<void(QuestsWorld&)>;
  // One row is one independent run: setup edits the record before the quest is added, act fires
  // the events once play has begun, and progress and toast are what must be left afterwards. The
  // name goes into the failure trace, so a failing row can be found in the table.
  struct Case {
    const char* name;
    Kind kind;
    Setup setup;
    Act act;
    std::int32_t progress;
    const char* toast;  // null: no toast
  };
  // Leaves the record as QuestRecord made it. Rows with it show what a kind demands when no filter
  // is set: a killed unit must still be an enemy's and killed by the user.
  const Setup any = [](Q::GameQuestParameters&) {};
  // Many neighbouring rows differ in one thing, so a quest that ignored its filter would fail one
  // of them. The rows also rest on the world's own match and end lines: the user's city is at
  // level 2 (target 2 counts, target 3 does not), the difficulty is Easy, there is one opponent
  // and the user's tribe is Europeans. Changing those in the world changes the results here. Coin
  // rows count the amount instead of events: 15 to 5 adds 10 and shows no toast.
  const Case cases[] = {
      {"a capture from anyone", Kind::CaptureCity, any, [](QuestsWorld& w) { w.Map(MapEventType::PlayerCaptureCity, PlayerId("CD34")); }, 1, "Capture city progress +1"},
      {"a player's city is no village", Kind::CaptureCity, [](auto& q) { q.CaptureCityIsTargetVillage = true; },
       [](QuestsWorld& w) { w.Map(MapEventType::PlayerCaptureCity, PlayerId("CD34")); }, 0, nullptr},
      {"a village", Kind::CaptureCity, [](auto& q) { q.CaptureCityIsTargetVillage = true; },
       [](QuestsWorld& w) { w.Map(MapEventType::PlayerCaptureCity, PlayerId::CityBot()); }, 1, "Capture city progress +1"},
      {"another map event", Kind::CaptureCity, any, [](QuestsWorld& w) { w.Map(MapEventType::PlayerLostCity, PlayerId("CD34")); }, 0, nullptr},
      {"the user's building", Kind::CreateBuilding, any,
       [](QuestsWorld& w) { w.Map(MapEventType::CreateBuilding, w.BuildingOf(w.user->Id, BuildingType::Farm)); }, 1, "Create building progress +1"},
      {"an enemy's building is built", Kind::CreateBuilding, any,
       [](QuestsWorld& w) { w.Map(MapEventType::CreateBuilding, w.BuildingOf(w.enemy->Id, BuildingType::Farm)); }, 0, nullptr},
      {"a building of another type", Kind::CreateBuilding, [](auto& q) { q.CreateBuildingTargetBuilding = BuildingType::Market; },
       [](QuestsWorld& w) { w.Map(MapEventType::CreateBuilding, w.BuildingOf(w.user->Id, BuildingType::Farm)); }, 0, nullptr},
      {"a building of the type", Kind::CreateBuilding, [](auto& q) { q.CreateBuildingTargetBuilding = BuildingType::Market; },
       [](QuestsWorld& w) { w.Map(MapEventType::CreateBuilding, w.BuildingOf(w.user->Id, BuildingType::Market)); }, 1, "Create building progress +1"},
      {"an enemy's building destroyed", Kind::DestroyBuilding, any,
       [](QuestsWorld& w) { w.Map(MapEventType::DestroyBuilding, w.BuildingOf(w.enemy->Id, BuildingType::Farm)); }, 1, "Destroy building progress +1"},
      {"the user's building destroyed", Kind::DestroyBuilding, any,
       [](QuestsWorld& w) { w.Map(MapEventType::DestroyBuilding, w.BuildingOf(w.user->Id, BuildingType::Farm)); }, 0, nullptr},
      {"the user's unit trained", Kind::CreateUnit, [](auto& q) { q.CreateUnitTargetType = Unit::Archer; },
       [](QuestsWorld& w) { w.Units(UnitsEventType::CreateUnit, w.UnitOf(w.user->Id, Unit::Archer)); }, 1, "Create unit progress +1"},
      {"a unit of another type trained", Kind::CreateUnit, [](auto& q) { q.CreateUnitTargetType = Unit::Archer; },
       [](QuestsWorld& w) { w.Units(UnitsEventType::CreateUnit, w.UnitOf(w.user->Id, Unit::Spearman)); }, 0, nullptr},
      {"an enemy's unit trained", Kind::CreateUnit, any,
       [](QuestsWorld& w) { w.Units(UnitsEventType::CreateUnit, w.UnitOf(w.enemy->Id, Unit::Spearman)); }, 0, nullptr},
      {"an enemy the user killed", Kind::KillUnit, [](auto& q) { q.KillUnitTargetType = Unit::Warrior; },
       [](QuestsWorld& w) { w.Units(UnitsEventType::DestroyUnit, w.KilledByUser(Unit::Warrior)); }, 1, "Kill unit progress +1"},
      {"an enemy of another type the user killed", Kind::KillUnit, [](auto& q) { q.KillUnitTargetType = Unit::Warrior; },
       [](QuestsWorld& w) { w.Units(UnitsEventType::DestroyUnit, w.KilledByUser(Unit::Archer)); }, 0, nullptr},
      {"an enemy someone else killed", Kind::KillUnit, any,
       [](QuestsWorld& w) { w.Units(UnitsEventType::DestroyUnit, w.UnitOf(w.enemy->Id, Unit::Warrior)); }, 0, nullptr},
      {"the user's unit destroyed", Kind::KillUnit, any,
       [](QuestsWorld& w) { w.Units(UnitsEventType::DestroyUnit, w.UnitOf(w.user->Id, Unit::Warrior)); }, 0, nullptr},
      {"the user's city reaching the level", Kind::LevelUpCity, [](auto& q) { q.LevelUpCityTargetLevel = 2; },
       [](QuestsWorld& w) { w.Map(MapEventType::ChangedCityLevel, w.city->Id()); }, 1, "\u0421ity levelup progress +1"},
      {"the user's city at another level", Kind::LevelUpCity, [](auto& q) { q.LevelUpCityTargetLevel = 3; },
       [](QuestsWorld& w) { w.Map(MapEventType::ChangedCityLevel, w.city->Id()); }, 0, nullptr},
      {"a city that is not the user's", Kind::LevelUpCity, [](auto& q) { q.LevelUpCityTargetLevel = 2; },
       [](QuestsWorld& w) { w.Map(MapEventType::ChangedCityLevel, Common::Guid::NewGuid()); }, 0, nullptr},
      {"a harvest of the kind", Kind::ResourceGathering, [](auto& q) { q.ResourceGatheringTargetType = Gathering::HarvestFish; },
       [](QuestsWorld& w) { w.Map(MapEventType::ResourceGathering, Gathering::HarvestFish); }, 1, "Resourse gathering progress +1"},
      {"a harvest of another kind", Kind::ResourceGathering, [](auto& q) { q.ResourceGatheringTargetType = Gathering::HarvestFish; },
       [](QuestsWorld& w) { w.Map(MapEventType::ResourceGathering, Gathering::HarvestFruit); }, 0, nullptr},
      {"any terraforming", Kind::Terraform, any, [](QuestsWorld& w) { w.Map(MapEventType::TerraformTile, Terraforming::GrowForest); }, 1, "Terraform progress +1"},
      {"another terraforming", Kind::Terraform, [](auto& q) { q.TerraformTargetType = Terraforming::RaiseHill; },
       [](QuestsWorld& w) { w.Map(MapEventType::TerraformTile, Terraforming::GrowForest); }, 0, nullptr},
      {"coins spent from 15 to 5", Kind::SpendCoins, any,
       [](QuestsWorld& w) { w.user->Coins.SetValue(15), w.user->Coins.SetValue(5); }, 10, nullptr},
      {"coins spent down to 0", Kind::SpendCoins, any,
       [](QuestsWorld& w) { w.user->Coins.SetValue(10), w.user->Coins.SetValue(0); }, 0, nullptr},
      {"coins gained", Kind::SpendCoins, any, [](QuestsWorld& w) { w.user->Coins.SetValue(5), w.user->Coins.SetValue(15); }, 0, nullptr},
      {"coins spent in another game type", Kind::SpendCoins, [](auto& q) { q.SpendCoinsTypeGame = GameType::Multiplayer; },
       [](QuestsWorld& w) { w.user->Coins.SetValue(15), w.user->Coins.SetValue(5); }, 0, nullptr},
      {"a tribe bought", Kind::Unlock, any, [](QuestsWorld& w) { w.Meta(MetaGameEventType::Unlock, Q::UnlockTaskEntityType::Tribe); }, 1, "Unlocking progress +1"},
      {"a tribe for a technology quest", Kind::Unlock, [](auto& q) { q.UnlockTargetType = Q::UnlockTaskEntityType::Technology; },
       [](QuestsWorld& w) { w.Meta(MetaGameEventType::Unlock, Q::UnlockTaskEntityType::Tribe); }, 0, nullptr},
      {"a single-player win", Kind::WinSingleplayerGame, [](auto& q) { q.WinSingleplayerGameTargetDifficulty = Difficulty::Easy; },
       [](QuestsWorld& w) { w.Meta(MetaGameEventType::WinSingleGame, w.EndLine(w.user->Id, Status::Win)); }, 1, "Win SP game progress +1"},
      {"a win at another difficulty", Kind::WinSingleplayerGame, [](auto& q) { q.WinSingleplayerGameTargetDifficulty = Difficulty::Hard; },
       [](QuestsWorld& w) { w.Meta(MetaGameEventType::WinSingleGame, w.EndLine(w.user->Id, Status::Win)); }, 0, nullptr},
      {"another player's win line", Kind::WinSingleplayerGame, any,
       [](QuestsWorld& w) { w.Meta(MetaGameEventType::WinSingleGame, w.EndLine(w.enemy->Id, Status::Win)); }, 0, nullptr},
      {"a turn-limit end survived", Kind::SurviveSingleplayerGame, [](auto& q) { q.SurviveSingleplayerGameTargetCountOpponents = 1; },
       [](QuestsWorld& w) { w.Meta(MetaGameEventType::SurviveSingleGame, w.EndLine(w.user->Id, Status::EndStep)); }, 1, "Survive SP game progress +1"},
      {"a match of more opponents survived", Kind::SurviveSingleplayerGame, [](auto& q) { q.SurviveSingleplayerGameTargetCountOpponents = 3; },
       [](QuestsWorld& w) { w.Meta(MetaGameEventType::SurviveSingleGame, w.EndLine(w.user->Id, Status::EndStep)); }, 0, nullptr},
      {"a survive event without the user's line", Kind::SurviveSingleplayerGame, any,
       [](QuestsWorld& w) { w.Meta(MetaGameEventType::SurviveSingleGame, std::any()); }, 0, nullptr},
      {"a multiplayer win", Kind::WinMultiplayerGame, any,
       [](QuestsWorld& w) { w.Meta(MetaGameEventType::WinMultiplayerGame, w.EndLine(w.user->Id, Status::Win)); }, 1, "Battle Quest progress +1"},
      {"a turn-limit end is no win", Kind::WinMultiplayerGame, any,
       [](QuestsWorld& w) { w.Meta(MetaGameEventType::WinMultiplayerGame, w.EndLine(w.user->Id, Status::EndStep)); }, 0, nullptr},
      {"a multiplayer match survived", Kind::SurviveMultiplayerGame, any,
       [](QuestsWorld& w) { w.Meta(MetaGameEventType::SurviveMultiplayerGame, w.EndLine(w.user->Id, Status::Win)); }, 1, "Survive MP game progress +1"},
      {"a defeat survives nothing", Kind::SurviveMultiplayerGame, any,
       [](QuestsWorld& w) { w.Meta(MetaGameEventType::SurviveMultiplayerGame, w.EndLine(w.user->Id, Status::Defeat)); }, 0, nullptr},
      {"the user's tribe", Kind::Terraform, [](auto& q) { q.NeedTribe = Tribe::Europeans; },
       [](QuestsWorld& w) { w.Map(MapEventType::TerraformTile, Terraforming::GrowForest); }, 1, "Terraform progress +1"},
      {"another tribe", Kind::Unlock, [](auto& q) { q.NeedTribe = Tribe::Japanese; },
       [](QuestsWorld& w) { w.Meta(MetaGameEventType::Unlock, Q::UnlockTaskEntityType::Tribe); }, 0, nullptr},
      {"a claimed quest", Kind::Terraform, [](auto& q) { q.IsCompleted = true; },
       [](QuestsWorld& w) { w.Map(MapEventType::TerraformTile, Terraforming::GrowForest); }, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QuestsWorld w;
    // The target of 20 is above the largest progress in the table, the 10 coins, so the cap at the
    // target shapes none of the expected values.
    auto record = QuestRecord(c.kind, 20);
    // The filters go in before the quest is added, so it starts with them set; the claimed row
    // needs this for its IsCompleted too.
    c.setup(*record);
    w.Add(record);
    // Play starts after the quest is added because match kinds begin to count at the next start of
    // play. With the two lines swapped, the rows that expect progress from map events would stay
    // at 0.
    w.play.Playing.Set(true);
    c.act(w);
    EXPECT_EQ(record->Value, c.progress);
    // The whole list is compared, so a second toast fails the row as surely as a missing one, and
    // a null toast requires an empty list.
    EXPECT_EQ(w.services.Toasts.Shown, c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
  }
}

// Steps stop at the target, and every step that ends there announces it.
TEST(GameQuests, ProgressStopsAtTheTargetAndEachStepThereAnnouncesIt) {
  QuestsWorld w;
  auto record = QuestRecord(Kind::Terraform, 2);
  auto quest = w.Add(record);
  // Clears any mark left by adding the quest, so the Dirty checked below comes from the progress
  // steps.
  w.adapter.DirtyReset();
  w.play.Playing.Set(true);
  // Three steps against a target of 2: the value goes 1, 2, 2. The second step reaches the target
  // and the third is held there.
  for (int i = 0; i < 3; ++i) w.Map(MapEventType::TerraformTile, Terraforming::GrowForest);
  EXPECT_EQ(record->Value, 2);
  EXPECT_TRUE(quest->IsQuestProgressMax());
  // Two announcements, from the second and the third step. The event says that a step ended at the
  // target, not that the value has just got there, so a listener must cope with repeats.
  EXPECT_EQ(w.Fired(MetaGameEventType::QuestProgressMax), 2);
  EXPECT_TRUE(w.adapter.Dirty);
  quest->ResetProgressQuest();
  EXPECT_EQ(record->Value, 0);
  EXPECT_EQ(w.Fired(MetaGameEventType::QuestProgressMax), 2);
}

// Match kinds count from the next start of play until the player leaves; unloaded, nothing.
TEST(GameQuests, MatchQuestsCountOnlyFromTheNextStartOfPlayUntilTheMatchIsLeft) {
  QuestsWorld w;
  // Play is already on when the quest is added, so the quest has missed this start and the first
  // harvest leaves it at 0.
  w.play.Playing.Set(true);
  auto record = QuestRecord(Kind::ResourceGathering, 10);
  auto quest = w.Add(record);
  w.Map(MapEventType::ResourceGathering, Gathering::HarvestFish);
  EXPECT_EQ(record->Value, 0);  // made while playing
  w.play.Playing.Set(false);
  w.play.Playing.Set(true);
  w.Map(MapEventType::ResourceGathering, Gathering::HarvestFish);
  EXPECT_EQ(record->Value, 1);
  w.play.Playing.Set(false);
  w.Map(MapEventType::ResourceGathering, Gathering::HarvestFish);
  EXPECT_EQ(record->Value, 1);
  // Unloading must also end the wait for the next start of play. If it dropped just the map
  // events, setting Playing below would hook the quest up again and the last harvest would make
  // the value 2.
  quest->OnUnload();
  w.play.Playing.Set(true);
  w.Map(MapEventType::ResourceGathering, Gathering::HarvestFish);
  EXPECT_EQ(record->Value, 1);
  // The event itself is checked for leftovers, since a listener that stays behind without counting
  // would not show in the value.
  EXPECT_EQ(w.play.MapEvents.Size(), 0);
}

// The login quest follows the run of days: seeing the same count again (a restart) adds nothing.
TEST(GameQuests, TheLoginQuestFollowsTheRunOfDaysAndARestartAddsNothing) {
  QuestsWorld w;
  // The run stands at 3 before the quest exists, so the quest has to read the current count when
  // it is added and not wait for a change. Play is not started here: this kind counts outside a
  // match.
  w.loginDays.Set(3);
  auto record = QuestRecord(Kind::LoginDaysRunning, 5);
  auto quest = w.Add(record);
  EXPECT_EQ(record->Value, 3);
  // The days replace the value and are not added to it. A second start with the run still at 3
  // leaves 3, where adding would give 6, cut to the target of 5.
  w.adapter.Start();  // the quests start again
  EXPECT_EQ(record->Value, 3);
  w.loginDays.Set(4);
  EXPECT_EQ(record->Value, 4);
  // Progress of this kind can fall: the shorter run overwrites the 4 with 1, so the value can't be
  // taken as one that just grows.
  w.loginDays.Set(1);  // the run was broken
  EXPECT_EQ(record->Value, 1);
  w.loginDays.Set(9);
  EXPECT_EQ(record->Value, 5);
}

// This kind follows the profile's completed tutorials and not the match events, so no play is
// started. Completing a tutorial outside the first journey battle leaves the value at 0.
TEST(GameQuests, TheFirstJourneyBattleCountsOnceItsTutorialIsCompleted) {
  QuestsWorld w;
  Profile profile;
  w.adapter.profile = &profile;
  auto record = QuestRecord(Kind::EndTutorialBattle, 1);
  w.Add(record);
  profile.CompletedTutorial.Add(Tutorial::Quests);
  EXPECT_EQ(record->Value, 0);
  profile.CompletedTutorial.Add(Tutorial::Journey01);
  profile.CompletedTutorial.Add(Tutorial::Journey01Claim);
  EXPECT_EQ(record->Value, 1);
}

// Errors go to the installed log for the life of the object.
struct RecordingLog final : ILogger {
  // Warnings, errors and exceptions land here in the order they were logged. A test that compares
  // the whole list therefore also fails on a message it did not expect.
  std::vector<std::string> Errors;
  // The log is handed a pointer to this object, so the destructor has to take it out again;
  // otherwise later messages would go to a destroyed logger.
  RecordingLog() { Log::InitLogger(this); }
  ~RecordingLog() override { Log::ResetLogger(this); }
  std::vector<std::string> AvalibleClass() override { return {}; }
  void Debug(const std::string&) override {}
  void Warning(const std::string& message) override { Errors.push_back("warning: " + message); }
  void Error(const std::string& message) override { Errors.push_back(message); }
  void Exception(const std::exception& failure) override { Errors.push_back(failure.what()); }
};

TEST(GameQuests, AMissingPayloadIsLoggedAndCountsNothing) {
  // Declared before the world and so destroyed after it: what the world logs while it is torn down
  // still finds a live logger.
  RecordingLog log;
  QuestsWorld w;
  auto building = QuestRecord(Kind::CreateBuilding, 3);
  auto unlock = QuestRecord(Kind::Unlock, 3);
  w.Add(building);
  w.Add(unlock);
  w.play.Playing.Set(true);
  // Two ways for a payload to be missing. Here the type is right but the pointer is null; the
  // unlock event below carries a string in place of an UnlockTaskEntityType. Both must end in a
  // log line, not in an exception or a null access.
  w.Map(MapEventType::CreateBuilding, std::shared_ptr<CG::Building>());
  w.Meta(MetaGameEventType::Unlock, std::string("tribe"));
  EXPECT_EQ(log.Errors, (std::vector<std::string>{"No created building for quest sended", "No unlocked item for quest sended"}));
  EXPECT_EQ(building->Value + unlock->Value, 0);
}

TEST(GameQuests, TheDebugTextListsTheRecordThenTheKindsOwnFields) {
  // The base class leaves the description to the kinds: even with a record in place it throws
  // rather than returning a partial text.
  QuestsEntity::BaseGameQuest plain;
  plain.Params = QuestRecord(Kind::None);
  // Written as a try block because both the exception's type and its message are checked. Another
  // exception type is not caught here and fails the test.
  try {
    (void)plain.GetDebugDescription();
    ADD_FAILURE() << "the base describes nothing";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Must override method");
  }
  auto quest = QuestsEntity::MakeGameQuest(Kind::WinSingleplayerGame);
  quest->Params = QuestRecord(Kind::WinSingleplayerGame, 4);
  quest->Params->WinSingleplayerGameTargetDifficulty = Difficulty::Hard;
  quest->Params->NeedTribe = Tribe::Persians;
  const std::string text = quest->GetDebugDescription();
  // Searching backwards from position 0 can match just at the beginning, so rfind gives 0 when the
  // text starts with these two lines and npos otherwise.
  EXPECT_EQ(text.rfind("IdQuest " + quest->Params->IdQuest.ToString() + "\nTypeGameQuest WinSingleplayerGame\n", 0), 0u);
  EXPECT_NE(text.find("\nMaxValue 4\nIsCompleted False\n"), std::string::npos);
  // A row of 23 dashes parts the common fields from the kind's own. The common part lists unset
  // fields too, such as the unit type printed as None.
  EXPECT_NE(text.find("\nNeedTribe Persians\nNeedUnitType None\n" + std::string(23, '-') +
                      "\nWinSingleplayerGameTargetDifficulty Hard\nWinSingleplayerGameTargetCountOpponents 0"),
            std::string::npos);
  EXPECT_EQ(text.back(), '0');
  // 17 is cast to a kind that the factory does not know; it throws instead of giving back a null
  // quest.
  EXPECT_THROW(QuestsEntity::MakeGameQuest(static_cast<Kind>(17)), std::out_of_range);
}

// A server list with one quest more and one fewer: the new one is made and started, the missing
// one stopped and dropped; the kept one keeps its record and progress and takes the claim state.
}  // namespace
}  // namespace Torvane::Core::Adapters
