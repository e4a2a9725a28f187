#include "CurrencyMarks.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Sketch.h"

namespace Torvane::GameIcons {

namespace {

// Half the width of the hourglass's glass at height y (design units, 0 at the neck): narrow at the
// neck, swelling to the full bulb towards either cap.
float GlassHalfWidth(float y) {
  const float t = std::min(std::fabs(y) / 34, 1.0f);
  return 3 + 17 * (1 - (1 - t) * (1 - t));
}

// An hourglass: two wooden caps joined by turned posts, the glass between them, most of the sand
// already run down into a heap with a thread of it still falling.
void DrawHourglass(Sketch& s) {
  const Paint glass = Flat(0xCFE8F4, 0.55f), sand = Shade(0xE3B35A);
  const auto inGlass = [](float x, float y) { return std::fabs(y) <= 34 && std::fabs(x) <= GlassHalfWidth(y); };
  s.Area(-20, -34, 20, 34, inGlass, glass);
  // What is left above sits in the funnel of the upper bulb; the heap below peaks in the middle.
  s.Area(-20, -14, 20, 0, [&](float x, float y) { return inGlass(x, y) && y >= -14; }, sand);
  s.Area(-20, 16, 20, 34, [&](float x, float y) { return inGlass(x, y) && y >= 16 + 14 * (x / 20) * (x / 20); }, sand);
  s.Stroke(0, 0, 0, 18, 1.8f, Flat(0xE3B35A));
  // A gleam on the glass.
  s.Stroke(-12, -27, -8, -12, 2.4f, Flat(0xFFFFFF, 0.6f));
  s.Stroke(9, 14, 12, 26, 2, Flat(0xFFFFFF, 0.35f));
  for (const float x : {-25.0f, 25.0f}) s.Stroke(x, -36, x, 36, 4.5f, Shade(kDarkWood));
  for (const float y : {-40.0f, 40.0f}) {
    s.Box(-31, y - 5, 31, y + 5, 3, Shade(kWood));
    s.Box(-27, y - 1, 27, y + 1, 0.5f, Flat(kDarkWood, 0.45f));
  }
}

}  // namespace

std::vector<CurrencyMark> DrawCurrencyMarks(int size) {
  const float mid = static_cast<float>(size) / 2, box = static_cast<float>(size) * 80 / 128;  // the menus' pictures' box
  std::vector<CurrencyMark> out;
  Canvas hourglass(size, size);
  Sketch s(size, size, mid, mid, box);
  DrawHourglass(s);
  s.Finish(hourglass);
  out.push_back({"hourglass", std::move(hourglass)});
  return out;
}

}  // namespace Torvane::GameIcons
