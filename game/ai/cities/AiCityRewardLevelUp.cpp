/*
 * Picks a reward for each level a city has reached but not been rewarded for, by a weighted draw
 * between two rewards per level. Each choice is recorded as an intent and also applied to the
 * planning state at once, so later planning sees its effects. Applying one may add further levels
 * to the list, so the loop runs until the list is empty, under a cap that stops endless growth.
 */
#include "ai/cities/AiCityRewardLevelUp.h"

#include <stdexcept>
#include <string>

#include "ai/core/AiLogger.h"
#include "app_base/RandomGenerator.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "model/intents/items/RewardPerUpCityIntent.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "rules/cities/CityLevelUpRules.h"

namespace Torvane::CoreGameLogic::AILogic::Economics {

namespace {
using CoreRules::Cities::CityLevelUpRules;
using Reward = CommonsEntity::CoreGame::CoreGameEnums::RewardsCityTypeEnum;

struct Split {
  std::int32_t Threshold;  // the first reward when the draw is at most this
  Reward AtMost;
  Reward Above;
};

// Per level from 1; the last row serves every higher level.
constexpr Split Splits[] = {
    {50, Reward::Festival, Reward::Workshop}, {50, Reward::Harvest, Reward::CityWalls},
    {30, Reward::Workshop, Reward::Barracks}, {50, Reward::Festival, Reward::Harvest},
    {50, Reward::Workshop, Reward::Barracks}, {50, Reward::Festival, Reward::Harvest},
};
constexpr std::int32_t SplitCount = static_cast<std::int32_t>(sizeof(Splits) / sizeof(Splits[0]));
}  // namespace

AiCityRewardLevelUp::RewardsCityTypeEnum AiCityRewardLevelUp::SelectRewardForLevel(std::int32_t level) {
  if (level <= 0) throw std::runtime_error("Unsupported city level reward");
  // Level 3 reads row index 2, while level 9 is held to 6 and reads the last row, index 5.
  const Split& split = Splits[(level < SplitCount ? level : SplitCount) - 1];
  // The threshold belongs to the first reward: at level 3 a draw of 30 gives Workshop and 31 gives
  // Barracks.
  return Torvane::Core::RandomGenerator::GetRandom(100) <= split.Threshold ? split.AtMost : split.Above;
}

void AiCityRewardLevelUp::SelectRewards(CommonsEntity::CoreGame::City& city) {
  // Every choice removes a level; a Harvest adds at most one level per level the city can rise.
  const std::int32_t cap = city.UnReceivedRewardOnLevels.Count() +
                           CommonsEntity::CoreGame::SettingsExtension::MaxLevelCity(*gameState.GameSettings) + 1;
  // With 2 levels waiting and a highest level of 10 the cap is 13, so 13 choices may pass and the
  // error comes if a level still waits.
  for (std::int32_t choices = 0; city.UnReceivedRewardOnLevels.Count() > 0; ++choices) {
    if (choices == cap) {
      throw std::logic_error("The level-up rewards of the city at " + city.Position.ToString() + " did not end after " +
                             std::to_string(cap) + " choices");
    }
    const std::int32_t level = city.UnReceivedRewardOnLevels[0];
    const Reward reward = SelectRewardForLevel(level);
    Core::AiLogger::Log("LevelUp", "Selecting level up reward for " + city.Position.ToString() + " " +
                                       Common::IO::Serialize::EnumName(reward));
    intents.push_back(std::make_shared<CommonsEntity::Intents::Items::RewardPerUpCityIntent>(city.Id(), level, reward));
    // Stands in with a zero amount when the settings do not offer the drawn reward at this level.
    CityLevelUpRules::RewardCity offered(Reward::Workshop, 0);
    for (const auto& choice : CityLevelUpRules::GetLevelUpReward(*gameState.GameSettings, level)) {
      if (choice.Type == reward) {
        offered = choice;
        break;
      }
    }
    // The flag is not read afterwards, because the loop condition picks up any new level from the
    // list.
    bool levelUp = false;
    CityLevelUpRules::ApplyReward(gameState, city, level, offered, levelUp);
  }
}

}  // namespace Torvane::CoreGameLogic::AILogic::Economics
