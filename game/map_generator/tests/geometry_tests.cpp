// Placement helpers, continent sizes and the fractal destinations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <stdexcept>
#include <vector>

#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "map_generator/BaseGeometryGenerator.h"
#include "map_generator/FractalMapConverter.h"
#include "map_generator/FreeTiles.h"
#include "map_generator/GenerationContext.h"
#include "map_generator/MapStructure.h"
#include "map_generator/PlaceUtils.h"
#include "model/state/map/MapData.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {
namespace {

using CommonsEntity::CoreGame::Tile;
using CommonsEntity::Map::FractalMapType;
using CommonsEntity::Map::MapGeneratorParameters;

TEST(PlaceUtilsTest, NeighbourhoodsAreClippedAndInColumnOrder) {
  // The square is clipped to 0..1 on both axes. Column x = 0 is walked first, so (0, 1) comes
  // before (1, 0), and comparing whole lists fixes that order.
  EXPECT_EQ(PlaceUtils::GetSurroundTiles(Tile(0, 0), 10, 10, 1, false),
            (std::vector<Tile>{Tile(0, 1), Tile(1, 0), Tile(1, 1)}));
  const auto ring = PlaceUtils::GetLargeRadiusNearCity(Tile(0, 0), 10, 10);
  EXPECT_EQ(ring.List(), (std::vector<Tile>{Tile(0, 2), Tile(1, 2), Tile(2, 0), Tile(2, 1), Tile(2, 2)}));
  // Far from the edges nothing is clipped: the 25 tiles of the 5 by 5 square less the inner 9.
  EXPECT_EQ(PlaceUtils::GetLargeRadiusNearCity(Tile(5, 5), 20, 20).Count(), 16);

  MapGeneratorParameters p;
  p.MapWidth = p.MapHeight = 10;
  // With a frame of 2, x = 2 is already on the frame's edge, so the left neighbour is missing and
  // up, right and down remain in that order.
  EXPECT_EQ(PlaceUtils::GetDirectCrossList(Tile(2, 5), p, 2), (std::vector<Tile>{Tile(2, 4), Tile(3, 5), Tile(2, 6)}));
  // In the top-right corner of the map only the step down and to the left stays inside.
  EXPECT_EQ(PlaceUtils::GetTiltedCrossList(Tile(9, 0), p, 0), (std::vector<Tile>{Tile(8, 1)}));
}

// Maps drawn as rows of '#' (land) and '.' (water); each case checks the centre tile (1, 1) or the
// named one.
TEST(PlaceUtilsTest, DiagonalContactRules) {
  // Rule is the expected answer of Check3TileRule, IfWater that of
  // Check3TileRuleIfPlaceWaterInTile; each drawing is put to both.
  struct Case {
    const char* What;
    std::vector<std::string> Rows;
    Tile At;
    bool Rule, IfWater;
  };
  const std::vector<Case> cases = {
      {"land touching land only at its top-left corner", {"#..", ".#.", "..."}, Tile(1, 1), false, true},
      {"land with an orthogonal neighbour at that corner", {"##.", ".#.", "..."}, Tile(1, 1), true, true},
      {"water is always fine", {"#..", "...", "..."}, Tile(1, 1), true, true},
      {"water here would leave two land tiles meeting at a corner", {".#.", "##.", "..."}, Tile(1, 1), true, false},
      {"all land", {"###", "###", "###"}, Tile(1, 1), true, true},
      {"a corner tile skips the corners outside", {"#.", ".."}, Tile(0, 0), true, true},
      {"the bottom-right corner counts too", {"...", ".#.", "..#"}, Tile(1, 1), false, true},
  };
  for (const Case& c : cases) {
    CommonsEntity::Map::MapData map;
    map.Height = static_cast<std::int32_t>(c.Rows.size());
    map.Width = static_cast<std::int32_t>(c.Rows[0].size());
    map.MapCells.Init(map.Width, map.Height);
    for (std::int32_t y = 0; y < map.Height; ++y) {
      for (std::int32_t x = 0; x < map.Width; ++x) {
        // Rows are indexed by y and then x, so a drawing reads like the map, with y = 0 on top.
        // Grassland and shallow water stand in for land and water in general, since the rules only
        // ask whether a tile is land.
        map.MapCells.Get(Tile(x, y))->TerrainTypeCell =
            c.Rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#'
                ? CommonsEntity::Map::TerrainTypeEnum::Grassland
                : CommonsEntity::Map::TerrainTypeEnum::ShallowWater;
      }
    }
    EXPECT_EQ(PlaceUtils::Check3TileRule(c.At, map), c.Rule) << c.What;
    EXPECT_EQ(PlaceUtils::Check3TileRuleIfPlaceWaterInTile(c.At, map), c.IfWater) << c.What;
  }
}

TEST(PlaceUtilsTest, EmptyChoicesAreReported) {
  FreeTiles free;
  free.Prepare(6, 6, true);
  // Starts away from (0, 0), so the check below proves that a failed pick overwrites it.
  Tile out(3, 3);
  // On a side of 6 a frame of 3 would need x from 3 to 2, which is empty; a frame of 2 leaves 2..3
  // on each axis, the four tiles listed below.
  EXPECT_FALSE(PlaceUtils::SelectRandomFreePosition(free, 3, out));
  EXPECT_EQ(out, Tile(0, 0));
  EXPECT_TRUE(free.GetFreeTileList(3).empty());
  EXPECT_EQ(free.GetFreeTileList(2), (std::vector<Tile>{Tile(2, 2), Tile(2, 3), Tile(3, 2), Tile(3, 3)}));
  // Caught by hand because the message is checked as well as the type.
  try {
    PlaceUtils::GetRandomTileFromSet({});
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "tileset is empty");
  }
}

// The first two cases are exact halves: 45 tiles at 10 % are 4.5 and go down to 4, 55 tiles are
// 5.5 and go up to 6. Plain rounding up of halves would give 5 for the first. The others are
// ordinary: 226.8 gives 227 and 79.2 gives 79.
TEST(ContinentSizesTest, LandIsRoundedHalfToEven) {
  struct Case {
    std::int32_t w, h, land, expected;
  } cases[] = {{9, 5, 10, 4}, {11, 5, 10, 6}, {18, 18, 70, 227}, {12, 12, 55, 79}};
  for (const Case& c : cases) {
    MapGeneratorParameters p;
    p.MapWidth = c.w;
    p.MapHeight = c.h;
    p.LandArea = c.land;
    EXPECT_EQ(BaseGeometryGenerator::LandTiles(p), c.expected) << c.w << "x" << c.h << " at " << c.land;
  }
}

TEST(ContinentSizesTest, SizesStayInTheSpreadAndSumToTheLand) {
  Core::RandomExtension stream(5);
  const Core::MatchRandom::Scope scope(stream);
  MapGeneratorParameters p;  // 18 x 18, 70 % land: 227 tiles
  p.ContinentsCount = 2;
  p.MinimumContinentSizeForCapital = 6;
  p.MaximumContinentSizeDispersion = 60;  // average 113, spread 64
  // Many draws are needed to probe both ends of the range; the fixed seed makes a failure
  // repeatable.
  for (int i = 0; i < 200; ++i) {
    const auto sizes = BaseGeometryGenerator::CalculateContinentSizes(p);
    ASSERT_EQ(sizes.size(), 2u);
    // The lower bound is 113 - 64 = 49, and the upper one, 176, is one short of 113 + 64. Only the
    // first size is held to it: the second is the remainder and can reach 227 - 49 = 178.
    EXPECT_GE(sizes[0], 49);
    EXPECT_LE(sizes[0], 176);
    EXPECT_EQ(sizes[0] + sizes[1], 227);
  }
  p.ContinentsCount = 1;
  EXPECT_EQ(BaseGeometryGenerator::CalculateContinentSizes(p), std::vector<std::int32_t>{227});
  p.ContinentsCount = 3;
  // Without dispersion each size is the average, 227 / 3 = 75 rounded down, and the last continent
  // takes the 2 tiles left over.
  p.MaximumContinentSizeDispersion = 0;
  EXPECT_EQ(BaseGeometryGenerator::CalculateContinentSizes(p), (std::vector<std::int32_t>{75, 75, 77}));
  // Zero continents have no average size, so the call has to throw.
  p.ContinentsCount = 0;
  EXPECT_THROW(BaseGeometryGenerator::CalculateContinentSizes(p), std::invalid_argument);
}

TEST(FractalMapConverterTest, DestinationsReflectOrRotate) {
  using T = std::vector<Tile>;
  // Half a turn changes both coordinates: (15 - 2, 11 - 3) = (13, 8). The symmetric form below
  // reflects x alone and keeps y = 3. Unequal sides show which side each coordinate is taken from.
  EXPECT_EQ(FractalMapConverter::GetDestTiles(FractalMapType::MirrorHalves, Tile(2, 3), 16, 12), T{Tile(13, 8)});
  EXPECT_EQ(FractalMapConverter::GetDestTiles(FractalMapType::SymmetryHalves, Tile(2, 3), 16, 12), T{Tile(13, 3)});
  // The three copies are quarter and half turns on a side of 16: (y, 15 - x), (15 - y, x) and (15
  // - x, 15 - y). The symmetric form below reflects both axes, then x, then y. The order is part
  // of the check.
  EXPECT_EQ(FractalMapConverter::GetDestTiles(FractalMapType::MirrorQuarters, Tile(2, 3), 16, 16),
            (T{Tile(3, 13), Tile(12, 2), Tile(13, 12)}));
  EXPECT_EQ(FractalMapConverter::GetDestTiles(FractalMapType::SymmetryQuarters, Tile(2, 3), 16, 16),
            (T{Tile(13, 12), Tile(13, 3), Tile(2, 12)}));
  // An irregular map has no copies, so asking for destinations is an error.
  EXPECT_THROW(FractalMapConverter::GetDestTiles(FractalMapType::Irregular, Tile(2, 3), 16, 16), std::runtime_error);
}

}  // namespace
}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic

namespace Torvane::CoreGameLogic::MapGeneratorLogic {
namespace {

using CommonsEntity::Map::TerrainTypeEnum;

TEST(BaseGeometryTest, MassesAreWrappedInAnExactShallowRingAndKeepOffTheEdge) {
  for (std::int32_t seed = 1; seed <= 20; ++seed) {
    // A new stream per seed makes each round independent of the earlier ones, so a failing seed
    // can be run alone.
    Core::RandomExtension stream(seed);
    const Core::MatchRandom::Scope scope(stream);
    MapGeneratorParameters p;  // 18 x 18
    p.ContinentsCount = 2;
    p.LandArea = 40;
    p.ChangeShallowWaterFarOfCoast = 0;
    p.AllowContinentsTouchingMapEdges = false;
    p.MinimalIslandsCount = p.MaximumIslandsCount = 2;
    // Equal bounds leave nothing to draw, which is why each island can be checked for exactly 4
    // tiles.
    p.MinimumIslandSquare = p.MaximumIslandSquare = 4;
    // Tiles sunk into a lake stay in Tileset, so a lake would fail the Tundra check below.
    p.ChanceLakesInContinents = 0;
    CommonsEntity::Map::MapData map;
    map.Width = p.MapWidth;
    map.Height = p.MapHeight;
    map.MapCells.Init(p.MapWidth, p.MapHeight);
    MapStructure structure;
    BaseGeometryGenerator(GenerationContext{map, p, structure}).Create();

    for (const Continent& c : structure.Continents) {
      for (const Tile& t : c.Tileset) {
        EXPECT_EQ(map.MapCells.Get(t.X, t.Y)->TerrainTypeCell, TerrainTypeEnum::Tundra);
        // Two tiles stay clear of land along each edge: on a side of 18 that leaves 2..15.
        EXPECT_TRUE(t.X >= 2 && t.Y >= 2 && t.X <= 15 && t.Y <= 15) << t.ToString();
      }
    }
    for (const Island& i : structure.Islands) EXPECT_EQ(i.Tileset.Count(), 4);
    for (std::int32_t x = 0; x < p.MapWidth; ++x) {
      for (std::int32_t y = 0; y < p.MapHeight; ++y) {
        const auto terrain = map.MapCells.Get(x, y)->TerrainTypeCell;
        if (terrain != TerrainTypeEnum::ShallowWater && terrain != TerrainTypeEnum::DeepWater) continue;
        bool touchesLand = false;
        for (const Tile& n : PlaceUtils::GetSurroundTiles(Tile(x, y), p.MapWidth, p.MapHeight, 1, false)) {
          const auto nt = map.MapCells.Get(n.X, n.Y)->TerrainTypeCell;
          touchesLand = touchesLand || (nt != TerrainTypeEnum::ShallowWater && nt != TerrainTypeEnum::DeepWater);
        }
        // Compares both ways: shallow water without land beside it fails, and so does deep water
        // that touches land. Diagonal neighbours count as touching.
        EXPECT_EQ(terrain == TerrainTypeEnum::ShallowWater, touchesLand) << "seed " << seed << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
