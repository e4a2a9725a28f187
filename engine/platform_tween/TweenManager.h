#pragma once
// The engine's tween player (at the AfterUpdate phase of every frame, after the components'
// Update): advances every playing top-level tween, kills those whose linked object is gone.
#include <functional>
#include <memory>
#include <vector>

#include "platform/FrameSystem.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/Tweener.h"

namespace Torvane::Platform {
class Engine;
}

namespace Torvane::Platform::Tweening {

class TweenManager : public FrameSystem {
 public:
  static constexpr int Order = 150;
  explicit TweenManager(Engine& engine);

  // The ease of value tweens that set none.
  Ease DefaultEase = Ease::OutQuad;

  std::shared_ptr<Sequence> NewSequence();
  template <class T>
  std::shared_ptr<Tweener<T>> To(std::function<T()> getter, std::function<void(const T&)> setter, T to, float duration) {
    auto tween = std::make_shared<Tweener<T>>(*this, std::move(getter), std::move(setter), std::move(to), duration);
    Add(tween);
    return tween;
  }
  // A tween that only waits, then runs `callback` (tied to `owner` when given).
  TweenPtr DelayedCall(float delay, std::function<void()> callback, SceneObject* owner = nullptr);

  // Room for this many tweens without growing.
  void SetCapacity(std::size_t tweens, std::size_t sequences);
  void KillAll();
  std::size_t ActiveCount() const;
  // The objects the playing tweens change this frame (their targets, and those of the tweens
  // in playing sequences), e.g. for a check that must not judge a panel while it slides.
  std::vector<const SceneObject*> MovingTargets() const;

  void Step(FramePhase phase) override;
  Engine& Host() const { return *engine_; }

  // Registers a tween made elsewhere (the shortcuts); it plays from the next frame.
  void Add(const TweenPtr& tween);

 private:
  Engine* engine_;
  std::vector<TweenPtr> tweens_;
};

}  // namespace Torvane::Platform::Tweening
