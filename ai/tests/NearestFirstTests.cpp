#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "ai/utils/NearestFirst.h"
#include "model/state/Tile.h"

namespace AiTests {
namespace {

using Torvane::CommonsEntity::CoreGame::Tile;
using Torvane::CoreGameLogic::AILogic::Utils::NearestFirst;

// The order must be the one std::stable_sort by distance gives, ties and all, also when one list
// is ordered again and again from new places (each order starts from the last one), and for
// spreads of distances that take the comparison path. The first few of an order alone are its head.
TEST(NearestFirst, OrdersAsAStableSortByDistance) {
  struct Case {
    const char* name;
    int count;
    int low, high;  // coordinates drawn from [low, high]
  };
  for (const Case c : {Case{"empty", 0, 0, 9}, Case{"one", 1, 0, 9}, Case{"crowded map", 400, 0, 9},
                       Case{"large map", 700, 0, 99}, Case{"off the map", 200, -20, 120},
                       Case{"far apart", 50, -1000000, 1000000}}) {
    std::mt19937 draw(11);
    std::uniform_int_distribution<int> coordinate(c.low, c.high);
    const auto any = [&] { return Tile(coordinate(draw), coordinate(draw)); };
    std::vector<Tile> tiles;
    for (int i = 0; i < c.count; ++i) tiles.push_back(any());
    std::vector<Tile> expected = tiles;
    NearestFirst order;
    for (int round = 0; round < 6; ++round) {
      const Tile from = any();
      std::stable_sort(expected.begin(), expected.end(),
                       [&](const Tile& a, const Tile& b) { return a.Distance(from) < b.Distance(from); });
      for (const std::size_t n : {std::size_t(0), std::size_t(1), std::size_t(5), tiles.size() + 1}) {
        std::vector<Tile> first;
        order.First(tiles, from, n, first);
        const std::vector<Tile> head(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(std::min(n, expected.size())));
        ASSERT_EQ(first, head) << c.name << " round " << round << " first " << n;
      }
      order.Sort(tiles, from);
      ASSERT_EQ(tiles, expected) << c.name << " round " << round;
    }
  }
}

// Items other than tiles are ordered by the tile they give, and moved, not copied.
TEST(NearestFirst, OrdersItemsByTheirTiles) {
  struct Item {
    Tile at;
    std::vector<int> payload;
  };
  std::vector<Item> items{{{5, 5}, {1}}, {{0, 0}, {2}}, {{4, 4}, {3}}, {{1, 1}, {4}}, {{0, 1}, {5}}};
  NearestFirst().Sort(items, Tile(0, 0), [](const Item& item) -> const Tile& { return item.at; });
  std::vector<int> order;
  for (const Item& item : items) order.push_back(item.payload.at(0));
  EXPECT_EQ(order, (std::vector<int>{2, 4, 5, 3, 1}));  // (1,1) and (0,1) are both 1 away
}

}  // namespace
}  // namespace AiTests
