#pragma once
// On a model's head: wears a copy of a tribe's mask and closes or opens it through its own
// animator, each request once.
#include "map_scene/MapCommonRenderer.h"
#include "map_scene/units/MasksHolder.h"
#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform_anim/Animator.h"

namespace Torvane::Quarn::Game::MapRender::Units {

class MaskHolder : public Platform::Component {
 public:
  Platform::ObjectRef<Platform::SceneObject> mask;
  Platform::Animation::Animator* animatorMask = nullptr;
  bool maskClosed = false;

  void SetMask(const MaskTemplate& prefab);
  void ClearPreviousMask();
  Platform::Render::MeshRenderer* GetMeshRenderer() const;
  void PlayMaskClose();
  void PlayMaskOpen();
  // Lowers the mask over the face while it is closed.
  void LateUpdate() override;
};

}  // namespace Torvane::Quarn::Game::MapRender::Units
