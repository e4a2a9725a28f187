#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "RecruitScene.h"
#include "ai/recruiting/AggressiveUnitsSelector.h"
#include "ai/recruiting/AiRecrutingAgenda.h"
#include "ai/recruiting/AiRecrutingUnits.h"
#include "ai/recruiting/RegularUnitsSelector.h"
#include "ai/recruiting/WaterUnitsSelector.h"
#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "model/enums/UnitGroupEnum.h"
#include "model/intents/items/CreateUnitIntent.h"
#include "model/intents/items/MoveIntent.h"
#include "model/state/unit/UnitRoundData.h"

namespace AiTests {
namespace {

using Torvane::Core::MatchRandom;
using Torvane::Core::RandomExtension;
using Torvane::CoreGameLogic::AILogic::Core::AiLogger;
using namespace Torvane::CoreGameLogic::AILogic::CreatingUnits;
using Difficulty = CoreGameEnums::SingleGameDifficultyEnum;
using Intents::Items::CreateUnitIntent;

struct Recruiting : RecruitScene {
  AiRecrutingAgenda agenda{State(), memory};
  AiRecrutingUnits units{State(), memory, intents};

  // One turn of planning and recruiting; answers the kinds recruited, in order. The recruits
  // are taken off the board again, so the next turn's city tile is free.
  std::vector<UnitTypeEnum> Turn(int turn) {
    State().TurnInfo->TurnNumber = turn;
    intents.clear();
    AiLogger::Scope scope(logs);
    agenda.ClearTurnPlan();
    agenda.CalculateCitiesRecruting();
    units.RecruteUnitsWithPlan(agenda);
    std::vector<UnitTypeEnum> made;
    for (const auto& intent : intents) made.push_back(dynamic_cast<const CreateUnitIntent&>(*intent).UnitType);
    bot->Units.Clear();
    city->Units.Clear();
    return made;
  }
  // Only the Spearman can be recruited.
  void OnlySpearmen() {
    bot->PlayerStartData->DeckUnits.Clear();
    bot->PlayerStartData->DeckUnits.Add(MetaGame::Enums::DeckCellType::LightUnits, UnitTypeEnum::Spearman);
  }
};

// 'x' for a turn the bot recruits nothing, '.' for a turn it may, turns 0 to 11.
TEST(AiRecrutingUnits, TurnSkipRulesByMatchKindAndDifficulty) {
  struct Case {
    bool raid;
    Difficulty difficulty;
    int easy, medium, raids;
    const char* turns;
  };
  const Case cases[] = {
      {false, Difficulty::Easy, 3, 2, 3, "xx.xx.xx.xx."},
      {false, Difficulty::Medium, 3, 2, 3, "x.x.x.x.x.x."},
      {false, Difficulty::Medium, 3, 1, 3, "............"},
      {false, Difficulty::Easy, 0, 2, 3, "............"},
      {false, Difficulty::Hard, 3, 2, 3, "............"},
      {true, Difficulty::Easy, 3, 2, 4, "...x...x...x"},
      {true, Difficulty::Hard, 3, 2, 1, "xxxxxxxxxxxx"},
      {true, Difficulty::Easy, 3, 2, 0, "............"},
  };
  for (const Case& c : cases) {
    RecruitScene s;
    if (c.raid) s.Raid(c.raids, 5);
    auto& ai = *s.State().GameSettings->Core->AISettings;
    ai.SkipCreateUnitsTurnsOnEasyMode = c.easy;
    ai.SkipCreateUnitsTurnsOnMediumMode = c.medium;
    s.bot->BotData->BotComplexity = c.difficulty;
    std::string seen;
    for (int turn = 0; turn < 12; ++turn) {
      s.State().TurnInfo->TurnNumber = turn;
      seen += AiRecrutingUnits::IsNeedSkipTurn(s.State(), *s.bot) ? 'x' : '.';
    }
    EXPECT_EQ(seen, c.turns) << c.raid << " " << int(c.difficulty);
  }
}

// In a raid no city recruits in the first turns, a city that recruited waits, and the wait
// counts only turns on which recruiting ran (turns skipped whole do not count).
TEST(AiRecrutingUnits, RaidCityWaitsAfterEachRecruit) {
  Recruiting r;
  r.OnlySpearmen();
  r.Raid(2, 3);
  std::string seen;
  for (int turn = 1; turn <= 14; ++turn) seen += r.Turn(turn).empty() ? 'x' : 'R';
  // Turns 1, 3, 5, ... pause whole; 2 is within the raid's start; after turn 4 the city waits two
  // recruiting turns (6 and 8) and recruits on turn 10.
  EXPECT_EQ(seen, "xxxRxxxxxRxxxx");
  EXPECT_EQ(r.memory.CityRecruirmentSkip.at(r.city->Id()), 2);

  // The wait also runs on for a city that plans nothing (no coins).
  Recruiting poor;
  poor.OnlySpearmen();
  poor.Raid(2, 3);
  poor.memory.CityRecruirmentSkip[poor.city->Id()] = 0;
  poor.bot->Coins.SetValue(0);
  EXPECT_TRUE(poor.Turn(6).empty());
  EXPECT_EQ(poor.memory.CityRecruirmentSkip.at(poor.city->Id()), 1);

  // Outside raids nothing waits.
  Recruiting plain;
  plain.OnlySpearmen();
  std::string every;
  for (int turn = 1; turn <= 4; ++turn) every += plain.Turn(turn).empty() ? 'x' : 'R';
  EXPECT_EQ(every, "RRRR");
}

TEST(AiRecrutingUnits, ForeignMoveOntoTheCityStopsItsRecruitButAnOwnMoveDoesNot) {
  for (const bool foreign : {true, false}) {
    Recruiting r;
    r.OnlySpearmen();
    auto& mover = foreign ? *r.rival : *r.bot;
    r.State().StepIntents->Items.Set(mover.Id, {r.MoveOnto(mover, Tile(0, 9), r.city->Position)});
    EXPECT_EQ(r.Turn(3).empty(), foreign);
  }
}

// A port city recruits a warship at a random port first, with the rules' checks, then its
// planned unit on its own tile; only the planned unit restarts the city's wait.
TEST(AiRecrutingUnits, PortCityRecruitsAWarshipFirst) {
  Recruiting r;
  r.OnlySpearmen();
  const auto port = r.AddPort();
  r.State().TurnInfo->TurnNumber = 3;
  r.agenda.CalculateCitiesRecruting();
  RandomExtension stream(9), twin(9);
  twin.GetRandom(1);
  const auto warship = twin.GetRandom(2) == 0 ? UnitTypeEnum::ArrowShip : UnitTypeEnum::Juggernaut;
  {
    MatchRandom::Scope scope(stream);
    AiLogger::Scope logScope(r.logs);
    r.units.RecruteUnitsWithPlan(r.agenda);
  }
  ASSERT_EQ(r.intents.size(), 2u);
  const auto& ship = dynamic_cast<const CreateUnitIntent&>(*r.intents[0]);
  const auto& land = dynamic_cast<const CreateUnitIntent&>(*r.intents[1]);
  EXPECT_EQ(ship.UnitType, warship);
  EXPECT_EQ(ship.BuildingId, port->Id);
  EXPECT_EQ(ship.CityId, r.city->Id());
  EXPECT_EQ(ship.PlayerId, r.bot->Id);
  EXPECT_EQ(land.UnitType, UnitTypeEnum::Spearman);
  EXPECT_FALSE(land.BuildingId.has_value());
  // Both were made in the working copy at once, on their tiles and paid.
  EXPECT_EQ(r.bot->Units.Get(ship.UnitId)->Position, port->Position);
  EXPECT_EQ(r.bot->Units.Get(land.UnitId)->Position, r.city->Position);
  EXPECT_EQ(r.bot->Coins.GetValue(), 100 - 5 - 2);
  EXPECT_NE(ship.UnitId, land.UnitId);

  // In a raid, with coins for the warship only: the planned unit fails, the wait stays.
  Recruiting raid;
  raid.OnlySpearmen();
  raid.AddPort();
  raid.Raid(2, 3);
  raid.memory.CityRecruirmentSkip[raid.city->Id()] = 2;
  raid.bot->Coins.SetValue(6);
  const auto made = raid.Turn(10);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_NE(made[0], UnitTypeEnum::Spearman);
  EXPECT_EQ(raid.memory.CityRecruirmentSkip.at(raid.city->Id()), 2);
  const auto lines = raid.Text();
  const std::string failed = "Recruting unit|RecruteUnitInCity in city " + raid.city->Position.ToString() + " failed NotEnoughCoin";
  EXPECT_NE(std::find(lines.begin(), lines.end(), failed), lines.end());

  // A blocked port is logged and skipped; the planned unit still comes.
  Recruiting blocked;
  blocked.OnlySpearmen();
  blocked.AddPort();
  blocked.Add(*blocked.rival, UnitTypeEnum::Boat, {2, 1});
  EXPECT_EQ(blocked.Turn(3), std::vector<UnitTypeEnum>{UnitTypeEnum::Spearman});
  const auto blockedLines = blocked.Text();
  EXPECT_NE(std::find(blockedLines.begin(), blockedLines.end(),
                      "Recruting unit|RecruteUnitInCityPort in city " + blocked.city->Position.ToString() +
                          " failed TileBlockedByOtherUnit"),
            blockedLines.end());
}

TEST(AiRecrutingAgenda, EasierBotsPlanNothingForACityWithAForeignUnitInIt) {
  for (const Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
    Recruiting r;
    r.bot->BotData->BotComplexity = d;
    r.Add(*r.rival, UnitTypeEnum::Archer, r.city->Position);
    r.agenda.CalculateCitiesRecruting();
    EXPECT_EQ(r.agenda.HasPlanForCity(r.city->Id()), d == Difficulty::Hard) << int(d);
  }
}

// ---- the selectors ----

TEST(RegularUnitsSelector, RecruitableKindsPassEveryTest) {
  struct Case {
    const char* what;
    void (*change)(Recruiting&);
  };
  const Case cases[] = {
      {"coins", [](Recruiting& r) { r.bot->Coins.SetValue(1); }},
      {"population", [](Recruiting& r) { r.b.Settings().Units->Settings.At(UnitTypeEnum::Spearman)->InitSettings[0]->Core->PopulationCost = 7; }},
      {"technology", [](Recruiting& r) { r.b.Settings().Units->Settings.At(UnitTypeEnum::Spearman)->MetaSettings->TechnologyType = CoreGameEnums::TechnologyEnum::Fishing; }},
      {"tribe", [](Recruiting& r) { r.b.Settings().Units->Settings.At(UnitTypeEnum::Spearman)->MetaSettings->Tribes = {TribesEnum::Persians}; }},
      {"group", [](Recruiting& r) { r.b.Settings().Units->Settings.At(UnitTypeEnum::Spearman)->MetaSettings->Group = CoreGameEnums::UnitGroupEnum::Champions; }},
      {"player kind", [](Recruiting& r) { r.b.Settings().Units->Settings.At(UnitTypeEnum::Spearman)->MetaSettings->AvailablePlayer = false; }},
      {"allowed list", [](Recruiting& r) {
         r.State().GameSettings->Core->AISettings->BuildOnlyAllowedTypes = true;
         r.State().GameSettings->Core->AISettings->AllowedUnitTypes = {UnitTypeEnum::Archer};
       }},
  };
  for (const Case& c : cases) {
    Recruiting r;
    AggressiveUnitsSelector selector(r.State(), *r.bot);
    ASSERT_EQ(selector.GetAvailableRegularUnitList(*r.city, {UnitTypeEnum::None, UnitTypeEnum::Spearman}),
              std::vector<UnitTypeEnum>{UnitTypeEnum::Spearman});
    c.change(r);
    EXPECT_TRUE(selector.GetAvailableRegularUnitList(*r.city, {UnitTypeEnum::Spearman}).empty()) << c.what;
  }
  // The allowed list admits what it names.
  Recruiting allowed;
  allowed.State().GameSettings->Core->AISettings->BuildOnlyAllowedTypes = true;
  allowed.State().GameSettings->Core->AISettings->AllowedUnitTypes = {UnitTypeEnum::Spearman};
  EXPECT_TRUE(AggressiveUnitsSelector(allowed.State(), *allowed.bot).IsUnitAvailable(*allowed.city));
}

TEST(RegularUnitsSelector, FullCityGetsNoneWithoutADraw) {
  Recruiting r;
  for (int i = 0; i < 6; ++i) r.Add(*r.bot, UnitTypeEnum::Archer, {5, i + 2});  // supported by the capital
  RandomExtension stream(5), twin(5);
  RegularUnitsSelector selector(r.State(), r.memory);
  {
    MatchRandom::Scope scope(stream);
    EXPECT_EQ(selector.SelectRecruingUnitForCity(*r.city), UnitTypeEnum::None);
  }
  EXPECT_EQ(stream.NextRaw(), twin.NextRaw());
}

TEST(RegularUnitsSelector, WarshipsNeedAPortAKindOutsideTheBoatAndADeckEntry) {
  Recruiting r;
  WaterUnitsSelector water(r.State(), *r.bot);
  EXPECT_FALSE(water.IsUnitAvailable(*r.city));
  r.AddPort();
  EXPECT_EQ(water.GetAvailableRegularUnitList(*r.city, {UnitTypeEnum::Boat, UnitTypeEnum::Spearman, UnitTypeEnum::ArrowShip}),
            std::vector<UnitTypeEnum>{UnitTypeEnum::ArrowShip});
  // Juggernauts are recruitable but not in the deck: the water group is drawn, finds nothing
  // and leaves the draw, so only land kinds come out.
  r.bot->PlayerStartData->DeckUnits.Remove(MetaGame::Enums::DeckCellType::HeavyUnits);
  RegularUnitsSelector selector(r.State(), r.memory);
  for (int i = 0; i < 200; ++i) {
    const auto type = selector.SelectRecruingUnitForCity(*r.city);
    ASSERT_TRUE(type == UnitTypeEnum::Spearman || type == UnitTypeEnum::Archer) << int(type);
  }
}

// The groups come out with the shares of the weights, for a city in safety and in danger (a
// group of weight 0 never does).
TEST(RegularUnitsSelector, GroupsComeOutWithTheirWeightsOverManySeededDraws) {
  struct Case {
    bool danger;
    double aggressive, support, warship;
  };
  for (const Case& c : {Case{false, 0.3, 0.5, 0.2}, Case{true, 0.8, 0.2, 0.0}}) {
    Recruiting r;
    r.AddPort();
    if (c.danger) r.Add(*r.rival, UnitTypeEnum::Archer, {5, 5});
    RegularUnitsSelector selector(r.State(), r.memory);
    RandomExtension stream(2024);
    MatchRandom::Scope scope(stream);
    std::map<UnitTypeEnum, int> counts;
    constexpr int kDraws = 5000;
    for (int i = 0; i < kDraws; ++i) ++counts[selector.SelectRecruingUnitForCity(*r.city)];
    EXPECT_NEAR(counts[UnitTypeEnum::Spearman] / double(kDraws), c.aggressive, 0.025) << c.danger;
    EXPECT_NEAR(counts[UnitTypeEnum::Archer] / double(kDraws), c.support, 0.025) << c.danger;
    EXPECT_NEAR(counts[UnitTypeEnum::ArrowShip] / double(kDraws), c.warship, 0.025) << c.danger;
    if (c.warship == 0) {
      EXPECT_EQ(counts[UnitTypeEnum::ArrowShip], 0);
    }
  }
}

}  // namespace
}  // namespace AiTests
