/*
 * Checks, queues and carries out orders to destroy another player's building.
 * PrepareDestroyBuilding puts the intent into the acting player's RoundData, and DestroyBuildings
 * later walks those queues for every player. State can change in between, and earlier orders in
 * the same pass change it too, so each order has its owner looked up anew and passes Validate
 * again before anything is touched. Food is then taken first and the building removed second,
 * since the food step finds the city through the building.
 */
#include "rules/buildings/DestroyBuildingRules.h"

#include <cstdlib>

#include "model/intents/items/DestroyBuildingIntent.h"
#include "model/phase_events/BasePhaseEvent.h"
#include "model/phase_events/items/DestroyBuildingPhaseEvent.h"
#include "model/queries/GameStateExtention.h"
#include "model/queries/PlayerExtention.h"
#include "model/state/city/City.h"
#include "model/state/city/CityExtension.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/tiles/TileCityFood.h"
#include "rules/utils/CalculateLog.h"

namespace Torvane::CoreGameLogic::CoreRules::Buildings {

namespace {
using namespace CommonsEntity::CoreGame;

bool Refuse(DestroyBuildingBlockReason& reason, DestroyBuildingBlockReason value) {
  reason = value;
  return false;
}
}  // namespace

bool DestroyBuildingRules::Validate(const GameState&, const Player& actingPlayer, const Common::Guid& unitId,
                                    const Player& owner, const Common::Guid& buildingId,
                                    DestroyBuildingBlockReason& reason) {
  const auto* unit = actingPlayer.Units.Find(unitId);
  if (unit == nullptr || (*unit)->RealAttribute->Health < 1)
    return Refuse(reason, DestroyBuildingBlockReason::DeadUnit);
  const auto city = PlayerExtention::GetCityForBuilding(owner, buildingId);
  if (!city) return Refuse(reason, DestroyBuildingBlockReason::NoBuilding);
  // Compares addresses, not ids, so both arguments must refer to the Player objects held by the
  // game state, not to copies.
  if (&owner == &actingPlayer) return Refuse(reason, DestroyBuildingBlockReason::OwnBuilding);
  const Tile& at = city->Buildings.Get(buildingId)->Position;
  const Tile& from = (*unit)->Position;
  // Each axis is tested alone, so diagonal neighbours count as near: for a building at (5,5) a
  // unit at (6,4) passes with differences 1 and 1, while one at (7,5) fails with 2.
  if (std::abs(at.X - from.X) > 1 || std::abs(at.Y - from.Y) > 1) {
    return Refuse(reason, DestroyBuildingBlockReason::FarFromBuilding);
  }
  reason = DestroyBuildingBlockReason::None;
  return true;
}

std::shared_ptr<Player> DestroyBuildingRules::GetOwner(const GameState& state, const Common::Guid& buildingId) {
  std::shared_ptr<Player> owner;
  if (!GameStateExtention::GetBuilding(state, buildingId, owner) || PlayerExtensions::IsNull(owner)) return nullptr;
  return owner;
}

DestroyBuildingDetails DestroyBuildingRules::PrepareDestroyBuilding(
    GameState& state, Player& actingPlayer,
    const std::shared_ptr<CommonsEntity::Intents::Items::DestroyBuildingIntent>& intent) {
  actingPlayer.RoundData->DestroyBuildings.push_back(intent);
  // The unit must belong to the acting player, as its entry is used directly.
  actingPlayer.Units.Get(intent->UnitId)->RoundData->IsDestroyBuilding = true;
  DestroyBuildingDetails detail;
  std::shared_ptr<Player> owner;
  // Only the position is filled in and nothing is removed yet; if the building is not found, the
  // details keep their defaults.
  if (const auto building = GameStateExtention::GetBuilding(state, intent->BuildingId, owner)) {
    detail.BuildingPosition = building->Position;
  }
  return detail;
}

DestroyBuildingRules::EventList DestroyBuildingRules::DestroyBuildings(ServerGameState& state, CalculateLog& log) {
  EventList events;
  for (const auto& [playerId, player] : state.Players) {
    for (const auto& intent : player->RoundData->DestroyBuildings) {
      const auto owner = GetOwner(state, intent->BuildingId);
      // Two orders may name the same building: the first removes it, the second finds no owner
      // here and is dropped without an event or log entry.
      if (!owner) continue;
      DestroyBuildingBlockReason reason = DestroyBuildingBlockReason::None;
      if (!Validate(state, *player, intent->UnitId, *owner, intent->BuildingId, reason)) continue;
      RemoveFoodForDestroyingBuilding(intent->BuildingId, *owner);
      const DestroyBuildingDetails detail = DestroyBuilding(state, *player, *owner, intent->BuildingId);
      player->Units.Get(intent->UnitId)->RoundData->IsDestroyBuilding = true;
      log.AddEvent("Destroy building - player " + player->Id.ToString() + "; steal player " + owner->Id.ToString() +
                   "; building id " + intent->BuildingId.ToString() + ", remove food " +
                   std::to_string(detail.FoodPerCreateBuilding) + ", result food in city " +
                   std::to_string(detail.CityFood));
      auto event = std::make_shared<CommonsEntity::PhaseEvents::Items::DestroyBuildingPhaseEvent>();
      event->PlayerId = player->Id;
      event->DestroyingBuildingOwner = owner->Id;
      event->UnitId = intent->UnitId;
      event->BuildingId = intent->BuildingId;
      event->Tile = detail.BuildingPosition;
      events.push_back(std::move(event));
    }
  }
  return events;
}

void DestroyBuildingRules::RemoveFoodForDestroyingBuilding(const Common::Guid& buildingId, Player& owner) {
  const auto city = PlayerExtention::GetCityForBuilding(owner, buildingId);
  if (!city) return;
  // Uses the amount stored on the building, not one recomputed from its present neighbours.
  TileCityFood::RemoveFood(*city, city->Buildings.Get(buildingId)->FoodPerCreate);
}

DestroyBuildingDetails DestroyBuildingRules::DestroyBuilding(GameState&, Player& actingPlayer, Player& owner,
                                                             const Common::Guid& buildingId) {
  // The owner must still hold the building. No food is taken here; DestroyBuildings does that
  // beforehand, so CityFood below is already the reduced value.
  const auto city = PlayerExtention::GetCityForBuilding(owner, buildingId);
  // Fetched before the removal because the statistics calls and the details still read it
  // afterwards.
  const auto building = city->Buildings.Get(buildingId);
  CityBuildingExtension::RemoveBuilding(*city, buildingId);
  actingPlayer.StatisticsManager->OnDestroyBuilding(*building);
  owner.StatisticsManager->OnLostBuilding(*building);
  DestroyBuildingDetails detail;
  detail.BuildingPosition = building->Position;
  detail.FoodPerCreateBuilding = building->FoodPerCreate;
  detail.CityFood = city->Food.Get();
  detail.TargetCity = city;
  return detail;
}

}  // namespace Torvane::CoreGameLogic::CoreRules::Buildings
