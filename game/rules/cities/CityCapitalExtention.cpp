/*
 * Looks up the owner through the city's PlayerId, so the comparison uses the capital of whichever
 * player the city names now.
 */
#include "rules/cities/CityCapitalExtention.h"

#include "model/state/game/GameState.h"

namespace Torvane::CoreGameLogic::CoreRules {

bool CityCapitalExtention::IsCapital(const CommonsEntity::CoreGame::City& city,
                                     const CommonsEntity::CoreGame::GameState& gameState) {
  return gameState.Players.At(city.PlayerId)->IdCapitalCity == city.Id();
}

}  // namespace Torvane::CoreGameLogic::CoreRules
