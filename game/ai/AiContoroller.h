#pragma once
// One bot's controller within a match: its memory and the two phase calls. The planning call plans
// on a fresh deep copy of the authoritative state; the gap call only reads that state.
#include <cstdint>
#include <memory>
#include <optional>

#include "ai/AiPlayer.h"
#include "ai/core/AiModule.h"
#include "model/state/game/WorkingCopy.h"

namespace Torvane::CommonsEntity::CoreGame {
class ServerGameState;
}

namespace Torvane::CoreGameLogic::AILogic {

class AiContoroller {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using ServerGameState = CommonsEntity::CoreGame::ServerGameState;
  using PlayerId = CommonsEntity::CoreGame::PlayerId;

  // Which calculator plans a bot's turn.
  enum class PlanningLogic { Regular, LandDefence, LandAttack };

  // The bot's enemies are the other player records of `gameState`; std::out_of_range when the
  // bot is not one of its players.
  AiContoroller(const GameState& gameState, const PlayerId& playerId);

  Core::IntentList DoPlaningPhase(const ServerGameState& srcGameState, const PlayerId& playerId);
  Core::IntentList DoGapPhase(const ServerGameState& srcGameState, const PlayerId& playerId);

  static bool IsLandDefenceLogic(const GameState& srcGameState, const PlayerId& playerId);
  static bool IsLandAttackLogic(const GameState& srcGameState, const PlayerId& playerId);
  static PlanningLogic ChoosePlanningLogic(const GameState& srcGameState, const PlayerId& playerId);
  // The seed of a journey bot's planning draws (turn number + table position x 1000); none in
  // other kinds of match.
  static std::optional<std::int32_t> SpecialRandomSeed(const GameState& gameState,
                                                       const CommonsEntity::CoreGame::Player& player);
  // The 0-based position of the record among the state's players; -1 when absent.
  static std::int32_t GetPlayerIndex(const GameState& gameState, const CommonsEntity::CoreGame::Player& player);

  AiPlayer aiPlayer;

 private:
  // The working copy, with the bot's record of it made the memory's current record.
  std::shared_ptr<ServerGameState> PrepareCopy(const ServerGameState& srcGameState, const PlayerId& playerId);
  Core::IntentList Plan(ServerGameState& copy, const ServerGameState& srcGameState, const PlayerId& playerId);

  // The cell block of the last planning copy, refilled by the next one.
  CommonsEntity::CoreGame::WorkingCopy::KeptCells keptCells_;
};

}  // namespace Torvane::CoreGameLogic::AILogic
