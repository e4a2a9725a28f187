/*
 * Places cities, ruins and units on a small map, lets a unit behaviour act once, then checks where
 * the units ended up, which intents were recorded and which log lines were written. The fixture
 * owns everything a run needs, and a second fixture derives from it to run the support behaviour
 * on the same kind of scene. Scenes must be complete before the run, because the bot's memory and
 * alliances are set up at that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AiScene.h"
#include "ai/AiPlayer.h"
#include "ai/core/AiLogger.h"
#include "ai/units/AggressiveUnitBehaviour.h"
#include "ai/units/SupportUnitBehaviour.h"
#include "model/intents/items/CaptureIntent.h"
#include "model/intents/items/ExploreRuinsIntent.h"
#include "model/state/city/City.h"
#include "model/state/unit/UnitRoundData.h"

namespace AiTests {
namespace {

using Torvane::CoreGameLogic::AILogic::AiPlayer;
using Torvane::CoreGameLogic::AILogic::Core::AiLogger;
using Torvane::CoreGameLogic::AILogic::Core::IntentList;
using Torvane::CoreGameLogic::AILogic::UnitsActions::AggressiveUnitBehaviour;
using Torvane::CoreGameLogic::AILogic::UnitsActions::UnitBehaviour;
using Lines = std::vector<std::string>;

struct Army : AiScene {
  std::shared_ptr<Player> rival = AddPlayer("Rival");
  IntentList intents;
  AiPlayer memory;
  AiLogsEntities::AiLogList logs;

  // The start-of-round position is set to the unit's own tile, so it enters the run as a unit that
  // has not moved this round.
  std::shared_ptr<Unit> Soldier(Tile at, int health = 10) {
    auto u = Add(*bot, UnitTypeEnum::Warrior, at);
    u->RealAttribute->Health = health;
    u->RoundData->StartRoundPosition = at;
    return u;
  }
  // Player and alliances are filled in before the behaviour is built on them. The scope directs
  // log lines into this scene's list and ends with the function, while intents and logs pile up if
  // a scene is run twice.
  void Run(UnitBehaviour::Units units) {
    memory.Player = bot;
    memory.PlayerAlliances.InitAllliances(State(), *bot);
    AiLogger::Scope scope(logs);
    AggressiveUnitBehaviour(State(), memory, intents).Action(units);
  }
  // Compares the whole message, so expectations must repeat the logged text exactly, including
  // places where words run together.
  bool Logged(const std::string& line) const {
    for (const auto& l : logs) {
      if (l->Message == line) return true;
    }
    return false;
  }
};

// The same scene runs with the unit at 4,2 owned by a rival and then by a city bot, and only the
// rival raises the alarm. The far unit is passed first, so choosing the one at 2,5, three tiles
// away, shows that distance decides and not list order. In the city bot case the rival inside the
// city is the only rival unit left, which is what makes False meaningful.
TEST(AggressiveUnitBehaviour, AThreatenedCityGetsItsNearestUnitAsGuard) {
  for (const bool cityBotOnly : {false, true}) {
    Army a;
    a.b.AddCity(*a.bot, {2, 2});
    auto cities = a.AddPlayer("Cities", TypePlayerEnum::CityBot);
    a.Add(cityBotOnly ? *cities : *a.rival, UnitTypeEnum::Warrior, {4, 2});
    a.Add(*a.rival, UnitTypeEnum::Warrior, {2, 2});  // inside the city: never counts
    auto far = a.Soldier({8, 8});
    auto near = a.Soldier({2, 5});
    a.Run({far, near});
    EXPECT_TRUE(a.Logged(std::string("City Tile 2,2 hasEnemyNear= ") + (cityBotOnly ? "False" : "True")));
    EXPECT_EQ(a.Logged("colony guard for cityTile 2,2"), !cityBotOnly);
    if (!cityBotOnly) {
      EXPECT_EQ(near->Position.Y, 4);  // one step towards its city
    }
  }
}

// The ruin at 3,5 is one step from both soldiers. The weak one (health 4) is listed first but
// gives way to the strong one (health 9), then heads for the city at 5,9, which is nearer to it
// than the one at 9,0. The other two already stand on their targets, a rival city and a ruin.
TEST(AggressiveUnitBehaviour, CaptureRuinsThenMarchOnTheNearestEnemyCity) {
  Army a;
  a.b.AddCity(*a.rival, {9, 0});
  a.b.AddCity(*a.rival, {5, 9});
  auto inCity = a.Soldier({9, 0});
  auto onRuin = a.Soldier({0, 0});
  a.b.Resource({0, 0}, Map::ResourceTypeEnum::Ruins);
  a.b.Resource({3, 5}, Map::ResourceTypeEnum::Ruins);
  auto weak = a.Soldier({2, 5}, 4);
  auto strong = a.Soldier({4, 5}, 9);
  a.Run({inCity, onRuin, weak, strong});
  // Stops the test here if too few intents exist, since the next lines index into the list.
  ASSERT_GE(a.intents.size(), 4u);
  EXPECT_EQ(a.intents[0]->GetType(), Intents::IntentEnum::Capture);
  EXPECT_EQ(a.intents[1]->GetType(), Intents::IntentEnum::ExploreRuin);
  EXPECT_EQ(strong->Position, Tile(3, 5));  // the healthier unit takes the ruin
  EXPECT_TRUE(a.Logged("don't move to ruin in pos: Tile 3,5 because has more suitable unitTile 4,5"));
  EXPECT_TRUE(a.Logged("moving to closest city Tile 5,9"));  // the weaker one marches instead
  EXPECT_EQ(weak->Position.Y, 6);
  EXPECT_EQ(inCity->Position, Tile(9, 0));
}

TEST(AggressiveUnitBehaviour, WithoutEnemyCitiesNobodyMarches) {
  Army a;
  auto u = a.Soldier({4, 4});
  a.Run({u, a.Soldier({6, 6})});
  int lines = 0;
  // Adds 1 for each line with this text and no source; with two soldiers the total must be 2, one
  // line each.
  for (const auto& l : a.logs) lines += l->Message == "where is no enemies city" && !l->Source;
  EXPECT_EQ(lines, 2);
  EXPECT_TRUE(a.intents.empty());
}

}  // namespace
}  // namespace AiTests

namespace AiTests {
namespace {

using Torvane::CoreGameLogic::AILogic::UnitsActions::SupportUnitBehaviour;

struct Support : Army {
  void RunSupport(UnitBehaviour::Units units) {
    memory.Player = bot;
    memory.PlayerAlliances.InitAllliances(State(), *bot);
    AiLogger::Scope scope(logs);
    SupportUnitBehaviour(State(), memory, intents).Action(units);
  }
};

// The other unit starts two tiles away. From a rival the soldier retreats from x 4 to 3, making
// the distance 3; towards a city bot's unit it advances to 5.
TEST(SupportUnitBehaviour, StepsBackFromAnEnemyButNotFromACityBot) {
  for (const bool cityBot : {false, true}) {
    Support s;
    auto cities = s.AddPlayer("Cities", TypePlayerEnum::CityBot);
    s.Add(cityBot ? *cities : *s.rival, UnitTypeEnum::Warrior, {6, 4});
    auto u = s.Soldier({4, 4});
    s.RunSupport({u});
    EXPECT_TRUE(s.Logged(std::string("has enemy unit in 2 ring = ") + (cityBot ? "False" : "True")));
    if (cityBot) {
      EXPECT_TRUE(s.Logged("move to closest unit in tileTile 6,4"));  // a city bot's unit is a target
      EXPECT_EQ(u->Position.X, 5);
    } else {
      EXPECT_EQ(u->Position.X, 3);  // the only reachable tiles 3 away from the enemy
    }
  }
}

// The city at 8,4 and the two warriors all adjoin one another, so no target is uncovered. The log
// must show the first attempt and then the fallback, and the unit still takes one step, from x 3
// to 4.
TEST(SupportUnitBehaviour, CoveredTargetsAreSkippedFirstAndNoEnemiesMeansNoOrder) {
  Support s;
  s.b.AddCity(*s.rival, {8, 4});
  s.Add(*s.rival, UnitTypeEnum::Warrior, {9, 4});  // these two cover each other and the city
  s.Add(*s.rival, UnitTypeEnum::Warrior, {8, 3});
  auto u = s.Soldier({3, 4});
  s.RunSupport({u});
  EXPECT_TRUE(s.Logged("try move to closest unitTile 8,4"));
  EXPECT_TRUE(s.Logged("can't move safely move anyway to closest enemy tileTile 8,4"));
  EXPECT_EQ(u->Position.X, 4);

  // A fresh scene is needed because the first one already holds enemies, logs and intents; here
  // the rival exists but owns no city or unit.
  Support none;
  auto alone = none.Soldier({3, 4});
  none.RunSupport({alone});
  EXPECT_TRUE(none.Logged("where is no enemies"));
  EXPECT_TRUE(none.intents.empty());
}

}  // namespace
}  // namespace AiTests
