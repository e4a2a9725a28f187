#pragma once
// An integer range of the settings tables, drawn with both ends included.
#include <cstdint>
#include <memory>
#include <string_view>

#include "data_keepers/serialize/Record.h"

namespace Torvane::CommonsEntity::GameSettings {

class TableRangedAttribute {
 public:
  std::int32_t MaxValue = 0;
  std::int32_t MinValue = 0;

  TableRangedAttribute() = default;
  TableRangedAttribute(std::int32_t minValue, std::int32_t maxValue) : MaxValue(maxValue), MinValue(minValue) {}

  // "5" gives 5..5; "2-7" gives 2..7 (text before the first hyphen, text after it). A part that
  // is not a decimal integer fails with std::invalid_argument.
  static std::shared_ptr<TableRangedAttribute> ParseFromString(std::string_view text);
  // A value from MinValue to MaxValue, both included, drawn from the shared random source.
  std::int32_t GetCurrentRandomValue() const;

  bool operator==(const TableRangedAttribute&) const = default;

  template <class V>
  static void Reflect(V& v) {
    v.Field("MaxValue", &TableRangedAttribute::MaxValue);
    v.Field("MinValue", &TableRangedAttribute::MinValue);
  }
};
TORVANE_RECORD(TableRangedAttribute, void, "Torvane.CommonsEntity.GameSettings.TableRangedAttribute",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::GameSettings
