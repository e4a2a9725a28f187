#pragma once
// What the room server sends a player: the fog-filtered state, unfiltered in test rooms.
#include <memory>

#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class ServerGameState;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {

class FiltredGameStateConverter {
 public:
  FiltredGameStateConverter() = delete;

  static std::shared_ptr<CommonsEntity::CoreGame::GameState> GetFilterGameState(
      const CommonsEntity::CoreGame::ServerGameState& state, const CommonsEntity::CoreGame::PlayerId& playerId);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
