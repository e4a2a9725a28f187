/*
 * Builds match states for the tests and puts them on a map scene, either under a headless engine
 * or under a software-drawn window. States come from SmallState, which fills a grassland map by
 * hand, or from Played, which runs two bots and keeps the result by its arguments. Both scenes
 * need the same order: bind the map to a CorePlay, fire Init, then step frames until the layers
 * have built. Each step runs the engine or window frame first and the match's own frame service
 * after it. Engines get their options from SceneEngineOptions, which first has EnsureKit fill the
 * scratch folder.
 */
#include "SceneFixture.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <tuple>

#include <unistd.h>

#include "data_keepers/serialize/BinarySerialization.h"
#include "match_client/InitCorePlayLogic.h"
#include "match_runner/MatchRunner.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "map_scene/units/UnitKit.h"
#include "model/state/unit/Unit.h"
#include "rules/units/UnitAvailablePaths.h"
#include "platform_render/Pixels.h"

namespace MapSceneTests {

using namespace Torvane::CommonsEntity;
using Torvane::Apps::MatchRunner::MatchPlan;
using Torvane::Apps::MatchRunner::MatchRunner;

// The player's index is 0 and it is the state's only player. A width or height of 0 leaves both
// the map loop and the territory loop without a pass.
std::shared_ptr<GameState> SmallState(int width, int height) {
  auto state = std::make_shared<GameState>();
  state->GameInfo = std::make_shared<CoreGame::GameInfoEntity>();
  state->Map = std::make_shared<Map::MapData>();
  state->Map->Width = width;
  state->Map->Height = height;
  state->Map->MapCells.Init(width, height);
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) state->Map->MapCells.Get(x, y)->TerrainTypeCell = TerrainTypeEnum::Grassland;
  }
  auto user = std::make_shared<Player>();
  user->Id = SmallUser();
  user->Index = 0;
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      user->ExploredTerritory.Add(Tile(x, y));
      user->VisibleTerritory.Add(Tile(x, y));
    }
  }
  state->Players.Set(SmallUser(), user);
  return state;
}

Player& UserOf(GameState& state) { return *state.Players.At(SmallUser()); }

// Playing a match is slow, so each (seed, side, turns) is played once per process and kept.
// Callers always receive a serialized copy, so a test may change its state without altering what
// the next caller with the same arguments gets.
PlayedMatch Played(int seed, int side, int turns) {
  static std::map<std::tuple<int, int, int>, PlayedMatch> cache;
  auto key = std::make_tuple(seed, side, turns);
  if (auto it = cache.find(key); it != cache.end()) {
    return {Torvane::Utils::Serializable::BinarySerialization::GetCopy(it->second.State), it->second.User};
  }
  static const auto settings = GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
  MatchPlan plan;
  plan.Seed = seed;
  plan.Side = side;
  // With turns = 10 the limit is 30 while the loop below calls PlayTurn at most 10 times; the loop
  // stops sooner if the match ends.
  plan.TurnLimit = turns + 20;
  plan.Bots = {{CoreGame::CoreGameEnums::SingleGameDifficultyEnum::Hard, CoreGame::TribesEnum::Europeans},
               {CoreGame::CoreGameEnums::SingleGameDifficultyEnum::Hard, CoreGame::TribesEnum::Persians}};
  MatchRunner runner(*settings, plan);
  for (int i = 0; i < turns && !runner.Ended(); ++i) runner.PlayTurn();
  // The runner owns its state and is destroyed on return, hence the copy. GetCopy takes a
  // shared_ptr, so the state is wrapped in one whose deleter does nothing; a normal deleter would
  // free an object the runner still holds.
  auto state = Torvane::Utils::Serializable::BinarySerialization::GetCopy(
      std::static_pointer_cast<GameState>(std::shared_ptr<CoreGame::ServerGameState>(&runner.State(), [](auto*) {})));
  PlayerId user;
  // Takes the first match in the order of Players; if every player were a CityBot, the id would
  // stay default-constructed.
  for (const auto& [id, player] : state->Players) {
    if (player->TypePlayer != CoreGame::TypePlayerEnum::CityBot) {
      user = id;
      break;
    }
  }
  cache.emplace(key, PlayedMatch{state, user});
  return {Torvane::Utils::Serializable::BinarySerialization::GetCopy(state), user};
}

// Searches units in their stored order and changes only the first that qualifies, writing its
// round start and position. The map's cells are not touched here. The player must exist in the
// state, and the unit must have RoundData.
std::shared_ptr<CoreGame::Unit> WalkedUnit(GameState& state, const PlayerId& player) {
  for (const auto& [id, unit] : state.Players.At(player)->Units) {
    const auto paths = Torvane::CoreGameLogic::CoreRules::UnitAvailablePaths().GetAllPathsForUnit(state, *unit);
    for (const auto& path : paths.AvailablePaths) {
      if (path.Path.size() < 2) continue;
      unit->RoundData->StartRoundPosition = path.StartPoint;
      unit->Position = path.EndPoint;
      return unit;
    }
  }
  return nullptr;
}

// The map is bound here but builds only after Init, so a test can still change the state between
// construction and Build.
HeadlessScene::HeadlessScene(std::shared_ptr<GameState> state, const PlayerId& user) : match(std::move(state), user) {
  map.Bind(match.play);
}

void HeadlessScene::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    engine.Frame();
    match.services.Frames.NextFrame();
  }
}

// The frame count grows with the width: a map 8 wide gets 10 frames.
void HeadlessScene::Build() {
  match.FireInit();
  Frames(match.play.MapData()->Width + 2);
}

Map::Cell& HeadlessScene::Cell(int x, int y) { return *match.play.GameState->Map->MapCells.Get(x, y); }

int HeadlessScene::Building() const { return match.play.InitLogic->InitialisingRendererCount(); }

// Objects already marked for destruction can still be listed as children, so they are skipped. The
// rfind from position 0 is a starts-with test, and an empty prefix counts every live child.
int HeadlessScene::Children(const MapLayer& layer, const std::string& prefix) {
  int n = 0;
  for (auto* c : layer.Root().Children()) n += !c->Object().PendingDestroy() && c->Object().Name().rfind(prefix, 0) == 0;
  return n;
}

// The object must carry a MeshRenderer, as the component is dereferenced without a test.
std::string HeadlessScene::Model(const Platform::SceneObject& o) {
  return o.GetComponent<Platform::Render::MeshRenderer>()->MeshFile;
}

// The process id keeps test processes running at the same time out of each other's files.
std::filesystem::path Scratch() {
  static const auto dir = std::filesystem::temp_directory_path() / ("torvane-map-scene-" + std::to_string(::getpid()));
  return dir;
}

// If a write or copy throws, call_once does not count as done and the next caller tries again.
void EnsureKit() {
  static std::once_flag once;
  std::call_once(once, [] {
    MapKit::Write(Scratch() / "meshes", Scratch() / "textures");
    Units::UnitKit::Write(Scratch() / "meshes");
    // The labels' sprites, as the icon program wrote them for the game.
    const std::filesystem::path built = std::filesystem::path(TORVANE_BUILT_RESOURCES_DIR) / "textures";
    for (const char* name : {"corn.png", "coin.png", "map_signs"}) {
      std::filesystem::copy(built / name, Scratch() / "textures" / name,
                            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
  });
}

// The kit is written before any engine exists, so the folders that Look names are filled by the
// time a window opens on them.
Platform::EngineOptions SceneEngineOptions() {
  EnsureKit();
  Platform::EngineOptions o;
  o.DataFolder = Scratch() / "data";
  o.FixedDeltaTime = 0.1f;
  return o;
}

namespace {
Platform::Render::WindowOptions Look(int width, int height) {
  Platform::Render::WindowOptions w;
  w.Title = "map scene test";
  w.Width = width;
  w.Height = height;
  w.Resizable = false;
  w.Driver = Platform::Render::DriverKind::Software;
  w.TextureFolder = Scratch() / "textures";
  w.MeshFolder = Scratch() / "meshes";
  return w;
}
}  // namespace

// Members are initialised in declaration order, so the engine, built from its default initialiser,
// exists before the window and the four scene objects that use it.
SceneWindow::SceneWindow(int width, int height)
    : window(engine, Look(width, height)),
      map(engine.CreateObject<MapRenderManager>("Map")),
      camera(engine.CreateObject<CameraNavigation>("CameraRig")),
      selection(engine.CreateObject<SelectionController>("Selection")),
      lights(engine.CreateObject<LightManager>("Lights")) {
}

// The map goes first; the camera and selection are then handed its mapDimension, and selection
// also the camera.
void SceneWindow::Bind(Torvane::MatchClient::CorePlay& play) {
  map.Bind(play);
  camera.Bind(play, map.mapDimension);
  selection.Bind(play, map.mapDimension, camera);
  lights.Bind(play);
}

// The second SetZoom argument is the ratio of new to old zoom: going from 10 to 20 passes 2. The
// offset is read after zooming because the camera looks at a point away from its own z. With the
// rig at z 2 and the view centre at 8 the offset is -6, so looking at z 10 moves the rig to 4.
void SceneWindow::LookAt(float x, float z, float zoom) {
  camera.SetZoom(zoom, zoom / camera.GetZoom());
  const float offset = camera.GetTransform().Position().z - camera.ViewCentreOnGround().z;
  camera.MoveCameraToPoint(x, z + offset);
}

void SceneWindow::Frames(SceneMatch& match, int n) {
  for (int i = 0; i < n; ++i) {
    window.Frame();
    match.services.Frames.NextFrame();
  }
}

// Only layers that are MapCommonRenderer are waited for. Reaching maxFrames is not reported as a
// failure, and the closing 30 frames run in either case, so the default steps at most 430.
void SceneWindow::Settle(SceneMatch& match, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    bool busy = false;
    for (MapLayer* layer : map.Layers()) {
      if (auto* tiles = dynamic_cast<MapCommonRenderer*>(layer)) busy = busy || tiles->Building() || tiles->PendingClear() > 0;
    }
    if (!busy) break;
    Frames(match, 1);
  }
  // Tweens and effects run out.
  Frames(match, 30);
}

// The stored path is relative, so tests must run from the repository root. The ASSERT macros leave
// only this function; the calling test goes on.
void SceneWindow::ExpectMatchesStored(const std::string& name) {
  const auto shot = window.Capture();
  const auto stored = std::filesystem::path("client/map_scene/tests/data") / (name + ".png");
  // Only the first character is checked. In update mode nothing is compared.
  if (const char* update = std::getenv("TORVANE_UPDATE_SCREENSHOTS"); update != nullptr && *update == '1') {
    ASSERT_TRUE(shot.SavePng(stored));
    return;
  }
  const auto expected = Platform::Render::Pixels::LoadPng(stored);
  ASSERT_TRUE(expected.has_value()) << "missing " << stored;
  const auto d = Platform::Render::Pixels::Compare(shot, *expected, 24);
  // A Fraction of exactly 0.005 still passes. A failing frame goes to the temp folder, leaving the
  // stored picture unchanged.
  if (d.Fraction > 0.005) {
    const auto actual = std::filesystem::temp_directory_path() / ("torvane-" + name + ".actual.png");
    shot.SavePng(actual);
    ADD_FAILURE() << name << ": " << d.Differing << " pixels differ (max channel delta " << d.MaxChannelDelta
                  << "); frame written to " << actual;
  }
}

}  // namespace MapSceneTests
