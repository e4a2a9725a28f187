/*
 * The one place where a unit's view code reaches its animator by named actions; the tuning values
 * beside them are plain data that the methods here don't read.
 */
#pragma once
// Sets a unit model's animator parameters and holds its motion settings.
#include "platform/Component.h"
#include "platform/SceneObject.h"
#include "platform_anim/Animator.h"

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
  // UnitKit's BuildUnit turns this off for ships, boats, siege engines and carts.
  bool AllowJump = true;
  // Not owned. BuildUnit points it at the animator on the same object; while it is null, each
  // action is silently skipped.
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

}  // namespace Torvane::Quarn::Game::MapRender::Units
