#pragma once
// The match HUD's own pictures, written as <out>/hud/<name>.png: the notifications' symbols
// (drawn like the menus' pictures, bare) and their round backgrounds (drawn here).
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

// The round backgrounds of the notifications, by name ("greenBg", "blueBg", "redBg").
struct HudBackground {
  std::string name;
  Canvas picture;
};
std::vector<HudBackground> DrawHudBackgrounds(int size);

}  // namespace Torvane::GameIcons
