/*
 * Applies a cheat intent to the game state through CoreCheatRules.
 */
#include "turn_engine/handlers/tiles/CoreCheatHandler.h"

#include "model/intents/items/CoreCheatIntent.h"
#include "model/state/game/GameState.h"
#include "rules/cheats/CoreCheatRules.h"

namespace Torvane::CoreGameLogic::CoreRules {

// The refusal channel is left unnamed because nothing is reported through it; the changed state is
// the whole result, and the event list stays empty.
PhaseEventList CoreCheatHandler::PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                                               NotValidIntentChannel&) {
  const auto& cheat = dynamic_cast<const CommonsEntity::Intents::Items::CoreCheatIntent&>(*intent);
  CoreCheatRules::Cheat(gameState, cheat.PlayerId, cheat.CheatType, cheat.Value);
  return {};
}

}  // namespace Torvane::CoreGameLogic::CoreRules
