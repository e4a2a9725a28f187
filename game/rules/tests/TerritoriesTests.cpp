/*
 * Checks what a player sees, remembers and owns, and which tiles an ancient map reveals. A refresh
 * rebuilds the visible tiles from units and then cities, takes in the one-time tiles of an ancient
 * map, adds the result to the explored tiles and empties the one-time list. The ancient map tests
 * repeat the expected draws with a second RandomExtension on the city's seed, so the number and
 * order of draws in the rules are part of what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app_base/RandomExtension.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/testing/TestStateBuilder.h"
#include "rules/geometry/AroundTilesRules.h"
#include "rules/territories/AncientMapRules.h"
#include "rules/territories/JustSeenTerritoryUtils.h"
#include "rules/territories/TerritoriesRules.h"
#include "rules/utils/CalculateUtils.h"

namespace Torvane::CoreGameLogic::CoreRules {
namespace {

using namespace CommonsEntity;
using CoreGame::Tile;
using CoreGame::TileSet;
using CoreGame::CoreGameEnums::UnitTypeEnum;
using Testing::TestStateBuilder;
using Tiles = std::vector<Tile>;

// The square of tiles up to radius steps from the centre, centre included, cut off at the map
// edge. Radius 3 around (8, 8) on a 10 x 10 map covers 5 to 9 both ways, which is 25 tiles and not
// 49.
TileSet Block(const Tile& centre, std::int32_t radius, const Map::MapData& map) {
  return AroundTilesRules::GetAroundTiles(centre, GameSettings::RangeEntity(0, radius), map);
}

// Cities and warriors see one tile far and a hill adds one, so the expected blocks stay small
// enough to count by hand.
struct World {
  explicit World(std::int32_t w = 10, std::int32_t h = 10) : b(w, h) {
    auto& core = *b.Settings().Core->CommandCoreParameters;
    core.ExploreCity = 1;
    core.ExploreHill = 1;
    b.UnitKind(UnitTypeEnum::Warrior, {.Explore = 1});
    red = b.AddPlayer("A");
  }
  Map::MapData& Map() { return *b.State().Map; }
  TestStateBuilder b;
  std::shared_ptr<CoreGame::Player> red;
};

// ---- visibility ----

TEST(TerritoriesRules, SightOfUnitsThenCitiesEachTileOnce) {
  World w(6, 3);
  auto unit = w.b.AddUnit(*w.red, UnitTypeEnum::Warrior, {1, 1});
  w.b.AddCity(*w.red, {3, 1}, 0);
  TerritoriesRules::UpdateVisibleTerritory(w.b.State(), *w.red);
  // The unit covers columns 0 to 2 and the city columns 2 to 4. Column 2 is listed once, at the
  // unit's place, which makes 9 + 6 = 15 tiles.
  EXPECT_EQ(w.red->VisibleTerritory.List(), Tiles({{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2},
                                                   {3, 0}, {3, 1}, {3, 2}, {4, 0}, {4, 1}, {4, 2}}));
  // On a hill the unit sees one ring further.
  World hill;
  auto scout = hill.b.AddUnit(*hill.red, UnitTypeEnum::Warrior, {5, 5});
  hill.b.EnvResource({5, 5}, Map::EnviromentResourceTypeEnum::Hill);
  // One from the unit and one from the hill give radius 2, a 5 x 5 block.
  const TileSet sight = TerritoriesRules::GetVisibleTerritoryFromUnit(*scout, hill.b.Settings(), hill.Map());
  EXPECT_EQ(sight.List(), Block({5, 5}, 2, hill.Map()).List());
  EXPECT_EQ(sight.Count(), 25);
  static_cast<void>(unit);
}

TEST(TerritoriesRules, CityBotTestRoomAndExploredMemory) {
  World w;
  auto bot = w.b.AddPlayer("city", CoreGame::TypePlayerEnum::CityBot);
  w.b.AddCity(*bot, {8, 8});
  // Planted by hand, far from the bot's city: a refresh that did not pass the bot by would replace
  // it with the tiles around (8, 8).
  bot->VisibleTerritory.Add(Tile(0, 0));
  auto unit = w.b.AddUnit(*w.red, UnitTypeEnum::Warrior, {2, 2});
  TerritoriesRules::UpdateAllTerritories(w.b.State());
  EXPECT_EQ(bot->VisibleTerritory.List(), Tiles({{0, 0}}));  // never recomputed
  EXPECT_TRUE(w.red->ExploredTerritory.Contains(Tile(1, 1)));

  // The unit walks away: (1, 1) stays explored but is no longer visible.
  unit->Position = Tile(6, 6);
  TerritoriesRules::UpdateAllTerritories(w.b.State());
  EXPECT_FALSE(w.red->VisibleTerritory.Contains(Tile(1, 1)));
  EXPECT_TRUE(w.red->ExploredTerritory.Contains(Tile(1, 1)));
  EXPECT_TRUE(w.red->ExploredTerritory.Contains(Tile(7, 7)));
  // Two blocks of 9, around (2, 2) and (6, 6), with no tile in common.
  EXPECT_EQ(w.red->ExploredTerritory.Count(), 18);

  // In a test room red sees all 100 tiles, while the bot is still left out.
  w.b.State().GameInfo->IsTestRoom = true;
  TerritoriesRules::UpdateAllTerritories(w.b.State());
  EXPECT_EQ(w.red->VisibleTerritory.List(), CalculateUtils::GetAllTilesForMap(w.Map()).List());
  EXPECT_EQ(w.red->ExploredTerritory.Count(), 100);
  EXPECT_EQ(bot->VisibleTerritory.List(), Tiles({{0, 0}}));
}

TEST(TerritoriesRules, OwnedTerritoryIsEveryCityTerritoryInCityOrder) {
  World w;
  auto first = w.b.AddCity(*w.red, {2, 2}, 0);
  auto second = w.b.AddCity(*w.red, {5, 5}, 0);
  second->Territory.Add(Tile(2, 2));  // overlapping territories are appended as they are
  // A stale tile that belongs to neither city. It has to vanish, which shows that UpdateOwner
  // rebuilds the list and does not extend it.
  w.red->OwnedTerritory.Add(Tile(9, 9));
  TerritoriesRules::UpdateOwner(*w.red);
  EXPECT_EQ(w.red->OwnedTerritory.List(), Tiles({{2, 2}, {5, 5}, {2, 2}}));
  static_cast<void>(first);
}

TEST(JustSeenTerritoryUtils, CurrentTilesNotSeenBefore) {
  // The tiles seen before are the first argument and the current ones the second; the result keeps
  // the order of the second.
  EXPECT_EQ(JustSeenTerritoryUtils::GetJustSeenTiles(TileSet::FromList({{1, 1}, {2, 2}}), TileSet::FromList({{3, 3}, {2, 2}, {0, 4}}))
                .List(),
            Tiles({{3, 3}, {0, 4}}));
}

// ---- ancient map ----

// A seed whose first GetRandom(100) is (or is not) 0.
std::int32_t SeedWithFirstPercent(bool zero) {
  // The search has no upper limit and ends at the first seed that fits. The first draw matters
  // because 0 sends the rules to the frontier block and another value to the capital positions.
  for (std::int32_t seed = 1;; ++seed) {
    if ((Core::RandomExtension(seed).GetRandom(100) == 0) == zero) return seed;
  }
}

TEST(AncientMapRules, RevealIsVisibleForOneRefreshAndExploredForGood) {
  World w;
  w.Map().CapitalPositions = {{1, 1}, {8, 8}};
  auto city = w.b.AddCity(*w.red, {1, 1}, 0);
  city->RandomStartIndex = SeedWithFirstPercent(false);
  TerritoriesRules::UpdateAllTerritories(w.b.State());
  AncientMapRules::OpenAncientMap(w.b.State(), *city);
  // The only capital position that is not the player's own: a 7 x 7 block around (8, 8).
  EXPECT_EQ(w.red->OneTimeVisibleTerritory.List(), Block({8, 8}, 3, w.Map()).List());
  // Revealing again adds nothing twice.
  AncientMapRules::OpenAncientMap(w.b.State(), *city);
  EXPECT_EQ(w.red->OneTimeVisibleTerritory.Count(), 25);

  TerritoriesRules::UpdateAllTerritories(w.b.State());
  EXPECT_TRUE(w.red->VisibleTerritory.Contains(Tile(9, 9)));
  EXPECT_TRUE(w.red->ExploredTerritory.Contains(Tile(9, 9)));
  EXPECT_EQ(w.red->OneTimeVisibleTerritory.Count(), 0);
  EXPECT_EQ(w.red->ExploredTerritory.Count(), 9 + 25);
  TerritoriesRules::UpdateAllTerritories(w.b.State());
  EXPECT_FALSE(w.red->VisibleTerritory.Contains(Tile(9, 9)));
  EXPECT_TRUE(w.red->ExploredTerritory.Contains(Tile(9, 9)));
}

TEST(AncientMapRules, CentreChoices) {
  World w;
  auto city = w.b.AddCity(*w.red, {1, 1}, 0);
  const std::int32_t seed = SeedWithFirstPercent(false);
  city->RandomStartIndex = seed;
  auto& explored = w.red->ExploredTerritory;

  // Every capital position is the player's own: the block around Tile.None, the 3 x 3 corner.
  w.Map().CapitalPositions = {{1, 1}};
  // This block has radius 2, while one around a capital position has radius 3.
  EXPECT_EQ(AncientMapRules::GetOpeningTiles(w.b.State(), *w.red, *city).List(), Block({0, 0}, 2, w.Map()).List());

  // Two other capital positions: the second draw of the city's generator picks one.
  w.Map().CapitalPositions = {{1, 1}, {8, 2}, {2, 8}};
  Core::RandomExtension ref(seed);
  // The percent draw has to be spent first, or the next draw would not be the one that picks the
  // position.
  ref.GetRandom(100);
  const Tile chosen = ref.Range(0, 2) == 0 ? Tile(8, 2) : Tile(2, 8);
  const TileSet first = AncientMapRules::GetOpeningTiles(w.b.State(), *w.red, *city);
  EXPECT_EQ(first.List(), Block(chosen, 3, w.Map()).List());
  EXPECT_EQ(AncientMapRules::GetOpeningTiles(w.b.State(), *w.red, *city).List(), first.List());  // same seed, same block

  // More than half explored: around an explored tile, drawn over the explored list.
  for (std::int32_t x = 0; x < 6; ++x) {
    // 60 of the 100 tiles, past the half.
    for (std::int32_t y = 0; y < 10; ++y) explored.Add(Tile(x, y));
  }
  // A fresh generator with no draw spent: once more than half is explored, the pick is the first
  // draw, so this case is decided before the percent draw.
  Core::RandomExtension past(seed);
  const Tile centre = explored[past.GetRandom(explored.Count())];
  EXPECT_EQ(AncientMapRules::GetOpeningTiles(w.b.State(), *w.red, *city).List(), Block(centre, 3, w.Map()).List());

  // All explored: nothing, also when the explored list holds repeats (they are not new tiles).
  explored.Clear();
  explored.AddRange(CalculateUtils::GetAllTilesForMap(w.Map()));
  EXPECT_EQ(AncientMapRules::GetOpeningTiles(w.b.State(), *w.red, *city).Count(), 0);
  // 100 tiles and 25 repeats make a list longer than the map, so its length alone does not tell
  // how many tiles are explored.
  explored.AddRange(Block({4, 4}, 2, w.Map()));
  ASSERT_EQ(explored.Count(), 125);
  EXPECT_EQ(AncientMapRules::GetOpeningTiles(w.b.State(), *w.red, *city).Count(), 0);
}

// The frontier block (one draw in 100) against the list built and thinned literally.
TEST(AncientMapRules, FrontierBlockIsDrawnFromTheThinnedList) {
  World w(12, 12);
  auto city = w.b.AddCity(*w.red, {3, 3}, 1);
  const std::int32_t seed = SeedWithFirstPercent(true);
  city->RandomStartIndex = seed;
  auto& explored = w.red->ExploredTerritory;
  // 25 tiles here and the 2 added below make 27 of 144, under the half, so the percent draw is
  // reached and its 0 leads to the frontier.
  for (const Tile& t : Block({3, 3}, 2, w.Map())) explored.Add(t);
  explored.Add(Tile(9, 9));
  explored.Add(Tile(10, 2));

  // Repeats are kept: a tile within the radius of several explored tiles is listed once for each
  // of them, which gives it a better chance in the draw.
  auto rings = [&](std::int32_t radius) {
    Tiles list;
    for (const Tile& e : explored) {
      for (const Tile& t : Block(e, radius, w.Map())) list.push_back(t);
    }
    return list;
  };
  Tiles outer = rings(2);
  for (const Tile& t : rings(1)) {
    // One copy goes per match, not all of them. Counting the 25-tile block alone, (3, 3) is listed
    // 25 times in outer and 9 times in the inner rings, so 16 copies stay. The first copy found is
    // the one erased; this matters because the pick is made by index, so the order of the rest
    // counts.
    if (auto it = std::find(outer.begin(), outer.end(), t); it != outer.end()) outer.erase(it);
  }
  for (const Tile& t : w.red->OwnedTerritory) {
    if (auto it = std::find(outer.begin(), outer.end(), t); it != outer.end()) outer.erase(it);
  }
  ASSERT_FALSE(outer.empty());
  Core::RandomExtension ref(seed);
  ASSERT_EQ(ref.GetRandom(100), 0);
  // The second draw of the generator. The upper bound of Range is not included, so the list size
  // can be passed as it is.
  const Tile pick = outer[static_cast<std::size_t>(ref.Range(0, static_cast<std::int32_t>(outer.size())))];
  EXPECT_EQ(AncientMapRules::GetOpeningTiles(w.b.State(), *w.red, *city).List(), Block(pick, 2, w.Map()).List());
}

}  // namespace
}  // namespace Torvane::CoreGameLogic::CoreRules
