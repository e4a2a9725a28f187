#pragma once
// Tutorial task kinds; they key the tutorial task rewards of the meta settings.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::FtueTaskEntities {

enum class FtueTaskEnum : std::int32_t {
  None = 0,
  Test1 = 1,
  Test2 = 2,
  Test3 = 3,
  Test4 = 4,
};

TORVANE_ENUM(FtueTaskEnum, "Torvane.CommonsEntity.FtueTaskEntities.FtueTaskEnum", "Torvane.CommonsEntity",
            {FtueTaskEnum::None, "None"}, {FtueTaskEnum::Test1, "Test1"},
            {FtueTaskEnum::Test2, "Test2"}, {FtueTaskEnum::Test3, "Test3"},
            {FtueTaskEnum::Test4, "Test4"});

}  // namespace Torvane::CommonsEntity::FtueTaskEntities
