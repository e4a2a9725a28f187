/*
 * Numbers the ways a match can be complete, with 0 for none, and pairs each with its name.
 */
#pragma once
// Whether and how a match has ended.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame::CoreGameEnums {

// A zero-initialized status is None, so any test for a finished match can compare against None.
enum class CompleteStatusEnum : std::int32_t {
  None = 0,
  ExistWinner = 1,
  EndRounds = 2,
  AfterWin = 3,
};

TORVANE_ENUM(CompleteStatusEnum, "Torvane.CommonsEntity.CoreGame.CoreGameEnums.CompleteStatusEnum", "Torvane.CommonsEntity",
            {CompleteStatusEnum::None, "None"}, {CompleteStatusEnum::ExistWinner, "ExistWinner"},
            {CompleteStatusEnum::EndRounds, "EndRounds"},
            {CompleteStatusEnum::AfterWin, "AfterWin"});

}  // namespace Torvane::CommonsEntity::CoreGame::CoreGameEnums
