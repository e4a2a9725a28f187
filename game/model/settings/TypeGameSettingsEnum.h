/*
 * Numbers the kinds of settings part and registers the text name of each, the name on which a
 * part's file name is built.
 */
#pragma once
// The settings parts; a part's file is named after its kind followed by "Settings".
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::GameSettings {

enum class TypeGameSettingsEnum : std::int32_t {
  None = 0,
  BattleReward = 1,
  // CoreContainer is the part that TorvaneGameSettings holds as a member; single core sets, the
  // Core kind, sit inside it under their names and have no member of their own in the root.
  CoreContainer = 2,
  Core = 3,
  Land = 4,
  Map = 5,
  Meta = 6,
  RewardContainer = 7,
  Units = 8,
  Journey = 9,
  MetaBuildings = 10,
  Conquest = 11,
  Shop = 12,
  EloRating = 13,
  AdsRewards = 14,
};

// The strings have to stay in step with the part files: BattleReward, for example, belongs to a
// file named BattleRewardSettings.
TORVANE_ENUM(TypeGameSettingsEnum, "Torvane.CommonsEntity.GameSettings.TypeGameSettingsEnum", "Torvane.CommonsEntity",
            {TypeGameSettingsEnum::None, "None"},
            {TypeGameSettingsEnum::BattleReward, "BattleReward"},
            {TypeGameSettingsEnum::CoreContainer, "CoreContainer"},
            {TypeGameSettingsEnum::Core, "Core"}, {TypeGameSettingsEnum::Land, "Land"},
            {TypeGameSettingsEnum::Map, "Map"}, {TypeGameSettingsEnum::Meta, "Meta"},
            {TypeGameSettingsEnum::RewardContainer, "RewardContainer"},
            {TypeGameSettingsEnum::Units, "Units"}, {TypeGameSettingsEnum::Journey, "Journey"},
            {TypeGameSettingsEnum::MetaBuildings, "MetaBuildings"},
            {TypeGameSettingsEnum::Conquest, "Conquest"}, {TypeGameSettingsEnum::Shop, "Shop"},
            {TypeGameSettingsEnum::EloRating, "EloRating"},
            {TypeGameSettingsEnum::AdsRewards, "AdsRewards"});

}  // namespace Torvane::CommonsEntity::GameSettings
