#pragma once
// The 64-bit integer holder; arithmetic wraps around on overflow.
#include <cstdint>

#include "data_keepers/Holder.h"

namespace Common::DataKeepers {

class LongHolder : public Holder<std::int64_t> {
 public:
  LongHolder() = default;
  explicit LongHolder(std::int64_t value) : Holder<std::int64_t>(value) {}
  // Out of line, so that the class has a key function: its vtable and the virtual members
  // of its base are compiled in LongHolder.cpp, not in every source that includes this header.
  ~LongHolder() override;
  using Holder<std::int64_t>::Set;

  std::int64_t Add(std::int64_t amount) {
    return Set(static_cast<std::int64_t>(static_cast<std::uint64_t>(Value) + static_cast<std::uint64_t>(amount)));
  }
  std::int64_t Mul(int multiplier) {
    return Set(static_cast<std::int64_t>(static_cast<std::uint64_t>(Value) *
                                         static_cast<std::uint64_t>(static_cast<std::int64_t>(multiplier))));
  }
};

}  // namespace Common::DataKeepers
