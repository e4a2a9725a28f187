#pragma once
// The drawn pictures' means: the one palette, the shaded and flat fills, and the sketch that
// draws shapes in a 100-unit design box on a layer of their own, so that the finished picture
// casts one soft shadow (Pictures.cpp, CurrencyMarks.cpp).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "Canvas.h"

namespace Torvane::GameIcons {

using Points = std::vector<std::pair<float, float>>;

// A fill: a colour lighter at the top of the shape and darker at its foot, or flat.
struct Paint {
  Rgb top, bottom;
  float alpha = 1;
};
inline Paint Shade(std::uint32_t hex, float alpha = 1) { return {Scale(Hex(hex), 1.15f), Scale(Hex(hex), 0.78f), alpha}; }
inline Paint Flat(std::uint32_t hex, float alpha = 1) { return {Hex(hex), Hex(hex), alpha}; }

// The one palette of the drawn pictures.
constexpr std::uint32_t kSteel = 0xCCD4DE, kIron = 0x5A616C, kWood = 0x9A6434, kDarkWood = 0x5E3A1E, kSkin = 0xF0C29A,
                        kLeather = 0x6E4428, kBoots = 0x3A2A20, kGold = 0xE8B923, kCloth = 0xF1E6CC, kInk = 0x1F2330,
                        kStone = 0xD6CDB8, kRed = 0xC0392B;

// Shapes in a 100 x 100 design box (x right, y down, the origin in the middle), scaled to the
// icon, drawn on a layer of their own so that the finished picture casts one soft shadow.
class Sketch {
 public:
  Sketch(int w, int h, float cx, float cy, float box) : layer_(w, h), cx_(cx), cy_(cy), k_(box / 100) {}

  void Poly(const Points& pts, Paint p) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto [x, y] : pts) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    Area(x0, y0, x1, y1, [&pts](float x, float y) { return InPolygon(x, y, pts); }, p);
  }
  void Disc(float x, float y, float r, Paint p) { Ellipse(x, y, r, r, p); }
  void Ellipse(float x, float y, float rx, float ry, Paint p) {
    Area(x - rx, y - ry, x + rx, y + ry, [=](float u, float v) { return (u - x) * (u - x) / (rx * rx) + (v - y) * (v - y) / (ry * ry) <= 1; }, p);
  }
  void Box(float x0, float y0, float x1, float y1, float r, Paint p) {
    Area(x0, y0, x1, y1, [=](float u, float v) { return InRoundRect(u, v, x0, y0, x1, y1, r); }, p);
  }
  // A bar of width `w` from one point to another, with round ends.
  void Stroke(float x0, float y0, float x1, float y1, float w, Paint p) {
    const float dx = x1 - x0, dy = y1 - y0, len2 = std::max(dx * dx + dy * dy, 1e-6f), r = w / 2;
    Area(std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r, [=](float u, float v) {
      const float t = std::clamp(((u - x0) * dx + (v - y0) * dy) / len2, 0.0f, 1.0f);
      const float ex = u - (x0 + t * dx), ey = v - (y0 + t * dy);
      return ex * ex + ey * ey <= r * r;
    }, p);
  }
  // Any shape by its inside test in design units, within its bounds.
  template <class Inside>
  void Area(float x0, float y0, float x1, float y1, Inside inside, Paint p) {
    const auto toDesignX = [this](float px) { return (px - cx_) / k_; };
    const auto toDesignY = [this](float py) { return (py - cy_) / k_; };
    const float span = std::max(y1 - y0, 1e-3f);
    FillShapeIn(layer_, static_cast<int>(std::floor(cx_ + x0 * k_)) - 1, static_cast<int>(std::floor(cy_ + y0 * k_)) - 1,
                static_cast<int>(std::ceil(cx_ + x1 * k_)) + 1, static_cast<int>(std::ceil(cy_ + y1 * k_)) + 1,
                [&](float px, float py) { return inside(toDesignX(px), toDesignY(py)); },
                [&](float, float py) { return Mix(p.top, p.bottom, std::clamp((toDesignY(py) - y0) / span, 0.0f, 1.0f)); }, p.alpha);
  }
  void Finish(Canvas& c) const {
    DropShadow(c, layer_, 0, 0);
    c.Paste(layer_, 0, 0);
  }

 private:
  Canvas layer_;
  float cx_, cy_, k_;
};

}  // namespace Torvane::GameIcons
