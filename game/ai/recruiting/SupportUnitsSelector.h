#pragma once
// The other land units a city can recruit: not water units and not aggressive.
#include "ai/recruiting/SelectorUnitFromRecrutingGroup.h"

namespace Torvane::CoreGameLogic::AILogic::CreatingUnits {

class SupportUnitsSelector final : public SelectorUnitFromRecrutingGroup {
 public:
  using SelectorUnitFromRecrutingGroup::SelectorUnitFromRecrutingGroup;

 protected:
  bool IsAllowedUnitInRecrutingGroup(const City& city, UnitTypeEnum unitType,
                                     const UnitAttribute& unitAttribute) const override;
};

}  // namespace Torvane::CoreGameLogic::AILogic::CreatingUnits
