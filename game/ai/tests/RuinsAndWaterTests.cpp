/*
 * Checks how land units handle ruins and water, and which target a ship prefers. The ruin tests
 * let the bot explore, then repeat the draw or the engine's own rule on a second scene built the
 * same way, and expect equal coins and technologies. The movement tests read the chosen branch
 * from the log and the step from the unit's position; they open an AiLogger::Scope on the scene's
 * list before acting so that there are lines to read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AiScene.h"
#include "ai/AiPlayer.h"
#include "ai/core/AiLogger.h"
#include "ai/units/UnitBehaviour.h"
#include "ai/units/WaterUnitsBehaviour.h"
#include "model/enums/TerrainTypeEnum.h"
#include "model/intents/items/ExploreRuinsIntent.h"
#include "model/state/map/MapData.h"
#include "model/state/unit/UnitRoundData.h"
#include "rules/ruins/ApplyRewardRules.h"
#include "rules/ruins/ExploreRuinRules.h"
#include "rules/ruins/RuinsRewardRules.h"

namespace AiTests {
namespace {

using Torvane::CoreGameLogic::AILogic::AiPlayer;
using Torvane::CoreGameLogic::AILogic::Core::AiLogger;
using Torvane::CoreGameLogic::AILogic::Core::IntentList;
using Torvane::CoreGameLogic::AILogic::UnitsActions::UnitBehaviour;
using Torvane::CoreGameLogic::AILogic::UnitsActions::WaterUnitsBehaviour;
using namespace Torvane::CoreGameLogic::CoreRules;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;

struct Scene : AiScene {
  IntentList intents;
  AiPlayer memory;
  AiLogsEntities::AiLogList logs;
  std::shared_ptr<Unit> unit;

  // The behaviour is built from memory, so memory gets its player here, before B() can be called.
  explicit Scene(Tile at) {
    memory.Player = bot;
    bot->Coins.SetValue(10);
    unit = Add(*bot, UnitTypeEnum::Warrior, at);
    unit->RoundData->StartRoundPosition = at;
  }
  // Makes a new behaviour for each call, so what lasts between calls is in the state, memory and
  // intents.
  UnitBehaviour B() { return UnitBehaviour(State(), memory, intents); }
  std::string LastLine() const { return logs.empty() ? "" : logs.back()->Message; }
};

TEST(UnitBehaviourRuins, ExploringAppliesTheRewardOfTheSeedItSends) {
  Scene s({3, 3});
  s.b.Resource({3, 3}, Map::ResourceTypeEnum::Ruins);
  s.bot->RoundData->SeedReward = 4242;  // what the engine issued the bot for this turn
  s.B().CaptureRuinAction(*s.unit);
  ASSERT_EQ(s.intents.size(), 1u);
  const auto& explore = dynamic_cast<const Intents::Items::ExploreRuinsIntent&>(*s.intents[0]);
  EXPECT_EQ(explore.UnitId, s.unit->Id);
  EXPECT_EQ(explore.PlayerId, s.bot->Id);
  EXPECT_EQ(explore.Target, Tile(3, 3));
  EXPECT_EQ(explore.SeedReward, 4242);  // the engine draws with it, so the bot previews with it
  EXPECT_TRUE(s.unit->RoundData->IsExploreRuins);
  // The ruin leaves the bot's own state as soon as the intent is sent, so later planning on that
  // state no longer finds it.
  EXPECT_EQ(s.State().Map->MapCells.Get(Tile(3, 3))->ResourceType, Map::ResourceTypeEnum::None);

  // The same reward, drawn from the same seed on an untouched twin, lands on the bot at once.
  Scene twin({3, 3});
  twin.b.Resource({3, 3}, Map::ResourceTypeEnum::Ruins);
  RewardTypeEnum type{};
  const auto reward = RuinsRewardRules::GetRuinReward(twin.State(), *twin.bot, explore.SeedReward, type);
  if (reward) ApplyRewardRules::Apply(*twin.bot, *reward, *twin.State().GameSettings);
  EXPECT_EQ(s.bot->Coins.GetValue(), twin.bot->Coins.GetValue());
  EXPECT_EQ(s.bot->Technologies.Count(), twin.bot->Technologies.Count());
}

// The bot's copy ends as the engine's does: a stray None in its technologies goes before the
// draw, so its prices stay the engine's.
TEST(UnitBehaviourRuins, ExploringTakesAStrayNoneOutAsTheEngineDoes) {
  Scene s({3, 3}), engine({3, 3});
  // Both scenes get the same ruin, seed and stray None, so a difference at the end can only come
  // from the two ways of exploring.
  for (Scene* x : {&s, &engine}) {
    x->b.Resource({3, 3}, Map::ResourceTypeEnum::Ruins);
    x->bot->RoundData->SeedReward = 4242;
    x->bot->Technologies.Add(TechnologyEnum::None);
  }
  s.B().CaptureRuinAction(*s.unit);
  ExploreRuinRules::Explore(engine.State(), engine.bot->Id, engine.unit->Id, Tile(3, 3), 4242);
  // As vectors the technologies are compared in order, not just by number.
  EXPECT_EQ(std::vector<TechnologyEnum>(s.bot->Technologies.begin(), s.bot->Technologies.end()),
            std::vector<TechnologyEnum>(engine.bot->Technologies.begin(), engine.bot->Technologies.end()));
  EXPECT_EQ(s.bot->Coins.GetValue(), engine.bot->Coins.GetValue());
}

TEST(UnitBehaviourWater, TowardsTheShoreOrTheNearestFreeLandTile) {
  for (const bool fishing : {true, false}) {
    Scene s({1, 2});
    s.b.Terrain({5, 0}, {9, 9}, Map::TerrainTypeEnum::ShallowWater);
    if (fishing) s.bot->Technologies.Add(CoreGameEnums::TechnologyEnum::Fishing);
    AiLogger::Scope scope(s.logs);
    s.B().MoveToWaterTile(*s.unit);
    ASSERT_EQ(s.intents.size(), 1u);
    EXPECT_TRUE(s.unit->RoundData->IsMoved);
    if (fishing) {
      // rfind from position 0 matches only at the start of the text. The check stops after the
      // column and leaves the row open.
      EXPECT_EQ(s.LastLine().rfind("Moved to water tile Tile 5,", 0), 0u) << s.LastLine();
      EXPECT_EQ(s.unit->Position.X, 2);
    } else {
      // Water is out of its reach: it steps to the free land tile nearest to it.
      EXPECT_EQ(s.LastLine().rfind("moving to closest water  Tile 5,", 0), 0u) << s.LastLine();
      EXPECT_EQ(s.unit->Position.Distance(Tile(1, 2)), 1);
    }
  }
  Scene inland({1, 1});  // no water anywhere and every tile taken
  inland.b.Terrain({3, 0}, {9, 9}, Map::TerrainTypeEnum::Void);
  // Land is columns 0 to 2 and rows 0 to 9. The 29 warriors added here and the unit under test
  // fill all 30 tiles, which leaves no free tile to step to.
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 10; ++y) {
      if (Tile(x, y) != Tile(1, 1)) inland.Add(*inland.bot, UnitTypeEnum::Warrior, {x, y});
    }
  }
  AiLogger::Scope scope(inland.logs);
  inland.B().MoveToWaterTile(*inland.unit);
  EXPECT_EQ(inland.LastLine(), "WFR. Can't find free tile near water");
  EXPECT_TRUE(inland.intents.empty());
}

TEST(WaterUnitsBehaviour, AnEnemyOnTheWaterBeforeAnEnemyCityOnTheShore) {
  for (const bool enemyShip : {true, false}) {
    Scene s({0, 9});
    // Rows 8 and 9 are water and the city in row 7 lies on their shore. From (0, 9) the city is
    // two rows away and the rival nine columns, so heading for the rival shows that the kind of
    // target outweighs distance.
    s.b.Terrain({0, 8}, {9, 9}, Map::TerrainTypeEnum::ShallowWater);
    s.unit->RealAttribute->UnitPathType = UnitPathTypeEnum::Water;
    auto cities = s.AddPlayer("Cities", TypePlayerEnum::CityBot);  // a neutral city counts as an enemy's
    s.b.AddCity(*cities, {1, 7});
    if (enemyShip) s.Add(*s.AddPlayer("Rival"), UnitTypeEnum::Warrior, {9, 9});
    AiLogger::Scope scope(s.logs);
    WaterUnitsBehaviour(s.State(), s.memory, s.intents).Action(UnitBehaviour::Units{s.unit});
    if (enemyShip) {
      ASSERT_GE(s.logs.size(), 2u);
      // Another line is logged before the choice, so the second one is read; the size check above
      // keeps the index in range.
      EXPECT_EQ(s.logs[1]->Message, "Move to enemy unit in coast in Tile 9,9");
      EXPECT_EQ(s.unit->Position.X, 1);
    } else {
      EXPECT_EQ(s.LastLine(), "Move to enemy city in Tile 1,7");
      EXPECT_EQ(s.unit->Position.Y, 8);
    }
    EXPECT_EQ(s.intents.size(), 1u);
  }
}

}  // namespace
}  // namespace AiTests
