#pragma once
// A second click hub beside ViewsUtils::OnButtonClick, with hooks of its own. Its order differs:
// the listeners first, then the click label to the analytics hook, then the default sound.
// Nothing in the game calls it or sets its hooks; it is kept for views that want a hub apart
// from the shared one. Main thread only.
#include <functional>
#include <string>

#include "data_keepers/Events.h"

namespace Torvane::Platform {
class SceneObject;
}

namespace Common::Quarn::Utils {

class ClickManager {
 public:
  ClickManager() = delete;

  static inline Common::DataKeepers::Events<Torvane::Platform::SceneObject*> OnClickListeners;
  static inline std::function<void()> OnDefaultClickSound;
  static inline std::function<void(const std::string&)> OnClickAnalitics;

  // Listeners (the object), the analytics hook (the label of ViewsUtils::ClickLabel), then the
  // default sound when asked for and installed.
  static void OnButtonClick(Torvane::Platform::SceneObject& object, bool withDefaultSound = true);
};

}  // namespace Common::Quarn::Utils
