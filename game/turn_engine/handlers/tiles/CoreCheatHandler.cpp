/*
 * Applies a cheat intent straight to the game state. CoreCheatRules::Refusal is asked first, and a
 * non-empty answer goes out through NotValid as the block reason. An accepted cheat changes the
 * state inside CoreCheatRules::Cheat.
 */
#include "turn_engine/handlers/tiles/CoreCheatHandler.h"

#include "model/intents/items/CoreCheatIntent.h"
#include "model/state/game/GameState.h"
#include "rules/cheats/CoreCheatRules.h"

namespace Torvane::CoreGameLogic::CoreRules {

PhaseEventList CoreCheatHandler::PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                                               NotValidIntentChannel& onNotValidIntent) {
  const auto& cheat = dynamic_cast<const CommonsEntity::Intents::Items::CoreCheatIntent&>(*intent);
  // A malformed cheat is this intent's refusal; thrown, it would end the computation for all.
  if (const std::string_view bad = CoreCheatRules::Refusal(cheat.CheatType, cheat.Value); !bad.empty()) {
    return NotValid(cheat, onNotValidIntent, std::string(bad), "NotValid cheat " + cheat.ToString());
  }
  CoreCheatRules::Cheat(gameState, cheat.PlayerId, cheat.CheatType, cheat.Value);
  // The empty list means an accepted cheat announces no phase event.
  return {};
}

}  // namespace Torvane::CoreGameLogic::CoreRules
