/*
 * Reads the animator controllers and the pose clips from the resources once, then poses a unit's
 * pivot and weapon each frame. LateUpdate finds the clip of the animator's current state and hands
 * it to Pose with the animator's time. Pose computes the whole pose anew and adds nothing to the
 * last frame's, so states may switch at will; the only memory between frames is clock_.
 */
#include "map_scene/units/UnitRig.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Quaternion.h"
#include "platform/Resources.h"

namespace Torvane::Quarn::Game::MapRender::Units {

// Built on the first call. When the loader throws, the static stays unbuilt and the next call
// tries again.
const UnitAnimatorData& UnitAnimatorData::Get() {
  static const UnitAnimatorData data = [] {
    UnitAnimatorData d;
    const auto text = Platform::Resources::LoadText("Units/UnitAnimator.json");
    const auto mask = Platform::Resources::LoadText("Units/MaskAnimator.json");
    if (!text || !mask) throw std::runtime_error("the unit animator data is missing (resources Units/)");
    d.Controller = Platform::Animation::AnimatorController::FromJson(*text);
    d.MaskController = Platform::Animation::AnimatorController::FromJson(*mask);
    const auto json = nlohmann::json::parse(*text);
    std::map<std::string, UnitClip, std::less<>> clips;
    for (const auto& item : json.at("clips").items()) {
      const auto& c = item.value();
      const std::string name = item.key();
      UnitClip clip;
      const auto f = [&c](const char* key, float& out) { out = c.value(key, out); };
      f("bob", clip.bob), f("rate", clip.rate), f("lean", clip.lean), f("swing", clip.swing), f("weapon", clip.weapon);
      f("hop", clip.hop), f("squash", clip.squash), f("lunge", clip.lunge), f("draw", clip.draw), f("spin", clip.spin);
      f("fall", clip.fall), f("sink", clip.sink);
      clips.emplace(name, clip);
    }
    for (const auto& layer : json.at("layers")) {
      for (const auto& s : layer.at("states")) {
        // A state without a clip entry takes the clip named bob. The emplace below keeps the first
        // entry, so of two layers sharing a state name the earlier one decides.
        const auto clip = clips.find(s.value("clip", std::string("bob")));
        if (clip == clips.end()) throw std::runtime_error("unit state " + s.at("name").get<std::string>() + " names an unknown clip");
        d.ClipOfState.emplace(s.at("name").get<std::string>(), clip->second);
      }
    }
    return d;
  }();
  return data;
}

void UnitRig::LateUpdate() {
  if (animator == nullptr || pivot == nullptr) return;
  const auto& data = UnitAnimatorData::Get();
  const auto* controller = animator->Controller();
  if (controller == nullptr || controller->Layers.empty()) return;
  clock_ += Host().DeltaTime();
  const std::string state = animator->CurrentState();
  const auto clip = data.ClipOfState.find(state);
  if (clip == data.ClipOfState.end()) return;
  const auto& layer = controller->Layers[0];
  const int index = layer.FindState(state);
  const bool loop = index >= 0 && layer.States[static_cast<std::size_t>(index)].Loop;
  Pose(clip->second, animator->NormalizedTime(), animator->GetFloat("Input Z"), loop);
}

void UnitRig::Pose(const UnitClip& c, float t, float inputZ, bool loop) {
  constexpr float pi = 3.14159265f;
  // Clamping t leaves a finished one-shot at sin(pi), about 0, so its hop, lunge and swing stay
  // faded out.
  const float once = loop ? 0.0f : std::sin(pi * std::fmin(t, 1.0f));  // 0 -> 1 -> 0 over the clip
  const float cycle = loop ? t - std::floor(t) : std::fmin(t, 1.0f);
  // Only looping clips with both lean and swing follow the speed: inputZ 0 gives 0.35, and 0.65 or
  // more gives 1.
  const float blend = loop && c.lean != 0 && c.swing != 0 ? std::fmin(1.0f, 0.35f + inputZ) : 1.0f;
  // A looping clip bobs with the clip's own cycle; the idle bob keeps going across states.
  const float bob = c.bob * std::fabs(std::sin(pi * c.rate * (loop ? cycle : clock_)));
  const float hop = c.hop * once;
  // The squash fills the first third of the cycle and is deepest at 1/6: a c.squash of 0.2 gives
  // 0.8 there.
  const float squash = c.squash > 0 ? 1 - c.squash * std::sin(pi * std::fmin(1.0f, cycle * 3)) * (cycle < 0.34f ? 1 : 0) : 1;
  // Reaches 1 at cycle 0.625; a one-shot then holds its full fall and sink.
  const float fallT = std::fmin(1.0f, cycle * 1.6f);
  const float lean = c.lean * (loop ? blend : once) + c.fall * fallT * fallT;
  const float lunge = c.lunge * once + c.draw * -once * 0.5f;
  pivot->SetLocalPosition({0, bob + hop - c.sink * fallT, lunge});
  pivot->SetLocalRotation(Platform::Quaternion::Euler(lean, c.spin * cycle, 0));
  // Widens by half of what the height loses: squash 0.8 at scale 1 gives 1.1 wide and 0.8 high.
  const float wide = scale * (1 + (1 - squash) * 0.5f);
  pivot->SetLocalScale({wide, scale * squash, wide});
  if (weapon != nullptr) {
    const float walkSwing = loop ? c.swing * blend * std::sin(2 * pi * cycle) * 0.3f : 0;
    const float swing = loop ? walkSwing : -c.swing * once;
    const float draw = c.draw * once;
    weapon->SetLocalRotation(Platform::Quaternion::Euler(swing + c.weapon, 0, 0));
    weapon->SetLocalScale({1, 1, 1 - draw});
  }
}

}  // namespace Torvane::Quarn::Game::MapRender::Units
