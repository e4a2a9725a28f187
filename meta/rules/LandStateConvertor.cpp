/*
 * Copies maps between the running game's form and the land form, and turns cities with their
 * buildings into land records. A game map is a grid whose cells have no coordinates of their own
 * in these copies, while a land map is a flat list whose tiles carry X and Y. Going back therefore
 * places tiles by their coordinates and not by their order in the list. The round trip is not
 * exact: ruins are dropped, and cells without a tile become deep water.
 */
#include "meta/rules/LandStateConvertor.h"

namespace Torvane::Meta::Rules {

using CommonsEntity::Lands::BuildingLandData;
using CommonsEntity::Lands::CityLandData;
using CommonsEntity::Lands::LandCell;
using CommonsEntity::Lands::MapLandData;
using CommonsEntity::Map::Cell;
using CommonsEntity::Map::MapData;
using Common::IO::Serialize::MakeRecord;

std::shared_ptr<MapLandData> LandStateConvertor::GameMapToLandMap(const MapData& map) {
  auto land = MakeRecord<MapLandData>();
  land->MapSize = map.MapSize;
  land->Preset = map.Preset;
  land->MaxPlayerCount = map.MaxPlayerCount;
  land->Width = map.Width;
  land->Height = map.Height;
  land->PathTiles = map.PathTiles.List();
  land->RaidsSpotTiles = map.RaidsSpotTiles;
  // Negative sizes are clamped before the cast, since as size_t they would become huge and the
  // reserve would fail.
  land->Tiles.reserve(static_cast<std::size_t>(std::max(0, map.Width)) * static_cast<std::size_t>(std::max(0, map.Height)));
  // Tiles are listed column by column, so (x, y) lands at x * Height + y: in a map 2 wide and 3
  // high, (1, 0) is at index 3.
  for (std::int32_t x = 0; x < map.Width; ++x) {
    for (std::int32_t y = 0; y < map.Height; ++y) {
      const auto& cell = map.MapCells.Get(x, y);
      // An empty grid slot is written as the None cell, so the list has one tile for each
      // position.
      land->Tiles.push_back(GameCellToLandCell(cell ? *cell : *Cell::None(), x, y));
    }
  }
  return land;
}

std::shared_ptr<LandCell> LandStateConvertor::GameCellToLandCell(const Cell& cell, std::int32_t x, std::int32_t y) {
  auto land = MakeRecord<LandCell>();
  land->X = x;
  land->Y = y;
  land->TerrainTypeCell = cell.TerrainTypeCell;
  land->EnviromentResourceType = cell.EnviromentResourceType;
  // Ruins are saved as no resource, so a map read back from the land form has none where they
  // stood; other resources pass unchanged.
  land->ResourceType =
      cell.ResourceType == CommonsEntity::Map::ResourceTypeEnum::Ruins ? CommonsEntity::Map::ResourceTypeEnum::None : cell.ResourceType;
  land->DecorationId = cell.DecorationId;
  land->DecorationAngle = cell.DecorationAngle;
  land->Height = cell.Height;
  land->HaveRoad = cell.HaveRoad;
  return land;
}

std::shared_ptr<MapData> LandStateConvertor::LandMapToGameMap(const MapLandData& land) {
  auto map = MakeRecord<MapData>();
  map->Preset = land.Preset;
  map->MapSize = land.MapSize;
  map->MaxPlayerCount = land.MaxPlayerCount;
  // The clamped sizes also serve as the bounds for the fill and the tile check below, so a land
  // with a negative side gives an empty grid.
  map->Width = std::max(0, land.Width);
  map->Height = std::max(0, land.Height);
  map->RaidsSpotTiles = land.RaidsSpotTiles;
  // A path tile listed twice is added once, and the order of first appearance is kept.
  for (const auto& tile : land.PathTiles)
    if (!map->PathTiles.Contains(tile)) map->PathTiles.Add(tile);
  map->MapCells.Init(map->Width, map->Height);
  // The whole grid is filled before the tiles are placed, so a position that no tile names has a
  // deep water cell and not an empty slot. Each position gets a record of its own, so changing one
  // cell does not change another.
  for (std::int32_t x = 0; x < map->Width; ++x) {
    for (std::int32_t y = 0; y < map->Height; ++y) {
      auto water = MakeRecord<Cell>();
      water->TerrainTypeCell = CommonsEntity::Map::TerrainTypeEnum::DeepWater;
      map->MapCells.SetCell(x, y, water);
    }
  }
  for (const auto& cell : land.Tiles) {
    // Null tiles and tiles outside the grid are skipped: with Width 16, X may be 0 to 15. If two
    // tiles name the same position, the later one replaces the earlier.
    if (!cell || cell->X < 0 || cell->Y < 0 || cell->X >= map->Width || cell->Y >= map->Height) continue;
    map->MapCells.SetCell(cell->X, cell->Y, LandCellToGameCell(*cell));
  }
  return map;
}

// The tile's X and Y are not copied; the caller uses them to choose the slot.
std::shared_ptr<Cell> LandStateConvertor::LandCellToGameCell(const LandCell& land) {
  auto cell = MakeRecord<Cell>();
  cell->TerrainTypeCell = land.TerrainTypeCell;
  cell->EnviromentResourceType = land.EnviromentResourceType;
  cell->ResourceType = land.ResourceType;
  cell->DecorationId = land.DecorationId;
  cell->DecorationAngle = land.DecorationAngle;
  cell->Height = land.Height;
  cell->HaveRoad = land.HaveRoad;
  return cell;
}

// Null cities are left out, so the result can be shorter than the input and its indexes need not
// match; use the Id to pair them.
std::vector<std::shared_ptr<CityLandData>> LandStateConvertor::ConvertCities(
    const std::vector<std::shared_ptr<CommonsEntity::CoreGame::City>>& cities) {
  std::vector<std::shared_ptr<CityLandData>> result;
  result.reserve(cities.size());
  for (const auto& city : cities)
    if (city) result.push_back(ConvertCity(*city));
  return result;
}

// Takes the plain values out of the city's wrapped members, so the land record is a snapshot that
// later changes to those values do not reach.
std::shared_ptr<CityLandData> LandStateConvertor::ConvertCity(const CommonsEntity::CoreGame::City& city) {
  auto land = MakeRecord<CityLandData>();
  land->Id = city.Id();
  land->RandomStartIndex = city.RandomStartIndex;
  land->Territory = city.Territory.List();
  land->ExtendedTerritory = city.ExtendedTerritory.List();
  land->UnReceivedRewardOnLevels = city.UnReceivedRewardOnLevels.List();
  land->Position = city.Position;
  land->Level = city.Level.Get();
  land->BonusPopulation = city.BonusPopulation.Get();
  land->BonusCoins = city.BonusCoins.Get();
  land->ConnectionsCount = city.ConnectionsCount.Get();
  land->Food = city.Food.Get();
  land->HasWalls = city.HasWalls.Get();
  land->HasMonument = city.HasMonument.Get();
  // The map's key is not stored; a building is identified afterwards by its own Id. Null entries
  // are skipped.
  for (const auto& [id, building] : city.Buildings)
    if (building) land->Buildings.push_back(ConvertBuilding(*building));
  return land;
}

std::shared_ptr<BuildingLandData> LandStateConvertor::ConvertBuilding(const CommonsEntity::CoreGame::Building& building) {
  auto land = MakeRecord<BuildingLandData>();
  land->Id = building.Id;
  land->Position = building.Position;
  land->TypeBuilding = building.TypeBuilding;
  land->FoodPerCreate = building.FoodPerCreate;
  return land;
}

}  // namespace Torvane::Meta::Rules
