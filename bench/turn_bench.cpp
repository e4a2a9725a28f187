// Benchmarks of one whole turn of a match of 8 bots on a 100 x 100 generated map: both bot
// phases of every bot, the four calculators and the packed results, from a state the runner
// reached by playing the match itself (turn 15: mid-game; turn 28: the last turns of a match of
// the default length). Each iteration plays the turn on a fresh copy of that state with a new
// controller and a new AI, so the bots start the turn without their memory of earlier turns.
#include <benchmark/benchmark.h>

#include <memory>

#include "ai/CalculateAI.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "match_runner/MatchRunner.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"
#include "model/state/game/GameState.h"
#include "turn_engine/controller/CoreGameController.h"

namespace {

using namespace Torvane::Apps::MatchRunner;
using Torvane::CommonsEntity::CoreGame::ServerGameState;
namespace Engine = Torvane::CoreGameLogic::CoreRules::CoreGameController;
using Torvane::Utils::Serializable::BinarySerialization;

constexpr int kBots = 8;

struct Played {
  std::shared_ptr<ServerGameState> Mid, Late;

  Played() {
    const auto settings = Torvane::CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
    MatchSpec spec;
    spec.Seed = 7;
    spec.Size = Torvane::CommonsEntity::GameSettings::Map::MapSizeEnum::XL;
    spec.Side = 100;
    spec.TurnLimit = 1000;
    spec.Bots.resize(kBots);
    MatchRunner runner(*settings, spec);
    while (runner.State().TurnInfo->TurnNumber < 15) runner.PlayTurn();
    Mid = BinarySerialization::GetCopy(runner.Controller().ServerGameState);
    while (runner.State().TurnInfo->TurnNumber < 28) runner.PlayTurn();
    Late = BinarySerialization::GetCopy(runner.Controller().ServerGameState);
  }
};

const Played& States() {
  static const Played played;
  return played;
}

void BM_WholeTurn(benchmark::State& st, bool late) {
  const auto& from = late ? States().Late : States().Mid;
  for (auto _ : st) {
    st.PauseTiming();
    auto clock = std::make_shared<MatchClock>();
    Engine::CoreGameControllerOptions options;
    options.Clock = clock;
    options.AI = std::make_shared<Torvane::CoreGameLogic::AILogic::CalculateAI>();
    options.Seed = 1;
    auto controller = std::make_unique<Engine::CoreGameController>(BinarySerialization::GetCopy(from), options);
    st.ResumeTiming();
    MatchRunner::PlayTurn(*controller, *clock);
    st.PauseTiming();
    controller.reset();
    st.ResumeTiming();
  }
  st.counters["per_bot_turn"] = benchmark::Counter(static_cast<double>(st.iterations() * kBots),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_WholeTurn, MidGame, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WholeTurn, LateGame, true)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
