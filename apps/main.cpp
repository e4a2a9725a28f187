// The game's executable. With a display it opens the game window and starts a single-player
// match against bots (a stored match is offered first); after the battle results the player
// plays again or quits. Without a display (or with --headless) it hosts the engine stand-in:
// starts the application through its entry object, runs frames until a frame count is reached
// or SIGINT/SIGTERM arrives, then pauses, resumes and shuts down, logging each step.
//
//   torvane [--window | --headless] [match options] [--frames N] [--fps N] [--fixed-step SECONDS] [--data DIR]
//     --window          open the game window (the default when a display is named)
//     --headless        host the engine stand-in without a window
//     --width N, --height N, --fullscreen, --driver auto|opengl|software   the window
//     --frames N        stop after N frames (0: run until a signal; default 0)
//     --fps N           target frame rate of the real-time loop (default 60; 0: unpaced)
//     --fixed-step S    advance game time by S seconds per frame instead of the clock
//     --data DIR        the persistent data folder (default: $TORVANE_DATA_DIR or ~/.local/share/torvane)
//     --resources DIR   the resources folder with ConfigFiles/ (default: $TORVANE_RESOURCES, else
//                       ./resources, else the repository's resources/ next to the build folder)
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <iostream>
#include <string>
#include <thread>

#include "CredentialSealing.h"
#include "LoadSettings.h"
#include "game/GameHost.h"
#include "game/GameOptions.h"
#include "app/App.h"
#include "app/AdaptersManager.h"
#include "app/ErrorHandler.h"
#include "app/Log.h"
#include "app/LoggerApi.h"
#include "app/PoolsApi.h"
#include "app/AppQuarnHelper.h"
#include "app/TaskApi.h"
#include "app/ThreadsApi.h"
#include "app/TorvaneAppManager.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/Resources.h"

namespace {

volatile std::sig_atomic_t gStopRequested = 0;

extern "C" void OnStopSignal(int) { gStopRequested = 1; }

struct Options {
  bool window = Torvane::Apps::Game::HasDisplay();
  Torvane::Apps::Game::GameOptions game;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  Torvane::Platform::Render::DriverKind driver = Torvane::Platform::Render::DriverKind::Auto;
  long frames = 0;
  double fps = 60;
  float fixedStep = 0;
  std::string dataFolder;
  std::string resources;
};

[[noreturn]] void Usage(const std::string& problem) {
  std::cerr << "torvane: " << problem << "\n"
            << "usage: torvane [--window | --headless] [--frames N] [--fps N] [--fixed-step SECONDS] [--data DIR] [--resources DIR]\n"
            << "               [--width N] [--height N] [--fullscreen] [--driver auto|opengl|software] [match options]\n"
            << "match options (the game window):\n"
            << Torvane::Apps::Game::GameOptionsUsage();
  std::exit(2);
}

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) Usage("missing value for " + arg);
      return argv[++i];
    };
    try {
      if (Torvane::Apps::Game::ReadGameFlag(arg, o.game)) continue;
      if (arg.rfind("--", 0) == 0 && i + 1 < argc) {
        if (const auto refused = Torvane::Apps::Game::ReadGameOption(arg, argv[i + 1], o.game)) {
          if (!refused->empty()) Usage(*refused);
          ++i;
          continue;
        }
      }
      if (arg == "--window") {
        o.window = true;
      } else if (arg == "--headless") {
        o.window = false;
      } else if (arg == "--fullscreen") {
        o.fullscreen = true;
      } else if (arg == "--width") {
        o.width = std::stoi(value());
        if (o.width < 320) Usage("--width is at least 320");
      } else if (arg == "--height") {
        o.height = std::stoi(value());
        if (o.height < 240) Usage("--height is at least 240");
      } else if (arg == "--driver") {
        const std::string d = value();
        if (d != "auto" && d != "opengl" && d != "software") Usage("--driver is auto, opengl or software");
        o.driver = Torvane::Platform::Render::ParseDriver(d);
      } else if (arg == "--frames") {
        o.frames = std::stol(value());
        if (o.frames < 0) Usage("--frames must not be negative");
      } else if (arg == "--fps") {
        o.fps = std::stod(value());
        if (o.fps < 0) Usage("--fps must not be negative");
      } else if (arg == "--fixed-step") {
        o.fixedStep = std::stof(value());
        if (!(o.fixedStep > 0)) Usage("--fixed-step must be above 0");
      } else if (arg == "--data") {
        o.dataFolder = value();
      } else if (arg == "--resources") {
        o.resources = value();
      } else if (arg == "--help" || arg == "-h") {
        Usage("help");
      } else {
        Usage("unknown option " + arg);
      }
    } catch (const std::logic_error&) {
      Usage("bad value for " + arg);
    }
  }
  return o;
}

const char* StateName(Torvane::Core::AppState s) {
  using Torvane::Core::AppState;
  switch (s) {
    case AppState::Default: return "Default";
    case AppState::Initializing: return "Initializing";
    case AppState::Initialized: return "Initialized";
    case AppState::Starting: return "Starting";
    case AppState::Running: return "Running";
    case AppState::Destroying: return "Destroying";
  }
  return "?";
}

// --resources, else $TORVANE_RESOURCES, else ./resources, else <exe>/../../../resources (the
// repository's folder seen from build/<kind>/apps/torvane).
void ChooseResources(const Options& o, const char* argv0) {
  namespace fs = std::filesystem;
  if (!o.resources.empty()) return Torvane::Platform::Resources::SetRoot(o.resources);
  if (const char* env = std::getenv("TORVANE_RESOURCES"); env && *env) return;
  std::error_code ec;
  if (fs::is_directory(fs::current_path() / "resources", ec)) return;
  const fs::path exe = fs::weakly_canonical(fs::path(argv0), ec);
  const fs::path repo = exe.parent_path().parent_path().parent_path().parent_path() / "resources";
  if (!ec && fs::is_directory(repo, ec)) Torvane::Platform::Resources::SetRoot(repo);
}

void Say(const std::string& line) {
  if (Torvane::Core::Log::Logger() != nullptr) {
    Torvane::Core::Log::Debug(line);
  } else {
    Torvane::Platform::EngineLog::Write(Torvane::Platform::LogType::Log, line);
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace Torvane;
  const Options options = Parse(argc, argv);
  ChooseResources(options, argv[0]);

  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);

  // Process start: main-thread record, then the application logger.
  Core::QuarnHelper::ProcessStart();
  Core::LoggerApi::Init();
  Say("Process started");

  if (options.window) {
    Apps::Game::HostOptions host;
    host.DataFolder = options.dataFolder;
    host.Width = options.width;
    host.Height = options.height;
    host.Fullscreen = options.fullscreen;
    host.Driver = options.driver;
    host.Fps = options.fps;
    host.FixedStep = options.fixedStep;
    host.Frames = options.frames;
    Apps::Game::HostHooks hooks;
    hooks.Stop = [] { return gStopRequested != 0; };
    const int code = Apps::Game::RunGame(host, options.game, hooks);
    Say("Shut down; application " + std::string(StateName(Core::App::AppState())));
    return code;
  }

  Platform::EngineOptions engineOptions;
  engineOptions.FixedDeltaTime = options.fixedStep;
  if (!options.dataFolder.empty()) engineOptions.DataFolder = options.dataFolder;
  Platform::Engine engine(engineOptions);
  Core::TorvaneAppManager::RegisterTemplate(engine);
  Say("Engine up; data folder " + engine.PersistentDataPath().string());
  Apps::InstallCredentialSealing();

  engine.CreateObject<Core::TorvaneAppManager>("AppManager");
  Say(std::string("Entry object started; application ") + StateName(Core::App::AppState()));

  // The game cannot run without its settings: a failure is reported (the error handler listens
  // by now) and the program shuts down.
  std::shared_ptr<CommonsEntity::GameSettings::TorvaneGameSettings> settings;
  try {
    settings = Apps::LoadStartupSettings();
    Say("Settings loaded from " + (Platform::Resources::Root() / "ConfigFiles").string());
  } catch (const std::exception& e) {
    Core::Log::Exception(e);
    engine.Shutdown();
    std::cerr << "torvane: cannot load the game settings: " << e.what() << "\n";
    return 1;
  }

  const auto frameTime = options.fps > 0 ? std::chrono::duration<double>(1.0 / options.fps) : std::chrono::duration<double>(0);
  auto next = std::chrono::steady_clock::now();
  long frames = 0;
  while (!gStopRequested && (options.frames == 0 || frames < options.frames)) {
    engine.Frame();
    ++frames;
    if (frames == 1) Say(std::string("First frame done; application ") + StateName(Core::App::AppState()));
    if (frameTime.count() > 0) {
      next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameTime);
      std::this_thread::sleep_until(next);
    }
  }
  const bool running = Core::App::AppState() == Core::AppState::Running;
  Say("Ran " + std::to_string(frames) + " frames" + (gStopRequested ? " (stop requested by signal)" : "") +
      "; game time " + std::to_string(engine.Time()) + " s");

  Say("Pausing");
  engine.SetPaused(true);
  Say("Paused");
  Say("Resuming");
  engine.SetPaused(false);
  Say("Resumed");

  Say("Shutting down");
  engine.Shutdown();
  Say(std::string("Shut down; application ") + StateName(Core::App::AppState()));
  if (!running) {
    std::cerr << "torvane: the application did not reach the Running state\n";
    return 1;
  }
  return 0;
}
