#pragma once
// The operations that fill a single-player match log. Every operation that takes a turn number
// goes through GetTurnData, so the turn's record is created on first use.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data_keepers/Guid.h"
#include "model/enums/PhaseBattleEnum.h"
#include "model/logs/SingleGameLogsData.h"

namespace Torvane::CommonsEntity::SingleGameLogger {

class SingleGameLogsDataUtils {
 public:
  // The round record of the turn, created and added under that number when absent.
  static std::shared_ptr<SingleGameLogsDataRound> GetTurnData(SingleGameLogsData& sgld, std::int32_t turnNumber);
  // Appends s and a line feed to TextLog.
  static void AddTextLog(SingleGameLogsData& sgld, std::string_view s);
  // Replaces the turn's AiData.
  static void EndStepAiData(SingleGameLogsData& sgld, std::int32_t turnNumber, AiDataByPlayer data);
  static void AddIntent(SingleGameLogsData& sgld, std::int32_t turnNumber, std::shared_ptr<Intents::IIntent> intent);
  static void AddNotValidIntent(SingleGameLogsData& sgld, std::int32_t turnNumber,
                                std::shared_ptr<NotValidIntentEventArgs> data);
  static void AddCancelIntent(SingleGameLogsData& sgld, std::int32_t turnNumber, Common::Guid guid);
  // Stores the two states in the pair of fields of the phase, replacing earlier ones. A phase
  // outside Planning..GapReceiveAndMeleeAndUpkeep throws std::out_of_range naming "phase"
  // (after the turn's record has been created).
  static void SetGameStates(SingleGameLogsData& sgld, std::int32_t turnNumber, CoreGame::PhaseBattleEnum phase,
                            std::shared_ptr<CoreGame::GameState> localState,
                            std::shared_ptr<CoreGame::ServerGameState> serverState);
  // Replaces the phase's event list; fails as SetGameStates for an unknown phase.
  static void SetResultPhaseEvent(SingleGameLogsData& sgld, std::int32_t turnNumber, CoreGame::PhaseBattleEnum phase,
                                  PhaseEventList phaseEvents);
  static void SetFinishedPrepareGame(SingleGameLogsData& sgld, std::shared_ptr<CoreGame::GameState> gs);
  // Appends a DesyncData of the two players and the differences found.
  static void AddDesyncData(SingleGameLogsData& sgld, std::int32_t turnNumber,
                            std::shared_ptr<CoreGame::Player> copyLocalPlayer,
                            std::shared_ptr<CoreGame::Player> serverPlayer, std::vector<std::string> desyncLost);
};

}  // namespace Torvane::CommonsEntity::SingleGameLogger
