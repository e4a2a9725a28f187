#pragma once
// The menus' post-processing: each time it is enabled, the component picks the volume of the
// player's graphics quality (Low, Medium, High, Ultra) and puts one instance of it under
// `rootObject`, after destroying the one it made before and every other child of the root. A
// quality without a volume leaves the menus without post-processing. A volume instance grades
// the 3D scene while it is active.
#include <optional>

#include "platform/Component.h"
#include "platform_render/SceneRegistry.h"

namespace Torvane::Core::Adapters {
class Profile;
class Settings;
}  // namespace Torvane::Core::Adapters

namespace Torvane::Platform {
class SceneObject;
class Transform;
}  // namespace Torvane::Platform

namespace Torvane::Quarn::Game::Light {

// One volume instance: while active, the scene's colour grade is its own.
class PostProcessingVolume final : public Platform::Component {
 public:
  Platform::Render::ColourGrade grade;
  void OnEnable() override;
  void OnDisable() override;
};

class PostProcessingMetaLight final : public Platform::Component {
 public:
  using Volume = std::optional<Platform::Render::ColourGrade>;
  Platform::Transform* rootObject = nullptr;
  Volume Low, Medium, High, Ultra;
  // Filled from the menus' services at each enabling.
  Core::Adapters::Profile* profile = nullptr;
  Core::Adapters::Settings* settings = nullptr;
  Platform::SceneObject* current = nullptr;

  // The volume of the stored quality (Medium without settings); throws std::invalid_argument
  // "Unknown PostProcessing light group selected" for a value out of the range.
  const Volume& SelectPostProcessing() const;

  void OnEnable() override;
};

}  // namespace Torvane::Quarn::Game::Light
