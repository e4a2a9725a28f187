#pragma once
// Human, bot or the bot owning neutral cities.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame {

enum class TypePlayerEnum : std::int32_t {
  User = 0,
  Bot = 1,
  CityBot = 2,
};

TORVANE_ENUM(TypePlayerEnum, "Torvane.CommonsEntity.CoreGame.TypePlayerEnum", "Torvane.CommonsEntity",
            {TypePlayerEnum::User, "User"}, {TypePlayerEnum::Bot, "Bot"},
            {TypePlayerEnum::CityBot, "CityBot"});

}  // namespace Torvane::CommonsEntity::CoreGame
