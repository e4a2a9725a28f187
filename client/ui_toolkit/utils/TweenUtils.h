#pragma once
// A cancellable delayed callback on the engine's tweens: the emoji and message bubbles, the
// in-match tips and the payment popup keep one as a timer.
#include <functional>
#include <memory>

namespace Torvane::Platform {
class Engine;
class SceneObject;
namespace Tweening {
class Sequence;
}
}  // namespace Torvane::Platform

namespace Torvane::Core::Utils {

class TweenUtils {
 public:
  using SequencePtr = std::shared_ptr<Platform::Tweening::Sequence>;
  TweenUtils() = delete;

  // Runs `callback` (required: std::invalid_argument without) after `timeWait` seconds; with a
  // linked object, not at all once that object is destroyed.
  static SequencePtr GetWaitCallback(Platform::Engine& engine, float timeWait, std::function<void()> callback,
                                     Platform::SceneObject* linkObject = nullptr);
  // Kills the wait without running its callback; answers the absent sequence to store in its
  // place. An absent sequence is fine.
  static SequencePtr ClearWaitCallback(const SequencePtr& sequence);
};

}  // namespace Torvane::Core::Utils
