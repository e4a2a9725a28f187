#pragma once
#include <memory>
#include <vector>

#include "map_scene/MapCommonRenderer.h"

namespace Torvane::Quarn::Game::MapRender {

// The planned route of the selected unit: a circle where it started the turn, one where it
// stands, a big dot on each tile between and small dots every world unit along each step. The
// route is drawn anew when the selected unit changes in the planning phase (selecting nothing
// clears it); in other phases the drawn route stays as it is.
class UnitPathsRender final : public MapLayer {
 public:
  float markerShiftY = 0.3f;

  // `route`: the tiles from the start of the turn to the unit's tile, both included.
  void ShowRoute(const std::vector<Tile>& route);
  // The route of the unit's walk this turn (its first path from where it stood when the turn
  // began to where it stands); cleared for no unit or a unit with no such path.
  void UpdateUnitPathsMarkers(const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit);
  void ClearAllPaths();
  const std::vector<Platform::ObjectRef<Platform::SceneObject>>& PathObjects() const { return paths_; }
  // The points from `from` towards `to` every `spacing` world units, both ends left out.
  static std::vector<Vector3> FindAllPoints(Vector3 from, Vector3 to, float spacing);

 private:
  Vector3 PositionOf(const Tile& tile) const;
  Platform::SceneObject& Marker(const Tile& tile, MarkerKind kind, float scale);
  std::vector<Platform::ObjectRef<Platform::SceneObject>> paths_;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::MapRender
