/*
 * Applies a level reward that the player picked for a city. The sender names a level and a reward
 * type; once the rules accept the pair, the matching entry of the level's table is looked up and
 * applied. The work shows in the state and the log, and the returned list is empty.
 */
#include "turn_engine/handlers/growth/RewardPerUpCityCalculator.h"

#include "app_base/CompositeFormat.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "model/intents/items/RewardPerUpCityIntent.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/cities/CityLevelUpRules.h"
#include "rules/utils/CalculateLog.h"

namespace Torvane::CoreGameLogic::CoreRules {

using namespace CommonsEntity;
using Cities::ActionBlockReasonCityLevelUp;
using Cities::CityLevelUpRules;

PhaseEventList RewardPerUpCityCalculator::PerformIntent(const std::shared_ptr<Intents::IIntent>& intent,
                                                        NotValidIntentChannel& onNotValidIntent) {
  const auto& reward = dynamic_cast<const Intents::Items::RewardPerUpCityIntent&>(*intent);
  // Written before the check, so the order's values are in the log whether it is accepted or
  // refused.
  LogValid(Core::Format("RewardPerUpCity PlayerId={0} CityId={1} Level={2} reawrd = {3}", reward.PlayerId,
                        reward.CityId, reward.Level, reward.RewardTypeEnum));
  ActionBlockReasonCityLevelUp reason = ActionBlockReasonCityLevelUp::None;
  if (!CityLevelUpRules::IsValidApplyReward(gameState, reward.PlayerId, reward.CityId, reward.Level,
                                            reward.RewardTypeEnum, reason)) {
    return NotValid(*intent, onNotValidIntent, Common::IO::Serialize::EnumName(reason),
                    Core::Format("NotValid RewardPerUpCity id {0} - {1}", reward.Id, reason));
  }
  log.StartEventBlock("[Handler:" + Name() + "]RewardPerUpCity valid");
  // Both lookups are dereferenced directly, which relies on the check above having accepted this
  // player and city.
  CoreGame::City& city = *gameState.Players.At(reward.PlayerId)->Cities.Get(reward.CityId);
  // Searches the table for the chosen type and passes on the whole entry, not just the type. If
  // the second of two entries was chosen, the first is skipped by `continue` and the second is
  // applied.
  for (const auto& choice : CityLevelUpRules::GetLevelUpReward(reward.Level)) {
    if (choice.Type != reward.RewardTypeEnum) continue;
    bool levelUp = false;
    CityLevelUpRules::ApplyReward(gameState, city, reward.Level, choice, levelUp);
    // Stops after the first match, so one order grants one reward even if a table listed the same
    // type twice.
    break;
  }
  return {};
}

}  // namespace Torvane::CoreGameLogic::CoreRules
