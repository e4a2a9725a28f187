#pragma once
// An animator's states, parameters and transitions, read from data:
//
//   { "parameters": [ { "name": "Moving", "type": "Bool", "default": false },
//                     { "name": "Select", "type": "Trigger" } ],
//     "layers": [ { "name": "Base Layer", "default": "Idle",
//       "states": [ { "name": "Idle", "length": 1.0, "loop": true, "speed": 1,
//                     "marks": [ { "time": 0.5, "method": "FootR" } ],
//                     "behaviours": [ "UnitDeath" ] } ],
//       "transitions": [ { "from": "Idle", "to": "Walk", "hasExitTime": false, "exitTime": 1,
//                          "conditions": [ { "parameter": "Moving", "mode": "If" } ] } ] } ] }
//
// Parameter types: Trigger, Bool, Int, Float. Condition modes: If, IfNot (bools and triggers),
// Greater, Less (ints and floats), Equals, NotEqual (ints), each against "threshold".
// "from": "Any" makes a transition from every state (not to itself unless "toSelf" is true).
// Mark times and exit times are fractions of the state's length.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Torvane::Platform::Animation {

enum class ParameterType { Trigger, Bool, Int, Float };
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
  std::string Name;
  ParameterType Type = ParameterType::Bool;
  float Default = 0;  // bools and triggers: 0 or 1
};

struct AnimationMark {
  float Time = 0;
  std::string Method;
};

struct AnimatorState {
  std::string Name;
  float Length = 1;
  bool Loop = false;
  float Speed = 1;
  std::vector<AnimationMark> Marks;  // by time
  std::vector<std::string> Behaviours;
};

struct TransitionCondition {
  int Parameter = 0;  // index into the parameters
  ConditionMode Mode = ConditionMode::If;
  float Threshold = 0;
};

struct AnimatorTransition {
  int From = -1;  // -1: any state
  int To = 0;
  bool HasExitTime = false;
  float ExitTime = 1;
  bool ToSelf = false;
  std::vector<TransitionCondition> Conditions;
};

struct AnimatorLayer {
  std::string Name;
  int DefaultState = 0;
  std::vector<AnimatorState> States;
  std::vector<AnimatorTransition> Transitions;
  int FindState(std::string_view name) const;
};

class AnimatorController {
 public:
  // Throws std::runtime_error naming what is wrong (unknown states or parameters, bad types).
  static std::shared_ptr<const AnimatorController> FromJson(std::string_view json);

  std::vector<AnimatorParameter> Parameters;
  std::vector<AnimatorLayer> Layers;
  int FindParameter(std::string_view name) const;
};

}  // namespace Torvane::Platform::Animation
