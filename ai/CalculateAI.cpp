/*
 * Runs a bot's planning or gap phase through a controller kept for each player. Both phases go
 * through Run, which opens the log scope, finds or builds the controller, and reports what the
 * phase throws to the error channel instead of passing it on. Controllers stay in aiControllers
 * between calls until clear empties it.
 */
#include "ai/CalculateAI.h"

#include <stdexcept>

#include "ai/core/AiLogger.h"
#include "model/state/game/GameState.h"
#include "turn_engine/CalculateAIFactory.h"

namespace Torvane::CoreGameLogic::AILogic {

void CalculateAI::Install() {
  CoreRules::CalculateAIFactory::Install([] { return std::make_shared<CalculateAI>(); });
}

void CalculateAI::clear() { aiControllers.Clear(); }

AiContoroller& CalculateAI::GetPlayerAiController(const GameState& gameState, const PlayerId& playerId) {
  if (auto* controller = aiControllers.Find(playerId)) return **controller;
  // Built from the state of the player's first call; later calls find it by id alone, so the
  // current state reaches it as an argument of the phase.
  auto controller = std::make_shared<AiContoroller>(gameState, playerId);
  aiControllers.TryAdd(playerId, controller);
  return *controller;
}

template <class Phase>
CalculateAI::IntentList CalculateAI::Run(const ServerGameState& gs, const PlayerId& playerId, AiLogList& onLog,
                                         ErrorChannel& onError, Phase phase) {
  // Stands outside the try, so building the controller logs to this list too.
  Core::AiLogger::Scope log(onLog);
  try {
    return phase(GetPlayerAiController(gs, playerId));
  } catch (const std::exception& e) {
    onError.Fire(e);
  } catch (...) {
    onError.Fire(std::runtime_error("Unknown exception"));
  }
  // Reached only after a failure was reported; intents gathered before the throw are lost.
  return {};
}

CalculateAI::IntentList CalculateAI::DoPlaningPhase(const ServerGameState& gs, const PlayerId& playerId,
                                                    AiLogList& onLog, ErrorChannel& onError) {
  return Run(gs, playerId, onLog, onError,
             [&](AiContoroller& controller) { return controller.DoPlaningPhase(gs, playerId); });
}

CalculateAI::IntentList CalculateAI::DoGapPhase(const ServerGameState& gs, const PlayerId& playerId,
                                                AiLogList& onLog, ErrorChannel& onError) {
  return Run(gs, playerId, onLog, onError,
             [&](AiContoroller& controller) { return controller.DoGapPhase(gs, playerId); });
}

}  // namespace Torvane::CoreGameLogic::AILogic
