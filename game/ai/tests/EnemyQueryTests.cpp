/*
 * Checks the questions the AI asks about its enemies: who they are, how far the nearest one is,
 * whether a city is in danger and how many foreign-held tiles surround a point. The distance query
 * works from a PlayerAlliances filled beforehand, while the danger and ring queries are given the
 * game state. City bots are not treated alike: their units are no danger to a city, yet they count
 * in the ring.
 */
#include <gtest/gtest.h>

#include <limits>

#include "AiScene.h"
#include "ai/AiCityExtensions.h"
#include "ai/AiPlayer.h"
#include "ai/DistancesToEnemy.h"
#include "ai/PlayerAlliances.h"
#include "ai/utils/ClosestEnemyUnits.h"
#include "model/state/city/City.h"

namespace AiTests {
namespace {

using Torvane::CoreGameLogic::AILogic::AiCityExtensions;
using Torvane::CoreGameLogic::AILogic::AiPlayer;
using Torvane::CoreGameLogic::AILogic::DistancesToEnemy;
using Torvane::CoreGameLogic::AILogic::PlayerAlliances;
using Torvane::CoreGameLogic::AILogic::Utils::ClosestEnemyUnits;

TEST(PlayerAlliances, EveryOtherPlayerIsAnEnemyInTableOrder) {
  AiScene s;
  auto human = s.AddPlayer("Human");
  auto city = s.AddPlayer("Cities", TypePlayerEnum::CityBot);
  auto other = s.AddPlayer("Other", TypePlayerEnum::Bot);
  PlayerAlliances alliances;
  // The list is built for the city bot, which is left out itself; the remaining three keep the
  // order in which they joined.
  alliances.InitAllliances(s.State(), *city);
  ASSERT_EQ(alliances.Enemies.size(), 3u);
  EXPECT_EQ(alliances.Enemies[0], s.bot);
  EXPECT_EQ(alliances.Enemies[1], human);
  EXPECT_EQ(alliances.Enemies[2], other);
}

TEST(DistancesToEnemy, NearestUnitOrCityOfAnyEnemy) {
  AiScene s;
  auto a = s.AddPlayer("A");
  auto b = s.AddPlayer("B");
  PlayerAlliances alliances;
  // Filled before any unit or city exists. Later additions are still seen, so the list refers to
  // the live players and needs no second call.
  alliances.InitAllliances(s.State(), *s.bot);
  const Tile from(0, 0);
  // With nothing to measure, the answer is the largest int, so callers must not add to it
  // unchecked.
  EXPECT_EQ(DistancesToEnemy::MinimalDistanceToEnemy(alliances, from), std::numeric_limits<std::int32_t>::max());

  s.Add(*a, UnitTypeEnum::Warrior, {3, 3});  // sqrt(18) -> 4
  // The distance is a straight line and not a count of steps: (3, 3) is three diagonal steps away
  // but gives 4.
  EXPECT_EQ(DistancesToEnemy::MinimalDistanceToEnemy(alliances, from), 4);
  s.b.AddCity(*b, {2, 1});  // sqrt(5) -> 2
  EXPECT_EQ(DistancesToEnemy::MinimalDistanceToEnemy(alliances, from), 2);
  // This rival has a city but no unit yet, so the units-only query finds nothing while the
  // cities-only query gives 2.
  EXPECT_EQ(DistancesToEnemy::MinimalDistanceToEnemyUnits(*b, from), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(DistancesToEnemy::MinimalDistanceToEnemyCities(*b, from), 2);
  s.Add(*s.bot, UnitTypeEnum::Warrior, {1, 0});  // the bot's own units never count
  s.Add(*b, UnitTypeEnum::Warrior, {2, 2});      // 2 and 2 -> 2
  EXPECT_EQ(DistancesToEnemy::MinimalDistanceToEnemy(alliances, from), 2);
  s.Add(*b, UnitTypeEnum::Warrior, {1, 1});
  EXPECT_EQ(DistancesToEnemy::MinimalDistanceToEnemy(alliances, from), 1);
}

TEST(AiCityExtensions, DangerIsAForeignNonCityBotUnitOneToThreeTilesAway) {
  struct Case {
    Tile at;
    bool cityBot;
    bool danger;
  };
  // Distance here is the larger of the two axis offsets from (4, 4): (7, 7) is 3 away and a
  // danger, (8, 4) is 4 away and not. A unit on the city's own tile, at distance 0, does not count
  // either.
  for (const Case c : {Case{{4, 4}, false, false}, Case{{7, 7}, false, true}, Case{{8, 4}, false, false},
                       Case{{5, 4}, true, false}, Case{{2, 6}, false, true}}) {
    AiScene s;
    auto city = s.b.AddCity(*s.bot, {4, 4});
    auto rival = s.AddPlayer("Rival", c.cityBot ? TypePlayerEnum::CityBot : TypePlayerEnum::User);
    // The bot's own unit stands next to the city in all cases; if it counted, the cases expecting
    // no danger would fail.
    s.Add(*s.bot, UnitTypeEnum::Warrior, {3, 4});
    s.Add(*rival, UnitTypeEnum::Warrior, c.at);
    EXPECT_EQ(AiCityExtensions::IsInDanger(*city, s.State()), c.danger) << c.at.X << "," << c.at.Y;
  }
}

TEST(AiCityExtensions, OnlyTheFirstForeignUnitOfATileIsJudged) {
  for (const bool cityBotFirst : {true, false}) {
    AiScene s;
    auto city = s.b.AddCity(*s.bot, {4, 4});
    auto cities = s.AddPlayer("Cities", TypePlayerEnum::CityBot);
    auto rival = s.AddPlayer("Rival");
    // Players are walked in table order: the city bot's unit is found first unless it is absent.
    if (cityBotFirst) s.Add(*cities, UnitTypeEnum::Warrior, {5, 5});
    s.Add(*rival, UnitTypeEnum::Warrior, {5, 5});
    // With both units on (5, 5), the city bot's is judged and hides the rival's, so the answer is
    // no danger. Alone, the rival's unit is one.
    EXPECT_EQ(AiCityExtensions::IsInDanger(*city, s.State()), !cityBotFirst);
  }
}

TEST(ClosestEnemyUnits, CountsForeignTilesOfTheRingInsideTheMap) {
  AiScene s;
  auto rival = s.AddPlayer("Rival");
  auto cities = s.AddPlayer("Cities", TypePlayerEnum::CityBot);
  AiPlayer memory;
  memory.Player = s.bot;
  // Built before the units are placed, so the counts below show that it reads the state at the
  // time of the call.
  const ClosestEnemyUnits query(s.State(), memory);
  s.Add(*rival, UnitTypeEnum::Warrior, {1, 0});
  s.Add(*rival, UnitTypeEnum::Warrior, {1, 0});   // same tile: counts once
  s.Add(*cities, UnitTypeEnum::Warrior, {0, 1});  // city bots count here
  s.Add(*rival, UnitTypeEnum::Warrior, {0, 0});   // the centre does not
  s.Add(*s.bot, UnitTypeEnum::Warrior, {1, 1});
  s.Add(*rival, UnitTypeEnum::Warrior, {2, 2});
  // The tiles (1, 0) and (0, 1) make 2. The part of the square with negative coordinates adds
  // nothing.
  EXPECT_EQ(query.GetEnemyUnitsCountInSquares({0, 0}, 1), 2);
  // The wider square keeps the inner tiles and adds (2, 2), giving 3: it is a filled area without
  // its centre, not just the outer edge.
  EXPECT_EQ(query.GetEnemyUnitsCountInSquares({0, 0}, 2), 3);
  EXPECT_EQ(query.GetEnemyUnitsCountInSquares({9, 9}, 3), 0);
}

}  // namespace
}  // namespace AiTests
