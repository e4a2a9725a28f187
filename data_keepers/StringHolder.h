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
  using Holder::Set;
};

}  // namespace Common::DataKeepers
