/*
 * Shifts picture layers sideways in step with an animator state, and sets up an animator from
 * stored data. Start must record the rest positions first, as LateUpdate works from them.
 */
#include "menus/IntroAnimation.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform_anim/AnimatorController.h"

namespace Torvane::Quarn::View::Menus {

void IntroParallaxLayers::Start() {
  rest_.clear();
  // A null layer still takes a slot, so the indexes of layers, speeds and rest_ stay matched.
  for (auto* layer : layers) rest_.push_back(layer != nullptr ? layer->AnchoredPosition() : Platform::Vector2{});
}

void IntroParallaxLayers::LateUpdate() {
  if (animator == nullptr || !animator->IsInState(state) || animator->Controller() == nullptr) return;
  const auto& base = animator->Controller()->Layers.front();
  const int index = base.FindState(state);
  if (index < 0) return;
  // The time played, held at the state's end: a state kept past its length leaves the layers
  // where the animation put them.
  const float played = std::clamp(animator->NormalizedTime(), 0.0f, 1.0f) * base.States[static_cast<std::size_t>(index)].Length;
  for (std::size_t i = 0; i < layers.size() && i < rest_.size(); ++i) {
    if (layers[i] == nullptr) continue;
    const float speed = i < speeds.size() ? speeds[i] : 0;
    // Worked out from the rest position each time, so no error builds up: speed 40 at 0.75 of a 2
    // s state is 60 to the left. A layer without a speed stays at rest.
    layers[i]->SetAnchoredPosition({rest_[i].x - speed * played, rest_[i].y});
  }
}

}  // namespace Torvane::Quarn::View::Menus

namespace Torvane::Quarn::View::Menus::Data {

void AnimatorData::Apply(Platform::Animation::Animator& animator) const {
  animator.Speed = Speed;
  // Without controller text the animator keeps the controller it has; the speed is set either way.
  if (!Controller.empty()) animator.SetController(Platform::Animation::AnimatorController::FromJson(Controller));
}

}  // namespace Torvane::Quarn::View::Menus::Data
