#pragma once
// The ground of the map: a tile model per cell (with water skirts at the map's far edges), the
// slab sides, the grid cells and terraforming marks.
#include <vector>

#include "map_scene/MapCommonRenderer.h"

namespace Torvane::Quarn::Game::MapRender {

class TerrainView final : public MapCommonRenderer {
 public:
  bool ShowGrid = true;
  float gridShiftY = 0.06f;

  void Clear() override;
  // Rebuilds the listed tiles at once, in the set's order.
  void FillTiles(const std::vector<Tile>& tiles);
  using MapCommonRenderer::FillTiles;
  int SideCount(const Tile& tile) const;
  // The slab sides of a tile: one on each side that stands above its neighbour (or the map's
  // edge), as deep as the drop.
  std::vector<Platform::SceneObject*> SlabSidesAt(const Tile& tile) const;
  Platform::SceneObject* GridAt(const Tile& tile) const;
  bool HasTerraforming(const Tile& tile) const { return terraforming_.contains(tile); }

 protected:
  Platform::SceneObject* InitMesh(const CommonsEntity::Map::Cell& cell, int column, int row, float x, float z,
                                  float height) override;
  void AfterFillTile(int column, int row) override;
  void HandleMapEvent(MapEventType type, const std::any& payload) override;

 private:
  void Rebuild(const Tile& tile);
  void BlackOut(const std::vector<Tile>& tiles);
  // The top of a tile's surface in world units; the slab's bottom where there is no tile.
  float SurfaceTop(int column, int row) const;
  void PlaceSlabSides(int column, int row);
  void DropSlabSides(const Tile& tile);
  TileMap<std::vector<Platform::ObjectRef<Platform::SceneObject>>> slabSides_;
  TileMap<std::vector<Platform::ObjectRef<Platform::SceneObject>>> sideMeshes_;
  TileMap<Platform::ObjectRef<Platform::SceneObject>> grids_;
  TileMap<Platform::ObjectRef<Platform::SceneObject>> terraforming_;
};

}  // namespace Torvane::Quarn::Game::MapRender
