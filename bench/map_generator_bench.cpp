// Generation of a complete map, every size with 4 players, from the shipped settings.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <exception>
#include <memory>

#include "map_generator/SeededMap.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"
#include "platform/Resources.h"

namespace {

using Torvane::CommonsEntity::GameSettings::Map::MapSizeEnum;
using Torvane::CommonsEntity::Map::FractalMapUiType;
using Torvane::CoreGameLogic::MapGeneratorLogic::SeededMap;

// Times whole-map generation for each pairing of size and kind. The settings are loaded on the
// first call and held by a static pointer, which keeps the returned reference valid for later
// calls.
const Torvane::CommonsEntity::GameSettings::Map::MapSettings& Settings() {
  static const auto settings =
      Torvane::CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder(Torvane::Platform::Resources::Root() / "ConfigFiles");
  return *settings->MapSettings;
}

void BM_GenerateMap(benchmark::State& state) {
  const auto size = static_cast<MapSizeEnum>(state.range(0));
  const auto kind = static_cast<FractalMapUiType>(state.range(1));
  std::int32_t seed = 1;
  std::int64_t failed = 0;
  for (auto _ : state) {
    try {
      // The seed rises before Make runs, so a seed that throws is not tried again. Seeds restart
      // at 1 on each call of the function.
      auto made = SeededMap::Make(Settings(), seed++, size, "Default", kind, 4);
      benchmark::DoNotOptimize(made.Map);
    } catch (const std::exception&) {
      ++failed;  // every attempt of a stage failed: timed all the same
    }
  }
  // Averaged over the iterations: 3 failures in 60 iterations show as 0.05.
  state.counters["failed"] = benchmark::Counter(static_cast<double>(failed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GenerateMap)
    ->ArgNames({"size", "kind"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 2}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
