/*
 * Runs the layered state machines of an AnimatorController for one scene object. SetController
 * builds values_ in the order of the controller's parameters and layers_ in the order of its
 * layers and states, so the stored indices fit only that controller. AnimatorSystem drives Step
 * once per AfterUpdate phase, and each layer there fires its marks, updates its behaviours and
 * then takes at most one transition. State changes pass through Exit and then Enter, whether they
 * come from SetController, Play or Step. Marks and behaviours call out in the middle of this and
 * may set parameters or switch states themselves.
 */
#include "platform_anim/Animator.h"

#include <cmath>
#include <map>

#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform_anim/AnimatorSystem.h"
#include "platform_anim/MarkReceiver.h"

namespace Torvane::Platform::Animation {

namespace {
// Fixed frame steps add up with rounding errors (six steps of 0.1 s fall just short of 0.6 s):
// a time this close to a mark or an exit time counts as reaching it.
constexpr float Tolerance = 1e-4f;

// The map is built on first use, so a registration that runs during static initialisation finds it
// ready whatever the order of the source files.
std::map<std::string, StateBehaviour::Factory, std::less<>>& Factories() {
  static std::map<std::string, StateBehaviour::Factory, std::less<>> factories;
  return factories;
}
}  // namespace

// A second registration under the same name replaces the first. Behaviours already made are not
// affected.
void StateBehaviour::Register(const std::string& name, Factory factory) { Factories()[name] = std::move(factory); }

// An unknown name and an empty factory both give null, which SetController reports as a warning
// before carrying on without that behaviour.
std::unique_ptr<StateBehaviour> StateBehaviour::Make(const std::string& name) {
  const auto it = Factories().find(name);
  return it != Factories().end() && it->second ? it->second() : nullptr;
}

void AnimatorSystem::Step(FramePhase phase) {
  if (phase != FramePhase::AfterUpdate) return;
  const float dt = engine_->DeltaTime();
  // The loop goes by index and reads the size each turn, because callbacks run inside it and
  // iterators would not survive the list growing.
  for (std::size_t i = 0; i < animators_.size(); ++i) animators_[i]->Step(dt);
}

void Animator::OnEnable() { Host().System<AnimatorSystem>().Add(*this); }
// Leaving the system only stops the stepping. Parameters, states and times stay as they are and go
// on from there when the component is enabled again.
void Animator::OnDisable() { Host().System<AnimatorSystem>().Remove(*this); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  // The old states are left while controller_ still holds the old data, because Exit reads the
  // state names from it.
  for (std::size_t l = 0; l < layers_.size(); ++l) Exit(static_cast<int>(l));
  controller_ = std::move(controller);
  ++generation_;
  values_.clear();
  layers_.clear();
  if (controller_ == nullptr) return;
  // A trigger starts unset even if the controller gives it a default.
  for (const auto& p : controller_->Parameters) values_.push_back(p.Type == ParameterType::Trigger ? 0 : p.Default);
  layers_.resize(controller_->Layers.size());
  for (std::size_t l = 0; l < layers_.size(); ++l) {
    const AnimatorLayer& layer = controller_->Layers[l];
    layers_[l].behaviours.resize(layer.States.size());
    for (std::size_t s = 0; s < layer.States.size(); ++s) {
      for (const auto& name : layer.States[s].Behaviours) {
        if (auto b = StateBehaviour::Make(name)) {
          layers_[l].behaviours[s].push_back(std::move(b));
        } else {
          EngineLog::Write(LogType::Warning, "No state behaviour named " + name);
        }
      }
    }
  }
  // States are entered only after every layer has its behaviours, since OnStateEnter may ask about
  // or play a state in another layer.
  for (std::size_t l = 0; l < layers_.size(); ++l) Enter(static_cast<int>(l), controller_->Layers[l].DefaultState, 0);
}

// Returns the index into values_, or -1 with a warning. The setters then do nothing and the
// getters return false or 0; HasParameter asks the same question without a warning.
int Animator::Parameter(std::string_view name) const {
  const int i = controller_ != nullptr ? controller_->FindParameter(name) : -1;
  if (i < 0) EngineLog::Write(LogType::Warning, "Animator of " + Object().Name() + " has no parameter " + std::string(name));
  return i;
}

bool Animator::HasParameter(std::string_view name) const {
  return controller_ != nullptr && controller_->FindParameter(name) >= 0;
}

// The trigger stays set over any number of steps until a transition that tests it is taken or
// ResetTrigger clears it.
void Animator::SetTrigger(std::string_view name) {
  if (const int i = Parameter(name); i >= 0) values_[static_cast<std::size_t>(i)] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (const int i = Parameter(name); i >= 0) values_[static_cast<std::size_t>(i)] = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (const int i = Parameter(name); i >= 0) values_[static_cast<std::size_t>(i)] = value ? 1.0f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
  // All parameter types share one float array, so whole numbers are exact only up to 16777216 in
  // size.
  if (const int i = Parameter(name); i >= 0) values_[static_cast<std::size_t>(i)] = static_cast<float>(value);
}
void Animator::SetFloat(std::string_view name, float value) {
  if (const int i = Parameter(name); i >= 0) values_[static_cast<std::size_t>(i)] = value;
}
bool Animator::GetBool(std::string_view name) const {
  const int i = Parameter(name);
  return i >= 0 && values_[static_cast<std::size_t>(i)] != 0;
}
int Animator::GetInteger(std::string_view name) const {
  const int i = Parameter(name);
  // The cast drops the fraction, so a float parameter of 2.9 reads as 2.
  return i >= 0 ? static_cast<int>(values_[static_cast<std::size_t>(i)]) : 0;
}
float Animator::GetFloat(std::string_view name) const {
  const int i = Parameter(name);
  return i >= 0 ? values_[static_cast<std::size_t>(i)] : 0;
}

// The layer must be in a state: an index of -1 would read outside States. Enter sets the state
// before calling this, and Exit and Step check it first.
StateInfo Animator::Info(int layer) const {
  const LayerState& l = layers_[static_cast<std::size_t>(layer)];
  return {layer, controller_->Layers[static_cast<std::size_t>(layer)].States[static_cast<std::size_t>(l.state)].Name, l.time};
}

void Animator::Enter(int layer, int state, float normalizedTime) {
  LayerState& l = layers_[static_cast<std::size_t>(layer)];
  l.state = state;
  l.time = normalizedTime;
  const StateInfo info = Info(layer);
  for (auto& b : l.behaviours[static_cast<std::size_t>(state)]) b->OnStateEnter(*this, info);
}

void Animator::Exit(int layer) {
  LayerState& l = layers_[static_cast<std::size_t>(layer)];
  if (l.state < 0) return;
  const StateInfo info = Info(layer);
  // Behaviours are told while the state is still set, so CurrentState names the state being left
  // during OnStateExit.
  for (auto& b : l.behaviours[static_cast<std::size_t>(l.state)]) b->OnStateExit(*this, info);
  l.state = -1;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (controller_ == nullptr) return;
  std::string_view name = state;
  // With layers Base and Upper, "Upper.Wave" gives layer 1 and the name Wave. If no layer has the
  // name before the dot, the whole text is looked up as a state of layer 0. A layer given by the
  // caller wins over the one in the path.
  if (const auto dot = state.find('.'); dot != std::string_view::npos) {
    const std::string_view layerName = state.substr(0, dot);
    for (std::size_t i = 0; i < controller_->Layers.size() && layer < 0; ++i) {
      if (controller_->Layers[i].Name == layerName) layer = static_cast<int>(i);
    }
    if (layer >= 0) name = state.substr(dot + 1);
  }
  if (layer < 0) layer = 0;
  if (static_cast<std::size_t>(layer) >= layers_.size()) return;
  // The state is looked up before Exit, so an unknown name leaves the current state playing.
  // Naming the current state restarts it, with both exit and enter calls.
  const int s = controller_->Layers[static_cast<std::size_t>(layer)].FindState(name);
  if (s < 0) {
    EngineLog::Write(LogType::Warning, "Animator of " + Object().Name() + " has no state " + std::string(state));
    return;
  }
  Exit(layer);
  Enter(layer, s, normalizedTime);
}

std::string Animator::CurrentState(int layer) const {
  if (controller_ == nullptr || layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return {};
  const LayerState& l = layers_[static_cast<std::size_t>(layer)];
  return l.state >= 0 ? controller_->Layers[static_cast<std::size_t>(layer)].States[static_cast<std::size_t>(l.state)].Name
                      : std::string();
}

float Animator::NormalizedTime(int layer) const {
  if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return 0;
  return layers_[static_cast<std::size_t>(layer)].time;
}

void Animator::FireMark(std::string_view method) {
  bool taken = false;
  const auto& components = Object().Components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    auto* receiver = dynamic_cast<MarkReceiver*>(components[i].get());
    // OnMark stands before the "or", so every active receiver gets the mark even after an earlier
    // one has taken it.
    if (receiver != nullptr && components[i]->IsActiveAndEnabled()) taken = receiver->OnMark(method) || taken;
  }
  if (!taken) EngineLog::Write(LogType::Warning, "No receiver of the animation mark " + std::string(method) + " on " + Object().Name());
}

// The behaviour gets no OnStateEnter if its state is already playing, is dropped if the state is
// unknown, and is lost at the next SetController.
void Animator::AddBehaviour(std::string_view state, std::unique_ptr<StateBehaviour> behaviour, int layer) {
  if (controller_ == nullptr || layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return;
  const int s = controller_->Layers[static_cast<std::size_t>(layer)].FindState(state);
  if (s >= 0) layers_[static_cast<std::size_t>(layer)].behaviours[static_cast<std::size_t>(s)].push_back(std::move(behaviour));
}

void Animator::FireMarks(const AnimatorState& state, float from, float to) {
  // Marks in (from, to], each loop of a looping state again; a state that does not loop
  // passes its marks once.
  if (!(to > from)) return;
  if (!state.Loop) {
    for (const auto& m : state.Marks) {
      const float at = m.Time - Tolerance;
      if (at > from && at <= to && m.Time <= 1) FireMark(m.Method);
    }
    return;
  }
  // Starts at the loop that holds from. For a mark at 0.25 and a step from 0.9 to 2.3, the cycles
  // 0, 1 and 2 are tried and the mark fires twice, near 1.25 and 2.25.
  for (float cycle = std::floor(from); cycle <= to; cycle += 1) {
    for (const auto& m : state.Marks) {
      const float at = cycle + m.Time - Tolerance;
      if (at > from && at <= to) FireMark(m.Method);
    }
  }
}

bool Animator::Holds(const AnimatorTransition& t, const LayerState& l) const {
  // Time keeps growing over the loops, so an exit time of 2.5 waits for two and a half passes.
  // Without conditions the exit time alone decides.
  if (t.HasExitTime && l.time + Tolerance < t.ExitTime) return false;
  for (const auto& c : t.Conditions) {
    const float v = values_[static_cast<std::size_t>(c.Parameter)];
    bool ok = false;
    switch (c.Mode) {
      case ConditionMode::If: ok = v != 0; break;
      case ConditionMode::IfNot: ok = v == 0; break;
      case ConditionMode::Greater: ok = v > c.Threshold; break;
      case ConditionMode::Less: ok = v < c.Threshold; break;
      case ConditionMode::Equals: ok = v == c.Threshold; break;
      case ConditionMode::NotEqual: ok = v != c.Threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::Step(float deltaTime) {
  if (controller_ == nullptr) return;
  for (std::size_t li = 0; li < layers_.size(); ++li) {
    const int layer = static_cast<int>(li);
    const AnimatorLayer& data = controller_->Layers[li];
    LayerState& l = layers_[li];
    if (l.state < 0) continue;
    const AnimatorState& state = data.States[static_cast<std::size_t>(l.state)];
    const float before = l.time;
    // Time counts in lengths of the state: 0.1 s at state speed 2 and a length of 0.5 s adds 0.4.
    l.time += deltaTime * Speed * state.Speed / state.Length;
    // SetController rebuilds layers_, so l must not be touched once this number has changed.
    const std::uint64_t generation = generation_;
    FireMarks(state, before, l.time);
    if (generation != generation_) return;  // a mark gave the animator another controller
    if (l.state < 0) continue;
    // Read after the marks, since a mark may have called Play; the update then goes to the new
    // state.
    const StateInfo info = Info(layer);
    for (auto& b : l.behaviours[static_cast<std::size_t>(l.state)]) b->OnStateUpdate(*this, info);

    const AnimatorTransition* chosen = nullptr;
    // Pass 0 tries the transitions from any state, pass 1 those from the current one. Within a
    // pass the first in list order wins.
    for (int pass = 0; pass < 2 && chosen == nullptr; ++pass) {
      for (const auto& t : data.Transitions) {
        const bool any = t.From < 0;
        if (pass == 0 ? !any : (any || t.From != l.state)) continue;
        // Without this a condition that stays true would restart its own state on every step.
        if (any && t.To == l.state && !t.ToSelf) continue;
        if (Holds(t, l)) {
          chosen = &t;
          break;
        }
      }
    }
    if (chosen == nullptr) continue;
    // Only the chosen transition's triggers are cleared; others stay set for later steps. This
    // comes before Exit and Enter so that a trigger set by their behaviours is kept.
    for (const auto& c : chosen->Conditions) {
      if (controller_->Parameters[static_cast<std::size_t>(c.Parameter)].Type == ParameterType::Trigger) {
        values_[static_cast<std::size_t>(c.Parameter)] = 0;
      }
    }
    Exit(layer);
    Enter(layer, chosen->To, 0);
  }
}

}  // namespace Torvane::Platform::Animation
