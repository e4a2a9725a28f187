/*
 * Compares the local player's record with the server's copy and overwrites what differs, keeping
 * the existing objects for cities and units that both sides know. Sync repairs the player's own
 * values, then runs SyncCities and SyncUnits, which drop records the server lacks before repairing
 * or adding the others. These steps share desyncLost_: they append to it, and SyncCity and
 * SyncUnit also compare its length before and after to decide whether to fire a refresh event.
 * Sync empties it at the start and reads it at the end for the log, so the helpers rely on being
 * called from there.
 */
#include "match_client/UserPlayerSyncer.h"

#include "data_keepers/serialize/BinarySerialization.h"
#include "match_client/CorePlay.h"
#include "match_client/ICorePlayController.h"
#include "match_client/PhaseEventManager.h"
#include "model/enums/GameTypeEnum.h"
#include "model/phase_events/items/MovePhaseEvent.h"
#include "model/state/city/City.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace Torvane::MatchClient {

using CommonsEntity::CoreGame::TileSet;
using Utils::Serializable::BinarySerialization;

namespace {

// Empties `set` and appends `from`'s tiles in their order.
void Replace(TileSet& set, const TileSet& from) {
  set.Clear();
  set.AppendEach(from.List());
}

// `from` must be a different list from `list`, since clearing comes first and would empty both.
template <class T>
void Replace(Common::DataKeepers::ObsList<T>& list, const Common::DataKeepers::ObsList<T>& from) {
  list.Clear();
  for (const T& e : from) list.Add(e);
}

}  // namespace

void UserPlayerSyncer::Sync(const Player& server) {
  // Without this, a second call would report the first call's lines again.
  desyncLost_.clear();
  Player& user = corePlay_.UserPlayer();
  const bool single = corePlay_.GameState->GameInfo->TypeGame == CommonsEntity::CoreGame::Enums::GameTypeEnum::Singleplayer;
  // Stays null outside single-player and when the transport keeps no such log; the repairs run all
  // the same, only the report is left out.
  auto* log = single ? dynamic_cast<IDesyncLog*>(corePlay_.CoreController.get()) : nullptr;
  // The player as it was, for the report; only a report reads it.
  std::shared_ptr<Player> before;
  // Has to be taken before the first repair, because the code below changes the player in place.
  // The deep copy is made only when there is a log to receive it.
  if (log != nullptr) before = BinarySerialization::GetCopy(corePlay_.GameState->Players.At(corePlay_.PlayerId));

  // Coins, tokens and the kill counter are repaired without a line, so a difference in these alone
  // sends nothing to the log.
  if (user.Coins.GetValue() != server.Coins.GetValue()) user.Coins.SetValue(server.Coins.GetValue());
  if (user.SummonToken.Get() != server.SummonToken.Get()) user.SummonToken.Set(server.SummonToken.Get());
  if (user.UnitKillCounterForSummon.Get() != server.UnitKillCounterForSummon.Get()) {
    user.UnitKillCounterForSummon.Set(server.UnitKillCounterForSummon.Get());
  }
  // As sets: the same tiles in another order are no difference, other tiles always are.
  if (!TileSet::IsEqual(server.OwnedTerritory, user.OwnedTerritory)) {
    Replace(user.OwnedTerritory, server.OwnedTerritory);
    desyncLost_.emplace_back("Owned Territory synced");
  }
  SyncCities(server);
  SyncUnits(server);

  if (log != nullptr && !desyncLost_.empty()) {
    log->AddDesyncData(corePlay_.GameState->TurnInfo->TurnNumber, *before, server, desyncLost_);
  }
}

void UserPlayerSyncer::SyncCities(const Player& server) {
  Player& user = corePlay_.UserPlayer();
  // Ids are collected first, so that nothing is removed from the dictionary while it is being
  // iterated.
  std::vector<Common::Guid> gone;
  for (const auto& [id, city] : user.Cities) {
    if (!server.Cities.ContainsKey(id)) gone.push_back(id);
  }
  for (const Common::Guid& id : gone) {
    // Holds the city past its removal, because the event still has to carry it.
    const std::shared_ptr<City> city = user.Cities.Get(id);
    user.Cities.Remove(id);
    desyncLost_.push_back("City " + id.ToString() + " synced (removed)");
    corePlay_.MapEvents.Fire(MapEventType::HideCity, std::any(city));
  }
  for (const auto& serverCity : server.Cities.Values()) {
    if (const auto* city = user.Cities.Find(serverCity->Id())) {
      SyncCity(**city, *serverCity);
      continue;
    }
    // A deep copy, so later changes to the client's city do not reach into the server's record.
    auto copy = BinarySerialization::GetCopy(serverCity);
    user.Cities.Add(copy->Id(), copy);
    desyncLost_.push_back("City " + serverCity->Position.ToString() + " synced");
    // The map shows the record the client's copy holds.
    corePlay_.MapEvents.Fire(MapEventType::SeenCity, std::any(copy));
  }
}

void UserPlayerSyncer::SyncCity(City& city, const City& server) {
  const std::size_t linesBefore = desyncLost_.size();
  const std::string name = "City " + server.Position.ToString();
  // Compares one observable value, and on a difference writes the line and takes the server's
  // value; equal values leave no trace.
  const auto holder = [&](auto& mine, const auto& theirs, const char* suffix) {
    if (mine.Get() == theirs.Get()) return;
    desyncLost_.push_back(name + suffix);
    mine.Set(theirs.Get());
  };
  holder(city.Food, server.Food, " food synced");
  holder(city.Level, server.Level, " level synced");
  holder(city.BonusPopulation, server.BonusPopulation, " BonusPopulation synced");
  holder(city.BonusCoins, server.BonusCoins, " BonusCoins synced");
  holder(city.ConnectionsCount, server.ConnectionsCount, " ConnectionsCount synced");
  holder(city.HasWalls, server.HasWalls, " HasWalls synced");
  holder(city.HasMonument, server.HasMonument, " HasMonument synced");
  if (!TileSet::IsEqual(city.Territory, server.Territory)) {
    desyncLost_.push_back(name + " Territory synced");
    Replace(city.Territory, server.Territory);
  }
  // SyncList decides by membership and already edits the list; Replace then restores the server's
  // order. With {2, 3} here and {4, 3} on the server, SyncList leaves {3, 4} and Replace makes it
  // {4, 3}. The same elements merely in another order count as equal and stay as they are.
  if (SyncList(city.UnReceivedRewardOnLevels, server.UnReceivedRewardOnLevels)) {
    desyncLost_.push_back(name + " UnReceivedRewardOnLevels synced");
    Replace(city.UnReceivedRewardOnLevels, server.UnReceivedRewardOnLevels);
  }
  // Counted before SyncList, which changes the list, so the report shows the client's own number.
  const int ownUnits = city.Units.Count();
  if (SyncList(city.Units, server.Units)) {
    desyncLost_.push_back(name + " Units synced");
    desyncLost_.push_back("srcCity.Units " + std::to_string(ownUnits));
    desyncLost_.push_back("serverCity.Units " + std::to_string(server.Units.Count()));
    Replace(city.Units, server.Units);
  }
  if (SyncDict(city.Buildings, server.Buildings)) {
    desyncLost_.push_back(name + " Buildings synced");
    for (const auto& building : city.Buildings.Values()) corePlay_.MapEvents.Fire(MapEventType::DestroyBuilding, std::any(building));
    city.Buildings.Clear();
    for (const auto& building : server.Buildings.Values()) {
      city.Buildings.Add(building->Id, building);
      corePlay_.MapEvents.Fire(MapEventType::CreateBuilding, std::any(building));
    }
  }
  // Fires once however many fields were repaired. The lookup by id gets the shared pointer the
  // event needs, as `city` is only a reference.
  if (desyncLost_.size() != linesBefore) {
    corePlay_.MapEvents.Fire(MapEventType::SeenCity, std::any(corePlay_.UserPlayer().Cities.Get(city.Id())));
  }
}

void UserPlayerSyncer::SyncUnits(const Player& server) {
  Player& user = corePlay_.UserPlayer();
  std::vector<Common::Guid> gone;
  for (const auto& [id, unit] : user.Units) {
    if (!server.Units.ContainsKey(id)) gone.push_back(id);
  }
  for (const Common::Guid& id : gone) {
    const std::shared_ptr<Unit> unit = user.Units.Get(id);
    user.Units.Remove(id);
    desyncLost_.push_back("Unit " + id.ToString() + " synced (removed)");
    corePlay_.UnitEvents.Fire(UnitsEventType::DestroyUnit, unit);
  }
  for (const auto& serverUnit : server.Units.Values()) {
    if (const auto* unit = user.Units.Find(serverUnit->Id)) {
      SyncUnit(*unit, *serverUnit);
      continue;
    }
    auto copy = BinarySerialization::GetCopy(serverUnit);
    user.Units.Add(copy->Id, copy);
    desyncLost_.push_back("Unit " + serverUnit->Position.ToString() + " synced");
    corePlay_.UnitEvents.Fire(UnitsEventType::CreateUnit, copy);
  }
}

void UserPlayerSyncer::SyncUnit(const std::shared_ptr<Unit>& unit, const Unit& server) {
  const std::size_t linesBefore = desyncLost_.size();
  Unit& mine = *unit;
  // A unit on a tile of a pushed-back move keeps its position, even though the server's differs;
  // its other fields are still repaired.
  if (mine.Position != server.Position && !CheckIsUnitPushedBack(mine)) {
    desyncLost_.push_back("Unit " + mine.Position.ToString() + " position synced");
    mine.Position = server.Position;
  }
  // Built after the position repair, so the lines below name the repaired tile while the position
  // line names the old one.
  const std::string name = "Unit " + mine.Position.ToString();
  if (mine.CityId != server.CityId) {
    desyncLost_.push_back(name + " CityId synced");
    mine.CityId = server.CityId;
  }
  if (mine.RealAttribute && server.RealAttribute && mine.RealAttribute->Health != server.RealAttribute->Health) {
    desyncLost_.push_back(name + " Health synced");
    mine.RealAttribute->Health = server.RealAttribute->Health;
  }
  // The type can differ on the unit itself or in its real attributes; either one renews both,
  // along with the origin type.
  const bool realDiffers = mine.RealAttribute && server.RealAttribute && mine.RealAttribute->UnitType != server.RealAttribute->UnitType;
  if (realDiffers || mine.UnitType != server.UnitType) {
    desyncLost_.push_back(name + " Type synced");
    mine.UnitType = server.UnitType;
    if (mine.RealAttribute && server.RealAttribute) mine.RealAttribute->UnitType = server.RealAttribute->UnitType;
    mine.OriginType = server.OriginType;
    mine.OriginTypeRealAttribute = BinarySerialization::GetCopy(server.OriginTypeRealAttribute);
    corePlay_.UnitEvents.Fire(UnitsEventType::ChangeUnitType, unit);
  }
  // Comes after any ChangeUnitType event, when all fields already hold their final values.
  if (desyncLost_.size() != linesBefore) corePlay_.UnitEvents.Fire(UnitsEventType::SyncUnit, unit);
}

// Matches by tile, not by unit: a pushed-back move that starts or ends where this unit stands is
// enough. Without phase events the answer is false, and the server's position is taken.
bool UserPlayerSyncer::CheckIsUnitPushedBack(const Unit& unit) const {
  if (!corePlay_.PhaseEvents) return false;
  for (const auto& move : corePlay_.PhaseEvents->GetMoveEventsWithPushedBack()) {
    if (move->StartTile == unit.Position || move->TargetTile == unit.Position) return true;
  }
  return false;
}

}  // namespace Torvane::MatchClient
