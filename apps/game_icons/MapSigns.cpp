#include "MapSigns.h"

#include <cmath>

namespace Torvane::GameIcons {

namespace {

constexpr float kPi = 3.14159265f;

// A shape in a 100-unit design box: inside(x, y) with y down.
using Inside = std::function<bool(float, float)>;

// The point (x, y) turned by `degrees` about (cx, cy).
std::pair<float, float> Turned(float x, float y, float cx, float cy, float degrees) {
  const float a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
  return {cx + (x - cx) * c + (y - cy) * s, cy - (x - cx) * s + (y - cy) * c};
}

bool InRect(float x, float y, float x0, float y0, float x1, float y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }

// A blade standing on its hilt at the bottom, turned by `degrees` about the box's centre.
bool InSword(float x, float y, float degrees) {
  const auto [u, v] = Turned(x, y, 50, 50, degrees);
  const bool blade = InPolygon(u, v, {{45, 24}, {50, 8}, {55, 24}, {55, 70}, {45, 70}});
  const bool guard = InRoundRect(u, v, 33, 70, 67, 77, 3);
  const bool grip = InRect(u, v, 46.5f, 77, 53.5f, 88);
  return blade || guard || grip || InDisc(u, v, 50, 91, 5);
}

bool InArrow(float x, float y, float degrees) {
  const auto [u, v] = Turned(x, y, 50, 50, degrees);
  const bool shaft = InRect(u, v, 20, 46, 70, 54);
  const bool head = InPolygon(u, v, {{62, 32}, {88, 50}, {62, 68}});
  const bool fletch = InPolygon(u, v, {{12, 36}, {26, 36}, {34, 50}, {26, 64}, {12, 64}, {20, 50}});
  return shaft || head || fletch;
}

const std::vector<std::pair<std::string, Inside>>& Signs() {
  static const std::vector<std::pair<std::string, Inside>> signs = {
      {"defence",
       [](float x, float y) {
         // A shield: straight top, sides curving to a point.
         if (y < 12 || y > 90 || x < 16 || x > 84) return false;
         if (y < 46) return true;
         const float t = (y - 46) / 44;  // 0 at the shoulders, 1 at the point
         const float half = 34 * std::sqrt(std::max(0.0f, 1 - t * t));
         return std::fabs(x - 50) <= half;
       }},
      {"range_attack", [](float x, float y) { return InArrow(x, y, 35); }},
      {"area_attack",
       [](float x, float y) {
         const float d = std::hypot(x - 50, y - 50);
         return d <= 8 || (d >= 18 && d <= 26) || (d >= 36 && d <= 44);
       }},
      {"melee_attack", [](float x, float y) { return InSword(x, y, 40) || InSword(x, y, -40); }},
      {"move",
       [](float x, float y) {
         // Two arrows, one each way.
         const bool upper = InRect(x, y, 16, 30, 66, 38) || InPolygon(x, y, {{62, 18}, {88, 34}, {62, 50}});
         const bool lower = InRect(x, y, 34, 62, 84, 70) || InPolygon(x, y, {{38, 50}, {12, 66}, {38, 82}});
         return upper || lower;
       }},
      {"vision",
       [](float x, float y) {
         // An eye: the lens where two discs meet, the iris cut out of it, the pupil in it.
         const bool lens = InDisc(x, y, 50, 80, 52) && InDisc(x, y, 50, 20, 52);
         const float d = std::hypot(x - 50, y - 50);
         return (lens && d > 19) || d <= 13;
       }},
      {"water",
       [](float x, float y) {
         // Three waves.
         for (const float row : {30.0f, 50.0f, 70.0f}) {
           if (x < 12 || x > 88) continue;
           const float crest = row + 6 * std::sin((x - 12) / 76 * 4 * kPi);
           if (std::fabs(y - crest) <= 5) return true;
         }
         return false;
       }},
      {"circle", [](float x, float y) { return InDisc(x, y, 50, 50, 48); }},
      {"square", [](float x, float y) { return InRoundRect(x, y, 3, 3, 97, 97, 14); }},
  };
  return signs;
}

}  // namespace

std::vector<std::pair<std::string, Canvas>> DrawMapSigns(int side) {
  std::vector<std::pair<std::string, Canvas>> out;
  const float k = static_cast<float>(side) / 100;
  for (const auto& sign : Signs()) {
    const std::string& name = sign.first;
    const Inside& inside = sign.second;
    Canvas c(side, side);
    const bool background = name == "circle" || name == "square";
    auto at = [&inside, k](float dx, float dy) {
      return [&inside, k, dx, dy](float x, float y) { return inside((x - dx) / k, (y - dy) / k); };
    };
    // The edge: the shape grown by a little in eight directions, in grey, so a white sign still
    // parts from a light ground under a light tint. Backgrounds have none.
    if (!background) {
      const float r = 2.5f * k;
      for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4;
        FillShape(c, at(r * std::cos(a), r * std::sin(a)), [](float, float) { return Hex(0x4A4A4A); }, 0.35f);
      }
    }
    FillShape(c, at(0, 0), [](float, float) { return Rgb{1, 1, 1}; });
    out.emplace_back(name, std::move(c));
  }
  return out;
}

}  // namespace Torvane::GameIcons
