#pragma once
// A candidate path of the unit path search: where it starts, where it ends and the tiles
// stepped on (the start left out, the end last).
#include <vector>

#include "model/state/Tile.h"

namespace Torvane::CoreGameLogic::CoreRules {

struct TempFoundPath {
  using Tile = CommonsEntity::CoreGame::Tile;

  Tile StartPoint;
  Tile EndPoint;
  std::vector<Tile> Path;

  // Fewest tiles first: -1, 0 or +1 as the two tile counts compare.
  static int PathLenghtComparer(const TempFoundPath& a, const TempFoundPath& b) {
    return a.Path.size() < b.Path.size() ? -1 : (a.Path.size() > b.Path.size() ? 1 : 0);
  }
};

}  // namespace Torvane::CoreGameLogic::CoreRules
