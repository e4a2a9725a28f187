/*
 * Numbers the one scripted action, creating a unit, and pairs it with its name.
 */
#pragma once
// Kinds of scripted player action.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame {

// CreateUnit is 0, so a zero-initialized action already means creating a unit.
enum class PlayerPreDefinedBehaviourActionType : std::int32_t {
  CreateUnit = 0,
};

TORVANE_ENUM(PlayerPreDefinedBehaviourActionType, "Torvane.CommonsEntity.CoreGame.PlayerPreDefinedBehaviourActionType", "Torvane.CommonsEntity",
            {PlayerPreDefinedBehaviourActionType::CreateUnit, "CreateUnit"});

}  // namespace Torvane::CommonsEntity::CoreGame
