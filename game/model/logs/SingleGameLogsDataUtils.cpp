/*
 * Writes into a match log that the caller owns and passes by reference; there is no state here.
 * Calls for a turn fetch or create its record through GetTurnData, then append to a list or
 * overwrite a field. Phase calls pick the target field with a switch and throw for a value it does
 * not know. The text log and the ready state belong to the match and touch no turn record.
 */
#include "model/logs/SingleGameLogsDataUtils.h"

#include <stdexcept>
#include <utility>

namespace Torvane::CommonsEntity::SingleGameLogger {

namespace {

// Shared by the two phase switches so that both fail with the same exception and text.
[[noreturn]] void ThrowPhaseOutOfRange() {
  throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'phase')");
}

}  // namespace

std::shared_ptr<SingleGameLogsDataRound> SingleGameLogsDataUtils::GetTurnData(SingleGameLogsData& sgld,
                                                                              std::int32_t turnNumber) {
  // Find gives a pointer to the stored shared_ptr, or null when the turn is new; copying it shares
  // the record, so callers' changes land in the log.
  if (auto* round = sgld.TurnsData.Find(turnNumber)) return *round;
  auto round = std::make_shared<SingleGameLogsDataRound>(turnNumber);
  sgld.TurnsData.Add(turnNumber, round);
  return round;
}

void SingleGameLogsDataUtils::AddTextLog(SingleGameLogsData& sgld, std::string_view s) {
  // The optional must hold a string before append. Adding "a" and then "b" leaves a, line feed, b,
  // line feed; an empty s still adds its line feed.
  if (!sgld.TextLog) sgld.TextLog.emplace();
  sgld.TextLog->append(s);
  sgld.TextLog->push_back('\n');
}

void SingleGameLogsDataUtils::EndStepAiData(SingleGameLogsData& sgld, std::int32_t turnNumber, AiDataByPlayer data) {
  // Notes from an earlier call for the same turn are lost, unlike with the Add methods.
  GetTurnData(sgld, turnNumber)->AiData = std::move(data);
}

void SingleGameLogsDataUtils::AddIntent(SingleGameLogsData& sgld, std::int32_t turnNumber,
                                        std::shared_ptr<Intents::IIntent> intent) {
  GetTurnData(sgld, turnNumber)->Intents.push_back(std::move(intent));
}

void SingleGameLogsDataUtils::AddNotValidIntent(SingleGameLogsData& sgld, std::int32_t turnNumber,
                                                std::shared_ptr<NotValidIntentEventArgs> data) {
  GetTurnData(sgld, turnNumber)->NotValidIntents.push_back(std::move(data));
}

void SingleGameLogsDataUtils::AddCancelIntent(SingleGameLogsData& sgld, std::int32_t turnNumber, Common::Guid guid) {
  GetTurnData(sgld, turnNumber)->CancelIntents.push_back(guid);
}

void SingleGameLogsDataUtils::SetGameStates(SingleGameLogsData& sgld, std::int32_t turnNumber,
                                            CoreGame::PhaseBattleEnum phase,
                                            std::shared_ptr<CoreGame::GameState> localState,
                                            std::shared_ptr<CoreGame::ServerGameState> serverState) {
  auto round = GetTurnData(sgld, turnNumber);
  using P = CoreGame::PhaseBattleEnum;
  // Each case returns, so only a value that matches no case reaches the throw below.
  switch (phase) {
    case P::Planning:
      // Both pointers are overwritten even when null, so a null argument clears what an earlier
      // call stored.
      round->PlanningLocalState = std::move(localState);
      round->PlanningServerState = std::move(serverState);
      return;
    case P::MoveAndSync:
      round->MoveAndSyncLocalState = std::move(localState);
      round->MoveAndSyncServerState = std::move(serverState);
      return;
    case P::Gap:
      round->GapLocalState = std::move(localState);
      round->GapServerState = std::move(serverState);
      return;
    case P::GapReceiveAndMeleeAndUpkeep:
      round->GapReceiveAndMeleeAndUpkeepLocalState = std::move(localState);
      round->GapReceiveAndMeleeAndUpkeepServerState = std::move(serverState);
      return;
  }
  ThrowPhaseOutOfRange();
}

void SingleGameLogsDataUtils::SetResultPhaseEvent(SingleGameLogsData& sgld, std::int32_t turnNumber,
                                                  CoreGame::PhaseBattleEnum phase, PhaseEventList phaseEvents) {
  // Works independently of SetGameStates, so a phase may have events without states or the
  // reverse.
  auto round = GetTurnData(sgld, turnNumber);
  using P = CoreGame::PhaseBattleEnum;
  switch (phase) {
    case P::Planning:
      round->PhasesPlanning = std::move(phaseEvents);
      return;
    case P::MoveAndSync:
      round->PhasesMoveAndSync = std::move(phaseEvents);
      return;
    case P::Gap:
      round->PhasesGap = std::move(phaseEvents);
      return;
    case P::GapReceiveAndMeleeAndUpkeep:
      round->PhasesGapReceiveAndMeleeAndUpkeep = std::move(phaseEvents);
      return;
  }
  ThrowPhaseOutOfRange();
}

void SingleGameLogsDataUtils::SetFinishedPrepareGame(SingleGameLogsData& sgld,
                                                     std::shared_ptr<CoreGame::GameState> gs) {
  sgld.FinishedPrepareGame = std::move(gs);
}

void SingleGameLogsDataUtils::AddDesyncData(SingleGameLogsData& sgld, std::int32_t turnNumber,
                                            std::shared_ptr<CoreGame::Player> copyLocalPlayer,
                                            std::shared_ptr<CoreGame::Player> serverPlayer,
                                            std::vector<std::string> desyncLost) {
  auto desync = std::make_shared<DesyncData>();
  desync->LP = std::move(copyLocalPlayer);
  desync->SP = std::move(serverPlayer);
  // Always engages the optional: an empty list is stored as present and empty, not as absent.
  desync->Data = std::move(desyncLost);
  GetTurnData(sgld, turnNumber)->DesyncsData.push_back(std::move(desync));
}

}  // namespace Torvane::CommonsEntity::SingleGameLogger
