#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "ai/utils/NearestFirst.h"
#include "ai/utils/NearestTiles.h"
#include "model/state/Tile.h"
#include "model/state/map/MapGrid.h"

namespace AiTests {
namespace {

using Torvane::CommonsEntity::CoreGame::Tile;
using Torvane::CommonsEntity::Map::MapGrid;
using Torvane::CoreGameLogic::AILogic::Utils::NearestFirst;
using Torvane::CoreGameLogic::AILogic::Utils::NearestTiles;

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

// The index by map blocks answers what a scan of the whole list answers, ties in list order: on
// maps whose sides are and are not whole blocks, sparse and crowded (repeated tiles among them),
// with tiles and asking tiles off the map and in the corners, for heads of every length.
TEST(NearestTiles, AnswersTheHeadsOfAScan) {
  struct Case {
    const char* name;
    int width, height, count;
    int margin;  // tiles and asking tiles are drawn up to this far off the map
  };
  for (const Case c : {Case{"no map", 0, 0, 20, 5}, Case{"one tile", 1, 1, 3, 0}, Case{"empty list", 30, 30, 0, 0},
                       Case{"sparse", 100, 100, 12, 0}, Case{"crowded", 100, 100, 1500, 0},
                       Case{"odd sides", 37, 21, 300, 0}, Case{"a thin strip", 3, 90, 80, 0},
                       Case{"off the map too", 50, 40, 400, 30}}) {
    std::mt19937 draw(7);
    std::uniform_int_distribution<int> x(-c.margin, std::max(0, c.width - 1) + c.margin);
    std::uniform_int_distribution<int> y(-c.margin, std::max(0, c.height - 1) + c.margin);
    std::vector<Tile> tiles;
    for (int i = 0; i < c.count; ++i) tiles.push_back(Tile(x(draw), y(draw)));
    NearestTiles index;
    index.Build(tiles, MapGrid(c.width, c.height));
    NearestFirst scan;
    std::vector<Tile> froms{Tile(0, 0), Tile(c.width - 1, c.height - 1), Tile(0, c.height - 1), Tile(-3, 4)};
    for (int i = 0; i < 40; ++i) froms.push_back(Tile(x(draw), y(draw)));
    for (const Tile& from : froms) {
      for (const std::size_t n : {std::size_t(0), std::size_t(1), std::size_t(5), std::size_t(16), tiles.size() + 1}) {
        std::vector<Tile> indexed, scanned;
        index.First(from, n, indexed);
        scan.First(tiles, from, n, scanned);
        ASSERT_EQ(indexed, scanned) << c.name << " from " << from.ToString() << " first " << n;
      }
    }
  }
}

}  // namespace
}  // namespace AiTests
