#pragma once
// A per-engine service stepped by the frame loop at fixed phases (tweens, animators, the UI's
// event processing and layout). Systems are stepped in the order of their `Order`.
namespace Torvane::Platform {

enum class FramePhase {
  // After Start, before the components' Update: pointer and key events.
  EarlyUpdate,
  // After every Update: tweens and animators.
  AfterUpdate,
  // After LateUpdate: layout, before the end-of-frame routines.
  Layout,
};

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void Step(FramePhase phase) = 0;
};

}  // namespace Torvane::Platform
