#pragma once
// What a unit model animates with: `UnitAnimationController` sets the model's animator
// parameters and holds its motion settings; `UnitAnimationEvents` takes the marks the clips call
// (FootR, FootL, Hit, Shoot, Land); `UnitRig` poses the model's parts each frame from the
// animator's state and its clip (bob, lean, lunge, swing, draw, squash, spin, recoil, fall).
//
// The animator controller and the clips are data (resources "Units/UnitAnimator"): every
// parameter the views set, the states "Attack1", "Attack2", "RangeAttack1" and the others, the
// marks, and for each state the clip that poses it.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"
#include "platform_anim/Animator.h"
#include "platform_anim/MarkReceiver.h"

namespace Torvane::Quarn::Game::MapRender::Units {

class UnitAnimationController : public Platform::Component {
 public:
  float SpeedLookAt = 0.3f;
  float JumpHeight = 5;
  float WalkSpeed = 0.6f;
  float JumpSpeed = 0.6f;
  float SpeedAcceleration = 1.6f;
  float ChangeTilePositionJumpHeight = 3;
  float DelayBeforeDeadDissapere = 1;
  float WildSwingDelay = 0.5f;
  bool AllowJump = true;
  Platform::Animation::Animator* animator = nullptr;

  void StartSelectAnimation();
  void StartUnSelectAnimation();
  void StartMovingAnimation();
  void StopMovingAnimation();
  void MoveSpeed(float value);
  void StartMovedAnimation();
  void StopMovedAnimation();
  void StartJumpAnimation();
  void StopJumpAnimation();
  void StartDashAnimation();
  void StopDashAnimation();
  void PlayAttack(int n);
  // Attack 1 or 2, drawn by the caller's stream.
  void MeleeAttack(int drawnBelowTwo) { PlayAttack(1 + drawnBelowTwo); }
  void PlayJumpAttack();
  void PlayRangeAttack(int n);
  void PlayWildSwing();
  void PlayLightHit();
  void Die();
  void PlayMaskClose();
  void PlayMaskOpen();
};

class UnitAnimationEvents : public Platform::Component, public Platform::Animation::MarkReceiver {
 public:
  // The marks heard so far, by name (the handlers themselves do nothing else).
  std::map<std::string, int, std::less<>> Heard;
  bool OnMark(std::string_view method) override;
};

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
