/*
 * Draws the pictures that are built from plain geometry: fighters, ships, buildings, loot and the
 * tiles' own shapes. DrawPicture is the way in: it sorts a shape by its place in the enum, then
 * either paints a tile shape straight onto the canvas or builds the picture in a Sketch that is
 * laid on the canvas at the end. Sketch coordinates lie about (0, 0) with y down and reach some 50
 * units each way. Parts are painted from back to front, so the order of calls decides what hides
 * what.
 */
#include "Pictures.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "Sketch.h"

namespace Torvane::GameIcons {

// Tiers 1 to 4 have fixed colours and ignore `base`. Any other tier, 0 included, gets `base`
// darkened to 0.6, so a caller that wants a bright metal for tier 0 has to map it first, as
// DrawChest and DrawCrate do.
Rgb TierColour(int tier, Rgb base) {
  switch (tier) {
    case 1: return Hex(0xC07A3E);
    case 2: return Hex(0xC8D0DA);
    case 3: return Hex(0xE8B923);
    case 4: return Hex(0xA45CE0);
    default: return Scale(base, 0.6f);
  }
}

namespace {

// ---- fighters ----

enum class Helm { Round, Horned, Great, Crest, Hat, Tricorn, Straw, Hood, Bandana };
enum class Weapon { Sword, Spear, Musket, LongMusket, Pitchfork, Dagger, Hammer, Club, Sabre };
enum class Offhand { None, RoundShield, KiteShield, TowerShield, Coin, Sack };

// The recipe of one fighter, filled by position in FighterOf, so the order of the fields matters.
// The last three may be left out, but to set a later one the earlier ones must be written too.
struct Fighter {
  std::uint32_t tunic, legs;
  Helm helm;
  std::uint32_t helmColour;
  Weapon weapon;
  Offhand offhand;
  std::uint32_t shieldColour = kRed;
  bool armoured = false;  // steel arms and legs
  bool bareArms = false;
};

// Runs after the head and face, so brims and bands cover the forehead. The hood is the exception:
// DrawFighter paints it before the body, and nothing is left to do here.
void DrawHelm(Sketch& s, const Fighter& f) {
  const Paint helm = Shade(f.helmColour);
  switch (f.helm) {
    case Helm::Round:
    case Helm::Horned:
    case Helm::Crest:
      // Horns and crest come before the bowl, which then hides their roots.
      if (f.helm == Helm::Horned) {
        s.Poly({{-11, -33}, {-25, -48}, {-21, -40}, {-16, -30}}, Shade(0xEDE3C8));
        s.Poly({{11, -33}, {25, -48}, {21, -40}, {16, -30}}, Shade(0xEDE3C8));
      }
      if (f.helm == Helm::Crest) s.Area(-11, -47, 11, -33, [](float x, float y) { return x * x / 121 + (y + 38) * (y + 38) / 81 <= 1 && y < -36; }, Shade(kRed));
      // The upper part of an ellipse about (0, -28) with radii 13 and 14: its top is at -42 and it
      // is cut at -27, under the band that follows.
      s.Area(-13, -42, 13, -27, [](float x, float y) { return x * x / 169 + (y + 28) * (y + 28) / 196 <= 1 && y <= -27; }, helm);
      s.Box(-14, -29, 14, -25, 1.5f, Shade(f.helmColour == kSteel ? kIron : kDarkWood));
      // The nose guard, 1.6 units to each side, passes between the eyes, whose inner edges are at
      // 2.3.
      s.Box(-1.6f, -26, 1.6f, -19, 0.8f, helm);
      return;
    case Helm::Great:
      s.Ellipse(0, -46, 5, 9, Shade(kRed));
      // DrawFighter paints no head under this helm, so the box has to stand in for it: it spans
      // -41 to -15, where the head's disc would span -37 to -15. The plume goes first, so that the
      // box covers its foot.
      s.Box(-12.5f, -41, 12.5f, -15, 5, helm);
      s.Box(-9.5f, -31, 9.5f, -27.5f, 1, Flat(kInk));
      s.Box(-1.2f, -27.5f, 1.2f, -18, 0.6f, Flat(kInk, 0.7f));
      return;
    case Helm::Hat:
      s.Ellipse(0, -32, 20, 4.5f, helm);
      s.Box(-10, -45, 10, -31, 4, helm);
      s.Box(-10, -35, 10, -32, 0.5f, Flat(kGold));
      return;
    case Helm::Tricorn:
      s.Poly({{-21, -36}, {0, -47}, {21, -36}, {12, -30}, {0, -34}, {-12, -30}}, helm);
      s.Poly({{-21, -36}, {-12, -30}, {0, -34}, {12, -30}, {21, -36}, {0, -38}}, Flat(kGold, 0.8f));
      return;
    case Helm::Straw:
      s.Ellipse(0, -31, 23, 5, helm);
      s.Ellipse(0, -36, 11, 7.5f, helm);
      s.Box(-11, -33, 11, -30.5f, 0.5f, Flat(kRed));
      return;
    case Helm::Hood:
      return;  // drawn round the head before it
    case Helm::Bandana:
      s.Area(-12, -40, 12, -28, [](float x, float y) { return x * x / 144 + (y + 29) * (y + 29) / 121 <= 1 && y <= -28; }, helm);
      s.Poly({{10, -32}, {20, -26}, {17, -22}, {9, -29}}, helm);
      return;
  }
}

// One-handed weapons stand about x = 26 with their grip near y = 4, because DrawFighter puts the
// right hand's disc at (26, 4) over them. A new weapon has to keep to that line, or the hand will
// close on nothing.
void DrawWeapon(Sketch& s, Weapon w) {
  switch (w) {
    case Weapon::Sword:
      s.Poly({{23, -2}, {29, -2}, {29, -37}, {26, -44}, {23, -37}}, Shade(kSteel));
      s.Box(25.4f, -38, 26.6f, -4, 0.5f, Flat(0xFFFFFF, 0.55f));
      s.Box(18, -5, 34, -1, 1.8f, Shade(kGold));
      s.Box(24, -1, 28, 9, 1, Shade(kLeather));
      s.Disc(26, 10, 2.8f, Shade(kGold));
      return;
    case Weapon::Sabre:
      s.Area(16, -40, 34, -2, [](float x, float y) {
        // A curved blade: between two arcs about a centre off to the left.
        const float d = std::sqrt((x - 2) * (x - 2) + (y + 4) * (y + 4));
        // The radii 24 and 28 about (2, -4) make a blade 4 units wide, which stands at x 26 to 30
        // where the guard crosses it. The last two tests keep the upper right part of the ring.
        return d >= 24 && d <= 28 && y < -2 && x > 12;
      }, Shade(kSteel));
      s.Box(19, -4, 33, 0, 1.8f, Shade(kGold));
      s.Box(24, 0, 28, 9, 1, Shade(kLeather));
      return;
    case Weapon::Spear:
    case Weapon::Pitchfork:
      s.Box(24.5f, -38, 27.5f, 44, 1.5f, Shade(kWood));
      if (w == Weapon::Spear) {
        s.Poly({{26, -52}, {30.5f, -41}, {26, -35}, {21.5f, -41}}, Shade(kSteel));
      } else {
        s.Box(18.5f, -39, 33.5f, -35.5f, 1.2f, Shade(kIron));
        // The tines are 2.6 wide and 6.2 apart, so the last ends at 33.5, flush with the crossbar.
        // They reach down to -37, inside the bar, which leaves no gap.
        for (float x : {18.5f, 24.7f, 30.9f}) s.Box(x, -50, x + 2.6f, -37, 1.2f, Shade(kIron));
      }
      return;
    case Weapon::Musket:
    case Weapon::LongMusket: {
      // Both barrels end at x = 36; the long one ends at y = -36 and the short one at -28, so the
      // longer gun is also held steeper.
      const float tip = w == Weapon::LongMusket ? -44 : -36;
      s.Stroke(-4, 10, 36, tip + 8, 3.6f, Shade(kIron));
      s.Poly({{-24, 22}, {-18, 28}, {0, 12}, {-5, 7}}, Shade(kWood));
      s.Stroke(-6, 12, 14, -3, 5, Shade(kWood));
      return;
    }
    case Weapon::Dagger:
      s.Poly({{24, -1}, {28, -1}, {26, -19}}, Shade(kSteel));
      s.Box(21, -3, 31, 0, 1.2f, Shade(kGold));
      s.Box(24.5f, 0, 27.5f, 7, 1, Shade(kLeather));
      return;
    case Weapon::Hammer:
      s.Box(24.5f, -34, 27.5f, 12, 1.5f, Shade(kWood));
      s.Box(14, -46, 38, -32, 2.5f, Shade(kIron));
      s.Box(14, -46, 38, -43, 1.5f, Flat(0xFFFFFF, 0.25f));
      return;
    case Weapon::Club:
      s.Poly({{23.5f, 8}, {28.5f, 8}, {34, -32}, {18, -32}}, Shade(kWood));
      s.Ellipse(26, -33, 8.5f, 6, Shade(kWood));
      // The first element spells out std::pair because the loop takes the list's type from it; the
      // bare braces after it could not give one.
      for (auto [x, y] : {std::pair{19.0f, -30.0f}, {33.0f, -30.0f}, {26.0f, -40.0f}, {22.0f, -20.0f}, {30.0f, -20.0f}})
        s.Disc(x, y, 1.8f, Flat(0xEDE3C8));
      return;
  }
}

// Painted last of all, over the left hand at (-24, 2), so a shield or coin hides the hand that
// holds it. Things held here are therefore placed around x = -24.
void DrawOffhand(Sketch& s, const Fighter& f) {
  switch (f.offhand) {
    case Offhand::None: return;
    case Offhand::RoundShield:
      s.Disc(-22, 3, 18, Shade(kIron));
      s.Disc(-22, 3, 15, Shade(f.shieldColour));
      for (float x : {-29.0f, -22.0f, -15.0f}) s.Box(x - 0.6f, -11, x + 0.6f, 17, 0.3f, Flat(kDarkWood, 0.35f));
      s.Disc(-22, 3, 5, Shade(kSteel));
      return;
    case Offhand::KiteShield:
      s.Poly({{-40, -14}, {-6, -14}, {-6, 6}, {-23, 32}, {-40, 6}}, Shade(kGold));
      // The same outline drawn in by about 3 units, which leaves the gold below it as a rim.
      s.Poly({{-37, -11}, {-9, -11}, {-9, 5}, {-23, 27}, {-37, 5}}, Shade(f.shieldColour));
      s.Box(-25, -9, -21, 20, 0.8f, Shade(kGold));
      s.Box(-35, -4, -11, 0, 0.8f, Shade(kGold));
      return;
    case Offhand::TowerShield:
      s.Box(-42, -18, -6, 32, 6, Shade(kIron));
      s.Box(-39, -15, -9, 29, 4.5f, Shade(f.shieldColour));
      s.Box(-39, 4, -9, 8, 0.5f, Flat(kGold, 0.8f));
      s.Disc(-24, 6, 5, Shade(kSteel));
      return;
    case Offhand::Coin:
      s.Disc(-25, 1, 8, Shade(kGold));
      s.Disc(-25, 1, 5.5f, Shade(0xC8901E));
      s.Disc(-27, -1, 2, Flat(0xFFF4C4, 0.8f));
      return;
    case Offhand::Sack:
      s.Ellipse(-24, -8, 12, 14, Shade(0xA58C5F));
      s.Box(-27, -24, -21, -19, 1.5f, Shade(0x7A6440));
      s.Disc(-24, -6, 4, Flat(kGold, 0.9f));
      return;
  }
}

// Paints legs, hood, body, head, helm, arms, weapon, hands and off-hand in that order. Moving a
// step changes what covers what: the hood has to lie behind the body, and the hands have to close
// over the weapon.
void DrawFighter(Sketch& s, const Fighter& f) {
  const bool twoHands = f.weapon == Weapon::Musket || f.weapon == Weapon::LongMusket;
  // Armour replaces the recipe's leg colour with steel; the boots, and the hands of a one-handed
  // fighter, turn to iron.
  const std::uint32_t limbs = f.armoured ? kSteel : f.legs;
  // Legs and boots.
  s.Box(-13, 16, -3, 43, 3, Shade(limbs));
  s.Box(3, 16, 13, 43, 3, Shade(limbs));
  s.Box(-15, 37, -2, 46, 3, Shade(f.armoured ? kIron : kBoots));
  s.Box(2, 37, 15, 46, 3, Shade(f.armoured ? kIron : kBoots));
  // The hood falls behind the shoulders.
  if (f.helm == Helm::Hood) s.Ellipse(0, -26, 15, 17, Shade(f.helmColour));
  // Body, belt.
  s.Poly({{-16, -15}, {16, -15}, {20, 22}, {-20, 22}}, Shade(f.tunic));
  if (f.armoured) s.Poly({{-12, -13}, {12, -13}, {10, 8}, {-10, 8}}, Flat(0xFFFFFF, 0.18f));
  s.Box(-19.5f, 11, 19.5f, 16, 1, Shade(kLeather));
  s.Box(-3, 10.5f, 3, 16.5f, 1, Shade(kGold));
  // Head and face.
  if (f.helm != Helm::Great) {
    // The head spans 11 units to each side, and the hood's ellipse behind it spans 15, so a hood
    // shows as a border round the face.
    s.Disc(0, -26, 11, Shade(kSkin));
    if (f.helm == Helm::Hood) {
      s.Box(-10, -30, 10, -25, 2, Flat(kInk, 0.85f));  // the thief's mask
      s.Disc(-4, -27.5f, 1.4f, Flat(0xFFFFFF));
      s.Disc(4, -27.5f, 1.4f, Flat(0xFFFFFF));
    } else {
      s.Disc(-4, -25, 1.7f, Flat(kInk));
      s.Disc(4, -25, 1.7f, Flat(kInk));
    }
    // Has to follow the eyes: it covers the one at (4, -25).
    if (f.weapon == Weapon::LongMusket) s.Box(1, -28, 7, -22.5f, 2, Flat(kInk));  // a patch over the aiming eye's twin
  }
  DrawHelm(s, f);
  // Arms: the weapon arm to the right, the other to the left (or both on the musket).
  const Paint sleeve = f.bareArms ? Shade(kSkin) : Shade(f.armoured ? kSteel : f.tunic);
  // A musket lies across the body, so both arms reach inwards and the hands sit on the gun at (10,
  // 2) and (-7, 12). These points belong to the gun's line in DrawWeapon. The hands stay bare
  // here, even with armour.
  if (twoHands) {
    s.Stroke(14, -11, 12, 0, 8, sleeve);
    s.Stroke(-14, -11, -8, 10, 8, sleeve);
    DrawWeapon(s, f.weapon);
    s.Disc(10, 2, 4.5f, Shade(kSkin));
    s.Disc(-7, 12, 4.5f, Shade(kSkin));
  } else {
    s.Stroke(15, -11, 26, 3, 8, sleeve);
    s.Stroke(-15, -11, -24, 2, 8, sleeve);
    DrawWeapon(s, f.weapon);
    s.Disc(26, 4, 4.5f, Shade(f.armoured ? kIron : kSkin));
    s.Disc(-24, 2, 4.5f, Shade(f.armoured ? kIron : kSkin));
  }
  DrawOffhand(s, f);
}

// The recipe for each fighter. A shape without a case falls to the warrior's, so a new fighter
// that is forgotten here is drawn as a warrior and raises no error.
Fighter FighterOf(Shape shape) {
  switch (shape) {
    case Knight: return {0x3A3F4B, 0x2B2F38, Helm::Great, 0x4A505C, Weapon::Sword, Offhand::KiteShield, 0x2B2F38, true};
    case Sentinel: return {0x3E6FA8, 0x3A3F4B, Helm::Crest, kSteel, Weapon::Spear, Offhand::TowerShield, 0x2F5E94};
    case Sharpshooter: return {0x4E7A3A, 0x5A4632, Helm::Hat, 0x3E5A2E, Weapon::Musket, Offhand::None};
    case Deadeye: return {0x7A4A2A, 0x3A3F4B, Helm::Tricorn, 0x2B2F38, Weapon::LongMusket, Offhand::None};
    case Mercenary: return {0x6A4E8A, 0x4A3A2A, Helm::Round, 0xC07A3E, Weapon::Sword, Offhand::Coin};
    case Peasant: return {0xB89A6A, 0x6A5A42, Helm::Straw, 0xE6C46A, Weapon::Pitchfork, Offhand::None};
    case Thief: return {0x3E4A3E, 0x2B2F38, Helm::Hood, 0x3E4A3E, Weapon::Dagger, Offhand::Sack};
    case Barbarian: return {0x8A5A32, 0x5A3A22, Helm::Horned, 0x8A8F98, Weapon::Club, Offhand::RoundShield, 0x7A4A22, false, true};
    // There is no shield; kRed is written to reach `bareArms`, the last field.
    case Hammerdude: return {0x7A5A3A, 0x4A3A2A, Helm::Round, kSteel, Weapon::Hammer, Offhand::None, kRed, false, true};
    case Spearman: return {0x4E7A3A, 0x5A4632, Helm::Round, 0xC07A3E, Weapon::Spear, Offhand::RoundShield, 0x9A6434};
    case Corsair: return {0xE8E2D0, 0x2B3A5A, Helm::Bandana, kRed, Weapon::Sabre, Offhand::None};
    default: return {0xB0413E, 0x5A4632, Helm::Round, kSteel, Weapon::Sword, Offhand::RoundShield, 0x9A6434};  // the warrior
  }
}

// ---- ships and engines ----

void DrawHull(Sketch& s, std::uint32_t wood) {
  // The waterline, painted before the hull so that the hull covers its middle. The sine swings 2.5
  // about y = 21 and the band is 2.5 thick to each side, which together fill exactly the rows 16
  // to 26.
  s.Area(-46, 16, 46, 26, [](float x, float y) { return std::abs(y - 21 - 2.5f * std::sin(x / 6)) < 2.5f; }, Flat(0xE6F2FF, 0.85f));
  s.Poly({{-44, 2}, {44, 2}, {34, 22}, {-34, 22}}, Shade(wood));
  s.Box(-40, 5, 40, 8, 0.5f, Flat(kDarkWood, 0.8f));
}

// Rig and guns come before the hull, which hides their feet; shields and gun ports come after it,
// to lie on its side. The default case draws the catapult, so any vessel without a case of its own
// would become one.
void DrawShip(Sketch& s, Shape shape) {
  switch (shape) {
    case ArrowShip:
      s.Box(-2, -46, 2, 4, 1, Shade(kDarkWood));
      // The sail's half width goes from about 22 near the foot to 26 near the top, since cos(y /
      // 12) falls from about 0.95 at y = -4 to -1 near y = -38.
      s.Area(-26, -40, 26, -4, [](float x, float y) { return std::abs(x) <= 24 - 2 * std::cos(y / 12) && y >= -40 && y <= -4; }, Shade(kCloth));
      s.Stroke(-16, -12, 14, -32, 3, Shade(kRed));
      s.Poly({{20, -36}, {8, -34}, {14, -27}}, Shade(kRed));
      s.Poly({{-16, -12}, {-22, -16}, {-19, -8}}, Shade(0x7A2E2E));
      DrawHull(s, kWood);
      // Five shields along the side at x = -28, -14, 0, 14 and 28, red at the even places and gold
      // at the odd ones.
      for (int i = 0; i < 5; ++i) s.Disc(-28.0f + i * 14, 12, 5, Shade(i % 2 == 0 ? kRed : kGold));
      return;
    case Bombard:
      s.Box(-30, -42, -27, 2, 1, Shade(kDarkWood));
      s.Poly({{-27, -42}, {-8, -36}, {-27, -30}}, Shade(kRed));
      s.Stroke(-6, -6, 30, -20, 10, Shade(kIron));
      s.Disc(30, -20, 5.5f, Flat(kInk));
      s.Disc(-6, -2, 7, Shade(kDarkWood));
      DrawHull(s, 0x7A4A2A);
      for (float x : {-22.0f, 0.0f, 22.0f}) s.Disc(x, 13, 3.5f, Flat(kInk));
      return;
    case Juggernaut:
      s.Box(-20, -34, 18, 0, 1, Shade(kStone));
      for (float x : {-20.0f, -10.0f, 0.0f, 10.0f}) s.Box(x, -40, x + 6, -33, 0.5f, Shade(kStone));
      s.Box(-6, -20, 2, -8, 3, Flat(kInk));
      s.Box(-26, -52, -24, -34, 0.5f, Shade(kDarkWood));
      s.Poly({{-24, -52}, {-10, -47}, {-24, -42}}, Shade(kRed));
      // The same waterline as in DrawHull, repeated because this hull has a ram and its own
      // outline. A change to one should be made to the other.
      s.Area(-46, 16, 46, 26, [](float x, float y) { return std::abs(y - 21 - 2.5f * std::sin(x / 6)) < 2.5f; }, Flat(0xE6F2FF, 0.85f));
      s.Poly({{-44, -2}, {40, -2}, {52, 14}, {34, 24}, {-36, 24}}, Shade(0x6E7681));
      s.Box(-42, 3, 42, 6, 0.5f, Flat(kInk, 0.5f));
      for (int i = 0; i < 7; ++i) s.Disc(-33.0f + i * 11, 14, 1.6f, Flat(kSteel));
      return;
    default: {  // the catapult
      s.Stroke(-4, 12, 30, -34, 6, Shade(kWood));
      s.Ellipse(31, -36, 9, 5, Shade(kDarkWood));
      s.Disc(31, -42, 7, Shade(0x8A8F98));
      s.Poly({{-16, 16}, {-4, -8}, {8, 16}}, Shade(kDarkWood));
      s.Box(-12, -4, 6, 0, 1, Shade(kLeather));
      s.Box(-38, 14, 38, 22, 2, Shade(kWood));
      // The wheels, 18 to 38 in height, come after the frame at 14 to 22 and so stand in front of
      // it.
      for (float x : {-24.0f, 24.0f}) {
        s.Disc(x, 28, 10, Shade(kDarkWood));
        s.Disc(x, 28, 6.5f, Shade(kWood));
        s.Disc(x, 28, 2.5f, Shade(kIron));
      }
      return;
    }
  }
}

// ---- buildings and things ----

void DrawMarket(Sketch& s) {
  // The posts start at -22, just under the awning's edge at -24, and the counter later covers
  // their lower half.
  s.Box(-35, -22, -30, 38, 1, Shade(kDarkWood));
  s.Box(30, -22, 35, 38, 1, Shade(kDarkWood));
  s.Box(-40, 12, 40, 38, 2.5f, Shade(kWood));
  s.Box(-40, 12, 40, 16, 1, Flat(0xFFFFFF, 0.18f));
  for (int i = 0; i < 6; ++i) {
    const std::uint32_t fruit[] = {kRed, 0xF0A030, 0x6DAF45, kRed, 0xF0A030, 0x6DAF45};
    s.Disc(-27.0f + i * 10.8f, 7, 5.5f, Shade(fruit[i]));
  }
  const Points awning = {{-44, -24}, {44, -24}, {36, -42}, {-36, -42}};
  s.Poly(awning, Shade(kRed));
  // Eight stripes of 11 units across the awning's 88; the odd ones are white over the red. At x =
  // -30, (x + 44) / 11 is 1.27, so stripe 1 is white. The polygon test trims the outer stripes to
  // the slanted sides.
  s.Area(-44, -42, 44, -24, [&awning](float x, float y) { return InPolygon(x, y, awning) && static_cast<int>(std::floor((x + 44) / 11)) % 2 == 1; }, Shade(0xF4F1EA));
  // One scallop hangs under each stripe: the lower half of an ellipse with radii 5.5 and 6. Its
  // colour goes by the same odd and even count as the stripes above, so the two must change
  // together.
  for (int i = 0; i < 8; ++i) s.Area(-44.0f + i * 11, -24, -33.0f + i * 11, -18, [i](float x, float y) {
      const float mx = -38.5f + i * 11.0f;
      return y >= -24 && (x - mx) * (x - mx) / 30.25f + (y + 24) * (y + 24) / 36 <= 1;
    }, Shade(i % 2 == 0 ? kRed : 0xF4F1EA));
}

void DrawWindmill(Sketch& s) {
  s.Poly({{-17, 46}, {17, 46}, {11, -14}, {-11, -14}}, Shade(0xE9E2D0));
  s.Poly({{-14, -13}, {14, -13}, {0, -31}}, Shade(0xA0522D));
  // The rounded rectangle runs on to 52, past the door's foot at 46, so its lower corners fall
  // outside the area and just the top is arched. The gates of the fort and the town are made the
  // same way.
  s.Area(-6, 30, 6, 46, [](float x, float y) { return InRoundRect(x, y, -6, 30, 6, 52, 6); }, Shade(kDarkWood));
  s.Disc(0, 10, 4, Flat(kInk, 0.85f));
  // Four sails about the hub, each a frame with cloth.
  for (int i = 0; i < 4; ++i) {
    // (ux, uy) points along the sail and (vx, vy) at a right angle to it; the sails stand at 45
    // degrees and each quarter turn from there.
    const float a = 0.785f + i * 1.5708f, ux = std::cos(a), uy = std::sin(a), vx = -uy, vy = ux;
    // Turns a point of the sail into picture units about the hub at (0, -20). For the first sail,
    // at(44, 0) is about (31.1, 11.1).
    const auto at = [&](float along, float across) { return std::pair{along * ux + across * vx, -20 + along * uy + across * vy}; };
    s.Stroke(at(4, 0).first, at(4, 0).second, at(44, 0).first, at(44, 0).second, 2.5f, Shade(kDarkWood));
    // The cloth lies on one side of its spar, 1.5 to 11 across, so all four sails seem to turn the
    // same way.
    s.Poly({at(12, 1.5f), at(44, 1.5f), at(44, 11), at(12, 11)}, Shade(kCloth));
    s.Stroke(at(12, 11).first, at(12, 11).second, at(44, 11).first, at(44, 11).second, 1.5f, Shade(kDarkWood));
  }
  // The hub goes on last, to cover the spars' inner ends, which start 4 units out.
  s.Disc(0, -20, 4.5f, Shade(kDarkWood));
}

void DrawAnvil(Sketch& s) {
  s.Stroke(-6, -20, 22, -42, 4, Shade(kWood));
  // The hammer's head is a rectangle of about 18 by 10 around (24, -44), already turned to stand
  // at a right angle to the handle. If the handle's slope changes, these points must be worked out
  // again.
  s.Poly({{33.5f, -40}, {25.7f, -33.8f}, {14.5f, -48}, {22.3f, -54.2f}}, Shade(kIron));
  s.Poly({{-44, -14}, {-16, -16}, {-16, -2}, {-30, -6}}, Shade(0x4E5560));
  s.Box(-18, -18, 36, -4, 2, Shade(0x4E5560));
  s.Box(-18, -18, 36, -14, 1.5f, Flat(0xFFFFFF, 0.22f));
  s.Poly({{-8, -4}, {24, -4}, {18, 16}, {-2, 16}}, Shade(0x454B55));
  s.Poly({{-22, 16}, {38, 16}, {44, 30}, {-28, 30}}, Shade(0x4E5560));
  for (auto [x, y, r] : {std::tuple{38.0f, -24.0f, 2.5f}, {44.0f, -14.0f, 1.8f}, {30.0f, -30.0f, 1.6f}, {-40.0f, -24.0f, 2.0f}})
    s.Disc(x, y, r, Flat(0xFFB347));
}

void DrawFort(Sketch& s) {
  const Paint stone = Shade(0xBDB4A2);
  for (float x0 : {-42.0f, 18.0f}) {
    s.Box(x0, -22, x0 + 24, 42, 1, stone);
    // Three merlons of 6 with gaps of 3 fill the tower's 24 units exactly: 0 to 6, 9 to 15, 18 to
    // 24. They reach down to -21, one unit into the tower, so no seam shows.
    for (int i = 0; i < 3; ++i) s.Box(x0 + i * 9, -30, x0 + i * 9 + 6, -21, 0.5f, stone);
    s.Box(x0 + 9, -6, x0 + 15, 6, 3, Flat(kInk, 0.85f));
  }
  s.Box(-18, 0, 18, 42, 0.5f, Shade(0xA89F8C));
  for (int i = 0; i < 4; ++i) s.Box(-18.0f + i * 10, -7, -12.0f + i * 10, 1, 0.5f, Shade(0xA89F8C));
  s.Area(-9, 18, 9, 42, [](float x, float y) { return InRoundRect(x, y, -9, 18, 9, 60, 9); }, Shade(kDarkWood));
  // The pole stands on the middle merlon of the left tower, which spans x -33 to -27.
  s.Box(-31, -50, -29, -29, 0.5f, Shade(kDarkWood));
  s.Poly({{-29, -50}, {-14, -45}, {-29, -40}}, Shade(kRed));
}

// A walled town: a keep and roofs over a crenellated wall with its gate and two towers.
void DrawTown(Sketch& s) {
  const Paint stone = Shade(0xBDB4A2), wall = Shade(0xA89F8C);
  // Keep and houses come first and reach down to or behind the wall, which starts at y = 12 and
  // hides their feet. The towers follow the wall and cover its ends.
  s.Box(-6, -38, 10, 20, 0.5f, stone);
  s.Poly({{-9, -38}, {13, -38}, {2, -54}}, Shade(kRed));
  s.Box(0, -30, 4, -22, 2, Flat(kInk, 0.85f));
  s.Box(-36, -8, -14, 12, 0.5f, Shade(0xE9E2D0));
  s.Poly({{-40, -8}, {-10, -8}, {-25, -22}}, Shade(0xA0522D));
  s.Box(16, -4, 38, 12, 0.5f, Shade(0xE9E2D0));
  s.Poly({{12, -4}, {42, -4}, {27, -18}}, Shade(0xA0522D));
  s.Box(-44, 12, 44, 42, 0.5f, wall);
  for (int i = 0; i < 7; ++i) s.Box(-32.0f + i * 10, 6, -26.0f + i * 10, 13, 0.5f, wall);
  for (float x0 : {-48.0f, 34.0f}) {
    s.Box(x0, 2, x0 + 14, 42, 0.5f, stone);
    for (int i = 0; i < 2; ++i) s.Box(x0 + i * 8.5f, -5, x0 + i * 8.5f + 5.5f, 3, 0.5f, stone);
  }
  s.Area(-8, 22, 8, 42, [](float x, float y) { return InRoundRect(x, y, -8, 22, 8, 58, 8); }, Shade(kDarkWood));
}

void DrawRuins(Sketch& s) {
  const Paint stone = Shade(kStone);
  s.Box(-46, 36, 46, 44, 2, Shade(0x8C8270));
  const auto column = [&](float x0, float top, const Points& broken) {
    s.Box(x0, top, x0 + 14, 37, 0.5f, stone);
    // Three flutes at the quarters of a shaft 14 units wide. They start 3 below its top, clear of
    // the break.
    for (float f : {3.5f, 7.0f, 10.5f}) s.Box(x0 + f - 0.5f, top + 3, x0 + f + 0.5f, 36, 0.2f, Flat(0x8C8270, 0.6f));
    s.Poly(broken, stone);
  };
  // Each broken edge is given in picture units, not from the column's corner, and its first two
  // points lie on the shaft's top. When x0 or `top` moves, the polygon has to move with it.
  column(-36, -4, {{-36, -4}, {-22, -4}, {-22, -12}, {-27, -7}, {-31, -14}, {-36, -9}});
  s.Box(-10, -26, 10, -20, 1, stone);
  column(-7, -20, {{-7, -20}, {7, -20}, {7, -22}, {-7, -22}});
  column(20, 10, {{20, 10}, {34, 10}, {34, 4}, {29, 8}, {25, 2}, {20, 6}});
  s.Poly({{-12, 36}, {-2, 26}, {16, 30}, {12, 37}}, Shade(0xC4BBA5));
}

void DrawChest(Sketch& s, bool open, int tier) {
  // Tier 0 means an ordinary chest and takes tier 3's gold; passed on unchanged it would come out
  // as gold darkened to 0.6.
  const Rgb metal = TierColour(tier == 0 ? 3 : tier, Hex(kGold));
  const Paint band = {Scale(metal, 1.15f), Scale(metal, 0.75f)};
  if (open) {
    // The lid thrown back, its inside dark; the gold heaped in the box glows.
    s.Poly({{-36, -6}, {36, -6}, {30, -40}, {-30, -40}}, Shade(0x4A2E18));
    for (float x : {-24.0f, 18.0f}) s.Poly({{x, -6}, {x + 6, -6}, {x + 5, -40}, {x + 1, -40}}, band);
    // Glow and coins are painted before the box, whose front starts at y = -4, so the heap seems
    // to lie inside it.
    s.Ellipse(0, -6, 36, 12, {Hex(0xFFF4C4), Hex(0xFFD24A), 0.75f});
    for (auto [x, y] : {std::pair{-18.0f, -6.0f}, {-4.0f, -10.0f}, {10.0f, -7.0f}, {22.0f, -4.0f}, {3.0f, -3.0f}}) {
      s.Disc(x, y, 7, Shade(kGold));
      s.Disc(x, y, 4.5f, Shade(0xC8901E));
    }
    // Four-pointed sparkles: the tips lie 2r from the centre and the notches 0.5r along both axes.
    // With r = 4, that is 8 and 2.
    for (auto [x, y, r] : {std::tuple{-28.0f, -22.0f, 4.0f}, {26.0f, -26.0f, 3.0f}})
      s.Poly({{x, y - r * 2}, {x + r * 0.5f, y - r * 0.5f}, {x + r * 2, y}, {x + r * 0.5f, y + r * 0.5f}, {x, y + r * 2}, {x - r * 0.5f, y + r * 0.5f}, {x - r * 2, y}, {x - r * 0.5f, y - r * 0.5f}}, Flat(0xFFFBE6));
  } else {
    // The rounded rectangle is 40 high with corners of 13, so its lower corners begin at y = -3,
    // just below the area's end at -4. The lid is left round at the top and straight where it
    // meets the box.
    s.Area(-37, -30, 37, -4, [](float x, float y) { return InRoundRect(x, y, -37, -30, 37, 10, 13); }, Shade(kWood));
  }
  s.Box(-37, -4, 37, 34, 3, Shade(kWood));
  for (float y : {8.0f, 20.0f}) s.Box(-37, y, 37, y + 0.8f, 0.2f, Flat(kDarkWood, 0.5f));
  // On a closed chest the bands run up over the lid from -28. On an open one they stop at -5, as
  // the lid thrown back has bands of its own.
  for (float x : {-27.0f, 20.0f}) s.Box(x, open ? -5 : -28, x + 7, 34, 1, band);
  s.Box(-38, -6, 38, -1, 1.5f, band);
  if (!open) {
    s.Box(-7, -11, 7, 5, 2, band);
    s.Disc(0, -5, 2, Flat(kInk));
    s.Box(-0.9f, -5, 0.9f, 1, 0.3f, Flat(kInk));
  }
}

void DrawCrate(Sketch& s, bool open, int tier) {
  const Rgb metal = TierColour(tier == 0 ? 3 : tier, Hex(kGold));
  const Paint bracket = {Scale(metal, 1.15f), Scale(metal, 0.75f)};
  if (open) {
    // The lid leans against the back; gems and coins heap up over the rim in their glow.
    s.Poly({{-34, -12}, {30, -12}, {38, -44}, {-26, -44}}, Shade(0xB07A44));
    s.Stroke(-24, -16, 30, -40, 5, Shade(kDarkWood));
    s.Ellipse(0, -12, 38, 13, {Hex(0xFFF4C4), Hex(0xFFD24A), 0.75f});
    for (auto [x, y] : {std::pair{-20.0f, -12.0f}, {16.0f, -10.0f}}) {
      s.Disc(x, y, 7, Shade(kGold));
      s.Disc(x, y, 4.5f, Shade(0xC8901E));
    }
    for (auto [x, y, hex] : {std::tuple{-4.0f, -18.0f, 0x5CC8F0u}, {8.0f, -14.0f, 0xA45CE0u}, {-10.0f, -8.0f, 0x3FAE5Au}})
      s.Poly({{x, y - 9}, {x + 7, y - 2}, {x, y + 7}, {x - 7, y - 2}}, Shade(hex));
  }
  // The rim's height: -12 when open, to leave room for the heap, and -28 when closed. Planks,
  // brace, frame and upper brackets are all measured from it.
  const float top = open ? -12 : -28;
  s.Box(-38, top, 38, 34, 2, Shade(0xB07A44));
  // A seam every 10 units below the rim, stopping short of y = 30: at -18, -8, 2, 12 and 22 when
  // closed, at -2, 8, 18 and 28 when open.
  for (float y = top + 10; y < 30; y += 10) s.Box(-38, y, 38, y + 0.8f, 0.2f, Flat(kDarkWood, 0.45f));
  s.Stroke(-30, 28, 30, top + 6, 6, Shade(0x8A5A2E));
  for (auto [x0, x1] : {std::pair{-38.0f, -31.0f}, {31.0f, 38.0f}}) s.Box(x0, top, x1, 34, 1, Shade(0x7A4A22));
  s.Box(-38, top, 38, top + 6, 1, Shade(0x7A4A22));
  s.Box(-38, 28, 38, 34, 1, Shade(0x7A4A22));
  for (float x : {-38.0f, 28.0f})
    for (float y : {top, 24.0f}) s.Box(x, y, x + 10, y + 10, 1.5f, bracket);
}

// A loot sack: a plump burlap body with its neck tied by a cord, coins showing at the mouth.
void DrawSack(Sketch& s) {
  const Paint burlap = Shade(0xB89560), seam = Flat(0x7A6440, 0.55f);
  s.Ellipse(0, 14, 38, 32, burlap);
  s.Poly({{-16, -16}, {16, -16}, {24, 0}, {-24, 0}}, burlap);
  s.Poly({{-14, -30}, {14, -30}, {10, -16}, {-10, -16}}, burlap);
  s.Poly({{-20, -40}, {-12, -30}, {12, -30}, {20, -40}, {6, -34}, {0, -42}, {-6, -34}}, Shade(0xA58C5F));
  for (auto [x, y] : {std::pair{-5.0f, -38.0f}, {6.0f, -39.0f}}) {
    s.Disc(x, y, 6, Shade(kGold));
    s.Disc(x, y, 3.8f, Shade(0xC8901E));
  }
  // The cord covers the joint at y = -16 where the neck meets the shoulders, so it has to follow
  // both.
  s.Box(-16, -22, 16, -16, 3, Shade(kLeather));
  s.Stroke(10, -19, 18, -6, 3.5f, Shade(kLeather));
  s.Disc(18, -6, 3, Shade(kLeather));
  s.Stroke(-22, 20, -14, 36, 1.2f, seam);
  s.Stroke(14, 32, 24, 18, 1.2f, seam);
  s.Disc(0, 16, 10, Flat(kGold, 0.9f));
  s.Disc(0, 16, 6.5f, Flat(0xC8901E, 0.9f));
}

// A fan of three cards held as a hand: the outer two turned, the front one with a crystal.
void DrawCardFan(Sketch& s) {
  const auto card = [&s](float turn, std::uint32_t face) {
    const float c = std::cos(turn), sn = std::sin(turn);
    // Turns a card's point about (0, 40), a pivot 14 units below the card's foot, as a hand would
    // hold it. A turn of 0.42 takes the top's middle from (0, -40) to about (32.6, -33), so
    // positive turns lean right.
    const auto at = [&](float x, float y) { return std::pair{x * c - (y - 40) * sn, (y - 40) * c + x * sn + 40}; };
    s.Poly({at(-20, -40), at(20, -40), at(20, 26), at(-20, 26)}, Shade(0xE8E2D0));
    s.Poly({at(-15, -35), at(15, -35), at(15, 21), at(-15, 21)}, Shade(face));
  };
  card(-0.42f, 0x3C5A8A);
  card(0.42f, 0x7A2E2E);
  card(0, 0x5A3A7A);
  // The crystal is placed without a turn, so it fits the front card, whose turn is 0.
  s.Poly({{0, -26}, {10, -8}, {0, 12}, {-10, -8}}, Shade(0x5CC8F0));
  s.Poly({{0, -26}, {4, -8}, {0, 12}, {-4, -8}}, Flat(0xBDEBFF, 0.6f));
}

// The tiles' own shapes, drawn straight onto the tile.
void DrawTileShape(Canvas& c, Shape shape, Rgb bg, int tier) {
  // These shapes are given in canvas pixels about (64, 64), so they suit a tile of 128 pixels and
  // do not scale with the canvas. A shape without a case draws nothing.
  switch (shape) {
    case Waves:
    case DeepWaves: {
      const int lines = shape == Waves ? 3 : 2;
      const Rgb crest = shape == Waves ? Hex(0xE6F2FF) : Hex(0x9CC2F0);
      for (int i = 0; i < lines; ++i) {
        const float y0 = 40 + i * (shape == Waves ? 24 : 34);
        FillShape(c, [&](float x, float y) {
          if (x < 22 || x > 106) return false;
          // One and a half waves over the 84 pixels from 22 to 106, swinging 6 to each side of y0.
          const float w = y0 + 6 * std::sin((x - 22) / 84 * 6.2832f * 1.5f);
          return std::abs(y - w) < 4.5f;
        }, [&](float, float) { return crest; });
      }
      return;
    }
    case Mound:
      FillShape(c, [](float x, float y) {
        // The upper half of an ellipse with radii 46 and 50 about (64, 96). Its top is at 46,
        // which is why the shading below runs over (y - 46) / 50.
        const float dx = (x - 64) / 46, dy = (y - 96) / 50;
        return y <= 96 && dx * dx + dy * dy <= 1;
      }, [&](float, float y) { return Mix(Scale(bg, 1.45f), Scale(bg, 0.75f), (y - 46) / 50); });
      FillShape(c, [](float x, float y) { return y > 96 && y < 102 && x > 14 && x < 114; }, [&](float, float) { return Scale(bg, 0.55f); });
      return;
    case Coin:
      FillShape(c, [](float x, float y) { return InDisc(x, y, 64, 64, 36); }, [](float, float y) { return Mix(Hex(0xFFE27A), Hex(0xC8901E), (y - 28) / 72); });
      FillShape(c, [](float x, float y) { return InDisc(x, y, 64, 64, 26) && !InDisc(x, y, 64, 64, 22); }, [](float, float) { return Hex(0xA8741A); });
      FillShape(c, [](float x, float y) { return InDisc(x, y, 57, 55, 7); }, [](float, float) { return Hex(0xFFF4C4); }, 0.8f);
      return;
    case Shard:
    case ShardCard: {
      if (shape == ShardCard) {
        FillShape(c, [](float x, float y) { return InRoundRect(x, y, 22, 8, 106, 120, 12); }, [&](float, float y) { return Mix(Scale(TierColour(tier, bg), 1.15f), Scale(TierColour(tier, bg), 0.65f), (y - 8) / 112); });
        FillShape(c, [](float x, float y) { return InRoundRect(x, y, 30, 16, 98, 112, 8); }, [&](float, float) { return Hex(0x23283A); });
      }
      // The crystal has its own scale: blue below tier 2, silver at 2, gold from 3 up. A card of
      // tier 4 therefore has a violet frame round a gold crystal.
      const Rgb crystal = tier >= 3 ? Hex(0xF2C94C) : (tier == 2 ? Hex(0xB8C4D8) : Hex(0x5CC8F0));
      const Points gem = {{64, 26}, {90, 56}, {64, 104}, {38, 56}};
      FillShape(c, [&](float x, float y) { return InPolygon(x, y, gem); }, [&](float x, float) { return x < 64 ? Scale(crystal, 1.2f) : Scale(crystal, 0.8f); });
      const Points facet = {{64, 26}, {76, 56}, {64, 104}, {52, 56}};
      FillShape(c, [&](float x, float y) { return InPolygon(x, y, facet); }, [&](float, float) { return Scale(crystal, 1.45f); }, 0.55f);
      return;
    }
    case Card:
      FillShape(c, [](float x, float y) { return InRoundRect(x, y, 22, 8, 106, 120, 12); }, [&](float, float y) { return Mix(Scale(TierColour(tier, bg), 1.15f), Scale(TierColour(tier, bg), 0.6f), (y - 8) / 112); });
      FillShape(c, [](float x, float y) { return InRoundRect(x, y, 30, 16, 98, 84, 8); }, [&](float, float) { return Hex(0x23283A); });
      FillShape(c, [](float x, float y) { return InRoundRect(x, y, 30, 90, 98, 112, 6); }, [&](float, float) { return Hex(0x23283A); }, 0.6f);
      return;
    case CardFrame:
      // The inner rectangle is cut out, leaving a border 9 pixels wide; whatever the canvas holds
      // inside it stays as it was.
      FillShape(c, [](float x, float y) { return InRoundRect(x, y, 22, 8, 106, 120, 12) && !InRoundRect(x, y, 31, 17, 97, 111, 7); },
                [&](float, float y) { return Mix(Scale(TierColour(tier, bg), 1.2f), Scale(TierColour(tier, bg), 0.7f), (y - 8) / 112); });
      return;
    case Ground:
      for (int i = 0; i < 3; ++i) {
        FillShape(c, [i](float x, float y) { const float y0 = 50 + i * 18; return x > 24 && x < 104 && y > y0 && y < y0 + 8; },
                  [&](float, float) { return Scale(bg, i % 2 == 0 ? 1.3f : 0.8f); });
      }
      return;
    default: return;
  }
}

}  // namespace

// Draws `shape` on `c`. The tests here compare places in the enum, so its order is part of the
// contract: tile shapes up to Ground, fighters from Warrior to Spearman, vessels from ArrowShip to
// Catapult. Tile shapes ignore cx, cy and box. An unknown shape after Ground throws
// std::invalid_argument.
void DrawPicture(Canvas& c, Shape shape, float cx, float cy, float box, Rgb bg, int tier) {
  if (shape <= Ground) {
    DrawTileShape(c, shape, bg, tier);
    return;
  }
  // Fighters and ships are slimmer than a glyph's square: drawn larger, they weigh the same.
  const bool fighter = shape >= Warrior && shape <= Spearman, vessel = shape >= ArrowShip && shape <= Catapult;
  // With a box of 80, a fighter is drawn in 94.4, a vessel in 86.4 and anything else in 80.
  Sketch s(c.w, c.h, cx, cy, box * (fighter ? 1.18f : (vessel ? 1.08f : 1.0f)));
  switch (shape) {
    case Warrior: case Knight: case Sentinel: case Sharpshooter: case Deadeye: case Mercenary:
    case Peasant: case Thief: case Barbarian: case Hammerdude: case Corsair: case Spearman:
      DrawFighter(s, FighterOf(shape));
      break;
    case ArrowShip: case Bombard: case Juggernaut: case Catapult: DrawShip(s, shape); break;
    case Market: DrawMarket(s); break;
    case Windmill: DrawWindmill(s); break;
    case Anvil: DrawAnvil(s); break;
    case Fort: DrawFort(s); break;
    case Ruins: DrawRuins(s); break;
    case Town: DrawTown(s); break;
    case Chest: case ChestOpen: DrawChest(s, shape == ChestOpen, tier); break;
    case Crate: case CrateOpen: DrawCrate(s, shape == CrateOpen, tier); break;
    case Sack: DrawSack(s); break;
    case CardFan: DrawCardFan(s); break;
    default: throw std::invalid_argument("no drawing for the shape " + std::to_string(shape));
  }
  // The sketch was given just the canvas's size, so nothing reaches `c` before this call, and a
  // shape that throws above leaves it untouched.
  s.Finish(c);
}

}  // namespace Torvane::GameIcons
