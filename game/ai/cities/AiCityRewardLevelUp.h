#pragma once
// The bot's choice among the two rewards a city is offered for each level it reached: one draw
// of the match's random stream per level, split at a fixed threshold. Each choice is applied to
// the working copy at once and sent as a reward intent.
#include <cstdint>

#include "ai/core/AiModule.h"
#include "model/enums/RewardsCityTypeEnum.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
}

namespace Torvane::CoreGameLogic::AILogic::Economics {

class AiCityRewardLevelUp : public Core::AiModule {
 public:
  using RewardsCityTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::RewardsCityTypeEnum;

  AiCityRewardLevelUp(CommonsEntity::CoreGame::GameState& gameState, AiPlayer& player, Core::IntentList& intents)
      : AiModule(gameState, player), intents(intents) {}

  // Chooses the rewards of every level the city still waits for, in the order reached; a
  // Harvest that raises the city again is followed by the new level's choice. Taking a reward
  // removes its level, so the loop ends; more choices than the levels the city can ever wait for
  // fail with std::logic_error.
  void SelectRewards(CommonsEntity::CoreGame::City& city);
  // One draw; a level below 1 fails with "Unsupported city level reward" and draws nothing.
  static RewardsCityTypeEnum SelectRewardForLevel(std::int32_t level);

 private:
  Core::IntentList& intents;
};

}  // namespace Torvane::CoreGameLogic::AILogic::Economics
