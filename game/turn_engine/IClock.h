#pragma once
// The time source of a match's phase clock. Production uses the system clock; tests and replays
// give a clock they move themselves. The controller never sleeps: its host ticks it.
#include "data_keepers/serialize/DateTime.h"

namespace Torvane::CoreGameLogic::CoreRules {

class IClock {
 public:
  virtual ~IClock() = default;
  // The current time in UTC.
  virtual Common::DateTime UtcNow() const = 0;
};

// The system clock in UTC.
class SystemClock final : public IClock {
 public:
  Common::DateTime UtcNow() const override { return Common::DateTime::UtcNow(); }
};

}  // namespace Torvane::CoreGameLogic::CoreRules
