/*
 * Checks a player's pick of a city level reward and applies it to the game state. The intent is
 * logged, then tested by the level-up rules; a refusal leaves through NotValid before anything is
 * changed. After a pass, the player, the city and the level's reward entry are looked up and
 * handed to ApplyReward.
 */
#include "turn_engine/handlers/cities/RewardPerUpCityCalculator.h"

#include <algorithm>
#include <string>

#include "data_keepers/serialize/EnumInfo.h"
#include "model/intents/items/RewardPerUpCityIntent.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/cities/CityLevelUpRules.h"
#include "rules/utils/CalculateLog.h"

namespace Torvane::CoreGameLogic::CoreRules {

using Cities::ActionBlockReasonCityLevelUp;
using Cities::CityLevelUpRules;
using Common::IO::Serialize::EnumName;

PhaseEventList RewardPerUpCityCalculator::PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                                                        NotValidIntentChannel& onNotValidIntent) {
  // A reference cast throws std::bad_cast on a different intent type, so only matching intents may
  // be routed here.
  const auto& choice = dynamic_cast<const CommonsEntity::Intents::Items::RewardPerUpCityIntent&>(*intent);
  // Written before the check, so a refused choice leaves this line in the log too.
  LogValid("RewardPerUpCity PlayerId=" + choice.PlayerId.ToString() + " CityId=" + choice.CityId.ToString() +
           " Level=" + std::to_string(choice.Level) + " reawrd = " + EnumName(choice.RewardTypeEnum));
  ActionBlockReasonCityLevelUp reason = ActionBlockReasonCityLevelUp::None;
  if (!CityLevelUpRules::IsValidApplyReward(gameState, choice.PlayerId, choice.CityId, choice.Level,
                                            choice.RewardTypeEnum, reason)) {
    const std::string name = EnumName(reason);
    return NotValid(choice, onNotValidIntent, name, "NotValid RewardPerUpCity id " + choice.Id.ToString() + " - " + name);
  }
  log.StartEventBlock("[Handler:RewardPerUpCityCalculator]RewardPerUpCity valid");
  // These lookups come after the check because their results are dereferenced directly.
  const auto& player = *CommonsEntity::CoreGame::GameStateExtention::GetPlayer(gameState, choice.PlayerId);
  const auto& city = CommonsEntity::CoreGame::PlayersCitiesManagment::GetCity(player, choice.CityId);
  const auto rewards = CityLevelUpRules::GetLevelUpReward(choice.Level);
  const auto picked = std::find_if(rewards.begin(), rewards.end(),
                                   [&](const auto& reward) { return reward.Type == choice.RewardTypeEnum; });
  bool levelUp = false;
  CityLevelUpRules::ApplyReward(gameState, *city, choice.Level, *picked, levelUp);
  return {};
}

}  // namespace Torvane::CoreGameLogic::CoreRules
