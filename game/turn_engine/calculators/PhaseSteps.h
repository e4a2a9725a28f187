#pragma once
// The table of rule steps the calculators run. A rule family fills its slot once, in its own
// source, without touching any other step:
//
//   TORVANE_PHASE_STEP(UpkeepCaptures, [](StepContext& c) { return CityCaptureRules::CaptureAll(c.State, c.Log); });
//
// Per-player steps are called once per player in the order of the match's players, with
// StepContext::Player set. Steps that keep data between two slots of one calculation (the
// seen-tiles factory) keep it in StepContext::Local<T>(), which lives as long as the calculator.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "turn_engine/calculators/PhaseStep.h"
#include "turn_engine/handlers/IIntentHandler.h"

namespace Torvane::CommonsEntity::CoreGame {
class Player;
class ServerGameState;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {

class CalculateLog;

// What a step works with: one calculation's state and log and its per-calculation data.
class StepContext {
 public:
  StepContext(CommonsEntity::CoreGame::ServerGameState& state, CalculateLog& log) : State(state), Log(log) {}

  CommonsEntity::CoreGame::ServerGameState& State;
  CalculateLog& Log;
  // The player of a per-player step; null otherwise.
  CommonsEntity::CoreGame::Player* Player = nullptr;

  // This calculation's T, made on first use.
  template <class T>
  T& Local() {
    auto& slot = locals_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *std::static_pointer_cast<T>(slot);
  }

 private:
  std::map<std::type_index, std::shared_ptr<void>> locals_;
};

class PhaseSteps {
 public:
  using Step = std::function<PhaseEventList(StepContext&)>;

  // The steps the program registered: the end of the match is built in, the others come from
  // their rule families.
  static PhaseSteps& Registered();

  // Fills a slot; a slot filled twice fails with std::logic_error.
  void Set(PhaseStep slot, Step step);
  // Fills or replaces a slot (tests, replays).
  void Replace(PhaseStep slot, Step step);
  // Runs the slot's step; the empty list when the slot is empty.
  PhaseEventList Run(PhaseStep slot, StepContext& context) const;
  bool Has(PhaseStep slot) const { return static_cast<bool>(steps_[static_cast<std::size_t>(slot)]); }

 private:
  std::array<Step, static_cast<std::size_t>(PhaseStep::Count)> steps_{};
};

namespace Detail {
struct PhaseStepRegistration {
  PhaseStepRegistration(PhaseStep slot, PhaseSteps::Step step) { PhaseSteps::Registered().Set(slot, std::move(step)); }
};
}  // namespace Detail

}  // namespace Torvane::CoreGameLogic::CoreRules

#define TORVANE_PHASE_STEP(Slot, ...)                                                                     \
  inline const ::Torvane::CoreGameLogic::CoreRules::Detail::PhaseStepRegistration                          \
      torvanePhaseStepRegistration_##Slot{::Torvane::CoreGameLogic::CoreRules::PhaseStep::Slot, __VA_ARGS__}
