#pragma once
// The first unit on a tile over the players in table order and their units in table order (the
// unit of GameStateExtention::HasUnitOnTile), for the many spawn questions of one bot's cities
// step, which makes and moves only the bot's own units: the other players' units are marked per
// map cell once, when it is made, and the bot's own units are walked for each question.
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

  // `owner` is the bot's record in the state; both must outlive it.
  FirstUnitOnTiles(const GameState& gameState, const Player& owner);

  // The first unit on the tile; null when none. A tile off the map is walked.
  const Unit* At(const Tile& tile) const;

 private:
  const GameState& gameState_;
  const Player& owner_;
  CommonsEntity::Map::MapGrid grid_;
  // Per cell: the first unit of the players before the owner in table order, and of those after it.
  std::vector<const Unit*> before_, after_;
};

}  // namespace Torvane::CoreGameLogic::AILogic::Utils
