/*
 * Turns the queued intents of a closing phase into events and hands them out through the
 * controller's signals. Both computations take the same path: the bots act, the calculators run
 * over the server state, Publish logs the outcome and Send delivers it. The fog filter in Send
 * reads the state as it stands at that moment, so the calculators must have finished by then. The
 * forced finish runs no calculator and puts a hand-built event through the same Send.
 */
#include "turn_engine/controller/PhaseResultController.h"

#include <stdexcept>

#include "model/phase_events/ResultPhaseData.h"
#include "model/phase_events/items/PlayerResultGamePhaseEvent.h"
#include "model/state/end_game/PlayerEndGame.h"
#include "model/state/end_game/PlayerScores.h"
#include "model/state/game/GameState.h"
#include "turn_engine/calculators/GapPhaseCalculator.h"
#include "turn_engine/calculators/MeleePhaseCalculator.h"
#include "turn_engine/calculators/PlaningPhaseCalculator.h"
#include "turn_engine/calculators/UpKeepPhaseCalculator.h"
#include "turn_engine/controller/BotsController.h"
#include "turn_engine/controller/CoreGameController.h"
#include "turn_engine/fog/CalculateFilterPhaseEvents.h"

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

namespace {
using namespace CommonsEntity::CoreGame;
using CommonsEntity::NetworkCommunication::NetworkResultPhaseData;
using CommonsEntity::NetworkCommunication::OnResultPhaseResponse;
using CommonsEntity::NetworkCommunication::OnRoomChangePhaseResponse;
using CommonsEntity::NetworkCommunication::ResultPhaseData;
using CommonsEntity::PhaseEvents::Items::PlayerResultGamePhaseEvent;
using EndGame::PlayerEndGame;
using Enums::ResultGameActionTypeEnum;
}  // namespace

// Nothing is rolled back on a throw: signals already fired stay fired and the remaining steps are
// skipped, so an exception in a calculator means that no result goes out for that phase.
template <class F>
void PhaseResultController::Guarded(F&& computation) {
  try {
    computation();
  } catch (const std::exception& e) {
    coreGameController.OnError.Fire(e);
  } catch (...) {
    coreGameController.OnError.Fire(std::runtime_error("Unknown exception"));
  }
}

void PhaseResultController::CalculatePlaningPhase() {
  Guarded([&] {
    auto& c = coreGameController;
    c.BotsController->DoPlaningPhase();
    // Fired after the bots and before the calculator, so listeners get the queue with the bots'
    // intents in it, ahead of any computing.
    c.BeforeResultPhaseEvent.Fire(*c.ServerGameState->StepIntents);
    PlaningPhaseCalculator calculator(*c.ServerGameState, c.Setup());
    const CalculateRoundResult result = calculator.Calculate(c.OnNotValidIntent);
    Publish(result, PhaseBattleEnum::Planning);
  });
}

void PhaseResultController::CalculateGapPhase() {
  Guarded([&] {
    auto& c = coreGameController;
    c.BotsController->DoGapPhase();
    c.BeforeResultPhaseEvent.Fire(*c.ServerGameState->StepIntents);
    // The outcomes of gap, melee and upkeep are gathered in one result, so the end-of-match check
    // and the publishing below run once for the whole phase.
    CalculateRoundResult result = GapPhaseCalculator(*c.ServerGameState, c.Setup()).Calculate(c.OnNotValidIntent);
    result.AddCalculateData(MeleePhaseCalculator(*c.ServerGameState, c.Setup()).Calculate(c.OnNotValidIntent));
    result.AddCalculateData(UpKeepPhaseCalculator(*c.ServerGameState, c.Setup()).Calculate(c.OnNotValidIntent));
    // Comes before Publish, so the host knows whose match ended before the round carrying that
    // event is delivered.
    NotifyEndGame(result);
    Publish(result, PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep);
  });
}

void PhaseResultController::Publish(const CalculateRoundResult& result, PhaseBattleEnum phase) {
  auto& c = coreGameController;
  c.OnLog.Fire(PhaseLog(c.ServerGameState->TurnInfo->TurnNumber, phase, result.Log));
  Send(GetResultRound(result.PhaseEvents));
}

void PhaseResultController::Send(const std::shared_ptr<ResultPhaseData>& round) {
  auto& c = coreGameController;
  c.OnResultPhaseData.Fire(*round);
  // Packing a result costs more than handing it on: only a listener's copy is packed.
  if (c.OnResultPhaseEvent.Size() > 0) c.OnResultPhaseEvent.Fire(OnResultPhaseResponse(NetworkResultPhaseData(round)));
  // Filtering builds a separate round for each player, work that is skipped when nobody listens.
  if (c.OnPlayerResultPhaseEvent.Size() == 0) return;
  for (const auto& [id, player] : c.ServerGameState->Players) {
    // ResultReceivers is an optional test: when it is unset every player is served, otherwise only
    // those it accepts.
    if (c.ResultReceivers && !c.ResultReceivers(*player)) continue;
    const auto filtered = CalculateFilterPhaseEvents::GetFilterPhases(round, *c.ServerGameState, id);
    c.OnPlayerResultPhaseEvent.Fire(id, OnResultPhaseResponse(NetworkResultPhaseData(filtered)));
  }
}

std::shared_ptr<ResultPhaseData> PhaseResultController::GetResultRound(const PhaseEventList& events) {
  auto result = std::make_shared<ResultPhaseData>();
  result->PhaseEvents = events;
  return result;
}

void PhaseResultController::NotifyEndGame(const CalculateRoundResult& result) {
  auto& c = coreGameController;
  for (const auto& event : result.PhaseEvents) {
    auto ended = std::dynamic_pointer_cast<PlayerResultGamePhaseEvent>(event);
    if (!ended) continue;
    for (const auto& entry : ended->Players) {
      // An entry with status Non announces nothing. With one human on Win, one on Defeat and a bot
      // on Defeat, the signal fires twice, both times carrying the same shared event.
      if (entry->Status == ResultGameActionTypeEnum::Non) continue;
      const std::shared_ptr<Player>* player = c.ServerGameState->Players.Find(entry->Id);
      if (player == nullptr || (*player)->TypePlayer != TypePlayerEnum::User) continue;
      c.OnPlayerEndGame.Fire(PlayerEndGameEventEntity{entry->Id, ended});
    }
  }
}

// Counts users whether they are online or not: one user with three bots gives true, while two
// users or none give false.
bool PhaseResultController::IsAllowedForcedFinish() const {
  int humans = 0;
  for (const auto& [id, player] : coreGameController.ServerGameState->Players) {
    if (player->TypePlayer == TypePlayerEnum::User) ++humans;
  }
  return humans == 1;
}

void PhaseResultController::ForceDebugFinish(bool win) {
  if (!IsAllowedForcedFinish()) return;
  auto& c = coreGameController;
  auto& state = *c.ServerGameState;
  std::shared_ptr<Player> human, bot;
  // Takes the first user and the first bot in the order of Players. The check above guarantees the
  // user, but not the bot.
  for (const auto& [id, player] : state.Players) {
    if (!human && player->TypePlayer == TypePlayerEnum::User) human = player;
    if (!bot && player->TypePlayer == TypePlayerEnum::Bot) bot = player;
  }
  // This method runs outside Guarded, so the exception reaches the caller; at this point nothing
  // has been fired or changed.
  if (!bot) throw std::runtime_error("Sequence contains no matching element");
  const std::int32_t rating = bot->PlayerStartData ? bot->PlayerStartData->EloRating : 0;

  // Built as a win; the defeat branch below overwrites the fields that differ.
  auto entry = std::make_shared<PlayerEndGame>(human->Id, ResultGameActionTypeEnum::Win,
                                               EndGame::ReasonPlayerEndGameEnum::Winner, 0,
                                               std::make_shared<EndGame::PlayerScores>(), 1);
  if (win) {
    entry->EleminatedEnemyRating.push_back(rating);
  } else {
    entry->Status = ResultGameActionTypeEnum::Defeat;
    entry->ReasonEndGame = EndGame::ReasonPlayerEndGameEnum::LostLeader;
    entry->Place = 1;
    entry->EleminatedByPlayerWithRating = rating;
  }
  auto event = std::make_shared<PlayerResultGamePhaseEvent>();
  event->Players.push_back(entry);
  c.OnPlayerEndGame.Fire(PlayerEndGameEventEntity{human->Id, event});
  Send(GetResultRound({event}));
  // The phase is set before the signal because the response is built from this same PhaseData. The
  // announced turn is one ahead: in turn 7 it carries 8, while TurnInfo keeps 7.
  state.PhaseData->Phase = PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep;
  c.OnRoomChangePhaseEvent.Fire(OnRoomChangePhaseResponse(state.PhaseData, state.TurnInfo->TurnNumber + 1));
}

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
