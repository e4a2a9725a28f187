// Benchmarks of how the client follows the authority, on a 100 x 100 state with the shipped
// settings: the seen-tiles event of a turn (2,000 cells in sight, half of them new, with the
// rivals' cities and units there), the player syncer on a local player whose 20 cities claim
// 10,000 tiles in all (its owned territory the whole map), and the state actualizer over that
// state. Each repairing run alternates between two authoritative copies, so every run repairs.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "HeadlessMatch.h"
#include "ShippedSettings.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "match_client/ActionHandler.h"
#include "match_client/Actualizers.h"
#include "match_client/SeenActionHandler.h"
#include "match_client/UserPlayerSyncer.h"
#include "model/phase_events/items/SeenTilesContentsPhaseEvent.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/testing/TestStateBuilder.h"
#include "turn_engine/fog/CalculateFilterGameState.h"
#include "ui_toolkit/testing/RecordingViews.h"

namespace {

using namespace Torvane::CommonsEntity;
using namespace Torvane::MatchClient;
using CoreGame::Tile;
using CoreGame::CoreGameEnums::UnitTypeEnum;
using Torvane::Utils::Serializable::BinarySerialization;
namespace Items = PhaseEvents::Items;

struct BigMatch {
  static constexpr int Size = 100;
  Torvane::Core::View::Testing::RecordingViews views;
  BenchSupport::Queue queue;
  BenchSupport::Clock clock;
  std::unique_ptr<CorePlay> play;
  Testing::TestStateBuilder b{Size, Size};
  std::shared_ptr<CoreGame::Player> me, red;

  BigMatch() {
    b.State().GameSettings = BenchSupport::ShippedSettings();
    if (!b.State().GameSettings) throw std::runtime_error("the shipped settings files could not be read");
    me = b.AddPlayer(CoreGame::PlayerId("5A3F"));
    red = b.AddPlayer(CoreGame::PlayerId("Red"), CoreGame::TypePlayerEnum::Bot);
    // 20 cities of 500 tiles (a 25 x 20 block each): 10,000 tiles.
    for (int i = 0; i < 20; ++i) {
      const int x0 = (i % 4) * 25, y0 = (i / 4) * 20;
      auto city = b.AddCity(*me, Tile(x0 + 12, y0 + 10), 0);
      for (int x = x0; x < x0 + 25; ++x) {
        for (int y = y0; y < y0 + 20; ++y) {
          city->Territory.Add(Tile(x, y));
          me->OwnedTerritory.Add(Tile(x, y));
        }
      }
    }
    for (int i = 0; i < 100; ++i) b.AddUnit(*me, UnitTypeEnum::Warrior, Tile(i, (i * 7) % Size));
    for (int i = 0; i < 6; ++i) b.AddCity(*red, Tile(5 + 15 * i, 55), 2);
    for (int i = 0; i < 60; ++i) b.AddUnit(*red, UnitTypeEnum::Warrior, Tile(i, 50 + i % 10));
    for (int x = 0; x < Size; ++x) {
      for (int y = 0; y < Size; ++y) me->VisibleTerritory.Add(Tile(x, y));
    }
    auto client = BinarySerialization::GetCopy(
        Torvane::CoreGameLogic::CoreRules::CalculateFilterGameState::Calculate(b.State(), me->Id, false));
    MatchServices services;
    services.Views = &views;
    services.Main = &queue;
    services.Scheduler = &clock;
    play = std::make_unique<CorePlay>(services);
    play->StartGame(me->Id, client, std::make_shared<BenchSupport::Quiet>());
    play->State.Set(CorePlayState::Upkeep);
  }
  ~BigMatch() { play->QuitGame(); }
  CoreGame::Player& User() { return play->UserPlayer(); }
};

// What the user sees in the block of 40 x 50 tiles from x0: cells, the rival's cities and units.
std::shared_ptr<Items::SeenTilesContentsPhaseEvent> SeenBlock(BigMatch& g, int x0) {
  auto seen = std::make_shared<Items::SeenTilesContentsPhaseEvent>();
  seen->PlayerId = g.me->Id;
  const auto& state = g.b.State();
  for (int x = x0; x < x0 + 40; ++x) {
    for (int y = 30; y < 80; ++y) {
      const Tile t(x, y);
      seen->VisibleTiles.Add(t);
      auto cell = std::make_shared<Items::TileCell>();
      cell->tile = t;
      cell->cell = state.Map->MapCells.Get(t);
      seen->CellsData.push_back(cell);
    }
  }
  for (const auto& city : g.red->Cities.Values()) {
    if (seen->VisibleTiles.Contains(city->Position)) seen->Cities.push_back(city);
  }
  for (const auto& unit : g.red->Units.Values()) {
    if (seen->VisibleTiles.Contains(unit->Position)) seen->Units.push_back(unit);
  }
  return BinarySerialization::GetCopy(seen);  // the event as the reader makes it
}

// The turn's first seen-tiles event, the sight moved by 20 columns: 1,000 tiles new, 1,000 gone.
void BM_SeenTilesEvent2000(benchmark::State& st) {
  BigMatch g;
  const std::shared_ptr<Items::SeenTilesContentsPhaseEvent> blocks[] = {SeenBlock(g, 10), SeenBlock(g, 30)};
  auto& handler = g.play->ActionHandler->Seen();
  auto& turn = g.play->GameState->TurnInfo->TurnNumber;
  handler.Handle(blocks[1], {});
  int i = 0;
  for (auto _ : st) {
    ++turn;
    handler.Handle(blocks[i++ % 2], {});
  }
  st.counters["cells"] = static_cast<double>(blocks[0]->CellsData.size());
}
BENCHMARK(BM_SeenTilesEvent2000)->Unit(benchmark::kMillisecond);

// The authority's copy of the user's record with its territories changed: every city one tile
// traded for another (same count), the owned territory too, one unit moved, the coins.
std::shared_ptr<CoreGame::Player> Changed(const CoreGame::Player& user, int shift) {
  auto copy = BinarySerialization::GetCopy(std::make_shared<CoreGame::Player>(user));
  for (const auto& city : copy->Cities.Values()) {
    const Tile first = city->Territory[0];
    city->Territory.Remove(first);
    city->Territory.Add(Tile(first.X, first.Y + 100 + shift));
  }
  copy->OwnedTerritory.Remove(Tile(0, 0));
  copy->OwnedTerritory.Add(Tile(0, 100 + shift));
  auto unit = *copy->Units.Values().begin();
  unit->Position = Tile(unit->Position.X, (unit->Position.Y + 1 + shift) % 100);
  copy->Coins.SetValue(copy->Coins.GetValue() + 10 + shift);
  return copy;
}

void BM_SyncUserPlayerNoRepair10000(benchmark::State& st) {
  BigMatch g;
  const auto server = BinarySerialization::GetCopy(std::make_shared<CoreGame::Player>(g.User()));
  std::size_t lines = 0;
  for (auto _ : st) {
    UserPlayerSyncer syncer(*g.play);
    syncer.Sync(*server);
    lines += syncer.DesyncLines().size();
  }
  st.counters["lines"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SyncUserPlayerNoRepair10000)->Unit(benchmark::kMillisecond);

void BM_SyncUserPlayerRepairs10000(benchmark::State& st) {
  BigMatch g;
  const std::shared_ptr<CoreGame::Player> servers[] = {Changed(g.User(), 0), Changed(g.User(), 1)};
  std::size_t lines = 0;
  int i = 0;
  for (auto _ : st) {
    UserPlayerSyncer syncer(*g.play);
    syncer.Sync(*servers[i++ % 2]);
    lines += syncer.DesyncLines().size();
  }
  st.counters["lines"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SyncUserPlayerRepairs10000)->Unit(benchmark::kMillisecond);

// The whole state brought to an authoritative copy whose players' territories differ by a tile.
void BM_UpdateGameStateToActual10000(benchmark::State& st) {
  BigMatch g;
  std::shared_ptr<CoreGame::GameState> actuals[2];
  for (int k = 0; k < 2; ++k) {
    actuals[k] = BinarySerialization::GetCopy(g.play->GameState);
    auto& user = *actuals[k]->Players.At(g.me->Id);
    user.OwnedTerritory.Remove(Tile(k, 0));
    user.OwnedTerritory.Add(Tile(k, 100));
  }
  int i = 0;
  for (auto _ : st) g.play->Actualizer->UpdateGameStateToActual(*actuals[i++ % 2]);
}
BENCHMARK(BM_UpdateGameStateToActual10000)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
