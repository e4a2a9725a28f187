// The game quests and their adapter: what each kind counts from the match model and the meta
// game's events, the progress steps, the merge of the server's lists, the badge, the claim's
// answers, and the progress reports and claims against the real meta server with two accounts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AdapterStore.h"
#include "MatchFakes.h"
#include "MetaServerHarness.h"
#include "QuestSettings.h"
#include "app/ILogger.h"
#include "app/Log.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/QuestsAdapter.h"
#include "meta_wire/ProgressRecords.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/end_game/PlayerEndGame.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace Torvane::Core::Adapters {
namespace {

namespace CG = CommonsEntity::CoreGame;
namespace Q = CommonsEntity::GameQuests;
namespace Wire = CommonsEntity::NetworkCommunication::ServerClientDataEntities;
using CG::PlayerId;
using Kind = Q::TypeGameQuestEnum;
using Adapters::MetaGameEventType;
using MatchClient::MapEventType;
using MatchClient::UnitsEventType;
using Unit = CG::CoreGameEnums::UnitTypeEnum;
using BuildingType = CG::CoreGameEnums::BuildingTypeEnum;
using Gathering = CG::CoreGameEnums::ResourceGatheringTypeEnum;
using Terraforming = CG::CoreGameEnums::TerraformingTypeEnum;
using Difficulty = CG::CoreGameEnums::SingleGameDifficultyEnum;
using Status = CG::Enums::ResultGameActionTypeEnum;
using GameType = CG::Enums::GameTypeEnum;
using Tribe = CG::TribesEnum;
using Tutorial = CommonsEntity::MetaGame::Tutorial::TutorialType;

std::shared_ptr<Q::GameQuestParameters> QuestRecord(Kind kind, std::int32_t target = 1) {
  auto quest = std::make_shared<Q::GameQuestParameters>();
  quest->IdQuest = Common::Guid::NewGuid();
  quest->TypeGameQuest = kind;
  quest->TargetValue = target;
  quest->Duration = Common::TimeSpan(1, 0, 0, 0);
  return quest;
}

// A match in the client's model (never started: the test sets Playing), a user and an enemy,
// the meta game's channel, and the quests adapter over them without a server.
struct QuestsWorld {
  MatchClientTests::Services services;
  MatchClient::CorePlay play{services.Wiring()};
  Adapters::MetaGameEvents meta;
  Common::DataKeepers::Holder<int> loginDays{1};
  std::shared_ptr<CG::Player> user = std::make_shared<CG::Player>();
  std::shared_ptr<CG::Player> enemy = std::make_shared<CG::Player>();
  std::shared_ptr<CG::City> city = std::make_shared<CG::City>();
  std::vector<std::pair<MetaGameEventType, std::any>> metaFired;
  QuestsAdapter adapter;

  QuestsWorld() {
    auto state = std::make_shared<CG::GameState>();
    state->GameInfo = std::make_shared<CG::GameInfoEntity>();
    state->GameInfo->TypeGame = GameType::Singleplayer;
    state->GameInfo->MaxPlayers = 2;
    state->GameInfo->SingleGameDifficulty = Difficulty::Easy;
    user->Id = PlayerId("AB12");
    user->Tribe = Tribe::Europeans;
    enemy->Id = PlayerId("CD34");
    state->Players.Add(user->Id, user);
    state->Players.Add(enemy->Id, enemy);
    city->SetId(Common::Guid::NewGuid());
    city->PlayerId = user->Id;
    city->Level.Set(1);
    user->Cities.Add(city->Id(), city);
    play.GameState = state;
    play.PlayerId = user->Id;
    meta.AddListener([this](const MetaGameEventType& type, const std::any& payload) { metaFired.emplace_back(type, payload); });
    adapter.corePlay = &play;
    adapter.metaGameEvents = &meta;
    adapter.loginDaysInRow = &loginDays;
    adapter.toast = &services.Toasts;
  }
  // A quest of the kind made through the adapter (started at once), counting from the next start
  // of play.
  std::shared_ptr<QuestsAdapter::Quest> Add(const std::shared_ptr<Q::GameQuestParameters>& record) {
    QuestsAdapter::QuestList list;
    for (const auto& quest : adapter.Quests) list.push_back(quest->Params);
    list.push_back(record);
    adapter.UpdateQuest(list);
    for (const auto& quest : adapter.Quests)
      if (quest->Params == record) return quest;
    return nullptr;
  }
  std::shared_ptr<CG::Building> BuildingOf(const PlayerId& owner, BuildingType type) const {
    auto building = std::make_shared<CG::Building>();
    building->PlayerId = owner;
    building->TypeBuilding = type;
    return building;
  }
  std::shared_ptr<CG::Unit> UnitOf(const PlayerId& owner, Unit type) const {
    auto unit = std::make_shared<CG::Unit>();
    unit->Id = Common::Guid::NewGuid();
    unit->PlayerId = owner;
    unit->UnitType = type;
    unit->Attribute = std::make_shared<CG::UnitAttribute>();
    unit->Attribute->UnitType = type;
    return unit;
  }
  // An enemy unit that the user killed (its kill is in the user's statistics).
  std::shared_ptr<CG::Unit> KilledByUser(Unit type) const {
    auto unit = UnitOf(enemy->Id, type);
    auto kill = std::make_shared<CG::KilledUnitStatistic>();
    kill->IdUnit = unit->Id;
    kill->IdPlayer = enemy->Id;
    kill->TypeUnit = type;
    user->StatisticsManager->KilledUnits.push_back(kill);
    return unit;
  }
  std::any EndLine(const PlayerId& id, Status status) const {
    auto line = std::make_shared<CG::EndGame::PlayerEndGame>();
    line->Id = id;
    line->Status = status;
    return std::any(line);
  }
  void Map(MapEventType type, std::any payload) { play.MapEvents.Fire(type, payload); }
  void Units(UnitsEventType type, std::shared_ptr<CG::Unit> unit) { play.UnitEvents.Fire(type, unit); }
  void Meta(MetaGameEventType type, std::any payload) { meta.Fire(type, payload); }
  int Fired(MetaGameEventType type) const {
    int n = 0;
    for (const auto& [t, payload] : metaFired) n += t == type;
    return n;
  }
};

// One event (or coin change) against one quest: the progress it leaves and the toast it shows.
TEST(GameQuests, EachKindCountsOnlyTheEventsItsRecordAsksFor) {
  using Setup = std::function<void(Q::GameQuestParameters&)>;
  using Act = std::function<void(QuestsWorld&)>;
  struct Case {
    const char* name;
    Kind kind;
    Setup setup;
    Act act;
    std::int32_t progress;
    const char* toast;  // null: no toast
  };
  const Setup any = [](Q::GameQuestParameters&) {};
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
    auto record = QuestRecord(c.kind, 20);
    c.setup(*record);
    w.Add(record);
    w.play.Playing.Set(true);
    c.act(w);
    EXPECT_EQ(record->Value, c.progress);
    EXPECT_EQ(w.services.Toasts.Shown, c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
  }
}

// Steps stop at the target, and every step that ends there announces it.
TEST(GameQuests, ProgressStopsAtTheTargetAndEachStepThereAnnouncesIt) {
  QuestsWorld w;
  auto record = QuestRecord(Kind::Terraform, 2);
  auto quest = w.Add(record);
  w.adapter.DirtyReset();
  w.play.Playing.Set(true);
  for (int i = 0; i < 3; ++i) w.Map(MapEventType::TerraformTile, Terraforming::GrowForest);
  EXPECT_EQ(record->Value, 2);
  EXPECT_TRUE(quest->IsQuestProgressMax());
  EXPECT_EQ(w.Fired(MetaGameEventType::QuestProgressMax), 2);
  EXPECT_TRUE(w.adapter.Dirty);
  quest->ResetProgressQuest();
  EXPECT_EQ(record->Value, 0);
  EXPECT_EQ(w.Fired(MetaGameEventType::QuestProgressMax), 2);
}

// Match kinds count from the next start of play until the player leaves; unloaded, nothing.
TEST(GameQuests, MatchQuestsCountOnlyFromTheNextStartOfPlayUntilTheMatchIsLeft) {
  QuestsWorld w;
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
  quest->OnUnload();
  w.play.Playing.Set(true);
  w.Map(MapEventType::ResourceGathering, Gathering::HarvestFish);
  EXPECT_EQ(record->Value, 1);
  EXPECT_EQ(w.play.MapEvents.Size(), 0);
}

// The login quest follows the run of days: seeing the same count again (a restart) adds nothing.
TEST(GameQuests, TheLoginQuestFollowsTheRunOfDaysAndARestartAddsNothing) {
  QuestsWorld w;
  w.loginDays.Set(3);
  auto record = QuestRecord(Kind::LoginDaysRunning, 5);
  auto quest = w.Add(record);
  EXPECT_EQ(record->Value, 3);
  w.adapter.Start();  // the quests start again
  EXPECT_EQ(record->Value, 3);
  w.loginDays.Set(4);
  EXPECT_EQ(record->Value, 4);
  w.loginDays.Set(1);  // the run was broken
  EXPECT_EQ(record->Value, 1);
  w.loginDays.Set(9);
  EXPECT_EQ(record->Value, 5);
}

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
  std::vector<std::string> Errors;
  RecordingLog() { Log::InitLogger(this); }
  ~RecordingLog() override { Log::ResetLogger(this); }
  std::vector<std::string> AvalibleClass() override { return {}; }
  void Debug(const std::string&) override {}
  void Warning(const std::string& message) override { Errors.push_back("warning: " + message); }
  void Error(const std::string& message) override { Errors.push_back(message); }
  void Exception(const std::exception& failure) override { Errors.push_back(failure.what()); }
};

TEST(GameQuests, AMissingPayloadIsLoggedAndCountsNothing) {
  RecordingLog log;
  QuestsWorld w;
  auto building = QuestRecord(Kind::CreateBuilding, 3);
  auto unlock = QuestRecord(Kind::Unlock, 3);
  w.Add(building);
  w.Add(unlock);
  w.play.Playing.Set(true);
  w.Map(MapEventType::CreateBuilding, std::shared_ptr<CG::Building>());
  w.Meta(MetaGameEventType::Unlock, std::string("tribe"));
  EXPECT_EQ(log.Errors, (std::vector<std::string>{"No created building for quest sended", "No unlocked item for quest sended"}));
  EXPECT_EQ(building->Value + unlock->Value, 0);
}

TEST(GameQuests, TheDebugTextListsTheRecordThenTheKindsOwnFields) {
  QuestsEntity::BaseGameQuest plain;
  plain.Params = QuestRecord(Kind::None);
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
  EXPECT_EQ(text.rfind("IdQuest " + quest->Params->IdQuest.ToString() + "\nTypeGameQuest WinSingleplayerGame\n", 0), 0u);
  EXPECT_NE(text.find("\nMaxValue 4\nIsCompleted False\n"), std::string::npos);
  EXPECT_NE(text.find("\nNeedTribe Persians\nNeedUnitType None\n" + std::string(23, '-') +
                      "\nWinSingleplayerGameTargetDifficulty Hard\nWinSingleplayerGameTargetCountOpponents 0"),
            std::string::npos);
  EXPECT_EQ(text.back(), '0');
  EXPECT_THROW(QuestsEntity::MakeGameQuest(static_cast<Kind>(17)), std::out_of_range);
}

// A server list with one quest more and one fewer: the new one is made and started, the missing
// one stopped and dropped; the kept one keeps its record and progress and takes the claim state.
TEST(QuestsAdapter, AServerListAddsAndDropsQuestsAndTakesOnlyTheClaimState) {
  QuestsWorld w;
  auto kept = QuestRecord(Kind::Terraform, 5);
  auto dropped = QuestRecord(Kind::ResourceGathering, 5);
  w.adapter.UpdateQuest({kept, dropped});
  w.play.Playing.Set(true);
  w.Map(MapEventType::TerraformTile, Terraforming::GrowForest);
  ASSERT_EQ(kept->Value, 1);

  auto fromServer = std::make_shared<Q::GameQuestParameters>(*kept);
  fromServer->Value = 0;
  fromServer->TargetValue = 9;
  fromServer->IsCompleted = true;
  fromServer->DateCompleted = Common::DateTime(2026, 1, 2);
  auto added = QuestRecord(Kind::Terraform, 5);
  w.metaFired.clear();
  w.adapter.DirtyReset();
  w.adapter.UpdateQuest({fromServer, added});
  ASSERT_EQ(w.adapter.Quests.Count(), 2);
  EXPECT_EQ(w.adapter.Quests[0]->Params, kept);
  EXPECT_EQ(w.adapter.Quests[1]->Params, added);
  EXPECT_EQ(kept->Value, 1);
  EXPECT_EQ(kept->TargetValue, 5);
  EXPECT_TRUE(kept->IsCompleted);
  EXPECT_EQ(kept->DateCompleted, fromServer->DateCompleted);
  EXPECT_EQ(w.Fired(MetaGameEventType::QuestStateUpdated), 2);
  EXPECT_TRUE(w.adapter.Dirty);

  w.play.Playing.Set(false);
  w.play.Playing.Set(true);
  w.Map(MapEventType::TerraformTile, Terraforming::GrowForest);
  w.Map(MapEventType::ResourceGathering, Gathering::HarvestFish);
  EXPECT_EQ(added->Value, 1);
  EXPECT_EQ(kept->Value, 1);     // claimed: counts no more
  EXPECT_EQ(dropped->Value, 0);  // stopped

  // A kind outside the table fails before anything changes.
  EXPECT_THROW(w.adapter.UpdateQuest({QuestRecord(Kind::Terraform), QuestRecord(Kind::None)}), std::out_of_range);
  EXPECT_EQ(w.adapter.Quests.Count(), 2);
}

// A player the server has not answered yet gets the settings' start quests (copies), which the
// tutorial finds by id; once the server has made the quests, a start makes none.
TEST(QuestsAdapter, ANewPlayerStartsWithTheSettingsStartQuests) {
  PresetsHolder presets;
  auto settings = std::make_shared<CommonsEntity::GameSettings::Meta::MetaGameSettings>();
  auto start = QuestRecord(Kind::Terraform, 3);
  settings->GameQuestSettings->StartQuests = {start};
  presets.MetaGameSettings.Set(settings);
  QuestsWorld w;
  w.adapter.presets = &presets;
  w.adapter.Start();
  ASSERT_EQ(w.adapter.Quests.Count(), 1);
  const auto quest = w.adapter.Quests[0];
  EXPECT_NE(quest->Params, start);
  EXPECT_EQ(quest->Params->IdQuest, start->IdQuest);
  w.play.Playing.Set(true);
  w.Map(MapEventType::TerraformTile, Terraforming::GrowForest);
  EXPECT_EQ(quest->GetQuestProgress(), 1);
  EXPECT_EQ(start->Value, 0);
  EXPECT_TRUE(w.adapter.IsQuestPartOfTutorial(*quest->Params));
  EXPECT_FALSE(w.adapter.IsQuestPartOfTutorial(*QuestRecord(Kind::Terraform)));
  EXPECT_TRUE(w.adapter.IsQuestNumberEqualsNumberInTutorial(*quest, 0));
  EXPECT_THROW(w.adapter.IsQuestNumberEqualsNumberInTutorial(*quest, 1), std::out_of_range);

  QuestsWorld served;
  served.adapter.presets = &presets;
  served.adapter.IsStartQuestsCreatedByServer = true;
  served.adapter.Start();
  EXPECT_EQ(served.adapter.Quests.Count(), 0);
}

TEST(QuestsAdapter, TheBadgeWaitsForTheQuestsTutorialThenShowsClaimableOrUnseenQuests) {
  QuestsWorld w;
  Profile profile;
  w.adapter.profile = &profile;
  w.adapter.views = &w.services.Views;
  w.adapter.Start();
  auto ready = QuestRecord(Kind::Terraform, 1);
  ready->Value = 1;
  w.adapter.UpdateQuest({ready});
  EXPECT_FALSE(w.adapter.IsBadgeEnabled.Get());  // the tutorial first
  profile.CompletedTutorial.Add(Tutorial::Quests);
  w.adapter.SetQuestsViewed();
  EXPECT_TRUE(w.adapter.IsBadgeEnabled.Get());  // a reward waits
  ready->IsCompleted = true;
  w.adapter.SetQuestsViewed();
  EXPECT_FALSE(w.adapter.IsBadgeEnabled.Get());
  w.adapter.UpdateQuest({ready, QuestRecord(Kind::Terraform)});
  EXPECT_TRUE(w.adapter.IsBadgeEnabled.Get());  // a quest not seen yet
  w.adapter.SetQuestsViewed();
  EXPECT_FALSE(w.adapter.IsBadgeEnabled.Get());
  w.services.Views.Show(View::ViewType::Menu_QuestsScreen, nullptr, View::ViewLayer::Main, true);
  w.adapter.UpdateQuest({ready, QuestRecord(Kind::Terraform)});
  EXPECT_FALSE(w.adapter.IsBadgeEnabled.Get());  // seen as it came
}

// An accepted claim applies the reward, then the server's profile, then announces the claim,
// then merges the server's list; a refusal shows its toast and changes nothing.
TEST(QuestsAdapter, AClaimsAnswerIsAppliedInOrderAndARefusalOnlyShowsItsToast) {
  using R = Wire::ResultEndGameTaskEnum;
  const std::pair<R, const char*> refusals[] = {{R::EndOfDate, "TXT_META_QUEST_END_OF_DATE"},
                                                {R::NoQuest, "TXT_META_QUEST_NO_QUEST_MSG"},
                                                {R::CompletedQuest, "TXT_META_QUEST_COMPLETED_MSG"},
                                                {R::None, "TXT_NONE"},
                                                {static_cast<R>(7), "TXT_FAILED"}};
  for (const auto& [result, toast] : refusals) {
    QuestsWorld w;
    Profile profile;
    w.adapter.profile = &profile;
    auto record = QuestRecord(Kind::Terraform, 1);
    auto quest = w.Add(record);
    auto reply = std::make_shared<Wire::CompleteGameQuestResponse>();
    reply->Result = result;
    reply->Reward = std::make_shared<CommonsEntity::MetaGame::MetaReward>();
    reply->Reward->Gold = 10;
    quest->OnRequestRewardResponse(reply);
    EXPECT_EQ(w.services.Toasts.Shown, std::vector<std::string>{toast});
    EXPECT_EQ(profile.Gold.Get(), 0);
    EXPECT_EQ(w.Fired(MetaGameEventType::QuestRewardClaimed), 0);
  }

  QuestsWorld w;
  Profile profile;
  w.adapter.profile = &profile;
  auto record = QuestRecord(Kind::Terraform, 1);
  record->Value = 1;
  auto quest = w.Add(record);
  std::vector<std::string> order;
  profile.Gold.AddListener([&](auto&, int gold, int) { order.push_back("gold " + std::to_string(gold)); });
  profile.ProfileEvents.AddListener([&](const ProfileEventType& type, const std::any&) {
    if (type == ProfileEventType::SyncCompleted) order.push_back("profile");
  });
  w.meta.AddListener([&](const MetaGameEventType& type, const std::any&) {
    if (type == MetaGameEventType::QuestRewardClaimed) order.push_back("claimed");
    if (type == MetaGameEventType::QuestStateUpdated) order.push_back("merged");
  });
  auto reply = std::make_shared<Wire::CompleteGameQuestResponse>();
  reply->Result = R::Ok;
  reply->Reward = std::make_shared<CommonsEntity::MetaGame::MetaReward>();
  reply->Reward->Gold = 10;
  reply->MetaData = std::make_shared<CommonsEntity::MetaGame::PlayerMeta>();
  reply->MetaData->Gold = 25;
  auto claimed = std::make_shared<Q::GameQuestParameters>(*record);
  claimed->IsCompleted = true;
  reply->GameQuests.emplace({claimed});
  quest->OnRequestRewardResponse(reply);
  EXPECT_EQ(order, (std::vector<std::string>{"gold 10", "gold 25", "profile", "claimed", "merged"}));
  EXPECT_TRUE(record->IsCompleted);
  EXPECT_TRUE(w.services.Toasts.Shown.empty());
}

// The quests file keeps each quest's record and kind and the start-quest flags; the quests read
// back count again once the adapter starts.
class QuestsFile : public Persistence::Testing::TempFolderTest {
 protected:
  std::unique_ptr<Serialize::TorvaneBinarySerializer> Service(QuestsAdapter& adapter) {
    return Testing::OpenStore({&adapter}, executor, tasks, folder);
  }
  Persistence::Testing::ManualExecutor executor;
  TaskApi tasks;
};

TEST_F(QuestsFile, TheQuestsReadBackAsTheKindsTheyWereAndCountAgainAfterStart) {
  auto kill = QuestRecord(Kind::KillUnit, 4);
  kill->Value = 2;
  kill->KillUnitTargetType = Unit::Archer;
  auto login = QuestRecord(Kind::LoginDaysRunning, 7);
  {
    QuestsAdapter adapter;
    adapter.UpdateQuest({kill, login});
    adapter.IsStartQuestsCreatedByServer = true;
    auto service = Service(adapter);
    service->Save(false);
    executor.RunAll();
  }
  QuestsWorld w;
  auto service = Service(w.adapter);
  ASSERT_EQ(w.adapter.Quests.Count(), 2);
  EXPECT_TRUE(w.adapter.IsStartQuestsCreatedByServer);
  EXPECT_NE(dynamic_cast<QuestsEntity::Items::KillUnitGameQuest*>(w.adapter.Quests[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<QuestsEntity::Items::LoginDaysRunningGameGameQuest*>(w.adapter.Quests[1].get()), nullptr);
  const auto& read = *w.adapter.Quests[0]->Params;
  EXPECT_EQ(read.IdQuest, kill->IdQuest);
  EXPECT_EQ(read.Value, 2);
  EXPECT_EQ(read.KillUnitTargetType, Unit::Archer);
  w.adapter.Start();
  w.play.Playing.Set(true);
  w.Units(UnitsEventType::DestroyUnit, w.KilledByUser(Unit::Archer));
  EXPECT_EQ(read.Value, 3);
  EXPECT_EQ(w.adapter.Quests[1]->Params->Value, 1);  // the login run seen at start
}

// The real meta server with quests, two accounts: the first one's counted progress reaches the
// server, a claim before the target is refused, the second account can neither move nor claim
// the first one's quest, and the claim at the target pays once.
class QuestsOnTheServer : public ::testing::Test {
 protected:
  MetaTests::fs::path dir = MetaTests::TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::unique_ptr<MetaTests::ServerProcess> server = std::make_unique<MetaTests::ServerProcess>(
      dir / "data", std::vector<std::string>{"--settings", MetaTests::QuestSettings(dir).string()});
  void TearDown() override {
    server.reset();
    MetaTests::fs::remove_all(dir);
  }
};

TEST_F(QuestsOnTheServer, ProgressAndClaimsAreTheServersAndStayWithTheirAccount) {
  MetaTests::TestClient a(server->Url()), b(server->Url());
  ASSERT_TRUE(a.SignIn());
  ASSERT_TRUE(b.SignIn());
  QuestsWorld w;
  Profile profile;
  w.adapter.profile = &profile;
  w.adapter.metaServerApi = &a.api;
  w.adapter.views = &w.services.Views;
  w.adapter.UpdateQuest(a.host.meta->GameQuests);
  ASSERT_EQ(w.adapter.Quests.Count(), 3);
  auto quest = w.adapter.Quests[0];  // the start quest: 3 kills for 10 gold
  ASSERT_EQ(quest->GetProgressTargetValue(), 3);
  const Common::Guid id = quest->Params->IdQuest;
  // A generated quest: its id is the first account's alone (a start quest's id is the settings').
  const Common::Guid own = w.adapter.Quests[1]->Params->IdQuest;
  const auto serverValue = [&](MetaTests::TestClient& c, const Common::Guid& id) {
    auto reply = c.Call<Wire::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<Wire::GetPlayerMetaDataRequest>()).reply;
    for (const auto& q : reply->MetaData->GameQuests)
      if (q->IdQuest == id) return q->Value;
    return -1;
  };
  const auto reported = [&] {
    bool done = false;
    w.adapter.UpdateGameQuestsStatus([&] { done = true; });
    return a.threads.PumpUntil([&] { return done; });
  };

  w.play.Playing.Set(true);
  w.Units(UnitsEventType::DestroyUnit, w.KilledByUser(Unit::Warrior));
  EXPECT_EQ(serverValue(a, id), 0);  // not logged in: nothing was sent
  profile.Logined.Set(true);
  w.Units(UnitsEventType::DestroyUnit, w.KilledByUser(Unit::Warrior));
  ASSERT_TRUE(reported());
  EXPECT_EQ(serverValue(a, id), 2);
  EXPECT_EQ(serverValue(a, own), 2);  // every kill quest counts
  EXPECT_TRUE(w.adapter.IsStartQuestsCreatedByServer);

  quest->OnQuestRewardRequest();  // below the target: nothing is sent
  EXPECT_TRUE(w.services.Views.ShownViews.empty());
  w.services.Toasts.Shown.clear();
  quest->RequestServerReward();  // sent anyway: the server refuses it
  ASSERT_TRUE(a.threads.PumpUntil([&] { return !w.services.Toasts.Shown.empty(); }));
  EXPECT_EQ(w.services.Toasts.Shown, std::vector<std::string>{"TXT_NONE"});
  EXPECT_FALSE(quest->IsQuestCompleted());

  // The other account reports and claims the first one's quest: it reaches only its own.
  auto status = std::make_shared<Q::GameQuestPlayerStatus>();
  status->IdQuest = own;
  status->Progress = 5;
  auto report = std::make_shared<Wire::UpdateGameQuestStatusRequest>();
  report->PlayerStatusGameQuest = std::vector<std::shared_ptr<Q::GameQuestPlayerStatus>>{status};
  ASSERT_TRUE(b.Call<Wire::UpdateGameQuestStatusResponse>("UpdateGameQuestStatus", report).reply);
  auto claim = std::make_shared<Wire::CompleteGameQuestRequest>();
  claim->IdQuest = own;
  auto foreign = b.Call<Wire::CompleteGameQuestResponse>("CompleteGameQuest", claim).reply;
  ASSERT_TRUE(foreign);
  EXPECT_EQ(foreign->Result, Wire::ResultEndGameTaskEnum::NoQuest);
  EXPECT_EQ(serverValue(a, own), 2);

  const int gold = a.host.meta->Gold;
  w.Units(UnitsEventType::DestroyUnit, w.KilledByUser(Unit::Warrior));
  ASSERT_TRUE(reported());
  quest->OnQuestRewardRequest();
  ASSERT_TRUE(a.threads.PumpUntil([&] { return quest->IsQuestCompleted(); }));
  EXPECT_EQ(profile.Gold.Get(), gold + 10);
  EXPECT_EQ(w.Fired(MetaGameEventType::QuestRewardClaimed), 1);
  EXPECT_EQ(w.services.Views.Calls.back(), "Hide Common_NetworkInteraction");
  a.threads.PumpOnce();
}

}  // namespace
}  // namespace Torvane::Core::Adapters
