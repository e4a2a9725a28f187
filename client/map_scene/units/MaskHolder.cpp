/*
 * Wears one mask at a time and poses it every frame. SetMask replaces the copy under this
 * transform, PlayMaskClose and PlayMaskOpen send the animator a trigger, and LateUpdate turns the
 * animator's state and progress into the mask's height and tilt.
 */
#include "map_scene/units/MaskHolder.h"

#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/Quaternion.h"
#include "platform_render/MeshRenderer.h"

namespace Torvane::Quarn::Game::MapRender::Units {

using Platform::Quaternion;

void MaskHolder::ClearPreviousMask() {
  // Every child goes, not just the one `mask` refers to, so nothing else may be parented here.
  for (Platform::Transform* child : GetTransform().Children()) {
    if (!child->Object().PendingDestroy()) Host().DestroyImmediate(child->Object());
  }
  mask.Reset();
}

void MaskHolder::SetMask(const MaskTemplate& prefab) {
  ClearPreviousMask();
  auto& copy = Host().Instantiate(prefab.Prefab, &GetTransform());
  mask = copy;
  if (auto* r = GetMeshRenderer()) r->Material = prefab.material;
}

Platform::Render::MeshRenderer* MaskHolder::GetMeshRenderer() const {
  auto* m = mask.Get();
  return m != nullptr ? m->GetComponentInChildren<Platform::Render::MeshRenderer>(true) : nullptr;
}

void MaskHolder::PlayMaskClose() {
  // maskClosed changes only when a trigger is really sent, so a request made while the object is
  // inactive can be repeated later.
  if (maskClosed || animatorMask == nullptr || !Object().ActiveInHierarchy()) return;
  maskClosed = true;
  animatorMask->SetTrigger("MakeClose");
}

void MaskHolder::PlayMaskOpen() {
  if (!maskClosed || animatorMask == nullptr || !Object().ActiveInHierarchy()) return;
  maskClosed = false;
  animatorMask->SetTrigger("MakeOpen");
}

void MaskHolder::LateUpdate() {
  auto* m = mask.Get();
  if (m == nullptr || animatorMask == nullptr) return;
  const std::string state = animatorMask->CurrentState();
  float down = 0;  // 0 raised on the forehead, 1 over the face
  // Capped at 1 so the mask can't overshoot. A quarter into Closing, down is 0.25: height 0.18 *
  // 0.75 = 0.135, tilt -52.5 degrees.
  const float t = std::fmin(1.0f, animatorMask->NormalizedTime());
  if (state == "Closed") down = 1;
  if (state == "Closing") down = t;
  if (state == "Opening") down = 1 - t;
  m->GetTransform().SetLocalPosition({0, 0.18f * (1 - down), 0.02f * down});
  m->GetTransform().SetLocalRotation(Quaternion::Euler(-70 * (1 - down), 0, 0));
}

}  // namespace Torvane::Quarn::Game::MapRender::Units
