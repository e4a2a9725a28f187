/*
 * Switches a unit between its land kind and a vessel to suit the tile it stands on.
 * IsChangeTypeAfterMove only decides and ChangeTypeAfterMove carries the switch out, so the first
 * is asked before the second, and Position must already hold the new tile for both. Boarding
 * stores the land kind and a copy of its live values on the unit, and landing reads them back.
 */
#include "rules/units/ChangeTypeUnitAfterMoveRules.h"

#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapQueries.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitExt.h"
#include "rules/units/UnitRecords.h"

namespace Torvane::CoreGameLogic::CoreRules {

namespace {
using namespace CommonsEntity::CoreGame;
using CoreGameEnums::UnitTypeEnum;
using CoreGameEnums::UnitTypeEnumExtension;

bool IsWaterTile(const GameState& gameState, const Tile& tile) {
  return CommonsEntity::Map::TerrainExtensions::IsWater(gameState.Map->MapCells.Get(tile)->TerrainTypeCell);
}

bool IsWaterKind(const GameState& gameState, const Player& owner, UnitTypeEnum type) {
  return UnitTypeEnumExtension::IsWaterUnit(type, *gameState.GameSettings->Units, owner);
}

bool HasPirateB(const std::shared_ptr<UnitAttribute>& attribute) {
  return attribute && attribute->Ability && attribute->Ability->IsPirateB;
}

}  // namespace

bool ChangeTypeUnitAfterMoveRules::IsChangeTypeAfterMove(const GameState& gameState, const Unit& unit) {
  const Player& owner = *gameState.Players.At(unit.PlayerId);
  const bool tileIsWater = IsWaterTile(gameState, unit.Position);
  const bool unitIsWater = IsWaterKind(gameState, owner, unit.UnitType);
  const UnitTypeEnum startType = unit.RoundData->StartRoundTypeUnit;
  // With no kind recorded for the start of the round, the current kind stands in, which rules out
  // the vessel comparison below.
  const bool startedAsWater = startType != UnitTypeEnum::None ? IsWaterKind(gameState, owner, startType) : unitIsWater;
  if (unitIsWater != tileIsWater) return true;
  // A unit that became a vessel during this round changes again only if its origin now calls for
  // another one: an ArrowShip whose origin lacks IsPirateB gives Boat, so the answer is true. One
  // that began the round as a vessel keeps its kind.
  if (unitIsWater && tileIsWater && !startedAsWater) return GetUnitWaterType(gameState, unit) != unit.UnitType;
  return false;
}

void ChangeTypeUnitAfterMoveRules::ChangeTypeAfterMove(const GameState& gameState, Unit& unit) {
  const Player& owner = *gameState.Players.At(unit.PlayerId);
  // Only a water kind off the water is restored. A land kind on land would take the boat branch
  // too, hence the need to ask IsChangeTypeAfterMove first.
  if (IsWaterTile(gameState, unit.Position) || !IsWaterKind(gameState, owner, unit.UnitType)) {
    ChangeTypeUnitToBoat(gameState, unit);
  } else {
    RestoreTypeUnit(gameState, unit);
  }
  unit.RoundData->IsChangeType = true;
}

// Reads the stored origin values, not the live ones, so they must be recorded before this is
// called for a unit that is boarding.
UnitTypeEnum ChangeTypeUnitAfterMoveRules::GetUnitWaterType(const GameState&, const Unit& unit) {
  return HasPirateB(unit.OriginTypeRealAttribute) ? UnitTypeEnum::ArrowShip : UnitTypeEnum::Boat;
}

void ChangeTypeUnitAfterMoveRules::RestoreTypeUnit(const GameState&, Unit& unit) {
  unit.UnitType = unit.OriginType;
  // ChangeTypeUnitToBoat leaves the live record of such a unit in place, so there are no land
  // values to bring back.
  if (HasPirateB(unit.RealAttribute)) return;
  // Saved before the record is replaced: a unit stored with 10 hit points and reduced to 6 at sea
  // lands with 6.
  const std::int32_t health = unit.RealAttribute->Health;
  // The unit's own copy of its origin values, so the live and the kept origin values stay two
  // records as they are on a new unit.
  unit.RealAttribute = UnitRecords::Copy(unit.OriginTypeRealAttribute);
  unit.RealAttribute->Health = health;
}

void ChangeTypeUnitAfterMoveRules::ChangeTypeUnitToBoat(const GameState& gameState, Unit& unit) {
  const Player& owner = *gameState.Players.At(unit.PlayerId);
  // The origin is recorded only while the unit is still a land kind. Doing it for a vessel would
  // overwrite the land values with the boat's, and landing could no longer restore them.
  if (!IsWaterKind(gameState, owner, unit.UnitType)) {
    unit.OriginType = unit.UnitType;
    unit.OriginTypeRealAttribute = UnitRecords::Copy(unit.RealAttribute);
  }
  const UnitTypeEnum startType = unit.RoundData->StartRoundTypeUnit;
  // A unit that began the round as a vessel returns to that same kind, even if it was ashore in
  // between.
  const UnitTypeEnum newType = startType == UnitTypeEnum::None || !IsWaterKind(gameState, owner, startType)
                                   ? GetUnitWaterType(gameState, unit)
                                   : startType;
  unit.UnitType = newType;
  if (!HasPirateB(unit.RealAttribute)) {
    // The vessel's values are taken at the player's level of the origin kind, not of the vessel
    // kind.
    unit.RealAttribute =
        gameState.GameSettings->Units->GetUnitAttributeCopyObject(newType, UnitRecords::LevelOf(owner, unit.OriginType));
  }
  const UnitAttribute& origin = *unit.OriginTypeRealAttribute;
  if (origin.Ability && unit.RealAttribute->Ability) {
    if (origin.Ability->IsPirateA) unit.RealAttribute->Ability->IsPirateA = true;
    if (origin.Ability->IsPirateB) unit.RealAttribute->Ability->IsPirateB = true;
  }
  // These two replace the vessel's own figures. For a unit boarding from land the origin was
  // copied just above, so 7 hit points ashore are 7 afloat.
  unit.RealAttribute->PopulationCost = origin.PopulationCost;
  unit.RealAttribute->Health = origin.Health;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
