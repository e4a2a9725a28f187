#pragma once
#include <vector>

#include "map_scene/MapCommonRenderer.h"

namespace Torvane::Quarn::Game::MapRender {

// What the resource, environment and decoration layers share: rebuilding tiles whose terrain
// changed, darkening tiles out of sight, the pulse of a tapped tile.
class TileContentView : public MapCommonRenderer {
 public:
  float moveFinalY = -3;
  float moveDuraction = 0.6f;

 protected:
  void HandleMapEvent(MapEventType type, const std::any& payload) override;
  // Removes a tile's model with a sinking move and builds the tile again.
  void ChangeTile(const Tile& tile);
  virtual void ForgetTile(int /*column*/, int /*row*/) {}
  void RebuildTiles(const std::vector<Tile>& tiles);
};

}  // namespace Torvane::Quarn::Game::MapRender
