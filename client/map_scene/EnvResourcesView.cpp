/*
 * Picks and places one environment model per tile and remembers in a row-by-row grid which kind
 * was placed. The grid is sized when the view is initialised, filled as models are placed, reset
 * tile by tile as they are forgotten, and read back through KindAt.
 */
#include "map_scene/EnvResourcesView.h"

#include "map_scene/TileLayersShared.h"
#include "model/state/map/Cell.h"
#include "platform/Engine.h"

namespace Torvane::Quarn::Game::MapRender {

using CommonsEntity::Map::Cell;
using CommonsEntity::Map::EnviromentResourceTypeEnum;
using CommonsEntity::Map::ResourceTypeEnum;
using CommonsEntity::Map::TerrainTypeEnum;
using Platform::SceneObject;

void EnvResourcesView::OnInited() {
  // InitMesh writes into this grid without checking its size, so the sizing has to come first. The
  // index is row * width + column: on a map 10 wide, column 3 of row 2 is entry 23.
  kinds_.assign(static_cast<std::size_t>(MeshWidth() * MeshHeight()), EnviromentResourceTypeEnum::None);
}

SceneObject* EnvResourcesView::InitMesh(const Cell& cell, int column, int row, float x, float z, float /*height*/) {
  if (cell.EnviromentResourceType == EnviromentResourceTypeEnum::None || cell.TerrainTypeCell == TerrainTypeEnum::Unknown) {
    return nullptr;
  }
  const TerrainFamily family = FamilyOf(cell.TerrainTypeCell);
  // Without a random stream the first variant is used. Only forests, hills and mountains draw from
  // the stream, so a change to which kinds draw shifts the later picks.
  auto pick = [this](EnvSet set) { return Random != nullptr ? Random->GetRandom(MapKit::Variants(set)) : 0; };
  std::string model;
  switch (cell.EnviromentResourceType) {
    case EnviromentResourceTypeEnum::Forest: {
      // A forest that shares its tile with a resource comes from a separate model set.
      const EnvSet set = cell.ResourceType != ResourceTypeEnum::None ? EnvSet::ForestWithBuildingTiles : EnvSet::Forests;
      model = MapKit::Env(family, set, pick(set));
      break;
    }
    case EnviromentResourceTypeEnum::Hill: model = MapKit::Env(family, EnvSet::Hills, pick(EnvSet::Hills)); break;
    case EnviromentResourceTypeEnum::Mountain: model = MapKit::Env(family, EnvSet::Mountains, pick(EnvSet::Mountains)); break;
    case EnviromentResourceTypeEnum::GreatTree: model = MapKit::GreatTree(); break;
    case EnviromentResourceTypeEnum::Reefs: model = MapKit::Reefs(); break;
    default: return nullptr;
  }
  SceneObject& object = Place(model, TileName("EnvRes_", column, row), {x, Dimension().GetTileHeight(column, row), z});
  // Written only once a model is placed, so the early null returns leave the entry as it was.
  kinds_[static_cast<std::size_t>(row * MeshWidth() + column)] = cell.EnviromentResourceType;
  return &object;
}

void EnvResourcesView::ForgetTile(int column, int row) {
  if (Dimension().OnMap(column, row) && !kinds_.empty()) {
    kinds_[static_cast<std::size_t>(row * MeshWidth() + column)] = EnviromentResourceTypeEnum::None;
  }
}

void EnvResourcesView::HandleMapEvent(MapEventType type, const std::any& payload) {
  if (type != MapEventType::ChangeEnvResource) {
    TileContentView::HandleMapEvent(type, payload);
    return;
  }
  // The base handler is not called for this event; the listed tiles are changed one by one here.
  for (const Tile& t : TilesOf(payload)) ChangeTile(t);
}

EnviromentResourceTypeEnum EnvResourcesView::KindAt(int column, int row) const {
  // Off the map, or before the grid is sized, the answer is None, so callers need no bounds check
  // of their own.
  if (column < 0 || row < 0 || column >= MeshWidth() || row >= MeshHeight() || kinds_.empty()) return EnviromentResourceTypeEnum::None;
  return kinds_[static_cast<std::size_t>(row * MeshWidth() + column)];
}

}  // namespace Torvane::Quarn::Game::MapRender
