#pragma once
// The start state of a headless match: the map from the plan's size (or side) and preset, then
// one bot per seat at its difficulty and tribe, all drawn from a stream seeded with the plan's
// seed; and the seed of the engine's own stream, the next draw of that stream.
#include <cstdint>
#include <memory>

#include "match_runner/MatchPlan.h"

namespace Torvane::CommonsEntity::GameSettings {
class TorvaneGameSettings;
}
namespace Torvane::CommonsEntity::CoreGame {
class ServerGameState;
}
namespace Torvane::CoreGameLogic::CoreRules {
class IClock;
}

namespace Torvane::Apps::MatchRunner {

struct MatchSetup {
  std::shared_ptr<CommonsEntity::CoreGame::ServerGameState> State;
  std::int32_t EngineSeed = 0;

  // A bot count outside 2 to 8 fails with std::invalid_argument, a size or preset missing from
  // the settings with std::out_of_range, a map the generator cannot make with its exception.
  // The match is of the AITest game type; its turn limit is the plan's, else the rules' count.
  static MatchSetup Build(const CommonsEntity::GameSettings::TorvaneGameSettings& settings, const MatchPlan& plan,
                          const CoreGameLogic::CoreRules::IClock& clock);
};

}  // namespace Torvane::Apps::MatchRunner
