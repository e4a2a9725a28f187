/*
 * Builds units from the settings and registers them. Both GenerateUnit overloads end in one local
 * function, which takes the attribute for the player's level of the kind, has CreateUnitObject
 * make a bare unit from it, then sets owner, tile, health and id. Only a finished unit is handed
 * to the player and, when there is one, to the city, which lists it by id alone.
 */
#include "rules/units/UnitFactory.h"

#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/city/City.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "rules/units/UnitRecords.h"

namespace Torvane::CoreGameLogic::CoreRules {

namespace {
using namespace CommonsEntity::CoreGame;
using CoreGameEnums::UnitTypeEnum;

std::shared_ptr<Unit> Generate(UnitTypeEnum type, Player& player, const Tile& position, const Common::Guid& unitId,
                               City* city, const CommonsEntity::GameSettings::GameStateSettings& settings,
                               std::optional<std::int32_t> populationCost) {
  auto attribute = settings.Units->GetUnitAttributeCopyObject(type, UnitRecords::LevelOf(player, type));
  auto unit = UnitFactory::CreateUnitObject(type, attribute);
  unit->PlayerId = player.Id;
  if (city != nullptr) unit->CityId = city->Id();
  // Changes this unit's RealAttribute only; Attribute and OriginTypeRealAttribute keep the cost
  // from the settings. A passed 0 still counts as a cost, since the test is whether a value was
  // given.
  if (populationCost) unit->RealAttribute->PopulationCost = *populationCost;
  unit->Position = position;
  // Where the unit stands is where it began the round: walks of other units treat round-start
  // tiles of enemies as stops, so a made-up start tile would stop them somewhere else.
  unit->RoundData->StartRoundPosition = position;
  unit->RealAttribute->Health = unit->Attribute->Health;
  unit->Id = unitId;
  // Needs the id set above. It comes before the city's list because a duplicate id fails here, and
  // the city must not list a unit the player did not take.
  PlayersUnitsManagment::AddUnit(player, unit);
  if (city != nullptr) city->Units.Add(unit->Id);
  return unit;
}

}  // namespace

std::shared_ptr<Unit> UnitFactory::GenerateUnit(UnitTypeEnum type, Player& player, const Tile& position,
                                                const Common::Guid& unitId, City& city,
                                                const CommonsEntity::GameSettings::GameStateSettings& settings,
                                                std::optional<std::int32_t> populationCost) {
  return Generate(type, player, position, unitId, &city, settings, populationCost);
}

std::shared_ptr<Unit> UnitFactory::GenerateUnit(UnitTypeEnum type, Player& player, const Tile& position,
                                                const Common::Guid& unitId,
                                                const CommonsEntity::GameSettings::GameStateSettings& settings,
                                                std::optional<std::int32_t> populationCost) {
  return Generate(type, player, position, unitId, nullptr, settings, populationCost);
}

std::shared_ptr<Unit> UnitFactory::CreateUnitObject(UnitTypeEnum type, const std::shared_ptr<UnitAttribute>& attribute) {
  auto unit = std::make_shared<Unit>();
  unit->OriginType = type;
  unit->UnitType = type;
  unit->RoundData->StartRoundTypeUnit = type;
  // Three separate copies, so that a later write to RealAttribute, such as the population cost in
  // Generate, reaches neither the other two nor the caller's attribute. A null attribute leaves
  // all three null.
  unit->Attribute = UnitRecords::Copy(attribute);
  unit->RealAttribute = UnitRecords::Copy(attribute);
  unit->OriginTypeRealAttribute = UnitRecords::Copy(attribute);
  return unit;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
