// Ruins and city resources on hand-made maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "map_generator/ConsumableResourcesGenerator.h"
#include "map_generator/EnvResourcesGenerator.h"
#include "map_generator/GenerationContext.h"
#include "map_generator/MapStructure.h"
#include "map_generator/RuinsGenerator.h"
#include "map_generator/tests/MapTestSupport.h"
#include "model/state/map/MapData.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {
namespace {

using CommonsEntity::CoreGame::Tile;
using CommonsEntity::CoreGame::TribesEnum;
using CommonsEntity::Map::MapData;
using CommonsEntity::Map::MapGeneratorParameters;
using CommonsEntity::Map::ResourceTypeEnum;
using CommonsEntity::Map::TerrainTypeEnum;

using Testing::Chebyshev;

// A 14 x 14 map: tundra inside, a shallow band in column 0 to 1, deep water at the far edges.
struct SmallMap {
  // Declared before any generator a test builds, so these three members outlive the generators
  // that work on them.
  MapData map;
  MapGeneratorParameters params;
  MapStructure structure;
  // The parameters and the map each carry the size, so both are set to 14. The cells must be
  // created by Init before the loop below can reach them through Get.
  SmallMap() {
    params.MapWidth = params.MapHeight = 14;
    map.Width = map.Height = 14;
    map.MapCells.Init(14, 14);
    for (std::int32_t x = 0; x < 14; ++x) {
      for (std::int32_t y = 0; y < 14; ++y) {
        auto& t = map.MapCells.Get(x, y)->TerrainTypeCell;
        // The column test for shallow water comes first and wins in the corners: (0, 13) is
        // shallow although y is above 11, while (5, 13) and (13, 5) are deep. Tundra is left at x
        // 2 to 11 and y 0 to 11.
        t = x < 2 ? TerrainTypeEnum::ShallowWater : (x > 11 || y > 11) ? TerrainTypeEnum::DeepWater : TerrainTypeEnum::Tundra;
      }
    }
  }
  // Tests look for results in map after a generator built from this context has run, so the
  // SmallMap must stay alive as long as that generator.
  GenerationContext Ctx() { return GenerationContext{map, params, structure}; }
  std::vector<Tile> Ruins() const {
    std::vector<Tile> out;
    for (std::int32_t x = 0; x < 14; ++x) {
      for (std::int32_t y = 0; y < 14; ++y) {
        if (map.MapCells.Get(x, y)->ResourceType == ResourceTypeEnum::Ruins) out.emplace_back(x, y);
      }
    }
    return out;
  }
};

TEST(RuinsTest, RuinsKeepTheirDistancesAndStayOffShallowWater) {
  // The two ends of the range need no statistics: 0 must give no ruin at all, 100 must give
  // several.
  for (std::int32_t probability : {0, 100}) {
    Core::RandomExtension stream(probability + 1);
    // Declared after the stream, so the scope ends before the stream it was given is destroyed.
    // Each pass has its own stream, seeded 1 and then 101.
    const Core::MatchRandom::Scope scope(stream);
    SmallMap m;
    m.params.RuinsProbability = probability;
    m.params.MinDistanceBetweenCitiesAndRuins = 2;
    m.params.MinDistanceBetweenRuins = 3;
    m.map.CapitalPositions = {Tile(6, 6)};
    RuinsGenerator ruins(m.Ctx());
    // The candidate list is built from the terrain and the capital set above, so those come first
    // and PlaceRuins last.
    ruins.PrepareFreeTileList();
    ruins.PlaceRuins();
    const auto found = m.Ruins();
    if (probability == 0) {
      EXPECT_TRUE(found.empty());
      continue;
    }
    // A floor on the count keeps the distance checks below from passing on an empty or
    // single-entry list.
    EXPECT_GE(found.size(), 4u);
    EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const Tile& t) {
      return m.map.MapCells.Get(t.X, t.Y)->TerrainTypeCell == TerrainTypeEnum::DeepWater;
    })) << "deep water is a candidate too";
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_NE(m.map.MapCells.Get(found[i].X, found[i].Y)->TerrainTypeCell, TerrainTypeEnum::ShallowWater);
      // The minimum distance itself is still too near: with 2, a ruin at (8, 6) fails and (9, 6),
      // 3 tiles from the capital, is the nearest allowed in that row.
      EXPECT_GT(Chebyshev(found[i], Tile(6, 6)), 2);
      // Starting at i + 1 tests each pair once and never a ruin against itself. With a minimum of
      // 3, ruins at (2, 2) and (5, 2) would fail, while (2, 2) and (6, 2) pass.
      for (std::size_t j = i + 1; j < found.size(); ++j) EXPECT_GT(Chebyshev(found[i], found[j]), 3);
    }
  }
}

// Columns 0 and 1 are shallow water, the middle tundra.
TEST(ConsumableResourcesTest, ATileTakesAResourceOnlyOfItsOwnTerrainAndOnlyOnce) {
  SmallMap m;
  using Env = CommonsEntity::Map::EnviromentResourceTypeEnum;
  // Three tundra tiles are occupied beforehand, two by a resource and one by an environment
  // feature, to show how each kind limits what may be added.
  m.map.MapCells.Get(5, 5)->ResourceType = ResourceTypeEnum::Fruits;
  m.map.MapCells.Get(6, 6)->ResourceType = ResourceTypeEnum::Mine;
  m.map.MapCells.Get(7, 7)->EnviromentResourceType = Env::Hill;
  const ConsumableResourcesGenerator consumable(m.Ctx());
  const EnvResourcesGenerator env(m.Ctx());
  struct Case {
    Tile At;
    ResourceTypeEnum Resource;
    bool Allowed;
  };
  // (0, 3) is shallow water and (4, 4) is empty tundra, so these cases turn on terrain alone. (5,
  // 5) already holds fruit, so it refuses animals.
  for (const Case& c : {Case{{0, 3}, ResourceTypeEnum::Fish, true}, Case{{0, 3}, ResourceTypeEnum::Fruits, false},
                        Case{{4, 4}, ResourceTypeEnum::Fish, false}, Case{{4, 4}, ResourceTypeEnum::Mine, true},
                        Case{{5, 5}, ResourceTypeEnum::Animals, false}}) {
    EXPECT_EQ(consumable.IsAllowedTileForResource(c.At, c.Resource), c.Allowed) << c.At.X << "," << c.At.Y;
  }
  struct EnvCase {
    Tile At;
    Env Feature;
    bool Allowed;
  };
  // A resource already on the tile narrows the features it takes: the fruit at (5, 5) goes with a
  // hill but not a mountain, and the mine at (6, 6) goes with a mountain. The hill at (7, 7)
  // blocks a second feature.
  for (const EnvCase& c : {EnvCase{{0, 3}, Env::Reefs, true}, EnvCase{{4, 4}, Env::Reefs, false},
                           EnvCase{{4, 4}, Env::Forest, true}, EnvCase{{5, 5}, Env::Hill, true},
                           EnvCase{{5, 5}, Env::Mountain, false}, EnvCase{{6, 6}, Env::Mountain, true},
                           EnvCase{{7, 7}, Env::Forest, false}}) {
    EXPECT_EQ(env.IsAllowedTileForResource(c.At, c.Feature), c.Allowed) << c.At.X << "," << c.At.Y;
  }
}

TEST(ConsumableResourcesTest, CitiesClaimTheirRingsOnceAndClearRuins) {
  Core::RandomExtension stream(4);
  const Core::MatchRandom::Scope scope(stream);
  SmallMap m;
  m.params.SameResourcesCountForAllCity = false;
  // Equal bounds fix the count at 6 whatever the stream draws, which is what allows an exact total
  // below.
  m.params.MinResourcesCount = m.params.MaxResourcesCount = 6;
  m.params.GuaranteeResourcesInFirstRing = 3;
  m.map.CapitalPositions = {Tile(6, 6)};
  // One ruin lies in each ring of the capital at (6, 6): (7, 7) is 1 away and (6, 8) is 2 away.
  // Both must be gone afterwards.
  m.map.MapCells.Get(7, 7)->ResourceType = ResourceTypeEnum::Ruins;
  m.map.MapCells.Get(6, 8)->ResourceType = ResourceTypeEnum::Ruins;
  ConsumableResourcesGenerator generator(m.Ctx());
  generator.Prepare();
  generator.AddResourcesToCapital(0, TribesEnum::Persians);

  std::int32_t ring1 = 0, total = 0;
  // 4 to 8 is the capital's coordinate plus or minus 2, so the scan covers both rings and the
  // centre.
  for (std::int32_t x = 4; x <= 8; ++x) {
    for (std::int32_t y = 4; y <= 8; ++y) {
      const auto r = m.map.MapCells.Get(x, y)->ResourceType;
      EXPECT_NE(r, ResourceTypeEnum::Ruins);
      if (r == ResourceTypeEnum::None) continue;
      ++total;
      if (Chebyshev(Tile(x, y), Tile(6, 6)) == 1) ++ring1;
    }
  }
  EXPECT_EQ(total, 6);
  // The guarantee is a minimum, so more than 3 of the 6 resources may fall in the first ring.
  EXPECT_GE(ring1, 3);

  // A neighbouring city leaves the capital's tiles as they are.
  std::vector<ResourceTypeEnum> before;
  for (std::int32_t x = 4; x <= 8; ++x) {
    for (std::int32_t y = 4; y <= 8; ++y) before.push_back(m.map.MapCells.Get(x, y)->ResourceType);
  }
  // (9, 6) is 3 tiles from the capital, so its own two rings start at x = 7 and overlap columns 7
  // and 8 of the window recorded above.
  generator.AddResourcesToCity(Tile(9, 6), TribesEnum::Tribal, 3);
  std::size_t i = 0;
  // The walk must follow the same x then y order as the recording, because before is a flat list
  // read by a running index.
  for (std::int32_t x = 4; x <= 8; ++x) {
    for (std::int32_t y = 4; y <= 8; ++y) EXPECT_EQ(m.map.MapCells.Get(x, y)->ResourceType, before[i++]) << x << "," << y;
  }
}

}  // namespace
}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
