// Tile-set algebra: insertion order, uniqueness, corners, nearest tile, the static set
// operations, true set equality and membership on large territories.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "model/state/TileSet.h"

using namespace Torvane::CommonsEntity::CoreGame;
using Common::DataKeepers::ObsEventType;

namespace {
TileSet Of(std::initializer_list<Tile> tiles) {
  TileSet s;
  for (const Tile& t : tiles) s.Add(t);
  return s;
}
std::vector<Tile> Tiles(const TileSet& s) { return s.List(); }

struct Recorder {
  std::vector<std::pair<ObsEventType, int>> events;
  void Attach(TileSet& s) {
    s.AddListener([this](ObsEventType type, const TileSet::EventData& data) { events.emplace_back(type, data.Index); });
  }
};
}  // namespace

TEST(StateTileSet, AddKeepsEachTileOnceAndFiresOnce) {
  TileSet s;
  Recorder r;
  r.Attach(s);
  s.Add(Tile(1, 2));
  s.Add(Tile(1, 2));
  s.Add(Tile(3, 4));
  EXPECT_EQ(Tiles(s), (std::vector<Tile>{{1, 2}, {3, 4}}));
  const std::vector<std::pair<ObsEventType, int>> expected{{ObsEventType::AddBefore, 0},
                                                           {ObsEventType::AddAfter, 0},
                                                           {ObsEventType::AddBefore, 1},
                                                           {ObsEventType::AddAfter, 1}};
  EXPECT_EQ(r.events, expected);
  EXPECT_EQ(s.ToString(), "{ Tile 1,2; Tile 3,4;  }");
  EXPECT_EQ(TileSet().ToString(), "{  }");
}

TEST(StateTileSet, IntersectInPlaceRemovesFromTheEnd) {
  TileSet s = Of({{1, 1}, {2, 2}, {3, 3}});
  Recorder r;
  r.Attach(s);
  s.Intersect(Of({{2, 2}}));
  EXPECT_EQ(Tiles(s), (std::vector<Tile>{{2, 2}}));
  const std::vector<std::pair<ObsEventType, int>> expected{{ObsEventType::RemoveBefore, 2},
                                                           {ObsEventType::RemoveAfter, 2},
                                                           {ObsEventType::RemoveBefore, 0},
                                                           {ObsEventType::RemoveAfter, 0}};
  EXPECT_EQ(r.events, expected);
}

TEST(StateTileSet, CornersAndNearest) {
  TileSet s = Of({{5, 2}, {3, 7}});
  EXPECT_EQ(s.GetMinTile(), Tile(3, 2));
  EXPECT_EQ(s.GetMaxTile(), Tile(5, 7));
  EXPECT_EQ(s.GetMiddleTile(), Tile(4, 4));
  TileSet one = Of({{6, 1}});
  EXPECT_EQ(one.GetMinTile(), Tile(6, 1));
  EXPECT_EQ(one.GetMaxTile(), Tile(6, 1));
  EXPECT_EQ(one.GetMiddleTile(), Tile(6, 1));
  EXPECT_THROW(TileSet().GetMiddleTile(), std::out_of_range);
  EXPECT_THROW(TileSet().GetMinTile(), std::out_of_range);
  // Middle truncates toward zero, also for negative sums.
  EXPECT_EQ(Of({{-3, 0}, {0, 1}}).GetMiddleTile(), Tile(-1, 0));

  EXPECT_EQ(Of({{3, 4}, {4, 3}}).NearestTile(Tile(0, 0)), Tile(3, 4));
  EXPECT_EQ(Of({{4, 3}, {3, 4}, {1, 1}}).NearestTile(Tile(0, 0)), Tile(1, 1));
  EXPECT_EQ(TileSet().NearestTile(Tile(7, 7)), Tile(0, 0));
}

TEST(StateTileSet, StaticOperations) {
  const TileSet a = Of({{1, 1}, {2, 2}, {3, 3}});
  const TileSet b = Of({{3, 3}, {4, 4}, {1, 1}, {5, 5}});
  struct Case {
    const char* name;
    TileSet result;
    std::vector<Tile> expected;
  };
  const Case cases[] = {
      {"Compose", TileSet::Compose(a, b), {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
      {"Compose b a", TileSet::Compose(b, a), {{3, 3}, {4, 4}, {1, 1}, {5, 5}, {2, 2}}},
      {"Substruct", TileSet::Substruct(a, b), {{2, 2}}},
      {"Substruct b a", TileSet::Substruct(b, a), {{4, 4}, {5, 5}}},
      {"SimmetricSubstruct", TileSet::SimmetricSubstruct(a, b), {{2, 2}, {4, 4}, {5, 5}}},
      {"Intersect", TileSet::Intersect(a, b), {{1, 1}, {3, 3}}},
      {"Intersect b a", TileSet::Intersect(b, a), {{3, 3}, {1, 1}}},
      {"Intersect empty", TileSet::Intersect(a, TileSet()), {}},
      {"Compose empty", TileSet::Compose(TileSet(), TileSet()), {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Tiles(c.result), c.expected) << c.name;
  // Inputs untouched.
  EXPECT_EQ(a.Count(), 3);
  EXPECT_EQ(b.Count(), 4);

  TileSet c = a;
  c.Remove(Of({{2, 2}, {9, 9}}));
  EXPECT_EQ(Tiles(c), (std::vector<Tile>{{1, 1}, {3, 3}}));
  c.Remove(c);
  EXPECT_EQ(c.Count(), 0);
  TileSet d = a;
  d.Add(b);
  EXPECT_EQ(Tiles(d), Tiles(TileSet::Compose(a, b)));
  EXPECT_EQ(Tiles(TileSet(static_cast<const TileSet*>(nullptr))), std::vector<Tile>{});
  EXPECT_EQ(Tiles(TileSet::FromList({{1, 1}, {1, 1}, {0, 2}})), (std::vector<Tile>{{1, 1}, {0, 2}}));
  EXPECT_EQ(Tiles(TileSet::InitWithTile(Tile(4, 4))), std::vector<Tile>{Tile(4, 4)});
}

TEST(StateTileSet, IsEqualIsTrueSetEquality) {
  struct Case {
    TileSet a, b;
    bool equal;
  };
  const Case cases[] = {
      {Of({{1, 2}, {3, 4}}), Of({{3, 4}, {1, 2}}), true},
      {Of({{0, 1}, {1, 0}}), Of({{0, 0}, {1, 1}}), false},  // equal coordinate sums
      {Of({{0, 100}}), Of({{1, 0}}), false},                // equal tile hashes
      {Of({}), Of({}), true},
      {Of({{1, 1}}), Of({}), false},
      {Of({{1, 1}, {2, 2}}), Of({{1, 1}}), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TileSet::IsEqual(c.a, c.b), c.equal) << c.a.ToString() << " " << c.b.ToString();
    EXPECT_EQ(TileSet::IsEqual(c.b, c.a), c.equal) << c.b.ToString() << " " << c.a.ToString();
  }
}

TEST(StateTileSet, HashFollowsOrder) {
  EXPECT_EQ(Of({{1, 2}, {3, 4}}).GetHashCode(), 102 + 10 + 304);
  EXPECT_EQ(TileSet().GetHashCode(), 0);
}

TEST(StateTileSet, IndexStaysInStepWithEveryChange) {
  // A territory large enough to use the index, changed through every path.
  TileSet s;
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 10; ++y) s.Add(Tile(x, y));
  ASSERT_EQ(s.Count(), 100);
  EXPECT_TRUE(s.Contains(Tile(9, 9)));
  s.Base::Remove(Tile(9, 9));
  EXPECT_FALSE(s.Contains(Tile(9, 9)));
  s.RemoveAt(0);
  EXPECT_FALSE(s.Contains(Tile(0, 0)));
  s.Set(0, Tile(50, 50));  // was (0, 1)
  EXPECT_TRUE(s.Contains(Tile(50, 50)));
  EXPECT_FALSE(s.Contains(Tile(0, 1)));
  s.Insert(3, Tile(60, 60));
  EXPECT_TRUE(s.Contains(Tile(60, 60)));
  // A reader filling the raw list, with a duplicate: order and duplicates kept.
  s.RawList() = {Tile(7, 7), Tile(8, 8), Tile(7, 7)};
  EXPECT_TRUE(s.Contains(Tile(7, 7)));
  EXPECT_FALSE(s.Contains(Tile(60, 60)));
  s.Base::Remove(Tile(7, 7));
  EXPECT_TRUE(s.Contains(Tile(7, 7)));  // the second occurrence is still there
  EXPECT_EQ(Tiles(s), (std::vector<Tile>{{8, 8}, {7, 7}}));
  s.Clear();
  EXPECT_FALSE(s.Contains(Tile(8, 8)));
  // Copies answer for themselves.
  for (int i = 0; i < 40; ++i) s.Add(Tile(i, 0));
  TileSet copy = s;
  copy.Base::Remove(Tile(5, 0));
  EXPECT_TRUE(s.Contains(Tile(5, 0)));
  EXPECT_FALSE(copy.Contains(Tile(5, 0)));
  copy = s;
  EXPECT_TRUE(copy.Contains(Tile(5, 0)));
}

TEST(StateTileSet, LargeTerritoriesAreFast) {
  // 10,000 tiles: one by one, then the set operations on two overlapping 100x100 areas.
  const auto start = std::chrono::steady_clock::now();
  TileSet a, b;
  for (int x = 0; x < 100; ++x)
    for (int y = 0; y < 100; ++y) {
      a.Add(Tile(x, y));
      b.Add(Tile(x + 50, y));
    }
  for (int x = 0; x < 100; ++x)
    for (int y = 0; y < 100; ++y) a.Add(Tile(x, y));  // all present
  EXPECT_EQ(a.Count(), 10000);
  EXPECT_EQ(TileSet::Compose(a, b).Count(), 15000);
  EXPECT_EQ(TileSet::Intersect(a, b).Count(), 5000);
  EXPECT_EQ(TileSet::SimmetricSubstruct(a, b).Count(), 10000);
  EXPECT_FALSE(TileSet::IsEqual(a, b));
  EXPECT_TRUE(TileSet::IsEqual(a, TileSet(&a)));
  TileSet c = a;
  c.Intersect(b);
  EXPECT_EQ(c.Count(), 5000);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  // A scan per membership test would take billions of comparisons here.
  EXPECT_LT(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count(), 5);
}

// Reads write nothing, so threads may look up one set together, also right after a reader filled
// it through the raw list (the first look-ups used to rebuild a shared index there, racing).
TEST(StateTileSet, ThreadsReadOneSetTogether) {
  constexpr int kTiles = 400;
  constexpr int kThreads = 4;
  for (int round = 0; round < 10; ++round) {
    TileSet s;
    for (int i = 0; i < kTiles; ++i) s.RawList().push_back(Tile(i % 20, i / 20));
    const TileSet& shared = s;
    std::atomic<int> ready{0};
    std::atomic<int> found{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < kThreads; ++t) {
      readers.emplace_back([&] {
        ++ready;
        while (ready.load() < kThreads) {
        }
        int n = 0;
        for (int i = 0; i < kTiles; ++i) n += shared.Contains(Tile(i % 20, i / 20)) ? 1 : 0;
        n += shared.Contains(Tile(99, 99)) ? 1 : 0;
        found += n;
      });
    }
    for (auto& r : readers) r.join();
    EXPECT_EQ(found.load(), kThreads * kTiles) << round;
  }
  // A change indexes the set again, and the index stays right.
  TileSet s;
  for (int i = 0; i < kTiles; ++i) s.RawList().push_back(Tile(i, 0));
  s.Add(Tile(-1, -1));
  s.Base::Remove(Tile(3, 0));
  EXPECT_TRUE(s.Contains(Tile(-1, -1)));
  EXPECT_FALSE(s.Contains(Tile(3, 0)));
  EXPECT_TRUE(s.Contains(Tile(kTiles - 1, 0)));
}

// A cleared set keeps its index's room for the refill: whatever it held before and whoever shares
// its index, it answers as a set built afresh, and a copy sharing the old index keeps its tiles.
TEST(StateTileSet, ClearedAndRefilledAnswersAsAFreshSet) {
  const auto square = [](int from, int side) {
    std::vector<Tile> tiles;
    for (int x = from; x < from + side; ++x)
      for (int y = from; y < from + side; ++y) tiles.emplace_back(x, y);
    return tiles;
  };
  struct Case {
    const char* name;
    int before;      // side of the square held before the clear (0: empty)
    bool shared;     // a copy shares the index when it is cleared
    bool rawFilled;  // the list was last filled through RawList (no current index)
    int after;       // side of the refill
  };
  for (const Case c : {Case{"large to large", 30, false, false, 30}, Case{"large to small", 30, false, false, 3},
                       Case{"small to large", 3, false, false, 40}, Case{"shared", 30, true, false, 25},
                       Case{"shared to small", 30, true, false, 2}, Case{"raw filled", 30, false, true, 20},
                       Case{"empty", 0, false, false, 10}, Case{"map-sized", 60, false, false, 50},
                       Case{"map-sized shared", 60, true, false, 55}, Case{"map-sized to small", 60, false, false, 4}}) {
    TileSet s;
    if (c.rawFilled) {
      s.RawList() = square(0, c.before);
    } else {
      for (const Tile& t : square(0, c.before)) s.Add(t);
    }
    std::optional<TileSet> copy;
    if (c.shared) copy.emplace(s);
    Recorder events;
    events.Attach(s);
    s.Clear();
    EXPECT_EQ(events.events.size(), 2u) << c.name;
    EXPECT_FALSE(s.Contains(Tile(0, 0))) << c.name;
    // The refill overlaps the old tiles and adds some twice.
    TileSet fresh;
    for (const Tile& t : square(5, c.after)) {
      s.Add(t);
      s.Add(t);
      fresh.Add(t);
    }
    s.Base::Remove(Tile(5, 5));
    fresh.Base::Remove(Tile(5, 5));
    ASSERT_EQ(Tiles(s), Tiles(fresh)) << c.name;
    for (int x = -1; x < 70; ++x)
      for (int y = -1; y < 70; ++y) ASSERT_EQ(s.Contains(Tile(x, y)), fresh.Contains(Tile(x, y))) << c.name << " " << x << "," << y;
    if (copy) {
      EXPECT_EQ(Tiles(*copy), square(0, c.before)) << c.name;
      for (const Tile& t : square(0, c.before)) ASSERT_TRUE(copy->Contains(t)) << c.name;
      EXPECT_FALSE(copy->Contains(Tile(c.before, c.before))) << c.name;
    }
  }
}

// Appending a run of tiles is ObsList::Add of each: the same list, duplicates included, the same
// membership, the same notifications when someone listens, and a copy sharing the index unchanged.
TEST(StateTileSet, AppendEachIsAddOfEachTile) {
  const auto run = [](int from, int count) {
    std::vector<Tile> tiles;
    for (int i = 0; i < count; ++i) tiles.emplace_back((from + i) % 37, (from + i) / 37);
    return tiles;
  };
  struct Case {
    const char* name;
    int held;        // tiles in the set before
    bool rawFilled;  // those came through RawList (no current index)
    bool shared;     // a copy shares the index
    bool listened;
    int from, count;  // the appended run (overlapping the held tiles when from < held)
  };
  for (const Case c : {Case{"empty, short", 0, false, false, false, 0, 5},
                       Case{"empty, crossing the index size", 0, false, false, false, 0, 40},
                       Case{"small, crossing", 10, false, false, false, 5, 20},
                       Case{"indexed, overlapping", 60, false, false, false, 50, 30},
                       Case{"map-sized", 1500, false, false, false, 1400, 300},
                       Case{"raw filled", 30, true, false, false, 20, 30},
                       Case{"shared index", 60, false, true, false, 55, 20},
                       Case{"listened", 20, false, false, true, 10, 15},
                       Case{"nothing", 20, false, false, false, 0, 0}}) {
    TileSet s, expected;
    if (c.rawFilled) {
      s.RawList() = run(0, c.held);
      expected.RawList() = run(0, c.held);
    } else {
      for (const Tile& t : run(0, c.held)) {
        s.Add(t);
        expected.Add(t);
      }
    }
    std::optional<TileSet> copy;
    if (c.shared) copy.emplace(s);
    Recorder heard, expectedHeard;
    if (c.listened) {
      heard.Attach(s);
      expectedHeard.Attach(expected);
    }
    std::vector<Tile> tiles = run(c.from, c.count);
    if (!tiles.empty()) tiles.push_back(tiles.front());  // a duplicate within the run
    s.AppendEach(tiles);
    for (const Tile& t : tiles) expected.Base::Add(t);
    ASSERT_EQ(Tiles(s), Tiles(expected)) << c.name;
    EXPECT_EQ(heard.events, expectedHeard.events) << c.name;
    for (int x = -1; x <= 37; ++x)
      for (int y = -1; y <= 60; ++y) ASSERT_EQ(s.Contains(Tile(x, y)), expected.Contains(Tile(x, y))) << c.name << " " << x << "," << y;
    // Removing one occurrence of a tile held twice leaves it in.
    if (!tiles.empty()) {
      s.Base::Remove(tiles.front());
      EXPECT_TRUE(s.Contains(tiles.front())) << c.name;
    }
    if (copy) {
      EXPECT_EQ(Tiles(*copy), run(0, c.held)) << c.name;
      EXPECT_FALSE(copy->Contains(run(c.held, 1).front())) << c.name;
    }
  }
  // A set's own tiles appended to it.
  TileSet self;
  for (const Tile& t : run(0, 20)) self.Add(t);
  self.AppendEach(self.List());
  EXPECT_EQ(self.Count(), 40);
  EXPECT_EQ(Tiles(self), [&] {
    std::vector<Tile> twice = run(0, 20);
    const std::vector<Tile> once = run(0, 20);
    twice.insert(twice.end(), once.begin(), once.end());
    return twice;
  }());
}
