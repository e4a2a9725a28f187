// The tests of the three recruiting groups, side by side.
#include "ai/recruiting/AggressiveUnitsSelector.h"
#include "ai/recruiting/SupportUnitsSelector.h"
#include "ai/recruiting/WaterUnitsSelector.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitAttribute.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/unit/UnitExt.h"

namespace Torvane::CoreGameLogic::AILogic::CreatingUnits {

using namespace CommonsEntity::CoreGame;
using CoreGameEnums::UnitTypeEnum;

namespace {

// Both land selectors use this one test, one of them negated, so a land kind belongs to exactly
// one of the two groups.
bool IsAggressive(const GameState& gameState, const Player& player, UnitTypeEnum type) {
  return CoreGameEnums::UnitTypeEnumExtension::IsAgressiveUnit(type, *gameState.GameSettings->Units,
                                                               *gameState.GameSettings->Core->AISettings, player);
}

}  // namespace

// The city is left unnamed because the answer depends on the kind and the player alone. Cost,
// technology and population are checked by the base class before it asks.
bool AggressiveUnitsSelector::IsAllowedUnitInRecrutingGroup(const City&, UnitTypeEnum unitType,
                                                            const UnitAttribute& unitAttribute) const {
  return !unitAttribute.IsWaterUnit() && IsAggressive(gameState, player, unitType);
}

// The exact complement of the aggressive test among land kinds: whatever is turned down there for
// not being aggressive is accepted here.
bool SupportUnitsSelector::IsAllowedUnitInRecrutingGroup(const City&, UnitTypeEnum unitType,
                                                         const UnitAttribute& unitAttribute) const {
  return !unitAttribute.IsWaterUnit() && !IsAggressive(gameState, player, unitType);
}

// The one group that looks at the city: without a port, or with no buildings at all, the answer is
// false for every kind. Boat is ruled out by name, so being a water unit is not enough.
bool WaterUnitsSelector::IsAllowedUnitInRecrutingGroup(const City& city, UnitTypeEnum unitType,
                                                       const UnitAttribute& unitAttribute) const {
  bool hasPort = false;
  for (const auto& [id, building] : city.Buildings) {
    hasPort = hasPort || building->TypeBuilding == CoreGameEnums::BuildingTypeEnum::Port;
  }
  return hasPort && unitType != UnitTypeEnum::Boat && unitAttribute.IsWaterUnit();
}

}  // namespace Torvane::CoreGameLogic::AILogic::CreatingUnits
