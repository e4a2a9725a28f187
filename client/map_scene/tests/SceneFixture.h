#pragma once
// Matches for the map scene's tests: a hand-made small map with one user player, or a seeded
// match played by bots for some turns (the first seat is the user), each in a CorePlay with
// recording services and a scripted transport; and a software-drawn window with the map kit
// written to a scratch folder.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "MatchFakes.h"
#include "ScriptedController.h"
#include "map_scene/CameraNavigation.h"
#include "map_scene/LightManager.h"
#include "map_scene/SelectionController.h"
#include "map_scene/MapKit.h"
#include "map_scene/MapRenderManager.h"
#include "model/state/PlayerId.h"
#include "platform/Engine.h"
#include "platform_render/Window.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Player;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::Map {
class Cell;
}

namespace MapSceneTests {

using namespace Torvane::Quarn::Game::MapRender;
using Torvane::CommonsEntity::CoreGame::GameState;
using Torvane::CommonsEntity::CoreGame::Player;
using Torvane::CommonsEntity::CoreGame::PlayerId;
using Torvane::CommonsEntity::CoreGame::Tile;
using Torvane::CommonsEntity::Map::TerrainTypeEnum;
namespace Platform = Torvane::Platform;

// A w x h map of grassland with one user player ("U"), everything explored and visible.
std::shared_ptr<GameState> SmallState(int width, int height);
Player& UserOf(GameState& state);
inline const PlayerId& SmallUser() {
  static const PlayerId id("0A0A");
  return id;
}

// The state of a seeded match of two bots on a side x side map after `turns` turns, and the
// seat the scene shows (the first player that is not the neutral cities' owner).
struct PlayedMatch {
  std::shared_ptr<GameState> State;
  PlayerId User;
};
PlayedMatch Played(int seed, int side, int turns);
// Makes one of the player's units look as if it had walked this turn: it stands at the end of
// one of its paths of at least two steps, its start of the turn the path's start. Null when no
// unit has such a path.
std::shared_ptr<Torvane::CommonsEntity::CoreGame::Unit> WalkedUnit(GameState& state, const PlayerId& player);

// A tutorial step's wait as the match's services answer it: while `tile` is set, every other
// tile and every button is held.
struct AwaitedTile final : Torvane::MatchClient::IScenarioActionBlocker {
  std::optional<Tile> tile;
  bool IsBlockTileByTutorial(const Tile& t) const override { return tile.has_value() && *tile != t; }
  bool IsBlockedByTutorial(const std::string&) const override { return tile.has_value(); }
};

// One CorePlay on a given state, its layers building under `engine`.
struct SceneMatch {
  MatchClientTests::Services services;
  AwaitedTile tutorial;
  // The player's graphics quality setting the map reads at bind (out of range: none given).
  std::int32_t graphicsQuality = -1;
  Torvane::MatchClient::CorePlay play{Wired()};
  std::shared_ptr<MatchClientTests::ScriptedController> transport = std::make_shared<MatchClientTests::ScriptedController>();

  SceneMatch(std::shared_ptr<GameState> state, const PlayerId& user) {
    play.GameState = std::move(state);
    play.PlayerId = user;
    play.CoreController = transport;
  }
  Torvane::MatchClient::MatchServices Wired() {
    auto s = services.Wiring();
    s.Scenario = &tutorial;
    s.GraphicsQuality = [this] { return graphicsQuality; };
    return s;
  }
  void FireInit() { play.MapEvents.Fire(Torvane::MatchClient::MapEventType::Init, std::any(play.MapData())); }
  int PrepareReports() const {
    int n = 0;
    for (const auto& c : transport->Calls) n += c.rfind("FinishedPrepareGame", 0) == 0 ? 1 : 0;
    return n;
  }
};

// Scratch folders of this test process: data, meshes (the kit) and textures.
std::filesystem::path Scratch();
// Writes the map kit once per process.
void EnsureKit();
Platform::EngineOptions SceneEngineOptions();

// A map scene without a window: the engine steps frames headless. The match outlives the
// engine: the layers unbind from it as the engine shuts down.
struct HeadlessScene {
  SceneMatch match;
  Platform::Engine engine{SceneEngineOptions()};
  MapRenderManager& map = engine.CreateObject<MapRenderManager>("Map");

  explicit HeadlessScene(std::shared_ptr<GameState> state, const PlayerId& user = SmallUser());
  void Frames(int n);
  // Fires Init and steps until a map of that width has built.
  void Build();
  Torvane::CommonsEntity::Map::Cell& Cell(int x, int y);
  void Fire(Torvane::MatchClient::MapEventType type, std::any payload) { match.play.MapEvents.Fire(type, std::move(payload)); }
  int Building() const;
  // Live children of a layer whose names start with `prefix`.
  static int Children(const MapLayer& layer, const std::string& prefix);
  static std::string Model(const Platform::SceneObject& o);
};


// A map scene under a window: the map, the camera rig, selection and lights.
class SceneWindow {
 public:
  SceneWindow(int width, int height);
  Platform::Engine engine{SceneEngineOptions()};
  Platform::Render::Window window;
  MapRenderManager& map;
  CameraNavigation& camera;
  SelectionController& selection;
  LightManager& lights;

  void Bind(Torvane::MatchClient::CorePlay& play);
  // The rig at `zoom` with the ground point (x, z) in the middle of the view.
  void LookAt(float x, float z, float zoom);
  // Frames until every layer has built and the clearing is done.
  void Settle(SceneMatch& match, int maxFrames = 400);
  void Frames(SceneMatch& match, int n);
  // Compares the window's frame with map_scene/tests/data/<name>.png within the tolerance of
  // the drawing tests (TORVANE_UPDATE_SCREENSHOTS=1 stores it instead).
  void ExpectMatchesStored(const std::string& name);
};

}  // namespace MapSceneTests
