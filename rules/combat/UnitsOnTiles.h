#pragma once
// Where the units of a match stand, gathered in one walk, for the fighting rules that ask about
// many tiles at once (the state itself keeps no index). Valid while no unit moves, joins or
// leaves; health changes do not matter.
#include <memory>
#include <unordered_map>
#include <vector>

#include "model/state/PlayerId.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {

class UnitsOnTiles {
 public:
  using Tile = CommonsEntity::CoreGame::Tile;
  using UnitList = std::vector<std::shared_ptr<CommonsEntity::CoreGame::Unit>>;

  explicit UnitsOnTiles(const CommonsEntity::CoreGame::GameState& gameState);

  // The units on the tile, dead or alive, players in table order and each player's units in
  // table order (as GameStateExtention::GetUnitsInTile lists them).
  const UnitList& At(const Tile& tile) const;
  // Whether a unit of a player other than `me` stands on the tile, moved or not, dead or alive.
  bool HasEnemy(const CommonsEntity::CoreGame::PlayerId& me, const Tile& tile) const;

 private:
  struct Stand {
    UnitList Units;
    std::vector<const CommonsEntity::CoreGame::PlayerId*> Owners;
  };
  // Only looked up, never walked, so its order does not matter.
  std::unordered_map<Tile, Stand> tiles_;
};

}  // namespace Torvane::CoreGameLogic::CoreRules
