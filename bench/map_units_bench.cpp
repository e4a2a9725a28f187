// The units on the match map in a real window (run under a display, such as Xvfb), 1280 x 720:
// - UnitsFrame/units:400/ground/zoom/opengl: frames of a 30 x 30 map with 400 units of every
//   class, all walking from tile to tile; ground 1 draws the grassland, 0 leaves the ground out
//   (the units' own cost); zoom 0 is the rig's start zoom over the map centre, 1 the whole map
//   in view; opengl 0 the software driver, 1 OpenGL (see SceneBench::DriverOf).
//   Reports frames per second, the renderers, and of the last frame the moving meshes merged
//   into the CPU-lit batch, that batch's draws and the meshes left out as too small.
// - CityPlan/5: one level-5 city's building plan (seeded, with a monument).
#include <benchmark/benchmark.h>

#include <memory>

#include "MatchFakes.h"
#include "SceneBench.h"
#include "ScriptedController.h"
#include "map_scene/CameraNavigation.h"
#include "map_scene/LightManager.h"
#include "map_scene/MapRenderManager.h"
#include "map_scene/city/CityBuildingPlan.h"
#include "model/results/FoundPath.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/testing/TestStateBuilder.h"
#include "platform/Engine.h"
#include "platform_render/SceneRegistry.h"
#include "platform_render/Window.h"

namespace {

using namespace Torvane;
using namespace Torvane::Quarn::Game::MapRender;
using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using CommonsEntity::CoreGame::Tile;

struct UnitsScene {
  CommonsEntity::Testing::TestStateBuilder builder;
  MatchClientTests::Services services;
  MatchClient::CorePlay play{services.Wiring()};
  std::shared_ptr<MatchClientTests::ScriptedController> transport = std::make_shared<MatchClientTests::ScriptedController>();
  std::unique_ptr<Platform::Engine> engine;
  std::unique_ptr<Platform::Render::Window> window;
  MapRenderManager* map = nullptr;
  CameraNavigation* camera = nullptr;
  std::vector<std::shared_ptr<CommonsEntity::CoreGame::Unit>> units;
  int step = 0;

  UnitsScene(int count, bool ground, Platform::Render::DriverKind driver = Platform::Render::DriverKind::Software)
      : builder(30, 30, ground ? CommonsEntity::Map::TerrainTypeEnum::Grassland : CommonsEntity::Map::TerrainTypeEnum::Void) {
    auto user = builder.AddPlayer(CommonsEntity::CoreGame::PlayerId("U"));
    auto enemy = builder.AddPlayer(CommonsEntity::CoreGame::PlayerId("E"), CommonsEntity::CoreGame::TypePlayerEnum::Bot,
                                   CommonsEntity::CoreGame::TribesEnum::Persians);
    for (int x = 0; x < 30; ++x) {
      for (int y = 0; y < 30; ++y) {
        user->ExploredTerritory.Add(Tile(x, y));
        user->VisibleTerritory.Add(Tile(x, y));
      }
    }
    static const auto settings = CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles")->GetDefaultGameSettings();
    const UnitTypeEnum kinds[] = {UnitTypeEnum::Warrior, UnitTypeEnum::Archer, UnitTypeEnum::Spearman, UnitTypeEnum::Thief,
                                  UnitTypeEnum::Catapult, UnitTypeEnum::King, UnitTypeEnum::Adept, UnitTypeEnum::Golem};
    for (int i = 0; i < count; ++i) {
      const Tile at((i * 7) % 30, (i * 13 + i / 30) % 30);
      units.push_back(builder.AddUnit(i % 2 == 0 ? *user : *enemy, kinds[i % 8], at));
    }
    builder.StatePtr()->GameSettings = settings;
    play.GameState = builder.StatePtr();
    play.PlayerId = user->Id;
    play.CoreController = transport;
    engine = std::make_unique<Platform::Engine>(SceneBench::Engine());
    window = std::make_unique<Platform::Render::Window>(*engine, SceneBench::Window("units bench", driver));
    SceneBench::RequireDriver(*window, driver);
    map = &engine->CreateObject<MapRenderManager>("Map");
    camera = &engine->CreateObject<CameraNavigation>("CameraRig");
    auto& lights = engine->CreateObject<LightManager>("Lights");
    map->Bind(play);
    camera->Bind(play, map->mapDimension);
    lights.Bind(play);
    play.MapEvents.Fire(MatchClient::MapEventType::Init, std::any(play.MapData()));
    for (int i = 0; i < 200 && play.InitLogic->InitialisingRendererCount() > 0; ++i) Frame();
  }
  ~UnitsScene() {
    window.reset();
    engine.reset();
  }
  // Every 40 frames a quarter of the units walk one tile on.
  void Frame() {
    if (!units.empty() && ++step % 10 == 0) {
      const std::size_t quarter = (static_cast<std::size_t>(step) / 10) % 4;
      for (std::size_t i = quarter; i < units.size(); i += 4) {
        auto& u = *units[i];
        const Tile from = u.Position;
        const Tile to((from.X + 1) % 30, from.Y);
        u.Position = to;
        u.Events.Fire(CommonsEntity::CoreGame::UnitEventType::Move, std::any(CommonsEntity::PathFinder::FoundPath{from, to, {to}}));
      }
    }
    window->Frame();
    services.Frames.NextFrame();
  }
};

void BM_UnitsFrame(benchmark::State& state) {
  std::unique_ptr<UnitsScene> scene;
  try {
    scene = std::make_unique<UnitsScene>(static_cast<int>(state.range(0)), state.range(1) != 0,
                                         SceneBench::DriverOf(state.range(3)));
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  if (state.range(2) != 0) scene->camera->SetZoom(4.5f, 4.5f / scene->camera->GetZoom());
  for (int i = 0; i < 60; ++i) scene->Frame();
  for (auto _ : state) scene->Frame();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["renderers"] = static_cast<double>(scene->engine->System<Platform::Render::SceneRegistry>().Renderers().size());
  state.counters["units"] = static_cast<double>(scene->map->unitsRender->elements.size());
  // The last frame's moving meshes: merged into the CPU-lit batch, its draws, left out as too small.
  const auto& drawn = scene->window->Stats();
  state.counters["merged"] = drawn.MeshesMerged;
  state.counters["draws"] = drawn.MovingDraws;
  state.counters["small"] = drawn.MeshesTooSmall;
}
BENCHMARK(BM_UnitsFrame)
    ->Args({400, 1, 0, 0})
    ->Args({400, 0, 0, 0})
    ->Args({400, 1, 1, 0})
    ->Args({400, 0, 1, 0})
    ->Args({400, 1, 0, 1})
    ->Args({400, 1, 1, 1})
    ->ArgNames({"units", "ground", "zoom", "opengl"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_CityPlan(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  std::int32_t seed = 1;
  std::size_t houses = 0;
  for (auto _ : state) {
    CityRender::CityRandom random(seed++);
    const auto plan = CityRender::PlanCity(random, level, true);
    houses += plan.ListHouses.size();
    benchmark::DoNotOptimize(houses);
  }
}
BENCHMARK(BM_CityPlan)->Arg(5)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
