#pragma once
// The gate between the UI and the map: whether the pointer counts as over the UI, and the way
// a bound button handles a click (the gate is held shut for the whole dispatch, so the map
// ignores the touch that pressed the button). Main thread only.
#include <functional>

#include "platform/Component.h"

namespace Torvane::Platform {
class Engine;
class SceneObject;
}  // namespace Torvane::Platform

namespace Torvane::Quarn::Game::Interaction {

// Marks a UI element a tutorial stage keeps for itself: touches on it belong to the tutorial.
class TutorialLock : public Torvane::Platform::Component {};

class PointerOverUiChecker {
 public:
  PointerOverUiChecker() = delete;

  // True while a click is dispatched or a tutorial popup holds the touch.
  static inline bool IsBlockedUiForClick = false;
  // While set, bound buttons call it instead of their own click.
  static inline std::function<void()> OnOverClick;

  static bool IsOverClick() { return static_cast<bool>(OnOverClick); }
  // True while blocked, else when a UI element that takes ray casts is under the pointer.
  static bool IsPointerOverUIObject(Torvane::Platform::Engine& engine);
  static bool IsOverUi(Torvane::Platform::Engine& engine) { return IsPointerOverUIObject(engine); }
  // Whether a UI element under the pointer is named "TintTutorial" or carries a TutorialLock
  // (the block flag is not consulted).
  static bool IsOverTutorial(Torvane::Platform::Engine& engine);

  // A bound button's click: the over-click hook alone when one is set, else the click hub
  // (ViewsUtils::OnButtonClick) and then `action`. The block flag is cleared afterwards even
  // when the hook, a listener or the action throws.
  static void HandleButtonClick(Torvane::Platform::SceneObject& button, bool withDefaultSound,
                                const std::function<void()>& action);
};

}  // namespace Torvane::Quarn::Game::Interaction
