#pragma once
// The intro's parallax animation: when the intro's animator leaves the state that carries
// IntroParallaxStateMachineBehaviour, the game starts as the intro screen's start button
// starts it. The view sits on the animator's object and knows the intro screen's controller.
#include <memory>

#include "match_hud/HudView.h"
#include "platform_anim/Animator.h"
#include "platform_anim/StateBehaviour.h"

namespace Torvane::Quarn::Game::Ui {

// What the parallax view needs of the intro screen's controller: its start action (the
// graphics quality, the tracking-consent popup, then the main camera, the intro hidden and
// reported as shown). The intro screen's controller implements it.
class IIntroController {
 public:
  virtual ~IIntroController() = default;
  virtual void OnStartClick() = 0;
};

class IntroParallaxView final : public HudView {
 public:
  Platform::Animation::Animator* animator = nullptr;
  IIntroController* introController = nullptr;
  // The animation's end: the start action of the intro screen's controller, when it has one.
  void EndAnimation();
};

// Attached to a state of the intro's animation controller: leaving the state runs the start
// action of the controller that the animator's object's IntroParallaxView knows; entering it
// does nothing. Controller data names it "IntroParallaxStateMachineBehaviour".
class IntroParallaxStateMachineBehaviour final : public Platform::Animation::StateBehaviour {
 public:
  static constexpr const char* Name = "IntroParallaxStateMachineBehaviour";
  void OnStateExit(Platform::Animation::Animator& animator, const Platform::Animation::StateInfo& state) override;
  // Registers the behaviour under its name once; true.
  static bool Registered();
};

// A program that includes this header has the behaviour registered before main.
[[maybe_unused]] inline const bool kIntroParallaxBehaviourRegistered = IntroParallaxStateMachineBehaviour::Registered();

}  // namespace Torvane::Quarn::Game::Ui
