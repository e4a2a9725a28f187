#pragma once
// The ancient-map reward of a city level-up: reveals a block of the map for one refresh,
// chosen with a generator seeded by the city, so every participant reveals the same block.
#include <cstdint>

#include "model/state/TileSet.h"

namespace Torvane::Core {
class RandomExtension;
}
namespace Torvane::CommonsEntity::CoreGame {
class City;
class GameState;
class Player;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {

class AncientMapRules {
 public:
  using TileSet = CommonsEntity::CoreGame::TileSet;

  AncientMapRules() = delete;

  // Adds the opening tiles to the city owner's OneTimeVisibleTerritory, each tile once.
  static void OpenAncientMap(const CommonsEntity::CoreGame::GameState& gameState, const CommonsEntity::CoreGame::City& city);
  // The block to reveal, drawn with a generator seeded with the city's RandomStartIndex:
  // nothing once every tile is explored; past half the map a 7 x 7 block around an explored
  // tile; otherwise (one chance in 100) a 5 x 5 block on the explored frontier, else a 7 x 7
  // block around a capital position that is not one of the player's cities.
  static TileSet GetOpeningTiles(const CommonsEntity::CoreGame::GameState& gameState,
                                 const CommonsEntity::CoreGame::Player& player, const CommonsEntity::CoreGame::City& city);

 private:
  static TileSet GetNearestUnExploredTiles(const CommonsEntity::CoreGame::GameState& gameState,
                                           const CommonsEntity::CoreGame::Player& player, std::int32_t size,
                                           Core::RandomExtension& random);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
