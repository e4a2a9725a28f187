#pragma once
// The reason the room server gives for closing a room.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame::Enums {

enum class ReasonServerClosedRoomEnum : std::int32_t {
  None = 0,
  NoRequiredNumberOfPlayers = 1,
};

TORVANE_ENUM(ReasonServerClosedRoomEnum, "Torvane.CommonsEntity.CoreGame.Enums.ReasonServerClosedRoomEnum", "Torvane.CommonsEntity",
            {ReasonServerClosedRoomEnum::None, "None"},
            {ReasonServerClosedRoomEnum::NoRequiredNumberOfPlayers, "NoRequiredNumberOfPlayers"});

}  // namespace Torvane::CommonsEntity::CoreGame::Enums
