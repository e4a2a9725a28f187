// Benchmarks of one bot's AI calls on a 100 x 100 mid-game state with the shipped settings: the
// bot holds 8 cities and 40 units (warriors and archers, a third of them wounded) and some coins,
// two rivals hold cities and units around it. Each call deep-copies the state, as a match's call
// does. A benchmark stops with the error when a call reports one.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "ShippedSettings.h"
#include "ai/CalculateAI.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerGameData.h"
#include "model/state/unit/Unit.h"
#include "model/testing/TestStateBuilder.h"

namespace {

using namespace Torvane::CommonsEntity;
using CoreGame::Tile;
using CoreGame::CoreGameEnums::UnitTypeEnum;
using Torvane::CoreGameLogic::AILogic::CalculateAI;

struct MidGame {
  static constexpr int Size = 100;
  Testing::TestStateBuilder b{Size, Size};
  std::shared_ptr<CoreGame::Player> bot;

  MidGame() {
    b.State().GameSettings = BenchSupport::ShippedSettings();
    if (!b.State().GameSettings) throw std::runtime_error("the shipped settings files could not be read");
    bot = b.AddPlayer(CoreGame::PlayerId("Bot"), CoreGame::TypePlayerEnum::Bot);
    bot->BotData->BotComplexity = CoreGame::CoreGameEnums::SingleGameDifficultyEnum::Hard;
    auto red = b.AddPlayer(CoreGame::PlayerId("Red"));
    auto blue = b.AddPlayer(CoreGame::PlayerId("Blue"), CoreGame::TypePlayerEnum::Bot);
    for (auto* p : {bot.get(), red.get(), blue.get()}) {
      for (int x = 0; x < Size; ++x) {
        for (int y = 0; y < Size; ++y) p->VisibleTerritory.Add(Tile(x, y));
      }
    }
    for (int i = 0; i < 8; ++i) b.AddCity(*bot, Tile(10 + 10 * i, 40), 2);
    for (int i = 0; i < 4; ++i) {
      b.AddCity(*red, Tile(10 + 20 * i, 10), 2);
      b.AddCity(*blue, Tile(10 + 20 * i, 80), 2);
    }
    for (int i = 0; i < 40; ++i) {
      auto u = b.AddUnit(*bot, i % 3 == 0 ? UnitTypeEnum::Archer : UnitTypeEnum::Warrior, Tile(5 + 2 * i, 44 + i % 5));
      u->RoundData->StartRoundPosition = u->Position;
      if (i % 3 == 1) u->RealAttribute->Health = u->Attribute->Health / 2;
    }
    bot->Coins.SetValue(30);
    for (int i = 0; i < 30; ++i) {
      b.AddUnit(*red, UnitTypeEnum::Warrior, Tile(3 + 3 * i, 46 + i % 3));
      b.AddUnit(*blue, UnitTypeEnum::Archer, Tile(4 + 3 * i, 60));
    }
    b.State().TurnInfo->TurnNumber = 20;
  }
};

template <bool Planning>
void BM_BotCall(benchmark::State& st) {
  MidGame m;
  CalculateAI ai;
  CalculateAI::ErrorChannel onError;
  bool failed = false;
  onError.AddListener([&](const std::exception& e) {
    if (!failed) st.SkipWithError(e.what());
    failed = true;
  });
  for (auto _ : st) {
    AiLogsEntities::AiLogList logs;
    benchmark::DoNotOptimize(Planning ? ai.DoPlaningPhase(m.b.State(), m.bot->Id, logs, onError)
                                      : ai.DoGapPhase(m.b.State(), m.bot->Id, logs, onError));
  }
}
BENCHMARK_TEMPLATE(BM_BotCall, true)->Name("BM_BotPlanningCall")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_BotCall, false)->Name("BM_BotGapCall")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
