// The match map in a real window (run under a display, such as Xvfb), 1280 x 720, the software
// driver unless told otherwise:
// - Frame/side:30|60/opengl:0|1/night:0|1: frames of a mid-game match (two bots, 12 turns) with
//   its units on a 30 x 30 and a 60 x 60 map, at the rig's start zoom, with the software driver
//   (0) or OpenGL (1; see SceneBench::DriverOf), by day (drawn as it is) or by night (graded,
//   and with OpenGL smoothed); reports frames per second, the chunks' triangles in view and the
//   meshes drawn on their own (the units).
// - Build/100: the whole build of a 100 x 100 map, every layer, frame by frame until the last
//   layer has finished; reports the frames it took.
// - UpdateBorders, Highlights: redrawing the borders and recomputing the resource highlights of
//   a user whose territory spans 1,600 tiles.
#include <benchmark/benchmark.h>

#include <memory>

#include "MatchFakes.h"
#include "SceneBench.h"
#include "ScriptedController.h"
#include "map_scene/CameraNavigation.h"
#include "map_scene/LightManager.h"
#include "map_scene/MapRenderManager.h"
#include "model/state/city/City.h"
#include "model/state/player/Player.h"
#include "platform/Engine.h"
#include "platform_render/SceneRegistry.h"
#include "platform_render/Window.h"

namespace {

using namespace Torvane;
using namespace Torvane::Quarn::Game::MapRender;
using SceneBench::GameState;
using SceneBench::PlayerId;

struct Scene {
  MatchClientTests::Services services;
  MatchClient::CorePlay play{services.Wiring()};
  std::shared_ptr<MatchClientTests::ScriptedController> transport = std::make_shared<MatchClientTests::ScriptedController>();
  std::unique_ptr<Platform::Engine> engine;
  std::unique_ptr<Platform::Render::Window> window;
  MapRenderManager* map = nullptr;

  Scene(std::shared_ptr<GameState> state, const PlayerId& user,
        Platform::Render::DriverKind driver = Platform::Render::DriverKind::Software,
        MatchClient::DayPart part = MatchClient::DayPart::Day) {
    play.GameState = std::move(state);
    play.DayPart.Set(part);
    play.PlayerId = user;
    play.CoreController = transport;
    engine = std::make_unique<Platform::Engine>(SceneBench::Engine());
    window = std::make_unique<Platform::Render::Window>(*engine, SceneBench::Window("map bench", driver));
    SceneBench::RequireDriver(*window, driver);
    map = &engine->CreateObject<MapRenderManager>("Map");
    auto& camera = engine->CreateObject<CameraNavigation>("CameraRig");
    auto& lights = engine->CreateObject<LightManager>("Lights");
    map->Bind(play);
    camera.Bind(play, map->mapDimension);
    lights.Bind(play);
  }
  ~Scene() {
    window.reset();
    engine.reset();
  }
  void Frame() {
    window->Frame();
    services.Frames.NextFrame();
  }
  bool Building() const { return play.InitLogic->InitialisingRendererCount() > 0; }
  // Fires the map build and steps until every layer is done; answers the frames it took.
  int Build() {
    play.MapEvents.Fire(MatchClient::MapEventType::Init, std::any(play.MapData()));
    int frames = 0;
    while (Building() && frames < 1000) {
      Frame();
      ++frames;
    }
    return frames;
  }
};

void BM_MapSceneFrame(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  auto [match, user] = SceneBench::Played(side, 12);
  std::unique_ptr<Scene> scene;
  try {
    scene = std::make_unique<Scene>(match, user, SceneBench::DriverOf(state.range(1)),
                                    state.range(2) != 0 ? MatchClient::DayPart::Night : MatchClient::DayPart::Day);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  scene->Build();
  for (int i = 0; i < 60; ++i) scene->Frame();
  for (auto _ : state) scene->Frame();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["objects"] = static_cast<double>(scene->engine->System<Platform::Render::SceneRegistry>().Renderers().size());
  const auto& drawn = scene->window->Stats();
  state.counters["chunks"] = drawn.StaticChunks;
  state.counters["in_view"] = drawn.ChunksDrawn;
  state.counters["alone"] = drawn.MeshesDrawn;
  state.counters["triangles"] = drawn.ChunkTriangles;
}
BENCHMARK(BM_MapSceneFrame)->ArgsProduct({{30, 60}, {0, 1}, {0, 1}})->ArgNames({"side", "opengl", "night"})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MapBuild(benchmark::State& state) {
  auto [match, user] = SceneBench::Played(100, 0);
  std::unique_ptr<Scene> scene;
  try {
    scene = std::make_unique<Scene>(match, user);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  int frames = 0;
  for (auto _ : state) frames = scene->Build();
  state.counters["frames"] = frames;
  state.counters["objects"] = static_cast<double>(scene->engine->System<Platform::Render::SceneRegistry>().Renderers().size());
}
BENCHMARK(BM_MapBuild)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// A user whose first city claims a 40 x 40 block of a 100 x 100 map.
struct LargeTerritory {
  std::unique_ptr<Scene> scene;
  LargeTerritory() {
    auto [match, user] = SceneBench::Played(100, 3);
    auto& player = *match->Players.At(user);
    auto& city = *player.Cities.begin()->second;
    for (int x = 30; x < 70; ++x) {
      for (int y = 30; y < 70; ++y) {
        const CommonsEntity::CoreGame::Tile t(x, y);
        if (!player.OwnedTerritory.Contains(t)) player.OwnedTerritory.Add(t);
        if (!city.Territory.Contains(t)) city.Territory.Add(t);
        if (!player.VisibleTerritory.Contains(t)) player.VisibleTerritory.Add(t);
      }
    }
    scene = std::make_unique<Scene>(match, user);
    scene->Build();
  }
};

void BM_UpdateBorders(benchmark::State& state) {
  LargeTerritory large;
  for (auto _ : state) {
    large.scene->map->citiesBordersRender->UpdateBorders();
    // The replaced pieces are freed at the end of a frame.
    state.PauseTiming();
    large.scene->engine->Frame();
    state.ResumeTiming();
  }
  state.counters["pieces"] = large.scene->map->citiesBordersRender->PieceCount();
}
BENCHMARK(BM_UpdateBorders)->Unit(benchmark::kMillisecond);

void BM_HighlightRecompute(benchmark::State& state) {
  LargeTerritory large;
  for (auto _ : state) {
    large.scene->map->highlightsManager->HighlightAllPlayerTerritory();
    state.PauseTiming();
    large.scene->engine->Frame();
    state.ResumeTiming();
  }
  state.counters["highlights"] = large.scene->map->highlightsManager->HighlightCount();
}
BENCHMARK(BM_HighlightRecompute)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
