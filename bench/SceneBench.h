#pragma once
// What the benchmarks that open a real window on the match map share: a scratch folder of the
// process holding the generated map and unit kits, the window every one of them draws into
// (1280 x 720, software driver) and the mid-game match they show.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include <unistd.h>

#include "data_keepers/serialize/BinarySerialization.h"
#include "map_scene/MapKit.h"
#include "map_scene/units/UnitKit.h"
#include "match_runner/MatchRunner.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "platform/Engine.h"
#include "platform_render/Window.h"

namespace SceneBench {

using Torvane::CommonsEntity::CoreGame::GameState;
using Torvane::CommonsEntity::CoreGame::PlayerId;

// A folder of this process under the temporary folder, made on first use with both kits in it
// (meshes/, textures/) and removed when the process ends.
class Scratch {
 public:
  static const std::filesystem::path& Folder() {
    static const Scratch scratch;
    return scratch.folder_;
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

 private:
  Scratch() : folder_(std::filesystem::temp_directory_path() / ("torvane-scene-bench-" + std::to_string(::getpid()))) {
    Torvane::Quarn::Game::MapRender::MapKit::Write(folder_ / "meshes", folder_ / "textures");
    Torvane::Quarn::Game::MapRender::Units::UnitKit::Write(folder_ / "meshes");
  }
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::filesystem::path folder_;
};

// The engine's options: the scratch's data folder, 60 fixed steps a second.
inline Torvane::Platform::EngineOptions Engine() {
  Torvane::Platform::EngineOptions o;
  o.DataFolder = Scratch::Folder() / "data";
  o.FixedDeltaTime = 1.0f / 60;
  return o;
}

// The drivers a frame benchmark runs with, by its `opengl` argument: 0 Irrlicht's software
// rasteriser, 1 OpenGL (with no GPU, as on the shared machine under Xvfb, Mesa's llvmpipe: a
// rasteriser on the CPU too, on every core).
inline Torvane::Platform::Render::DriverKind DriverOf(std::int64_t opengl) {
  return opengl != 0 ? Torvane::Platform::Render::DriverKind::OpenGL : Torvane::Platform::Render::DriverKind::Software;
}

// The window: 1280 x 720, not resizable, the given driver, the kits of the scratch.
inline Torvane::Platform::Render::WindowOptions Window(
    const std::string& title, Torvane::Platform::Render::DriverKind driver = Torvane::Platform::Render::DriverKind::Software) {
  Torvane::Platform::Render::WindowOptions look;
  look.Title = title;
  look.Width = 1280;
  look.Height = 720;
  look.Resizable = false;
  look.Driver = driver;
  look.TextureFolder = Scratch::Folder() / "textures";
  look.MeshFolder = Scratch::Folder() / "meshes";
  return look;
}

// A match of two hard bots (seed 5) after `turns` turns on a side x side map, and the first seat
// that is not a city bot (the user the scene shows).
inline std::pair<std::shared_ptr<GameState>, PlayerId> Played(int side, int turns) {
  namespace Core = Torvane::CommonsEntity::CoreGame;
  static const auto settings = Torvane::CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
  Torvane::Apps::MatchRunner::MatchPlan plan;
  plan.Seed = 5;
  plan.Side = side;
  plan.TurnLimit = turns + 20;
  plan.Bots = {{Core::CoreGameEnums::SingleGameDifficultyEnum::Hard, Core::TribesEnum::Europeans},
               {Core::CoreGameEnums::SingleGameDifficultyEnum::Hard, Core::TribesEnum::Japanese}};
  Torvane::Apps::MatchRunner::MatchRunner runner(*settings, plan);
  for (int i = 0; i < turns && !runner.Ended(); ++i) runner.PlayTurn();
  auto state = Torvane::Utils::Serializable::BinarySerialization::GetCopy(
      std::static_pointer_cast<GameState>(std::shared_ptr<Core::ServerGameState>(&runner.State(), [](auto*) {})));
  for (const auto& [id, player] : state->Players) {
    if (player->TypePlayer != Core::TypePlayerEnum::CityBot) return {state, id};
  }
  return {state, PlayerId()};
}

// Throws when the window did not get the driver asked for (no OpenGL here), so the benchmark
// reports it instead of measuring the other driver.
inline void RequireDriver(const Torvane::Platform::Render::Window& window, Torvane::Platform::Render::DriverKind driver) {
  if (window.Driver() != driver) throw std::runtime_error(std::string("no ") + Torvane::Platform::Render::DriverName(driver) + " here");
}

}  // namespace SceneBench
