#pragma once
// The recruiting plan of one planning phase: one unit kind per city of the bot, chosen city by
// city (nearest to an enemy first). It only plans: nothing is created or paid here, so every
// city is judged against the same coins.
#include <map>
#include <optional>

#include "ai/core/AiModule.h"
#include "ai/recruiting/RegularUnitsSelector.h"

namespace Torvane::CoreGameLogic::AILogic::CreatingUnits {

class AiRecrutingAgenda : public Core::AiModule {
 public:
  using City = CommonsEntity::CoreGame::City;
  using UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

  using AiModule::AiModule;

  void ClearTurnPlan() { turnRecrutingPlan.clear(); }
  void CalculateCitiesRecruting();
  bool HasPlanForCity(const Common::Guid& cityId) const { return turnRecrutingPlan.contains(cityId); }
  // The kind planned for the city; None without a plan.
  UnitTypeEnum PlannedUnit(const Common::Guid& cityId) const;

 private:
  void CalculateCityRecruting(const City& city);
  void AddUnitToRecrutingCityPlan(const City& city);
  void CreateRegularUnit(const City& city);

  std::map<Common::Guid, UnitTypeEnum> turnRecrutingPlan;
  std::optional<RegularUnitsSelector> regularUnitsSelector;
};

}  // namespace Torvane::CoreGameLogic::AILogic::CreatingUnits
