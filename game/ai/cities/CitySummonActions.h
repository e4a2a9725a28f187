#pragma once
// A city's summoning: at most one unit of the type the subclass chooses, on the city's tile,
// paid from the bot's coins. Nothing is summoned on a turn the recruiting rules skip.
#include <functional>

#include "ai/cities/CityActions.h"
#include "model/enums/UnitTypeEnum.h"

namespace Torvane::CoreGameLogic::AILogic::CityActions {

class CitySummonActions : public CityActions {
 public:
  using UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
  // Whether the bot recruits nothing this turn (the recruiting rules' turn skip).
  using SkipTurnRule = std::function<bool(CommonsEntity::CoreGame::GameState&, AiPlayer&)>;

  CitySummonActions(CommonsEntity::CoreGame::GameState& gameState, AiPlayer& player, Core::IntentList& intents,
                    SkipTurnRule isNeedSkipTurn)
      : CityActions(gameState, player, intents), isNeedSkipTurn(std::move(isNeedSkipTurn)) {}

  bool DoAction(CommonsEntity::CoreGame::City& city) override;
  // The type to summon in the city; None when there is none.
  virtual UnitTypeEnum GetAvailbleUnitType(const CommonsEntity::CoreGame::City& city) = 0;

 private:
  SkipTurnRule isNeedSkipTurn;
};

}  // namespace Torvane::CoreGameLogic::AILogic::CityActions
