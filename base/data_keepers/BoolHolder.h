#pragma once
// The flag holder.
#include "data_keepers/Holder.h"

namespace Common::DataKeepers {

class BoolHolder : public Holder<bool> {
 public:
  BoolHolder() = default;
  explicit BoolHolder(bool value) : Holder<bool>(value) {}
  // Out of line, so that the class has a key function: its vtable and the virtual members
  // of its base are compiled in BoolHolder.cpp, not in every source that includes this header.
  ~BoolHolder() override;
  using Holder<bool>::Set;

  void SetTrue() { Set(true); }
  void SetFalse() { Set(false); }
  void Toggle() { Set(!Value); }
};

}  // namespace Common::DataKeepers
