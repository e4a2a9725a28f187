/*
 * Grows a city by its extended tiles before the owner's territories are refreshed, so the refresh
 * already runs on the larger city. ExtendedTerritory itself is left as it was.
 */
#include "rules/cities/CityTerritoriesRules.h"

#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/territories/TerritoriesRules.h"

namespace Torvane::CoreGameLogic::CoreRules::Cities {

void CityTerritoriesRules::ApplyExtendedTerritory(CommonsEntity::CoreGame::City& city,
                                                  CommonsEntity::CoreGame::GameState& gameState) {
  city.Territory.Add(city.ExtendedTerritory);
  TerritoriesRules::UpdateAllTerritories(gameState, *gameState.Players.At(city.PlayerId));
}

}  // namespace Torvane::CoreGameLogic::CoreRules::Cities
