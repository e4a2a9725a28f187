#pragma once
// A timeline of tweens, intervals and callbacks. Append places an item after everything so
// far; Join places it with the item appended last; Insert at a given time. A sequence's ease
// bends its own timeline; the tweens in it keep theirs. Tweens placed in a sequence are
// driven by it only (endless loops inside a sequence play once).
#include <functional>
#include <memory>
#include <vector>

#include "platform_tween/Tween.h"

namespace Torvane::Platform::Tweening {

class Sequence : public Tween {
 public:
  explicit Sequence(TweenManager& manager) : Tween(manager, 0) {}

  Sequence& Append(const TweenPtr& tween);
  Sequence& Join(const TweenPtr& tween);
  Sequence& Insert(float time, const TweenPtr& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float time, std::function<void()> callback);

 protected:
  void Apply(float local, float eased, float previous, bool callbacks) override;
  bool IsSequence() const override { return true; }
  void OnKilled() override;
  void CollectTargets(std::vector<const SceneObject*>& out) const override;

 private:
  struct Item {
    float start;
    TweenPtr tween;
    std::function<void()> callback;
  };
  void Place(float start, const TweenPtr& tween);
  std::vector<Item> items_;
  float lastStart_ = 0;
};

}  // namespace Torvane::Platform::Tweening
