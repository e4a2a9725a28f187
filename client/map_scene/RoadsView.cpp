/*
 * Draws the road of a tile from several models and keeps them in roads_, keyed by tile. InitMesh
 * chooses the pieces from the cell and its eight neighbours, and HandleMapEvent redraws the
 * surroundings of a new road or drops the pieces of hidden ones.
 */
#include "map_scene/RoadsView.h"

#include "map_scene/TileLayersShared.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapQueries.h"
#include "platform/Engine.h"

namespace Torvane::Quarn::Game::MapRender {

using CommonsEntity::Map::Cell;
using CommonsEntity::Map::EnviromentResourceTypeEnum;
using CommonsEntity::Map::TerrainTypeEnum;
using Platform::SceneObject;

// CreateRoad skips tiles that roads_ still lists, so the entries have to go when the map is
// cleared.
void RoadsView::Clear() {
  MapCommonRenderer::Clear();
  roads_.clear();
}

SceneObject* RoadsView::InitMesh(const Cell& cell, int column, int row, float x, float z, float height) {
  if (!cell.HaveRoad) return nullptr;
  const bool water = IsWater(cell.TerrainTypeCell);
  // Water wins over a hill, and the centre piece has no hill variant.
  const bool hill = !water && cell.EnviromentResourceType == EnviromentResourceTypeEnum::Hill;
  const RoadPiece line = water ? RoadPiece::WaterLine : hill ? RoadPiece::HillLine : RoadPiece::Line;
  const RoadPiece diagonal = water ? RoadPiece::WaterDiagonal : hill ? RoadPiece::HillDiagonal : RoadPiece::Diagonal;
  const RoadPiece centre = water ? RoadPiece::WaterCenter : RoadPiece::Center;
  struct Neighbour {
    int dx, dy;
    bool straight;
    float turn;
  };
  // The turn aims a half at its neighbour. At turn 0 a straight half points to column - 1, and a
  // diagonal one to column - 1, row + 1.
  static constexpr Neighbour kNeighbours[] = {{-1, 0, true, 0},    {1, 0, true, 180},   {0, -1, true, 270},  {0, 1, true, 90},
                                              {-1, -1, false, 270}, {1, -1, false, 180}, {-1, 1, false, 0}, {1, 1, false, 90}};
  auto& pieces = roads_[Tile(column, row)];
  const std::string name = TileName("Road_", column, row);
  int halves = 0;
  for (const Neighbour& n : kNeighbours) {
    // On column 0 this asks for column -1, so CellAt has to answer for places off the map.
    if (!Dimension().CellAt(column + n.dx, row + n.dy).HaveRoad) continue;
    pieces.emplace_back(Place(MapKit::Road(n.straight ? line : diagonal), name, {x, height, z}, n.turn));
    ++halves;
  }
  pieces.emplace_back(Place(MapKit::Road(centre), name, {x, height, z}));
  // Diagonal halves count too: four halves give no sign, five do.
  if (halves > 4 && CommonsEntity::Map::TerrainExtensions::IsLand(cell.TerrainTypeCell)) {
    pieces.emplace_back(Place(MapKit::Road(RoadPiece::Sign), name, {x, height, z}));
  }
  // The pieces are tracked in roads_, so the caller gets no mesh.
  return nullptr;
}

void RoadsView::DropPieces(const Tile& tile) {
  auto it = roads_.find(tile);
  if (it == roads_.end()) return;
  for (auto& piece : it->second) DestroyNow(piece);
  roads_.erase(it);
}

void RoadsView::HandleMapEvent(MapEventType type, const std::any& payload) {
  if (type == MapEventType::CreateRoad) {
    for (const Tile& t : TilesOf(payload)) {
      if (roads_.contains(t) || !Dimension().OnMap(t.X, t.Y)) continue;
      // Neighbouring roads need a half towards the new one, so the block around it is redrawn: for
      // tile 5,5 that is columns and rows 4 to 6.
      for (int x = t.X - 1; x <= t.X + 1; ++x) {
        for (int y = t.Y - 1; y <= t.Y + 1; ++y) {
          if (!Dimension().OnMap(x, y)) continue;
          // InitMesh appends to the tile's list, so the old pieces have to go first or they would
          // stack up.
          DropPieces(Tile(x, y));
          FillTile(x, y);
          InitAndPlayEffect(x, y);
        }
      }
    }
  } else if (type == MapEventType::HideRoads) {
    for (const Tile& t : TilesOf(payload)) DropPieces(t);
  }
}

// The order is halves, centre, sign. A tile without a road gives an empty list.
std::vector<SceneObject*> RoadsView::PiecesAt(const Tile& tile) const {
  std::vector<SceneObject*> out;
  if (auto it = roads_.find(tile); it != roads_.end()) {
    for (const auto& p : it->second) {
      if (SceneObject* o = p.Get(); o != nullptr && !o->PendingDestroy()) out.push_back(o);
    }
  }
  return out;
}

}  // namespace Torvane::Quarn::Game::MapRender
