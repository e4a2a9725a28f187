#include "Clouds.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace Torvane::GameIcons {
namespace {

// A fixed sequence of numbers in [0, 1): the same clouds on every run.
class Draws {
 public:
  explicit Draws(std::uint32_t seed) : state_(seed) {}
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / 16777216.0f;
  }

 private:
  std::uint32_t state_;
};

struct Puff {
  float x, y, r;
};

struct Palette {
  Rgb light, mid, shadow;
};

// One puff: lit from above, its lower part in the bluish shade, a soft rim of a few pixels so
// that overlapping puffs read as layers.
void DrawPuff(Canvas& c, const Puff& p, const Palette& colours) {
  const int x0 = static_cast<int>(std::floor(p.x - p.r)), x1 = static_cast<int>(std::ceil(p.x + p.r));
  const int y0 = static_cast<int>(std::floor(p.y - p.r)), y1 = static_cast<int>(std::ceil(p.y + p.r));
  const float soft = std::max(2.0f, p.r * 0.14f);
  for (int y = std::max(y0, 0); y < std::min(y1, c.h); ++y) {
    for (int x = std::max(x0, 0); x < std::min(x1, c.w); ++x) {
      const float dx = x + 0.5f - p.x, dy = y + 0.5f - p.y;
      const float d = std::sqrt(dx * dx + dy * dy);
      if (d >= p.r) continue;
      const float cover = std::clamp((p.r - d) / soft, 0.0f, 1.0f);
      // From the lit top to the shaded foot, and a little darker towards the rim below.
      const float t = std::clamp((dy / p.r + 1) / 2, 0.0f, 1.0f);
      Rgb colour = t < 0.5f ? Mix(colours.light, colours.mid, t * 2) : Mix(colours.mid, colours.shadow, (t - 0.5f) * 2);
      const float rim = std::clamp((d / p.r - 0.7f) / 0.3f, 0.0f, 1.0f) * std::clamp(dy / p.r + 0.1f, 0.0f, 1.0f);
      colour = Mix(colour, colours.shadow, rim * 0.35f);
      c.Blend(x, y, colour, cover);
    }
  }
}

}  // namespace

Canvas DrawCloudBank(int width, int height, CloudLayer layer) {
  const bool front = layer == CloudLayer::Front;
  const Palette colours = front ? Palette{Hex(0xFFFFFF), Hex(0xEEF2F8), Hex(0xB4C2D8)} : Palette{Hex(0xDCE3EE), Hex(0xC2CDDE), Hex(0x8C9CB8)};
  Draws draws(front ? 17u : 41u);
  Canvas c(width, height);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // The body: opaque up to four fifths of the width, so that two banks meeting in the middle
  // leave no gap whatever their puffs do.
  const float body = w * 0.78f;
  FillShape(c, [&](float x, float) { return x < body; }, [&](float, float y) { return Mix(colours.mid, colours.shadow, 0.35f + 0.25f * y / h); });
  std::vector<Puff> puffs;
  // Puffs over the body, row by row from the top, so that each row overlaps the one above.
  const float step = h * 0.17f;
  for (float y = -step * 0.3f; y < h + step; y += step) {
    const float shift = draws.Next() * step;
    for (float x = -shift; x < body - step * 0.5f; x += step * (1.2f + draws.Next() * 0.6f)) {
      puffs.push_back({x, y + (draws.Next() - 0.5f) * step * 0.6f, step * (0.75f + draws.Next() * 0.5f)});
    }
    // The billowing edge: two or three big puffs standing out past the body.
    const float edge = body + w * 0.02f;
    puffs.push_back({edge - w * 0.06f, y + step * 0.2f, step * (0.85f + draws.Next() * 0.35f)});
    puffs.push_back({edge + (draws.Next() - 0.3f) * w * 0.07f, y + step * (draws.Next() - 0.5f), step * (0.6f + draws.Next() * 0.35f)});
    if (draws.Next() < 0.5f) puffs.push_back({edge + w * 0.06f, y + step * 0.4f, step * (0.45f + draws.Next() * 0.2f)});
  }
  // No puff reaches the picture's inner side: a cut puff would show a straight edge.
  for (const Puff& p : puffs) DrawPuff(c, {p.x, p.y, std::min(p.r, w - 2 - p.x)}, colours);
  return c;
}

Canvas Mirrored(const Canvas& c) {
  Canvas out(c.w, c.h);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x)
      for (int k = 0; k < 4; ++k) out.px[(static_cast<std::size_t>(y) * c.w + x) * 4 + k] = c.px[(static_cast<std::size_t>(y) * c.w + (c.w - 1 - x)) * 4 + k];
  return out;
}

}  // namespace Torvane::GameIcons
