#pragma once
// Recomputing logged steps with the turn engine.
//
// RecalculateStep repeats the computation of one step folder: from the state it started from
// and the random stream's position at that moment, the phase's calculators run again, and the
// events and the state they give are compared byte for byte with the logged ones.
//
// GameStateCalculator drives a whole engine over a logged state instead: given the step's
// intents, it runs one whole turn (planning, move, gap, upkeep) with the bots planning again,
// for a developer who wants to try intents on a logged state.
#include <filesystem>
#include <memory>
#include <string>

namespace Torvane::CommonsEntity::CoreGame {
class ServerGameState;
class StepIntents;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {
class CoreGameController;
}

namespace Torvane::GameLogServerApi::CalculateStep {

struct StepCheck {
  bool Equal = false;
  // The first difference: the file, its line and the logged and recomputed lines; empty when equal.
  std::string Difference;
  // The recomputed texts, in the logged files' form.
  std::string PhaseEvents;
  std::string ResultGameState;
};

// Throws std::runtime_error when the folder lacks a file the recomputation needs, or when the
// engine fails on the logged state (an engine failure is never taken for a result).
StepCheck RecalculateStep(const std::filesystem::path& stepFolder);

// The first difference of two texts as "line N: logged <a> / recomputed <b>"; empty when equal.
std::string FirstDifference(const std::string& logged, const std::string& recomputed);

class GameStateCalculator {
 public:
  // Starts the engine over gs (turn -1 becomes 0; the phase becomes Planning).
  explicit GameStateCalculator(std::shared_ptr<CommonsEntity::CoreGame::ServerGameState> gs);
  ~GameStateCalculator();
  GameStateCalculator(const GameStateCalculator&) = delete;
  GameStateCalculator& operator=(const GameStateCalculator&) = delete;

  // The intents the engine computes next, in place of the state's queued ones.
  void AddIntents(const std::shared_ptr<CommonsEntity::CoreGame::StepIntents>& intents);
  // One whole turn: four phase switches. Throws std::runtime_error with the engine's error when
  // a computation failed (what it applied before the failure stays in GS).
  void SwitchToNextPhase();

  std::shared_ptr<CommonsEntity::CoreGame::ServerGameState> GS;
  std::unique_ptr<::Torvane::CoreGameLogic::CoreRules::CoreGameController::CoreGameController> CoreGameLogic;

 private:
  std::string error_;
};

}  // namespace Torvane::GameLogServerApi::CalculateStep
