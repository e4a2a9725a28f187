#pragma once
// Flood fills of one connected body of water or land (eight-way) and the tiles bordering it.
// One instance accumulates over its life: a tile looked at by one fill is skipped by the next.
// The fills run on an explicit stack, so a map-sized body does not deepen the call stack.
#include <cstdint>
#include <vector>

#include "model/state/Tile.h"
#include "model/state/TileSet.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
}

namespace Torvane::CoreGameLogic::CoreRules {

class AreasDeterminate {
 public:
  using Tile = CommonsEntity::CoreGame::Tile;
  using TileSet = CommonsEntity::CoreGame::TileSet;

  // The state must outlive the instance; its map may not change size meanwhile, nor, once a
  // land fill ran, which of its cells are land.
  explicit AreasDeterminate(const CommonsEntity::CoreGame::GameState& gameState);

  // Fills the water body around `start`: `water` receives the water tiles (each after the
  // tiles reached through it), `coast` the non-water tiles bordering them, as first seen. The
  // start itself enters a set only when reached again from a neighbour.
  void SplitWaterArea(const Tile& start, TileSet& water, TileSet& coast);
  // The same for land: `land` the body, `coastWater` the non-land tiles bordering it.
  void SplitLandArea(const Tile& start, TileSet& land, TileSet& coastWater);
  // The same tiles in the same order as plain lists, for callers that only walk them.
  void SplitLandArea(const Tile& start, std::vector<Tile>& land, std::vector<Tile>& coastWater);

 private:
  template <class IsBody>
  void Fill(const Tile& start, IsBody isBody, std::vector<Tile>& body, std::vector<Tile>& border);
  void FillLand(const Tile& start);

  const CommonsEntity::CoreGame::GameState* gameState_;
  std::int32_t width_;
  std::int32_t height_;
  // Every tile already looked at (1), by (x + 1) * (height + 2) + y + 1: the map with a frame of
  // marked tiles around it.
  std::vector<std::uint8_t> marked_;
  // Per tile (x * height + y), read at the first land fill: 1 for land.
  std::vector<std::uint8_t> land_;
  std::vector<Tile> waterTiles_;
  std::vector<Tile> coastTiles_;
  std::vector<Tile> landTiles_;
};

}  // namespace Torvane::CoreGameLogic::CoreRules
