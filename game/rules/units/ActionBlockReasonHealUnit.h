#pragma once
// Why a unit is not healed at the end of the round (None: it is).
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CoreGameLogic::CoreRules {

enum class ActionBlockReasonHealUnit : std::int32_t {
  None = 0,
  IsNotCalled = 1,
  NoNeedHeal = 2,
  DeadBeforeHeal = 3,
  WasOnBattle = 4,
};

TORVANE_ENUM(ActionBlockReasonHealUnit, "Torvane.CoreGameLogic.CoreRules.ActionBlockReasonHealUnit",
             "Torvane.CoreGameLogic", {ActionBlockReasonHealUnit::None, "None"},
             {ActionBlockReasonHealUnit::IsNotCalled, "IsNotCalled"},
             {ActionBlockReasonHealUnit::NoNeedHeal, "NoNeedHeal"},
             {ActionBlockReasonHealUnit::DeadBeforeHeal, "DeadBeforeHeal"},
             {ActionBlockReasonHealUnit::WasOnBattle, "WasOnBattle"});

}  // namespace Torvane::CoreGameLogic::CoreRules
