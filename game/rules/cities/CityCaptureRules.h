#pragma once
// The capture of a city or a village. A capture is ordered in planning (checked, queued in the
// player's round data, the unit flagged) and carried out at upkeep, after moves, shots and melee,
// when the unit still lives and no enemy stands on the tile. A village is a city site of the map
// without a city: taking it founds a city; a player's city changes hands with its buildings.
#include <memory>
#include <vector>

#include "data_keepers/Guid.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"
#include "rules/cities/ActionBlockReasonCityCapture.h"
#include "rules/cities/CaptureRulesDetail.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
class GameState;
class Player;
class ServerGameState;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::Intents::Items {
class CaptureIntent;
}
namespace Torvane::CommonsEntity::PhaseEvents {
class BasePhaseEvent;
}

namespace Torvane::CoreGameLogic::CoreRules {
class CalculateLog;
}

namespace Torvane::CoreGameLogic::CoreRules::Cities {

class CityCaptureRules {
 public:
  using City = CommonsEntity::CoreGame::City;
  using GameState = CommonsEntity::CoreGame::GameState;
  using Player = CommonsEntity::CoreGame::Player;
  using PlayerId = CommonsEntity::CoreGame::PlayerId;
  using Tile = CommonsEntity::CoreGame::Tile;
  using CaptureIntent = CommonsEntity::Intents::Items::CaptureIntent;

  CityCaptureRules() = delete;

  // Whether the unit may order the capture of its own tile (the client's capture button).
  static bool IsAllowCapture(const GameState& gameState, const CommonsEntity::CoreGame::Unit& unit);
  // Whether the order may be queued; `reason` receives the first failing test, or None.
  static bool PrepareValidateCapture(const GameState& gameState, const PlayerId& playerId, const Common::Guid& unitId,
                                     const Tile& tile, ActionBlockReasonCityCapture& reason);
  // Queues the order in the player's round data and flags the unit as capturing.
  static void PrepareCapture(GameState& gameState, const PlayerId& playerId, const Common::Guid& unitId,
                             const std::shared_ptr<CaptureIntent>& intent);
  // Whether a queued capture may be carried out now: no unit of another player on the tile
  // (moved or not) and the player still has the unit.
  static bool Validate(const GameState& gameState, const PlayerId& playerId, const Common::Guid& unitId,
                       const Tile& tile);
  // Carries out every queued capture, players in table order and each queue in order; one
  // event per queued capture, successful or not.
  static std::vector<std::shared_ptr<CommonsEntity::PhaseEvents::BasePhaseEvent>> CaptureAll(
      CommonsEntity::CoreGame::ServerGameState& gameState, CalculateLog& log);
  // Takes the city or the village on the tile for the player.
  static CaptureRulesDetail Capture(GameState& gameState, const PlayerId& playerId, const Common::Guid& unitId,
                                    const Tile& tile);
  // Founds a city of the attacker on the village tile.
  static CaptureRulesDetail CaptureVillage(GameState& gameState, Player& attacker, const Tile& tile);
  // The owner holds the city and the attacker does not.
  static bool ValidateCaptureCity(const GameState& gameState, const Player& attacker, const Player& owner,
                                  const City& city);
  // Moves the city, its buildings and the attacker's units it supports to the attacker.
  static CaptureRulesDetail CapturePlayerCity(GameState& gameState, Player& attacker, Player& owner,
                                              const std::shared_ptr<City>& city);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::Cities
