/*
 * Keeps one controller per bot for a match and sends both phase calls through one wrapper, which
 * collects the log and turns exceptions into an error event. Controllers are made from the state
 * of the call that first needs them, so restoring memory makes them too. Saved memory holds just
 * the recruiting pauses: enemies are rebuilt from the state given at restore, and the next
 * planning call sets the bot's record.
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

CalculateAI::BotMemory CalculateAI::SaveMemory() const {
  BotMemory memory;
  for (const auto& [id, controller] : aiControllers) {
    auto bot = std::make_shared<CommonsEntity::SingleStoredGameStateEntities::StoredBotMemory>();
    bot->Bot = id;
    for (const auto& [city, skipped] : controller->aiPlayer.CityRecruirmentSkip) {
      bot->Cities.push_back(city);
      // The two lists run in parallel: the count at an index belongs to the city at that index.
      bot->SkippedTurns.push_back(skipped);
    }
    memory.push_back(std::move(bot));
  }
  return memory;
}

void CalculateAI::RestoreMemory(const ServerGameState& state, const BotMemory& memory) {
  for (const auto& bot : memory) {
    // A bot the state no longer holds, or lists that do not pair up, come from a damaged store.
    if (!bot || !state.Players.ContainsKey(bot->Bot) || bot->Cities.size() != bot->SkippedTurns.size()) continue;
    auto& controller = GetPlayerAiController(state, bot->Bot);
    for (std::size_t i = 0; i < bot->Cities.size(); ++i) {
      // Overwrites the count of a listed city and leaves the controller's other cities as they
      // are.
      controller.aiPlayer.CityRecruirmentSkip[bot->Cities[i]] = bot->SkippedTurns[i];
    }
  }
}

AiContoroller& CalculateAI::GetPlayerAiController(const GameState& gameState, const PlayerId& playerId) {
  if (auto* controller = aiControllers.Find(playerId)) return **controller;
  // The constructor throws when the state lacks the player, before anything is added, so a failed
  // call leaves no entry behind. The dictionary shares ownership, which keeps the returned
  // reference valid after this function ends.
  auto controller = std::make_shared<AiContoroller>(gameState, playerId);
  aiControllers.TryAdd(playerId, controller);
  return *controller;
}

template <class Phase>
CalculateAI::IntentList CalculateAI::Run(const ServerGameState& gs, const PlayerId& playerId, AiLogList& onLog,
                                         ErrorChannel& onError, Phase phase) {
  Core::AiLogger::Scope log(onLog);
  try {
    // The controller is looked up inside the try, so a failure to make it is reported like a
    // failure of the phase itself.
    return phase(GetPlayerAiController(gs, playerId));
  } catch (const std::exception& e) {
    onError.Fire(e);
  } catch (...) {
    onError.Fire(std::runtime_error("Unknown exception"));
  }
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
