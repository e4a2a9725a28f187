// The single-player save point at the start of each planning, for a 30 x 30 match of four bots
// (turn 10) and a 100 x 100 match of eight bots (turn 15): what the Loader thread does (the deep
// copy of the state and the packing of the file's text) and what is left for the main thread
// (storing the record and the persistence service's per-frame staging of the file), with the
// main thread's cost had the text been packed there.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>

#include <unistd.h>

#include "app/Executor.h"
#include "app_base/RandomExtension.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "match_runner/MatchRunner.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "offline_host/SingleGameStoreAdapter.h"
#include "offline_host/SingleGameStoreConverters.h"
#include "offline_host/StoredRandom.h"
#include "turn_engine/controller/CoreGameController.h"
#include "persistence/adapters/TorvaneBinarySerializer.h"
#include "platform/EngineLog.h"

namespace {

using namespace Torvane::OfflineHost;
using Torvane::Apps::MatchRunner::MatchPlan;
using Torvane::Apps::MatchRunner::MatchRunner;
using Torvane::CommonsEntity::CoreGame::ServerGameState;
using Torvane::Utils::Serializable::BinarySerialization;

const std::shared_ptr<ServerGameState>& StateOf(int side) {
  static std::map<int, std::shared_ptr<ServerGameState>> states;
  auto& state = states[side];
  if (state) return state;
  const auto folder = std::filesystem::path(TORVANE_SOURCE_DIR) / "resources" / "ConfigFiles";
  const auto settings = Torvane::CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder(folder);
  MatchPlan plan;
  plan.Seed = 7;
  plan.Size = Torvane::CommonsEntity::GameSettings::Map::MapSizeEnum::XL;
  plan.Side = side;
  plan.TurnLimit = 1000;
  plan.Bots.resize(side >= 100 ? 8 : 4);
  MatchRunner runner(*settings, plan);
  while (runner.State().TurnInfo->TurnNumber < (side >= 100 ? 15 : 10)) runner.PlayTurn();
  state = BinarySerialization::GetCopy(runner.Controller().ServerGameState);
  state->GameInfo->TypeGame = Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum::Singleplayer;
  return state;
}

std::shared_ptr<SingleStoredGameState> RecordOf(const std::shared_ptr<ServerGameState>& state) {
  auto record = std::make_shared<SingleStoredGameState>();
  record->State = BinarySerialization::GetCopy(state);
  record->RandomPosition = StoreRandom(7, Torvane::Core::RandomExtension(7));
  return record;
}

void BM_SavePointLoaderThread(benchmark::State& st) {
  const auto& state = StateOf(static_cast<int>(st.range(0)));
  std::size_t bytes = 0;
  for (auto _ : st) {
    auto record = RecordOf(state);
    auto packed = PackedStoredGame::Pack(record);
    bytes = packed->Whole.size();
    benchmark::DoNotOptimize(packed);
  }
  st.counters["packed_bytes"] = static_cast<double>(bytes);
}

class DiscardingExecutor final : public Torvane::Core::IExecutor<std::function<void()>> {
 public:
  void Run(std::function<void()>) override {}
};

// The main thread's part: the store takes the record, the service stages the dirty file.
void MainThread(benchmark::State& st, bool packedBefore) {
  const auto& state = StateOf(static_cast<int>(st.range(0)));
  Torvane::Platform::EngineLog::SetSink([](Torvane::Platform::LogType, const std::string&, const std::string&) {});
  const auto folder = std::filesystem::temp_directory_path() / ("torvane-offline-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  SingleGameStoreAdapter store;
  DiscardingExecutor disk;
  Torvane::Serialize::TorvaneBinarySerializer::Options o;
  o.Adapters = {&store};
  o.Executor = &disk;
  o.DataFolder = folder;
  Torvane::Serialize::TorvaneBinarySerializer service(std::move(o));
  service.Initialize();
  for (auto _ : st) {
    st.PauseTiming();
    auto record = RecordOf(state);
    auto packed = packedBefore ? PackedStoredGame::Pack(record) : nullptr;
    st.ResumeTiming();
    store.SaveRecord(std::move(record), std::move(packed));
    service.SaveDirty();
  }
  std::filesystem::remove_all(folder);
}

void BM_SavePointMainThread(benchmark::State& st) { MainThread(st, true); }
void BM_SavePointMainThreadPackingThere(benchmark::State& st) { MainThread(st, false); }

BENCHMARK(BM_SavePointLoaderThread)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePointMainThread)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePointMainThreadPackingThere)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
