/*
 * Numbers the crate kinds and pairs each with the text name passed to the enum macro.
 */
#pragma once
// Crate kinds.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::RewardContainers {

enum class CrateTypeEnum : std::int32_t {
  // Unlike ChestType, zero means no crate, so a value-initialized field does not name a real kind.
  None = 0,
  SuperTrove = 1,
  MegaTrove = 2,
  EpicTrove = 3,
  LegendaryTrove = 4,
  RawPvpBattle = 5,
};

TORVANE_ENUM(CrateTypeEnum, "Torvane.CommonsEntity.RewardContainers.CrateTypeEnum", "Torvane.CommonsEntity",
            {CrateTypeEnum::None, "None"}, {CrateTypeEnum::SuperTrove, "SuperTrove"},
            {CrateTypeEnum::MegaTrove, "MegaTrove"}, {CrateTypeEnum::EpicTrove, "EpicTrove"},
            {CrateTypeEnum::LegendaryTrove, "LegendaryTrove"},
            {CrateTypeEnum::RawPvpBattle, "RawPvpBattle"});

}  // namespace Torvane::CommonsEntity::RewardContainers
