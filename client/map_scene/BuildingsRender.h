#pragma once
#include <memory>

#include "data_keepers/Guid.h"
#include "map_scene/MapCommonRenderer.h"

namespace Torvane::CommonsEntity::CoreGame {
class Building;
class City;
class Player;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::Quarn::Game::MapRender {

// One model per building the user knows of, tinted towards its owner's colour: new ones rise
// with a burst, destroyed ones sink, one being destroyed smokes, the selected one pulses.
class BuildingsRender final : public MapLayer {
 public:
  float startYShift = -2.0f;
  float moveDuraction = 0.6f;
  float finalYOnDestroy = -1.0f;

  void Clear();
  void Build();
  Platform::SceneObject* ModelAt(const Tile& tile) const;
  int Count() const;

 protected:
  void OnBind() override;

 private:
  void InitPlayerBuilding(const CommonsEntity::CoreGame::Player& owner, const CommonsEntity::CoreGame::Building& building);
  void Remove(const CommonsEntity::CoreGame::Building& building, bool immediate);
  void HandleMapEvent(MapEventType type, const std::any& payload);
  bool Known(const Tile& tile) const;
  // Smoke over a building being destroyed, under its model.
  void Smoke(const CommonsEntity::CoreGame::Building& building);
  // A captured city's buildings: in the new owner's colour when the user sees the city, else
  // removed until they are seen again.
  void Recapture(const CommonsEntity::CoreGame::City& city);
  TileMap<Platform::ObjectRef<Platform::SceneObject>> byTile_;
};

}  // namespace Torvane::Quarn::Game::MapRender
