#include "LandsPictures.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Pictures.h"

namespace Torvane::GameIcons {

namespace {

using Points = std::vector<std::pair<float, float>>;

constexpr float kPi = 3.14159265f;
// The palette of the drawn pictures (Pictures.cpp): ink, steel, gold, leather, cloth, red.
const Rgb kRim = Hex(0x1F2330);
constexpr std::uint32_t kSteel = 0xCCD4DE, kGold = 0xE8B923, kLeather = 0x6E4428, kCloth = 0xF1E6CC, kRed = 0xC0392B;

// A colour lighter at `top` and deeper at `bottom` (pixel rows).
std::function<Rgb(float, float)> Shaded(std::uint32_t hex, float top, float bottom) {
  const Rgb light = Scale(Hex(hex), 1.15f), deep = Scale(Hex(hex), 0.78f);
  return [=](float, float y) { return Mix(light, deep, std::clamp((y - top) / std::max(bottom - top, 1.0f), 0.0f, 1.0f)); };
}
std::function<Rgb(float, float)> Plain(Rgb c) {
  return [=](float, float) { return c; };
}

// A symbol drawn on a layer of its own and laid on its picture with one soft shadow.
class Symbol {
 public:
  explicit Symbol(int size) : layer_(size, size), k_(size / 128.0f) {}

  // A polygon of design points (a 128-unit box).
  void Poly(Points pts, const std::function<Rgb(float, float)>& colour, float alpha = 1) {
    for (auto& [x, y] : pts) x *= k_, y *= k_;
    FillShape(layer_, [&](float x, float y) { return InPolygon(x, y, pts); }, colour, alpha);
  }
  void Disc(float x, float y, float r, const std::function<Rgb(float, float)>& colour, float alpha = 1) {
    FillShape(layer_, [=, k = k_](float u, float v) { return InDisc(u, v, x * k, y * k, r * k); }, colour, alpha);
  }
  void Box(float x0, float y0, float x1, float y1, float r, const std::function<Rgb(float, float)>& colour, float alpha = 1) {
    FillShape(layer_, [=, k = k_](float u, float v) { return InRoundRect(u, v, x0 * k, y0 * k, x1 * k, y1 * k, r * k); }, colour, alpha);
  }
  // A shade lighter at the design row `top` and deeper at `bottom`.
  std::function<Rgb(float, float)> Shade(std::uint32_t hex, float top, float bottom) const { return Shaded(hex, top * k_, bottom * k_); }

  // A sword standing on its hilt, `length` design units long, turned by `degrees` (clockwise)
  // about the middle of its blade, which lies at (cx, cy): where two crossed swords meet.
  void Sword(float cx, float cy, float degrees, float length) {
    const float a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a), u = length / 96;
    const auto at = [&](const Points& local) {
      Points out;
      for (auto [x, ly] : local) {
        const float y = ly + 19;
        out.emplace_back(cx + (x * c - y * s) * u, cy + (x * s + y * c) * u);
      }
      return out;
    };
    const float top = cy - length / 2, bottom = cy + length / 2;
    Poly(at({{0, -52}, {6, -42}, {6, 14}, {-6, 14}, {-6, -42}}), Shade(kSteel, top, bottom));
    Poly(at({{0, -50}, {1.6f, -42}, {1.6f, 12}, {-1.6f, 12}, {-1.6f, -42}}), Plain(Hex(0xFFFFFF)), 0.45f);
    Poly(at({{-19, 14}, {19, 14}, {19, 21}, {-19, 21}}), Shade(kGold, top, bottom));
    Poly(at({{-4, 21}, {4, 21}, {4, 36}, {-4, 36}}), Shade(kLeather, top, bottom));
    const auto pommel = at({{0, 41}}).front();
    Disc(pommel.first, pommel.second, 6 * u, Shade(kGold, pommel.second - 6 * u, pommel.second + 6 * u));
  }
  // Two swords crossed at (cx, cy).
  void CrossedSwords(float cx, float cy, float length) {
    Sword(cx, cy, -40, length);
    Sword(cx, cy, 40, length);
  }
  // A player's round shield: a dark rim, its colour, a steel boss and a gloss over the top.
  void Shield(float x, float y, float r, std::uint32_t colour) {
    Disc(x, y, r, Plain(kRim));
    Disc(x, y, r - 3, Shade(colour, y - r, y + r));
    Disc(x, y, r * 0.34f, Shade(kSteel, y - r * 0.34f, y + r * 0.34f));
    FillShape(layer_, [=, k = k_](float u, float v) { return InDisc(u, v, x * k, y * k, (r - 3) * k) && InDisc(u, v, x * k, (y - r * 0.9f) * k, r * k); },
              Plain(Hex(0xFFFFFF)), 0.18f);
  }

  Canvas Finish() const {
    Canvas c(layer_.w, layer_.h);
    DropShadow(c, layer_, 0, 0);
    c.Paste(layer_, 0, 0);
    return c;
  }

 private:
  Canvas layer_;
  float k_;
};

// The players' colours on their shields.
constexpr std::uint32_t kPlayers[] = {0xC0392B, 0x3B6FC4, 0x3FAE5A, 0xE8B923};

// Two players: the crossed swords over a shield on either side.
Canvas TwoPlayers(int size) {
  Symbol s(size);
  s.CrossedSwords(64, 50, 96);
  s.Shield(32, 94, 21, kPlayers[0]);
  s.Shield(96, 94, 21, kPlayers[1]);
  return s.Finish();
}

// Four players: the crossed swords in a ring of four smaller shields.
Canvas FourPlayers(int size) {
  Symbol s(size);
  s.CrossedSwords(64, 58, 92);
  const std::pair<float, float> at[] = {{26, 30}, {102, 30}, {26, 98}, {102, 98}};
  for (int i = 0; i < 4; ++i) s.Shield(at[i].first, at[i].second, 18, kPlayers[i]);
  return s.Finish();
}

// An invitation: a letter closed by a red seal that bears the crossed swords.
Canvas Invitation(int size) {
  Symbol s(size);
  s.Box(14, 30, 114, 100, 6, Plain(kRim));
  s.Box(17, 33, 111, 97, 4, s.Shade(kCloth, 33, 97));
  // The folds: the flap from the top corners, the sides from the bottom ones.
  s.Poly({{17, 36}, {64, 70}, {111, 36}, {111, 33}, {17, 33}}, s.Shade(0xE2D3B0, 33, 70));
  s.Poly({{17, 97}, {52, 66}, {55, 69}, {22, 97}}, Plain(Hex(0xB8A67F)), 0.6f);
  s.Poly({{111, 97}, {76, 66}, {73, 69}, {106, 97}}, Plain(Hex(0xB8A67F)), 0.6f);
  s.Disc(64, 70, 17, Plain(Scale(Hex(kRed), 0.6f)));
  s.Disc(64, 70, 15, s.Shade(kRed, 55, 85));
  s.CrossedSwords(64, 70, 24);
  return s.Finish();
}

// The opening chest's timer: a stopwatch with its crown, a light face, the quarter marks and
// its two hands.
Canvas Timer(int size) {
  Symbol s(size);
  s.Box(56, 8, 72, 20, 3, s.Shade(kSteel, 8, 20));
  s.Box(60, 16, 68, 28, 1, s.Shade(0x5A616C, 16, 28));
  s.Disc(64, 72, 50, Plain(kRim));
  s.Disc(64, 72, 45, s.Shade(0xC8901E, 27, 117));
  s.Disc(64, 72, 38, s.Shade(0xF4F1EA, 34, 110));
  for (int q = 0; q < 4; ++q) {
    const float a = q * kPi / 2, c = std::cos(a), n = std::sin(a);
    const float x0 = 64 + 30 * n, y0 = 72 - 30 * c, x1 = 64 + 36 * n, y1 = 72 - 36 * c;
    const float w = 2.5f;
    s.Poly({{x0 - w * c, y0 - w * n}, {x1 - w * c, y1 - w * n}, {x1 + w * c, y1 + w * n}, {x0 + w * c, y0 + w * n}},
           Plain(kRim));
  }
  // The long hand at the top, the short one towards four o'clock.
  s.Poly({{61, 74}, {64, 40}, {67, 74}}, Plain(kRim));
  s.Poly({{62, 70}, {86, 84}, {84, 88}, {60, 75}}, Plain(Hex(kRed)));
  s.Disc(64, 72, 5, Plain(kRim));
  return s.Finish();
}

// A chest of the slot row, bare and filling its picture: the icons' drawn chest, its metal by kind.
Canvas BareChest(int size, int tier) {
  Canvas c(size, size);
  DrawPicture(c, Chest, size / 2.0f, size / 2.0f, size * 108 / 128.0f, Hex(0x2B2F3A), tier);
  return c;
}

}  // namespace

// A button's background: a dark rim round the colour, which shades from light at the top to deep
// at the bottom, a light bevel along the upper edge and a faint gloss over the upper half.
Canvas Panel(int w, int h, std::uint32_t hex) {
  Canvas c(w, h);
  const float r = 14, fw = static_cast<float>(w), fh = static_cast<float>(h);
  const Rgb colour = Hex(hex);
  FillShape(c, [=](float x, float y) { return InRoundRect(x, y, 0, 0, fw, fh, r); }, Plain(kRim));
  const auto inner = [=](float x, float y) { return InRoundRect(x, y, 2.5f, 2.5f, fw - 2.5f, fh - 2.5f, r - 2); };
  FillShape(c, inner, [=](float, float y) { return Mix(Scale(colour, 1.18f), Scale(colour, 0.8f), y / fh); });
  FillShape(c, [=](float x, float y) { return inner(x, y) && !InRoundRect(x, y, 2.5f, 4.5f, fw - 2.5f, fh - 2.5f, r - 2) && y < fh / 2; },
            Plain(Hex(0xFFFFFF)), 0.22f);
  FillShape(c, [=](float x, float y) { return inner(x, y) && y < fh * 0.45f; }, Plain(Hex(0xFFFFFF)), 0.06f);
  return c;
}

std::vector<LandsPicture> DrawLandsPictures(int size) {
  std::vector<LandsPicture> out;
  // The chests by kind: bronze for the battle chest, silver for the great one, violet for the
  // arcane one (the atlas's chests).
  out.push_back({"chest_battle", BareChest(size, 1)});
  out.push_back({"chest_great", BareChest(size, 2)});
  out.push_back({"chest_arcane", BareChest(size, 4)});
  out.push_back({"chest_timer", Timer(size)});
  // The slots: slate while a chest waits (or none is there), blue while it opens, green once it
  // can be claimed.
  out.push_back({"chest_slot_waiting", Panel(kChestSlotWidth, kChestSlotHeight, 0x30384D)});
  out.push_back({"chest_slot_opening", Panel(kChestSlotWidth, kChestSlotHeight, 0x385C85)});
  out.push_back({"chest_slot_claim", Panel(kChestSlotWidth, kChestSlotHeight, 0x4D8040)});
  out.push_back({"pvp_two", TwoPlayers(size)});
  out.push_back({"pvp_four", FourPlayers(size)});
  out.push_back({"pvp_invitation", Invitation(size)});
  // The PvP button: amber, green while an open room is announced.
  out.push_back({"pvp_button", Panel(kPvpButtonWidth, kPvpButtonHeight, 0xD99926)});
  out.push_back({"pvp_button_notified", Panel(kPvpButtonWidth, kPvpButtonHeight, 0x5DBE5D)});
  return out;
}

}  // namespace Torvane::GameIcons
