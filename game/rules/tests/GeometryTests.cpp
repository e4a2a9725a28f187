#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "model/settings/RangeEntity.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapQueries.h"
#include "model/testing/TestStateBuilder.h"
#include "rules/cities/CityCapitalExtention.h"
#include "rules/geometry/AreasDeterminate.h"
#include "rules/geometry/AroundTilesRules.h"
#include "rules/geometry/PathFinder.h"
#include "rules/utils/CalculateUtils.h"

namespace Torvane::CoreGameLogic::CoreRules {
namespace {

using namespace CommonsEntity;
using CoreGame::Tile;
using CoreGame::TileSet;
using Map::TerrainTypeEnum;
using Tiles = std::vector<Tile>;
using Testing::TestStateBuilder;

Tiles ListOf(const TileSet& set) { return set.List(); }

Map::MapData MapOf(std::int32_t w, std::int32_t h) {
  Map::MapData map;
  map.Width = w;
  map.Height = h;
  map.MapCells.Init(w, h);
  return map;
}

// ---- rings, lines and attack areas ----

TEST(AroundTilesRules, RingsListColumnByColumnClippedToTheMap) {
  const Map::MapData map = MapOf(10, 10);
  struct Case {
    Tile centre;
    std::int32_t min, max;
    Tiles expected;
  };
  const std::vector<Case> cases = {
      {{0, 0}, 1, 1, {{0, 1}, {1, 0}, {1, 1}}},
      {{5, 5}, 0, 1, {{4, 4}, {4, 5}, {4, 6}, {5, 4}, {5, 5}, {5, 6}, {6, 4}, {6, 5}, {6, 6}}},
      {{5, 5}, 1, 1, {{4, 4}, {4, 5}, {4, 6}, {5, 4}, {5, 6}, {6, 4}, {6, 5}, {6, 6}}},
      {{5, 5}, 3, 2, {}},
      {{5, 5}, 0, -1, {}},
      // A centre outside the map still yields the in-map tiles of its ring.
      {{-1, -1}, 0, 3, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}},
      {{10, 4}, 1, 1, {{9, 3}, {9, 4}, {9, 5}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListOf(AroundTilesRules::GetAroundTiles(c.centre, GameSettings::RangeEntity(c.min, c.max), map)), c.expected)
        << c.centre.ToString() << " " << c.min << ".." << c.max;
  }
  // Distance exactly 2: the 16 tiles of the square's border, still column by column.
  const Tiles ring2 = ListOf(AroundTilesRules::GetAroundTiles({5, 5}, GameSettings::RangeEntity(2, 2), map));
  ASSERT_EQ(ring2.size(), 16u);
  EXPECT_EQ(ring2.front(), Tile(3, 3));
  EXPECT_EQ(ring2[5], Tile(4, 3));
  EXPECT_EQ(ring2[6], Tile(4, 7));
  EXPECT_EQ(ring2.back(), Tile(7, 7));
}

TEST(AroundTilesRules, LinesAndAttackAreas) {
  TestStateBuilder b(6, 6);
  const auto& gs = b.State();
  const Map::MapData& map = *gs.Map;
  struct Case {
    Tile start, target;
    std::int32_t length;
    Tiles expected;
  };
  const std::vector<Case> lines = {
      {{2, 2}, {3, 3}, 2, {{3, 3}, {4, 4}}},
      {{2, 2}, {4, 3}, 2, {{4, 3}, {5, 4}}},  // snapped to the diagonal
      {{2, 2}, {2, 0}, 2, {{2, 0}}},          // (2, -1) is off the map
      {{2, 2}, {2, 2}, 3, {{2, 2}}},
      // Off-map positions count towards the length: (6, 3) is skipped, (7, 3) is the third.
      {{3, 3}, {5, 3}, 3, {{5, 3}}},
      {{0, 3}, {1, 3}, 4, {{1, 3}, {2, 3}, {3, 3}, {4, 3}}},
  };
  for (const Case& c : lines) {
    EXPECT_EQ(ListOf(AroundTilesRules::GetLineTiles(c.start, c.target, c.length, map)), c.expected)
        << c.start.ToString() << " -> " << c.target.ToString();
  }
  using P = CoreGame::Enums::DamagePatternEnum;
  // The single-tile pattern does not look at the map.
  EXPECT_EQ(ListOf(AroundTilesRules::GetAreaTiles(gs, {2, 2}, {9, 9}, P::Tile)), Tiles({{9, 9}}));
  EXPECT_EQ(ListOf(AroundTilesRules::GetAreaTiles(gs, {2, 2}, {0, 0}, P::TileAround)), Tiles({{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
  EXPECT_EQ(ListOf(AroundTilesRules::GetAreaTiles(gs, {2, 2}, {3, 3}, P::Line2sq)), Tiles({{3, 3}, {4, 4}}));
  try {
    AroundTilesRules::GetAreaTiles(gs, {2, 2}, {3, 3}, P::None);
    FAIL() << "pattern None was accepted";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("'pattern'"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("None"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(AroundTilesRules::IsTileInhereMap({5, 0}, map));
  EXPECT_FALSE(AroundTilesRules::IsTileInhereMap({6, 0}, map));
  EXPECT_FALSE(AroundTilesRules::IsTileInhereMap({0, -1}, map));
}

TEST(CityCapitalExtention, ComparesTheOwnersCapitalId) {
  TestStateBuilder b(8, 8);
  auto red = b.AddPlayer("A");
  auto capital = b.AddCity(*red, {1, 1});
  auto second = b.AddCity(*red, {5, 5});
  EXPECT_TRUE(CityCapitalExtention::IsCapital(*capital, b.State()));
  EXPECT_FALSE(CityCapitalExtention::IsCapital(*second, b.State()));
  CoreGame::City orphan(Tile(3, 3));
  orphan.PlayerId = CoreGame::PlayerId("nobody");
  EXPECT_THROW(CityCapitalExtention::IsCapital(orphan, b.State()), std::out_of_range);
}

// ---- calculation utilities ----

TEST(CalculateUtils, NeighbourBuildingsResourcesAndAllTiles) {
  TestStateBuilder b(5, 5);
  using R = Map::ResourceTypeEnum;
  b.Resource({0, 1}, R::Fruits).Resource({1, 1}, R::Fish).Resource({0, 0}, R::Animals);
  // A corner has three neighbours, in column order; tiles without a resource give None.
  EXPECT_EQ(CalculateUtils::GetAroundResources({0, 0}, b.State()), (std::vector<R>{R::Fruits, R::None, R::Fish}));

  auto red = b.AddPlayer("A");
  auto blue = b.AddPlayer("B");
  auto capital = b.AddCity(*red, {2, 2});
  auto other = b.AddCity(*red, {4, 4});
  auto blueCity = b.AddCity(*blue, {0, 4});
  using BT = CoreGame::CoreGameEnums::BuildingTypeEnum;
  auto onPosition = b.AddBuilding(*capital, BT::Farm, {2, 2});
  auto diagonal = b.AddBuilding(*capital, BT::Farm, {3, 3});
  auto far = b.AddBuilding(*capital, BT::Farm, {0, 0});
  auto secondCity = b.AddBuilding(*other, BT::Mine, {1, 2});
  b.AddBuilding(*blueCity, BT::Farm, {1, 1});  // another player's
  const auto around = CalculateUtils::GetAroundBuildings({2, 2}, *red, *b.State().Map);
  ASSERT_EQ(around.size(), 2u);
  EXPECT_EQ(around[0], diagonal);
  EXPECT_EQ(around[1], secondCity);
  static_cast<void>(onPosition);
  static_cast<void>(far);

  EXPECT_EQ(ListOf(CalculateUtils::GetAllTilesForMap(MapOf(2, 3))), Tiles({{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));
}

// ---- path finder ----

PathFinder::Predicate BlockedBy(const std::vector<Tile>& blocked) {
  return [blocked](const Tile& t) {
    for (const Tile& b : blocked) {
      if (b == t) return true;
    }
    return false;
  };
}

TEST(PathFinder, ShortPathsAndNoPaths) {
  const Map::MapData map = MapOf(5, 5);
  const auto open = BlockedBy({});
  EXPECT_EQ(PathFinder(map, {1, 1}, {2, 2}, open).GetPathBetweenTiles(), Tiles({{2, 2}}));
  // Each step of the diagonal has exactly one predecessor one wave closer.
  EXPECT_EQ(PathFinder(map, {0, 0}, {4, 4}, open).GetPathBetweenTiles(), Tiles({{1, 1}, {2, 2}, {3, 3}, {4, 4}}));
  EXPECT_TRUE(PathFinder(map, {0, 0}, {4, 4}, open).IsHavePathBetweenTiles());
  EXPECT_TRUE(PathFinder(map, {2, 2}, {2, 2}, open).GetPathBetweenTiles().empty());
  // A blocked start is still the start; a blocked destination has no path.
  EXPECT_EQ(PathFinder(map, {0, 0}, {2, 2}, BlockedBy({{0, 0}})).GetPathBetweenTiles(), Tiles({{1, 1}, {2, 2}}));
  EXPECT_TRUE(PathFinder(map, {0, 0}, {2, 2}, BlockedBy({{2, 2}})).GetPathBetweenTiles().empty());
  // A destination walled in.
  PathFinder walled(map, {0, 0}, {4, 4}, BlockedBy({{3, 3}, {3, 4}, {4, 3}}));
  EXPECT_TRUE(walled.GetPathBetweenTiles().empty());
  EXPECT_FALSE(walled.IsHavePathBetweenTiles());
  // A detour around a wall is the shortest one.
  EXPECT_EQ(PathFinder(map, {0, 2}, {4, 2}, BlockedBy({{2, 0}, {2, 1}, {2, 2}, {2, 3}})).GetPathBetweenTiles().size(), 4u);
}

TEST(PathFinder, ArgumentChecks) {
  const Map::MapData map = MapOf(5, 5);
  struct Case {
    Tile start, dest;
    const char* message;
  };
  for (const Case& c : std::vector<Case>{{{-1, 0}, {1, 1}, "you must set start tile"},
                                         {{0, -1}, {-3, -1}, "you must set start tile"},
                                         {{1, 1}, {3, -1}, "you must set destination tile"}}) {
    try {
      PathFinder(map, c.start, c.dest, BlockedBy({}));
      ADD_FAILURE() << "accepted " << c.start.ToString() << " -> " << c.dest.ToString();
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  EXPECT_THROW(PathFinder(map, {5, 0}, {1, 1}, BlockedBy({})).GetPathBetweenTiles(), std::out_of_range);
  EXPECT_THROW(PathFinder(map, {0, 0}, {1, 5}, BlockedBy({})).GetPathBetweenTiles(), std::out_of_range);
}

// The trace back draws GetRandom(untried candidates) over the ring of the current tile, one
// draw per candidate tried: replaying those draws on a copy of the seed predicts the path.
TEST(PathFinder, TieBreaksDrawFromTheMatchStream) {
  const Map::MapData map = MapOf(5, 5);
  std::vector<Tiles> seenPaths;
  for (std::int32_t seed = 1; seed <= 40; ++seed) {
    Core::RandomExtension stream(seed);
    Core::RandomExtension replay(seed);
    Tiles path;
    {
      Core::MatchRandom::Scope scope(stream);
      path = PathFinder(map, {0, 0}, {2, 0}, BlockedBy({})).GetPathBetweenTiles();
    }
    // Ring of (2, 0): (1,0) (1,1) (2,1) (3,0) (3,1); wave values 1, 1, 2, 3, 3.
    std::vector<Tile> candidates{{1, 0}, {1, 1}, {2, 1}, {3, 0}, {3, 1}};
    Tile first;
    while (true) {
      const auto i = static_cast<std::size_t>(replay.GetRandom(static_cast<std::int32_t>(candidates.size())));
      const Tile t = candidates[i];
      candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
      if (t == Tile(1, 0) || t == Tile(1, 1)) {
        first = t;
        break;
      }
    }
    ASSERT_EQ(path, Tiles({first, {2, 0}})) << "seed " << seed;
    if (std::find(seenPaths.begin(), seenPaths.end(), path) == seenPaths.end()) seenPaths.push_back(path);
  }
  EXPECT_EQ(seenPaths.size(), 2u);
}

TEST(PathFinder, BlockedDestinationTriesEveryCandidateOnce) {
  const Map::MapData map = MapOf(5, 5);
  Core::RandomExtension stream(9), replay(9);
  {
    Core::MatchRandom::Scope scope(stream);
    EXPECT_TRUE(PathFinder(map, {0, 0}, {2, 2}, BlockedBy({{2, 2}})).GetPathBetweenTiles().empty());
  }
  for (std::int32_t n = 8; n >= 1; --n) replay.GetRandom(n);
  EXPECT_EQ(stream.NextRaw(), replay.NextRaw());
}

// A map of minSize + [0, sizes) tiles a side with about `percent` % of them blocked, drawn from
// `layout` (width, height, then the tiles column by column).
struct ObstacleMap {
  ObstacleMap(Core::RandomExtension& layout, std::int32_t minSize, std::int32_t sizes, std::int32_t percent)
      : w(minSize + layout.GetRandom(sizes)), h(minSize + layout.GetRandom(sizes)), map(MapOf(w, h)) {
    blocked.resize(static_cast<std::size_t>(w * h));
    for (auto&& b : blocked) b = layout.GetRandom(100) < percent;
  }
  bool IsBlocked(const Tile& t) const { return blocked[static_cast<std::size_t>(t.X * h + t.Y)]; }

  std::int32_t w, h;
  Map::MapData map;
  std::vector<bool> blocked;
};

// One finder asked for many destinations answers, and draws, as a fresh full search for each:
// random obstacle maps, destinations in random order (blocked and walled-in ones among them),
// then the start itself; the two on two copies of one seed; the predicate is asked once a tile.
// Dense obstacles send most destinations around walls (the full waves); sparse and no obstacles
// leave most with a straight-distance path (the bounded search), on maps large enough that the
// two differ.
TEST(PathFinder, OneFinderForManyDestinationsAnswersAsFreshSearches) {
  struct Case {
    std::int32_t minSize, sizes, percent;
  };
  const Case cases[] = {{5, 12, 25}, {12, 30, 4}, {12, 30, 0}, {8, 12, 45}};
  Core::RandomExtension layout(77);
  for (const Case& c : cases) {
    for (int round = 0; round < 20; ++round) {
      const ObstacleMap obstacles(layout, c.minSize, c.sizes, c.percent);
      const std::int32_t w = obstacles.w, h = obstacles.h;
      const Map::MapData& map = obstacles.map;
      std::vector<int> asked(obstacles.blocked.size(), 0);
      auto isBlocked = [&](const Tile& t) { return obstacles.IsBlocked(t); };
      auto counted = [&](const Tile& t) {
        ++asked[static_cast<std::size_t>(t.X * h + t.Y)];
        return isBlocked(t);
      };
      const Tile start(layout.GetRandom(w), layout.GetRandom(h));
      const std::int32_t seed = layout.GetRandom(100000);
      Core::RandomExtension reused(seed), fresh(seed);
      PathFinder finder(map, start, counted);
      const auto check = [&](const Tile& dest) {
        Tiles got, expected;
        {
          Core::MatchRandom::Scope scope(reused);
          got = finder.GetPathTo(dest);
        }
        {
          Core::MatchRandom::Scope scope(fresh);
          expected = PathFinder(map, start, dest, isBlocked).GetPathBetweenTiles();
        }
        ASSERT_EQ(got, expected) << c.percent << "% round " << round << " dest " << dest.ToString();
        ASSERT_EQ(reused.NextRaw(), fresh.NextRaw()) << c.percent << "% round " << round << " dest " << dest.ToString();
      };
      for (int i = 0; i < 12; ++i) {
        const Tile dest(layout.GetRandom(w), layout.GetRandom(h));
        if (dest != start) check(dest);
      }
      for (std::size_t at = 0; at < asked.size(); ++at) ASSERT_LE(asked[at], 1) << c.percent << "% round " << round;
      check(start);
    }
  }
  const Map::MapData map = MapOf(5, 5);
  PathFinder finder(map, {0, 0}, BlockedBy({}));
  EXPECT_THROW(finder.GetPathTo({1, 5}), std::out_of_range);
  try {
    finder.GetPathTo({2, -1});
    ADD_FAILURE() << "accepted a negative destination";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "you must set destination tile");
  }
  EXPECT_THROW(PathFinder(map, {5, 0}, BlockedBy({})).GetPathTo({1, 1}), std::out_of_range);
}

// Random obstacle maps: the path has the breadth-first length, steps between neighbours and
// avoids blocked tiles; unreachable targets give no path.
TEST(PathFinder, PathsMatchBreadthFirstDistances) {
  Core::RandomExtension layout(2024);
  for (int round = 0; round < 30; ++round) {
    const ObstacleMap obstacles(layout, 6, 10, 30);
    const std::int32_t w = obstacles.w, h = obstacles.h;
    const Map::MapData& map = obstacles.map;
    auto isBlocked = [&](const Tile& t) { return obstacles.IsBlocked(t); };
    const Tile start(layout.GetRandom(w), layout.GetRandom(h));
    const Tile dest(layout.GetRandom(w), layout.GetRandom(h));
    std::vector<int> dist(static_cast<std::size_t>(w * h), -1);
    std::deque<Tile> queue{start};
    dist[static_cast<std::size_t>(start.X * h + start.Y)] = 0;
    while (!queue.empty()) {
      const Tile t = queue.front();
      queue.pop_front();
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          const Tile n(t.X + dx, t.Y + dy);
          if (n.X < 0 || n.Y < 0 || n.X >= w || n.Y >= h || isBlocked(n)) continue;
          int& d = dist[static_cast<std::size_t>(n.X * h + n.Y)];
          if (d < 0) {
            d = dist[static_cast<std::size_t>(t.X * h + t.Y)] + 1;
            queue.push_back(n);
          }
        }
      }
    }
    const Tiles path = PathFinder(map, start, dest, isBlocked).GetPathBetweenTiles();
    const int expected = start == dest || isBlocked(dest) ? 0 : std::max(0, dist[static_cast<std::size_t>(dest.X * h + dest.Y)]);
    ASSERT_EQ(static_cast<int>(path.size()), expected) << "round " << round;
    Tile previous = start;
    for (const Tile& t : path) {
      ASSERT_LE(std::max(std::abs(t.X - previous.X), std::abs(t.Y - previous.Y)), 1);
      ASSERT_FALSE(isBlocked(t));
      previous = t;
    }
    if (!path.empty()) {
      EXPECT_EQ(path.back(), dest);
    }
  }
}

// ---- flood fills ----

TEST(AreasDeterminate, WaterAndLandBodiesWithTheirBorders) {
  {
    // A 2 x 2 lake in land: the lake, and the ring of land around it as first seen.
    TestStateBuilder b(6, 6);
    b.Terrain({2, 2}, {3, 3}, TerrainTypeEnum::ShallowWater);
    AreasDeterminate areas(b.State());
    TileSet water, coast;
    areas.SplitWaterArea({2, 2}, water, coast);
    EXPECT_TRUE(TileSet::IsEqual(water, TileSet::FromList({{2, 2}, {2, 3}, {3, 2}, {3, 3}})));
    EXPECT_EQ(water.Count(), 4);
    EXPECT_EQ(coast.Count(), 12);
    EXPECT_EQ(coast[0], Tile(1, 1));
    // A second fill on the same instance skips every tile already looked at.
    TileSet water2, coast2;
    areas.SplitWaterArea({3, 3}, water2, coast2);
    EXPECT_EQ(ListOf(water2), ListOf(water));
    EXPECT_EQ(ListOf(coast2), ListOf(coast));
  }
  {
    // A single water tile: no body of its own, its eight neighbours as the coast.
    TestStateBuilder b(5, 5);
    b.Terrain({2, 2}, TerrainTypeEnum::DeepWater);
    AreasDeterminate areas(b.State());
    TileSet water, coast;
    areas.SplitWaterArea({2, 2}, water, coast);
    EXPECT_EQ(water.Count(), 0);
    EXPECT_EQ(ListOf(coast), Tiles({{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}));
  }
  {
    // Post-order on a strip: (1,0) is entered first, (0,0) and (2,0) finish before it; Void
    // is neither land nor water.
    TestStateBuilder b(4, 1);
    b.Terrain({3, 0}, TerrainTypeEnum::Void);
    AreasDeterminate areas(b.State());
    TileSet land, border;
    areas.SplitLandArea({0, 0}, land, border);
    EXPECT_EQ(ListOf(land), Tiles({{0, 0}, {2, 0}, {1, 0}}));
    EXPECT_EQ(ListOf(border), Tiles({{3, 0}}));
  }
}

// Marks by x * h + y; a body tile is added after its ring, a border tile when first seen.
struct ReferenceFill {
  std::int32_t w, h;
  std::vector<bool> marked;
  void Fill(const Tile& start, const std::function<bool(const Tile&)>& isBody, Tiles& body, Tiles& border) {
    struct Frame {
      Tile centre;
      std::int32_t next;
    };
    std::vector<Frame> stack{{start, 0}};
    while (!stack.empty()) {
      bool descended = false;
      while (stack.back().next < 9 && !descended) {
        const std::int32_t k = stack.back().next++;
        const Tile t(stack.back().centre.X + k / 3 - 1, stack.back().centre.Y + k % 3 - 1);
        if (k == 4 || t.X < 0 || t.Y < 0 || t.X >= w || t.Y >= h || marked[static_cast<std::size_t>(t.X * h + t.Y)]) continue;
        marked[static_cast<std::size_t>(t.X * h + t.Y)] = true;
        if (isBody(t)) {
          stack.push_back({t, 0});
          descended = true;
        } else {
          border.push_back(t);
        }
      }
      if (descended) continue;
      const Tile done = stack.back().centre;
      stack.pop_back();
      if (!stack.empty()) body.push_back(done);
    }
  }
};

// The fills' order against a plain depth-first walk of the same rule: random maps of land,
// water and Void; starts inside the map, on its edge and just outside it; a second fill of
// another kind on the same instance skips what the first looked at.
TEST(AreasDeterminate, FillsKeepTheDepthFirstOrderOnRandomMaps) {
  Core::RandomExtension layout(4242);
  for (int round = 0; round < 40; ++round) {
    const std::int32_t w = 1 + layout.GetRandom(14), h = 1 + layout.GetRandom(14);
    TestStateBuilder b(w, h);
    const std::int32_t waterPercent = layout.GetRandom(70);
    std::vector<TerrainTypeEnum> terrain(static_cast<std::size_t>(w * h), TerrainTypeEnum::Grassland);
    for (std::int32_t x = 0; x < w; ++x) {
      for (std::int32_t y = 0; y < h; ++y) {
        const std::int32_t r = layout.GetRandom(100);
        auto& t = terrain[static_cast<std::size_t>(x * h + y)];
        if (r < waterPercent) t = r % 2 ? TerrainTypeEnum::ShallowWater : TerrainTypeEnum::DeepWater;
        else if (r < waterPercent + 5) t = TerrainTypeEnum::Void;
        b.Terrain({x, y}, t);
      }
    }
    const auto kind = [&](const Tile& t) { return terrain[static_cast<std::size_t>(t.X * h + t.Y)]; };
    const auto isLand = [&](const Tile& t) { return kind(t) != TerrainTypeEnum::Void && !Map::TerrainExtensions::IsWater(kind(t)); };
    const auto isWater = [&](const Tile& t) { return Map::TerrainExtensions::IsWater(kind(t)); };
    const Tile starts[] = {Tile(layout.GetRandom(w), layout.GetRandom(h)), Tile(-1, layout.GetRandom(h)),
                           Tile(w, layout.GetRandom(h)), Tile(layout.GetRandom(w), h), Tile(-2, -2)};
    for (const Tile& start : starts) {
      const Tile second(layout.GetRandom(w), layout.GetRandom(h));
      ReferenceFill reference{w, h, std::vector<bool>(static_cast<std::size_t>(w * h), false)};
      Tiles land, coastWater, coast;
      reference.Fill(start, isLand, land, coastWater);
      // An instance keeps one list of water tiles: the water fill adds its body to the land
      // fill's coast.
      Tiles water = coastWater;
      reference.Fill(second, isWater, water, coast);
      AreasDeterminate areas(b.State());
      Tiles gotLand, gotCoastWater;
      TileSet gotWater, gotCoast;
      areas.SplitLandArea(start, gotLand, gotCoastWater);
      areas.SplitWaterArea(second, gotWater, gotCoast);
      ASSERT_EQ(gotLand, land) << "round " << round << " start " << start.ToString();
      ASSERT_EQ(gotCoastWater, coastWater) << "round " << round << " start " << start.ToString();
      ASSERT_EQ(ListOf(gotWater), water) << "round " << round << " second " << second.ToString();
      ASSERT_EQ(ListOf(gotCoast), coast) << "round " << round << " second " << second.ToString();
      // The set form of the land fill: the same tiles in the same order.
      AreasDeterminate fresh(b.State());
      TileSet setLand, setCoastWater;
      fresh.SplitLandArea(start, setLand, setCoastWater);
      ASSERT_EQ(ListOf(setLand), land) << "round " << round;
      ASSERT_EQ(ListOf(setCoastWater), coastWater) << "round " << round;
    }
  }
}

TEST(AreasDeterminate, MapSizedBodyNeedsNoDeepCallStack) {
  TestStateBuilder b(100, 100);
  AreasDeterminate areas(b.State());
  TileSet land, water;
  areas.SplitLandArea({50, 50}, land, water);
  EXPECT_EQ(land.Count(), 10000);
  EXPECT_EQ(water.Count(), 0);
  EXPECT_TRUE(TileSet::IsEqual(land, CalculateUtils::GetAllTilesForMap(*b.State().Map)));
}

}  // namespace
}  // namespace Torvane::CoreGameLogic::CoreRules
