/*
 * Builds the inputs shared by the set-up tests: private settings, a plain grassland map and a
 * small player profile. Each call returns a new object, so a test may edit its result freely. The
 * map's territories are optional, because some set-ups expect to create them on their own.
 */
#include "SetupFixture.h"

#include "data_keepers/serialize/BinarySerialization.h"
#include "model/state/city/City.h"
#include "model/state/map/MapCityTerritoryData.h"

namespace SetupTests {

std::shared_ptr<GameStateSettings> FreshSettings() {
  // The default settings are fetched once per test program and copied for each call. Handing out
  // the snapshot itself would let one test's edits reach the next.
  static const auto snapshot = Shipped().GetDefaultGameSettings();
  return Torvane::Utils::Serializable::BinarySerialization::GetCopy(snapshot);
}

std::shared_ptr<Map::MapData> SmallMap(std::int32_t width, std::int32_t height, std::vector<Tile> capitals,
                                       std::vector<Tile> cities, bool withTerritories) {
  auto map = std::make_shared<Map::MapData>();
  map->Width = width;
  map->Height = height;
  map->MaxPlayerCount = static_cast<std::int32_t>(capitals.size());
  map->MapCells.Init(width, height);
  for (std::int32_t x = 0; x < width; ++x) {
    for (std::int32_t y = 0; y < height; ++y) map->MapCells.Get(Tile(x, y))->TerrainTypeCell = Map::TerrainTypeEnum::Grassland;
  }
  map->CapitalPositions = capitals;
  map->CityPositions = cities;
  if (withTerritories) {
    std::vector<Tile> all = capitals;
    all.insert(all.end(), cities.begin(), cities.end());
    for (const Tile& c : all) {
      auto data = std::make_shared<Map::MapCityTerritoryData>();
      for (std::int32_t x = c.X - 1; x <= c.X + 1; ++x) {
        for (std::int32_t y = c.Y - 1; y <= c.Y + 1; ++y) {
          // Cuts the 3 x 3 block at the map edge: a centre at (0, 0) keeps 4 tiles, one at (1, 1)
          // all 9.
          if (x >= 0 && y >= 0 && x < width && y < height) data->BaseTerritory.Add(Tile(x, y));
        }
      }
      map->AllCityTerritoryData.Add(c, data);
    }
  }
  return map;
}

std::shared_ptr<MetaGame::PlayerMeta> Profile(const char* id, const char* name) {
  auto meta = std::make_shared<MetaGame::PlayerMeta>();
  meta->Id = id;
  meta->Name = name;
  return meta;
}

}  // namespace SetupTests
