/*
 * Finds a bubble's place on the screen, and creates or removes bubble objects under a layer. The
 * bubble views call Place from their Where; CityMessagesViews clears its layer around a binding
 * and makes a bubble for each queue entry it shows.
 */
#pragma once
// Helpers that several of the views beside this header share.
#include "map_scene/MapCommonRenderer.h"
#include "map_scene/CitiesRender.h"
#include "map_scene/units/UnitView.h"
#include "map_scene/units/UnitsRender.h"
#include "model/state/city/City.h"
#include "model/state/unit/Unit.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "match_hud/overlays/BubbleViews.h"

namespace Torvane::Quarn::Game::Ui {

namespace BubbleViewsHelpers {

// Empty when there is no main camera or no map. The tile's position and height are read even when
// a view point is given; BubblePlacement::Of chooses between them.
inline std::optional<Platform::Vector2> Place(Platform::Engine& engine, const MapRender::MapDimension* map,
                                       const std::optional<Platform::Vector3>& view, const CommonsEntity::CoreGame::Tile& tile) {
  const Platform::Camera* camera = engine.MainCamera();
  if (camera == nullptr || map == nullptr) return std::nullopt;
  auto project = [camera](const Platform::Vector3& world) -> std::optional<Platform::Vector2> {
    const auto s = camera->WorldToScreenPoint(world);
    return Platform::Vector2{s.x, s.y};
  };
  return BubblePlacement::Of(project, view, map->GetTilePosition(tile.X, tile.Y), map->GetTileHeight(tile.X, tile.Y));
}

// Destroys what an earlier binding left under the layer.
inline void ClearChildren(Platform::Component& layer) {
  auto& t = layer.GetTransform();
  // Goes from the last child down, so the indices still to visit hold even if a child leaves the
  // list at once.
  for (int i = t.ChildCount() - 1; i >= 0; --i) layer.Host().Destroy(t.GetChild(i).Object());
}

template <class V, class M>
bool MakeBubble(Platform::Component& layer, const std::string& prefab, std::shared_ptr<M> model) {
  if (prefab.empty()) return false;
  auto& made = Common::Quarn::Generic::ItemTemplates().Instantiate(prefab, &layer.GetTransform());
  auto* view = made.GetComponent<V>();
  // A template without the wanted view would leave a stray object under the layer, so the instance
  // is destroyed before failure is reported.
  if (view == nullptr) {
    layer.Host().Destroy(made);
    return false;
  }
  view->Bind(std::move(model));
  return true;
}

}  // namespace BubbleViewsHelpers

}  // namespace Torvane::Quarn::Game::Ui
