/*
 * Draws the ground and keeps its extra pieces in step with the terrain. InitMesh makes a tile's
 * model, and AfterFillTile then adds the slab sides and the grid cell; the sides need the model to
 * be there first. Map events arrive in HandleMapEvent, where a terrain change runs Rebuild for the
 * tile and redoes the sides of its four neighbours. An entry in the slab or grid map also means
 * that this part of the tile is done, so a rebuild must erase it before filling the tile again.
 */
#include "map_scene/TerrainView.h"

#include <algorithm>

#include "map_scene/TileLayersShared.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapQueries.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"

namespace Torvane::Quarn::Game::MapRender {

using CommonsEntity::Map::Cell;
using CommonsEntity::Map::TerrainTypeEnum;
using Platform::SceneObject;

void TerrainView::Clear() {
  MapCommonRenderer::Clear();
  // The slab and grid entries have to go too: AfterFillTile skips a tile it finds in them, so a
  // leftover entry would leave the refilled tile without its sides or grid cell.
  sideMeshes_.clear();
  slabSides_.clear();
  grids_.clear();
  terraforming_.clear();
}

SceneObject* TerrainView::InitMesh(const Cell& cell, int column, int row, float x, float z, float /*height*/) {
  if (cell.TerrainTypeCell == TerrainTypeEnum::Void) return nullptr;
  const float h = Dimension().GetTileHeight(column, row);
  const bool water = IsWater(cell.TerrainTypeCell);
  SceneObject& tile = Place(MapKit::Terrain(cell.TerrainTypeCell, ShowGrid), TileName(water ? "Water_" : "Tile_", column, row), {x, h, z});
  if (water) {
    const bool deep = cell.TerrainTypeCell == TerrainTypeEnum::DeepWater;
    auto& sides = sideMeshes_[Tile(column, row)];
    // Skirts stand along the last row and the last column, and the corner has both: on a 10 by 8
    // map, water at (9, 7) gets two pieces, at (9, 3) one turned by 90, and at (4, 3) none.
    if (row == Dimension().Height() - 1) sides.emplace_back(Place(MapKit::WaterSide(deep), TileName("Water_", column, row), {x, h, z}));
    if (column == Dimension().Width() - 1) {
      sides.emplace_back(Place(MapKit::WaterSide(deep), TileName("Water_", column, row), {x, h, z}, 90));
    }
  }
  return &tile;
}

// Off the map and on Void the result is far below real heights, so the drop towards such a side is
// cut to the slab's depth. Water lies 0.1 below its tile height, so land beside water of equal
// height shows a strip 0.1 deep.
float TerrainView::SurfaceTop(int column, int row) const {
  const auto terrain = Dimension().CellAt(column, row).TerrainTypeCell;
  if (!Dimension().OnMap(column, row) || terrain == TerrainTypeEnum::Void) return -1e9f;
  return Dimension().GetTileHeight(column, row) + (IsWater(terrain) ? -0.1f : 0.0f);
}

void TerrainView::PlaceSlabSides(int column, int row) {
  SceneObject* tile = MeshAt(column, row);
  if (tile == nullptr) return;
  // Only the part of a side above its neighbour's top can show (down to the slab's bottom at
  // the map's edge), so that is all that is drawn: a slab buried in its neighbours costs nothing.
  struct Side {
    int dx, dy;
    float yaw;
  };
  static constexpr Side kSides[] = {{0, -1, 0}, {-1, 0, 90}, {0, 1, 180}, {1, 0, 270}};
  const float top = SurfaceTop(column, row);
  const bool water = IsWater(Dimension().CellAt(column, row).TerrainTypeCell);
  // The entry is made even when no side turns out to show, which marks the tile as done for
  // AfterFillTile.
  auto& sides = slabSides_[Tile(column, row)];
  for (const Side& side : kSides) {
    // With a top of 0.5, a neighbour at 0.2 gives a drop of 0.3, one at 0.5 or higher gives no
    // side, and the map's edge gives the full slab depth. The small limit below keeps rounding
    // differences from making slivers.
    const float drop = std::min(top - SurfaceTop(column + side.dx, row + side.dy), MapKit::SlabDepth);
    if (drop <= 0.001f) continue;
    SceneObject& piece = Place(MapKit::SlabSide(water), TileName("Side_", column, row),
                               {Dimension().GetTilePosX(column), top, Dimension().GetTilePosY(row)}, side.yaw, &tile->GetTransform());
    piece.GetTransform().SetLocalScale({1, drop, 1});
    sides.emplace_back(piece);
  }
}

void TerrainView::DropSlabSides(const Tile& tile) {
  auto it = slabSides_.find(tile);
  if (it == slabSides_.end()) return;
  for (auto& piece : it->second) DestroyNow(piece);
  slabSides_.erase(it);
}

std::vector<SceneObject*> TerrainView::SlabSidesAt(const Tile& tile) const {
  std::vector<SceneObject*> out;
  if (auto it = slabSides_.find(tile); it != slabSides_.end()) {
    for (const auto& piece : it->second) {
      if (SceneObject* o = piece.Get(); o != nullptr && !o->PendingDestroy()) out.push_back(o);
    }
  }
  return out;
}

void TerrainView::AfterFillTile(int column, int row) {
  const Tile tile(column, row);
  if (!slabSides_.contains(tile)) PlaceSlabSides(column, row);
  if (!ShowGrid || grids_.contains(tile)) return;
  const float h = Dimension().GetTileHeight(column, row);
  // The lines themselves are drawn by the tile's model (one draw instead of two per tile); the
  // grid cell marks the cell, Void tiles included.
  SceneObject& cell = Host().NewObject(TileName("Grid_", column, row), &Root());
  cell.GetTransform().SetPosition({Dimension().GetTilePosX(column), h + gridShiftY, Dimension().GetTilePosY(row)});
  grids_[tile] = cell;
}

void TerrainView::FillTiles(const std::vector<Tile>& tiles) {
  for (const Tile& t : tiles) {
    if (!Dimension().OnMap(t.X, t.Y)) continue;
    FillTile(t.X, t.Y);
    AfterFillTile(t.X, t.Y);
  }
}

void TerrainView::Rebuild(const Tile& tile) {
  if (auto it = terraforming_.find(tile); it != terraforming_.end()) terraforming_.erase(it);
  if (SceneObject* model = MeshAt(tile.X, tile.Y)) {
    Host().Destroy(*model);
    SetMesh(tile.X, tile.Y, nullptr);
    if (auto it = sideMeshes_.find(tile); it != sideMeshes_.end()) {
      for (auto& side : it->second) DestroyNow(side);
      sideMeshes_.erase(it);
    }
  }
  if (auto it = grids_.find(tile); it != grids_.end()) {
    DestroyNow(it->second);
    grids_.erase(it);
  }
  // Must come before AfterFillTile, which would otherwise take the old entry as done and place no
  // sides for the new height.
  DropSlabSides(tile);
  FillTile(tile.X, tile.Y);
  AfterFillTile(tile.X, tile.Y);
  // A changed top changes how far the neighbours' sides reach down to it.
  for (const auto& [dx, dy] : {std::pair{0, -1}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{1, 0}}) {
    const Tile n(tile.X + dx, tile.Y + dy);
    if (!Dimension().OnMap(n.X, n.Y)) continue;
    // PlaceSlabSides adds to the entry it finds, so without this drop the old pieces would stay
    // beside the new ones.
    DropSlabSides(n);
    PlaceSlabSides(n.X, n.Y);
  }
}

void TerrainView::BlackOut(const std::vector<Tile>& tiles) {
  for (const Tile& tile : tiles) {
    SceneObject* model = MeshAt(tile.X, tile.Y);
    if (model == nullptr) {
      Platform::EngineLog::Write(Platform::LogType::Log, "BlackOutTiles meshes.Get(tile) == null");
      continue;
    }
    const Platform::Color tint = IsWater(Dimension().CellAt(tile.X, tile.Y).TerrainTypeCell) ? kOutOfSightWaterTint : kOutOfSightTint;
    SetTint(*model, tint);
    // The sides are separate objects and are tinted one by one to match the darkened top.
    for (SceneObject* side : SlabSidesAt(tile)) SetTint(*side, tint);
  }
}

void TerrainView::HandleMapEvent(MapEventType type, const std::any& payload) {
  switch (type) {
    case MapEventType::ChangeTerrain:
      for (const Tile& t : TilesOf(payload)) {
        if (Dimension().OnMap(t.X, t.Y)) Rebuild(t);
      }
      break;
    case MapEventType::BlackOutTiles: BlackOut(TilesOf(payload)); break;
    case MapEventType::StartTerraformingTile:
      for (const Tile& t : TilesOf(payload)) {
        SceneObject* model = MeshAt(t.X, t.Y);
        // One mark per tile: a repeated start is ignored, and a tile without a model has nothing
        // to carry the mark.
        if (terraforming_.contains(t) || model == nullptr) continue;
        terraforming_[t] = Place(MapKit::Marker(MarkerKind::Terraforming), TileName("Terratorm_Construction_Effect_", t.X, t.Y),
                                 Dimension().GetTilePosition(t.X, t.Y), 0, &model->GetTransform());
      }
      break;
    case MapEventType::CanceledTerraformingTile:
      for (const Tile& t : TilesOf(payload)) {
        if (auto it = terraforming_.find(t); it != terraforming_.end()) {
          DestroyNow(it->second);
          terraforming_.erase(it);
        }
      }
      break;
    default: break;
  }
}

int TerrainView::SideCount(const Tile& tile) const {
  auto it = sideMeshes_.find(tile);
  return it == sideMeshes_.end() ? 0 : static_cast<int>(it->second.size());
}

SceneObject* TerrainView::GridAt(const Tile& tile) const {
  auto it = grids_.find(tile);
  return it == grids_.end() ? nullptr : it->second.Get();
}

}  // namespace Torvane::Quarn::Game::MapRender
