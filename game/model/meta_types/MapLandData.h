/*
 * Stores a map as plain values and a flat list of cells. LandStateConvertor reads it to build the
 * match map, taking the grid's size from Width and Height and each cell's place from the cell's
 * own coordinates.
 */
#pragma once
// The map of a saved land: size, preset, seats, path tiles, raid spots and the cells, column by
// column.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/serialize/Record.h"
#include "model/enums/MapSizeEnum.h"
#include "model/meta_types/LandCell.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::Lands {

class MapLandData {
 public:
  GameSettings::Map::MapSizeEnum MapSize = GameSettings::Map::MapSizeEnum::S;
  // None and an empty string are different values here, and the converter passes on whichever is
  // present.
  std::optional<std::string> Preset;
  std::int32_t MaxPlayerCount = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::vector<CoreGame::Tile> PathTiles;
  std::vector<CoreGame::Tile> RaidsSpotTiles;
  // Entries may be null, and the converter skips those. Copying the land copies the pointers, so
  // both copies share the cell objects.
  std::vector<std::shared_ptr<LandCell>> Tiles;

  template <class V>
  static void Reflect(V& v) {
    v.Field("MapSize", &MapLandData::MapSize);
    v.Field("Preset", &MapLandData::Preset);
    v.Field("MaxPlayerCount", &MapLandData::MaxPlayerCount);
    v.Field("Width", &MapLandData::Width);
    v.Field("Height", &MapLandData::Height);
    v.Field("PathTiles", &MapLandData::PathTiles);
    v.Field("RaidsSpotTiles", &MapLandData::RaidsSpotTiles);
    v.Field("Tiles", &MapLandData::Tiles);
  }
};
TORVANE_RECORD(MapLandData, void, "Torvane.CommonsEntity.Lands.MapLandData", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Lands
