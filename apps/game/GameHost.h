#pragma once
// The game in a window: the engine with its window, the application's entry object, the game
// settings, and the game flow over them, frame after frame until the player quits, the window
// closes, a stop is asked for or a frame count is reached; then an orderly shutdown.
#include <filesystem>
#include <functional>
#include <string>

#include "game/GameOptions.h"
#include "platform_render/Window.h"

namespace Torvane::Apps::Game {

class GameFlow;

struct HostOptions {
  // Empty: the engine's default (the persistent data folder of the user).
  std::filesystem::path DataFolder;
  int Width = 1280;
  int Height = 720;
  bool Fullscreen = false;
  Platform::Render::DriverKind Driver = Platform::Render::DriverKind::Auto;
  // 0: unpaced.
  double Fps = 60;
  // 0: the clock; else game time advances by this step per frame.
  float FixedStep = 0;
  // 0: no frame limit.
  long Frames = 0;
};

struct HostHooks {
  // After each frame, once the flow exists (the window's events for the next frame may be
  // posted here).
  std::function<void(GameFlow&, Platform::Render::Window&)> AfterFrame;
  // Asked after each frame: true ends the run.
  std::function<bool()> Stop;
  // Once, just before the flow's first step (Begin).
  std::function<void(GameFlow&)> BeforeBegin;
  // In place of the flow's first step (the intro and the menus), for a check of the match alone.
  std::function<void(GameFlow&)> Begin;
};

// Runs the game; answers the process's exit code (0 after an orderly shutdown, 1 when the
// window, the settings or the application failed).
int RunGame(const HostOptions& host, const GameOptions& game, const HostHooks& hooks = {});

// Whether a window can be opened here (an X11 or Wayland display is named).
bool HasDisplay();

}  // namespace Torvane::Apps::Game
