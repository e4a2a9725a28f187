#pragma once
// Handles the choice of a city's level reward: the chosen entry of the level's two rewards is
// taken (its count comes from the level's list, not from the intent). It yields no event.
#include <memory>

#include "turn_engine/handlers/IntentHandler.h"
#include "turn_engine/handlers/IntentHandlerTable.h"

namespace Torvane::CoreGameLogic::CoreRules {

class RewardPerUpCityCalculator final : public IntentHandler {
 public:
  RewardPerUpCityCalculator(CommonsEntity::CoreGame::ServerGameState& gameState, CalculateLog& log)
      : IntentHandler(gameState, log, "RewardPerUpCityCalculator") {}

  PhaseEventList PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                               NotValidIntentChannel& onNotValidIntent) override;
};

TORVANE_INTENT_HANDLER(RewardPerUpCityCalculator, IntentEnum::RewardPerUpCity);

}  // namespace Torvane::CoreGameLogic::CoreRules
