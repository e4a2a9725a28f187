// The flat tile multiset behind TileSet's membership index, against a plain map of counts:
// long random runs of additions and removals over a small area (so runs of the table collide,
// wrap around its end and are shifted back by removals) and over tiles with negative and
// large coordinates, and map-sized counts (kept partly in a grid) with tiles on both sides of the
// grid's square.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <utility>

#include "model/state/TileCounts.h"

using namespace Torvane::CommonsEntity::CoreGame;

TEST(TileCounts, MatchesAPlainCountAcrossLongRandomRuns) {
  struct Case {
    std::int32_t base, span, operations;
    bool reserveFirst;
  };
  for (const Case c : {Case{0, 6, 4000, false}, Case{0, 40, 20000, true}, Case{-3, 5, 3000, false},
                       Case{2000000000, 3, 2000, false}, Case{0, 100, 30000, false},
                       // Map-sized: the grid from the start, or mixed with tiles off its square.
                       Case{0, 100, 10000, true}, Case{-20, 160, 20000, false}, Case{100, 60, 12000, false}}) {
    TileCounts counts;
    std::map<std::pair<std::int32_t, std::int32_t>, int> expected;
    if (c.reserveFirst) counts.Reserve(static_cast<std::size_t>(c.span * c.span));
    std::uint32_t state = 12345u + static_cast<std::uint32_t>(c.span);
    const auto next = [&](std::uint32_t bound) {
      state = state * 1664525u + 1013904223u;
      return (state >> 8) % bound;
    };
    for (std::int32_t i = 0; i < c.operations; ++i) {
      const Tile t(c.base + static_cast<std::int32_t>(next(static_cast<std::uint32_t>(c.span))),
                   c.base + static_cast<std::int32_t>(next(static_cast<std::uint32_t>(c.span))));
      const auto key = std::make_pair(t.X, t.Y);
      // Removals a little more often than additions once the area fills, so the table empties
      // and refills many times.
      if (next(100) < (expected.size() * 2 > static_cast<std::size_t>(c.span * c.span) ? 55u : 40u)) {
        counts.Remove(t);
        if (auto it = expected.find(key); it != expected.end() && --it->second == 0) expected.erase(it);
      } else {
        counts.Add(t);
        ++expected[key];
      }
      if (i % 97 == 0 || i + 1 == c.operations) {
        ASSERT_EQ(counts.Size(), expected.size()) << c.span << " op " << i;
        for (std::int32_t x = c.base - 1; x <= c.base + c.span; ++x) {
          for (std::int32_t y = c.base - 1; y <= c.base + c.span; y += (c.span > 40 ? 7 : 1)) {
            ASSERT_EQ(counts.Contains(Tile(x, y)), expected.count({x, y}) != 0) << c.span << " op " << i << " " << x << "," << y;
          }
        }
      }
    }
    counts.Clear();
    EXPECT_EQ(counts.Size(), 0u);
    EXPECT_FALSE(counts.Contains(Tile(c.base, c.base)));
    counts.Remove(Tile(c.base, c.base));  // nothing to remove: no effect
    EXPECT_EQ(counts.Size(), 0u);
  }
}
