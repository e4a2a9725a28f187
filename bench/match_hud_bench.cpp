// The match screen in a real window (run under a display, such as Xvfb), 1280 x 720, with the
// software driver (opengl:0) or OpenGL (opengl:1; see SceneBench::DriverOf), on a mid-game
// match (two bots, 12 turns) on a 30 x 30 map in its planning phase, the rails bar holding the
// user's units and cities (TORVANE_BENCH_SCREENSHOT=file.png keeps the last frame):
// - ScreenFrame: a frame of the whole screen, the map under the HUD; reports frames per second.
// - HudFrame: the same HUD without the map layers' models (the HUD's own share of a frame).
// Both report `railsRebuilds`, the rails bar's layout rebuilds per frame once it has settled
// (0: nothing is laid out again on frames where nothing changed), and `uiDraws` and `glyphs`,
// the last frame's 2D calls to the driver and the glyphs drawn in them.
// - TechTreeOpen: the technology tree opened over that HUD (bound to the match, its lines made
//   and its pooled elements bound), drawn once and closed again; `elementsMade` counts the
//   elements made over the whole run (the pool's, so one tree's worth).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "MatchFakes.h"
#include "SceneBench.h"
#include "ScriptedController.h"
#include "map_scene/MapRenderManager.h"
#include "match_client/InitCorePlayLogic.h"
#include "match_client/RailsChains.h"
#include "match_hud/GameUiView.h"
#include "match_hud/GameViewController.h"
#include "match_hud/RailsView.h"
#include "match_hud/tech/TechTree.h"
#include "match_hud/tech/TechTreeView.h"
#include "match_runner/MatchRunner.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform_render/SceneRegistry.h"
#include "platform_render/Window.h"
#include "platform_templates/TemplateStore.h"
#include "ui_toolkit/view/ViewPoolApi.h"

namespace {

using namespace Torvane;
using SceneBench::GameState;
using SceneBench::PlayerId;
using Quarn::Game::Ui::GameViewController;

struct Screen {
  MatchClientTests::Services services;
  MatchClient::CorePlay play{services.Wiring()};
  std::shared_ptr<MatchClientTests::ScriptedController> transport = std::make_shared<MatchClientTests::ScriptedController>();
  std::unique_ptr<Platform::Engine> engine;
  std::unique_ptr<Platform::Render::Window> window;
  Platform::Templates::TemplateStore store;
  std::unique_ptr<Common::Quarn::Api::Pools::ViewPoolApi> pool;
  GameViewController* screen = nullptr;

  Screen(std::shared_ptr<GameState> state, const PlayerId& user, bool map,
         Platform::Render::DriverKind driver = Platform::Render::DriverKind::Software) {
    Platform::Resources::SetRoot("resources");
    play.GameState = std::move(state);
    play.PlayerId = user;
    play.CoreController = transport;
    engine = std::make_unique<Platform::Engine>(SceneBench::Engine());
    window = std::make_unique<Platform::Render::Window>(*engine, SceneBench::Window("match hud bench", driver));
    SceneBench::RequireDriver(*window, driver);
    pool = std::make_unique<Common::Quarn::Api::Pools::ViewPoolApi>(*engine);  // the rails items come from it
    pool->SetRoot(&engine->NewObject("AppManager").GetTransform());
    auto& object = store.Instantiate("Templates/UI/Game/CoreGameScreen", nullptr);
    screen = object.GetComponent<GameViewController>();
    if (!map) screen->mapRender = nullptr;  // the HUD alone
    // The planning phase of the user, the rails bar holding its units and cities.
    play.State.Set(MatchClient::CorePlayState::PlaningPhase);
    screen->BindRaw(Core::View::ViewModel::Value(&play));
    auto& player = play.UserPlayer();
    for (const auto& [id, unit] : player.Units) play.RailsChains->PlaningChain.Add(unit);
    for (const auto& [id, city] : player.Cities) play.RailsChains->CitiesChain.Add(city);
    if (map) play.MapEvents.Fire(MatchClient::MapEventType::Init, std::any(play.MapData()));
    for (int i = 0; i < 400 && play.InitLogic->InitialisingRendererCount() > 0; ++i) Frame();
    for (int i = 0; i < 300; ++i) Frame();  // entrances, fades and the camera come to rest
  }
  ~Screen() {
    if (screen != nullptr) screen->Unbind();
    pool.reset();
    window.reset();
    engine.reset();
    Platform::Resources::SetRoot({});
  }
  void Frame() {
    window->Frame();
    services.Frames.NextFrame();
  }
  int Rebuilds() const { return screen->gameUiView->railsBar->Rebuilds(); }
};

void Run(benchmark::State& state, bool map) {
  auto [match, user] = SceneBench::Played(30, 12);
  std::unique_ptr<Screen> s;
  try {
    s = std::make_unique<Screen>(match, user, map, SceneBench::DriverOf(state.range(0)));
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  const int before = s->Rebuilds();
  for (auto _ : state) s->Frame();
  if (const char* shot = std::getenv("TORVANE_BENCH_SCREENSHOT")) s->window->SaveScreenshot(shot);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["railsRebuilds"] = static_cast<double>(s->Rebuilds() - before) / static_cast<double>(state.iterations());
  state.counters["items"] = static_cast<double>(s->play.RailsChains->PlaningChain.Count() + s->play.RailsChains->CitiesChain.Count());
  // The last frame's 2D calls to the driver and the glyphs drawn in them.
  state.counters["uiDraws"] = static_cast<double>(s->window->UiStats().Draws);
  state.counters["glyphs"] = static_cast<double>(s->window->UiStats().Glyphs);
}

void BM_TechTreeOpen(benchmark::State& state) {
  auto [match, user] = SceneBench::Played(30, 12);
  std::unique_ptr<Screen> s;
  try {
    s = std::make_unique<Screen>(match, user, false);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  const auto tree = s->store.Load("Templates/UI/Popup/TechTreeView");
  auto& layer = s->engine->NewObject("Popups").GetTransform();
  std::size_t elements = 0;
  for (auto _ : state) {
    auto& view = s->pool->ObtainView(tree, &layer, Core::View::ViewModel::Value(CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum::Default),
                                     false, true);
    s->Frame();
    elements = dynamic_cast<Quarn::Game::Ui::TechTreeView&>(view).Elements().size();
    s->pool->ReleaseView(view);
  }
  state.counters["elements"] = static_cast<double>(elements);
  state.counters["elementsMade"] = static_cast<double>(s->pool->MadeCount("Templates/UI/Game/TechTreeElement"));
}

void BM_ScreenFrame(benchmark::State& state) { Run(state, true); }
void BM_HudFrame(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_ScreenFrame)->Arg(0)->Arg(1)->ArgName("opengl")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HudFrame)->Arg(0)->Arg(1)->ArgName("opengl")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TechTreeOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
BENCHMARK_MAIN();
