#pragma once
// A look over the UI on the screen as it is drawn now, for the faults a player sees at once:
// - a label whose text does not fit its rectangle (its glyphs run past a side, or lines are left
//   out without the ellipsis that says so; an ellipsis is a cut by design);
// - an element drawn partly past the screen's edge (a label's glyphs, an image's rectangle),
//   where no mask or scroll viewport clips it (wholly outside, it is put aside, not cut off);
// - two controls that take taps overlapping on one screen-space canvas, neither inside the other,
//   unless one of them lies in a subtree tagged "LiesOver" (a template's way to say that a panel
//   lies over what is beside it, e.g. an open list over the buttons under it).
// Only what shows is looked at: active objects, enabled components, not faded out, with text.
// What is moving (the objects given, with everything under them: a panel sliding in, a pop)
// is judged on its text only: a frame in the middle of a slide is not a layout.
// A component that moves its subtree itself, frame by frame rather than through tweens (a
// transition sliding its panels), says so through MovesItself: while it moves, that subtree too
// is judged on its text only.
// World-space canvases (labels over the map) are left out: they move with the camera.
#include <string>
#include <vector>

namespace Torvane::Platform {
class Engine;
class SceneObject;
}  // namespace Torvane::Platform

namespace Torvane::Platform::UI {

struct LayoutFinding {
  enum class Kind { TextDoesNotFit, OffScreen, Overlap };
  Kind What = Kind::TextDoesNotFit;
  std::string Path;   // the object's path from its canvas's root ("Hud/TopBar/CoinsValue")
  std::string Other;  // the other control of an overlap
  std::string Detail;
};

inline constexpr const char* kLiesOverTag = "LiesOver";

// Implemented by a component that moves its object's subtree in its own update.
class MovesItself {
 public:
  virtual ~MovesItself() = default;
  // Whether the subtree is on its way this frame (a frame in the middle of a slide).
  virtual bool MovingNow() const = 0;
};

// The findings on the engine's current frame (laid out as last drawn), in canvas order.
std::vector<LayoutFinding> AuditLayout(Engine& engine, const std::vector<const SceneObject*>& moving = {});

// One line per finding, for a test's failure message or a report.
std::string Describe(const LayoutFinding& finding);

// The object's path from its topmost ancestor, names joined by "/".
std::string PathOf(const SceneObject& object);

}  // namespace Torvane::Platform::UI
