#pragma once
// Performs a level-reward intent: the city takes the chosen one of its level's two rewards (the
// count comes from the level's table, not from the sender). No event; a refusal names the
// reward check's reason.
#include "turn_engine/handlers/IntentHandler.h"
#include "turn_engine/handlers/IntentHandlerTable.h"

namespace Torvane::CoreGameLogic::CoreRules {

class RewardPerUpCityCalculator final : public IntentHandler {
 public:
  RewardPerUpCityCalculator(CommonsEntity::CoreGame::ServerGameState& gameState, CalculateLog& log)
      : IntentHandler(gameState, log, "RewardPerUpCityCalculator") {}

  // `intent` must be a RewardPerUpCityIntent (std::bad_cast otherwise).
  PhaseEventList PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                               NotValidIntentChannel& onNotValidIntent) override;
};

TORVANE_INTENT_HANDLER(RewardPerUpCityCalculator, IntentEnum::RewardPerUpCity);

}  // namespace Torvane::CoreGameLogic::CoreRules
