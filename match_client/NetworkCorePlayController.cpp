/*
 * Turns the room server's events into the match's own event records, and the match's operations
 * into room requests. OnStartGame subscribes to the room's channels and to the connection state.
 * After a drop, OnConnected waits for the connection to come back, and SendReturn then re-enters
 * the room. Failed match requests end in the toast built by FailureToast. AttachTo must come
 * before operations that read the turn or phase, since those use corePlay_ without a check.
 */
#include "match_client/NetworkCorePlayController.h"

#include <stdexcept>

#include "data_keepers/serialize/BinarySerialization.h"
#include "match_client/CorePlay.h"
#include "match_client/PhaseSequencer.h"
#include "model/state/game/GameState.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/game/TurnInfoEntity.h"

namespace Torvane::MatchClient {

namespace Net = CommonsEntity::NetworkCommunication;
namespace Wire = CommonsEntity::NetworkCommunication::RoomEntities;
using CommonsEntity::CoreGame::PhaseBattleEnum;

NetworkCorePlayController::NetworkCorePlayController(RoomClient::OstrelApi& ostrel, RoomClient::TorvaneProtocolApi& api,
                                                     bool developerActions)
    : ostrel_(ostrel), api_(api), developerActions_(developerActions) {}

// The protocol client may still hold callbacks at this point. They own a share of the flag, so
// they can read it after this object is gone and return before touching a member.
NetworkCorePlayController::~NetworkCorePlayController() { *alive_ = false; }

RoomClient::TorvaneProtocolApi::Failure NetworkCorePlayController::FailureToast() {
  return [this, alive = alive_](const RoomClient::ServerError& e) {
    // The flag is tested first because corePlay_ is reached through this, which no longer exists
    // once the flag is false.
    if (!*alive || !corePlay_ || !corePlay_->Services().Toasts) return;
    corePlay_->Services().Toasts->ShowToast("TXT_FAILED_TO_CONNECT " + Net::ErrorApiCodeName(e.Status) + " " + e.AdditionalData);
  };
}

void NetworkCorePlayController::OnStartGame() {
  runPvpGame_ = true;
  // Each room event becomes the match's own record of it.
  subs_.Add(api_.OnRoomChangePhaseEvent, [this](const std::shared_ptr<Wire::OnRoomChangePhaseResponse>& e) {
    // An announcement without phase data is dropped. Otherwise the record gets its own copy of the
    // entity rather than sharing the one in the room's message.
    if (!e->PhaseData) return;
    phaseChange_.Fire(Net::OnRoomChangePhaseResponse(std::make_shared<CommonsEntity::CoreGame::PhaseDataEntity>(*e->PhaseData),
                                                     e->StepNumber));
  });
  subs_.Add(api_.OnResultPhaseEvent, [this](const std::shared_ptr<Wire::OnResultPhaseResponse>& e) {
    Net::OnResultPhaseResponse result;
    // A result without data still fires, with StrGS left at its default.
    if (e->Data) result.Data.StrGS = e->Data->StrGS.value_or("");
    resultRound_.Fire(result);
  });
  subs_.Add(api_.OnGamePreparedEvent, [this](const std::shared_ptr<Wire::OnGamePreparedResponse>& e) {
    if (!e->State) return;
    OnGamePreparedResponse prepared;
    // The record carries a function instead of the state. It shares ownership of the state, so it
    // can still be called after this event is over.
    prepared.State = [state = e->State] { return state->Get(); };
    gamePrepared_.Fire(prepared);
  });
  subs_.Add(api_.OnNotValidIntentEvent, [this](const std::shared_ptr<Wire::OnNotValidIntentResponse>& e) {
    OnNotValidIntentResponse refused;
    refused.IdIntent = e->IdIntent;
    refused.TypeIntent = static_cast<std::int32_t>(e->TypeIntent);
    // Absent strings become empty ones, so listeners cannot tell a value that was not sent from an
    // empty one.
    refused.Data = e->Data.value_or("");
    refused.PlayerId = e->PlayerId.value_or("");
    notValid_.Fire(refused);
  });
  subs_.Add(api_.OnRoomPlayerStateChangedEvent, [this](const std::shared_ptr<Wire::OnRoomPlayerStateChangedResponse>& e) {
    if (!corePlay_) return;
    // Each event replaces the whole list. One without a list leaves no statuses, and null entries
    // are skipped, so four entries with one null give three statuses.
    corePlay_->PlayerStatuses.Clear();
    if (!e->ListPlayer) return;
    for (const auto& s : e->ListPlayer->Items) {
      if (!s) continue;
      corePlay_->PlayerStatuses.Add(PlayerStatus{s->PlayerId.ToString(), s->PlayerIndex, s->IsOnline, s->IsEndRound, s->IsBot,
                                                 s->PlayerName.value_or(""), s->IsDefeat});
    }
  });
  subs_.Add(api_.OnServerClosedRoomEvent, [this](const std::shared_ptr<Wire::OnServerClosedRoomResponse>&) {
    if (corePlay_ && corePlay_->Services().Views) {
      corePlay_->Services().Views->Show(Core::View::ViewType::Popup_NoPlayersJoinedPopup, std::make_shared<bool>(true),
                                        Core::View::ViewLayer::Popups, true);
    }
  });
  subs_.Add(ostrel_.Connected, [this](auto&, const bool& now, const bool&) { OnConnected(now); });
}

void NetworkCorePlayController::OnQuitGame() {
  // Unsubscribing comes first so that the disconnect below does not reach OnConnected as a lost
  // connection.
  subs_.Clear();
  runPvpGame_ = false;
  // Leaving ends with the connection closed, whether the room confirms or not.
  auto& ostrel = ostrel_;
  // Both replies capture the connection client and not this object, so they still work if the
  // controller is destroyed before the room answers. The connection client has to outlive them.
  api_.LeaveRoom([&ostrel](const auto&) { ostrel.Disconnect(); }, [&ostrel](const RoomClient::ServerError&) { ostrel.Disconnect(); });
}

// Changes before the match has a state are ignored, as there is no battle id to return with. A
// drop arms the return and the next connected signal fires it: lost then connected sends one
// request, connected without an earlier drop sends none.
void NetworkCorePlayController::OnConnected(bool connected) {
  if (!corePlay_ || !corePlay_->GameState) return;
  if (!connected) {
    waitReLogined_ = true;
    phaseBeforePause_ = corePlay_->State.Get();
    turnBeforePause_ = corePlay_->GameState->TurnInfo->TurnNumber;
    return;
  }
  if (!waitReLogined_) return;
  // Cleared before the request goes out, so a second connected signal does not send another until
  // a new drop arms it.
  waitReLogined_ = false;
  if (corePlay_->Services().Views) corePlay_->Services().Views->ShowLoadingWithTransition();
  SendReturn();
}

void NetworkCorePlayController::SendReturn() {
  Wire::ReturnToRoomRequest request;
  request.RoomId = corePlay_->GameState->IdBattle;
  api_.ReturnToRoom(
      request,
      [this, alive = alive_](const std::shared_ptr<Wire::ReturnToRoomResponse>& reply) {
        if (!*alive || !corePlay_) return;
        // Counted when the room accepts, so a refused return does not raise Returns().
        ++returns_;
        if (corePlay_->Services().Views) corePlay_->Services().Views->HideLoading();
        // The room moves on while the player is away: the next phase the room announces brings
        // the client to it; a phase it missed is reported viewed so that the room does not wait.
        const auto phase = reply->Phase ? reply->Phase->Phase : PhaseBattleEnum::Planning;
        // A reply without a phase counts as planning and reports nothing. The turn is taken from
        // the reply because the client's own may lag: if it stopped in turn 3 and the reply says
        // round 5 in MoveAndSync, turn 5 is reported.
        const bool actionPhase = phase == PhaseBattleEnum::MoveAndSync || phase == PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep;
        if (actionPhase) FinishedViewActionPhase(reply->NumberRound, phase);
      },
      [this, alive = alive_](const RoomClient::ServerError& e) {
        if (!*alive || !corePlay_) return;
        if (corePlay_->Services().Views) corePlay_->Services().Views->HideLoading();
        // NoRoom leaves nothing to return to, so the match is quit. Other failures keep the match
        // open and show a toast if there is a toast service.
        if (e.Status == Net::ErrorApiCodeEnum::NoRoom) {
          corePlay_->QuitGame();
        } else if (corePlay_->Services().Toasts) {
          corePlay_->Services().Toasts->ShowToast("TXT_CANT_RECONNECT_TO_ROOM");
        }
      });
}

// The turn and phase are read at the call, not when the reply arrives. On refusal done still runs,
// ahead of the toast, so a waiting caller is released either way.
void NetworkCorePlayController::EndStep(Callback done) {
  Wire::EndStepRequest request;
  request.NumberRound = corePlay_->GameState->TurnInfo->TurnNumber;
  request.Phase = CorePlayStateExtension::ToPhaseBattleEnum(corePlay_->State.Get());
  auto toast = FailureToast();
  api_.EndStep(request, [done](const auto&) { if (done) done(); },
               [done, toast](const RoomClient::ServerError& e) {
                 if (done) done();
                 toast(e);
               });
}

void NetworkCorePlayController::CancelEndStep(Callback done) {
  auto toast = FailureToast();
  api_.CancelStep([done](const auto&) { if (done) done(); },
                  [done, toast](const RoomClient::ServerError& e) {
                    if (done) done();
                    toast(e);
                  });
}

// Reports the phase the client is in now, so call it before the state moves on.
void NetworkCorePlayController::FinishedViewActionPhase() {
  FinishedViewActionPhase(corePlay_->GameState->TurnInfo->TurnNumber,
                          CorePlayStateExtension::ToPhaseBattleEnum(corePlay_->State.Get()));
}

// Takes the turn and phase as arguments so that SendReturn can report a phase the client itself
// never entered.
void NetworkCorePlayController::FinishedViewActionPhase(std::int32_t turn, PhaseBattleEnum phase) {
  Wire::FinishedViewActionPhaseRequest request;
  request.NumberRound = turn;
  request.Phase = phase;
  api_.FinishedViewActionPhase(request, nullptr, FailureToast());
}

void NetworkCorePlayController::SendIntent(const CommonsEntity::Intents::IntentContainer& intent) {
  if (!intent.Intent) return;
  Wire::SendIntentRequest request;
  // The request owns a copy of the container, so the caller's may go away after the call.
  request.Data = std::make_shared<CommonsEntity::Intents::IntentContainer>(intent);
  api_.SendIntent(request, nullptr, FailureToast());
}

void NetworkCorePlayController::CancelIntent(const Common::Guid& intentId) {
  Wire::CancelIntentRequest request;
  request.IdIntent = intentId;
  api_.CancelIntent(request, nullptr, FailureToast());
}

void NetworkCorePlayController::FinishedPrepareGame() { api_.FinishedPrerareGame(nullptr, FailureToast()); }

// No cheat kind is sent to the room; done runs at once so the caller can carry on.
void NetworkCorePlayController::Cheat(CheatKind, Callback done) {
  if (done) done();
}

void NetworkCorePlayController::ContinueAfterWin(std::function<void(bool)> done) {
  api_.ContinueGameAfterWin([done](const std::shared_ptr<Wire::ContinueGameAfterWinResponse>& r) { if (done) done(r->Result); },
                            FailureToast());
}

void NetworkCorePlayController::ForceDebugFinish(bool win) {
  // Callers must check AllowsDeveloperActions first: without that right this throws and no request
  // is sent.
  if (!AllowsDeveloperActions()) throw std::logic_error("debug finish is a developer action");
  Wire::ForceFinishRequest request;
  request.Win = win;
  api_.ForceFinish(request, nullptr, FailureToast());
}

}  // namespace Torvane::MatchClient
