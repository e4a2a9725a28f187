/*
 * Passes set-up calls on to the unit factory, the recruiting rules and the rules that change a
 * unit's type after a move. It keeps no state and checks only whether a city was given.
 */
#include "turn_engine/setup/SetupUnits.h"

#include "rules/units/ChangeTypeUnitAfterMoveRules.h"
#include "rules/units/CreateUnitRules.h"
#include "rules/units/UnitFactory.h"

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

std::shared_ptr<SetupUnits::Unit> SetupUnits::GenerateUnit(UnitTypeEnum type, Player& player, const Tile& position,
                                                           const Common::Guid& unitId, City* city,
                                                           const CommonsEntity::GameSettings::GameStateSettings& settings) {
  // The factory takes the city by reference, so the null test has to come before the dereference;
  // a null city selects the overload without one.
  if (city != nullptr) return UnitFactory::GenerateUnit(type, player, position, unitId, *city, settings);
  return UnitFactory::GenerateUnit(type, player, position, unitId, settings);
}

std::shared_ptr<SetupUnits::Unit> SetupUnits::CreateUnit(GameState& gameState, Player& player, City& city,
                                                         UnitTypeEnum type, const Common::Guid& unitId) {
  // The optional argument before the type is left empty, so set-up chooses no value for it.
  return CreateUnitRules::CreateUnit(gameState, player, city, std::nullopt, type, unitId);
}

void SetupUnits::ChangeTypeAfterMove(const GameState& gameState, Unit& unit) {
  ChangeTypeUnitAfterMoveRules::ChangeTypeAfterMove(gameState, unit);
}

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
