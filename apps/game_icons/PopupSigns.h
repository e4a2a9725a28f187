#pragma once
// The match popups' own pictures, written as <out>/popups/<name>.png: the city level-up rewards'
// tiles (a rounded tile in the reward's colour with its symbol, like the icons), the unlock rows'
// and the unlock popup's symbols (bare, like the menus' pictures), and the pictures drawn here: the
// requirement rows' met and unmet signs (white, for the rows to tint), the land slot and the
// unwon star.
#include <cstdint>
#include <string>
#include <vector>

#include "Canvas.h"

namespace Torvane::GameIcons {

// A symbol of the popups: a colour glyph ('E'), a light symbol glyph ('A') or a drawn picture
// ('S', a Shape of Pictures.h), on a rounded tile of colour `tile` (0: bare).
struct PopupSymbol {
  const char* name;
  char kind;
  std::uint32_t code;
  std::uint32_t tile = 0;
};
const std::vector<PopupSymbol>& PopupSymbols();

struct PopupPicture {
  std::string name;
  Canvas picture;
};
// "requirement_met" (a tick), "requirement_unmet" (a cross), "territory_slot" (a plot of land
// with a marker flag) and "star_off" (an unwon star), `size` pixels square.
std::vector<PopupPicture> DrawPopupSigns(int size);

}  // namespace Torvane::GameIcons
