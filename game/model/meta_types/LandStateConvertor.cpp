/*
 * Builds a new match map from a saved land: first the map-wide values, then the grid, then the
 * cells one by one. The land is only read, and each placed cell is a new object.
 */
#include "model/meta_types/LandStateConvertor.h"

#include <stdexcept>

#include "model/meta_types/MapLandData.h"
#include "model/state/map/MapData.h"

namespace Torvane::CoreGameLogic::LandsRules {

using CommonsEntity::Map::Cell;
using CommonsEntity::Map::MapData;

std::shared_ptr<MapData> LandStateConvertor::LandMapToGameMap(const CommonsEntity::Lands::MapLandData& land) {
  auto map = std::make_shared<MapData>();
  map->Preset = land.Preset;
  map->MapSize = land.MapSize;
  map->MaxPlayerCount = land.MaxPlayerCount;
  map->Width = land.Width;
  map->Height = land.Height;
  map->RaidsSpotTiles = land.RaidsSpotTiles;
  for (const auto& tile : land.PathTiles) map->PathTiles.Add(tile);
  // The grid must have its size before SetCell is called below. Positions the land does not list
  // keep what Init put there.
  map->MapCells.Init(land.Width, land.Height);
  for (const auto& landCell : land.Tiles) {
    if (!landCell) continue;
    // Checked before the cell is built: with Width 16, X may be 0 to 15, and 16 throws. The
    // unfinished map is then released with its pointer.
    if (landCell->X < 0 || landCell->Y < 0 || landCell->X >= land.Width || landCell->Y >= land.Height) {
      throw std::out_of_range("Index was outside the bounds of the array.");
    }
    auto cell = std::make_shared<Cell>();
    cell->TerrainTypeCell = landCell->TerrainTypeCell;
    cell->EnviromentResourceType = landCell->EnviromentResourceType;
    cell->ResourceType = landCell->ResourceType;
    cell->DecorationId = landCell->DecorationId;
    cell->DecorationAngle = landCell->DecorationAngle;
    cell->Height = landCell->Height;
    cell->HaveRoad = landCell->HaveRoad;
    map->MapCells.SetCell(landCell->X, landCell->Y, std::move(cell));
  }
  return map;
}

}  // namespace Torvane::CoreGameLogic::LandsRules
