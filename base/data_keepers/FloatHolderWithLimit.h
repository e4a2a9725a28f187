#pragma once
// A float holder that clamps every Set to Min and Max. Besides the value a copy keeps Min and
// Max (public fields).
#include <limits>

#include "data_keepers/FloatHolder.h"

namespace Common::DataKeepers {

class FloatHolderWithLimit : public FloatHolder {
 public:
  FloatHolderWithLimit() = default;
  FloatHolderWithLimit(float min, float max) : Min(min), Max(max) {}
  using Holder<float>::Set;

  // Below Min becomes Min, then above Max becomes Max.
  float Set(float value) override {
    if (value < Min) value = Min;
    if (Max < value) value = Max;
    return Holder<float>::Set(value);
  }

  float Min = std::numeric_limits<float>::lowest();
  float Max = std::numeric_limits<float>::max();
};

}  // namespace Common::DataKeepers
