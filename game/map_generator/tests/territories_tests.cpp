// City order, territories and path tiles on hand-made maps.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "map_generator/MapGenerator.h"
#include "model/state/map/MapData.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {
namespace {

using CommonsEntity::CoreGame::Tile;
using CommonsEntity::Map::EnviromentResourceTypeEnum;
using CommonsEntity::Map::MapData;

MapData EmptyMap(std::int32_t w, std::int32_t h) {
  MapData map;
  map.Width = w;
  map.Height = h;
  map.MapCells.Init(w, h);
  return map;
}

TEST(CityOrderTest, CapitalsTakeTheirNearestCityInTurn) {
  MapData map = EmptyMap(20, 20);
  map.CapitalPositions = {Tile(0, 0), Tile(19, 19)};
  // Two cities equally near capital 0: the earlier one is taken first.
  map.CityPositions = {Tile(18, 18), Tile(3, 0), Tile(0, 3), Tile(10, 10), Tile(15, 15)};
  MapGenerator::SortCities(map);
  EXPECT_EQ(map.CityPositions, (std::vector<Tile>{Tile(3, 0), Tile(18, 18), Tile(0, 3), Tile(15, 15), Tile(10, 10)}));
}

TEST(TerritoriesTest, BaseTerritoriesComeFirstAndNeverOverlap) {
  MapData map = EmptyMap(10, 10);
  map.CapitalPositions = {Tile(0, 0)};
  map.CityPositions = {Tile(3, 0)};
  MapGenerator::CalculateCityTerritories(map);
  const auto& capital = *map.AllCityTerritoryData.At(Tile(0, 0));
  const auto& city = *map.AllCityTerritoryData.At(Tile(3, 0));
  EXPECT_EQ(capital.BaseTerritory.List(), (std::vector<Tile>{Tile(0, 0), Tile(0, 1), Tile(1, 0), Tile(1, 1)}));
  // (2, 0) and (2, 1) are 2 from the capital but 1 from the city: the city's base claims them.
  EXPECT_EQ(city.BaseTerritory.List(),
            (std::vector<Tile>{Tile(2, 0), Tile(2, 1), Tile(3, 0), Tile(3, 1), Tile(4, 0), Tile(4, 1)}));
  EXPECT_EQ(capital.ExtendedTerritory.List(), (std::vector<Tile>{Tile(0, 2), Tile(1, 2), Tile(2, 2)}));
  EXPECT_EQ(city.ExtendedTerritory.List(),
            (std::vector<Tile>{Tile(3, 2), Tile(4, 2), Tile(5, 0), Tile(5, 1), Tile(5, 2)}));

  map = EmptyMap(10, 10);
  map.CapitalPositions = {Tile(0, 0)};
  map.CityPositions = {Tile(0, 0)};  // a city on the capital's tile
  EXPECT_THROW(MapGenerator::CalculateCityTerritories(map), std::invalid_argument);
}

TEST(PathTilesTest, ConsecutiveCitiesAreLinkedAroundBlockingFeatures) {
  Core::RandomExtension stream(1);
  const Core::MatchRandom::Scope scope(stream);
  MapData map = EmptyMap(8, 3);
  map.CapitalPositions = {Tile(0, 1)};
  map.CityPositions = {Tile(4, 1), Tile(7, 1)};
  for (std::int32_t y = 0; y < 2; ++y) map.MapCells.Get(2, y)->EnviromentResourceType = EnviromentResourceTypeEnum::Mountain;
  MapGenerator::CalculatePathTiles(map);
  // A to B detours through (2, 2); each path ends on its city; A itself is on no path.
  EXPECT_TRUE(map.PathTiles.Contains(Tile(2, 2)));
  EXPECT_FALSE(map.PathTiles.Contains(Tile(0, 1)));
  EXPECT_TRUE(map.PathTiles.Contains(Tile(4, 1)));
  EXPECT_TRUE(map.PathTiles.Contains(Tile(7, 1)));
  EXPECT_EQ(map.PathTiles.Count(), 4 + 3);
  for (const Tile& t : map.PathTiles) {
    EXPECT_NE(map.MapCells.Get(t.X, t.Y)->EnviromentResourceType, EnviromentResourceTypeEnum::Mountain);
  }
}

}  // namespace
}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
