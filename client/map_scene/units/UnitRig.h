#pragma once
// Poses a unit model's parts each frame from the animator's state and its clip (bob, lean, lunge,
// swing, draw, squash, spin, recoil, fall).
//
// The animator controller and the clips are data (resources "Units/UnitAnimator"): every
// parameter the views set, the states "Attack1", "Attack2", "RangeAttack1" and the others, the
// marks, and for each state the clip that poses it.
#include <map>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/SceneObject.h"
#include "platform_anim/Animator.h"

namespace Torvane::Quarn::Game::MapRender::Units {

// One clip: amplitudes of the motions a state's pose is made of.
struct UnitClip {
  float bob = 0, rate = 1, lean = 0, swing = 0, weapon = 0, hop = 0, squash = 0, lunge = 0, draw = 0, spin = 0,
        fall = 0, sink = 0;
};

// The unit animator controller with its clips, read once from the resources.
struct UnitAnimatorData {
  std::shared_ptr<const Platform::Animation::AnimatorController> Controller;
  std::shared_ptr<const Platform::Animation::AnimatorController> MaskController;
  std::map<std::string, UnitClip, std::less<>> ClipOfState;
  // Throws std::runtime_error when the resource is missing or malformed.
  static const UnitAnimatorData& Get();
};

class UnitRig : public Platform::Component {
 public:
  Platform::Animation::Animator* animator = nullptr;
  Platform::Transform* pivot = nullptr;   // every part hangs under it
  Platform::Transform* weapon = nullptr;  // turns about its hand
  // The figure's own scale, which the squash multiplies.
  float scale = 1;

  void LateUpdate() override;
  // The pose of a clip at normalised time t and blend value inputZ, applied to the parts.
  void Pose(const UnitClip& clip, float t, float inputZ, bool loop);

 private:
  float clock_ = 0;
};

}  // namespace Torvane::Quarn::Game::MapRender::Units
