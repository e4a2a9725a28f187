#pragma once
// Code attached to an animator state: the animator calls it when the state is entered, on
// every step while it plays, and when it is left. Behaviours are named in the controller's
// data and made from the factories registered under those names.
#include <functional>
#include <memory>
#include <string>

namespace Torvane::Platform::Animation {

class Animator;

struct StateInfo {
  int Layer = 0;
  std::string Name;
  float NormalizedTime = 0;
};

class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter(Animator&, const StateInfo&) {}
  virtual void OnStateUpdate(Animator&, const StateInfo&) {}
  virtual void OnStateExit(Animator&, const StateInfo&) {}

  using Factory = std::function<std::unique_ptr<StateBehaviour>()>;
  static void Register(const std::string& name, Factory factory);
  // A new behaviour of that name, or null when none is registered.
  static std::unique_ptr<StateBehaviour> Make(const std::string& name);
};

}  // namespace Torvane::Platform::Animation
