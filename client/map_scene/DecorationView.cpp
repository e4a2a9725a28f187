/*
 * Chooses the decoration model from the cell's terrain family and id and places it at the height
 * passed in; a tile with no decoration or unknown terrain gets null.
 */
#include "map_scene/DecorationView.h"

#include <stdexcept>
#include <string>

#include "map_scene/TileLayersShared.h"
#include "model/state/map/Cell.h"
#include "platform/Engine.h"

namespace Torvane::Quarn::Game::MapRender {

using CommonsEntity::Map::Cell;
using CommonsEntity::Map::TerrainTypeEnum;
using Platform::SceneObject;

SceneObject* DecorationView::InitMesh(const Cell& cell, int column, int row, float x, float z, float height) {
  if (cell.DecorationId == 0 || cell.TerrainTypeCell == TerrainTypeEnum::Unknown) return nullptr;
  const TerrainFamily family = FamilyOf(cell.TerrainTypeCell);
  // Ids run from 1 while the kit is indexed from 0, so id 3 takes index 2. An id outside the range
  // throws, but on unknown terrain it has already returned null above.
  if (cell.DecorationId < 0 || cell.DecorationId > MapKit::DecorationsPerFamily) {
    throw std::runtime_error("Can't find decor with Id" + std::to_string(cell.DecorationId));
  }
  return &Place(MapKit::Decoration(family, cell.DecorationId - 1), TileName("EnvRes_", column, row), {x, height, z},
                static_cast<float>(cell.DecorationAngle));
}

}  // namespace Torvane::Quarn::Game::MapRender
