// The scene demo: opens a window with a small board (its units casting soft shadows, indicators
// over it), a HUD and a button that counts its clicks, so the engine layer can be seen and touched.
//
//   torvane-scene-demo [--driver auto|opengl|software] [--width N] [--height N] [--fullscreen]
//                      [--frames N] [--screenshot FILE]
//     --driver D         the drawing driver (default auto: OpenGL, else software)
//     --width, --height  the window size (default 1280 x 720)
//     --fullscreen       a full-screen window
//     --frames N         close after N frames (default: run until the window is closed or Escape)
//     --screenshot FILE  write the last frame to FILE (PNG) before closing
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "DemoScene.h"
#include "ProgramArgs.h"
#include "platform/Engine.h"
#include "platform_render/SceneRegistry.h"
#include "platform_render/Window.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"

namespace {

constexpr const char* UsageText =
    "usage: torvane-scene-demo [--driver auto|opengl|software] [--width N] [--height N] [--fullscreen]\n"
    "                          [--frames N] [--screenshot FILE]\n"
    "  --driver D         drawing driver (default auto: OpenGL, else software)\n"
    "  --width, --height  window size (default 1280 x 720)\n"
    "  --fullscreen       full-screen window\n"
    "  --frames N         close after N frames (default: until the window is closed or Escape)\n"
    "  --screenshot FILE  write the last frame to FILE (PNG) before closing\n";

[[noreturn]] void Usage(const std::string& problem) { Torvane::Apps::UsageExit("torvane-scene-demo", UsageText, problem); }

int Number(int argc, char** argv, int& i, int min) {
  return Torvane::Apps::NumberArgument("torvane-scene-demo", UsageText, argc, argv, i, min);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace Torvane;
  Platform::Render::WindowOptions look;
  look.Title = "Torvane scene demo";
  long frames = 0;
  std::string screenshot;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << UsageText;
      return 0;
    } else if (arg == "--driver" && i + 1 < argc) {
      const std::string name = argv[++i];
      look.Driver = Platform::Render::ParseDriver(name);
      if (name != Platform::Render::DriverName(look.Driver)) Usage("unknown driver " + name);
    } else if (arg == "--width") {
      look.Width = Number(argc, argv, i, 64);
    } else if (arg == "--height") {
      look.Height = Number(argc, argv, i, 64);
    } else if (arg == "--fullscreen") {
      look.Fullscreen = true;
    } else if (arg == "--frames") {
      frames = Number(argc, argv, i, 1);
    } else if (arg == "--screenshot" && i + 1 < argc) {
      screenshot = argv[++i];
    } else {
      Usage("unknown argument " + arg);
    }
  }
  try {
    Platform::Engine engine;
    engine.SetTargetFrameRate(60);
    Platform::Render::Window window(engine, look);
    const SceneDemo::BoardLayout board{.Side = 8, .Units = 6, .DarkLights = 0, .Shadows = true};
    SceneDemo::BuildBoard(engine, board);
    engine.System<Platform::Render::SceneRegistry>().Shadows = Platform::Render::ShadowQuality::High;
    SceneDemo::BuildIndicators(engine, board, 6, "unit");
    const SceneDemo::Hud hud = SceneDemo::BuildHud(engine, 12, 3, "Torvane: scene demo (Esc quits)");
    int clicks = 0;
    Platform::UI::Label* status = hud.Status;
    hud.Button->OnClick.AddListener([&clicks, status] { status->SetText("Clicks: " + std::to_string(++clicks)); });
    std::cout << "driver: " << Platform::Render::DriverName(window.Driver()) << "\n";
    for (long n = 0; frames == 0 || n < frames; ++n) {
      if (!window.Frame()) break;
      if (engine.GetInput().GetKeyDown(Platform::KeyCode::Escape)) break;
    }
    if (!screenshot.empty() && !window.SaveScreenshot(screenshot)) {
      std::cerr << "torvane-scene-demo: cannot write " << screenshot << "\n";
      return 1;
    }
    std::cout << "clicks: " << clicks << "\n";
  } catch (const std::exception& e) {
    std::cerr << "torvane-scene-demo: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
