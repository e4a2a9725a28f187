// The seen-tiles handler, the unit handlers of the playback, the player syncer, the state
// actualizer and the speed bonus, on a hand-made match.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ResultsFixture.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "match_client/Actualizers.h"
#include "match_client/PhaseTimeBonus.h"
#include "match_client/SeenActionHandler.h"
#include "match_client/UnitEventHandlers.h"
#include "match_client/UserPlayerSyncer.h"
#include "model/enums/GameTypeEnum.h"
#include "model/phase_events/items/CaptureCityPhaseEvent.h"
#include "model/phase_events/items/CreateUnitPhaseEvent.h"
#include "model/phase_events/items/MovePhaseEvent.h"
#include "model/phase_events/items/RangeAttackPhaseEvent.h"
#include "model/phase_events/items/SeenTilesContentsPhaseEvent.h"
#include "model/phase_events/items/TeleportPhaseEvent.h"
#include "model/results/FoundPath.h"
#include "model/settings/CoreGameSettings.h"
#include "model/state/city/City.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/TurnInfoEntity.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "rules/cities/CityPopulationExtension.h"
#include "turn_engine/fog/CalculateFilterGameState.h"

namespace MatchClientTests {
namespace {

namespace Items = Torvane::CommonsEntity::PhaseEvents::Items;
using namespace Torvane::CommonsEntity::CoreGame;
using Torvane::Utils::Serializable::BinarySerialization;

// What the user sees: the tiles of the rectangle, their cells as the client's state has them.
std::shared_ptr<Items::SeenTilesContentsPhaseEvent> SeenOf(const GameState& state, Tile from, Tile to) {
  auto seen = std::make_shared<Items::SeenTilesContentsPhaseEvent>();
  seen->PlayerId = LocalPlayer();
  seen->MePlayer = BinarySerialization::GetCopy(state.Players.At(LocalPlayer()));
  for (int x = from.X; x <= to.X; ++x) {
    for (int y = from.Y; y <= to.Y; ++y) {
      seen->VisibleTiles.Add(Tile(x, y));
      auto cell = std::make_shared<Items::TileCell>();
      cell->tile = Tile(x, y);
      cell->cell = BinarySerialization::GetCopy(state.Map->MapCells.Get(Tile(x, y)));
      seen->CellsData.push_back(cell);
    }
  }
  return seen;
}

struct SeenMatch : ResultsMatch {
  SeenActionHandler& Seen() { return play.ActionHandler->Seen(); }
  void Handle(const std::shared_ptr<Items::SeenTilesContentsPhaseEvent>& event, PhaseEventList round = {}) {
    Seen().Handle(event, round);
  }
};

TEST(SeenTiles, TheTurnsFirstEventWritesEveryCellLaterOnesMeasureAgainstItAndHideWhatLeftSight) {
  SeenMatch m;
  auto city = m.b.AddCity(*m.rival, {7, 7});
  const auto guard = m.Theirs(UnitTypeEnum::Warrior, {7, 7});
  m.b.State().Map->MapCells.Get(Tile(6, 6))->HaveRoad = true;
  m.Start(CorePlayState::Upkeep);
  const auto& state = m.b.State();
  m.ClearRecords();
  m.Handle(SeenOf(state, {4, 4}, {7, 7}));
  EXPECT_EQ(m.Last<TileSet>(MapEventType::ChangeTerrain).Count(), 16);  // every cell written
  EXPECT_EQ(m.Count(MapEventType::CreateRoad), 0);                   // nothing is new to the first
  EXPECT_EQ(m.Count(MapEventType::SeenTiles), 1);
  EXPECT_EQ(m.me->VisibleTerritory.Count(), 16);
  EXPECT_EQ(m.Seen().VisibleTilesByTurn().second.Count(), 16);

  // The same cells in sight on both sides: not written again; one changed cell is.
  m.ClearRecords();
  auto second = SeenOf(state, {4, 4}, {7, 7});
  second->CellsData[0]->cell->HaveRoad = true;
  m.Handle(second);
  ASSERT_EQ(m.Count(MapEventType::ChangeTerrain), 1);
  EXPECT_EQ(m.Last<TileSet>(MapEventType::ChangeTerrain).Count(), 1);

  // Sight shrinks to 4..5: the city and the rival's unit on 7,7 are hidden but kept.
  m.ClearRecords();
  m.Handle(SeenOf(state, {4, 4}, {5, 5}));
  EXPECT_EQ(m.Count(MapEventType::HideCity), 1);
  EXPECT_EQ(m.Count(UnitsEventType::HideUnit), 1);
  EXPECT_EQ(m.Last<TileSet>(MapEventType::BlackOutTiles).Count(), 12);
  EXPECT_EQ(m.Last<TileSet>(MapEventType::HideRoads).Count(), 12);
  EXPECT_TRUE(m.rival->Cities.ContainsKey(city->Id()));
  EXPECT_TRUE(m.rival->Units.ContainsKey(guard->Id));
  // Still measured against the turn's first sight: 6,6 and its road are not new again.
  m.ClearRecords();
  m.Handle(SeenOf(state, {4, 4}, {6, 6}));
  EXPECT_EQ(m.Count(MapEventType::CreateRoad), 0);
  EXPECT_EQ(m.Seen().VisibleTilesByTurn().second.Count(), 16);
}

TEST(SeenTiles, AnotherPlayersEventChangesNothing) {
  SeenMatch m;
  m.Start(CorePlayState::MovePhase);
  auto seen = SeenOf(m.b.State(), {0, 0}, {2, 2});
  seen->PlayerId = RivalPlayer();
  const int visible = m.me->VisibleTerritory.Count();
  m.Handle(seen);
  EXPECT_TRUE(m.MapTypes.empty());
  EXPECT_EQ(m.me->VisibleTerritory.Count(), visible);
  EXPECT_EQ(m.Seen().PendingEvent(), nullptr);
}

TEST(SeenTiles, EnemyCitiesAndUnitsInSightJoinOrFollowTheirRecords) {
  SeenMatch m;
  auto known = m.b.AddCity(*m.rival, {7, 7});
  const auto walker = m.Theirs(UnitTypeEnum::Warrior, {6, 5});
  m.Start(CorePlayState::Upkeep);
  auto seen = SeenOf(m.b.State(), {3, 3}, {8, 8});
  // The known city with a territory of the same size and other tiles: replaced (compared as sets).
  auto cityCopy = BinarySerialization::GetCopy(known);
  const Tile dropped = cityCopy->Territory[0];
  cityCopy->Territory.Remove(dropped);
  cityCopy->Territory.Add(Tile(3, 3));
  cityCopy->Level.Set(3);
  // A city the client never saw, and one whose capture is in this round.
  auto fresh = std::make_shared<City>(Tile(4, 8));
  fresh->SetId(::Common::Guid::NewGuid());
  fresh->PlayerId = RivalPlayer();
  auto captured = std::make_shared<City>(Tile(8, 3));
  captured->SetId(::Common::Guid::NewGuid());
  captured->PlayerId = RivalPlayer();
  seen->Cities = {cityCopy, fresh, captured};
  auto capture = std::make_shared<Items::CaptureCityPhaseEvent>(RivalPlayer(), walker->Id, Tile(8, 3), LocalPlayer(), captured->Id(), true);
  // The known unit, moved this round; a new one that moved, with a move event; a new one still.
  auto walkerCopy = BinarySerialization::GetCopy(walker);
  walkerCopy->RoundData->IsMoved = true;
  walkerCopy->RoundData->StartRoundPosition = Tile(6, 4);
  walkerCopy->Position = Tile(6, 6);
  auto arriving = BinarySerialization::GetCopy(walker);
  arriving->Id = ::Common::Guid::NewGuid();
  arriving->RoundData->IsMoved = true;
  arriving->RoundData->StartRoundPosition = Tile(8, 8);
  arriving->Position = Tile(7, 8);
  auto standing = BinarySerialization::GetCopy(walker);
  standing->Id = ::Common::Guid::NewGuid();
  standing->Position = Tile(5, 5);
  seen->Units = {walkerCopy, arriving, standing};
  m.play.PhaseEvents->PhaseEvents = {seen, capture,
                                     std::make_shared<Items::MovePhaseEvent>(RivalPlayer(), *arriving, Tile(8, 8), Tile(7, 8), false, false)};
  m.Handle(seen, m.play.PhaseEvents->PhaseEvents);

  EXPECT_EQ(m.rival->Cities.Get(known->Id()), known);  // the client's own record, updated
  EXPECT_EQ(known->Level.Get(), 3);
  EXPECT_TRUE(known->Territory.Contains(Tile(3, 3)));
  EXPECT_FALSE(known->Territory.Contains(dropped));
  EXPECT_EQ(m.Count(MapEventType::UpdateCityTerritory), 1);
  EXPECT_TRUE(m.rival->Cities.ContainsKey(fresh->Id()));
  EXPECT_FALSE(m.rival->Cities.ContainsKey(captured->Id()));  // the capture handler places it
  EXPECT_EQ(m.rival->Units.Get(walker->Id), walker);
  EXPECT_EQ(walker->Position, Tile(6, 4));  // kept at its round start for the playback
  const auto& added = m.rival->Units.Get(arriving->Id);
  EXPECT_EQ(added->Position, Tile(8, 8));
  EXPECT_TRUE(added->RoundData->IsFirstVisible);
  EXPECT_EQ(m.Count(UnitsEventType::FirstVisibleCreatedUnitFormFog), 1);  // only the one without a move
  EXPECT_EQ(m.Count(UnitsEventType::SeenUnit), 3);
  // The rival's owned territory is what its cities in sight claim.
  EXPECT_TRUE(m.rival->OwnedTerritory.Contains(Tile(3, 3)));
}

TEST(SeenTiles, DeadUnitsGoAndKillsAreCountedOnceAndTheMovePhaseSyncsAtOnceAndAfterThePlayback) {
  SeenMatch m;
  const auto victim = m.Theirs(UnitTypeEnum::Warrior, {5, 5});
  m.Start(CorePlayState::MovePhase);
  auto seen = SeenOf(m.b.State(), {3, 3}, {6, 6});
  seen->AllDeadUnits = {victim->Id};
  auto kill = std::make_shared<KilledUnitStatistic>();
  kill->IdUnit = victim->Id;
  seen->StatisticKilledUnits = {kill, kill};
  seen->MePlayer->Coins.SetValue(m.me->Coins.GetValue() + 7);
  UnitEventLog victimEvents(*victim);
  m.Handle(seen);
  EXPECT_FALSE(m.rival->Units.ContainsKey(victim->Id));
  EXPECT_EQ(victimEvents.Types, std::vector<UnitEventType>{UnitEventType::Die});
  EXPECT_EQ(m.me->StatisticsManager->KilledUnits.size(), 1u);
  EXPECT_EQ(m.me->Coins.GetValue(), seen->MePlayer->Coins.GetValue());  // synced at once
  // And again when the move playback ends.
  m.me->Coins.SetValue(0);
  m.play.FinishedDrawUIState.Fire(PhaseBattleEnum::MoveAndSync);
  EXPECT_EQ(m.me->Coins.GetValue(), seen->MePlayer->Coins.GetValue());
  EXPECT_EQ(m.Seen().PendingEvent(), nullptr);
}

TEST(SeenTiles, AUnitTheEngineMadeForTheUserJoinsAtOnceWithItsCityWhileTheRestWaitsForTheSync) {
  using Torvane::CoreGameLogic::Extentions::CityPopulationExtension;
  SeenMatch m;
  auto city = m.b.AddCity(*m.me, {3, 3});
  const auto gift = m.Mine(UnitTypeEnum::Warrior, {3, 4});
  gift->CityId = city->Id();
  city->Units.Add(gift->Id);
  m.Start(CorePlayState::Upkeep);
  // The server's record holds the unit the level's script made; the client's copy does not yet.
  auto seen = SeenOf(m.b.State(), {2, 2}, {5, 5});
  seen->MePlayer->Coins.SetValue(m.me->Coins.GetValue() + 5);
  m.me->Units.Remove(gift->Id);
  city->Units.Clear();
  const int emptyCity = CityPopulationExtension::GetCityPopulation(*city, m.b.State());
  const PhaseEventList round = {
      std::make_shared<Items::CreateUnitPhaseEvent>(LocalPlayer(), city->Id(), Tile(3, 4), UnitTypeEnum::Warrior, gift->Id),
      // Another player's recruit is not the user's to add.
      std::make_shared<Items::CreateUnitPhaseEvent>(RivalPlayer(), city->Id(), Tile(3, 4), UnitTypeEnum::Warrior,
                                                    ::Common::Guid::NewGuid()),
  };
  m.ClearRecords();
  m.Handle(seen, round);
  ASSERT_TRUE(m.me->Units.ContainsKey(gift->Id));
  EXPECT_NE(m.me->Units.Get(gift->Id), seen->MePlayer->Units.Get(gift->Id));  // a copy, not the authority's record
  EXPECT_EQ(city->Units.Count(), 1);
  EXPECT_EQ(CityPopulationExtension::GetCityPopulation(*city, m.b.State()),
            emptyCity + gift->RealAttribute->PopulationCost);  // the city's room is gone
  EXPECT_EQ(m.Count(UnitsEventType::CreateUnit), 1);
  EXPECT_EQ(m.me->Units.Count(), seen->MePlayer->Units.Count());
  // Outside the move phase everything else still waits for the move playback's sync.
  EXPECT_NE(m.me->Coins.GetValue(), seen->MePlayer->Coins.GetValue());
  EXPECT_NE(m.Seen().PendingEvent(), nullptr);
  // A unit the client already holds (its own order, or a repeated result) is not added twice.
  m.Handle(seen, round);
  EXPECT_EQ(m.Count(UnitsEventType::CreateUnit), 1);
  EXPECT_EQ(city->Units.Count(), 1);
}

TEST(UnitHandlers, MovesPushBackOthersFirstTeleportsJumpAndShotsOutOfSightAreBareProjectiles) {
  ResultsMatch m;
  const auto pusher = m.Theirs(UnitTypeEnum::Warrior, {4, 4});
  const auto pushed = m.Mine(UnitTypeEnum::Warrior, {4, 5});
  m.Start(CorePlayState::MovePhase);
  UnitEventLog pushedEvents(*pushed), pusherEvents(*pusher);
  MoveActionHandler moves(m.play);
  moves.Handle(Items::MovePhaseEvent(RivalPlayer(), *pusher, Tile(4, 5), Tile(4, 5), false, true));
  EXPECT_EQ(pushedEvents.Types, std::vector<UnitEventType>{UnitEventType::PushedBack});
  EXPECT_TRUE(pushed->RoundData->IsWasPushedBack);
  EXPECT_EQ(pusher->Position, Tile(4, 5));
  EXPECT_EQ(pusherEvents.Types, std::vector<UnitEventType>{UnitEventType::Move});
  EXPECT_EQ(m.Count(MapEventType::UpdateUnitAnglePosition), 1);
  // A unit the client does not have: nothing.
  m.ClearRecords();
  Unit ghost;
  ghost.Id = ::Common::Guid::NewGuid();
  moves.Handle(Items::MovePhaseEvent(RivalPlayer(), ghost, Tile(1, 1), Tile(1, 2), false, false));
  EXPECT_TRUE(m.MapTypes.empty());

  TeleportActionHandler jumps(m.play);
  jumps.Handle(Items::TeleportPhaseEvent(RivalPlayer(), *pusher, Tile(4, 5), Tile(8, 8), false, false));
  EXPECT_EQ(pusher->Position, Tile(8, 8));
  EXPECT_EQ(pusherEvents.Types.back(), UnitEventType::Teleport);
  const auto path = std::any_cast<Torvane::CommonsEntity::PathFinder::FoundPath>(pusherEvents.Payloads.back());
  EXPECT_EQ(path.Path, std::vector<Tile>{Tile(8, 8)});
  EXPECT_TRUE(m.MapTypes.empty());  // no angle update for a jump

  RangeAttackActionHandler shots(m.play);
  Items::RangeAttackPhaseEvent shot(RivalPlayer(), pusher->Id);
  shots.Handle(shot);
  shots.Handle(shot);
  EXPECT_EQ(pusher->RoundData->RangeAttackCount, 2);
  shots.Handle(Items::RangeAttackPhaseEvent(RivalPlayer(), ghost.Id));
  EXPECT_EQ(m.MapTypes, std::vector<MapEventType>{MapEventType::ProjectileAttack});
}

TEST(UnitHandlers, AChangeOfTypeIsAnnouncedOnlyWhenTheMoveAnimationEnds) {
  ResultsMatch m;
  const auto boat = m.Theirs(UnitTypeEnum::Warrior, {4, 4});
  m.Start(CorePlayState::MovePhase);
  boat->RoundData->IsChangeType = true;
  ChangeTypeHandler(m.play).Handle(boat);
  boat->Events.Fire(UnitEventType::StartMoveAnimation, std::any());
  EXPECT_EQ(m.Count(UnitsEventType::ChangeUnitType), 0);
  boat->Events.Fire(UnitEventType::FinishMoveAnimation, std::any());
  boat->Events.Fire(UnitEventType::FinishMoveAnimation, std::any());
  EXPECT_EQ(m.Count(UnitsEventType::ChangeUnitType), 1);  // once
}

// A scripted transport that keeps a log of the repairs, as the offline host's does.
struct LoggingTransport final : ScriptedController, IDesyncLog {
  std::vector<std::vector<std::string>> Reports;
  int BeforeCoins = -1;
  void AddDesyncData(std::int32_t, const Player& before, const Player&, const std::vector<std::string>& lines) override {
    Reports.push_back(lines);
    BeforeCoins = before.Coins.GetValue();
  }
};

TEST(PlayerSyncer, RepairsWhatDiffersWithALineEachAndTellsTheMap) {
  ResultsMatch m;
  auto city = m.b.AddCity(*m.me, {3, 3});
  const auto unit = m.Mine(UnitTypeEnum::Warrior, {3, 4});
  m.Start(CorePlayState::MovePhase);
  const auto server = BinarySerialization::GetCopy(m.me);
  struct Case {
    const char* Name;
    std::function<void()> Break;
    std::vector<std::string> Lines;
  };
  const std::string unitAt = "Unit " + Tile(3, 4).ToString();
  const std::string cityAt = "City " + Tile(3, 3).ToString();
  const std::vector<Case> cases = {
      {"coins only", [&] { m.me->Coins.SetValue(99); }, {}},
      {"health", [&] { unit->RealAttribute->Health -= 3; }, {unitAt + " Health synced"}},
      {"food and level", [&] { city->Food.Set(9); city->Level.Set(4); }, {cityAt + " food synced", cityAt + " level synced"}},
      {"unit ids in another order", [&] { city->Units.Clear(); city->Units.Add(::Common::Guid::NewGuid()); },
       {cityAt + " Units synced", "srcCity.Units 1", "serverCity.Units " + std::to_string(server->Cities.Get(city->Id())->Units.Count())}},
      {"a unit gone", [&] { m.me->Units.Remove(unit->Id); }, {unitAt + " synced"}},
  };
  for (const Case& c : cases) {
    c.Break();
    m.ClearRecords();
    UserPlayerSyncer syncer(m.play);
    syncer.Sync(*server);
    EXPECT_EQ(syncer.DesyncLines(), c.Lines) << c.Name;
    if (c.Lines.empty()) {
      EXPECT_TRUE(m.MapTypes.empty() && m.UnitTypes.empty()) << c.Name;
    }
    EXPECT_EQ(m.me->Coins.GetValue(), server->Coins.GetValue());
    UserPlayerSyncer again(m.play);
    again.Sync(*server);
    EXPECT_TRUE(again.DesyncLines().empty()) << c.Name;  // nothing left to repair
  }
  EXPECT_NE(m.me->Units.Get(unit->Id), server->Units.Get(unit->Id));  // a copy of the authority's, not its record
}

TEST(PlayerSyncer, TerritoriesAreComparedAsSetsAndAPushedBackUnitKeepsItsTile) {
  ResultsMatch m;
  m.b.AddCity(*m.me, {3, 3});
  const auto unit = m.Mine(UnitTypeEnum::Warrior, {6, 6});
  m.Start(CorePlayState::MovePhase);
  const auto server = BinarySerialization::GetCopy(m.me);
  // Same size, same sum of 100 X + Y (2,3 and 3,2 traded for 1,4 and 4,1): a weak equality
  // would call these equal.
  ASSERT_TRUE(m.me->OwnedTerritory.Contains(Tile(2, 3)) && m.me->OwnedTerritory.Contains(Tile(3, 2)));
  m.me->OwnedTerritory.Remove(Tile(2, 3));
  m.me->OwnedTerritory.Remove(Tile(3, 2));
  m.me->OwnedTerritory.Add(Tile(1, 4));
  m.me->OwnedTerritory.Add(Tile(4, 1));
  ASSERT_EQ(m.me->OwnedTerritory.Count(), server->OwnedTerritory.Count());
  UserPlayerSyncer syncer(m.play);
  syncer.Sync(*server);
  EXPECT_EQ(syncer.DesyncLines(), std::vector<std::string>{"Owned Territory synced"});
  EXPECT_TRUE(m.me->OwnedTerritory.Contains(Tile(2, 3)));
  // Reversed order only: no repair.
  std::vector<Tile> reversed(server->OwnedTerritory.begin(), server->OwnedTerritory.end());
  std::reverse(reversed.begin(), reversed.end());
  m.me->OwnedTerritory.Clear();
  for (const Tile& t : reversed) m.me->OwnedTerritory.Add(t);
  UserPlayerSyncer order(m.play);
  order.Sync(*server);
  EXPECT_TRUE(order.DesyncLines().empty());

  // A pushed-back move of the round starts on the unit's client tile: its position stays.
  unit->Position = Tile(7, 7);
  m.play.PhaseEvents->PhaseEvents = {
      std::make_shared<Items::MovePhaseEvent>(RivalPlayer(), *unit, Tile(7, 7), Tile(7, 7), false, true)};
  UserPlayerSyncer pushed(m.play);
  pushed.Sync(*server);
  EXPECT_TRUE(pushed.DesyncLines().empty());
  EXPECT_EQ(unit->Position, Tile(7, 7));
}

TEST(PlayerSyncer, OnlyASinglePlayerMatchHandsItsLinesToTheTransportsLog) {
  for (const auto type : {Enums::GameTypeEnum::Singleplayer, Enums::GameTypeEnum::Multiplayer}) {
    ResultsMatch m;
    m.b.State().GameInfo->TypeGame = type;
    auto transport = std::make_shared<LoggingTransport>();
    m.play.StartGame(LocalPlayer(), m.b.StatePtr(), transport);
    auto server = BinarySerialization::GetCopy(m.me);
    // Coins alone are repaired without a line and reported to nobody.
    server->Coins.SetValue(m.me->Coins.GetValue() + 3);
    UserPlayerSyncer(m.play).Sync(*server);
    EXPECT_TRUE(transport->Reports.empty());
    m.me->Coins.SetValue(1);
    server->OwnedTerritory.Add(Tile(9, 9));
    UserPlayerSyncer syncer(m.play);
    syncer.Sync(*server);
    EXPECT_EQ(syncer.DesyncLines(), std::vector<std::string>{"Owned Territory synced"});
    if (type == Enums::GameTypeEnum::Singleplayer) {
      ASSERT_EQ(transport->Reports.size(), 1u);
      EXPECT_EQ(transport->Reports[0], syncer.DesyncLines());
      EXPECT_EQ(transport->BeforeCoins, 1);  // the player as it was before the repairs
    } else {
      EXPECT_TRUE(transport->Reports.empty());
    }
  }
}

TEST(StateActualizer, KeepsTheClientsRecordsAndTakesOverNewOnesWithRemovalsReportedFirst) {
  ResultsMatch m;
  const auto stays = m.Theirs(UnitTypeEnum::Warrior, {2, 2});
  const auto dies = m.Theirs(UnitTypeEnum::Warrior, {3, 3});
  m.b.AddCity(*m.rival, {7, 7});
  m.Mine(UnitTypeEnum::Warrior, {5, 5});
  // The client's copy is a plain match state; the authority's a server state.
  auto client = BinarySerialization::GetCopy(
      Torvane::CoreGameLogic::CoreRules::CalculateFilterGameState::Calculate(m.b.State(), LocalPlayer(), false));
  m.play.StartGame(LocalPlayer(), client, m.transport);
  auto actual = BinarySerialization::GetCopy(m.b.StatePtr());
  auto& theirs = *actual->Players.At(RivalPlayer());
  theirs.Units.Remove(dies->Id);
  auto born = BinarySerialization::GetCopy(stays);
  born->Id = ::Common::Guid::NewGuid();
  theirs.Units.Add(born->Id, born);
  theirs.Units.Get(stays->Id)->Position = Tile(2, 3);
  theirs.Coins.SetValue(41);
  std::reverse(theirs.OwnedTerritory.RawList().begin(), theirs.OwnedTerritory.RawList().end());
  theirs.OwnedTerritory.Reindex();
  theirs.OwnedTerritory.Add(Tile(9, 0));
  actual->Players.At(LocalPlayer())->Coins.SetValue(777);

  auto& rival = *client->Players.At(RivalPlayer());
  const auto held = rival.Units.Get(stays->Id);
  const auto ownedBefore = std::vector<Tile>(rival.OwnedTerritory.begin(), rival.OwnedTerritory.end());
  std::vector<Common::DataKeepers::ObsEventType> changes;
  rival.Units.AddListener([&](const Common::DataKeepers::ObsEventType& t, const auto&) { changes.push_back(t); });
  int territoryChanges = 0;
  rival.OwnedTerritory.AddListener([&](const auto&, const auto&) { ++territoryChanges; });
  const int myCoins = m.play.UserPlayer().Coins.GetValue();
  m.play.Actualizer->UpdateGameStateExceptPlayer(*actual, LocalPlayer());

  EXPECT_EQ(rival.Units.Get(stays->Id), held);  // the same object, its position taken
  EXPECT_EQ(held->Position, Tile(2, 3));
  EXPECT_EQ(rival.Units.Get(born->Id), theirs.Units.Get(born->Id));  // taken over uncopied
  EXPECT_FALSE(rival.Units.ContainsKey(dies->Id));
  using O = Common::DataKeepers::ObsEventType;
  EXPECT_EQ(changes, (std::vector<O>{O::RemoveBefore, O::RemoveAfter, O::AddBefore, O::AddAfter}));
  EXPECT_EQ(rival.Coins.GetValue(), 41);
  // The kept tiles stay where they stood; the new one is appended.
  std::vector<Tile> expected = ownedBefore;
  expected.push_back(Tile(9, 0));
  EXPECT_EQ(std::vector<Tile>(rival.OwnedTerritory.begin(), rival.OwnedTerritory.end()), expected);
  EXPECT_EQ(territoryChanges, 2);  // one add, announced before and after
  EXPECT_EQ(m.play.UserPlayer().Coins.GetValue(), myCoins);  // the local player is left as it is
  m.play.Actualizer->UpdateGameStateToActual(*actual);
  EXPECT_EQ(m.play.UserPlayer().Coins.GetValue(), 777);
}

TEST(StateActualizer, AnotherMapSizeOrAnUnregisteredKindFailsWithItsMessage) {
  ResultsMatch m;
  auto client = BinarySerialization::GetCopy(
      Torvane::CoreGameLogic::CoreRules::CalculateFilterGameState::Calculate(m.b.State(), LocalPlayer(), false));
  m.play.StartGame(LocalPlayer(), client, m.transport);
  Torvane::CommonsEntity::Testing::TestStateBuilder wider(11, 10);
  wider.AddPlayer(LocalPlayer());
  try {
    m.play.Actualizer->UpdateGameStateToActual(wider.State());
    ADD_FAILURE() << "no failure";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "unsupported change map size in runtime");
  }
  // A client copy of the engine's own kind has no actualizer of its own. (The copy replaced stays
  // alive: the match's listeners on it go at quit.)
  const auto kept = m.play.GameState;
  m.play.GameState = BinarySerialization::GetCopy(m.b.StatePtr());
  try {
    m.play.Actualizer->UpdateGameStateToActual(m.b.State());
    ADD_FAILURE() << "no failure";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "You must add actulizer for class Torvane.CommonsEntity.CoreGame.ServerGameState");
  }
  m.play.QuitGame();
}

TEST(SpeedBonus, AnEarlyEndOfThePlanningEarnsTheTurnsCoinsOnceInAMultiplayerMatchOnly) {
  struct Case {
    Enums::GameTypeEnum Type;
    float SecondsTaken;
    std::int32_t Gained;
  };
  for (const Case& c : std::vector<Case>{{Enums::GameTypeEnum::Multiplayer, 10, 5},
                                         {Enums::GameTypeEnum::Multiplayer, 31, 0},
                                         {Enums::GameTypeEnum::Singleplayer, 10, 0}}) {
    ResultsMatch m;
    m.b.State().GameInfo->TypeGame = c.Type;
    auto row = std::make_shared<Torvane::CommonsEntity::GameSettings::Core::TurnBonusesParametersItem>();
    row->PlanningTime = 30;
    row->SpeedBonus = 5;
    m.b.Settings().Core->TurnBonuses->Items.Set(7, row);  // the last row serves every turn without one
    m.Start();
    std::vector<std::int32_t> animated;
    m.play.AnimationController->AnimationIncomeEvent.AddListener([&](const AnimationIncomeEventType& t, const std::any& p) {
      if (t == AnimationIncomeEventType::CoinsIncome) animated.push_back(std::any_cast<IncomeFromTile>(p).Count);
    });
    auto& turn = *m.b.State().TurnInfo;
    turn.TimeStartPhase = ::Common::DateTime::UtcNow() - ::Common::TimeSpan::FromSeconds(c.SecondsTaken);
    const int coins = m.me->Coins.GetValue();
    for (int i = 0; i < 2; ++i) {  // ended, taken back, ended again
      m.play.GameTurnEvents.Fire(GameTurnEventType::BeforeEndPlaningPhase);
      m.play.GameTurnEvents.Fire(GameTurnEventType::AfterEndPlaningPhase);
    }
    EXPECT_EQ(m.me->Coins.GetValue(), coins + c.Gained);
    EXPECT_EQ(animated, std::vector<std::int32_t>{c.Gained});
    // The gap's end records the time and credits nothing.
    m.play.GameTurnEvents.Fire(GameTurnEventType::BeforeEndGapPhase);
    m.play.GameTurnEvents.Fire(GameTurnEventType::AfterEndGapPhase);
    EXPECT_TRUE(turn.TimePlayersEndPhase.ContainsKey(LocalPlayer()));
    EXPECT_EQ(animated.size(), 1u);
  }
}

}  // namespace
}  // namespace MatchClientTests
