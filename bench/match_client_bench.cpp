// Benchmarks of the client's selection on a 100 x 100 mid-game state with the shipped settings:
// the local player holds 8 cities and 40 units (warriors and archers), two rivals hold cities and
// 60 units around it, everybody sees the whole map. A selection computes the unit's reachable
// tiles (walk targets from its round start, the technology hints, the per-phase offer cache) and
// the unit menu's special actions; a frame on which nothing changed computes nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "HeadlessMatch.h"
#include "ShippedSettings.h"
#include "match_client/CorePlay.h"
#include "match_client/ReachableTiles.h"
#include "match_client/Selection.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/testing/TestStateBuilder.h"
#include "ui_toolkit/testing/RecordingViews.h"

namespace {

using namespace Torvane::CommonsEntity;
using namespace Torvane::MatchClient;
using CoreGame::Tile;
using CoreGame::CoreGameEnums::UnitTypeEnum;

using BenchSupport::Clock;
using BenchSupport::Queue;
using BenchSupport::Quiet;

struct MidGame {
  static constexpr int Size = 100;
  Torvane::Core::View::Testing::RecordingViews views;
  Queue queue;
  Clock clock;
  std::unique_ptr<CorePlay> play;
  Testing::TestStateBuilder b{Size, Size};
  std::vector<std::shared_ptr<CoreGame::Unit>> mine;

  MidGame() {
    b.State().GameSettings = BenchSupport::ShippedSettings();
    if (!b.State().GameSettings) throw std::runtime_error("the shipped settings files could not be read");
    auto me = b.AddPlayer(CoreGame::PlayerId("5A3F"));
    auto red = b.AddPlayer(CoreGame::PlayerId("Red"), CoreGame::TypePlayerEnum::Bot);
    auto blue = b.AddPlayer(CoreGame::PlayerId("Blue"), CoreGame::TypePlayerEnum::Bot);
    for (auto* p : {me.get(), red.get(), blue.get()}) {
      for (int x = 0; x < Size; ++x) {
        for (int y = 0; y < Size; ++y) p->VisibleTerritory.Add(Tile(x, y));
      }
    }
    for (int i = 0; i < 8; ++i) b.AddCity(*me, Tile(10 + 10 * i, 40), 2);
    for (int i = 0; i < 4; ++i) {
      b.AddCity(*red, Tile(10 + 20 * i, 10), 2);
      b.AddCity(*blue, Tile(10 + 20 * i, 80), 2);
    }
    const auto place = [](std::shared_ptr<CoreGame::Unit> u) {
      u->RoundData->StartRoundPosition = u->Position;
      u->RoundData->StartRoundTypeUnit = u->UnitType;
      return u;
    };
    for (int i = 0; i < 40; ++i) {
      mine.push_back(place(b.AddUnit(*me, i % 3 == 0 ? UnitTypeEnum::Archer : UnitTypeEnum::Warrior, Tile(5 + 2 * i, 44 + i % 5))));
    }
    for (int i = 0; i < 30; ++i) {
      place(b.AddUnit(*red, UnitTypeEnum::Warrior, Tile(3 + 3 * i, 50 + i % 3)));
      place(b.AddUnit(*blue, UnitTypeEnum::Archer, Tile(4 + 3 * i, 60)));
    }
    MatchServices services;
    services.Views = &views;
    services.Main = &queue;
    services.Scheduler = &clock;
    play = std::make_unique<CorePlay>(services);
    play->StartGame(me->Id, b.StatePtr(), std::make_shared<Quiet>());
    play->State.Set(CorePlayState::PlaningPhase);
  }
  ~MidGame() { play->QuitGame(); }
};

// One tap on another unit: the selection, its reachable tiles and its unit menu's actions.
void BM_SelectUnit100(benchmark::State& st) {
  MidGame g;
  std::size_t i = 0;
  std::int64_t offered = 0;
  for (auto _ : st) {
    const auto& unit = g.mine[i++ % g.mine.size()];
    g.play->Selection->SelectUnit(unit);
    const auto actions = UnitAvailableAction(*g.play).CalculationAvailableAction(unit);
    offered += g.play->AvailableTiles->SelectedUnitAvailableMoveTiles.Count();
    benchmark::DoNotOptimize(actions);
  }
  st.counters["tiles_offered"] = benchmark::Counter(static_cast<double>(offered), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SelectUnit100)->Unit(benchmark::kMicrosecond);

// A frame on which nothing changed: the map's tap on the unit already selected.
void BM_SelectionFrameUnchanged100(benchmark::State& st) {
  MidGame g;
  const auto& unit = g.mine.front();
  g.play->Selection->SelectUnit(unit);
  const auto before = g.play->AvailableTiles->Computations();
  for (auto _ : st) g.play->Selection->SelectUnit(unit);
  st.counters["recomputes"] = static_cast<double>(g.play->AvailableTiles->Computations() - before);
}
BENCHMARK(BM_SelectionFrameUnchanged100)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
