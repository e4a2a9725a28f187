/*
 * Numbers the causes of defeat and pairs each with its name, keeping lost and destroyed cities
 * apart (1 and 7).
 */
#pragma once
// Why a player lost; IsLostAllUnits (4) and IsLostAlUnits (6) are distinct.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame::EndGame {

// ReasonPlayerEndGameEnum has similar members under other numbers: EndTurn is 5 here and 7 there,
// so convert by member, not by cast.
enum class DefeatReasonEnum : std::int32_t {
  None = 0,
  IsLostAllCities = 1,
  IsLostCapital = 2,
  IsLostLeader = 3,
  IsLostAllUnits = 4,
  EndTurn = 5,
  IsLostAlUnits = 6,
  IsDestroyedAllCities = 7,
};

// The two similar unit names differ by one letter and must both stay, or two values would share
// one text.
TORVANE_ENUM(DefeatReasonEnum, "Torvane.CommonsEntity.CoreGame.EndGame.DefeatReasonEnum", "Torvane.CommonsEntity",
            {DefeatReasonEnum::None, "None"},
            {DefeatReasonEnum::IsLostAllCities, "IsLostAllCities"},
            {DefeatReasonEnum::IsLostCapital, "IsLostCapital"},
            {DefeatReasonEnum::IsLostLeader, "IsLostLeader"},
            {DefeatReasonEnum::IsLostAllUnits, "IsLostAllUnits"},
            {DefeatReasonEnum::EndTurn, "EndTurn"},
            {DefeatReasonEnum::IsLostAlUnits, "IsLostAlUnits"},
            {DefeatReasonEnum::IsDestroyedAllCities, "IsDestroyedAllCities"});

}  // namespace Torvane::CommonsEntity::CoreGame::EndGame
