#pragma once
// The map of a match: size, the cell grid, the city and capital positions chosen by the map
// generator, their territories, the paths between cities and the raid spots.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/MapSizeEnum.h"
#include "model/state/Tile.h"
#include "model/state/TileSet.h"
#include "model/state/map/MapCells.h"
#include "model/state/map/MapCityTerritoryData.h"

namespace Torvane::CommonsEntity::Map {

class MapData {
 public:
  using Flags = Common::IO::Serialize::Member;
  template <class K, class V>
  using Table = Common::DataKeepers::OrderedDictionary<K, V>;
  using Tile = CoreGame::Tile;

  // Path lengths of the wave search by start and target tile (kept, filled by nothing).
  Table<Tile, Table<Tile, std::int32_t>> LeeData;
  // The tiles of the path between two city tiles; written through AddPathTilesDetails.
  Table<Tile, Table<Tile, std::vector<Tile>>> PathTilesDetails;
  GameSettings::Map::MapSizeEnum MapSize = GameSettings::Map::MapSizeEnum::S;
  std::optional<std::string> Preset;
  std::int32_t MaxPlayerCount = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  // Tiles of the neutral cities.
  std::vector<Tile> CityPositions;
  // Tiles of the players' capitals, one per seat.
  std::vector<Tile> CapitalPositions;
  Table<Tile, std::shared_ptr<MapCityTerritoryData>> AllCityTerritoryData;
  Map::MapCells MapCells;
  // Every tile on a path between cities.
  CoreGame::TileSet PathTiles;
  std::vector<Tile> RaidsSpotTiles;

  // Sets the path between two city tiles, replacing an earlier one.
  void AddPathTilesDetails(const Tile& first, const Tile& second, std::vector<Tile> tiles) {
    PathTilesDetails[first].Set(second, std::move(tiles));
  }

  // After a read or a copy: the path tiles are indexed.
  void OnDeserialized() { PathTiles.Reindex(); }

  template <class V>
  static void Reflect(V& v) {
    v.Field("LeeData", &MapData::LeeData);
    v.Field("PathTilesDetails", &MapData::PathTilesDetails, Flags::ReadOnly);
    v.Field("MapSize", &MapData::MapSize);
    v.Field("Preset", &MapData::Preset);
    v.Field("MaxPlayerCount", &MapData::MaxPlayerCount);
    v.Field("Width", &MapData::Width);
    v.Field("Height", &MapData::Height);
    v.Field("CityPositions", &MapData::CityPositions, Flags::ReadOnly);
    v.Field("CapitalPositions", &MapData::CapitalPositions, Flags::ReadOnly);
    v.Field("AllCityTerritoryData", &MapData::AllCityTerritoryData);
    v.Field("MapCells", &MapData::MapCells, Flags::ReadOnly);
    v.Field("PathTiles", &MapData::PathTiles, Flags::ReadOnly);
    v.Field("RaidsSpotTiles", &MapData::RaidsSpotTiles);
  }
};

TORVANE_RECORD(MapData, void, "Torvane.CommonsEntity.Map.MapData", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Map

// The keepers of these members are compiled once, in MapData.cpp, rather than in every source that
// includes this header.
extern template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::Tile, std::int32_t>;
extern template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::Tile, Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::Tile, std::int32_t>>;
extern template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::Tile, std::vector<Torvane::CommonsEntity::CoreGame::Tile>>;
extern template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::Tile, Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::Tile, std::vector<Torvane::CommonsEntity::CoreGame::Tile>>>;
extern template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::Tile, std::shared_ptr<Torvane::CommonsEntity::Map::MapCityTerritoryData>>;
