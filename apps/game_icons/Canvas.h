#pragma once
// The icon program's picture: an RGBA canvas with straight alpha, coverage-weighted blends, the
// inside tests its shapes are filled from and the soft shadow every symbol gets.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Torvane::GameIcons {

struct Rgb {
  float r, g, b;
};
inline Rgb Hex(std::uint32_t v) { return {((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f}; }
inline Rgb Scale(Rgb c, float k) { return {std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f), std::clamp(c.b * k, 0.0f, 1.0f)}; }
inline Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// An RGBA picture with straight (not premultiplied) alpha, drawn with coverage-weighted blends.
struct Canvas {
  int w, h;
  std::vector<float> px;  // r, g, b, a
  Canvas(int width, int height) : w(width), h(height), px(static_cast<std::size_t>(width) * height * 4, 0.0f) {}
  void Blend(int x, int y, Rgb c, float a) {
    if (x < 0 || y < 0 || x >= w || y >= h || a <= 0) return;
    float* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
    const float outA = a + p[3] * (1 - a);
    if (outA <= 0) return;
    p[0] = (c.r * a + p[0] * p[3] * (1 - a)) / outA;
    p[1] = (c.g * a + p[1] * p[3] * (1 - a)) / outA;
    p[2] = (c.b * a + p[2] * p[3] * (1 - a)) / outA;
    p[3] = outA;
  }
  std::vector<std::uint8_t> Bytes() const {
    std::vector<std::uint8_t> out(px.size());
    for (std::size_t i = 0; i < px.size(); ++i) out[i] = static_cast<std::uint8_t>(std::lround(std::clamp(px[i], 0.0f, 1.0f) * 255));
    return out;
  }
  void Paste(const Canvas& src, int ox, int oy) {
    for (int y = 0; y < src.h; ++y) {
      for (int x = 0; x < src.w; ++x) {
        const float* s = &src.px[(static_cast<std::size_t>(y) * src.w + x) * 4];
        Blend(ox + x, oy + y, {s[0], s[1], s[2]}, s[3]);
      }
    }
  }
};

// Coverage of the pixels of [x0, x1) x [y0, y1) by a shape given as an inside test, 4 x 4
// samples where the pixel's corners disagree.
template <class Inside>
void FillShapeIn(Canvas& c, int x0, int y0, int x1, int y1, Inside inside, const std::function<Rgb(float, float)>& colour, float alpha = 1) {
  x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, c.w), y1 = std::min(y1, c.h);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // The pixel's corners first: all in or all out settles it; an edge gets 16 samples.
      const int corners = (inside(x + 0.01f, y + 0.01f) ? 1 : 0) + (inside(x + 0.99f, y + 0.01f) ? 1 : 0) +
                          (inside(x + 0.01f, y + 0.99f) ? 1 : 0) + (inside(x + 0.99f, y + 0.99f) ? 1 : 0);
      int hits = corners == 4 ? 16 : 0;
      if (corners != 0 && corners != 4) {
        for (int sy = 0; sy < 4; ++sy)
          for (int sx = 0; sx < 4; ++sx) hits += inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4) ? 1 : 0;
      }
      if (hits > 0) c.Blend(x, y, colour(static_cast<float>(x), static_cast<float>(y)), alpha * hits / 16.0f);
    }
  }
}
template <class Inside>
void FillShape(Canvas& c, Inside inside, const std::function<Rgb(float, float)>& colour, float alpha = 1) {
  FillShapeIn(c, 0, 0, c.w, c.h, inside, colour, alpha);
}

inline bool InRoundRect(float x, float y, float x0, float y0, float x1, float y1, float r) {
  if (x < x0 || x > x1 || y < y0 || y > y1) return false;
  const float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}
inline bool InDisc(float x, float y, float cx, float cy, float r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }
inline bool InPolygon(float x, float y, const std::vector<std::pair<float, float>>& p) {
  bool in = false;
  for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
    if ((p[i].second > y) != (p[j].second > y) &&
        x < (p[j].first - p[i].first) * (y - p[i].second) / (p[j].second - p[i].second) + p[i].first)
      in = !in;
  }
  return in;
}

// The soft shadow of a symbol placed at (ox, oy): its coverage, dark, a little down and right.
inline void DropShadow(Canvas& c, const Canvas& glyph, int ox, int oy) {
  for (int y = 0; y < glyph.h; ++y)
    for (int x = 0; x < glyph.w; ++x) {
      const float a = glyph.px[(static_cast<std::size_t>(y) * glyph.w + x) * 4 + 3];
      c.Blend(ox + x + 2, oy + y + 3, {0, 0, 0}, a * 0.35f);
    }
}

}  // namespace Torvane::GameIcons
