/*
 * Keeps one optional function per phase slot and creates the shared table with the end-of-match
 * step already in it.
 */
#include "turn_engine/calculators/PhaseSteps.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "turn_engine/calculators/EndGameRules.h"

namespace Torvane::CoreGameLogic::CoreRules {

PhaseSteps& PhaseSteps::Registered() {
  // Built on first use, so registrations during static initialisation find it ready whatever order
  // they run in.
  static PhaseSteps steps = [] {
    PhaseSteps s;
    s.Set(PhaseStep::UpkeepEndGame, [](StepContext& c) { return EndGameRules::Calculate(c.State, &c.Log); });
    return s;
  }();
  return steps;
}

void PhaseSteps::Set(PhaseStep slot, Step step) {
  auto& entry = steps_[static_cast<std::size_t>(slot)];
  // Tested before the assignment, so the first step survives a refused second one. UpkeepEndGame
  // counts as filled from the start.
  if (entry) throw std::logic_error("phase step filled twice: " + std::to_string(static_cast<int>(slot)));
  entry = std::move(step);
}

void PhaseSteps::Replace(PhaseStep slot, Step step) { steps_[static_cast<std::size_t>(slot)] = std::move(step); }

PhaseEventList PhaseSteps::Run(PhaseStep slot, StepContext& context) const {
  const Step& step = steps_[static_cast<std::size_t>(slot)];
  return step ? step(context) : PhaseEventList{};
}

}  // namespace Torvane::CoreGameLogic::CoreRules
