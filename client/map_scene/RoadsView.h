#pragma once
// The roads of the tiles: a centre, a half towards each neighbour with a road, and a sign on a
// land crossing of more than four.
#include <vector>

#include "map_scene/MapCommonRenderer.h"

namespace Torvane::Quarn::Game::MapRender {

class RoadsView final : public MapCommonRenderer {
 public:
  void Clear() override;
  // The pieces of a tile (centre, halves and sign), in the order they were placed.
  std::vector<Platform::SceneObject*> PiecesAt(const Tile& tile) const;

 protected:
  Platform::SceneObject* InitMesh(const CommonsEntity::Map::Cell& cell, int column, int row, float x, float z,
                                  float height) override;
  void HandleMapEvent(MapEventType type, const std::any& payload) override;

 private:
  void DropPieces(const Tile& tile);
  TileMap<std::vector<Platform::ObjectRef<Platform::SceneObject>>> roads_;
};

}  // namespace Torvane::Quarn::Game::MapRender
