/*
 * Counts the five known marks by name and answers true for them; any other mark gets false and
 * leaves no entry in Heard.
 */
#include "map_scene/units/UnitAnimationEvents.h"

namespace Torvane::Quarn::Game::MapRender::Units {

bool UnitAnimationEvents::OnMark(std::string_view method) {
  for (const char* known : {"FootR", "FootL", "Hit", "Shoot", "Land"}) {
    if (method == known) {
      auto it = Heard.find(method);
      if (it == Heard.end()) it = Heard.emplace(std::string(method), 0).first;
      ++it->second;
      return true;
    }
  }
  return false;
}

}  // namespace Torvane::Quarn::Game::MapRender::Units
