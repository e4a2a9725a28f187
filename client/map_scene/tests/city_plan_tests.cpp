// The city building plan: determinism, the storey budget, the cell areas, the road counts and
// the partial plan of a city whose centre area fills up.
#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "map_scene/city/CityBuildingPlan.h"

namespace {

using namespace Torvane::Quarn::Game::MapRender::CityRender;

// Each call starts a new generator from the seed, so a plan depends on the arguments alone. Two
// levels of one seed begin with the same draws, which the level-up test relies on.
CityBuildingPlan Plan(int seed, int level, bool monument = false) {
  CityRandom random(seed);
  return PlanCity(random, level, monument);
}

// Adds up the storeys of one house size: FourSquares houses of levels 3, 2 and 1 give 6.
int Storeys(const CityBuildingPlan& plan, AreaSize area) {
  int n = 0;
  for (const auto& h : plan.ListHouses) n += h.AreaSize == area ? h.Level : 0;
  return n;
}

// The larger of the two axis differences, so diagonal neighbours are at distance 1 and the cells
// at one distance form a square ring.
int Distance(TileCellPos a, TileCellPos b) { return std::max(std::abs(a.X - b.X), std::abs(a.Y - b.Y)); }

TEST(CityRandomTest, DrawsStayInTheirRangesAndRepeatForASeed) {
  CityRandom a(77), b(77);
  // Every draw from one generator is matched by the same draw from the other. A call made on one
  // side only would shift all later values.
  for (int i = 0; i < 2000; ++i) {
    const int n = a.Next(7);
    ASSERT_EQ(n, b.Next(7));
    ASSERT_TRUE(n >= 0 && n < 7);
    const int r = a.Range(-2, 2);
    ASSERT_EQ(r, b.Range(-2, 2));
    // The upper bound is left out: Range(-2, 2) can give -2, -1, 0 or 1.
    ASSERT_TRUE(r >= -2 && r < 2);
    const float f = a.Fraction();
    ASSERT_EQ(f, b.Fraction());
    ASSERT_TRUE(f >= 0 && f < 1);
  }
  CityRandom c(5);
  // Empty ranges must still return: equal bounds give that bound, and a count of zero gives 0.
  EXPECT_EQ(c.Range(3, 3), 3);
  EXPECT_EQ(c.Next(0), 0);
}

TEST(CityPlanTest, CellPositionsQuartersAndRings) {
  EXPECT_FLOAT_EQ((TileCellPos{0, 0}.GetWorldPos().x), -1.625f);
  EXPECT_FLOAT_EQ((TileCellPos{9, 9}.GetWorldPos().z), 1.525f);
  // The split lies between 5 and 6 on both axes, so the quarters are unequal: six cells against
  // four. Left is the side of the higher X, bottom that of the higher Y.
  const struct {
    TileCellPos cell;
    TileQuaterName quarter;
  } quarters[] = {{{6, 0}, TileQuaterName::TopLeft},    {{9, 5}, TileQuaterName::TopLeft},
                  {{0, 0}, TileQuaterName::TopRight},   {{5, 5}, TileQuaterName::TopRight},
                  {{6, 6}, TileQuaterName::BottomLeft}, {{9, 9}, TileQuaterName::BottomLeft},
                  {{0, 6}, TileQuaterName::BottomRight}, {{5, 9}, TileQuaterName::BottomRight}};
  for (const auto& q : quarters) EXPECT_EQ(q.cell.GetTileCellPosQuater(), q.quarter) << q.cell.X << "," << q.cell.Y;

  CityCells cells{};
  // The taken cell is the first the scan would meet. The list therefore opens with (4, 5), which
  // also shows that Y runs faster than X.
  cells[4][4] = true;
  const auto ring = TileCellPosUtils::GetAroundFreeTiles({5, 5}, {1, 1}, 10, 10, cells);
  ASSERT_EQ(ring.size(), 7u);  // eight neighbours, one taken
  EXPECT_EQ(ring.front(), (TileCellPos{4, 5}));
  EXPECT_EQ(ring.back(), (TileCellPos{6, 6}));
  // A corner position loses the cells off the grid.
  EXPECT_EQ(TileCellPosUtils::GetAroundFreeTiles({0, 0}, {1, 1}, 10, 10, cells).size(), 3u);
}

TEST(CityPlanTest, LevelZeroSharesSixStoreysLedByTheSecondHouse) {
  for (int seed : {1, 2, 3, 99, -12345}) {
    const auto plan = Plan(seed, 0);
    EXPECT_EQ(Storeys(plan, AreaSize::FourSquares), 6) << seed;
    EXPECT_TRUE(plan.RoadTiles.empty());
    int tallest = 0;
    for (const auto& h : plan.ListHouses) {
      if (h.AreaSize == AreaSize::FourSquares) tallest = std::max(tallest, h.Level);
    }
    // The second quarter's house always leads and is in the plan.
    bool leaderFound = false;
    for (const auto& h : plan.ListHouses) {
      // The second quarter is recognised by the house's lowest cell. Other houses may be as tall
      // as the leader, but none taller.
      if (h.AreaSize == AreaSize::FourSquares && h.CellPos.X <= 3 && h.CellPos.Y <= 3) {
        leaderFound = true;
        EXPECT_EQ(h.Level, tallest);
      }
    }
    EXPECT_TRUE(leaderFound) << seed;
  }
}

TEST(CityPlanTest, SameSeedSamePlanAndLevelUpKeepsTheBigHouses) {
  for (int seed : {7, 1234, -5}) {
    const auto a = Plan(seed, 3, true), b = Plan(seed, 3, true);
    // Sizes are asserted first because the loop indexes both lists with one counter.
    ASSERT_EQ(a.ListHouses.size(), b.ListHouses.size());
    for (std::size_t i = 0; i < a.ListHouses.size(); ++i) {
      EXPECT_EQ(a.ListHouses[i].CellPos, b.ListHouses[i].CellPos);
      EXPECT_EQ(a.ListHouses[i].Level, b.ListHouses[i].Level);
      EXPECT_EQ(a.ListHouses[i].HaveRoof, b.ListHouses[i].HaveRoof);
    }
    ASSERT_EQ(a.RoadTiles.size(), b.RoadTiles.size());
    EXPECT_EQ(a.MonumentPos, b.MonumentPos);

    // The higher level is planned afresh, not grown from the first plan. A big house is kept if
    // the new plan has one on the same cell with at least as many storeys; smaller houses may
    // change.
    const auto up = Plan(seed, 4, true);
    for (const auto& before : a.ListHouses) {
      if (before.AreaSize != AreaSize::FourSquares) continue;
      bool kept = false;
      for (const auto& after : up.ListHouses) {
        kept = kept || (after.AreaSize == AreaSize::FourSquares && after.CellPos == before.CellPos && after.Level >= before.Level);
      }
      EXPECT_TRUE(kept) << "seed " << seed << " big house at " << before.CellPos.X << "," << before.CellPos.Y;
    }
  }
}

TEST(CityPlanTest, CellsStayInTheirAreasAndNothingOverlapsTheBlocks) {
  for (int seed = 0; seed < 40; ++seed) {
    // The levels cycle through 0 to 7, so each is tried with five seeds.
    const auto plan = Plan(seed, seed % 8, true);
    std::set<std::pair<int, int>> blocks;
    for (const auto& h : plan.ListHouses) {
      if (h.AreaSize != AreaSize::FourSquares) continue;
      // A big house covers two by two cells from its CellPos. At (8, 8) it takes cells up to (9,
      // 9), the last on the grid, hence the limit of 8 below.
      for (int dx = 0; dx < 2; ++dx) {
        for (int dy = 0; dy < 2; ++dy) blocks.insert({h.CellPos.X + dx, h.CellPos.Y + dy});
      }
      EXPECT_TRUE(h.CellPos.X >= 0 && h.CellPos.X <= 8 && h.CellPos.Y >= 0 && h.CellPos.Y <= 8);
    }
    for (const auto& h : plan.ListHouses) {
      if (h.AreaSize == AreaSize::FourSquares) continue;
      EXPECT_FALSE(blocks.contains({h.CellPos.X, h.CellPos.Y}));
      EXPECT_GE(h.Level, 1);
    }
    // Centre searches reach distance 1 to 4 of (5, 5): never X = 0 or Y = 0.
    for (const auto& r : plan.RoadTiles) {
      // At least 1 keeps roads off the centre cell itself; at most 4 keeps both coordinates within
      // 1 to 9.
      const int d = Distance(r.CellPos, {5, 5});
      EXPECT_TRUE(d >= 1 && d <= 4);
      EXPECT_FALSE(blocks.contains({r.CellPos.X, r.CellPos.Y}));
    }
    ASSERT_TRUE(plan.HaveMonument);
    EXPECT_GE(Distance(plan.MonumentPos, {5, 5}), 1);
    // Three road cells a level: none at level 0, 21 at level 7. The same rule reaches 36 at level
    // 12.
    EXPECT_EQ(static_cast<int>(plan.RoadTiles.size()), 3 * (seed % 8)) << seed;
  }
}

TEST(CityPlanTest, BigCitiesCapTheirRoadsAndFallBackToAPartialPlan) {
  // From level 12 on the road count stays at 36; when the centre area fills up, the city keeps
  // what was placed (no cell twice) and reports the failure.
  int failed = 0;
  for (int seed = 0; seed < 30; ++seed) {
    for (int level : {12, 20}) {
      const auto plan = Plan(seed, level, true);
      std::set<std::pair<int, int>> roads;
      // Inserting a cell already in the set returns false, which is how a road placed twice shows
      // up.
      for (const auto& r : plan.RoadTiles) EXPECT_TRUE(roads.insert({r.CellPos.X, r.CellPos.Y}).second);
      // Either outcome is accepted for a seed, but not a mixture: a failed plan names its reason
      // and still has houses, a complete one has every road.
      if (plan.Failed) {
        ++failed;
        EXPECT_EQ(plan.Error, "Can't find free cell");
        EXPECT_FALSE(plan.ListHouses.empty());
      } else {
        EXPECT_EQ(plan.RoadTiles.size(), 36u);
      }
    }
  }
  SUCCEED() << failed << " partial plans";
}

TEST(CityPlanTest, ALevelFiveCityPlansWellUnderAMillisecond) {
  const auto start = std::chrono::steady_clock::now();
  constexpr int runs = 200;
  int houses = 0;
  // The house total is checked afterwards, so the timed plans have a result that is used.
  for (int i = 0; i < runs; ++i) houses += static_cast<int>(Plan(i, 5, true).ListHouses.size());
  // The limit applies to the mean over all runs, so one slow plan does not fail the test as long
  // as the 200 together stay under 200 ms.
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / runs;
  EXPECT_GT(houses, 0);
  // Generous for the sanitised build; the Release figure is in the benchmark.
  EXPECT_LT(ms, 1.0);
}

}  // namespace
