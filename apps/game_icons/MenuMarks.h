#pragma once
// The small marks of the menus' tiles and popups, bare like the menus' other pictures and written
// as <out>/menu/<name>.png (sprites "menu/<name>"): the journey level's crossed swords (a level
// that can be played) and its opened chest (a star reward already taken), and the white arrows up
// and down that the land replacing popup tints (better, not better).
#include <string>
#include <utility>
#include <vector>

#include "Canvas.h"

namespace Torvane::GameIcons {

// "journey_swords", "journey_chest_open", "arrow_up", "arrow_down", `size` pixels square, each
// with its name.
std::vector<std::pair<std::string, Canvas>> DrawMenuMarks(int size);

}  // namespace Torvane::GameIcons
