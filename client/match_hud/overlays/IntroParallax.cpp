/*
 * Passes the end of the intro animation on to the intro controller; a missing view or controller
 * simply ends the chain.
 */
#include "match_hud/overlays/IntroParallax.h"

#include "platform/SceneObject.h"

namespace Torvane::Quarn::Game::Ui {

void IntroParallaxView::EndAnimation() {
  if (introController != nullptr) introController->OnStartClick();
}

void IntroParallaxStateMachineBehaviour::OnStateExit(Platform::Animation::Animator& animator,
                                                     const Platform::Animation::StateInfo&) {
  if (auto* view = animator.Object().GetComponent<IntroParallaxView>()) view->EndAnimation();
}

bool IntroParallaxStateMachineBehaviour::Registered() {
  // The local static registers on the first call only, and is ready even when called during static
  // initialisation.
  static const bool registered = [] {
    StateBehaviour::Register(Name, [] { return std::make_unique<IntroParallaxStateMachineBehaviour>(); });
    return true;
  }();
  return registered;
}

}  // namespace Torvane::Quarn::Game::Ui
