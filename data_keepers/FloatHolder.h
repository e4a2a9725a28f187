#pragma once
// The 32-bit float holder; NaN equals NaN, 0 equals -0.
#include "data_keepers/Holder.h"

namespace Common::DataKeepers {

class FloatHolder : public Holder<float> {
 public:
  FloatHolder() = default;
  using Holder<float>::Set;

  float Add(float amount) { return Set(Value + amount); }
};

}  // namespace Common::DataKeepers
