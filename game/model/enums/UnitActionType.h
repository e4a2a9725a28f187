/*
 * Numbers the actions a script can give a unit and registers their text names.
 */
#pragma once
// Kinds of scripted unit action.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame {

enum class UnitActionType : std::int32_t {
  Idle = 0,
  // UnitEventType numbers the same words differently: this 1 cast to that enum would become
  // Teleport, since Move is 0 there.
  Move = 1,
  Teleport = 2,
  MoveOnWasAttacked = 3,
  Capture = 4,
};

TORVANE_ENUM(UnitActionType, "Torvane.CommonsEntity.CoreGame.UnitActionType", "Torvane.CommonsEntity",
            {UnitActionType::Idle, "Idle"}, {UnitActionType::Move, "Move"},
            {UnitActionType::Teleport, "Teleport"},
            {UnitActionType::MoveOnWasAttacked, "MoveOnWasAttacked"},
            {UnitActionType::Capture, "Capture"});

}  // namespace Torvane::CommonsEntity::CoreGame
