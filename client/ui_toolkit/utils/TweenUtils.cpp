/*
 * Builds a one-shot timer as a tween sequence, an interval followed by a callback, and cancels it
 * by killing that sequence.
 */
#include "ui_toolkit/utils/TweenUtils.h"

#include <stdexcept>

#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"

namespace Torvane::Core::Utils {

TweenUtils::SequencePtr TweenUtils::GetWaitCallback(Platform::Engine& engine, float timeWait, std::function<void()> callback,
                                                    Platform::SceneObject* linkObject) {
  if (!callback) throw std::invalid_argument("a wait needs its callback");
  auto sequence = engine.System<Platform::Tweening::TweenManager>().NewSequence();
  // Held paused while it is assembled, so it starts only once the link, the interval and the
  // callback are in place.
  sequence->Pause();
  if (linkObject) sequence->SetLink(*linkObject);
  sequence->AppendInterval(timeWait);
  sequence->AppendCallback(std::move(callback));
  sequence->Play();
  return sequence;
}

TweenUtils::SequencePtr TweenUtils::ClearWaitCallback(const SequencePtr& sequence) {
  if (sequence) sequence->Kill();
  return nullptr;
}

}  // namespace Torvane::Core::Utils
