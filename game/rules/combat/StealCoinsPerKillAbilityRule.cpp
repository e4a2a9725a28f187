/*
 * Pays a unit's owner for a kill. Apply adds the coins without testing the flag, so a caller asks
 * Validate first.
 */
#include "rules/combat/StealCoinsPerKillAbilityRule.h"

#include "model/queries/GameStateExtention.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace Torvane::CoreGameLogic::CoreRules::Abilities {

using namespace CommonsEntity::CoreGame;

bool StealCoinsPerKillAbilityRule::Validate(const Unit& unit) {
  return unit.RealAttribute->Ability->IsStealCoinsPerKill;
}

void StealCoinsPerKillAbilityRule::Apply(GameState& gameState, const Unit& unit) {
  // The pointer is dereferenced directly, so unit.PlayerId must name a player of this state.
  Player& owner = *GameStateExtention::GetPlayer(gameState, unit.PlayerId);
  owner.Coins.SetValue(owner.Coins.GetValue() + unit.RealAttribute->Ability->CountStealCoinsPerKill);
}

}  // namespace Torvane::CoreGameLogic::CoreRules::Abilities
