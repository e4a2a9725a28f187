/*
 * Numbers the steps of a city's food display and pairs each with its name.
 */
#pragma once
// Presentation events of a city.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame {

// There is no empty value: a zero-initialized event reads as IncFoodStart, so "no event" has to be
// expressed in another way.
enum class CityEventType : std::int32_t {
  IncFoodStart = 0,
  IncFoodFinish = 1,
  RemoveFood = 2,
};

TORVANE_ENUM(CityEventType, "Torvane.CommonsEntity.CoreGame.CityEventType", "Torvane.CommonsEntity",
            {CityEventType::IncFoodStart, "IncFoodStart"},
            {CityEventType::IncFoodFinish, "IncFoodFinish"},
            {CityEventType::RemoveFood, "RemoveFood"});

}  // namespace Torvane::CommonsEntity::CoreGame
