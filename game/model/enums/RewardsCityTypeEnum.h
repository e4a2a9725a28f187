/*
 * Numbers the level-up rewards 0 to 8 and pairs each with its name.
 */
#pragma once
// Rewards offered when a city levels up.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame::CoreGameEnums {

// Zero is a real reward, Workshop, and there is no empty value. A reward not yet chosen needs its
// own marker, or it reads as Workshop; RewardPerDestroyCityEnum differs, as its zero is None.
enum class RewardsCityTypeEnum : std::int32_t {
  Workshop = 0,
  AncientMap = 1,
  Barracks = 2,
  Settlers = 3,
  CityWalls = 4,
  Harvest = 5,
  Festival = 6,
  Summon = 7,
  Monument = 8,
};

TORVANE_ENUM(RewardsCityTypeEnum, "Torvane.CommonsEntity.CoreGame.CoreGameEnums.RewardsCityTypeEnum", "Torvane.CommonsEntity",
            {RewardsCityTypeEnum::Workshop, "Workshop"},
            {RewardsCityTypeEnum::AncientMap, "AncientMap"},
            {RewardsCityTypeEnum::Barracks, "Barracks"},
            {RewardsCityTypeEnum::Settlers, "Settlers"},
            {RewardsCityTypeEnum::CityWalls, "CityWalls"},
            {RewardsCityTypeEnum::Harvest, "Harvest"}, {RewardsCityTypeEnum::Festival, "Festival"},
            {RewardsCityTypeEnum::Summon, "Summon"}, {RewardsCityTypeEnum::Monument, "Monument"});

}  // namespace Torvane::CommonsEntity::CoreGame::CoreGameEnums
