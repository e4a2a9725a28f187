/*
 * Both endings write to the calculation's shared log under the handler's name, with refusals going
 * through IntentRefusal, while the reward seed is read from the state and not from an intent.
 */
#include "turn_engine/handlers/IntentHandler.h"

#include "model/intents/IIntent.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerRoundData.h"
#include "rules/utils/CalculateLog.h"
#include "turn_engine/handlers/IntentRefusal.h"

namespace Torvane::CoreGameLogic::CoreRules {

void IntentHandler::LogValid(std::string_view details) { log.AddEvent("[Handler:" + name_ + "]" + std::string(details)); }

PhaseEventList IntentHandler::NotValid(const CommonsEntity::Intents::IIntent& intent,
                                       NotValidIntentChannel& onNotValidIntent, std::string reasonName,
                                       std::string_view details) {
  IntentRefusal::Refuse(log, name_, intent, onNotValidIntent, std::move(reasonName), details);
  // Lets a rule end with `return NotValid(...)`; refuse before changing gameState, since nothing
  // is rolled back here.
  return {};
}

std::int32_t IntentHandler::IssuedSeed(const CommonsEntity::CoreGame::PlayerId& player) const {
  // The player must be in the match and have its RoundData set.
  return gameState.Players.At(player)->RoundData->SeedReward;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
