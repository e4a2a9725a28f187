// City links and automatic roads on random road networks, checked against one path search per
// pair of cities: the same answers, the same roads and the same draws from the match's stream.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "app_base/RandomGenerator.h"
#include "model/phase_events/items/CreateAutoRoadPhaseEvent.h"
#include "model/state/city/CityRoad.h"
#include "model/state/map/MapQueries.h"
#include "rules/geometry/PathFinder.h"
#include "rules/roads/AutoRoadsRules.h"
#include "rules/roads/RoadsRules.h"
#include "rules/tests/TileFixture.h"

namespace Torvane::CoreGameLogic::CoreRules::TileTests {
namespace {

using PhaseEvents::Items::TypeTargetEndRoad;

constexpr std::int32_t kNetworkSide = 14;

// Player A with a capital and four towns, player B with two cities, roads on about half the
// tiles (and on every city's tile but, now and then, one town's), hills and water here and there.
struct RoadNetwork : TileMatch {
  std::vector<std::shared_ptr<City>> towns;
  explicit RoadNetwork(std::int32_t seed) : TileMatch(kNetworkSide) {
    Core::RandomExtension layout(seed);
    const auto draw = [&layout](std::int32_t n) { return layout.GetRandom(n); };
    for (std::int32_t x = 0; x < kNetworkSide; ++x) {
      for (std::int32_t y = 0; y < kNetworkSide; ++y) {
        const Tile t(x, y);
        Cell(t).HaveRoad = draw(100) < 55;
        const std::int32_t ground = draw(100);
        if (ground < 8) b.EnvResource(t, EnviromentResourceTypeEnum::Hill);
        if (ground >= 8 && ground < 14) b.Terrain(t, TerrainTypeEnum::ShallowWater);
      }
    }
    const Tile spots[] = {{9, 3}, {3, 10}, {11, 11}, {6, 7}, {12, 1}, {1, 12}};
    for (int i = 0; i < 4; ++i) towns.push_back(b.AddCity(*a, spots[i]));
    b.AddCity(*e, spots[4]);
    for (const auto& city : {capitalA, capitalE, towns[0], towns[1], towns[2], towns[3]}) {
      b.Terrain(city->Position, TerrainTypeEnum::Grassland);
      b.EnvResource(city->Position, EnviromentResourceTypeEnum::None);
      Cell(city->Position).HaveRoad = true;
    }
    if (draw(3) == 0) Cell(towns[static_cast<std::size_t>(draw(4))]->Position).HaveRoad = false;
    Learn(*a, TechnologyEnum::Roads);
    Learn(*e, TechnologyEnum::Roads);
  }
};

// The next draw of the stream: equal only when both runs drew equally often.
std::int32_t NextDraw() { return Core::RandomGenerator::GetRandom(1 << 30); }

TEST(RoadNetwork, CityLinksAnswerAsOneSearchPerCity) {
  int linkedSome = 0, missedSome = 0;
  for (std::int32_t seed = 1; seed <= 60; ++seed) {
    RoadNetwork m(seed);
    std::vector<bool> expected;
    std::int32_t expectedTail = 0;
    {
      Core::RandomExtension stream(seed * 7);
      const Core::MatchRandom::Scope scope(stream);
      for (const auto& town : m.towns) expected.push_back(RoadsRules::IsCityConnectedToCity(m.State(), *town, *m.capitalA));
      expectedTail = NextDraw();
    }
    Core::RandomExtension stream(seed * 7);
    const Core::MatchRandom::Scope scope(stream);
    RoadsRules::UpdateCitiesConnection(m.State(), *m.a);
    std::int32_t linked = 0;
    for (std::size_t i = 0; i < m.towns.size(); ++i) {
      EXPECT_EQ(m.towns[i]->ConnectionsCount.Get(), expected[i] ? 1 : 0) << "seed " << seed << " town " << i;
      linked += expected[i] ? 1 : 0;
    }
    EXPECT_EQ(m.capitalA->ConnectionsCount.Get(), linked) << "seed " << seed;
    EXPECT_EQ(NextDraw(), expectedTail) << "seed " << seed;
    linkedSome += linked > 0;
    missedSome += linked < static_cast<std::int32_t>(m.towns.size());
  }
  EXPECT_GT(linkedSome, 10);  // the networks are neither all linked nor all cut
  EXPECT_GT(missedSome, 10);
}

// The first road of each player that AutoRoadsRules lays, found with one full search per pair of
// cities around the other players' land and the tiles that block roads.
struct ReferenceRoad {
  PlayerId player;
  Tile from, to;  // the cities' tiles: ids differ between two builds of one network
  std::vector<Tile> tiles;
};

std::vector<ReferenceRoad> ReferenceAutoRoads(ServerGameState& state) {
  std::vector<ReferenceRoad> roads;
  const TileSet blocking = Map::MapDataExtention::GetAllBlockRoadCells(*state.Map);
  for (const auto& [pid, player] : state.Players) {
    TileSet blocked(blocking);
    for (const auto& [oid, other] : state.Players) {
      if (other != player) blocked.Add(other->OwnedTerritory);
    }
    for (const auto& [cid, city] : player->Cities) {
      bool done = false;
      for (const auto& road : city->Roads) done = done || road->TypeEnd == TypeTargetEndRoad::City;
      if (done) continue;
      ReferenceRoad best;
      for (const auto& [tid, target] : player->Cities) {
        if (target == city) continue;
        PathFinder finder(*state.Map, city->Position, target->Position,
                          [&blocked](const Tile& t) { return blocked.Contains(t); });
        auto path = finder.GetPathBetweenTiles();
        if (!path.empty() && (best.tiles.empty() || path.size() < best.tiles.size())) {
          best = {player->Id, city->Position, target->Position, std::move(path)};
        }
      }
      if (best.tiles.empty()) continue;
      for (const auto& t : best.tiles) state.Map->MapCells.Get(t)->HaveRoad = true;
      RoadsRules::UpdateCitiesConnection(state, *player);
      roads.push_back(std::move(best));
      break;
    }
  }
  return roads;
}

TEST(RoadNetwork, AutoRoadsLayWhatOneSearchPerPairFinds) {
  int laid = 0;
  for (std::int32_t seed = 1; seed <= 40; ++seed) {
    std::vector<ReferenceRoad> expected;
    std::int32_t expectedTail = 0;
    {
      RoadNetwork reference(seed);
      Core::RandomExtension stream(seed);
      const Core::MatchRandom::Scope scope(stream);
      expected = ReferenceAutoRoads(reference.Server());
      expectedTail = NextDraw();
    }
    RoadNetwork m(seed);
    Core::RandomExtension stream(seed);
    const Core::MatchRandom::Scope scope(stream);
    const auto events = AutoRoadsRules::Calculate(m.Server(), nullptr);
    ASSERT_EQ(events.size(), expected.size()) << "seed " << seed;
    for (std::size_t i = 0; i < events.size(); ++i) {
      const auto& event = dynamic_cast<const PhaseEvents::Items::CreateAutoRoadPhaseEvent&>(*events[i]);
      EXPECT_EQ(event.PlayerId, expected[i].player) << "seed " << seed;
      const auto& cities = m.State().Players.At(event.PlayerId)->Cities;
      EXPECT_EQ(cities.Get(event.Road->IdStartCity)->Position, expected[i].from) << "seed " << seed;
      EXPECT_EQ(cities.Get(event.Road->IdTarget)->Position, expected[i].to) << "seed " << seed;
      EXPECT_EQ(event.Road->Tiles, expected[i].tiles) << "seed " << seed;
    }
    EXPECT_EQ(NextDraw(), expectedTail) << "seed " << seed;
    laid += static_cast<int>(events.size());
  }
  EXPECT_GT(laid, 20);
}

}  // namespace
}  // namespace Torvane::CoreGameLogic::CoreRules::TileTests
