#pragma once
// What the turn engine asks of the bots' AI. One instance serves one match: it keeps that
// match's bot controllers (keyed by player id), so several matches in one process never share or
// reset each other's bots. The AI library provides the implementation (see CalculateAIFactory).
#include <exception>
#include <memory>
#include <vector>

#include "data_keepers/Events.h"
#include "model/logs/AiLogs.h"
#include "model/logs/StoredBotMemory.h"

namespace Torvane::CommonsEntity::CoreGame {
class PlayerId;
class ServerGameState;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::Intents {
class IIntent;
}

namespace Torvane::CoreGameLogic::CoreRules {

class ICalculateAI {
 public:
  using IntentList = std::vector<std::shared_ptr<CommonsEntity::Intents::IIntent>>;
  using ErrorChannel = Common::DataKeepers::Events<std::exception>;

  virtual ~ICalculateAI() = default;

  // Forgets every bot controller of this match.
  virtual void clear() = 0;
  // The intents the bot wants queued when Planning (Gap) ends. The AI works on its own copy of
  // the state; its own failures are fired on onError and then answer an empty list.
  virtual IntentList DoPlaningPhase(const CommonsEntity::CoreGame::ServerGameState& state,
                                    const CommonsEntity::CoreGame::PlayerId& bot,
                                    CommonsEntity::AiLogsEntities::AiLogList& logs, ErrorChannel& onError) = 0;
  virtual IntentList DoGapPhase(const CommonsEntity::CoreGame::ServerGameState& state,
                                const CommonsEntity::CoreGame::PlayerId& bot,
                                CommonsEntity::AiLogsEntities::AiLogList& logs, ErrorChannel& onError) = 0;

  using BotMemory = std::vector<std::shared_ptr<CommonsEntity::SingleStoredGameStateEntities::StoredBotMemory>>;
  // What the bots keep between turns beyond the match state, so that a stored match resumes with
  // the same bots; nothing by default.
  virtual BotMemory SaveMemory() const { return {}; }
  // Gives the bots of `state` that memory back, before their first call.
  virtual void RestoreMemory(const CommonsEntity::CoreGame::ServerGameState& /*state*/, const BotMemory& /*memory*/) {}
};

}  // namespace Torvane::CoreGameLogic::CoreRules
