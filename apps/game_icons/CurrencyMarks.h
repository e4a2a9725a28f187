#pragma once
// The marks that stand by the menus' prices and waiting times, bare like the menus' other
// pictures and written as <out>/menu/<name>.png (sprites "menu/<name>"): the hourglass of a chest's
// time to open. The currencies themselves are the icon table's (icons/golds, icons/gems).
#include <string>
#include <vector>

#include "Canvas.h"

namespace Torvane::GameIcons {

struct CurrencyMark {
  std::string name;
  Canvas picture;
};
// Every mark, `size` pixels square, by name ("hourglass").
std::vector<CurrencyMark> DrawCurrencyMarks(int size);

}  // namespace Torvane::GameIcons
