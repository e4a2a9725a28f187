#include "rules/technologies/CoinAmount.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Torvane::CoreGameLogic::CoreRules::Technology {

std::int32_t CoinAmount::Truncate(float value, std::string_view what) {
  // 2^31 is exact in single precision; every float below it and above -2^31 - 1 truncates into
  // 32 bits.
  if (!std::isfinite(value) || value >= 2147483648.0f || value < -2147483648.0f) {
    throw std::domain_error(std::string(what) + " is not a finite coin amount.");
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace Torvane::CoreGameLogic::CoreRules::Technology
