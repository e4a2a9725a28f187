#pragma once
// The cities step of a bot's planning: from the lowest level up, each city summons at most one
// unit, then develops its territory by the cheapest action until none is left, and then takes
// the rewards of the levels it reached this round. While research saves coins, a city that is not
// in danger neither summons nor develops; one in danger still summons but does not develop.
#include <cstdint>

#include "ai/cities/AiCityRewardLevelUp.h"
#include "ai/cities/CityDeployActions.h"
#include "ai/cities/CityDevelopmentActions.h"

namespace Torvane::CoreGameLogic::AILogic::Economics {

class AiCitiesActions : public Core::AiModule {
 public:
  AiCitiesActions(CommonsEntity::CoreGame::GameState& gameState, AiPlayer& player, Core::IntentList& intents,
                  CityActions::CitySummonActions::SkipTurnRule isNeedSkipTurn)
      : AiModule(gameState, player),
        cityDeployActions(gameState, player, intents, std::move(isNeedSkipTurn)),
        cityDevelopment(gameState, player, intents),
        cityRewardLevelUp(gameState, player, intents) {}

  void DoCitiesActions(bool haveToSaveCoin);

  // The most development steps one city may take in a turn: a few per tile of its territory.
  // More means the rules keep offering an action that taking does not use up (std::logic_error).
  static std::int32_t MaxDevelopmentSteps(const CommonsEntity::CoreGame::City& city);

 private:
  void DoCityActions(CommonsEntity::CoreGame::City& city);

  CityActions::CityDeployActions cityDeployActions;
  CityActions::CityDevelopmentActions cityDevelopment;
  AiCityRewardLevelUp cityRewardLevelUp;
  bool haveToSaveCoin = false;
};

}  // namespace Torvane::CoreGameLogic::AILogic::Economics
