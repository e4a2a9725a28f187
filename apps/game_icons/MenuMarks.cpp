#include "MenuMarks.h"

#include <cmath>
#include <utility>

#include "Pictures.h"
#include "Sketch.h"

namespace Torvane::GameIcons {

namespace {

// Two swords crossed at their middles, points up: steel blades with a darker edge line, gold
// cross-guards and leather grips with gold pommels.
void DrawCrossedSwords(Sketch& s) {
  for (const float side : {-1.0f, 1.0f}) {
    // From the pommel at the bottom corner to the point at the opposite top corner.
    const float px = -side * 34, py = 36, tx = side * 36, ty = -38;
    const float gx = px + (tx - px) * 0.24f, gy = py + (ty - py) * 0.24f;
    s.Stroke(gx, gy, tx, ty, 9, Shade(kSteel));
    s.Stroke(gx + (tx - gx) * 0.1f, gy + (ty - gy) * 0.1f, tx - (tx - gx) * 0.08f, ty - (ty - gy) * 0.08f, 1.6f, Flat(kIron, 0.6f));
    s.Stroke(px, py, gx, gy, 6.5f, Shade(kLeather));
    // The guard lies across the blade.
    const float nx = (ty - py), ny = -(tx - px), len = std::hypot(nx, ny), ux = nx / len * 12, uy = ny / len * 12;
    s.Stroke(gx - ux, gy - uy, gx + ux, gy + uy, 5.5f, Shade(kGold));
    s.Disc(px, py, 5.5f, Shade(kGold));
  }
}

Canvas Swords(int size, float mid, float box) {
  Canvas c(size, size);
  Sketch s(size, size, mid, mid, box);
  DrawCrossedSwords(s);
  s.Finish(c);
  return c;
}

// An arrow pointing up (or down), white for the views to tint: a wide head over a short shaft.
Canvas Arrow(int size, float mid, float box, bool up) {
  const float d = up ? 1.0f : -1.0f;
  Canvas c(size, size);
  Sketch s(size, size, mid, mid, box);
  s.Poly({{0, -40 * d}, {38, 2 * d}, {14, 2 * d}, {14, 40 * d}, {-14, 40 * d}, {-14, 2 * d}, {-38, 2 * d}}, Flat(0xFFFFFF));
  s.Finish(c);
  return c;
}

}  // namespace

std::vector<std::pair<std::string, Canvas>> DrawMenuMarks(int size) {
  const float mid = static_cast<float>(size) / 2, box = static_cast<float>(size) * 80 / 128;  // the menus' pictures' box
  std::vector<std::pair<std::string, Canvas>> out;
  out.emplace_back("journey_swords", Swords(size, mid, box));
  // The opened chest in the bronze of the menus' battle chest, at its size, beside it.
  Canvas open(size, size);
  DrawPicture(open, ChestOpen, mid, mid, static_cast<float>(size) * 108 / 128, Hex(0x2B2F3A), 1);
  out.emplace_back("journey_chest_open", std::move(open));
  out.emplace_back("arrow_up", Arrow(size, mid, box, true));
  out.emplace_back("arrow_down", Arrow(size, mid, box, false));
  return out;
}

}  // namespace Torvane::GameIcons
