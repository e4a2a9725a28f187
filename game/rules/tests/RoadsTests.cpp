/*
 * Checks the road rules on small boards: whether player A may lay a road by hand on a tile, how a
 * chain of road tiles links towns to the capital for food, and which roads the automatic step
 * lays. Tests build their own match, change its state directly and then call the rules. Both the
 * hand-laid and the automatic roads are written into that state, so later calls in a test start
 * from what earlier ones left. Towns is the shared setting for the tests that need a second city
 * of A.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "model/phase_events/items/CreateAutoRoadPhaseEvent.h"
#include "model/state/city/CityRoad.h"
#include "rules/roads/AutoRoadsRules.h"
#include "rules/roads/RoadsRules.h"
#include "rules/tests/TileFixture.h"

namespace Torvane::CoreGameLogic::CoreRules::TileTests {
namespace {

using PhaseEvents::Items::TypeTargetEndRoad;

// Asks for player A and also checks that the returned flag and the reason agree. The reason starts
// as Ok, so a refusal that leaves it unwritten fails here instead of passing as permission.
RoadsBlockReason Verify(TileMatch& m, const Tile& tile) {
  RoadsBlockReason reason = RoadsBlockReason::Ok;
  const bool ok = RoadsRules::Verify(m.State(), m.a->Id, tile, reason);
  EXPECT_EQ(ok, reason == RoadsBlockReason::Ok);
  return reason;
}

// The table fixes which reason wins when several apply: the first case lacks both coins and the
// technology and must answer NoCoin, so the second can show NoTechnology with the fixture's own
// coins.
TEST(Roads, VerifyReasonsInOrder) {
  struct Case {
    const char* what;
    void (*arrange)(TileMatch&);
    Tile tile;
    RoadsBlockReason expected;
  };
  const Case cases[] = {
      {"poor and untaught", [](TileMatch& m) { m.a->Coins.SetValue(0); }, {1, 1}, RoadsBlockReason::NoCoin},
      {"untaught", [](TileMatch&) {}, {1, 1}, RoadsBlockReason::NoTechnology},
      {"unseen",
       [](TileMatch& m) { m.Learn(*m.a, TechnologyEnum::Roads); },
       {4, 4},
       RoadsBlockReason::UnVisibleTerritory},
      {"enemy passing",
       [](TileMatch& m) {
         m.Learn(*m.a, TechnologyEnum::Roads);
         // An enemy unit blocks the tile even after its move for the round is spent.
         m.b.AddUnit(*m.e, UnitTypeEnum::Warrior, {1, 1})->RoundData->IsMoved = true;
       },
       {1, 1},
       RoadsBlockReason::EnemyInTile},
      {"great tree",
       [](TileMatch& m) {
         m.Learn(*m.a, TechnologyEnum::Roads);
         m.b.EnvResource({1, 1}, EnviromentResourceTypeEnum::GreatTree);
       },
       {1, 1},
       RoadsBlockReason::MountainOrGreatTree},
      {"road there",
       [](TileMatch& m) {
         m.Learn(*m.a, TechnologyEnum::Roads);
         m.Cell({1, 1}).HaveRoad = true;
       },
       {1, 1},
       RoadsBlockReason::Other},
      {"water",
       [](TileMatch& m) {
         m.Learn(*m.a, TechnologyEnum::Roads);
         m.b.Terrain({1, 1}, TerrainTypeEnum::ShallowWater);
       },
       {1, 1},
       RoadsBlockReason::Other},
      {"city", [](TileMatch& m) { m.Learn(*m.a, TechnologyEnum::Roads); }, {2, 2}, RoadsBlockReason::Other},
      {"their land",
       [](TileMatch& m) {
         m.Learn(*m.a, TechnologyEnum::Roads);
         // The tile is made visible, so the refusal rests on who owns the land and not on
         // UnVisibleTerritory, the answer for (4, 4) above.
         m.a->VisibleTerritory.Add(Tile(5, 5));
       },
       {5, 5},
       RoadsBlockReason::Other},
      {"own hill",
       [](TileMatch& m) {
         m.Learn(*m.a, TechnologyEnum::Roads);
         // A hill does not stop a road laid by hand, although automatic roads go around it in the
         // test further down.
         m.b.EnvResource({1, 1}, EnviromentResourceTypeEnum::Hill);
       },
       {1, 1},
       RoadsBlockReason::Ok},
      {"nobody's land",
       [](TileMatch& m) {
         m.Learn(*m.a, TechnologyEnum::Roads);
         // Land without an owner is allowed once it is seen; compare the enemy land at (5, 5),
         // which is refused although seen.
         m.a->VisibleTerritory.Add(Tile(4, 1));
       },
       {4, 1},
       RoadsBlockReason::Ok},
  };
  for (const auto& c : cases) {
    // A fresh match for each case, because arrange changes coins, technologies and tiles that
    // would leak into the next one.
    TileMatch m;
    c.arrange(m);
    EXPECT_EQ(Verify(m, c.tile), c.expected) << c.what;
  }
}

// Player A: capital (2, 2) and a town at (5, 2), both cells with their roads.
struct Towns : TileMatch {
  std::shared_ptr<City> town;
  // Both city tiles get their road flag directly, so whether the cities are linked depends only on
  // the gap at x = 3 and x = 4.
  Towns() {
    town = b.AddCity(*a, Tile(5, 2));
    Cell({2, 2}).HaveRoad = true;
    Cell({5, 2}).HaveRoad = true;
  }
};

TEST(Roads, HandRoadsLinkTownsToTheCapitalForFood) {
  Towns m;
  // This tile touches the capital but leaves x = 4 open, so the coin is spent and the road stands
  // while the town's count stays 0.
  RoadsRules::CreateRoad(m.State(), *m.a, {3, 2});
  EXPECT_EQ(m.a->Coins.GetValue(), 9);
  EXPECT_TRUE(m.Cell({3, 2}).HaveRoad);
  EXPECT_EQ(m.town->ConnectionsCount.Get(), 0);
  // The chain is now (2, 2), (3, 2), (4, 3), (5, 2). CreateRoad recounts the links itself; no
  // separate update is called here.
  RoadsRules::CreateRoad(m.State(), *m.a, {4, 3});  // a diagonal step links too
  EXPECT_EQ(m.town->ConnectionsCount.Get(), 1);
  EXPECT_EQ(m.capitalA->ConnectionsCount.Get(), 1);
  // One link is worth one food at each of its two ends.
  EXPECT_EQ(m.town->Food.Get(), 1);
  EXPECT_EQ(m.capitalA->Food.Get(), 1);

  // Writing the flag directly recounts nothing, so the update has to be called afterwards. It must
  // also take back the food that the lost link had given.
  m.Cell({4, 3}).HaveRoad = false;
  RoadsRules::UpdateCitiesConnection(m.State(), *m.a);
  EXPECT_EQ(m.town->ConnectionsCount.Get(), 0);
  EXPECT_EQ(m.capitalA->ConnectionsCount.Get(), 0);
  EXPECT_EQ(m.town->Food.Get(), 0);
  EXPECT_EQ(m.capitalA->Food.Get(), 0);

  // Without a capital nothing is counted.
  m.Cell({4, 3}).HaveRoad = true;
  // The road chain is whole again at this point, so the count of 0 comes from the capital id that
  // matches no city.
  m.a->IdCapitalCity = Common::Guid();
  RoadsRules::UpdateCitiesConnection(m.State(), *m.a);
  EXPECT_EQ(m.town->ConnectionsCount.Get(), 0);
}

bool Contains(const std::vector<Tile>& tiles, const Tile& t) {
  return std::find(tiles.begin(), tiles.end(), t) != tiles.end();
}

// A has three cities: the capital at (2, 2), the town at (5, 2) and the far town at (2, 6). Each
// call may lay one road for A, so joining them all takes two calls.
TEST(AutoRoads, OneRoadPerPlayerPerUpkeepAroundHills) {
  Towns m;
  auto far = m.b.AddCity(*m.a, Tile(2, 6));
  m.Cell({2, 6}).HaveRoad = true;
  m.Learn(*m.a, TechnologyEnum::Roads);
  m.Learn(*m.e, TechnologyEnum::Roads);  // B has one city: nowhere to go
  // The hill closes the straight line, but passing x = 3 on a neighbouring row still reaches the
  // town in three steps thanks to diagonals.
  m.b.EnvResource({3, 2}, EnviromentResourceTypeEnum::Hill);

  auto first = AutoRoadsRules::Calculate(m.Server(), nullptr);
  ASSERT_EQ(first.size(), 1u);
  const auto road = dynamic_cast<const PhaseEvents::Items::CreateAutoRoadPhaseEvent&>(*first[0]).Road;
  EXPECT_EQ(road->IdStartCity, m.capitalA->Id());
  EXPECT_EQ(road->IdTarget, m.town->Id());  // three steps, nearer than the far town's four
  EXPECT_EQ(road->TypeEnd, TypeTargetEndRoad::City);
  // The list leaves out the start city's tile and includes the target's: two tiles between the
  // cities plus (5, 2).
  ASSERT_EQ(road->Tiles.size(), 3u);
  EXPECT_EQ(road->Tiles.back(), Tile(5, 2));
  EXPECT_FALSE(Contains(road->Tiles, Tile(3, 2)));
  // Calculate has already changed the match when it returns: the tiles carry roads, both cities
  // hold the road and the links are recounted.
  for (const auto& t : road->Tiles) EXPECT_TRUE(m.Cell(t).HaveRoad);
  EXPECT_EQ(m.capitalA->Roads.size(), 1u);
  EXPECT_EQ(m.town->Roads.size(), 1u);
  EXPECT_EQ(m.town->ConnectionsCount.Get(), 1);
  EXPECT_EQ(m.capitalA->ConnectionsCount.Get(), 1);

  // Both ends of a city road are done; the far town reaches out next time, then nobody.
  auto second = AutoRoadsRules::Calculate(m.Server(), nullptr);
  // On the open grid the capital and the town are both four steps from (2, 6); the capital is the
  // expected target.
  ASSERT_EQ(second.size(), 1u);
  const auto next = dynamic_cast<const PhaseEvents::Items::CreateAutoRoadPhaseEvent&>(*second[0]).Road;
  EXPECT_EQ(next->IdStartCity, far->Id());
  EXPECT_EQ(next->IdTarget, m.capitalA->Id());
  EXPECT_EQ(m.capitalA->ConnectionsCount.Get(), 2);
  EXPECT_TRUE(AutoRoadsRules::Calculate(m.Server(), nullptr).empty());
}

TEST(AutoRoads, OtherPlayersTilesAreTheUnionOfTheOthersOwnedTiles) {
  TileMatch m;
  auto third = m.b.AddPlayer("Third");
  // Assigning the whole set replaces the land the fixture's cities brought, so only the tiles
  // listed here can appear in the results.
  m.a->OwnedTerritory = TileSet::FromList({Tile(0, 0), Tile(1, 0)});
  m.e->OwnedTerritory = TileSet::FromList({Tile(5, 5), Tile(6, 5)});
  third->OwnedTerritory = TileSet::FromList({Tile(6, 5), Tile(7, 7)});
  const TileSet others = AutoRoadsRules::GetOtherPlayersTiles(m.State(), *m.a);
  EXPECT_EQ(others.List(), (std::vector<Tile>{Tile(5, 5), Tile(6, 5), Tile(7, 7)}));
  // The third player's own (7, 7) is missing, but (6, 5) stays because B owns it too: a player's
  // own tiles are not subtracted from the union.
  EXPECT_EQ(AutoRoadsRules::GetOtherPlayersTiles(m.State(), *third).List(),
            (std::vector<Tile>{Tile(0, 0), Tile(1, 0), Tile(5, 5), Tile(6, 5)}));
}

// A has a single city here, so no road to another city is possible and a port is the only kind of
// target left.
TEST(AutoRoads, PortsAndPlayersThatGetNone) {
  TileMatch m;
  m.b.Terrain({0, 0}, {0, 7}, TerrainTypeEnum::ShallowWater);
  m.Kind(BuildingTypeEnum::Port).IsWaterBuilding = true;
  // Diagonally next to the capital at (2, 2), so there is no tile between them for a road to
  // cover.
  auto near = m.b.AddBuilding(*m.capitalA, BuildingTypeEnum::Port, {1, 1});
  auto port = m.b.AddBuilding(*m.capitalA, BuildingTypeEnum::Port, {0, 2});
  m.Learn(*m.a, TechnologyEnum::Roads);
  const auto events = AutoRoadsRules::Calculate(m.Server(), nullptr);
  ASSERT_EQ(events.size(), 1u);
  const auto road = dynamic_cast<const PhaseEvents::Items::CreateAutoRoadPhaseEvent&>(*events[0]).Road;
  EXPECT_EQ(road->TypeEnd, TypeTargetEndRoad::Port);
  EXPECT_EQ(road->IdTarget, port->Id);  // the port next to the city gets none
  ASSERT_EQ(road->Tiles.size(), 2u);    // one land step, then the port's own water tile
  EXPECT_EQ(road->Tiles.back(), Tile(0, 2));
  EXPECT_TRUE(m.Cell({0, 2}).HaveRoad);
  // The remaining port has its road now, so a second call finds nothing to do.
  EXPECT_TRUE(AutoRoadsRules::Calculate(m.Server(), nullptr).empty());
  (void)near;

  // A city bot never builds roads, even knowing how.
  TileMatch bots;
  auto bot = bots.b.AddPlayer(PlayerId("Z"), TypePlayerEnum::CityBot);
  bots.b.AddCity(*bot, Tile(2, 5));
  // With two cities and the technology in place, the empty result is not owed to a missing target
  // or missing knowledge.
  bots.b.AddCity(*bot, Tile(5, 3));
  bots.Learn(*bot, TechnologyEnum::Roads);
  EXPECT_TRUE(AutoRoadsRules::Calculate(bots.Server(), nullptr).empty());
}

}  // namespace
}  // namespace Torvane::CoreGameLogic::CoreRules::TileTests
