#pragma once
// The phase clock of a headless match: it stands still until the runner moves it one second past
// the current phase's deadline, so every phase ends at once and nothing waits.
#include "data_keepers/serialize/DateTime.h"
#include "turn_engine/IClock.h"

namespace Torvane::CommonsEntity::CoreGame {
class ServerGameState;
}

namespace Torvane::Apps::MatchRunner {

class MatchClock final : public CoreGameLogic::CoreRules::IClock {
 public:
  Common::DateTime Now = Common::DateTime(2026, 1, 1, 0, 0, 0, 0, Common::DateTimeKind::Utc);
  Common::DateTime UtcNow() const override { return Now; }
  // One second past the end of the state's current phase.
  void PassDeadline(const CommonsEntity::CoreGame::ServerGameState& state);
};

}  // namespace Torvane::Apps::MatchRunner
