#pragma once
// Pillage in a raid on a land: cities there are not captured but destroyed. A pillaged city
// stays on the map with its owner, level, buildings and territory, marked destroyed, and the
// raider is owed one reward for it.
#include "data_keepers/Guid.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"
#include "rules/cities/ActionBlockReasonCityDestroy.h"
#include "rules/cities/CaptureRulesDetail.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules::Cities {

class CityDestroyRules {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using PlayerId = CommonsEntity::CoreGame::PlayerId;
  using Tile = CommonsEntity::CoreGame::Tile;

  CityDestroyRules() = delete;

  // Whether the unit may pillage the city on its tile (the client's button).
  static bool IsAllowDestroy(const GameState& gameState, const CommonsEntity::CoreGame::Unit& unit);
  // `reason` receives the first failing test, or None. The owner is not compared with the
  // attacker.
  static bool ValidateDestroyCity(const GameState& gameState, const PlayerId& playerId, const Common::Guid& unitId,
                                  const Tile& tile, ActionBlockReasonCityDestroy& reason);
  // Marks the city destroyed, flags the unit and records the reward owed to the attacker.
  static DestroyRulesDetail DestroyCity(GameState& gameState, const PlayerId& playerId, const Common::Guid& unitId,
                                        const Tile& tile);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::Cities
