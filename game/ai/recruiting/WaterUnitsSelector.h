#pragma once
// The warships a city with a port can recruit: water units other than the carrier Boat.
#include "ai/recruiting/SelectorUnitFromRecrutingGroup.h"

namespace Torvane::CoreGameLogic::AILogic::CreatingUnits {

class WaterUnitsSelector final : public SelectorUnitFromRecrutingGroup {
 public:
  using SelectorUnitFromRecrutingGroup::SelectorUnitFromRecrutingGroup;

 protected:
  bool IsAllowedUnitInRecrutingGroup(const City& city, UnitTypeEnum unitType,
                                     const UnitAttribute& unitAttribute) const override;
};

}  // namespace Torvane::CoreGameLogic::AILogic::CreatingUnits
