#pragma once
// The fixed order of every phase calculation: the steps before the intents, each player's intents
// (players in match order, each player's by creation time) through their handlers, the steps
// after them. Each kind of calculator picks the intents it performs and its steps. A failure
// anywhere stops the calculation with an error event; what was applied stays, and so do the
// events made before it (also those a StepsFailure or a failed scripted action carries).
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/utils/CalculateLog.h"
#include "turn_engine/calculators/CalculateRoundResult.h"
#include "turn_engine/calculators/CalculatorSetup.h"
#include "turn_engine/handlers/IntentHandlersPool.h"

namespace Torvane::CommonsEntity::CoreGame {
class Player;
}

namespace Torvane::CoreGameLogic::CoreRules {

// A list of steps that failed part way: the events the steps before the failure made (the match
// result among them) travel with it, so that the calculation still sends them.
class StepsFailure : public std::runtime_error {
 public:
  StepsFailure(const std::string& message, PhaseEventList made) : std::runtime_error(message), Made(std::move(made)) {}
  PhaseEventList Made;
};

class PhaseCalculator {
 public:
  explicit PhaseCalculator(CommonsEntity::CoreGame::ServerGameState& gameState, const CalculatorSetup& setup = {});
  virtual ~PhaseCalculator() = default;
  PhaseCalculator(const PhaseCalculator&) = delete;
  PhaseCalculator& operator=(const PhaseCalculator&) = delete;

  CalculateRoundResult Calculate(NotValidIntentChannel& onNotValidIntent);

  // Whether some intent was created earlier than the one before it.
  static bool IsOutOfOrder(const std::vector<std::shared_ptr<CommonsEntity::Intents::IIntent>>& intents);

 protected:
  virtual PhaseEventList AfterIntents() { return {}; }
  virtual PhaseEventList PlayerAfterIntents(CommonsEntity::CoreGame::Player&) { return {}; }
  virtual PhaseEventList BeforePlayerIntents() { return {}; }
  virtual PhaseEventList PerformOnStartPhaseActions(CommonsEntity::CoreGame::Player&) { return {}; }
  virtual bool IsPerformedIntent(const CommonsEntity::Intents::IIntent& intent) = 0;
  virtual PhaseEventList PerformOnFinishPhaseActions(CommonsEntity::CoreGame::Player&) { return {}; }

  // Runs a whole-state step.
  PhaseEventList RunStep(PhaseStep slot);
  // Runs a per-player step for one player.
  PhaseEventList RunStep(PhaseStep slot, CommonsEntity::CoreGame::Player& player);
  // Runs a per-player step for every player, in match order.
  PhaseEventList RunStepForEachPlayer(PhaseStep slot);

  CommonsEntity::CoreGame::ServerGameState& gameState;
  CalculateLog log;
  IntentHandlersPool factoryPool;

 private:
  // Appends to `events` as it goes, so a failure keeps the events of the intents before it.
  void PerformPlayerIntents(const CommonsEntity::CoreGame::PlayerId& player,
                            const std::vector<std::shared_ptr<CommonsEntity::Intents::IIntent>>& intents,
                            NotValidIntentChannel& onNotValidIntent, PhaseEventList& events);

  CalculatorSetup setup_;
  StepContext context_;
};

}  // namespace Torvane::CoreGameLogic::CoreRules
