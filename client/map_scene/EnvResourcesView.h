#pragma once
// The environment of the tiles: forests, hills, mountains, the great tree and reefs.
#include <vector>

#include "map_scene/TileContentView.h"
#include "model/enums/EnviromentResourceTypeEnum.h"

namespace Torvane::Quarn::Game::MapRender {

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

}  // namespace Torvane::Quarn::Game::MapRender
