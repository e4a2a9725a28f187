#pragma once
// What the far end of a city road reaches.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {

enum class TypeTargetEndRoad : std::int32_t {
  None = 0,
  City = 1,
  Port = 2,
};

TORVANE_ENUM(TypeTargetEndRoad, "Torvane.CommonsEntity.PhaseEvents.Items.TypeTargetEndRoad", "Torvane.CommonsEntity",
            {TypeTargetEndRoad::None, "None"}, {TypeTargetEndRoad::City, "City"},
            {TypeTargetEndRoad::Port, "Port"});

}  // namespace Torvane::CommonsEntity::PhaseEvents::Items
