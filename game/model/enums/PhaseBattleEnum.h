/*
 * Numbers the turn phases from 0 and pairs each with its name.
 */
#pragma once
// Phases of a turn.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame {

// Planning is 0, so a zero-initialized phase is Planning. The last value covers receiving, melee
// and upkeep as one phase.
enum class PhaseBattleEnum : std::int32_t {
  Planning = 0,
  MoveAndSync = 1,
  Gap = 2,
  GapReceiveAndMeleeAndUpkeep = 3,
};

TORVANE_ENUM(PhaseBattleEnum, "Torvane.CommonsEntity.CoreGame.PhaseBattleEnum", "Torvane.CommonsEntity",
            {PhaseBattleEnum::Planning, "Planning"}, {PhaseBattleEnum::MoveAndSync, "MoveAndSync"},
            {PhaseBattleEnum::Gap, "Gap"},
            {PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep, "GapReceiveAndMeleeAndUpkeep"});

}  // namespace Torvane::CommonsEntity::CoreGame
