#pragma once
// The 32-bit float holder; NaN equals NaN, 0 equals -0.
#include "data_keepers/Holder.h"

namespace Common::DataKeepers {

class FloatHolder : public Holder<float> {
 public:
  FloatHolder() = default;
  // Out of line, so that the class has a key function: its vtable and the virtual members
  // of its base are compiled in FloatHolder.cpp, not in every source that includes this header.
  ~FloatHolder() override;
  using Holder<float>::Set;

  float Add(float amount) { return Set(Value + amount); }
};

}  // namespace Common::DataKeepers
