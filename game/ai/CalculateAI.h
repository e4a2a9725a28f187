#pragma once
// The AI of one match: one controller per bot player, made on the bot's first call and kept
// until clear(). Every failure of a call is fired on the caller's error channel and answers an
// empty list. Install() makes it the AI of every match whose host gives none of its own.
#include <memory>

#include "ai/AiContoroller.h"
#include "data_keepers/OrderedDictionary.h"
#include "turn_engine/ICalculateAI.h"

namespace Torvane::CoreGameLogic::AILogic {

class CalculateAI : public CoreRules::ICalculateAI {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using ServerGameState = CommonsEntity::CoreGame::ServerGameState;
  using PlayerId = CommonsEntity::CoreGame::PlayerId;
  using AiLogList = CommonsEntity::AiLogsEntities::AiLogList;

  // Installs the maker of a new CalculateAI per match into the turn engine's factory.
  static void Install();

  void clear() override;
  IntentList DoPlaningPhase(const ServerGameState& gs, const PlayerId& playerId, AiLogList& onLog,
                            ErrorChannel& onError) override;
  IntentList DoGapPhase(const ServerGameState& gs, const PlayerId& playerId, AiLogList& onLog,
                        ErrorChannel& onError) override;

  // Each bot's recruiting pauses, bots in the order of their first call and cities by id.
  BotMemory SaveMemory() const override;
  void RestoreMemory(const ServerGameState& state, const BotMemory& memory) override;

  // The bot's controller, made with `gameState` when there is none yet.
  AiContoroller& GetPlayerAiController(const GameState& gameState, const PlayerId& playerId);

 private:
  template <class Phase>
  IntentList Run(const ServerGameState& gs, const PlayerId& playerId, AiLogList& onLog, ErrorChannel& onError,
                 Phase phase);

  Common::DataKeepers::OrderedDictionary<PlayerId, std::shared_ptr<AiContoroller>> aiControllers;
};

}  // namespace Torvane::CoreGameLogic::AILogic
