#pragma once
// Plays a controller's state machine on a scene object. Each step (after the components'
// Update), in every layer: the current state's time advances by the game time times Speed and
// the state's speed; the marks it passes call their methods on the object's mark receivers
// (each loop of a looping state again); then the first transition whose conditions hold and
// whose exit time is reached switches state at once (transitions from any state first), using
// up the triggers it tested. Play switches at once. Setting a parameter the controller does
// not have writes a warning to the engine log and changes nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform_anim/AnimatorController.h"
#include "platform_anim/StateBehaviour.h"

namespace Torvane::Platform::Animation {

class Animator : public Component {
 public:
  float Speed = 1;

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* Controller() const { return controller_.get(); }
  bool HasController() const { return controller_ != nullptr; }

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // Switches to a state by name or by "Layer.State" path (layer -1: the path's layer, else 0).
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
  std::string CurrentState(int layer = 0) const;
  bool IsInState(std::string_view name, int layer = 0) const { return CurrentState(layer) == name; }
  float NormalizedTime(int layer = 0) const;
  // Calls a mark's method now, as if the playing state had passed it.
  void FireMark(std::string_view method);
  // Attaches a behaviour to a state from code.
  void AddBehaviour(std::string_view state, std::unique_ptr<StateBehaviour> behaviour, int layer = 0);

  void Step(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct LayerState {
    int state = -1;
    float time = 0;  // normalised, grows past 1
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours;  // by state
  };
  int Parameter(std::string_view name) const;
  void Enter(int layer, int state, float normalizedTime);
  void Exit(int layer);
  bool Holds(const AnimatorTransition& t, const LayerState& l) const;
  void FireMarks(const AnimatorState& state, float from, float to);
  StateInfo Info(int layer) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<float> values_;
  std::vector<LayerState> layers_;
  std::uint64_t generation_ = 0;
};

}  // namespace Torvane::Platform::Animation
