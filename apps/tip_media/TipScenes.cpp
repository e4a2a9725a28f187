#include "TipScenes.h"

#include <algorithm>
#include <cmath>

#include "../game_icons/Pictures.h"

namespace Torvane::TipMedia {

namespace {

using GameIcons::Canvas;
using GameIcons::FillShape;
using GameIcons::Hex;
using GameIcons::InDisc;
using GameIcons::InPolygon;
using GameIcons::InRoundRect;
using GameIcons::Mix;
using GameIcons::Rgb;
using GameIcons::Scale;

const Rgb kSkyTop = Hex(0x2B3A5A), kSkyLow = Hex(0x44506A);
const Rgb kGrass = Hex(0x5A7A4A), kField = Hex(0x9A8A4A), kWater = Hex(0x2F6E8A);
const Rgb kPlayer = Hex(0x3C5A8A), kNeutral = Hex(0x7A7A7A), kGold = Hex(0xE6B43A);

constexpr int kTiles = 4;
constexpr float kTileW = 64, kTileH = 40, kRowY = 120;

float Ease(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}
// The part of [a, b] that frame time t (0..1) has passed.
float Span(float t, float a, float b) { return Ease((t - a) / (b - a)); }

float TileX(float i) { return 16 + i * (kTileW + 4) + kTileW / 2; }

// The evening sky, the strip of tiles (lighter at the top, a darker lip) and a river at the end.
void Ground(Canvas& c, const Rgb* tiles) {
  FillShape(c, [](float, float) { return true; }, [](float, float y) { return Mix(kSkyTop, kSkyLow, y / Height); });
  for (int i = 0; i < kTiles; ++i) {
    const float x0 = TileX(static_cast<float>(i)) - kTileW / 2, y0 = kRowY;
    const Rgb base = tiles[i];
    FillShape(c, [=](float x, float y) { return InRoundRect(x, y, x0, y0 + 6, x0 + kTileW, y0 + kTileH + 10, 8); },
              [=](float, float) { return Scale(base, 0.6f); });
    FillShape(c, [=](float x, float y) { return InRoundRect(x, y, x0, y0, x0 + kTileW, y0 + kTileH, 8); },
              [=](float, float y) { return Scale(base, 1.2f - 0.35f * (y - y0) / kTileH); });
  }
  FillShape(c, [](float, float y) { return y > kRowY + kTileH + 18; }, [](float x, float y) {
    return Scale(kWater, 0.9f + 0.1f * std::sin(x * 0.2f + y * 0.5f));
  });
}

// An icon picture centred on (cx, cy): drawn on an icon-sized canvas of its own (the pictures
// are drawn within one), then laid over the scene.
void Shape(Canvas& c, GameIcons::Shape shape, float cx, float cy, float box, Rgb bg) {
  constexpr int kSide = 128;
  Canvas icon(kSide, kSide);
  GameIcons::DrawPicture(icon, shape, kSide / 2.0f, kSide / 2.0f, box, bg, 0);
  c.Paste(icon, static_cast<int>(std::lround(cx)) - kSide / 2, static_cast<int>(std::lround(cy)) - kSide / 2);
}

// A coin rising and fading out, the harvest's reward.
void Coin(Canvas& c, float cx, float cy, float alpha) {
  if (alpha <= 0) return;
  FillShape(c, [=](float x, float y) { return InDisc(x, y, cx, cy, 11); }, [=](float, float y) { return Mix(Hex(0xFFE27A), Hex(0xC8901E), (y - cy + 11) / 22); }, alpha);
  FillShape(c, [=](float x, float y) { return InDisc(x, y, cx, cy, 7) && !InDisc(x, y, cx, cy, 5); }, [](float, float) { return Hex(0xA8741A); }, alpha);
}

// A bush of fruit on a tile, `grown` 0..1 (0: picked, gone).
void Bush(Canvas& c, float cx, float cy, float grown) {
  if (grown <= 0.01f) return;
  const float r = 16 * grown;
  FillShape(c, [=](float x, float y) { return InDisc(x, y, cx, cy, r) || InDisc(x, y, cx - r * 0.8f, cy + r * 0.3f, r * 0.7f) || InDisc(x, y, cx + r * 0.8f, cy + r * 0.3f, r * 0.7f); },
            [=](float, float y) { return Mix(Hex(0x5FA04A), Hex(0x2E6A2E), (y - cy + r) / (2 * r)); });
  for (const auto& fruit : {std::pair{-0.5f, -0.2f}, std::pair{0.4f, -0.4f}, std::pair{0.1f, 0.35f}, std::pair{0.8f, 0.3f}}) {
    const float fx = cx + fruit.first * r, fy = cy + fruit.second * r;
    FillShape(c, [=](float x, float y) { return InDisc(x, y, fx, fy, r * 0.2f); }, [](float, float) { return Hex(0xD8443A); });
  }
}

// A ring around a point, `t` of it drawn (the highlight of a chosen tile, the capture's progress).
void Ring(Canvas& c, float cx, float cy, float r, float t, Rgb colour) {
  if (t <= 0) return;
  const float end = t * 6.2832f;
  FillShape(c, [=](float x, float y) {
    const float d = std::hypot(x - cx, y - cy);
    if (d < r - 3 || d > r + 3) return false;
    float a = std::atan2(x - cx, cy - y);
    if (a < 0) a += 6.2832f;
    return a <= end;
  }, [=](float, float) { return colour; });
}

// A flag on a pole, raised `up` 0..1, in a colour.
void Flag(Canvas& c, float x0, float base, float up, Rgb colour) {
  FillShape(c, [=](float x, float y) { return x >= x0 && x <= x0 + 3 && y >= base - 54 && y <= base; }, [](float, float) { return Hex(0x5A4A3A); });
  const float top = base - 18 - 34 * up;
  FillShape(c, [=](float x, float y) { return InPolygon(x, y, {{x0 + 3, top}, {x0 + 30, top + 8}, {x0 + 3, top + 16}}); },
            [=](float, float y) { return Scale(colour, 1.25f - (y - top) / 40); });
}

void DrawHarvest(Canvas& c, int index, int frames) {
  const float t = static_cast<float>(index) / static_cast<float>(frames - 1);
  const Rgb tiles[kTiles] = {kGrass, kField, kGrass, kGrass};
  Ground(c, tiles);
  Shape(c, GameIcons::Town, TileX(0), kRowY - 6, 70, kPlayer);
  // The bush is tapped, shakes, is picked; a coin rises from it.
  const float shake = t > 0.2f && t < 0.4f ? std::sin(t * 90) * 2 : 0;
  Bush(c, TileX(1) + shake, kRowY + 10, 1 - Span(t, 0.4f, 0.5f));
  Ring(c, TileX(1), kRowY + 18, 30, Span(t, 0.05f, 0.25f) * (1 - Span(t, 0.45f, 0.55f)), kGold);
  const float rise = Span(t, 0.45f, 0.9f);
  Coin(c, TileX(1), kRowY - 4 - 50 * rise, rise > 0 ? 1 - Span(t, 0.8f, 1.0f) : 0);
  Shape(c, GameIcons::Peasant, TileX(2), kRowY + 2, 62, kGrass);
}

void DrawMove(Canvas& c, int index, int frames) {
  const float t = static_cast<float>(index) / static_cast<float>(frames - 1);
  const Rgb tiles[kTiles] = {kGrass, kGrass, kGrass, kField};
  Ground(c, tiles);
  // The chosen tile lights up, the warrior walks there with a small hop per tile.
  Ring(c, TileX(3), kRowY + 18, 30, Span(t, 0.0f, 0.2f), kGold);
  const float walk = Span(t, 0.25f, 0.85f);
  const float x = TileX(3 * walk);
  const float hop = std::abs(std::sin(walk * 3 * 3.1416f)) * 10;
  Shape(c, GameIcons::Warrior, x, kRowY + 2 - hop, 62, kGrass);
}

void DrawCapture(Canvas& c, int index, int frames) {
  const float t = static_cast<float>(index) / static_cast<float>(frames - 1);
  const Rgb tiles[kTiles] = {kGrass, kGrass, kGrass, kGrass};
  Ground(c, tiles);
  // The warrior stands in the neutral town; the flag rises and takes the player's colour.
  const float taken = Span(t, 0.35f, 0.75f);
  Shape(c, GameIcons::Town, TileX(2), kRowY - 6, 70, Mix(kNeutral, kPlayer, taken));
  Ring(c, TileX(2), kRowY + 18, 34, Span(t, 0.05f, 0.35f), kGold);
  Flag(c, TileX(2) + 22, kRowY + 8, taken, Mix(kNeutral, kPlayer, taken));
  Shape(c, GameIcons::Warrior, TileX(1) + 30 * Span(t, 0.0f, 0.2f), kRowY + 4, 58, kGrass);
}

// The sample tip's picture: the player's town, a field and a warrior, at rest.
void DrawSample(Canvas& c) {
  const Rgb tiles[kTiles] = {kGrass, kField, kGrass, kGrass};
  Ground(c, tiles);
  Shape(c, GameIcons::Town, TileX(0), kRowY - 6, 70, kPlayer);
  Bush(c, TileX(1), kRowY + 10, 1);
  Shape(c, GameIcons::Peasant, TileX(2), kRowY + 2, 62, kGrass);
  Shape(c, GameIcons::Warrior, TileX(3), kRowY + 2, 62, kGrass);
}

}  // namespace

const std::vector<Clip>& Clips() {
  static const std::vector<Clip> clips = {{"Harvest", 24, &DrawHarvest}, {"MoveToTile", 24, &DrawMove}, {"Capture", 24, &DrawCapture}};
  return clips;
}

const std::vector<Picture>& Pictures() {
  static const std::vector<Picture> pictures = {{"Sample", &DrawSample}};
  return pictures;
}

}  // namespace Torvane::TipMedia
