#include "PopupSigns.h"

#include <algorithm>
#include <cmath>
#include <functional>


namespace Torvane::GameIcons {

const std::vector<PopupSymbol>& PopupSymbols() {
  static const std::vector<PopupSymbol> symbols = {
      // The city level-up rewards, each on a tile of its own colour.
      {"reward_workshop", 'E', 0x1F6E0, 0x8C6B4D},     {"reward_ancient_map", 'E', 0x1F5FA, 0x9E854D},
      {"reward_barracks", 'E', 0x2694, 0x99473F},      {"reward_settlers", 'E', 0x1F3D5, 0x528C59},
      {"reward_city_walls", 'E', 0x1F9F1, 0x737A8C},   {"reward_harvest", 'E', 0x1F33E, 0xB39933},
      {"reward_festival", 'E', 0x1F389, 0xBF5999},     {"reward_summoning", 'E', 0x1F52E, 0x8059CC},
      {"reward_monument", 'E', 0x1F5FF, 0x807F73},
      // What an upgrade unlocks: the champions' level (a crown), the units' level (a dagger); and
      // the ship of the unlock popup. A deck slot shows the deck tab's fan of cards.
      {"champion", 'E', 0x1F451},                      {"unit", 'E', 0x1F5E1},
      {"ship", 'E', 0x26F5},
      // The error popup's sources: a local error (an exclamation mark on amber), a server's (a
      // server on red).
      {"error_local", 'A', 0xF12A, 0xC98A1E},          {"error_server", 'A', 0xF233, 0xB04040},
      // A star reward's mark while it is still locked (a padlock); an open one shows the menus'
      // gift, a claimed one the tick.
      {"reward_locked", 'E', 0x1F512},
      // A journey level's star, won (an unwon one is drawn here).
      {"star_on", 'E', 0x2B50},
  };
  return symbols;
}

namespace {

// A shape in a 100-unit design box: inside(x, y) with y down.
using Inside = std::function<bool(float, float)>;

// The distance from (x, y) to the segment from (x0, y0) to (x1, y1).
float ToSegment(float x, float y, float x0, float y0, float x1, float y1) {
  const float dx = x1 - x0, dy = y1 - y0;
  const float t = std::clamp(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy));
}

// `inside` (in the design box) drawn at `size` pixels in `colour`, over its soft shadow.
Canvas Sign(int size, const Inside& inside, Rgb colour) {
  const float k = size / 100.0f;
  Canvas shape(size, size);
  FillShape(shape, [&](float x, float y) { return inside(x / k, y / k); }, [&](float, float) { return colour; });
  Canvas c(size, size);
  DropShadow(c, shape, 0, 0);
  c.Paste(shape, 0, 0);
  return c;
}

// A plot of land seen from above at a slant, its near edges darker, with a red marker flag on it.
Canvas LandSlot(int size) {
  const float k = size / 100.0f;
  const std::vector<std::pair<float, float>> plot = {{50, 44}, {92, 66}, {50, 88}, {8, 66}};
  const std::vector<std::pair<float, float>> top = {{50, 46.5f}, {87, 66}, {50, 83}, {13, 66}};
  const std::vector<std::pair<float, float>> flag = {{53, 14}, {80, 22}, {53, 31}};
  Canvas shape(size, size);
  FillShape(shape, [&](float x, float y) { return InPolygon(x / k, y / k, plot); }, [](float, float) { return Hex(0x3E6E2E); });
  FillShape(shape, [&](float x, float y) { return InPolygon(x / k, y / k, top); },
            [&](float, float y) { return Mix(Hex(0x8FC26E), Hex(0x5E9A45), (y / k - 46) / 37); });
  FillShape(shape, [&](float x, float y) { return x / k >= 48 && x / k <= 53 && y / k >= 12 && y / k <= 68; }, [](float, float) { return Hex(0x6B4A2B); });
  FillShape(shape, [&](float x, float y) { return InPolygon(x / k, y / k, flag); },
            [&](float, float y) { return Mix(Hex(0xF0584A), Hex(0xC23A33), (y / k - 14) / 17); });
  Canvas c(size, size);
  DropShadow(c, shape, 0, 0);
  c.Paste(shape, 0, 0);
  return c;
}

}  // namespace

std::vector<PopupPicture> DrawPopupSigns(int size) {
  const Rgb white = Hex(0xFFFFFF);
  std::vector<PopupPicture> out;
  // A tick: a short stroke down to the right, a long one up to the right.
  out.push_back({"requirement_met", Sign(size, [](float x, float y) {
                   return ToSegment(x, y, 16, 52, 40, 76) <= 9 || ToSegment(x, y, 40, 76, 84, 26) <= 9;
                 }, white)});
  // A cross of two strokes.
  out.push_back({"requirement_unmet", Sign(size, [](float x, float y) {
                   return ToSegment(x, y, 22, 22, 78, 78) <= 9 || ToSegment(x, y, 78, 22, 22, 78) <= 9;
                 }, white)});
  out.push_back({"territory_slot", LandSlot(size)});
  // An unwon star: a five-pointed star in a dim slate grey, its edge darker.
  const auto star = [](float inset) {
    std::vector<std::pair<float, float>> points;
    for (int i = 0; i < 10; ++i) {
      const float angle = -1.5707963f + i * 0.6283185f, r = (i % 2 == 0 ? 30.0f : 12.5f) - inset;
      points.push_back({50 + r * std::cos(angle), 52 + r * std::sin(angle)});
    }
    return points;
  };
  const auto outer = star(0), inner = star(2.5f);
  const float k = size / 100.0f;
  Canvas shape(size, size);
  FillShape(shape, [&](float x, float y) { return InPolygon(x / k, y / k, outer); }, [](float, float) { return Hex(0x2E3342); });
  FillShape(shape, [&](float x, float y) { return InPolygon(x / k, y / k, inner); }, [&](float, float y) { return Mix(Hex(0x5A6178), Hex(0x454B5E), y / size); });
  Canvas unwon(size, size);
  DropShadow(unwon, shape, 0, 0);
  unwon.Paste(shape, 0, 0);
  out.push_back({"star_off", std::move(unwon)});
  return out;
}

}  // namespace Torvane::GameIcons
