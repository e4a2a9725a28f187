/*
 * Checks the chosen reward and grants it within one call, so no other intent handled here can come
 * between the two steps. The rules class does the work; the handler turns its answer into a
 * refusal, or into a log line and an event.
 */
#include "turn_engine/handlers/cities/RewardPerDestroyCityHandler.h"

#include "data_keepers/serialize/EnumInfo.h"
#include "model/intents/items/RewardPerDestroyCityIntent.h"
#include "model/phase_events/items/RewardPerDestroyCityPhaseEvent.h"
#include "model/state/game/GameState.h"
#include "rules/cities/CityRewardPerDestroyRules.h"

namespace Torvane::CoreGameLogic::CoreRules {

using Cities::ActionBlockReasonCityRewardPerDestroy;
using Cities::CityRewardPerDestroyRules;
using Common::IO::Serialize::EnumName;

PhaseEventList RewardPerDestroyCityHandler::PerformIntent(
    const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent, NotValidIntentChannel& onNotValidIntent) {
  const auto& choice = dynamic_cast<const CommonsEntity::Intents::Items::RewardPerDestroyCityIntent&>(*intent);
  ActionBlockReasonCityRewardPerDestroy reason = ActionBlockReasonCityRewardPerDestroy::None;
  // Unit type, unit id and position come from the sender along with the reward, so all of them are
  // part of the check.
  if (!CityRewardPerDestroyRules::Validate(gameState, choice.PlayerId, choice.CityId, choice.Reward, choice.UnitType,
                                           choice.UnitId, choice.UnitPosition, reason)) {
    const std::string name = EnumName(reason);
    return NotValid(choice, onNotValidIntent, name,
                    "Not validate reward - player " + choice.PlayerId.ToString() + " City " + choice.CityId.ToString() +
                        " Reward " + EnumName(choice.Reward) + " - " + name);
  }
  // Takes the same values that Validate was given, so what is granted is exactly what was checked.
  // A field added to one call belongs in the other too.
  CityRewardPerDestroyRules::ApplyReward(gameState, choice.PlayerId, choice.CityId, choice.Reward, choice.UnitType,
                                         choice.UnitId, choice.UnitPosition);
  LogValid(choice.PlayerId.ToString() + " cityId " + choice.CityId.ToString() + " reward " + EnumName(choice.Reward));
  // The event names just the player and the city; the chosen reward is written to the log line
  // above but is not passed to the event.
  return GetEventList(std::make_shared<CommonsEntity::PhaseEvents::Items::RewardPerDestroyCityPhaseEvent>(
      choice.PlayerId, choice.CityId));
}

}  // namespace Torvane::CoreGameLogic::CoreRules
