#pragma once
// How the store step of a purchase ended, as the store wrapper reports it to its callback.
#include <cstdint>

namespace Torvane::Core::Adapters {
// FailedValidate: the receipt was refused as invalid (no retry helps).
enum class PurchaseApiResult : std::int32_t { Success = 0, FailedGooglePlay = 1, FailedValidate = 2 };
}  // namespace Torvane::Core::Adapters
