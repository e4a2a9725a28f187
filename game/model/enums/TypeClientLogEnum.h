/*
 * Numbers the kinds of log record and registers their text names.
 */
#pragma once
// Kind of a battle-log record a client sends.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame::Enums {

enum class TypeClientLogEnum : std::int32_t {
  None = 0,
  State = 1,
  PhaseEvents = 2,
  Intent = 3,
  // The result of sending has a value for each outcome, 4 for an error and 5 for success, both
  // separate from 3 for the intent itself.
  ErrorSendIntent = 4,
  OkSendIntent = 5,
};

TORVANE_ENUM(TypeClientLogEnum, "Torvane.CommonsEntity.CoreGame.Enums.TypeClientLogEnum", "Torvane.CommonsEntity",
            {TypeClientLogEnum::None, "None"}, {TypeClientLogEnum::State, "State"},
            {TypeClientLogEnum::PhaseEvents, "PhaseEvents"}, {TypeClientLogEnum::Intent, "Intent"},
            {TypeClientLogEnum::ErrorSendIntent, "ErrorSendIntent"},
            {TypeClientLogEnum::OkSendIntent, "OkSendIntent"});

}  // namespace Torvane::CommonsEntity::CoreGame::Enums
