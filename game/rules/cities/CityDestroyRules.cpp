/*
 * Checks and carries out the pillage of a city by a unit that stands on it. The check walks a
 * chain of tests in which each step relies on the ones before, and the first failure sets the
 * reason. The pillage itself tests nothing, so the check has to pass first with the same
 * arguments. Both sides share the unit's round flags and the city's destroyed mark, which make a
 * second attempt fail.
 */
#include "rules/cities/CityDestroyRules.h"

#include "model/enums/GameTypeEnum.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/city/City.h"
#include "model/state/city/DestroyedCityInfo.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStatisticsManager.h"
#include "model/state/unit/Unit.h"

namespace Torvane::CoreGameLogic::CoreRules::Cities {

using namespace CommonsEntity::CoreGame;

bool CityDestroyRules::IsAllowDestroy(const GameState& gameState, const Unit& unit) {
  // The reason is required by the call but dropped here; a button needs only yes or no.
  ActionBlockReasonCityDestroy reason = ActionBlockReasonCityDestroy::None;
  return ValidateDestroyCity(gameState, unit.PlayerId, unit.Id, unit.Position, reason);
}

bool CityDestroyRules::ValidateDestroyCity(const GameState& gameState, const PlayerId& playerId,
                                           const Common::Guid& unitId, const Tile& tile,
                                           ActionBlockReasonCityDestroy& reason) {
  std::shared_ptr<Unit> unit;
  std::shared_ptr<Unit> enemy;
  std::shared_ptr<City> city;
  // The lookup fills `unit`, which the next branches dereference, so this test has to stay first.
  if (!GameStateExtention::GetPlayer(gameState, playerId)->Units.TryGetValue(unitId, unit)) {
    reason = ActionBlockReasonCityDestroy::NoUnit;
  } else if (unit->RoundData->IsCaptureCity || unit->RoundData->IsMoved || unit->RoundData->IsDestroyCity) {
    // One pillage per unit and turn.
    reason = ActionBlockReasonCityDestroy::UnitDoActionBeforeDestroy;
  } else if (gameState.GameInfo->TypeGame != Enums::GameTypeEnum::AttackLand) {
    reason = ActionBlockReasonCityDestroy::GameIsNotAttackLandType;
  } else if (!(unit->Position == tile)) {
    reason = ActionBlockReasonCityDestroy::UnitNotOnTile;
  } else if ((city = GameStateExtention::GetCityInTile(gameState, tile)) == nullptr) {
    // The assignment inside the condition gives the later branches their city; a bare tile ends
    // the chain before IsDestroy is read.
    reason = ActionBlockReasonCityDestroy::NoCityInTile;
  } else if (city->IsDestroy.Get()) {
    reason = ActionBlockReasonCityDestroy::DestroyedCity;
  } else if (GameStateExtention::HasEnemyUnitOnTile(gameState, playerId, tile, enemy, false)) {
    reason = ActionBlockReasonCityDestroy::EnemyUnitInTile;
  } else {
    reason = ActionBlockReasonCityDestroy::None;
    return true;
  }
  return false;
}

DestroyRulesDetail CityDestroyRules::DestroyCity(GameState& gameState, const PlayerId& playerId,
                                                 const Common::Guid& unitId, const Tile& tile) {
  // The city is dereferenced without a test, so the tile must hold one.
  const auto city = GameStateExtention::GetCityInTile(gameState, tile);
  Player& attacker = *GameStateExtention::GetPlayer(gameState, playerId);
  const Player& owner = *GameStateExtention::GetPlayer(gameState, city->PlayerId);
  attacker.Units.Get(unitId)->RoundData->IsDestroyCity = true;
  // Statistics are told while the city is not yet marked destroyed; moving this below the mark
  // would change the state they are handed.
  attacker.StatisticsManager->OnDestroyCity(owner, *city, gameState);
  // CityRewardPerDestroyRules::Validate looks for the id in this collection, so without this entry
  // no reward could be claimed for the city.
  attacker.DestroyedCityInfo->RewardPerDestroyCity.Add(city->Id());
  city->IsDestroy.Set(true);
  DestroyRulesDetail detail;
  detail.CityId = city->Id();
  detail.LastOwnedPlayer = owner.Id;
  return detail;
}

}  // namespace Torvane::CoreGameLogic::CoreRules::Cities
