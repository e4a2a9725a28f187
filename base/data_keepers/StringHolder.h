#pragma once
// The text holder; without a start value it holds null (an empty optional), not "".
#include <optional>
#include <string>

#include "data_keepers/Holder.h"

namespace Common::DataKeepers {

class StringHolder : public Holder<std::optional<std::string>> {
 public:
  StringHolder() = default;
  explicit StringHolder(std::optional<std::string> value) : Holder(std::move(value)) {}
  explicit StringHolder(const char* value)
      : Holder(value == nullptr ? std::optional<std::string>() : std::optional<std::string>(value)) {}
  // Out of line, so that the class has a key function: its vtable and the virtual members
  // of its base are compiled in StringHolder.cpp, not in every source that includes this header.
  ~StringHolder() override;
  using Holder::Set;
};

}  // namespace Common::DataKeepers
