#include "IntroPictures.h"

#include <cmath>

namespace Torvane::GameIcons {
namespace {

constexpr float kPi = 3.14159265f;

// A ridge line: a few sines of fixed wavelengths over the picture's width, `base` the mean height
// from the top and `amplitude` the largest swing. The same ridge on every run.
float Ridge(float x, float width, float base, float amplitude, float phase) {
  const float u = x / width * 2 * kPi;
  const float wave = 0.55f * std::sin(u * 2 + phase) + 0.3f * std::sin(u * 5 + phase * 1.7f) + 0.15f * std::sin(u * 11 + phase * 2.3f);
  return base - amplitude * wave;
}

// Everything below the ridge, shaded from `top` at the ridge to `bottom` at the picture's foot.
void FillBelow(Canvas& c, float base, float amplitude, float phase, Rgb top, Rgb bottom) {
  const float w = static_cast<float>(c.w), h = static_cast<float>(c.h);
  FillShape(
      c, [&](float x, float y) { return y >= Ridge(x, w, base, amplitude, phase); },
      [&](float x, float y) {
        const float ridge = Ridge(x, w, base, amplitude, phase);
        return Mix(top, bottom, std::clamp((y - ridge) / std::max(1.0f, h - ridge), 0.0f, 1.0f));
      });
}

void Sky(Canvas& c) {
  const Rgb high = Hex(0x1E2A52), low = Hex(0xE8955A);
  for (int y = 0; y < c.h; ++y) {
    const Rgb row = Mix(high, low, std::pow(static_cast<float>(y) / c.h, 1.3f));
    for (int x = 0; x < c.w; ++x) c.Blend(x, y, row, 1);
  }
  // The low sun with its glow, a little left of the middle.
  const float sx = c.w * 0.42f, sy = c.h * 0.62f, r = c.h * 0.09f;
  for (int y = 0; y < c.h; ++y) {
    for (int x = 0; x < c.w; ++x) {
      const float d = std::hypot(x + 0.5f - sx, y + 0.5f - sy);
      if (d < r * 4) c.Blend(x, y, Hex(0xFFD27A), 0.35f * (1 - d / (r * 4)));
    }
  }
  FillShape(c, [&](float x, float y) { return InDisc(x, y, sx, sy, r); }, [](float, float) { return Hex(0xFFE7A8); });
  // A few thin bands of cloud across the glow.
  for (int i = 0; i < 3; ++i) {
    const float cy = c.h * (0.38f + 0.08f * i), half = c.h * 0.008f * (3 - i);
    const float x0 = c.w * (0.1f + 0.25f * i), x1 = x0 + c.w * 0.45f;
    FillShape(c, [&](float x, float y) { return InRoundRect(x, y, x0, cy - half, x1, cy + half, half); },
              [](float, float) { return Hex(0xF4B98A); }, 0.7f);
  }
}

void Mountains(Canvas& c) {
  FillBelow(c, c.h * 0.55f, c.h * 0.16f, 0.4f, Hex(0x56608A), Hex(0x3A4468));
  // Snow on the highest peaks: the band just under the ridge where it climbs above 42 %.
  const float w = static_cast<float>(c.w);
  FillShape(
      c,
      [&](float x, float y) {
        const float ridge = Ridge(x, w, c.h * 0.55f, c.h * 0.16f, 0.4f);
        return ridge < c.h * 0.46f && y >= ridge && y < ridge + (c.h * 0.46f - ridge) * 0.6f;
      },
      [](float, float) { return Hex(0xDCE2F0); }, 0.85f);
}

void Hills(Canvas& c) {
  const float w = static_cast<float>(c.w);
  FillBelow(c, c.h * 0.7f, c.h * 0.06f, 1.9f, Hex(0x5E8A4A), Hex(0x3E6434));
  // A village on the hill: huts with pointed roofs along the ridge.
  for (int i = 0; i < 6; ++i) {
    const float hx = w * (0.56f + 0.045f * i), ground = Ridge(hx, w, c.h * 0.7f, c.h * 0.06f, 1.9f) + 6;
    const float hw = c.h * (0.028f + 0.006f * (i % 3)), hh = hw * 0.8f;
    FillShape(c, [&](float x, float y) { return x >= hx - hw && x <= hx + hw && y >= ground - hh && y <= ground; },
              [](float, float) { return Hex(0xC9A477); });
    FillShape(
        c,
        [&](float x, float y) {
          const float peak = ground - hh - hw * 0.9f;
          return y >= peak && y <= ground - hh && std::abs(x - hx) <= (hw * 1.2f) * (y - peak) / (ground - hh - peak);
        },
        [](float, float) { return Hex(0x8A4A32); });
  }
}

void Fields(Canvas& c) {
  const float w = static_cast<float>(c.w);
  FillBelow(c, c.h * 0.84f, c.h * 0.035f, 3.1f, Hex(0x2F4A26), Hex(0x1C2E18));
  // Dark fir trees standing on the field's edge, of a few heights.
  for (int i = 0; i < 9; ++i) {
    const float tx = w * (0.04f + 0.115f * i + 0.03f * std::sin(i * 2.1f));
    const float ground = Ridge(tx, w, c.h * 0.84f, c.h * 0.035f, 3.1f) + 4;
    const float th = c.h * (0.14f + 0.05f * ((i * 7) % 3)), half = th * 0.28f;
    FillShape(
        c, [&](float x, float y) { return y >= ground - th && y <= ground && std::abs(x - tx) <= half * (y - (ground - th)) / th; },
        [&](float, float y) { return Mix(Hex(0x2C5230), Hex(0x183020), (y - (ground - th)) / th); });
  }
}

}  // namespace

Canvas DrawIntroLayer(IntroLayer layer, int width, int height) {
  Canvas c(width, height);
  switch (layer) {
    case IntroLayer::Sky: Sky(c); break;
    case IntroLayer::Mountains: Mountains(c); break;
    case IntroLayer::Hills: Hills(c); break;
    case IntroLayer::Fields: Fields(c); break;
  }
  return c;
}

}  // namespace Torvane::GameIcons
