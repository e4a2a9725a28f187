#pragma once
// Steps every enabled animator once per frame (AfterUpdate), in the order they were enabled.
#include <vector>

#include "platform/FrameSystem.h"

namespace Torvane::Platform {
class Engine;
}

namespace Torvane::Platform::Animation {

class Animator;

class AnimatorSystem : public FrameSystem {
 public:
  static constexpr int Order = 160;
  explicit AnimatorSystem(Engine& engine) : engine_(&engine) {}
  void Step(FramePhase phase) override;
  void Add(Animator& a) { animators_.push_back(&a); }
  void Remove(Animator& a) { std::erase(animators_, &a); }

 private:
  Engine* engine_;
  std::vector<Animator*> animators_;
};

}  // namespace Torvane::Platform::Animation
