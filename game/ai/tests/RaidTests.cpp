#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RecruitScene.h"
#include "ai/CalculateAI.h"
#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "model/intents/items/CreateUnitIntent.h"
#include "model/intents/items/MoveIntent.h"

namespace AiTests {
namespace {

using Torvane::Core::MatchRandom;
using Torvane::Core::RandomExtension;
using Torvane::CoreGameLogic::AILogic::CalculateAI;
using Torvane::CoreGameLogic::AILogic::Core::IntentList;
using Difficulty = CoreGameEnums::SingleGameDifficultyEnum;

// A land raid on the recruiting board: the bot defends, the rival raids.
struct Raid : RecruitScene {
  CalculateAI ai;
  CalculateAI::ErrorChannel onError;
  std::vector<std::string> errors;

  Raid() {
    RecruitScene::Raid(0, 0);
    onError.AddListener([this](const std::exception& e) { errors.push_back(e.what()); });
  }
  IntentList Plan(int turn, std::int32_t seed = 1) {
    State().TurnInfo->TurnNumber = turn;
    logs.clear();
    RandomExtension stream(seed);
    MatchRandom::Scope scope(stream);
    return ai.DoPlaningPhase(State(), bot->Id, logs, onError);
  }
  static std::vector<const Intents::Items::MoveIntent*> Moves(const IntentList& intents, const Unit& unit) {
    std::vector<const Intents::Items::MoveIntent*> moves;
    for (const auto& i : intents) {
      const auto* move = dynamic_cast<const Intents::Items::MoveIntent*>(i.get());
      if (move != nullptr && move->UnitId == unit.Id) moves.push_back(move);
    }
    return moves;
  }
  static int Creates(const IntentList& intents) {
    return static_cast<int>(std::count_if(intents.begin(), intents.end(), [](const auto& i) {
      return dynamic_cast<const Intents::Items::CreateUnitIntent*>(i.get()) != nullptr;
    }));
  }
};

// A defender tries the other side's units in random order until a move is made: the rival's unit
// cut off behind the water is never the one it heads for, whatever the draws.
TEST(AiRaidsPlaningPhase, DefenderHeadsForAnOpposingUnitItCanReach) {
  for (const std::int32_t seed : {1, 2, 3, 4, 5, 6}) {
    Raid r;
    r.bot->Coins.SetValue(0);
    const auto defender = r.Add(*r.bot, UnitTypeEnum::Spearman, {5, 5});
    r.Add(*r.rival, UnitTypeEnum::Archer, {8, 0});  // beyond the water of row 1
    r.Add(*r.rival, UnitTypeEnum::Archer, {8, 7});
    const auto intents = r.Plan(6, seed);
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    const auto moves = Raid::Moves(intents, *defender);
    ASSERT_EQ(moves.size(), 1u) << seed;
    EXPECT_LT(moves[0]->Target.Distance(Tile(8, 7)), Tile(5, 5).Distance(Tile(8, 7))) << seed;
  }
}

// The plan comes before the units: a guard of a city that recruits this turn waits beside it and
// leaves the city's tile to the recruit; a guard of a city without a plan goes in.
TEST(AiRaidsPlaningPhase, GuardOfARecruitingCityStaysBesideIt) {
  for (const bool plan : {true, false}) {
    Raid r;
    r.bot->Coins.SetValue(plan ? 100 : 0);
    const auto guard = r.Add(*r.bot, UnitTypeEnum::Spearman, {3, 3});
    r.Add(*r.rival, UnitTypeEnum::Archer, {4, 4});
    const auto intents = r.Plan(6);
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    const auto moves = Raid::Moves(intents, *guard);
    const bool entered = !moves.empty() && moves[0]->Target == r.city->Position;
    EXPECT_EQ(entered, !plan);
    EXPECT_EQ(Raid::Creates(intents), plan ? 1 : 0);
  }
}

// Easy and medium defenders keep their units still for the raid's first turns, but recruit.
TEST(AiRaidsPlaningPhase, EasyDefenderRecruitsWhileItsUnitsWait) {
  Raid r;
  r.bot->BotData->BotComplexity = Difficulty::Easy;
  r.State().GameSettings->Core->AISettings->DisableUnitMoveBeforTurnOnEasyModeRaids = 5;
  const auto unit = r.Add(*r.bot, UnitTypeEnum::Spearman, {5, 5});
  r.Add(*r.rival, UnitTypeEnum::Archer, {8, 7});
  auto intents = r.Plan(4);
  EXPECT_TRUE(Raid::Moves(intents, *unit).empty());
  EXPECT_EQ(Raid::Creates(intents), 1);
  const auto lines = r.Text();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Recruting unit|Skip turn"), lines.end());
  intents = r.Plan(5);
  EXPECT_EQ(Raid::Moves(intents, *unit).size(), 1u);
}

// The raider's units act, but it recruits nothing however rich it is.
TEST(AiRaidsAttackPhase, RaiderOnlyMovesItsUnits) {
  Raid r;
  r.State().GameInfo->RaiderPlayerId = r.bot->Id;
  const auto unit = r.Add(*r.bot, UnitTypeEnum::Spearman, {5, 5});
  const auto intents = r.Plan(6);
  EXPECT_TRUE(r.errors.empty()) << r.errors.front();
  EXPECT_EQ(Raid::Creates(intents), 0);
  EXPECT_EQ(Raid::Moves(intents, *unit).size(), 1u);
}

// The defence driver sorts its units: a land unit carried at sea counts by the kind it carries,
// never as a ship.
TEST(AiRaidsPlaningPhase, CarriedLandUnitCountsByItsKind) {
  Raid r;
  r.bot->Coins.SetValue(0);
  r.Add(*r.bot, UnitTypeEnum::Boat, {5, 1})->OriginType = UnitTypeEnum::Spearman;
  r.Add(*r.bot, UnitTypeEnum::ArrowShip, {7, 1});
  r.Add(*r.bot, UnitTypeEnum::Archer, {5, 5});
  r.Add(*r.rival, UnitTypeEnum::Archer, {8, 7});
  r.Plan(6);
  EXPECT_TRUE(r.errors.empty()) << r.errors.front();
  RecruitScene::Lines counts;
  for (const auto& line : r.Text()) {
    if (line.find("UnitsAction|Start ") == 0) counts.push_back(line);
  }
  EXPECT_EQ(counts, RecruitScene::Lines({"UnitsAction|Start aggressive units actions. Units count = 1",
                           "UnitsAction|Start support units actions. Units count = 1",
                           "UnitsAction|Start water units actions. Units count = 1"}));
}

// A defender whose aggressive units find no other side (only city bots) fails the call: one
// error and no intents. Without aggressive units nothing asks for the other side.
TEST(AiRaidsPlaningPhase, NoOtherSideIsAnErrorOnceAUnitLooksForIt) {
  for (const bool aggressive : {true, false}) {
    Raid r;
    r.rival->TypePlayer = TypePlayerEnum::CityBot;
    r.Add(*r.bot, aggressive ? UnitTypeEnum::Spearman : UnitTypeEnum::Archer, {5, 5});
    const auto intents = r.Plan(6);
    if (aggressive) {
      ASSERT_EQ(r.errors.size(), 1u);
      EXPECT_EQ(r.errors[0], "No land owner in the raid: the state has no player but the bot and city bots");
      EXPECT_TRUE(intents.empty());
    } else {
      EXPECT_TRUE(r.errors.empty()) << r.errors.front();
      EXPECT_FALSE(intents.empty());
    }
  }
}

}  // namespace
}  // namespace AiTests
