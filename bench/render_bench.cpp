// Frames of a full board in a real window (run under a display, such as Xvfb): a 30 x 30 tile
// board with 100 units and 20 switched-off lights, and a HUD of 200 panels and 50 text labels,
// drawn at 1280 x 720 with each driver. Reports frames per second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include <unistd.h>

#include "DemoScene.h"
#include "platform/Engine.h"
#include "platform_render/Window.h"

namespace {

using namespace Torvane;

void BoardFrames(benchmark::State& state, Platform::Render::DriverKind driver) {
  Platform::EngineOptions options;
  options.DataFolder = std::filesystem::temp_directory_path() / ("torvane-render-bench-" + std::to_string(::getpid()));
  options.FixedDeltaTime = 1.0f / 60;
  Platform::Engine engine(options);
  Platform::Render::WindowOptions look;
  look.Title = "render bench";
  look.Width = 1280;
  look.Height = 720;
  look.Resizable = false;
  look.Driver = driver;
  std::unique_ptr<Platform::Render::Window> window;
  try {
    window = std::make_unique<Platform::Render::Window>(engine, look);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  if (window->Driver() != driver) {
    state.SkipWithError("driver not available");
    return;
  }
  SceneDemo::BuildBoard(engine, {.Side = 30, .Units = 100, .DarkLights = 20});
  SceneDemo::BuildHud(engine, 200, 50, "Turn 12");
  for (int i = 0; i < 3; ++i) window->Frame();  // glyphs and meshes made once
  for (auto _ : state) window->Frame();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  std::error_code ec;
  std::filesystem::remove_all(options.DataFolder, ec);
}

void BM_RenderBoardSoftware(benchmark::State& state) { BoardFrames(state, Platform::Render::DriverKind::Software); }
void BM_RenderBoardOpenGL(benchmark::State& state) { BoardFrames(state, Platform::Render::DriverKind::OpenGL); }

BENCHMARK(BM_RenderBoardSoftware)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderBoardOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
