// The per-player views of a mid-game match: the fog-filtered start state a player receives on
// joining, and the seen-tiles event the calculators build for each player every phase.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "model/phase_events/items/SeenTilesContentsPhaseEvent.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/testing/TestStateBuilder.h"
#include "rules/utils/CalculateLog.h"
#include "turn_engine/fog/CalculateFilterGameState.h"
#include "turn_engine/upkeep/SeenTilesContentEventFactory.h"

namespace {

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::CoreGame;
using Torvane::CoreGameLogic::CoreRules::CalculateFilterGameState;
using Torvane::CoreGameLogic::CoreRules::CalculateLog;
using Torvane::CoreGameLogic::CoreRules::SeenTilesContentEventFactory;

// A 32 x 32 map, four players with 8 cities and 40 units each; every player sees a quarter of
// the map.
struct MidGame {
  Testing::TestStateBuilder b{32, 32};
  std::vector<std::shared_ptr<Player>> players;
  MidGame() {
    for (int p = 0; p < 4; ++p) {
      auto player = b.AddPlayer(PlayerId("P" + std::to_string(p)));
      const int x0 = (p % 2) * 16, y0 = (p / 2) * 16;
      for (int c = 0; c < 8; ++c) b.AddCity(*player, {x0 + 2 + (c % 4) * 3, y0 + 3 + (c / 4) * 8});
      for (int u = 0; u < 40; ++u) b.AddUnit(*player, CoreGameEnums::UnitTypeEnum::Warrior, {x0 + u % 16, y0 + u / 16});
      for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 20; ++y) player->VisibleTerritory.Add(Tile((x0 + x) % 32, (y0 + y) % 32));
      }
      players.push_back(player);
    }
  }
};

void BM_FogFilterPerPlayer(benchmark::State& s) {
  MidGame g;
  for (auto _ : s) {
    for (const auto& p : g.players) benchmark::DoNotOptimize(CalculateFilterGameState::Calculate(g.b.State(), p->Id, true));
  }
  s.SetItemsProcessed(s.iterations() * 4);
}
BENCHMARK(BM_FogFilterPerPlayer)->Unit(benchmark::kMicrosecond);

void BM_SeenTilesEventPerPlayer(benchmark::State& s) {
  MidGame g;
  CalculateLog log(g.b.State().IdBattle, 1, "bench");
  SeenTilesContentEventFactory factory;
  for (auto _ : s) {
    for (const auto& p : g.players) benchmark::DoNotOptimize(factory.Create(g.b.State(), *p, log));
  }
  s.SetItemsProcessed(s.iterations() * 4);
}
BENCHMARK(BM_SeenTilesEventPerPlayer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
