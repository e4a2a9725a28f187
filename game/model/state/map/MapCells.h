#pragma once
// The cell grid of a map: cells held by reference, a none tile answering the empty cell.
#include <memory>

#include "data_keepers/serialize/Record.h"
#include "model/state/Tile.h"
#include "model/state/map/Cell.h"
#include "model/state/map/TwoDimArray.h"

namespace Torvane::CommonsEntity::Map {

class MapCells : public TwoDimArray<std::shared_ptr<Cell>> {
 public:
  using TwoDimArray::Get;

  // Fills every position with a new cell of terrain DeepWater.
  void Init(std::int32_t w, std::int32_t h) override;
  // Cell::None() for a tile that IsNone; otherwise the cell at (X, Y) (out of the grid fails).
  const std::shared_ptr<Cell>& Get(const CoreGame::Tile& tile) const override;
  void SetCell(std::int32_t x, std::int32_t y, std::shared_ptr<Cell> cell) { Set(x, y, std::move(cell)); }

  // After a read or a copy: a cell list that does not fit the size, or an empty cell, fails
  // with a SerializationError naming MapTile.
  void OnDeserialized() const;

  template <class V>
  static void Reflect(V& v) {
    TwoDimArray::Reflect(v);
  }
};

TORVANE_RECORD(MapCells, void, "Torvane.CommonsEntity.Map.MapCells", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Map
