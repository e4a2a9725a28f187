/*
 * Translates unit actions into animator parameters, triggers and direct state changes. The methods
 * keep no state of their own; what is remembered, such as "Moving", lives in the animator.
 * Starting one action also clears the parameters that would contradict it, and without an animator
 * the calls do nothing.
 */
#include "map_scene/units/UnitAnimationController.h"

namespace Torvane::Quarn::Game::MapRender::Units {

void UnitAnimationController::StartSelectAnimation() {
  if (animator == nullptr) return;
  // The opposite trigger is cleared first, so an Unselect still waiting can't undo this selection
  // at once.
  animator->ResetTrigger("Unselect");
  animator->SetTrigger("Select");
  StopMovedAnimation();
}
void UnitAnimationController::StartUnSelectAnimation() {
  if (animator == nullptr) return;
  animator->ResetTrigger("Select");
  animator->SetTrigger("Unselect");
}
void UnitAnimationController::StartMovingAnimation() {
  // Does nothing while already moving, so a path of several steps can call it for each step
  // without disturbing the running animation.
  if (animator == nullptr || animator->GetBool("Moving")) return;
  animator->ResetTrigger("Select");
  animator->SetBool("Moving", true);
  animator->SetBool("Running", true);
  StopMovedAnimation();
}
void UnitAnimationController::StopMovingAnimation() {
  if (animator == nullptr) return;
  animator->SetFloat("Input Z", 0);
  animator->SetBool("Moving", false);
  animator->SetBool("Running", false);
}
void UnitAnimationController::MoveSpeed(float value) {
  if (animator != nullptr) animator->SetFloat("Input Z", value);
}
void UnitAnimationController::StartMovedAnimation() {
  if (animator != nullptr) animator->SetBool("MoveFinish", true);
}
void UnitAnimationController::StopMovedAnimation() {
  if (animator != nullptr) animator->SetBool("MoveFinish", false);
}
void UnitAnimationController::StartJumpAnimation() {
  if (animator != nullptr) animator->SetTrigger("JumpTrigger");
}
void UnitAnimationController::StopJumpAnimation() {
  if (animator == nullptr) return;
  animator->SetInteger("Jumping", 0);
  animator->ResetTrigger("JumpTrigger");
  // Ending a jump also ends the move: speed, "Moving" and "Running" are all reset.
  StopMovingAnimation();
}
void UnitAnimationController::StartDashAnimation() {
  if (animator != nullptr) animator->SetInteger("Dash", 2);
}
void UnitAnimationController::StopDashAnimation() {
  if (animator != nullptr) animator->SetInteger("Dash", 0);
}
void UnitAnimationController::PlayAttack(int n) {
  // Enters a state by name instead of setting a trigger: n = 2 plays "Attack2", so n must match a
  // state in the controller.
  if (animator != nullptr) animator->Play("Attack" + std::to_string(n), 0, 0);
}
void UnitAnimationController::PlayJumpAttack() {
  if (animator == nullptr) return;
  animator->SetInteger("Jumping", 0);
  animator->SetTrigger("JumpAttack1Trigger");
}
void UnitAnimationController::PlayRangeAttack(int n) {
  if (animator != nullptr) animator->Play("RangeAttack" + std::to_string(n), 0, 0);
}
void UnitAnimationController::PlayWildSwing() {
  if (animator != nullptr) animator->SetTrigger("SpecialAttack1Trigger");
}
void UnitAnimationController::PlayLightHit() {
  if (animator != nullptr) animator->SetTrigger("LightHitTrigger");
}
void UnitAnimationController::Die() {
  if (animator != nullptr) animator->SetTrigger("DeathTrigger");
}
void UnitAnimationController::PlayMaskClose() {
  // Unlike the other triggers, the mask ones are also skipped while the object is inactive.
  if (animator != nullptr && Object().ActiveInHierarchy()) animator->SetTrigger("MakeClose");
}
void UnitAnimationController::PlayMaskOpen() {
  if (animator != nullptr && Object().ActiveInHierarchy()) animator->SetTrigger("MakeOpen");
}

}  // namespace Torvane::Quarn::Game::MapRender::Units
