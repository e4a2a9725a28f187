#pragma once
// A unit destroys a building of another player: the order is checked and queued in planning and
// carried out at upkeep, when the building's city loses the food the building once gave it.
#include <cstdint>
#include <memory>
#include <vector>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::PhaseEvents {
class BasePhaseEvent;
}
namespace Torvane::CommonsEntity::CoreGame {
class City;
class GameState;
class Player;
class ServerGameState;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::Intents::Items {
class DestroyBuildingIntent;
}

namespace Torvane::CoreGameLogic::CoreRules {
class CalculateLog;
}

namespace Torvane::CoreGameLogic::CoreRules::Buildings {

enum class DestroyBuildingBlockReason : std::int32_t {
  None = 0,
  DeadUnit = 1,
  NoBuilding = 2,
  // The building is the acting player's own.
  OwnBuilding = 3,
  // The unit stands neither on the building's tile nor next to it.
  FarFromBuilding = 4,
  // The unit already destroys a building this turn: one building per unit and turn.
  UnitDestroysBuilding = 5,
};

TORVANE_ENUM(DestroyBuildingBlockReason, "Torvane.CoreGameLogic.CoreRules.Buildings.DestroyBuildingBlockReason",
             "Torvane.CoreGameLogic", {DestroyBuildingBlockReason::None, "None"},
             {DestroyBuildingBlockReason::DeadUnit, "DeadUnit"}, {DestroyBuildingBlockReason::NoBuilding, "NoBuilding"},
             {DestroyBuildingBlockReason::OwnBuilding, "OwnBuilding"},
             {DestroyBuildingBlockReason::FarFromBuilding, "FarFromBuilding"},
             {DestroyBuildingBlockReason::UnitDestroysBuilding, "UnitDestroysBuilding"});

class DestroyBuildingDetails {
 public:
  std::int32_t FoodPerCreateBuilding = 0;
  // The city's food after the removal.
  std::int32_t CityFood = 0;
  CommonsEntity::CoreGame::Tile BuildingPosition;
  std::shared_ptr<CommonsEntity::CoreGame::City> TargetCity;
};

class DestroyBuildingRules {
 public:
  using EventList = std::vector<std::shared_ptr<CommonsEntity::PhaseEvents::BasePhaseEvent>>;
  using GameState = CommonsEntity::CoreGame::GameState;
  using Player = CommonsEntity::CoreGame::Player;

  // DeadUnit when the acting player has no such unit or it has no health left; NoBuilding when
  // no city of the owner holds the building; OwnBuilding when the owner is the acting player;
  // FarFromBuilding when the unit is more than one tile from the building.
  static bool Validate(const GameState& state, const Player& actingPlayer, const Common::Guid& unitId,
                       const Player& owner, const Common::Guid& buildingId, DestroyBuildingBlockReason& reason);
  // The player that owns the building now (read from the cities, not from any order); null when
  // no city holds it.
  static std::shared_ptr<Player> GetOwner(const GameState& state, const Common::Guid& buildingId);
  // Queues the order and flags the unit; answers the building's position. Checks nothing.
  static DestroyBuildingDetails PrepareDestroyBuilding(
      GameState& state, Player& actingPlayer,
      const std::shared_ptr<CommonsEntity::Intents::Items::DestroyBuildingIntent>& intent);
  // Upkeep: carries out every queued order that still holds, in player and queue order.
  EventList DestroyBuildings(CommonsEntity::CoreGame::ServerGameState& state, CalculateLog& log);
  // Takes the building's creation food from the owner's city that holds it (nothing without one).
  static void RemoveFoodForDestroyingBuilding(const Common::Guid& buildingId, Player& owner);
  // Removes the building and records it in both players' statistics.
  static DestroyBuildingDetails DestroyBuilding(GameState& state, Player& actingPlayer, Player& owner,
                                                const Common::Guid& buildingId);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::Buildings
