#pragma once
// The small decorations of the tiles, turned by the cell's angle.
#include "map_scene/TileContentView.h"

namespace Torvane::Quarn::Game::MapRender {

class DecorationView final : public TileContentView {
 protected:
  Platform::SceneObject* InitMesh(const CommonsEntity::Map::Cell& cell, int column, int row, float x, float z,
                                  float height) override;
};

}  // namespace Torvane::Quarn::Game::MapRender
