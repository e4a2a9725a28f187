#pragma once
#include "data_keepers/Holder.h"
#include "data_keepers/ObsList.h"
#include "map_scene/MapCommonRenderer.h"

namespace Torvane::Quarn::Game::MapRender {

// What the selected unit can do, as the map shows it. The match's selection logic fills it (a
// tile in both the move and the teleport list is one target); the markers draw from it.
class UnitTargets {
 public:
  // The selected unit's tile; Tile::None when no unit is selected.
  Common::DataKeepers::Holder<Tile> SelectedUnitTile{Tile::None};
  // Whether the selected unit has already moved this turn (the move markers' look).
  bool UnitMoved = false;
  Common::DataKeepers::ObsList<Tile> MoveTiles;
  Common::DataKeepers::ObsList<Tile> TeleportTiles;
  // Tiles the unit could reach with a technology the player lacks.
  Common::DataKeepers::ObsList<Tile> NotAvailableTiles;
  Common::DataKeepers::ObsList<Tile> RangeTiles;
};

}  // namespace Torvane::Quarn::Game::MapRender
