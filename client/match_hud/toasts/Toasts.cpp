/*
 * Projects a tile's map position through the main camera and keeps x and y, dropping the depth.
 * Toasts and capture markers both place themselves with it, and each caller decides what an empty
 * result means: a toast keeps its last position, a marker goes to (0, 0).
 */
#include "match_hud/toasts/Toasts.h"

#include "map_scene/MapCommonRenderer.h"
#include "match_client/Selection.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "room_lobby/ConnectionTracker.h"
#include "rules/cities/CityCaptureRules.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::Game::Ui {

std::optional<Platform::Vector2> TileScreenPoint(Platform::Engine& engine, const MapRender::MapDimension* map, const Tile& tile) {
  const Platform::Camera* camera = engine.MainCamera();
  if (camera == nullptr || map == nullptr) return std::nullopt;
  const Platform::Vector3 s = camera->WorldToScreenPoint(map->GetTilePosition(tile.X, tile.Y));
  return Platform::Vector2{s.x, s.y};
}

}  // namespace Torvane::Quarn::Game::Ui
