#pragma once
// One headless match of bots: builds the start state from the plan (map, bots) inside the
// match's random scope, then drives the turn engine phase by phase on its own clock, which it
// moves past each phase's deadline instead of waiting. The engine's end rules end the match; a
// match still running a turn past its limit stops with a failure instead of looping.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "match_runner/MatchClock.h"
#include "match_runner/MatchRecord.h"
#include "match_runner/MatchPlan.h"

namespace Torvane::CommonsEntity::GameSettings {
class TorvaneGameSettings;
}
namespace Torvane::CommonsEntity::CoreGame {
class ServerGameState;
}
namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {
class CoreGameController;
}

namespace Torvane::Apps::MatchRunner {

class MatchRunner {
 public:
  // Builds the start state; a map that cannot be made or a bad plan throws.
  MatchRunner(const CommonsEntity::GameSettings::TorvaneGameSettings& settings, MatchPlan plan);
  ~MatchRunner();
  MatchRunner(const MatchRunner&) = delete;
  MatchRunner& operator=(const MatchRunner&) = delete;

  // Called after every turn.
  std::function<void(const TurnSummary&)> OnTurn;
  // Where the calculation log and the packed result of every step go ("match-<seed>.log",
  // "match-<seed>.results"); none when empty.
  std::optional<std::filesystem::path> LogFolder;

  // Plays one turn; false when the match had already ended.
  bool PlayTurn();
  // Plays to the end and answers the result (Failure set when it could not end).
  MatchResult Run();

  bool Ended() const;
  const MatchPlan& Plan() const { return plan_; }
  CommonsEntity::CoreGame::ServerGameState& State();
  CoreGameLogic::CoreRules::CoreGameController::CoreGameController& Controller();
  // The result so far.
  MatchResult Result() const;

  // Plays one whole turn of a controller whose phase clock is `clock`: each phase's deadline is
  // passed and the controller ticked, Planning through upkeep (two computations).
  static void PlayTurn(CoreGameLogic::CoreRules::CoreGameController::CoreGameController& controller,
                       MatchClock& clock);

 private:
  struct Impl;
  MatchPlan plan_;
  std::unique_ptr<Impl> impl_;
};

// FNV-1a, 64 bits.
std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t h = 14695981039346656037ull);
// The hash of the state's packed object-graph form.
std::uint64_t StateHash(const std::shared_ptr<CommonsEntity::CoreGame::ServerGameState>& state);

}  // namespace Torvane::Apps::MatchRunner
