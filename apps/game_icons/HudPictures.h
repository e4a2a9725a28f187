#pragma once
// The match HUD's own pictures, written as <out>/hud/<name>.png: the notifications' symbols
// (drawn like the menus' pictures, bare), their round backgrounds, and the phases' marks (white,
// for the views to tint).
#include <cstdint>
#include <string>
#include <vector>

#include "Canvas.h"

namespace Torvane::GameIcons {

// A bare symbol of the HUD: a colour glyph ('E'), a light symbol glyph ('A') or a drawn picture
// ('S', a Shape of Pictures.h), with the icons' raise badge when `raise` is set.
struct HudSymbol {
  const char* name;
  char kind;
  std::uint32_t code;
  bool raise = false;
};
const std::vector<HudSymbol>& HudSymbols();

struct HudPicture {
  std::string name;
  Canvas picture;
};
// The round backgrounds of the notifications, by name ("greenBg", "blueBg", "redBg").
std::vector<HudPicture> DrawHudBackgrounds(int size);
// The marks of the move, range and combat phases ("phase_move", ...): the map's signs of
// movement, a ranged shot and melee strikes. The plan and upkeep marks are symbols (HudSymbols).
std::vector<HudPicture> DrawPhaseMarks(int size);

}  // namespace Torvane::GameIcons
