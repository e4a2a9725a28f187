/*
 * Turns the selected unit's walk this turn into marker objects on the map. A selection change in
 * the planning phase asks the rules for the unit's paths, flattens the one that ends on its
 * present tile into a list of tiles, and draws that list. Every object placed is recorded in
 * paths_, the sole list that clearing goes by, so a marker left out of it would stay on the map.
 */
#include "map_scene/UnitPathsRender.h"

#include <cmath>

#include "map_scene/TileLayersShared.h"
#include "match_client/Selection.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitExt.h"
#include "platform/Engine.h"
#include "rules/units/UnitAvailablePaths.h"

namespace Torvane::Quarn::Game::MapRender {

using Platform::SceneObject;

std::vector<Vector3> UnitPathsRender::FindAllPoints(Vector3 from, Vector3 to, float spacing) {
  std::vector<Vector3> points;
  const float length = Vector3::Distance(from, to);
  // Written as negated comparisons so that a NaN spacing or length also gives no points.
  if (!(spacing > 0) || !(length > spacing)) return points;
  const Vector3 step = (to - from) * (spacing / length);
  // The small slack keeps a point off the far end when the length is a multiple of the spacing: 3
  // units at spacing 1 give points at 1 and 2, and 2.5 units give the same two.
  for (float d = spacing; d < length - 1e-4f; d += spacing) points.push_back(from + step * (d / spacing));
  return points;
}

Vector3 UnitPathsRender::PositionOf(const Tile& tile) const {
  return {Dimension().GetTilePosX(tile.X), Dimension().GetContentTileHeight(tile.X, tile.Y) + markerShiftY,
          Dimension().GetTilePosY(tile.Y)};
}

SceneObject& UnitPathsRender::Marker(const Tile& tile, MarkerKind kind, float scale) {
  SceneObject& o = Place(MapKit::Marker(kind), "Point_" + tile.ToString(), PositionOf(tile));
  o.GetTransform().SetLocalScale({scale, scale, scale});
  paths_.emplace_back(o);
  return o;
}

void UnitPathsRender::ClearAllPaths() {
  for (auto& p : paths_) {
    if (SceneObject* o = p.Get()) Host().DestroyImmediate(*o);
  }
  paths_.clear();
}

void UnitPathsRender::OnBind() {
  if (Play().Selection == nullptr) return;
  Subs().Add(Play().Selection->SelectedUnit, [this](auto&, const std::shared_ptr<CommonsEntity::CoreGame::Unit>& now, const auto&) {
    const auto* state = Play().GameState.get();
    if (state == nullptr || state->PhaseData == nullptr || state->PhaseData->Phase != CommonsEntity::CoreGame::PhaseBattleEnum::Planning) {
      return;
    }
    UpdateUnitPathsMarkers(now);
  });
}

void UnitPathsRender::UpdateUnitPathsMarkers(const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit) {
  // Cleared before the checks, so each early return leaves no old route behind.
  ClearAllPaths();
  if (CommonsEntity::CoreGame::UnitExt::IsNull(unit) || unit->RoundData == nullptr || Play().GameState == nullptr) return;
  const auto paths = CoreGameLogic::CoreRules::UnitAvailablePaths().GetAllPathsForUnit(*Play().GameState, *unit, unit->UnitType,
                                                                                       unit->RoundData->StartRoundPosition);
  const auto* path = paths.GetPathToTile(unit->Position);
  if (path == nullptr) return;
  std::vector<Tile> route{path->StartPoint};
  route.insert(route.end(), path->Path.begin(), path->Path.end());
  // The end is added only when the path's tiles don't already finish with it, otherwise it would
  // appear twice in the route.
  if (!(route.back() == path->EndPoint)) route.push_back(path->EndPoint);
  ShowRoute(route);
}

void UnitPathsRender::ShowRoute(const std::vector<Tile>& route) {
  ClearAllPaths();
  if (route.size() < 2) return;
  const Tile start = route.front(), end = route.back();
  Marker(start, MarkerKind::PathDot, 2.2f);
  // Marker has just appended the start's object, so back() is that one; the tint must come before
  // the next marker is placed.
  SetTint(*paths_.back().Get(), {0.8f, 0.8f, 0.8f, 1});
  Marker(end, MarkerKind::SelectedTile, 1.0f);
  for (std::size_t i = 1; i < route.size(); ++i) {
    const Tile& tile = route[i];
    if (!(tile == start) && !(tile == end)) Marker(tile, MarkerKind::PathDot, 1.4f);
    for (const Vector3& p : FindAllPoints(PositionOf(route[i - 1]), PositionOf(tile), 1.0f)) {
      SceneObject& dot = Place(MapKit::Marker(MarkerKind::PathDot), "Point_" + std::to_string(p.x) + "_" + std::to_string(p.z), p);
      dot.GetTransform().SetLocalScale({0.6f, 0.6f, 0.6f});
      paths_.emplace_back(dot);
    }
  }
}

}  // namespace Torvane::Quarn::Game::MapRender
