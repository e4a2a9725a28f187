#pragma once
// The first unit on a tile over the players in table order and their units in table order (the
// unit of GameStateExtention::HasUnitOnTile), for the spawn questions of one bot's cities step,
// which makes and moves only the bot's own units: the other players' units on the tiles to be
// asked about are found once, when it is made, and the bot's own units are walked for each
// question. Any other tile is walked.
#include <cstdint>
#include <vector>

#include "model/state/Tile.h"
#include "model/state/map/MapGrid.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Player;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::AILogic::Utils {

class FirstUnitOnTiles {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using Player = CommonsEntity::CoreGame::Player;
  using Tile = CommonsEntity::CoreGame::Tile;
  using Unit = CommonsEntity::CoreGame::Unit;

  // `owner` is the bot's record in the state; both must outlive it. `asked` are the tiles the
  // questions will be about.
  FirstUnitOnTiles(const GameState& gameState, const Player& owner, const std::vector<Tile>& asked);

  // The first unit on the tile; null when none.
  const Unit* At(const Tile& tile) const;

 private:
  const GameState& gameState_;
  const Player& owner_;
  CommonsEntity::Map::MapGrid grid_;
  // The asked tiles on the map, in order, with the first unit on each of the players before the
  // owner in table order and of those after it; each cell's place among them (-1: not asked).
  struct Asked {
    Tile tile;
    const Unit* before = nullptr;
    const Unit* after = nullptr;
  };
  std::vector<Asked> asked_;
  std::vector<std::int32_t> placeOf_;
};

}  // namespace Torvane::CoreGameLogic::AILogic::Utils
