#pragma once
// The per-tile layers of the ground: terrain (with water skirts, the grid and terraforming
// marks), resources, environment (forests, hills, mountains, reefs), decorations and roads.
#include <map>
#include <vector>

#include "map_scene/MapCommonRenderer.h"
#include "model/enums/EnviromentResourceTypeEnum.h"
#include "model/enums/ResourceTypeEnum.h"

namespace Torvane::Quarn::Game::MapRender {

// The darker tints of models on explored tiles that are out of sight.
inline constexpr Platform::Color kOutOfSightTint{0.5f, 0.5f, 0.56f, 1};
inline constexpr Platform::Color kOutOfSightWaterTint{0.45f, 0.5f, 0.62f, 1};
void SetTint(Platform::SceneObject& model, Platform::Color tint);
// The short scale pulse of a tapped or selected model.
void Pulse(Platform::SceneObject& model);

// The terrain family of a cell; throws "Unsupported terrain type" for Void and Unknown.
TerrainFamily FamilyOf(CommonsEntity::Map::TerrainTypeEnum terrain);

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

class ResourcesView final : public TileContentView {
 public:
  void Clear() override;
  CommonsEntity::Map::ResourceTypeEnum KindAt(int column, int row) const;
  Platform::SceneObject* GlowAt(int column, int row) const;

 protected:
  void OnInited() override;
  Platform::SceneObject* InitMesh(const CommonsEntity::Map::Cell& cell, int column, int row, float x, float z,
                                  float height) override;
  void HandleMapEvent(MapEventType type, const std::any& payload) override;
  void ForgetTile(int column, int row) override;

 private:
  std::size_t Index(int column, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(MeshWidth()) + static_cast<std::size_t>(column);
  }
  std::vector<CommonsEntity::Map::ResourceTypeEnum> kinds_;
  std::vector<Platform::ObjectRef<Platform::SceneObject>> glows_;
};

class EnvResourcesView final : public TileContentView {
 public:
  // The stream the model variants are drawn from (the scene's own).
  SceneRandom* Random = nullptr;
  CommonsEntity::Map::EnviromentResourceTypeEnum KindAt(int column, int row) const;

 protected:
  void OnInited() override;
  Platform::SceneObject* InitMesh(const CommonsEntity::Map::Cell& cell, int column, int row, float x, float z,
                                  float height) override;
  void HandleMapEvent(MapEventType type, const std::any& payload) override;
  void ForgetTile(int column, int row) override;

 private:
  std::vector<CommonsEntity::Map::EnviromentResourceTypeEnum> kinds_;
};

class DecorationView final : public TileContentView {
 protected:
  Platform::SceneObject* InitMesh(const CommonsEntity::Map::Cell& cell, int column, int row, float x, float z,
                                  float height) override;
};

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
