#include "turn_engine/handlers/tiles/PreDefinedActionHandler.h"

#include "model/intents/PreDefinedBehaviourIntent.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/UnitAction.h"

namespace Torvane::CoreGameLogic::CoreRules {

PhaseEventList PreDefinedActionHandler::PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                                                      NotValidIntentChannel&) {
  const auto& scripted = dynamic_cast<const CommonsEntity::Intents::PreDefinedBehaviourIntent&>(*intent);
  const auto& player = *CommonsEntity::CoreGame::GameStateExtention::GetPlayer(gameState, scripted.PlayerId);
  auto& behaviour = *player.Units.Get(scripted.UnitId)->DefinedBehaviour;
  // A sender can queue this for any of its units: one without scripted actions left keeps
  // the calculation going instead of failing it for every player.
  if (behaviour.IsSetBehaviour()) behaviour.Pop();
  return {};
}

}  // namespace Torvane::CoreGameLogic::CoreRules
