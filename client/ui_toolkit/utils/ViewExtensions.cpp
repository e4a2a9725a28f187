/*
 * Reaches scene objects through the engine: it empties containers, converts world positions to
 * screen points, looks up interface elements by name and ties an action to a tween's end. The two
 * lookups differ in strictness: GetUIPositionByName answers a sentinel when it finds nothing,
 * while GetUIRectByName throws.
 */
#include "ui_toolkit/utils/ViewExtensions.h"

#include <limits>
#include <string>
#include <utility>

#include "data_keepers/ValidateCondition.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_tween/Tween.h"
#include "platform_ui/RectTransform.h"

namespace Torvane::Quarn::Game::MapRender::Units {

using Platform::UI::RectTransform;

void ViewExtensions::CleanChildren(Platform::Transform& transform) {
  Platform::Engine& engine = transform.Object().Host();
  for (Platform::Transform* child : transform.Children()) engine.Destroy(child->Object());
}

Platform::Vector2 ViewExtensions::GetTileCanvasPosition(Platform::Engine& engine, const Platform::Vector3& tileWorldPosition) {
  const Platform::Camera* camera = engine.MainCamera();
  if (!camera) return {0, 0};
  const Platform::Vector3 screen = camera->WorldToScreenPoint(tileWorldPosition);
  return {screen.x, screen.y};
}

Platform::Vector2 ViewExtensions::GetUIPositionByName(Platform::Engine& engine, std::string_view name) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  if (name.empty()) return {-inf, -inf};
  const std::string wanted(name);
  const RectTransform* rect = nullptr;
  // An active object of this name settles the search even when it has no rectangle; the scan over
  // inactive ones runs only when no active object is found.
  if (const Platform::SceneObject* active = engine.Find(wanted)) {
    rect = active->GetComponent<RectTransform>();
  } else {
    for (const RectTransform* candidate : engine.FindAll<RectTransform>(true)) {
      if (candidate->Object().Name() == wanted) {
        rect = candidate;
        break;
      }
    }
  }
  if (!rect) {
    Platform::EngineLog::Write(Platform::LogType::Log, "No UI element with a rectangle named " + wanted);
    return {-inf, -inf};
  }
  const auto corners = rect->WorldCorners();
  // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre.
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

Platform::Rect ViewExtensions::GetUIRectByName(Platform::Engine& engine, std::string_view name, std::int32_t offsetX,
                                               std::int32_t offsetY) {
  if (name.empty()) return {};
  const std::string wanted(name);
  const Platform::SceneObject* object = engine.Find(wanted);
  Common::Utils::ValidateCondition::ThrowExceprtionIfFalse(object != nullptr, "Object " + wanted + " don't found");
  const RectTransform* rect = object->GetComponent<RectTransform>();
  Common::Utils::ValidateCondition::ThrowExceprtionIfFalse(
      rect != nullptr, wanted + " needs a rectangle transform to be shown by the tutorial");
  const auto corners = rect->WorldCorners();
  // The offsets move the corner only; width and height come from the unshifted corners. Corners
  // (10, 20) and (110, 70) with offsets 5 and 0 give x 15, y 20, width 100, height 50.
  return {corners[0].x + static_cast<float>(offsetX), corners[0].y + static_cast<float>(offsetY), corners[2].x - corners[0].x,
          corners[2].y - corners[0].y};
}

const std::shared_ptr<Platform::Tweening::Tween>& ViewExtensions::OnFinishAnimation(
    const std::shared_ptr<Platform::Tweening::Tween>& tween, std::function<void()> action) {
  if (!tween || !tween->IsActive()) return tween;
  // Both callbacks share this one holder, so whichever fires first empties it for the other.
  auto pending = std::make_shared<std::function<void()>>(std::move(action));
  tween->OnComplete([pending] {
    // The holder is emptied before the action runs, so an action that itself kills the tween
    // cannot start a second run.
    if (auto run = std::exchange(*pending, nullptr)) run();
  });
  tween->OnKill([pending] {
    // The log line has to be chosen before the exchange below, which clears the holder it looks
    // at.
    Platform::EngineLog::Write(Platform::LogType::Log, *pending ? "OnKill Tween With Callback" : "OnKill Tween Simple");
    if (auto run = std::exchange(*pending, nullptr)) run();
  });
  return tween;
}

}  // namespace Torvane::Quarn::Game::MapRender::Units
