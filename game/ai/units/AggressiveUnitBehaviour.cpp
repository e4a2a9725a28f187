/*
 * Gives a bot's aggressive units their orders by passing one shrinking list through a fixed chain
 * of steps. Each step removes the units it has dealt with, so a unit is handled by the first step
 * that fits it, and DoInvadingActions gets the rest. The enemy cities are gathered anew in every
 * Action and sorted again for each marching unit. Moving, capturing and occupancy lookups come
 * from UnitBehaviour.
 */
#include "ai/units/AggressiveUnitBehaviour.h"

#include <algorithm>

#include "ai/core/AiLogger.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/map/MapData.h"
#include "rules/geometry/AroundTilesRules.h"
#include "rules/units/SelectClosestUnitForTile.h"

namespace Torvane::CoreGameLogic::AILogic::UnitsActions {

using namespace CommonsEntity::CoreGame;
using Core::AiLogger;

namespace {

void RemoveUnit(UnitBehaviour::Units& units, const std::shared_ptr<Unit>& unit) {
  std::erase(units, unit);
}

}  // namespace

// PrepareEnemiesCitiesCollection has to run before DoInvadingActions, which takes its targets from
// the list filled there.
void AggressiveUnitBehaviour::Action(Units& aggressiveUnits) {
  DoProtectCityAndRemoveFromList(aggressiveUnits);
  DoColonyGuardsActionAndRemoveFromList(aggressiveUnits);
  PrepareEnemiesCitiesCollection();
  DoCaptureActionsAndRemoveFromList(aggressiveUnits);
  DoRuinsInvaderActionsAndRemoveFromList(aggressiveUnits);
  DoInvadingActions(aggressiveUnits);
}

// The guards for all cities are picked before the first one moves, so the choice rests on where
// the units stood at the start.
void AggressiveUnitBehaviour::DoColonyGuardsActionAndRemoveFromList(Units& aggressiveUnits) {
  for (const auto& [unit, city] : SelectColonyGuards(aggressiveUnits)) {
    AiLogger::Log(UnitSource(*unit), "colony guard for city" + city->Position.ToString());
    MoveIntoOrNearCity(*unit, *city);
  }
}

// A chosen guard leaves the list at once and cannot serve two cities: with one unit and two
// threatened cities, the first in the order of Cities gets it.
std::vector<AggressiveUnitBehaviour::CityUnit> AggressiveUnitBehaviour::SelectColonyGuards(Units& aggressiveUnits) {
  std::vector<CityUnit> guards;
  for (const auto& [id, city] : player.Player->Cities) {
    const bool near = IsEnemyNearCity(city->Position);
    AiLogger::Log("Colony Guard", "City " + city->Position.ToString() + " hasEnemyNear= " + AiLogger::BoolText(near));
    if (!near) continue;
    auto guard = SelectColonyGuard(*city, aggressiveUnits);
    if (guard && guard != Unit::None()) guards.push_back({guard, city});
  }
  return guards;
}

std::shared_ptr<Unit> AggressiveUnitBehaviour::SelectColonyGuard(const City& city, Units& aggressiveUnits) {
  if (aggressiveUnits.empty()) return Unit::None();
  auto guard = CoreRules::SelectClosestUnitForTile::SelectWithLargestHp(aggressiveUnits, city.Position);
  RemoveUnit(aggressiveUnits, guard);
  return guard;
}

bool AggressiveUnitBehaviour::IsEnemyNearCity(const Tile& position) const {
  bool near = false;
  const auto& occupied = Occupancy();
  CoreRules::AroundTilesRules::ForEachAroundTile(position.X, position.Y, 1, 2, gameState.Map->Width,
                                                 gameState.Map->Height, [&](std::int32_t x, std::int32_t y) {
                                                   // The walk goes on after a hit; without this return
                                                   // a later empty tile would set near back to false.
                                                   if (near) return;
                                                   const Player* owner = nullptr;
                                                   // The null test comes first, so owner is read just
                                                   // when a unit was found. Units of a CityBot player
                                                   // do not count as a threat.
                                                   near = occupied.FirstForeignUnit(Tile(x, y), &owner) != nullptr &&
                                                          owner->TypePlayer != TypePlayerEnum::CityBot;
                                                 });
  return near;
}

// Nothing fills a recruiting plan in the regular planning, so a guard always heads into its city.
void AggressiveUnitBehaviour::MoveIntoOrNearCity(Unit& unit, const City& city) { MoveToTile(unit, city.Position); }

void AggressiveUnitBehaviour::PrepareEnemiesCitiesCollection() {
  enemiesCities.clear();
  for (const auto& enemy : player.PlayerAlliances.Enemies) {
    for (const auto& [id, city] : enemy->Cities) enemiesCities.push_back(city);
  }
}

void AggressiveUnitBehaviour::DoCaptureActionsAndRemoveFromList(Units& aggressiveUnits) {
  // The predicate gives the order itself, which works because erase_if calls it exactly once per
  // unit.
  std::erase_if(aggressiveUnits, [this](const auto& unit) {
    if (!IsUnitCanCaptureEnemyCity(*unit)) return false;
    CaptureCity(*unit);
    return true;
  });
}

void AggressiveUnitBehaviour::DoRuinsInvaderActionsAndRemoveFromList(Units& aggressiveUnits) {
  std::erase_if(aggressiveUnits, [this](const auto& unit) {
    if (!IsCanCaptureRuin(*unit)) return false;
    CaptureRuinAction(*unit);
    return true;
  });
  for (const auto& [unit, ruin] : SelectRuinsInvaders(aggressiveUnits)) {
    AiLogger::Log(UnitSource(*unit), "move to ruin in pos: " + ruin.ToString());
    MoveToTile(*unit, ruin);
    // The unit leaves the list whatever MoveToTile returned, so DoInvadingActions gives it no
    // second order.
    RemoveUnit(aggressiveUnits, unit);
  }
}

std::vector<AggressiveUnitBehaviour::RuinsUnit> AggressiveUnitBehaviour::SelectRuinsInvaders(
    const Units& aggressiveUnits) {
  std::vector<RuinsUnit> invaders;
  for (const auto& unit : aggressiveUnits) {
    const auto ruin = GetRuinsNearUnit(*unit);
    if (ruin == Tile::None) continue;
    int index = -1;
    if (HasInvadersForRuins(invaders, ruin, index)) {
      const auto& entry = invaders[static_cast<std::size_t>(index)];
      // On equal health the earlier unit keeps the ruin. With healths 5, 8 and 8 for one ruin, the
      // first 8 replaces the 5 and the second 8 is passed over. Units that lose out stay in
      // aggressiveUnits and march later.
      if (entry.unit->RealAttribute->Health >= unit->RealAttribute->Health) continue;
      AiLogger::Log(UnitSource(*entry.unit), "don't move to ruin in pos: " + ruin.ToString() +
                                                 " because has more suitable unit" + unit->Position.ToString());
      // entry refers into invaders, so the log line above has to come before this erase.
      invaders.erase(invaders.begin() + index);
    }
    invaders.push_back({unit, ruin});
  }
  return invaders;
}

bool AggressiveUnitBehaviour::HasInvadersForRuins(const std::vector<RuinsUnit>& list, const Tile& tile, int& index) {
  index = -1;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].ruinPosition == tile) {
      index = static_cast<int>(i);
      return true;
    }
  }
  return false;
}

void AggressiveUnitBehaviour::DoInvadingActions(Units& aggressiveUnits) {
  for (const auto& unit : aggressiveUnits) DoInvadingAction(*unit);
}

void AggressiveUnitBehaviour::DoInvadingAction(Unit& unit) {
  nearestFirst.Sort(enemiesCities, unit.Position, [](const auto& city) -> const Tile& { return city->Position; });
  if (enemiesCities.empty()) {
    AiLogger::Log("where is no enemies city");
    return;
  }
  for (const auto& city : enemiesCities) {
    AiLogger::Log(UnitSource(unit), "moving to closest city " + city->Position.ToString());
    // The first successful move ends the search; a failed one leads on to the next nearest city,
    // and water is tried when none works.
    if (MoveToTile(unit, city->Position)) return;
  }
  MoveToWaterTile(unit);
}

}  // namespace Torvane::CoreGameLogic::AILogic::UnitsActions
