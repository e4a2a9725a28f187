/*
 * Builds the cell grid with a separate object per tile, checks a grid after a read or copy, and
 * turns a none tile into the shared empty cell.
 */
#include "model/state/map/MapCells.h"

#include "data_keepers/serialize/Codec.h"

namespace Torvane::CommonsEntity::Map {

void MapCells::Init(std::int32_t w, std::int32_t h) {
  TwoDimArray::Init(w, h);
  for (auto& cell : MapTile) {
    // The base Init leaves null pointers; one object each keeps tiles independent.
    cell = std::make_shared<Cell>();
    cell->TerrainTypeCell = TerrainTypeEnum::DeepWater;
  }
}

void MapCells::OnDeserialized() const {
  if (std::string error = ShapeError(); !error.empty()) throw Common::IO::Serialize::SerializationError(error);
  for (std::size_t i = 0; i < MapTile.size(); ++i) {
    if (!MapTile[i]) throw Common::IO::Serialize::SerializationError("MapTile[" + std::to_string(i) + "] is null");
  }
}

const std::shared_ptr<Cell>& MapCells::Get(const CoreGame::Tile& tile) const {
  // Answered before the index check, which would throw for a negative X.
  if (tile.IsNone()) return Cell::None();
  return TwoDimArray::Get(tile.X, tile.Y);
}

}  // namespace Torvane::CommonsEntity::Map
