// Frames of a match-sized scene in a real window (run under a display, such as Xvfb): the board
// of the board benchmark (30 x 30 tiles, 100 units, 20 switched-off lights), 300 indicators
// over it (world-space canvases with a bar, an icon and a label each) and a HUD of 200
// elements (150 panels, 50 labels), at 1280 x 720 with each driver. Reports frames per second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include <unistd.h>

#include "DemoScene.h"
#include "platform/Engine.h"
#include "platform_render/Pixels.h"
#include "platform_render/Window.h"

namespace {

using namespace Torvane;

void IndicatorFrames(benchmark::State& state, Platform::Render::DriverKind driver) {
  Platform::EngineOptions options;
  const auto scratch = std::filesystem::temp_directory_path() / ("torvane-canvas-bench-" + std::to_string(::getpid()));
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
  look.Title = "canvas bench";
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
  const SceneDemo::BoardLayout board{.Side = 30, .Units = 100, .DarkLights = 20};
  SceneDemo::BuildBoard(engine, board);
  SceneDemo::BuildIndicators(engine, board, 300, "unit");
  SceneDemo::BuildHud(engine, 150, 50, "Turn 12");
  for (int i = 0; i < 3; ++i) window->Frame();  // glyphs, textures and meshes made once
  if (const char* shot = std::getenv("TORVANE_BENCH_SCREENSHOT")) window->SaveScreenshot(shot);
  for (auto _ : state) window->Frame();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  window.reset();
  std::error_code ec;
  std::filesystem::remove_all(scratch, ec);
}

void BM_RenderIndicatorsSoftware(benchmark::State& state) {
  IndicatorFrames(state, Platform::Render::DriverKind::Software);
}
void BM_RenderIndicatorsOpenGL(benchmark::State& state) { IndicatorFrames(state, Platform::Render::DriverKind::OpenGL); }

BENCHMARK(BM_RenderIndicatorsSoftware)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderIndicatorsOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
