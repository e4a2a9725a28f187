#pragma once
// An integer range with both ends included: a ranged-attack distance, a reward range, a ring of
// distances around a tile.
#include <cstdint>
#include <string>

#include "data_keepers/serialize/Record.h"

namespace Torvane::CommonsEntity::GameSettings {

class RangeEntity {
 public:
  std::int32_t Min = 0;
  std::int32_t Max = 0;

  RangeEntity() = default;
  RangeEntity(std::int32_t min, std::int32_t max) : Min(min), Max(max) {}

  // A value from Min to Max, both included, drawn from the shared random source.
  std::int32_t GetRandomVal() const;
  // Equal Min and equal Max; identity plays no part.
  bool Equals(const RangeEntity* other) const { return other != nullptr && other->Min == Min && other->Max == Max; }
  bool operator==(const RangeEntity& other) const { return Equals(&other); }
  // "Min-Max", e.g. "1-3".
  std::string ToString() const { return std::to_string(Min) + "-" + std::to_string(Max); }

  template <class V>
  static void Reflect(V& v) {
    v.Field("Min", &RangeEntity::Min);
    v.Field("Max", &RangeEntity::Max);
  }
};
TORVANE_RECORD(RangeEntity, void, "Torvane.CommonsEntity.GameSettings.RangeEntity", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::GameSettings
