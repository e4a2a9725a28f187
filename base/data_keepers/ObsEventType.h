#pragma once
// The kinds of change that the observable list and dictionary announce.
#include <cstdint>

// Record.h before EnumInfo.h: Record.h pulls in the codecs, which need EnumInfo.h complete.
#include "data_keepers/serialize/Record.h"
#include "data_keepers/serialize/EnumInfo.h"

namespace Common::DataKeepers {

enum class ObsEventType : std::int32_t {
  AddBefore = 0,
  AddAfter = 1,
  RemoveBefore = 2,
  RemoveAfter = 3,
  ClearBefore = 4,
  ClearAfter = 5,
};
TORVANE_ENUM(ObsEventType, "Common.DataKeepers.ObsEventType", "Torvane.CommonsEntity",
             {ObsEventType::AddBefore, "AddBefore"}, {ObsEventType::AddAfter, "AddAfter"},
             {ObsEventType::RemoveBefore, "RemoveBefore"}, {ObsEventType::RemoveAfter, "RemoveAfter"},
             {ObsEventType::ClearBefore, "ClearBefore"}, {ObsEventType::ClearAfter, "ClearAfter"});

}  // namespace Common::DataKeepers
