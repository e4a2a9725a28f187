#pragma once
// Scene helpers of the views: emptying a container and the screen places of named interface
// elements (the battle tutorial's pointers and tips). Main thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string_view>

#include "platform/Rect.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace Torvane::Platform {
class Engine;
class Transform;
namespace Tweening {
class Tween;
}
}  // namespace Torvane::Platform

namespace Torvane::Quarn::Game::MapRender::Units {

class ViewExtensions {
 public:
  ViewExtensions() = delete;

  // Destroys every child object; they go at the end of the frame and are counted until then.
  static void CleanChildren(Platform::Transform& transform);
  // The main camera's screen point (pixels) of a tile's world position (as the map's
  // dimensions place it); (0, 0) without a main camera.
  static Platform::Vector2 GetTileCanvasPosition(Platform::Engine& engine, const Platform::Vector3& tileWorldPosition);
  // The centre of the named element's world rectangle (on an overlay canvas: screen pixels).
  // The active object of that name first, else any rectangle of that name, inactive ones
  // included; (-inf, -inf) for an empty name or when no rectangle is found (with a line in the
  // engine's log).
  static Platform::Vector2 GetUIPositionByName(Platform::Engine& engine, std::string_view name);
  // The active named element's world rectangle from its lower-left to its upper-right corner,
  // moved by the offsets; an empty name gives an empty rectangle. A missing element or one
  // without a rectangle fails (std::runtime_error).
  static Platform::Rect GetUIRectByName(Platform::Engine& engine, std::string_view name, std::int32_t offsetX = 0,
                                        std::int32_t offsetY = 0);
  // The length of an array of the engine side's serializable wrappers (any sized range serves).
  template <class Array>
  static std::size_t Length(const Array& array) {
    return static_cast<std::size_t>(std::size(array));
  }
  // Runs `action` exactly once, when the tween completes or, first, when it is killed (the
  // engine's log then says "OnKill Tween With Callback"; "OnKill Tween Simple" after the
  // action ran). Replaces the tween's completion and kill callbacks. An absent or finished
  // tween gets nothing and the action never runs.
  static const std::shared_ptr<Platform::Tweening::Tween>& OnFinishAnimation(
      const std::shared_ptr<Platform::Tweening::Tween>& tween, std::function<void()> action);
};

}  // namespace Torvane::Quarn::Game::MapRender::Units
