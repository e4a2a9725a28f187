/*
 * Puts one post-processing volume, chosen by the display quality setting, under the root object
 * each time the light is enabled. The volume in turn copies its grade into the shared scene
 * registry when enabled and takes it out when disabled.
 */
#include "menus/PostProcessingMetaLight.h"

#include <stdexcept>
#include <vector>

#include "menus/MenuContext.h"
#include "meta_adapters/Settings.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

namespace Torvane::Quarn::Game::Light {

// The grade is copied at this moment; changing the field later has no effect on the scene until
// the next enable.
void PostProcessingVolume::OnEnable() { Host().System<Platform::Render::SceneRegistry>().Grade = grade; }

// The grade goes with the volume unless another look has taken the scene since.
void PostProcessingVolume::OnDisable() {
  auto& scene = Host().System<Platform::Render::SceneRegistry>();
  if (scene.Grade == grade) scene.Grade = {};
}

const PostProcessingMetaLight::Volume& PostProcessingMetaLight::SelectPostProcessing() const {
  using Meta::Files::DisplayingQuality;
  // Without settings the quality counts as Medium; a value outside the four levels falls through
  // to the throw.
  switch (settings != nullptr ? settings->Quality.Get() : DisplayingQuality::Medium) {
    case DisplayingQuality::Low: return Low;
    case DisplayingQuality::Medium: return Medium;
    case DisplayingQuality::High: return High;
    case DisplayingQuality::Ultra: return Ultra;
  }
  throw std::invalid_argument("Unknown PostProcessing light group selected");
}

void PostProcessingMetaLight::OnEnable() {
  if (const auto* services = View::Menus::MenuContext::Current()) {
    profile = services->Profile;
    settings = services->Settings;
  }
  Platform::Engine& engine = Host();
  if (current != nullptr) engine.DestroyImmediate(*current);
  current = nullptr;
  if (rootObject != nullptr) {
    std::vector<Platform::SceneObject*> children;
    // Collected first, then destroyed: removing while counting up would shift the rest, so after
    // child 0 went, index 1 would skip a child.
    for (int i = 0; i < rootObject->ChildCount(); ++i) children.push_back(&rootObject->GetChild(i).Object());
    for (auto* child : children) engine.DestroyImmediate(*child);
  }
  const Volume& picked = SelectPostProcessing();
  // Checked after the clean-up, so a quality level with no volume leaves the root empty instead of
  // keeping the old look.
  if (!picked || rootObject == nullptr) return;
  // Made off and turned on once it holds its grade.
  auto& made = engine.NewObject("PostProcessingVolume", rootObject);
  // The volume passes its grade on in OnEnable, so on an active object it could do so before the
  // grade is set.
  made.SetActive(false);
  made.GetTransform().SetPosition({0, 0, 0});
  made.GetTransform().SetRotation(Platform::Quaternion::Identity());
  made.AddComponent<PostProcessingVolume>().grade = *picked;
  made.SetActive(true);
  current = &made;
}

}  // namespace Torvane::Quarn::Game::Light
