// Frames of a full board in a real window (run under a display, such as Xvfb), drawn at
// 1280 x 720 with each driver; each reports frames per second:
// - Board: a 30 x 30 tile board with 100 units and 20 switched-off lights, and a HUD of 200
//   panels and 50 text labels.
// - Indicators: the board with 300 indicators over it (world-space canvases with a bar, an icon
//   and a label each) and a HUD of 200 elements (150 panels, 50 labels).
// - Shadows: the board alone with the sun's shadows off, low and high (soft).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include <unistd.h>

#include "DemoScene.h"
#include "platform/Engine.h"
#include "platform_render/Pixels.h"
#include "platform_render/SceneRegistry.h"
#include "platform_render/Window.h"

namespace {

using namespace Torvane;

// The board; with `indicators`, 300 indicators over it and a HUD of 200 elements; with
// `shadows` -1 and no indicators, the board benchmark's HUD; `shadows` 0 to 2: the board alone
// at that shadow quality, with a soft-shadowed sun.
void Frames(benchmark::State& state, Platform::Render::DriverKind driver, bool indicators, int shadows) {
  Platform::EngineOptions options;
  const auto scratch = std::filesystem::temp_directory_path() / ("torvane-render-bench-" + std::to_string(::getpid()));
  options.DataFolder = scratch / "data";
  options.FixedDeltaTime = 1.0f / 60;
  Platform::Engine engine(options);
  // The indicators' icon: a 16 x 16 light disc.
  Platform::Render::Pixels icon;
  icon.Width = icon.Height = 16;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const bool in = (x - 7.5f) * (x - 7.5f) + (y - 7.5f) * (y - 7.5f) < 56;
      icon.Rgba.insert(icon.Rgba.end(), {240, 240, 240, static_cast<std::uint8_t>(in ? 255 : 0)});
    }
  }
  std::filesystem::create_directories(scratch / "textures");
  icon.SavePng(scratch / "textures" / "unit.png");
  Platform::Render::WindowOptions look;
  look.Title = "render bench";
  look.Width = 1280;
  look.Height = 720;
  look.Resizable = false;
  look.Driver = driver;
  look.TextureFolder = scratch / "textures";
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
  const SceneDemo::BoardLayout board{.Side = 30, .Units = 100, .DarkLights = 20, .Shadows = shadows >= 0};
  SceneDemo::BuildBoard(engine, board);
  if (indicators) {
    SceneDemo::BuildIndicators(engine, board, 300, "unit");
    SceneDemo::BuildHud(engine, 150, 50, "Turn 12");
  } else if (shadows < 0) {
    SceneDemo::BuildHud(engine, 200, 50, "Turn 12");
  }
  if (shadows >= 0) {
    engine.System<Platform::Render::SceneRegistry>().Shadows = static_cast<Platform::Render::ShadowQuality>(shadows);
  }
  for (int i = 0; i < 3; ++i) window->Frame();  // glyphs, textures and meshes made once
  if (const char* shot = std::getenv("TORVANE_BENCH_SCREENSHOT")) window->SaveScreenshot(shot);
  for (auto _ : state) window->Frame();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  window.reset();
  std::error_code ec;
  std::filesystem::remove_all(scratch, ec);
}

using Platform::Render::DriverKind;

void BM_RenderBoardSoftware(benchmark::State& state) { Frames(state, DriverKind::Software, false, -1); }
void BM_RenderBoardOpenGL(benchmark::State& state) { Frames(state, DriverKind::OpenGL, false, -1); }

void BM_RenderIndicatorsSoftware(benchmark::State& state) { Frames(state, DriverKind::Software, true, -1); }
void BM_RenderIndicatorsOpenGL(benchmark::State& state) { Frames(state, DriverKind::OpenGL, true, -1); }
// Argument: the shadow quality (0 off, 1 low, 2 high).
void BM_RenderShadowsSoftware(benchmark::State& state) {
  Frames(state, DriverKind::Software, false, static_cast<int>(state.range(0)));
}
void BM_RenderShadowsOpenGL(benchmark::State& state) {
  Frames(state, DriverKind::OpenGL, false, static_cast<int>(state.range(0)));
}

BENCHMARK(BM_RenderBoardSoftware)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderBoardOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderIndicatorsSoftware)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderIndicatorsOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderShadowsSoftware)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderShadowsOpenGL)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
