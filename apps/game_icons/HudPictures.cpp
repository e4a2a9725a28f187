#include "HudPictures.h"

#include "MapSigns.h"
#include "Pictures.h"

namespace Torvane::GameIcons {

const std::vector<HudSymbol>& HudSymbols() {
  // A city that can grow: the town with the raise badge; one to besiege: a flag; a lost one: its
  // ruins; inspiration: a light bulb; a pillaged city: fire (the pillage action's own sign).
  static const std::vector<HudSymbol> symbols = {
      {"levelUpCityIcon", 'S', Town, true}, {"availableCityCaptureIcon", 'E', 0x1F6A9}, {"lostCityIcon", 'S', Ruins},
      {"inspirationIcon", 'E', 0x1F4A1},    {"cityPillagedIcon", 'E', 0x1F525},
      // The plan phase's pencil and the upkeep's dollar, light to take the views' tints.
      {"phase_plan", 'A', 0xF040},          {"phase_upkeep", 'A', 0xF155},
      // The unit classes' marks of the units' indicators (the atlas's class symbols, light).
      {"class_soldier", 'A', 0xF132},       {"class_assault", 'A', 0xF0E7},    {"class_ranged", 'A', 0xF05B},
      {"class_support", 'A', 0xF0FA},       {"class_tank", 'A', 0xF286},       {"class_scout", 'A', 0xF06E},
      {"class_sedge", 'A', 0xF1E2},         {"class_defend", 'A', 0xF023},     {"class_naval", 'A', 0xF13D},
  };
  return symbols;
}

namespace {

// A round badge: a dark rim, the colour shading from light at the top to deep at the bottom, and
// a soft gloss over the upper half.
Canvas Badge(int size, Rgb colour) {
  Canvas c(size, size);
  const float mid = size / 2.0f, k = size / 128.0f;
  FillShape(c, [=](float x, float y) { return InDisc(x, y, mid, mid, mid - 1); }, [](float, float) { return Hex(0x1F2330); });
  FillShape(c, [=](float x, float y) { return InDisc(x, y, mid, mid, mid - 5 * k); },
            [=](float, float y) { return Mix(Scale(colour, 0.7f), Scale(colour, 0.85f), y / size); });
  FillShape(c, [=](float x, float y) { return InDisc(x, y, mid, mid - 3 * k, mid - 10 * k); },
            [=](float, float y) { return Mix(Scale(colour, 1.3f), Scale(colour, 0.95f), y / size); });
  FillShape(c, [=](float x, float y) { return InDisc(x, y, mid, mid - 3 * k, mid - 10 * k) && InDisc(x, y, mid, mid - 40 * k, 46 * k); },
            [](float, float) { return Hex(0xFFFFFF); }, 0.16f);
  return c;
}

}  // namespace

std::vector<HudPicture> DrawHudBackgrounds(int size) {
  // Green for good news, blue for a chance, red for a loss.
  std::vector<HudPicture> out;
  out.push_back({"greenBg", Badge(size, Hex(0x4AA65A))});
  out.push_back({"blueBg", Badge(size, Hex(0x4275CC))});
  out.push_back({"redBg", Badge(size, Hex(0xC23A33))});
  return out;
}

std::vector<HudPicture> DrawPhaseMarks(int size) {
  const std::vector<std::pair<std::string, std::string>> marks = {{"move", "phase_move"}, {"range_attack", "phase_range"}, {"melee_attack", "phase_combat"}};
  std::vector<HudPicture> out;
  for (auto& [sign, picture] : DrawMapSigns(size)) {
    for (const auto& [from, name] : marks)
      if (sign == from) out.push_back({name, std::move(picture)});
  }
  return out;
}

}  // namespace Torvane::GameIcons
