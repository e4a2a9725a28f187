#pragma once
// The deck choice of a city's summoning: of the deck's types that the rules would let the city
// recruit now (land units only, as no port is named), the one with the highest cost.
#include <vector>

#include "ai/cities/CitySummonActions.h"

namespace Torvane::CoreGameLogic::AILogic::CityActions {

class CityDeployActions : public CitySummonActions {
 public:
  using CitySummonActions::CitySummonActions;

  UnitTypeEnum GetAvailbleUnitType(const CommonsEntity::CoreGame::City& city) override;
  // The deck's types, in deck order, that pass the recruiting validation in the city; empty
  // when the city's population is at its limit.
  std::vector<UnitTypeEnum> GetAvailableRegularUnitList(const CommonsEntity::CoreGame::City& city) const;
};

}  // namespace Torvane::CoreGameLogic::AILogic::CityActions
