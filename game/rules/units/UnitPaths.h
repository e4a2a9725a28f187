#pragma once
// Where a unit may go this round: one path per reachable tile, and the tiles it could have
// entered with one more technology.
#include <vector>

#include "model/enums/TechnologyEnum.h"
#include "model/results/FoundPath.h"
#include "model/state/Tile.h"

namespace Torvane::CoreGameLogic::CoreRules {

// Tiles refused for want of one technology, each once, in the order first refused.
struct NoAvailableTilesItem {
  CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum NeedTechnology =
      CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum::None;
  std::vector<CommonsEntity::CoreGame::Tile> Tiles;
};

struct UnitPaths {
  using Tile = CommonsEntity::CoreGame::Tile;
  using FoundPath = CommonsEntity::PathFinder::FoundPath;

  std::vector<FoundPath> AvailablePaths;
  std::vector<NoAvailableTilesItem> NoAvailableTiles;

  bool IsExistPathToTile(const Tile& tile) const { return GetPathToTile(tile) != nullptr; }
  // The first path ending on the tile; null when there is none.
  const FoundPath* GetPathToTile(const Tile& tile) const {
    for (const FoundPath& p : AvailablePaths) {
      if (p.EndPoint == tile) return &p;
    }
    return nullptr;
  }
};

}  // namespace Torvane::CoreGameLogic::CoreRules
