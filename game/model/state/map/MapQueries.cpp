/*
 * Answers questions about map cells: where a resource may lie, how it is gathered, which tiles
 * block roads and what a tile's neighbours are. The functions keep no state and change nothing in
 * the map. The road query walks the grid and leaves the decision on each cell to IsBlockRoadCell,
 * while the neighbour functions look only at the map's Width and Height.
 */
#include "model/state/map/MapQueries.h"

#include <string>

#include "data_keepers/serialize/EnumInfo.h"
#include "model/state/map/MapData.h"

namespace Torvane::CommonsEntity::Map {

using CoreGame::CoreGameEnums::ResourceGatheringTypeEnum;

std::vector<EnviromentResourceTypeEnum> ResourceExtensions::GetAllowedEnviromentResource(ResourceTypeEnum r) {
  switch (r) {
    case ResourceTypeEnum::Fruits:
    case ResourceTypeEnum::Animals: return {EnviromentResourceTypeEnum::Forest, EnviromentResourceTypeEnum::Hill};
    case ResourceTypeEnum::Mine: return {EnviromentResourceTypeEnum::Mountain};
    // Fish, Whale and Ruins land here as well. The list then holds None and is not empty, so a
    // bare tile matches it.
    default: return {EnviromentResourceTypeEnum::None};
  }
}

namespace {
// Being noreturn, it lets the default branches below end without a return value.
template <class E>
[[noreturn]] void Unsupported(E value) {
  throw std::invalid_argument("unsupport ResourceGatheringTypeEnum for type" + Common::IO::Serialize::EnumName(value));
}
}  // namespace

ResourceGatheringTypeEnum ResourceGatheringType::FromResource(ResourceTypeEnum r) {
  switch (r) {
    case ResourceTypeEnum::Fruits: return ResourceGatheringTypeEnum::HarvestFruit;
    case ResourceTypeEnum::Animals: return ResourceGatheringTypeEnum::HarvestAnimals;
    case ResourceTypeEnum::Fish: return ResourceGatheringTypeEnum::HarvestFish;
    case ResourceTypeEnum::Whale: return ResourceGatheringTypeEnum::HarvestWhales;
    // Mine, Ruins and None have no gathering kind and throw.
    default: Unsupported(r);
  }
}

ResourceGatheringTypeEnum ResourceGatheringType::FromResource(EnviromentResourceTypeEnum r) {
  switch (r) {
    case EnviromentResourceTypeEnum::Forest: return ResourceGatheringTypeEnum::ChopForest;
    case EnviromentResourceTypeEnum::GreatTree: return ResourceGatheringTypeEnum::ChopGreatTree;
    case EnviromentResourceTypeEnum::Hill: return ResourceGatheringTypeEnum::DemolishHill;
    case EnviromentResourceTypeEnum::Mountain: return ResourceGatheringTypeEnum::DemolishMountain;
    case EnviromentResourceTypeEnum::Reefs: return ResourceGatheringTypeEnum::ChopReef;
    default: Unsupported(r);
  }
}

CoreGame::TileSet MapDataExtention::GetAllBlockRoadCells(const MapData& map) {
  CoreGame::TileSet result;
  // The bounds come from the map's own Width and Height, while Get checks the grid's. They must
  // agree: a larger Width makes Get throw std::out_of_range.
  for (std::int32_t x = 0; x < map.Width; ++x) {
    for (std::int32_t y = 0; y < map.Height; ++y) {
      const auto& cell = map.MapCells.Get(CoreGame::Tile(x, y));
      // A null entry is skipped, not dereferenced.
      if (cell && IsBlockRoadCell(*cell)) result.Add(CoreGame::Tile(x, y));
    }
  }
  return result;
}

bool MapDataExtention::IsBlockRoadCell(const Cell& cell) {
  const auto env = cell.EnviromentResourceType;
  // Forest does not block a road. Hill does, although IsAvailableForGroundMove accepts it.
  return CoreGame::CellExtention::IsWater(cell) || env == EnviromentResourceTypeEnum::GreatTree ||
         env == EnviromentResourceTypeEnum::Hill || env == EnviromentResourceTypeEnum::Mountain;
}

}  // namespace Torvane::CommonsEntity::Map

namespace Torvane::CommonsEntity::CoreGame {

// Expects a tile on the map, as the edge is tested by equality: with Width 18, X 17 gives
// Tile::None, but X 18 would pass and yield X 19.
Tile TileExtension::TopRight(const Tile& t, const Map::MapData& map) {
  return t.X + 1 == map.Width || t.Y == 0 ? Tile::None : Tile(t.X + 1, t.Y - 1);
}
Tile TileExtension::Right(const Tile& t, const Map::MapData& map) {
  return t.X + 1 == map.Width ? Tile::None : Tile(t.X + 1, t.Y);
}
Tile TileExtension::BottomLeft(const Tile& t, const Map::MapData& map) {
  // A diagonal step crosses two edges, so reaching either one is enough for Tile::None.
  return t.X == 0 || t.Y + 1 == map.Height ? Tile::None : Tile(t.X - 1, t.Y + 1);
}
Tile TileExtension::Bottom(const Tile& t, const Map::MapData& map) {
  return t.Y + 1 == map.Height ? Tile::None : Tile(t.X, t.Y + 1);
}
Tile TileExtension::BottomRight(const Tile& t, const Map::MapData& map) {
  return t.X + 1 == map.Width || t.Y + 1 == map.Height ? Tile::None : Tile(t.X + 1, t.Y + 1);
}

}  // namespace Torvane::CommonsEntity::CoreGame
