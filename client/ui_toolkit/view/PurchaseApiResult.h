#pragma once
// How the store step of a purchase ended, as the store wrapper reports it to its callback.
#include <cstdint>

namespace Torvane::Core::Adapters {
enum class PurchaseApiResult : std::int32_t { Success = 0, FailedGooglePlay = 1 };
}  // namespace Torvane::Core::Adapters
