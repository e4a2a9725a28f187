/*
 * Directs a raid's aggressive units in two steps: guards are sent to the colonies first, then the
 * units in the list go for the land owner's units. Both steps act through MoveToTile, and random
 * draws decide which target a unit tries first.
 */
#include "ai/raid/AggressiveUnitRaidsBehaviour.h"

#include <stdexcept>

#include "ai/core/AiLogger.h"
#include "ai/recruiting/AiRecrutingAgenda.h"
#include "app_base/RandomGenerator.h"
#include "model/enums/TypePlayerEnum.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"

namespace Torvane::CoreGameLogic::AILogic::UnitsActions {

using namespace CommonsEntity::CoreGame;
using Core::AiLogger;
using Torvane::Core::RandomGenerator;

void AggressiveUnitRaidsBehaviour::Action(Units& aggressiveUnits) {
  DoColonyGuardsWithPlan(aggressiveUnits);
  DoAttackingActions(aggressiveUnits);
}

void AggressiveUnitRaidsBehaviour::DoColonyGuardsWithPlan(Units& aggressiveUnits) {
  for (const auto& [unit, city] : SelectColonyGuards(aggressiveUnits)) {
    AiLogger::Log(UnitSource(*unit), "colony guard for city" + city->Position.ToString());
    MoveIntoOrNearCityWithPlan(*unit, *city);
  }
}

// A city that recruits this turn needs its own tile for the recruit: its guard waits beside it.
void AggressiveUnitRaidsBehaviour::MoveIntoOrNearCityWithPlan(Unit& unit, const City& city) {
  Tile target = city.Position;
  if (aiRecrutingAgenda.HasPlanForCity(city.Id())) {
    target = GetAvailableToMoveTileNearTile(unit, city.Position);
    // With no free tile near the city the guard gets no move here, rather than taking the
    // recruit's tile.
    if (target == Tile::None) return;
  }
  MoveToTile(unit, target);
}

void AggressiveUnitRaidsBehaviour::DoAttackingActions(Units& aggressiveUnits) {
  for (const auto& unit : aggressiveUnits) DoAttackingActions(*unit);
}

void AggressiveUnitRaidsBehaviour::DoAttackingActions(Unit& unit) {
  std::vector<std::shared_ptr<Unit>> targets;
  // The list is a copy made afresh for each unit, so dropping a target affects neither the owner's
  // Units nor the next unit's choice.
  for (const auto& [id, target] : getLandOwnerPlayer()->Units) targets.push_back(target);
  // Each failed try drops its target, so this ends after at most one try per target.
  while (!targets.empty()) {
    // One draw is made per try: with three targets and every move failing, the draws are over 3, 2
    // and then 1 entries. An owner without units costs no draw.
    const auto index = static_cast<std::size_t>(RandomGenerator::GetRandom(static_cast<std::int32_t>(targets.size())));
    if (MoveToTile(unit, targets[index]->Position)) return;
    targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

std::shared_ptr<Player> AggressiveUnitRaidsBehaviour::getLandOwnerPlayer() const {
  for (const auto& [id, candidate] : gameState.Players) {
    // The first match in the order of Players wins, should several players qualify.
    if (!(id == player.Id()) && candidate->TypePlayer != TypePlayerEnum::CityBot) return candidate;
  }
  // The caller dereferences the result at once, so a missing owner is reported by this exception
  // and not by a null pointer.
  throw std::runtime_error("No land owner in the raid: the state has no player but the bot and city bots");
}

}  // namespace Torvane::CoreGameLogic::AILogic::UnitsActions
