/*
 * Numbers the rewards, with 0 for none, and pairs each with its name.
 */
#pragma once
// Rewards for destroying a city.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame::CoreGameEnums {

// Unit and Champion are separate values, so code that handles one does not cover the other. The
// numbers are unrelated to those of RewardsCityTypeEnum.
enum class RewardPerDestroyCityEnum : std::int32_t {
  None = 0,
  BattleBonus = 1,
  SummonToken = 2,
  Unit = 3,
  Champion = 4,
};

TORVANE_ENUM(RewardPerDestroyCityEnum, "Torvane.CommonsEntity.CoreGame.CoreGameEnums.RewardPerDestroyCityEnum", "Torvane.CommonsEntity",
            {RewardPerDestroyCityEnum::None, "None"},
            {RewardPerDestroyCityEnum::BattleBonus, "BattleBonus"},
            {RewardPerDestroyCityEnum::SummonToken, "SummonToken"},
            {RewardPerDestroyCityEnum::Unit, "Unit"},
            {RewardPerDestroyCityEnum::Champion, "Champion"});

}  // namespace Torvane::CommonsEntity::CoreGame::CoreGameEnums
