/*
 * Numbers the tribes and registers a text name for each.
 */
#pragma once
// The tribes; the empty value is spelled Non.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame {

enum class TribesEnum : std::int32_t {
  // Zero, so a value-initialised field means no tribe; the registered text is a separate literal,
  // and renaming the enumerator does not change it.
  Non = 0,
  Persians = 1,
  Europeans = 2,
  Japanese = 3,
  Tribal = 4,
};

TORVANE_ENUM(TribesEnum, "Torvane.CommonsEntity.CoreGame.TribesEnum", "Torvane.CommonsEntity",
            {TribesEnum::Non, "Non"}, {TribesEnum::Persians, "Persians"},
            {TribesEnum::Europeans, "Europeans"}, {TribesEnum::Japanese, "Japanese"},
            {TribesEnum::Tribal, "Tribal"});

}  // namespace Torvane::CommonsEntity::CoreGame
