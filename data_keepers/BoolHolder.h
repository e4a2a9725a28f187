/*
 * A bool holder whose three shortcuts all go through the base Set, so they change the value the
 * way a direct Set does.
 */
#pragma once
// The flag holder.
#include "data_keepers/Holder.h"

namespace Common::DataKeepers {

class BoolHolder : public Holder<bool> {
 public:
  BoolHolder() = default;
  explicit BoolHolder(bool value) : Holder<bool>(value) {}
  using Holder<bool>::Set;

  void SetTrue() { Set(true); }
  void SetFalse() { Set(false); }
  void Toggle() { Set(!Value); }
};

}  // namespace Common::DataKeepers
