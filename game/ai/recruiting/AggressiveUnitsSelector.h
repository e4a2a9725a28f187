#pragma once
// The melee land units a city can recruit: not water units, and aggressive by the AI's rule.
#include "ai/recruiting/SelectorUnitFromRecrutingGroup.h"

namespace Torvane::CoreGameLogic::AILogic::CreatingUnits {

class AggressiveUnitsSelector final : public SelectorUnitFromRecrutingGroup {
 public:
  using SelectorUnitFromRecrutingGroup::SelectorUnitFromRecrutingGroup;

 protected:
  bool IsAllowedUnitInRecrutingGroup(const City& city, UnitTypeEnum unitType,
                                     const UnitAttribute& unitAttribute) const override;
};

}  // namespace Torvane::CoreGameLogic::AILogic::CreatingUnits
