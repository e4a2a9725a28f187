#pragma once
// Handles the raider's choice of reward for a pillaged city: checked in full (the city's reward is
// pending, and the unit type, tile, id and tokens of a unit or champion reward), then granted.
#include <memory>

#include "turn_engine/handlers/IntentHandler.h"
#include "turn_engine/handlers/IntentHandlerTable.h"

namespace Torvane::CoreGameLogic::CoreRules {

class RewardPerDestroyCityHandler final : public IntentHandler {
 public:
  RewardPerDestroyCityHandler(CommonsEntity::CoreGame::ServerGameState& gameState, CalculateLog& log)
      : IntentHandler(gameState, log, "RewardPerDestroyCityHandler") {}

  PhaseEventList PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                               NotValidIntentChannel& onNotValidIntent) override;
};

TORVANE_INTENT_HANDLER(RewardPerDestroyCityHandler, IntentEnum::SelectRewardPerDestroyCity);

}  // namespace Torvane::CoreGameLogic::CoreRules
