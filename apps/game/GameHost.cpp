/*
 * Prepares the assets, the engine, the window and the settings in turn, then runs one loop that
 * pairs the window's frame with the game flow's. The flow is built inside the loop, after the
 * first frame that finds the application Running, and begins once it reports ready, which may be
 * some frames later. A window or settings failure returns 1 at once, while a failure to build the
 * flow leaves the loop with code 1 and goes through the same shutdown as a normal quit.
 */
#include "game/GameHost.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <thread>

#include "CredentialSealing.h"
#include "LoadSettings.h"
#include "app/App.h"
#include "app/Log.h"
#include "app/TorvaneAppManager.h"
#include "game/GameFlow.h"
#include "map_scene/MapKit.h"
#include "map_scene/units/UnitKit.h"
#include "platform/Engine.h"
#include "ui_toolkit/resources/ResourceApi.h"

namespace Torvane::Apps::Game {

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no display.
  return (x != nullptr && *x != 0) || (wayland != nullptr && *wayland != 0);
}

int RunGame(const HostOptions& host, const GameOptions& game, const HostHooks& hooks) {
  namespace fs = std::filesystem;
  // The generated models of the map and the units go next to the assets the build wrote (the
  // icon atlas); a file is rewritten only when its text changed.
  const fs::path built = Common::Quarn::Api::ResourceApi::ResourceApi::BuiltRoot();
  Quarn::Game::MapRender::MapKit::Write(built / "meshes", built / "textures");
  Quarn::Game::MapRender::Units::UnitKit::Write(built / "meshes");

  Platform::EngineOptions engineOptions;
  engineOptions.FixedDeltaTime = host.FixedStep;
  if (!host.DataFolder.empty()) engineOptions.DataFolder = host.DataFolder;
  Platform::Engine engine(engineOptions);

  Platform::Render::WindowOptions look;
  look.Title = "Torvane";
  look.Width = host.Width;
  look.Height = host.Height;
  look.Fullscreen = host.Fullscreen;
  look.Resizable = false;
  look.Driver = host.Driver;
  look.TextureFolder = built / "textures";
  look.MeshFolder = built / "meshes";
  // Declared after the engine, so an early return destroys the window before the engine it was
  // opened on.
  std::unique_ptr<Platform::Render::Window> window;
  try {
    window = std::make_unique<Platform::Render::Window>(engine, look);
  } catch (const std::exception& e) {
    std::cerr << "torvane: cannot open the game window: " << e.what() << "\n";
    return 1;
  }
  Core::Log::Debug(std::string("Window open, ") + std::to_string(host.Width) + " x " + std::to_string(host.Height) +
                   ", driver " + Platform::Render::DriverName(window->Driver()));
  InstallCredentialSealing();

  Core::TorvaneAppManager::RegisterTemplate(engine);
  engine.CreateObject<Core::TorvaneAppManager>("AppManager");
  std::shared_ptr<CommonsEntity::GameSettings::TorvaneGameSettings> settings;
  try {
    settings = LoadStartupSettings();
  } catch (const std::exception& e) {
    Core::Log::Exception(e);
    engine.Shutdown();
    std::cerr << "torvane: cannot load the game settings: " << e.what() << "\n";
    return 1;
  }

  std::unique_ptr<GameFlow> flow;
  bool begun = false;
  int code = 0;
  // 60 frames a second give about 16.7 ms; zero or less gives a zero duration, which turns the
  // pacing below off.
  const auto frameTime = host.Fps > 0 ? std::chrono::duration<double>(1.0 / host.Fps) : std::chrono::duration<double>(0);
  auto next = std::chrono::steady_clock::now();
  // The count includes the frames spent before the flow exists.
  for (long frame = 0; host.Frames == 0 || frame < host.Frames; ++frame) {
    if (!window->Frame()) break;
    if (!flow && Core::App::AppState() == Core::AppState::Running) {
      auto* entry = Core::TorvaneAppManager::Instance();
      try {
        // Thrown inside the try, so a missing entry object ends the run just as a failing flow
        // constructor does.
        if (entry == nullptr) throw std::logic_error("no entry object");
        flow = std::make_unique<GameFlow>(engine, *entry, game, settings);
      } catch (const std::exception& e) {
        Core::Log::Exception(e);
        std::cerr << "torvane: cannot start the game: " << e.what() << "\n";
        code = 1;
        break;
      }
    }
    if (flow) {
      if (!begun && flow->Ready()) {
        begun = true;
        if (hooks.BeforeBegin) hooks.BeforeBegin(*flow);
        if (hooks.Begin) {
          hooks.Begin(*flow);
        } else {
          flow->Begin();
        }
      }
      // Runs from the frame that created the flow, even before it is ready to begin.
      flow->AfterFrame();
      if (hooks.AfterFrame) hooks.AfterFrame(*flow, *window);
      if (flow->QuitRequested()) break;
    }
    // Asked outside the flow's block, so a stop also works while the application is still
    // starting.
    if (hooks.Stop && hooks.Stop()) break;
    if (frameTime.count() > 0) {
      // The deadline advances from the previous deadline, not from the wake-up time: waking 2 ms
      // late shortens the next wait by 2 ms.
      next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameTime);
      const auto now = std::chrono::steady_clock::now();
      if (next < now) next = now;  // a slow frame does not make the next ones rush
      std::this_thread::sleep_until(next);
    }
  }
  Core::Log::Debug("Leaving the game");
  // The flow closes before the engine shuts down, and its object is released only afterwards,
  // ahead of the window.
  if (flow) flow->Close();
  engine.Shutdown();
  flow.reset();
  window.reset();
  return code;
}

}  // namespace Torvane::Apps::Game
