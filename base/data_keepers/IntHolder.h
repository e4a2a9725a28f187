#pragma once
// The 32-bit integer holder; arithmetic wraps around on overflow.
#include <cstdint>
#include <string>

#include "data_keepers/Holder.h"

namespace Common::DataKeepers {

class IntHolder : public Holder<int> {
 public:
  IntHolder() = default;
  explicit IntHolder(int value) : Holder<int>(value) {}
  // Out of line, so that the class has a key function: its vtable and the virtual members
  // of its base are compiled in IntHolder.cpp, not in every source that includes this header.
  ~IntHolder() override;
  using Holder<int>::Set;

  int Add(int amount) { return Set(Wrap(static_cast<std::uint32_t>(Value) + static_cast<std::uint32_t>(amount))); }
  int Mul(int multiplier) { return Set(Wrap(static_cast<std::uint32_t>(Value) * static_cast<std::uint32_t>(multiplier))); }
  int Prev() { return Set(Wrap(static_cast<std::uint32_t>(Value) - 1u)); }
  int Next() { return Set(Wrap(static_cast<std::uint32_t>(Value) + 1u)); }

  // The value's decimal text alone.
  std::string ToString() const override { return std::to_string(Value); }

 private:
  static int Wrap(std::uint32_t v) { return static_cast<int>(v); }
};

}  // namespace Common::DataKeepers
