#pragma once
// The scenes of the scene demo and the drawing benchmark: a tile board with units under a
// perspective camera, and a HUD canvas over it.
#include <string>

namespace Torvane::Platform {
class Engine;
}
namespace Torvane::Platform::UI {
class Button;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::SceneDemo {

struct BoardLayout {
  int Side = 8;          // tiles per side
  int Units = 6;         // unit meshes on the board
  int DarkLights = 0;    // extra lights, present but switched off
  bool Shadows = false;  // the sun casts soft shadows of the units onto the tiles
};

// Tiles (flat boxes in two colours), units (spheres on cylinders), one sun, and the main camera
// looking down at the board at 50 degrees.
void BuildBoard(Platform::Engine& engine, const BoardLayout& layout);

struct Hud {
  Platform::UI::Button* Button = nullptr;
  Platform::UI::Label* Status = nullptr;
};

// A top bar with a title, a row of `panels` small coloured panels, `labels` text labels, and a
// button with a caption at the lower right.
Hud BuildHud(Platform::Engine& engine, int panels, int labels, const std::string& title);

// `count` indicators over the board's tiles (world-space canvases turned to the camera): a
// health bar, an icon with the sprite `icon` and a name each, in two players' tints.
void BuildIndicators(Platform::Engine& engine, const BoardLayout& layout, int count, const std::string& icon);

}  // namespace Torvane::SceneDemo
