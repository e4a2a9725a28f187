/*
 * Holds one turn's log as plain data that other code fills and a visitor walks. Each of the four
 * phases has an event list and two state pointers, one for the client's state and one for the
 * authoritative state. Intents, refusals, cancellations and desyncs are appended during the turn,
 * while notes, events and states are replaced as a whole. Reflect names the fields for
 * serialization.
 */
#pragma once
// One turn of a single-player match log: the bots' notes, the intents sent and refused, the
// events and the pair of states of each phase, and the desyncs found.
#include <cstdint>
#include <memory>
#include <vector>

#include "data_keepers/Guid.h"
#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/Record.h"
#include "model/intents/IIntent.h"
#include "model/intents/NotValidIntentEventArgs.h"
#include "model/logs/AiLog.h"
#include "model/logs/DesyncData.h"
#include "model/phase_events/BasePhaseEvent.h"
#include "model/state/PlayerId.h"
#include "model/state/game/GameState.h"

namespace Torvane::CommonsEntity::SingleGameLogger {

using PhaseEventList = std::vector<std::shared_ptr<PhaseEvents::BasePhaseEvent>>;
using AiDataByPlayer =
    Common::DataKeepers::OrderedDictionary<CoreGame::PlayerId, std::vector<std::shared_ptr<AiLogsEntities::AiLog>>>;

class SingleGameLogsDataRound {
 public:
  // Equals the record's key in TurnsData when GetTurnData creates it, because the same number is
  // passed to both.
  std::int32_t Turn = 0;
  // The bots' decision notes of the turn.
  AiDataByPlayer AiData;
  // AddIntent appends here without looking for duplicates, so the order is that of the calls.
  std::vector<std::shared_ptr<::Torvane::CommonsEntity::Intents::IIntent>> Intents;
  std::vector<std::shared_ptr<NotValidIntentEventArgs>> NotValidIntents;
  // Empty until SetResultPhaseEvent stores a list for this phase; a second call for the same phase
  // drops the first list.
  PhaseEventList PhasesGapReceiveAndMeleeAndUpkeep;
  PhaseEventList PhasesMoveAndSync;
  // Ids of cancelled intents.
  std::vector<Common::Guid> CancelIntents;
  PhaseEventList PhasesPlanning;
  PhaseEventList PhasesGap;
  // Null until SetGameStates runs for the phase, so a reader must check each pointer of this and
  // the next three pairs.
  std::shared_ptr<CoreGame::GameState> GapLocalState;
  std::shared_ptr<CoreGame::ServerGameState> GapServerState;
  std::shared_ptr<CoreGame::GameState> PlanningLocalState;
  std::shared_ptr<CoreGame::ServerGameState> PlanningServerState;
  std::shared_ptr<CoreGame::GameState> GapReceiveAndMeleeAndUpkeepLocalState;
  std::shared_ptr<CoreGame::ServerGameState> GapReceiveAndMeleeAndUpkeepServerState;
  std::shared_ptr<CoreGame::GameState> MoveAndSyncLocalState;
  std::shared_ptr<CoreGame::ServerGameState> MoveAndSyncServerState;
  // Differences found between the client's and the authoritative player.
  std::vector<std::shared_ptr<DesyncData>> DesyncsData;

  // Has to be spelled out, since the constructor below suppresses the implicit one.
  SingleGameLogsDataRound() = default;
  // Explicit, so a bare turn number does not turn into a record by accident.
  explicit SingleGameLogsDataRound(std::int32_t turn) : Turn(turn) {}

  // A field missing from this list is not shown to the visitor, so a new member needs its own line
  // here.
  template <class V>
  static void Reflect(V& v) {
    v.Field("Turn", &SingleGameLogsDataRound::Turn);
    v.Field("AiData", &SingleGameLogsDataRound::AiData);
    v.Field("Intents", &SingleGameLogsDataRound::Intents);
    v.Field("NotValidIntents", &SingleGameLogsDataRound::NotValidIntents);
    v.Field("PhasesGapReceiveAndMeleeAndUpkeep", &SingleGameLogsDataRound::PhasesGapReceiveAndMeleeAndUpkeep);
    v.Field("PhasesMoveAndSync", &SingleGameLogsDataRound::PhasesMoveAndSync);
    v.Field("CancelIntents", &SingleGameLogsDataRound::CancelIntents);
    v.Field("PhasesPlanning", &SingleGameLogsDataRound::PhasesPlanning);
    v.Field("PhasesGap", &SingleGameLogsDataRound::PhasesGap);
    v.Field("GapLocalState", &SingleGameLogsDataRound::GapLocalState);
    v.Field("GapServerState", &SingleGameLogsDataRound::GapServerState);
    v.Field("PlanningLocalState", &SingleGameLogsDataRound::PlanningLocalState);
    v.Field("PlanningServerState", &SingleGameLogsDataRound::PlanningServerState);
    v.Field("GapReceiveAndMeleeAndUpkeepLocalState", &SingleGameLogsDataRound::GapReceiveAndMeleeAndUpkeepLocalState);
    v.Field("GapReceiveAndMeleeAndUpkeepServerState", &SingleGameLogsDataRound::GapReceiveAndMeleeAndUpkeepServerState);
    v.Field("MoveAndSyncLocalState", &SingleGameLogsDataRound::MoveAndSyncLocalState);
    v.Field("MoveAndSyncServerState", &SingleGameLogsDataRound::MoveAndSyncServerState);
    v.Field("DesyncsData", &SingleGameLogsDataRound::DesyncsData);
  }
};

TORVANE_RECORD(SingleGameLogsDataRound, void, "Torvane.CommonsEntity.SingleGameLogger.SingleGameLogsDataRound",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::SingleGameLogger
