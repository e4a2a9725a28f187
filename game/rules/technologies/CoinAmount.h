#pragma once
// Turning a single-precision coin computation into a coin amount.
#include <cstdint>
#include <string_view>

namespace Torvane::CoreGameLogic::CoreRules::Technology {

class CoinAmount {
 public:
  CoinAmount() = delete;

  // The value truncated toward zero. A value that is not a number, or does not fit a 32-bit
  // amount, comes only from broken settings and fails with std::domain_error naming `what`.
  static std::int32_t Truncate(float value, std::string_view what);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::Technology
