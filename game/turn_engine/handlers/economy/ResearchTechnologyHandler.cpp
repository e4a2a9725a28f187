/*
 * Checks a research order and applies it to the player. The technology named in the order is used
 * for the check, the purchase and the log alike. Success shows in the state and the log, since the
 * returned list is empty.
 */
#include "turn_engine/handlers/economy/ResearchTechnologyHandler.h"

#include "data_keepers/serialize/EnumInfo.h"
#include "model/intents/items/ResearchTechnologyIntent.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/technologies/ResearchTechnologyRules.h"

namespace Torvane::CoreGameLogic::CoreRules {

using Technology::ActionBlockReasonResearchTechnology;
using Technology::ResearchTechnologyRules;

PhaseEventList ResearchTechnologyHandler::PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                                                        NotValidIntentChannel& onNotValidIntent) {
  const auto& order = dynamic_cast<const CommonsEntity::Intents::Items::ResearchTechnologyIntent&>(*intent);
  // The player is fetched before the check because both the log name and Validate need the object
  // itself; the order must therefore name a player in the match.
  auto& player = *gameState.Players.At(order.PlayerId);
  // Built ahead of the check, as the refusal and the success line both use these texts.
  const std::string who = "Player " + CommonsEntity::CoreGame::PlayerExtensions::GetLogName(player);
  const std::string technology = Common::IO::Serialize::EnumName(order.Technology);
  ActionBlockReasonResearchTechnology reason = ActionBlockReasonResearchTechnology::None;
  if (!ResearchTechnologyRules::Validate(gameState, player, order.Technology, reason)) {
    const std::string name = Common::IO::Serialize::EnumName(reason);
    return NotValid(order, onNotValidIntent, name, who + " reject ResearchTechnology " + technology + " - " + name);
  }
  // Must follow a passed check, because this call changes the player.
  ResearchTechnologyRules::ResearchTechnology(gameState, player, order.Technology);
  LogValid(who + " ResearchTechnology " + technology);
  return {};
}

}  // namespace Torvane::CoreGameLogic::CoreRules
