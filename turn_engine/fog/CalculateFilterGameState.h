#pragma once
// The match state one player is given when a match starts or is rejoined: the map shows only
// the tiles the player sees (every other cell reads as terrain Unknown), and every other player
// carries only the cities and units that stand on those tiles. The player's own record and the
// settings, turn, match and phase records are the source's objects, so the answer is a view to
// serialize or copy at once, before the source changes.
#include <memory>

#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Player;
class ServerGameState;
class TileSet;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {

class CalculateFilterGameState {
 public:
  CalculateFilterGameState() = delete;

  // The viewer's filtered state; with isFilter false (or fog disabled in the match) the viewer
  // sees the whole map. std::out_of_range for a viewer not in the match, before anything is built.
  static std::shared_ptr<CommonsEntity::CoreGame::GameState> Calculate(
      const CommonsEntity::CoreGame::ServerGameState& state, const CommonsEntity::CoreGame::PlayerId& viewer,
      bool isFilter);
  // A deep copy of the player holding copies of only its cities and units on the visible tiles.
  static std::shared_ptr<CommonsEntity::CoreGame::Player> GetFilteredPlayer(
      const std::shared_ptr<CommonsEntity::CoreGame::Player>& player, const CommonsEntity::CoreGame::TileSet& visible);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
