#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "match_runner/MatchRunner.h"
#include "match_runner/MatchTable.h"
#include "turn_engine/controller/CoreGameController.h"
#include "model/phase_events/ResultPhaseData.h"
#include "model/phase_events/items/CreateUnitPhaseEvent.h"
#include "model/phase_events/items/ErrorServerPhaseEvent.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"
#include "turn_engine/network/NetworkResultPhaseData.h"

namespace MatchRunnerTests {
namespace {

using namespace Torvane::Apps::MatchRunner;
using Torvane::CommonsEntity::CoreGame::TribesEnum;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::CompleteStatusEnum;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum;
using Torvane::CommonsEntity::CoreGame::Enums::ResultGameActionTypeEnum;
using Torvane::CommonsEntity::GameSettings::TorvaneGameSettings;
using Torvane::CommonsEntity::GameSettings::Map::MapSizeEnum;

const TorvaneGameSettings& Shipped() {
  static const auto settings =
      Torvane::CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
  return *settings;
}

MatchPlan Plan(std::int32_t seed, std::int32_t bots, MapSizeEnum size, std::int32_t turns,
               const std::string& preset = "Default") {
  MatchPlan plan;
  plan.Seed = seed;
  plan.Size = size;
  plan.Preset = preset;
  plan.TurnLimit = turns;
  for (std::int32_t i = 0; i < bots; ++i) {
    plan.Bots.push_back({i % 2 == 0 ? SingleGameDifficultyEnum::Hard : SingleGameDifficultyEnum::Easy, TribesEnum::Non});
  }
  return plan;
}

// Every step's result hash and every turn's state hash of one match, and the events the runner
// counted in its results: all of them, and the units recruited.
struct Trace {
  std::vector<std::uint64_t> Steps, States;
  std::int32_t Events = 0, Recruited = 0;
  bool operator==(const Trace&) const = default;
};

Trace Play(const MatchPlan& plan, const std::optional<std::filesystem::path>& log = std::nullopt) {
  MatchRunner runner(Shipped(), plan);
  runner.LogFolder = log;
  Trace t;
  runner.OnTurn = [&](const TurnSummary& s) {
    t.States.push_back(s.StateHash);
    t.Events += s.Events;
  };
  const MatchResult r = runner.Run();
  EXPECT_TRUE(r.Failure.empty()) << r.Failure;
  t.Steps = r.StepHashes;
  for (const auto& [kind, count] : r.Counts.Recruited) t.Recruited += count;
  return t;
}

TEST(MatchReplay, SameSeedGivesTheSameStepsAgainWithLogsAndOnTwoThreadsAtOnce) {
  const MatchPlan plan = Plan(11, 3, MapSizeEnum::S, 5);
  const Trace first = Play(plan);
  ASSERT_EQ(first.Steps.size(), 10u);  // two computations per turn
  ASSERT_EQ(first.States.size(), 5u);

  const auto folder = std::filesystem::temp_directory_path() / ("match-runner-" + std::to_string(::getpid()));
  EXPECT_EQ(Play(plan, folder), first) << "writing the logs changed the match";

  Trace a, b, other;
  {
    std::jthread ta([&] { a = Play(plan); });
    std::jthread tb([&] { b = Play(plan); });
    std::jthread tc([&] { other = Play(Plan(12, 3, MapSizeEnum::S, 5)); });
  }
  EXPECT_EQ(a, first);
  EXPECT_EQ(b, first);
  EXPECT_NE(other.Steps, first.Steps);

  // The logs: the seeds in the calculation log's first line, and one packed result per step
  // that reads back, with the events the runner counted.
  std::ifstream calc(folder / "match-11.log"), results(folder / "match-11.results");
  std::string line;
  ASSERT_TRUE(std::getline(calc, line));
  EXPECT_NE(line.find("seed 11"), std::string::npos) << line;
  std::size_t steps = 0;
  std::int32_t events = 0, recruited = 0;
  while (std::getline(results, line)) {
    const auto packed = line.substr(line.rfind(' ') + 1);
    EXPECT_EQ(Fnv1a(packed), first.Steps.at(steps++));
    Torvane::CommonsEntity::NetworkCommunication::NetworkResultPhaseData data;
    data.StrGS = packed;
    const auto result = data.Unpack();
    ASSERT_NE(result, nullptr);
    events += static_cast<std::int32_t>(result->PhaseEvents.size());
    for (const auto& event : result->PhaseEvents) {
      recruited += dynamic_cast<const Torvane::CommonsEntity::PhaseEvents::Items::CreateUnitPhaseEvent*>(event.get()) != nullptr;
    }
  }
  EXPECT_EQ(steps, first.Steps.size());
  EXPECT_EQ(events, first.Events);
  EXPECT_EQ(recruited, first.Recruited);
  EXPECT_GT(recruited, 0);
  std::filesystem::remove_all(folder);
}

TEST(MatchEnd, SeededMatchesEndByTheEngineRulesWithEveryPlayerPlaced) {
  struct Case {
    std::int32_t Seed, Bots;
    MapSizeEnum Size;
    const char* Preset;
    std::int32_t Turns;
  };
  for (const Case& c : {Case{1, 2, MapSizeEnum::S, "Default", 30}, Case{2, 3, MapSizeEnum::M, "Pangaea", 8},
                        Case{3, 4, MapSizeEnum::M, "Archipelago", 6}}) {
    SCOPED_TRACE(c.Seed);
    MatchRunner runner(Shipped(), Plan(c.Seed, c.Bots, c.Size, c.Turns, c.Preset));
    std::int32_t lastTurn = -1;
    runner.OnTurn = [&](const TurnSummary& s) {
      EXPECT_EQ(s.Turn, lastTurn + 1);
      EXPECT_EQ(s.Players.size(), static_cast<std::size_t>(c.Bots));
      lastTurn = s.Turn;
    };
    const MatchResult r = runner.Run();
    EXPECT_TRUE(r.Failure.empty()) << r.Failure;
    EXPECT_TRUE(r.Errors.empty()) << r.Errors.front();
    ASSERT_NE(r.Status, CompleteStatusEnum::None);
    EXPECT_LE(r.Turns, c.Turns);
    EXPECT_EQ(lastTurn + 1, r.Turns);
    EXPECT_EQ(r.Status == CompleteStatusEnum::EndRounds, r.Turns == c.Turns);
    ASSERT_EQ(r.Places.size(), static_cast<std::size_t>(c.Bots));
    for (const PlayerOutcome& p : r.Places) EXPECT_NE(p.Result, ResultGameActionTypeEnum::Non) << p.Seat;
    EXPECT_EQ(r.Winner() != nullptr, r.Status == CompleteStatusEnum::ExistWinner);
    EXPECT_FALSE(runner.PlayTurn());
  }
}

TEST(MatchEnd, AMatchTheRulesDoNotEndStopsPastItsLimitInsteadOfLooping) {
  const auto settings = Torvane::CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
  for (auto& [name, core] : settings->CoreSettings->Settings) {
    for (auto& [type, rules] : *core->GameRules) rules->EndGameRules->IsEndCountRounds = false;
  }
  MatchRunner runner(*settings, Plan(4, 2, MapSizeEnum::S, 2));
  const MatchResult r = runner.Run();
  EXPECT_EQ(r.Failure, "the match did not end by its turn limit 2");
  EXPECT_EQ(r.Turns, 3);
  EXPECT_EQ(r.Status, CompleteStatusEnum::None);
}

TEST(MatchEnd, ACalculationThatFailedInsideItsGuardCountsAmongTheErrors) {
  MatchRunner runner(Shipped(), Plan(6, 2, MapSizeEnum::S, 2));
  ASSERT_TRUE(runner.PlayTurn());
  EXPECT_TRUE(runner.Result().Errors.empty());
  // What a calculator publishes when a step throws inside its guard.
  Torvane::CommonsEntity::NetworkCommunication::ResultPhaseData failed;
  failed.PhaseEvents.push_back(
      std::make_shared<Torvane::CommonsEntity::PhaseEvents::Items::ErrorServerPhaseEvent>("step broke", ""));
  runner.Controller().OnResultPhaseData.Fire(failed);
  const MatchResult r = runner.Result();
  ASSERT_EQ(r.Errors.size(), 1u);
  EXPECT_NE(r.Errors[0].find("calculation failed: step broke"), std::string::npos) << r.Errors[0];
}

TEST(MatchPlanErrors, BadPlansFailWhileTheMatchIsMade) {
  MatchPlan oneBot = Plan(1, 1, MapSizeEnum::S, 3), nineBots = Plan(1, 9, MapSizeEnum::S, 3);
  MatchPlan noPreset = Plan(1, 2, MapSizeEnum::S, 3, "NoSuchPreset");
  EXPECT_THROW(MatchRunner(Shipped(), oneBot), std::invalid_argument);
  EXPECT_THROW(MatchRunner(Shipped(), nineBots), std::invalid_argument);
  EXPECT_THROW(MatchRunner(Shipped(), noPreset), std::out_of_range);
}

TEST(MatchTableText, TotalsCountWinnersReasonsAndFailuresOverTheMatches) {
  const auto match = [](std::int32_t turns, CompleteStatusEnum status, TribesEnum winner) {
    MatchResult r;
    r.Turns = turns;
    r.Status = status;
    PlayerOutcome a, b;
    a.Tribe = winner;
    a.Difficulty = SingleGameDifficultyEnum::Hard;
    a.Reason = status == CompleteStatusEnum::ExistWinner ? Torvane::CommonsEntity::CoreGame::EndGame::DefeatReasonEnum::None
                                                         : Torvane::CommonsEntity::CoreGame::EndGame::DefeatReasonEnum::EndTurn;
    a.Result = status == CompleteStatusEnum::ExistWinner ? ResultGameActionTypeEnum::Win : ResultGameActionTypeEnum::EndStep;
    b.Tribe = TribesEnum::Japanese;
    b.Difficulty = SingleGameDifficultyEnum::Easy;
    b.Result = status == CompleteStatusEnum::ExistWinner ? ResultGameActionTypeEnum::Defeat : ResultGameActionTypeEnum::EndStep;
    b.Reason = status == CompleteStatusEnum::ExistWinner ? Torvane::CommonsEntity::CoreGame::EndGame::DefeatReasonEnum::IsLostAllCities
                                                         : Torvane::CommonsEntity::CoreGame::EndGame::DefeatReasonEnum::EndTurn;
    a.Score = 100;
    b.Score = 200;  // the loser scored more: the best score is not the place
    a.Cities = 3;
    a.Coins = turns;
    a.Income = 4;
    b.Coins = 50;  // counted only where b is still in the match, with no income as one coin a turn
    r.Places = {a, b};
    r.Counts.Recruited[Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum::Archer] = 3;
    r.Counts.CitiesCaptured = 1;
    r.Counts.RefusedBy["Move: NoPath"] = 1;
    r.Counts.CityLevels = {{1, 2}, {3, turns < 20 ? 1 : 0}};
    r.Map = turns < 20 ? "S" : "40x40";
    return r;
  };
  MatchTable table(MatchCatalogue{{"Archer", "Warrior", "Rider"}, {"Farm"}, {"Fishing"}});
  table.Add(match(12, CompleteStatusEnum::ExistWinner, TribesEnum::Persians));
  table.Add(match(30, CompleteStatusEnum::EndRounds, TribesEnum::Tribal));
  table.Add(match(6, CompleteStatusEnum::ExistWinner, TribesEnum::Persians));
  MatchResult failed;
  failed.Failure = "map generation failed";
  failed.Turns = 99;
  table.Add(failed);
  const std::string text = table.Text();
  for (const char* expected :
       {"matches 4, failed 1, with errors 0\n", "turns: min 6, mean 16.0, max 30\n",
        "end: ExistWinner 2, EndRounds 1, FAILED 1\n", "winners by tribe: Persians 2\n", "best scores by tribe: Japanese 3\n",
        "mean cities and score at the end by tribe: Japanese 0.0 cities 200 score, Persians 3.0 cities 100 score, "
        "Tribal 3.0 cities 100 score\n",
        "winners by difficulty: Hard 2\n", "end reasons of the others: EndTurn 2, IsLostAllCities 2\n",
        "units recruited: Archer 9\n", "cities captured: 3 from tribes",
        "turn counts: 6-10 1, 11-15 1, 26-30 1\n", "with a winner by map: 40x40 0/1, S 2/2\n",
        "refused by kind: Move: NoPath 3\n", "never recruited (of the kinds bots may field): Warrior, Rider\n",
        "never researched: Fishing\n", "the players' cities at the end: level 1 6, level 3 2\n", "never built: Farm\n",
        "coins of the living players at the end: median 21.0 held, 4.0 income, 5.25 turns of income\n"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
  EXPECT_EQ(table.Failed(), 1);
}

}  // namespace
}  // namespace MatchRunnerTests
