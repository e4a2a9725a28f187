#pragma once
// A free/blocked grid over the map that the generation stages place things on.
#include <cstdint>
#include <vector>

#include "model/state/Tile.h"
#include "model/state/TileSet.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

class FreeTiles {
 public:
  using Tile = CommonsEntity::CoreGame::Tile;

  // A new width x height grid with every entry set to `value`.
  void Prepare(std::int32_t width, std::int32_t height, bool value);
  void SetAllTileValue(bool value);
  bool IsFree(const Tile& t) const { return grid_[Index(t)] != 0; }
  void SetValue(const Tile& t, bool value) { grid_[Index(t)] = value ? 1 : 0; }
  void SetTilesValue(const CommonsEntity::CoreGame::TileSet& set, bool value);
  void SetBlocked(const Tile& t) { SetValue(t, false); }
  void SetBlockForList(const std::vector<Tile>& list);
  // Every free position inside the frame of width `edgeIndent`, column by column.
  std::vector<Tile> GetFreeTileList(std::int32_t edgeIndent) const;
  CommonsEntity::CoreGame::TileSet GetFreeTiles(std::int32_t edgeIndent) const;
  bool AnyFree() const;

  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }

 private:
  std::size_t Index(const Tile& t) const {
    return static_cast<std::size_t>(t.X) * static_cast<std::size_t>(height_) + static_cast<std::size_t>(t.Y);
  }
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::vector<char> grid_;
};

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
