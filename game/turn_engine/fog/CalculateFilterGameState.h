#pragma once
// The match state one player is given when a match starts or is rejoined: the map shows only
// the tiles the player sees (every other cell reads as terrain Unknown), and every other player
// carries only what the player may know of it: its name, seat, tribe, kind, online flag, results
// and statistics, and copies of its cities, buildings and units that stand on those tiles. Its
// coins, technologies, territories (but for the owned tiles in sight), round data, start data,
// scripted behaviours and the prepared orders of its units and cities stay behind; city sites and
// capitals of the map are listed only where the viewer has explored. The player's own record and
// the settings, turn, match and phase records are the source's objects, so the answer is a view to
// serialize or copy at once, before the source changes.
#include <memory>

#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
class GameState;
class Player;
class ServerGameState;
class TileSet;
class Unit;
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
  // What a viewer seeing `visible` may know of another player: a new record (see above) holding
  // copies of only its cities and units on the visible tiles.
  static std::shared_ptr<CommonsEntity::CoreGame::Player> GetFilteredPlayer(
      const std::shared_ptr<CommonsEntity::CoreGame::Player>& player, const CommonsEntity::CoreGame::TileSet& visible);
  // A copy of another player's unit in sight without its prepared orders and scripted behaviour.
  static std::shared_ptr<CommonsEntity::CoreGame::Unit> GetVisibleUnit(
      const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit);
  // A copy of another player's city in sight: its buildings, territory, roads and unit ids only
  // where they are in sight, without its round data and pending level rewards.
  static std::shared_ptr<CommonsEntity::CoreGame::City> GetVisibleCity(
      const std::shared_ptr<CommonsEntity::CoreGame::City>& city, const CommonsEntity::CoreGame::Player& owner,
      const CommonsEntity::CoreGame::TileSet& visible);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
