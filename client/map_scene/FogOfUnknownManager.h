#pragma once
#include <memory>

#include "map_scene/MapCommonRenderer.h"

namespace Torvane::CommonsEntity::CoreGame {
class TileSet;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::Quarn::Game::MapRender {

// How one tile's cloud is drawn: turned, sized and shaded by its tile alone, so the fog does
// not read as one cloud repeated and a rebuild draws the same clouds again.
struct CloudLook {
  float yawDegrees = 0;
  float scale = 1;
  float shade = 1;  // the grey the cloud's colours are multiplied by
  static CloudLook Of(int column, int row);
};

// Clouds over the tiles the user has never explored; they shrink away as tiles are explored.
class FogOfUnknownManager final : public MapCommonRenderer {
 public:
  float MinCloudPosY = 3.0f;
  float MaxCloudPosY = 4.5f;
  float FogScallDownDuraction = 0.8f;
  float willShowEffectShift = 1.0f;
  float CreateFogInTileProbability = 45;
  Vector3 fogShift{0, 0, 0};
  // The stream the cloud draws come from (the scene's own).
  SceneRandom* Random = nullptr;

  void Clear() override;
  // Reveals a tile: its cloud shrinks away and an exploration effect plays, once.
  void ExploreFog(const Tile& tile);
  Platform::SceneObject* CloudAt(const Tile& tile) const { return MeshAt(tile.X, tile.Y); }
  int WillShowEffects() const { return static_cast<int>(willShow_.size()); }
  int ExplorationEffects() const { return static_cast<int>(explored_.size()); }

 protected:
  void OnBind() override;
  Platform::SceneObject* InitMesh(const CommonsEntity::Map::Cell& cell, int column, int row, float x, float z,
                                  float height) override;

 private:
  Platform::SceneObject& Effect(const Tile& tile, Platform::Color colour);
  TileMap<Platform::ObjectRef<Platform::SceneObject>> willShow_;
  TileMap<Platform::ObjectRef<Platform::SceneObject>> explored_;
};

}  // namespace Torvane::Quarn::Game::MapRender
