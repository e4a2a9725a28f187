// A whole settings update from the repository's sheets into a scratch folder: every part the
// tool reads, from the live set and the ad rewards of the set that has them. Fails (exit 1) when
// one update takes 2 s or more.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <unistd.h>

#include "settings_sheets/GameSettingsUpdater.h"

namespace {

using namespace Torvane::CoreGameLogic::GameSettingsUpdater;
using Torvane::CommonsEntity::GameSettings::TypeGameSettingsEnum;

double slowestSeconds = 0;

void BM_WholeUpdateFromTheSheets(benchmark::State& state) {
  SheetOrigin origin;
  origin.Folder = std::filesystem::path(TORVANE_SOURCE_DIR) / "settings-sheets";
  SettingsDownloader::SetOrigin(origin);
  const auto out = std::filesystem::temp_directory_path() / ("settings-update-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(out);
  std::vector<TypeGameSettingsEnum> live;
  for (const auto& p : GameSettingsUpdater::Parsers()) {
    if (p->TypeParse() != TypeGameSettingsEnum::AdsRewards) live.push_back(p->TypeParse());
  }
  GameSettingsUpdater updater({out});
  for (auto _ : state) {
    const auto started = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(updater.UpdateCustomListSettings(GoogleDocsSettingsType::ProdSettings, live, false));
    benchmark::DoNotOptimize(updater.UpdateCustomListSettings(GoogleDocsSettingsType::MiniMetaSettings,
                                                              {TypeGameSettingsEnum::AdsRewards}, false));
    slowestSeconds = std::max(slowestSeconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  }
  std::filesystem::remove_all(out);
}
BENCHMARK(BM_WholeUpdateFromTheSheets)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (slowestSeconds >= 2.0) {
    std::cerr << "settings_update_bench: an update took " << slowestSeconds << " s (limit 2 s)\n";
    return 1;
  }
  return 0;
}
