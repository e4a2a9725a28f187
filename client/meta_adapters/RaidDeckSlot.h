#pragma once
// One slot of the raid deck grid: its tile and whether it is still locked.
#include "model/state/Tile.h"

namespace Torvane::Core::Adapters {

class RaidDeckSlot {
 public:
  RaidDeckSlot(CommonsEntity::CoreGame::Tile tile, bool locked) : tile_(tile), isLocked_(locked) {}
  bool GetIsLocked() const { return isLocked_; }
  void SetIsLocked(bool locked) { isLocked_ = locked; }
  const CommonsEntity::CoreGame::Tile& GetTile() const { return tile_; }

 private:
  CommonsEntity::CoreGame::Tile tile_;
  bool isLocked_;
};

}  // namespace Torvane::Core::Adapters
