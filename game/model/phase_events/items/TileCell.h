/*
 * Pairs a tile, held by value, with a shared cell; it is no event itself, and is registered with
 * void because it has no base record.
 */
#pragma once
// One visible map cell and its tile.
#include <memory>

#include "data_keepers/serialize/Record.h"
#include "model/state/Tile.h"
#include "model/state/map/Cell.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

class TileCell {
 public:
  CoreGame::Tile tile;
  // Null until set.
  std::shared_ptr<Map::Cell> cell;

  template <class V>
  static void Reflect(V& v) {
    v.Field("tile", &TileCell::tile);
    v.Field("cell", &TileCell::cell);
  }
};

TORVANE_RECORD(TileCell, void, "Torvane.CommonsEntity.PhaseEvents.Items.TileCell", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
