/*
 * Holds the shortcuts for tile actions to the answers of the plain way. As<T> is compared with
 * dynamic_cast, a checker that serves a whole tile with IsAvailableAction called for one action,
 * and lists built inside a TileLookupScope with lists built before it. Random boards supply odd
 * mixtures of buildings, units and technologies; on them two routes to an answer are compared and
 * no list is spelled out. The last test is a small fixed board for a checker that is given an
 * action of another tile.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/intents/items/TerraformingIntent.h"
#include "model/queries/TileLookupScope.h"
#include "rules/tests/TileFixture.h"
#include "rules/tiles/TileActionAvailableChecker.h"
#include "rules/tiles/TileActionFactory.h"
#include "rules/tiles/UserAction.h"

namespace Torvane::CoreGameLogic::CoreRules::TileTests {
namespace {

// Every tile action class answers As<T> exactly as dynamic_cast does.
TEST(TileActionClass, AnswersAsDynamicCast) {
  // One object of each class, the plain base included, for which the five casts give null.
  // dynamic_cast supplies the expected value, so a further action class needs an entry here and a
  // line in the loop.
  const std::vector<std::shared_ptr<TileAction>> actions = {
      std::make_shared<TileAction>(),          std::make_shared<TileBuildAction>(),
      std::make_shared<TileResourceGatheringAction>(), std::make_shared<TileTerraformingAction>(),
      std::make_shared<TileRoadAction>(),      std::make_shared<DisassembleBuildingAction>()};
  for (const auto& action : actions) {
    const TileAction& a = *action;
    const std::string name = a.ToString();
    EXPECT_EQ(a.As<TileBuildAction>(), dynamic_cast<const TileBuildAction*>(&a)) << name;
    EXPECT_EQ(a.As<TileResourceGatheringAction>(), dynamic_cast<const TileResourceGatheringAction*>(&a)) << name;
    EXPECT_EQ(a.As<TileTerraformingAction>(), dynamic_cast<const TileTerraformingAction*>(&a)) << name;
    EXPECT_EQ(a.As<TileRoadAction>(), dynamic_cast<const TileRoadAction*>(&a)) << name;
    EXPECT_EQ(a.As<DisassembleBuildingAction>(), dynamic_cast<const DisassembleBuildingAction*>(&a)) << name;
  }
}

// Turns a list into text, so that lists from separate calls are compared by content and order.
// Comparing the shared pointers would compare addresses, and equal actions held in different
// objects would count as different.
std::string Describe(const TileActionFactory::ActionList& list) {
  std::string out;
  for (const auto& action : list) {
    out += action->ToString() + " cost " + std::to_string(action->Cost) + " kind " +
           std::to_string(static_cast<int>(action->Action)) + "; ";
  }
  return out;
}

// A random 12 x 12 board: player A with three cities, B with one, the buildings of both anywhere
// (so also in the other's land and on one tile together), units of both (some moved), resources,
// forests, hills, water and pending terraforming here and there, building kinds with every kind
// of requirement, random coins and technologies.
struct RandomBoard {
  TileMatch m{12};

  explicit RandomBoard(unsigned seed) {
    // The sequence of mt19937 is fixed by its seed, so the seed named in a failure message is
    // enough to repeat its draws.
    std::mt19937 draw(seed);
    // Uses up one draw per call. A call added, removed or skipped therefore shifts the draws after
    // it and changes the rest of the board for the same seed.
    const auto chance = [&](int percent) { return static_cast<int>(draw() % 100) < percent; };
    const auto anyTile = [&] { return Tile(static_cast<std::int32_t>(draw() % 12), static_cast<std::int32_t>(draw() % 12)); };
    auto& farm = m.Kind(BuildingTypeEnum::Farm, 2);
    farm.RequredResourceOnTile = {ResourceTypeEnum::Crop};
    auto& cabin = m.Kind(BuildingTypeEnum::Cabin, 3);
    cabin.RequredEnvResourceOnTile = {EnviromentResourceTypeEnum::Forest};
    cabin.Technology = TechnologyEnum::Assassin;
    auto& windmill = m.Kind(BuildingTypeEnum::Windmill, 4);
    windmill.RequredAroundBuilding = {BuildingTypeEnum::Farm};
    auto& market = m.Kind(BuildingTypeEnum::Market, 6);
    // The city levels drawn below run from 0 to 2, so about one city in three reaches this
    // minimum.
    market.MinCityLevel = 2;
    market.LimitPerCity = 1;
    m.Kind(BuildingTypeEnum::Port, 5).IsWaterBuilding = true;
    m.b.UnitKind(UnitTypeEnum::Warrior);
    const std::vector<std::shared_ptr<City>> cities = {m.capitalA, m.b.AddCity(*m.a, Tile(8, 2), 2),
                                                       m.b.AddCity(*m.a, Tile(3, 8), 2)};
    for (const auto& city : cities) city->Level.Set(static_cast<std::int32_t>(draw() % 3));
    for (std::int32_t x = 0; x < 12; ++x) {
      for (std::int32_t y = 0; y < 12; ++y) {
        const Tile t(x, y);
        // About one tile in ten turns to water. The draws after this one do not look at the
        // terrain, so resources and forests are also asked for on water tiles.
        if (chance(10)) m.b.Terrain(t, chance(50) ? TerrainTypeEnum::ShallowWater : TerrainTypeEnum::DeepWater);
        if (chance(40)) {
          const ResourceTypeEnum kinds[] = {ResourceTypeEnum::Fruits, ResourceTypeEnum::Animals, ResourceTypeEnum::Crop,
                                            ResourceTypeEnum::Fish, ResourceTypeEnum::Spring, ResourceTypeEnum::Whale};
          m.b.Resource(t, kinds[draw() % 6]);
        }
        if (chance(40)) {
          const EnviromentResourceTypeEnum kinds[] = {EnviromentResourceTypeEnum::Forest,
                                                      EnviromentResourceTypeEnum::Hill,
                                                      EnviromentResourceTypeEnum::Mountain,
                                                      EnviromentResourceTypeEnum::GreatTree,
                                                      EnviromentResourceTypeEnum::Reefs};
          m.b.EnvResource(t, kinds[draw() % 5]);
        }
        if (chance(6)) {
          auto intent = std::make_shared<Intents::Items::TerraformingIntent>();
          intent->Tile = t;
          intent->TerraformingType = TerraformingTypeEnum::GrowForest;
          // Queued straight into RoundData, without the checks and the payment of planning, so
          // pending items also turn up outside A's land. Only A gets them.
          m.a->RoundData->TerraformingTiles.push_back(intent);
        }
      }
    }
    const BuildingTypeEnum buildings[] = {BuildingTypeEnum::Farm, BuildingTypeEnum::Cabin, BuildingTypeEnum::Market};
    std::vector<Tile> built;
    for (int i = 0; i < 16; ++i) {
      const auto& city = chance(35) ? m.capitalE : cities[draw() % cities.size()];
      // The test for an empty list comes first because a remainder by zero is undefined. After the
      // first building, about one in five goes to a tile that was drawn before, so tiles with
      // several buildings occur.
      const Tile at = !built.empty() && chance(20) ? built[draw() % built.size()] : anyTile();
      built.push_back(at);
      m.b.AddBuilding(*city, buildings[draw() % 3], at);
    }
    for (int i = 0; i < 12; ++i) {
      // About half of the units have moved, because an enemy that has moved and one that has not
      // can lead to different answers.
      m.b.AddUnit(chance(50) ? *m.e : *m.a, UnitTypeEnum::Warrior, anyTile())->RoundData->IsMoved = chance(50);
    }
    for (auto* p : {m.a.get(), m.e.get()}) {
      // 0 to 7 coins. Gathering costs 2 in these matches, so balances that are too small come up
      // as well as sufficient ones.
      p->Coins.SetValue(static_cast<std::int32_t>(draw() % 8));
      for (const TechnologyEnum t : {TechnologyEnum::Foraging, TechnologyEnum::Hunting, TechnologyEnum::Fishing,
                                     TechnologyEnum::Assassin, TechnologyEnum::Demolition, TechnologyEnum::WoodsMastery,
                                     TechnologyEnum::EarthMastery, TechnologyEnum::Pyromaniac,
                                     TechnologyEnum::Trawlers}) {
        if (chance(60)) m.Learn(*p, t);
      }
    }
  }
};

// The available list of a tile is its possible list filtered by IsAvailableAction, each action
// judged alone; the reasons of one checker asked about all of a tile's actions (in reverse, so
// each lookup it keeps is first made for another kind) are those of IsAvailableAction; the lists
// and the building test are the same with the tile lookups of a scope at hand.
TEST(TileActionLists, OneTileAnswersAsEachActionAlone) {
  for (unsigned seed = 1; seed <= 24; ++seed) {
    RandomBoard board(seed);
    const GameState& state = board.m.State();
    // Odd seeds ask for A and even seeds for the other player. The reference points into the
    // player, which the board keeps alive for the whole pass.
    const PlayerId& id = (seed % 2 == 1 ? board.m.a : board.m.e)->Id;
    // Runs from -1 to 12, one step past each edge, so 14 x 14 = 196 tiles are asked for per board
    // and those off the map have to give matching answers too.
    for (std::int32_t x = -1; x <= 12; ++x) {
      for (std::int32_t y = -1; y <= 12; ++y) {
        const Tile tile(x, y);
        const auto where = "seed " + std::to_string(seed) + " tile " + tile.ToString();
        const auto possible = TileActionFactory::GetPossibleActionsOnTile(state, id, tile);
        TileActionFactory::ActionList expected;
        std::vector<ActionBlockReason> reasons;
        for (const auto& action : possible) {
          ActionBlockReason reason = ActionBlockReason::None;
          if (TileActionAvailableChecker::IsAvailableAction(*action, state, id, reason, true)) expected.push_back(action);
          reasons.push_back(reason);
        }
        EXPECT_EQ(Describe(TileActionFactory::GetAvailableActionsOnTile(state, id, tile)), Describe(expected)) << where;
        for (const bool moved : {true, false}) {
          // The moved flag is fixed when the checker is built, so each value gets a checker of its
          // own, which then serves all actions of the tile.
          TileActionAvailableChecker::OnTile checker(state, id, tile, moved);
          // The condition reads i before the decrement, so the body runs from size - 1 down to 0
          // and not at all for an empty list. A test for i >= 0 would always hold, as the index is
          // unsigned.
          for (std::size_t i = possible.size(); i-- > 0;) {
            ActionBlockReason alone = ActionBlockReason::None, shared = ActionBlockReason::None;
            const bool one = TileActionAvailableChecker::IsAvailableAction(*possible[i], state, id, alone, moved);
            EXPECT_EQ(checker.IsAvailable(*possible[i], shared), one) << where;
            EXPECT_EQ(shared, alone) << where << " " << possible[i]->ToString();
          }
        }
        const bool inMap = x >= 0 && y >= 0 && x < 12 && y < 12;
        // Off the map the expression stops at !inMap, so Cell is not called for a tile that has no
        // cell. The value is then true and is not compared below.
        const bool notDepending =
            !inMap || TileActionFactory::BuildingNotDependOnCell(state, id, tile, board.m.Cell(tile));
        // Worked out before the scope opens, as possible and expected are. Inside it the answer
        // could already rest on the kept lookups, and the scope would be compared with itself.
        const auto potential = TileActionFactory::GetPotentialActionsOnTile(state, id, tile);
        // Lives to the end of this tile's pass, so the plain answers for the next tile are again
        // made without it.
        const TileLookupScope scope(state);
        EXPECT_EQ(Describe(TileActionFactory::GetPossibleActionsOnTile(state, id, tile)), Describe(possible)) << where;
        EXPECT_EQ(Describe(TileActionFactory::GetAvailableActionsOnTile(state, id, tile)), Describe(expected)) << where;
        EXPECT_EQ(Describe(TileActionFactory::GetPotentialActionsOnTile(state, id, tile)), Describe(potential)) << where;
        if (inMap) {
          EXPECT_EQ(TileActionFactory::BuildingNotDependOnCell(state, id, tile, board.m.Cell(tile)), notDepending)
              << where;
        }
      }
    }
  }
}

// An action of another tile given to a tile's checker is judged on its own tile.
TEST(TileActionLists, OneTileJudgesAnotherTileAfresh) {
  TileMatch m;
  m.Learn(*m.a, TechnologyEnum::Foraging);
  m.b.Resource({1, 1}, ResourceTypeEnum::Fruits).Resource({3, 3}, ResourceTypeEnum::Fruits);
  m.b.UnitKind(UnitTypeEnum::Warrior);
  m.b.AddUnit(*m.e, UnitTypeEnum::Warrior, {3, 3});
  const auto free = TileActionFactory::GetPossibleActionsOnTile(m.State(), m.a->Id, {1, 1});
  // The harvest on (3, 3) is listed as possible although an enemy stands there: this list does not
  // ask who holds the tile, the checker does.
  const auto held = TileActionFactory::GetPossibleActionsOnTile(m.State(), m.a->Id, {3, 3});
  ASSERT_EQ(free.size(), 1u);
  ASSERT_EQ(held.size(), 1u);
  TileActionAvailableChecker::OnTile checker(m.State(), m.a->Id, {1, 1}, true);
  ActionBlockReason reason = ActionBlockReason::None;
  EXPECT_TRUE(checker.IsAvailable(*free.front(), reason));
  // Lookups kept for (1, 1) would let this action through, since no enemy was put there.
  EXPECT_FALSE(checker.IsAvailable(*held.front(), reason));
  EXPECT_EQ(reason, ActionBlockReason::EnemyUnitBlock);
  // Back to the checker's own tile: judging (3, 3) must not have replaced what it keeps for (1,
  // 1).
  EXPECT_TRUE(checker.IsAvailable(*free.front(), reason));
}

}  // namespace
}  // namespace Torvane::CoreGameLogic::CoreRules::TileTests
