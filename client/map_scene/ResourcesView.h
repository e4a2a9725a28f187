/*
 * Declares a tile layer that keeps a resource kind and a glow reference per tile in two arrays of
 * equal size, both addressed through Index.
 */
#pragma once
// The resource models of the tiles, with the glow over unexplored ruins.
#include <vector>

#include "map_scene/TileContentView.h"
#include "model/enums/ResourceTypeEnum.h"

namespace Torvane::Quarn::Game::MapRender {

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
  // Tiles lie row after row: with a width of 10, column 3 of row 2 is 2 * 10 + 3 = 23. Nothing is
  // checked here, so the tile has to be inside the mesh.
  std::size_t Index(int column, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(MeshWidth()) + static_cast<std::size_t>(column);
  }
  std::vector<CommonsEntity::Map::ResourceTypeEnum> kinds_;
  std::vector<Platform::ObjectRef<Platform::SceneObject>> glows_;
};

}  // namespace Torvane::Quarn::Game::MapRender
