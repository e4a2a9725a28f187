/*
 * Connects a running match to a room on the server: room events are translated into the match's
 * own events, and the match's actions are sent as requests. OnStartGame makes the subscriptions
 * and OnQuitGame drops them and leaves the room. A lost connection or a pause records the phase
 * and turn; when the connection returns, SendReturn asks for the room's state and OnReconnect
 * compares it with that record and brings the local copy up to date. Replies can arrive after this
 * object is gone, so most reply callbacks hold a copy of alive_ and check it before touching
 * members.
 */
#include "match_client/NetworkCorePlayController.h"

#include <stdexcept>

#include "app/LangIds.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "match_client/ActionHandler.h"
#include "match_client/Actualizers.h"
#include "model/phase_events/items/SeenTilesContentsPhaseEvent.h"
#include "match_client/Selection.h"
#include "model/enums/ResultGameActionTypeEnum.h"
#include "model/phase_events/ResultPhaseData.h"
#include "turn_engine/network/NetworkResultPhaseData.h"
#include "model/state/city/City.h"
#include "model/state/end_game/PlayerResultGame.h"
#include "model/state/player/Player.h"
#include "match_client/CorePlay.h"
#include "match_client/PhaseEventManager.h"
#include "match_client/PhaseSequencer.h"
#include "model/state/game/GameState.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/game/TurnInfoEntity.h"

namespace Torvane::MatchClient {

namespace Net = CommonsEntity::NetworkCommunication;
namespace Wire = CommonsEntity::NetworkCommunication::RoomEntities;
using CommonsEntity::CoreGame::PhaseBattleEnum;

NetworkCorePlayController::NetworkCorePlayController(RoomClient::OstrelApi& ostrel, RoomClient::TorvaneProtocolApi& api,
                                                     bool developerActions, Core::ApiHolder* registry)
    : ostrel_(ostrel), api_(api), developerActions_(developerActions), registry_(registry) {}

// Clearing the shared flag first turns callbacks still in flight into no-ops, as they hold their
// own reference to it. The listener is removed only while a match is running, because OnQuitGame
// has otherwise already done it.
NetworkCorePlayController::~NetworkCorePlayController() {
  *alive_ = false;
  CancelHidingLoading();
  if (registry_ && runPvpGame_) registry_->RemoveListener(this);
}

// Records what OnReconnect later compares with the room's state to tell whether anything was
// missed. Without a game state the earlier record stays.
void NetworkCorePlayController::RememberPhase() {
  if (!corePlay_ || !corePlay_->GameState) return;
  phaseBeforePause_ = corePlay_->State.Get();
  turnBeforePause_ = corePlay_->GameState->TurnInfo->TurnNumber;
}

void NetworkCorePlayController::CancelHidingLoading() {
  if (!hidingLoadingTask_) return;
  // The handle may belong to a task that has already run, so only one still scheduled is
  // cancelled; the handle is dropped either way.
  if (corePlay_ && corePlay_->Services().Scheduler && corePlay_->Services().Scheduler->IsScheduled(hidingLoadingTask_))
    corePlay_->Services().Scheduler->Cancel(hidingLoadingTask_);
  hidingLoadingTask_.reset();
}

void NetworkCorePlayController::Pause() {
  RememberPhase();
  CancelHidingLoading();
}

// Covers the screen for a fixed time after the application comes back. Outside a running match
// nothing happens, and without a scheduler the loading screen is shown but no hiding is planned
// here.
void NetworkCorePlayController::Resume() {
  if (!runPvpGame_ || !corePlay_) return;
  auto* views = corePlay_->Services().Views;
  auto* scheduler = corePlay_->Services().Scheduler;
  if (views) views->ShowLoadingWithTransition();
  if (!scheduler) return;
  // Removes the task of an earlier resume, so that two resumes in a row leave a single hide, timed
  // from the later one.
  CancelHidingLoading();
  hidingLoadingTask_ = scheduler->ScheduleAfterSec(
      [this, alive = alive_] {
        if (!*alive) return;
        hidingLoadingTask_.reset();
        if (corePlay_ && corePlay_->Services().Views) corePlay_->Services().Views->HideLoading();
      },
      kHideLoadingAfterResumeSeconds);
}

// Builds the shared failure handler for requests. It can be called at any later time: it does
// nothing once the controller is destroyed or when the match or its toasts are absent.
RoomClient::TorvaneProtocolApi::Failure NetworkCorePlayController::FailureToast() {
  return [this, alive = alive_](const RoomClient::ServerError& e) {
    if (!*alive || !corePlay_ || !corePlay_->Services().Toasts) return;
    corePlay_->Services().Toasts->ShowToast("TXT_FAILED_TO_CONNECT " + Net::ErrorApiCodeName(e.Status) + " " + e.AdditionalData);
  };
}

// Marks the match as running, which Resume, OnQuitGame and the destructor rely on, and subscribes
// to the room. These handlers hold a plain this without the alive_ check; their life is tied to
// subs_, which OnQuitGame clears.
void NetworkCorePlayController::OnStartGame() {
  runPvpGame_ = true;
  if (registry_) registry_->AddListener(this);
  // Each room event becomes the match's own record of it.
  subs_.Add(api_.OnRoomChangePhaseEvent, [this](const std::shared_ptr<Wire::OnRoomChangePhaseResponse>& e) {
    if (!e->PhaseData) return;
    // The player's own reward seed reaches its copy before the planning is announced, so the
    // previews of ruin and inspiration rewards draw as the engine will.
    if (e->SeedReward && corePlay_ && corePlay_->GameState && corePlay_->GameState->Players.ContainsKey(corePlay_->PlayerId)) {
      if (auto& round = corePlay_->GameState->Players.At(corePlay_->PlayerId)->RoundData) round->SeedReward = *e->SeedReward;
    }
    // The phase data is copied, so the match's record does not share an object with the received
    // message.
    phaseChange_.Fire(Net::OnRoomChangePhaseResponse(std::make_shared<CommonsEntity::CoreGame::PhaseDataEntity>(*e->PhaseData),
                                                     e->StepNumber));
  });
  subs_.Add(api_.OnResultPhaseEvent, [this](const std::shared_ptr<Wire::OnResultPhaseResponse>& e) {
    Net::OnResultPhaseResponse result;
    if (e->Data) result.Data.StrGS = e->Data->StrGS.value_or("");
    // Fired even when the message has no data; the result then keeps its default content.
    resultRound_.Fire(result);
  });
  // Events to show before the next phase reach the match packed as a phase result.
  subs_.Add(api_.OnPrePhaseEventEvent, [this](const std::shared_ptr<Wire::OnPrePhaseEventResponse>& e) {
    auto result = std::make_shared<Net::ResultPhaseData>();
    if (e->Data) result->PhaseEvents = e->Data->ListPhaseEvents;
    OnPrePhaseEventResponse pre;
    pre.Data = Net::NetworkResultPhaseData(result);
    prePhase_.Fire(pre);
  });
  subs_.Add(api_.OnGamePreparedEvent, [this](const std::shared_ptr<Wire::OnGamePreparedResponse>& e) {
    if (!e->State) return;
    OnGamePreparedResponse prepared;
    // The packed state is shared by the lambda and Get runs only when a listener calls it, so
    // nothing is unpacked for a listener that does not need it.
    prepared.State = [state = e->State] { return state->Get(); };
    gamePrepared_.Fire(prepared);
  });
  subs_.Add(api_.OnNotValidIntentEvent, [this](const std::shared_ptr<Wire::OnNotValidIntentResponse>& e) {
    OnNotValidIntentResponse refused;
    refused.IdIntent = e->IdIntent;
    refused.TypeIntent = static_cast<std::int32_t>(e->TypeIntent);
    refused.Data = e->Data.value_or("");
    refused.PlayerId = e->PlayerId.value_or("");
    notValid_.Fire(refused);
  });
  subs_.Add(api_.OnRoomPlayerStateChangedEvent, [this](const std::shared_ptr<Wire::OnRoomPlayerStateChangedResponse>& e) {
    if (!corePlay_) return;
    // Each message replaces the whole list, so players absent from it disappear, and a message
    // without a list leaves it empty.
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
  // The subscriptions go first, so the disconnect that follows from leaving no longer reaches
  // OnConnected and is not taken for a lost connection.
  subs_.Clear();
  if (registry_ && runPvpGame_) registry_->RemoveListener(this);
  // Cleared after the listener is removed, which keeps the destructor from removing it again.
  runPvpGame_ = false;
  // Leaving ends with the connection closed, whether the room confirms or not.
  auto& ostrel = ostrel_;
  // The callbacks capture the connection object instead of this, because the answer may come after
  // the controller is gone; the connection itself must outlive the request.
  api_.LeaveRoom([&ostrel](const auto&) { ostrel.Disconnect(); }, [&ostrel](const RoomClient::ServerError&) { ostrel.Disconnect(); });
}

// Handles both directions of a connection change. A loss sets waitReLogined_ and records the
// phase; only a connection that follows such a loss triggers a return, so the first connect of a
// match sends nothing. Changes without a game state are ignored.
void NetworkCorePlayController::OnConnected(bool connected) {
  if (!corePlay_ || !corePlay_->GameState) return;
  if (!connected) {
    waitReLogined_ = true;
    RememberPhase();
    return;
  }
  if (!waitReLogined_) return;
  // Reset before sending, so one loss leads to one return from here; further attempts come from
  // the retry button in OnFailedReconnect.
  waitReLogined_ = false;
  // The return hides the loading screen itself.
  CancelHidingLoading();
  if (corePlay_->Services().Views) corePlay_->Services().Views->ShowLoadingWithTransition();
  SendReturn();
}

// Asks the room for its current state by battle id. It needs corePlay_ and its GameState, which
// the callers check or, after a failed try, already had.
void NetworkCorePlayController::SendReturn() {
  Wire::ReturnToRoomRequest request;
  request.RoomId = corePlay_->GameState->IdBattle;
  api_.ReturnToRoom(
      request,
      [this, alive = alive_](const std::shared_ptr<Wire::ReturnToRoomResponse>& reply) {
        if (!*alive || !corePlay_) return;
        ++returns_;
        OnReconnect(*reply);
      },
      [this, alive = alive_](const RoomClient::ServerError& e) {
        if (!*alive || !corePlay_) return;
        OnFailedReconnect(e);
      });
}

std::string NetworkCorePlayController::Text(std::int32_t key) const {
  const auto* locale = corePlay_->Services().Locale;
  return locale ? locale->Get(static_cast<std::uint32_t>(key)) : std::string();
}

// Joins the room's present phase from the state in the reply. The order is fixed: compare with the
// remembered phase, choose the phase to join, update the local copy, leave if the match is over
// for this player, and only then refresh map, phase and selection, which work on the updated copy.
void NetworkCorePlayController::OnReconnect(const Wire::ReturnToRoomResponse& reply) {
  auto* views = corePlay_->Services().Views;
  auto hideLoading = [views] {
    if (views) views->HideLoading();
  };
  std::shared_ptr<CommonsEntity::CoreGame::GameState> received = reply.State ? reply.State->Get() : nullptr;
  // Without a complete state there is nothing to compare or copy: the loading screen goes and the
  // local state stays as it was.
  if (!received || !received->TurnInfo || !received->PhaseData) {
    hideLoading();
    return;
  }
  const std::int32_t turn = received->TurnInfo->TurnNumber;
  const auto receivedPhase = received->PhaseData->Phase;
  const CorePlayState receivedState = CorePlayStateExtension::ToCorePlayState(receivedPhase);
  // Nothing happened while the player was away.
  if ((receivedState == CorePlayState::PlaningPhase || receivedState == CorePlayState::GapPhase) &&
      turn == turnBeforePause_ && receivedState == phaseBeforePause_) {
    hideLoading();
    return;
  }
  // A missed action phase cannot be played back: the client joins at the next phase in which
  // the player acts.
  CommonsEntity::CoreGame::PhaseDataEntity phase = reply.Phase ? *reply.Phase : *received->PhaseData;
  bool switched = false;
  // Movement leads on to the gap phase, and the combined receive, melee and upkeep phase to
  // planning. Phases not named here are joined as they are.
  if (phase.Phase == PhaseBattleEnum::MoveAndSync) {
    phase.Phase = PhaseBattleEnum::Gap;
    switched = true;
  } else if (phase.Phase == PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep) {
    phase.Phase = PhaseBattleEnum::Planning;
    switched = true;
  }
  std::shared_ptr<CommonsEntity::CoreGame::PlayerResultGame> result;
  // The player may be absent from the received state or have an empty entry; result then stays
  // null and the match is treated as still going on.
  if (received->Players.ContainsKey(corePlay_->PlayerId)) {
    const auto& me = received->Players.At(corePlay_->PlayerId);
    if (me) result = me->ResultGameData;
  }
  // Done before the result is examined, so the local copy is current whether the match continues
  // or is quit.
  corePlay_->Actualizer->UpdateGameStateToActual(*received);
  if (result && result->ResultGame != CommonsEntity::CoreGame::Enums::ResultGameActionTypeEnum::Non) {
    // The match ended for this player while away.
    hideLoading();
    // The match is closed before the history is cleared and the main menu opened, so going back
    // cannot lead to its screens.
    corePlay_->QuitGame();
    if (views) {
      views->ClearHistory();
      views->SwitchMain(Core::View::ViewType::Menu_MainMenuScreen, nullptr, Core::View::ViewLayer::Main);
      views->ShowInfoPopup(Text(Core::LangIds::TXT_FAILED), Text(Core::LangIds::TXT_ROOM_IS_CLOSED_MSG),
                           Text(Core::LangIds::TXT_QUIT), [views] { views->HidePopup(); }, "", nullptr, nullptr, true);
    }
    return;
  }
  // Map listeners are initialised from the updated copy before the phase changes, so what the new
  // phase starts works on the current map.
  corePlay_->MapEvents.Fire(MapEventType::Init, std::any(corePlay_->MapData()));
  corePlay_->PhaseController->UpdatePhase(phase, reply.NumberRound, true);
  corePlay_->Selection->UpdateSelectedUnitAfterReconnect();
  if (switched) {
    // The room must not wait for this client's playback of the phase it missed.
    FinishedViewActionPhase(turn, receivedPhase);
    if (views) views->Show(Core::View::ViewType::Popup_SyncWaitPhasePopup, Core::View::ViewModel::Value(corePlay_), Core::View::ViewLayer::Toast);
  } else {
    corePlay_->Loading.Set(true);
  }
}

// A room that no longer exists leaves quitting as the only choice; other errors offer another try
// as well. Without views nobody can be asked, so the match is quit for a missing room and
// otherwise kept.
void NetworkCorePlayController::OnFailedReconnect(const RoomClient::ServerError& error) {
  auto* views = corePlay_->Services().Views;
  if (!views) {
    if (error.Status == Net::ErrorApiCodeEnum::NoRoom) corePlay_->QuitGame();
    return;
  }
  // Shared by both popups. The views are used directly, while the match is quit only if the
  // controller still exists when the button is pressed.
  auto close = [this, views, alive = alive_] {
    views->HideLoading();
    views->HidePopup();
    if (*alive && corePlay_) corePlay_->QuitGame();
    views->OnBack();
  };
  if (error.Status == Net::ErrorApiCodeEnum::NoRoom) {
    views->ShowInfoPopup(Text(Core::LangIds::TXT_CANT_RECONNECT_TO_ROOM), Text(Core::LangIds::TXT_GAME_IN_ROOM_FINISHED),
                         Text(Core::LangIds::TXT_QUIT), close, "", nullptr, nullptr, true);
    return;
  }
  views->ShowInfoPopup(
      Text(Core::LangIds::TXT_CANT_RECONNECT_TO_ROOM), Text(Core::LangIds::TXT_CANT_RECONNECT_TO_ROOM_MSG),
      Text(Core::LangIds::TXT_REPLY),
      [this, views, alive = alive_] {
        if (*alive && corePlay_) SendReturn();
        views->HidePopup();
      },
      Text(Core::LangIds::TXT_QUIT), close, nullptr, true);
}

// Tells the room that the player has finished the current phase of this turn. done runs on success
// and on failure alike, so a caller waiting for it is released either way; on failure the toast
// follows.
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

// Withdraws the end of step, with the same contract for done as EndStep. The request carries no
// round or phase.
void NetworkCorePlayController::CancelEndStep(Callback done) {
  auto toast = FailureToast();
  api_.CancelStep([done](const auto&) { if (done) done(); },
                  [done, toast](const RoomClient::ServerError& e) {
                    if (done) done();
                    toast(e);
                  });
}

void NetworkCorePlayController::FinishedViewActionPhase() {
  FinishedViewActionPhase(corePlay_->GameState->TurnInfo->TurnNumber,
                          CorePlayStateExtension::ToPhaseBattleEnum(corePlay_->State.Get()));
}

// Takes turn and phase explicitly because OnReconnect confirms a phase that the local state is not
// in. Success needs no handling, and a failure only shows the toast.
void NetworkCorePlayController::FinishedViewActionPhase(std::int32_t turn, PhaseBattleEnum phase) {
  Wire::FinishedViewActionPhaseRequest request;
  request.NumberRound = turn;
  request.Phase = phase;
  api_.FinishedViewActionPhase(request, nullptr, FailureToast());
}

void NetworkCorePlayController::SendIntent(const CommonsEntity::Intents::IntentContainer& intent) {
  // A container without an intent is dropped before its id is read.
  if (!intent.Intent) return;
  // The battle log hears of the send, then of the room's answer, with the turn and phase of the
  // moment the intent was sent.
  struct Sent {
    Common::Guid Intent;
    CommonsEntity::CoreGame::PlayerId Player;
    Common::Guid Battle;
    std::int32_t Turn = 0;
    PhaseBattleEnum Phase{};
  };
  // Shared by the success and failure callbacks, so both log the moment of sending even if the
  // turn or phase has changed by the time the answer comes. Without a game state only the intent
  // id is filled in.
  auto sent = std::make_shared<Sent>();
  sent->Intent = intent.Intent->Id;
  if (corePlay_ && corePlay_->GameState) {
    sent->Player = corePlay_->PlayerId;
    sent->Battle = corePlay_->GameState->IdBattle;
    sent->Turn = corePlay_->GameState->TurnInfo ? corePlay_->GameState->TurnInfo->TurnNumber : 0;
    sent->Phase = corePlay_->GameState->PhaseData ? corePlay_->GameState->PhaseData->Phase : PhaseBattleEnum{};
    if (auto* log = corePlay_->Services().PhaseEventLog) log->LogSendIntent(intent, sent->Player, sent->Battle, sent->Turn, sent->Phase);
  }
  Wire::SendIntentRequest request;
  // The request owns a copy of the container, so the caller's object need not live until the
  // answer.
  request.Data = std::make_shared<CommonsEntity::Intents::IntentContainer>(intent);
  auto failed = [this, alive = alive_, sent, toast = FailureToast()](const RoomClient::ServerError& e) {
    if (*alive && corePlay_)
      if (auto* log = corePlay_->Services().PhaseEventLog)
        log->LogSendIntentErrorResult(sent->Intent, sent->Player, sent->Battle, sent->Turn, sent->Phase);
    // Called outside the check above because the toast handler makes its own.
    toast(e);
  };
  // The room answers each request on its own (the reply names the request), so with several
  // intents in flight every answer reaches the callback of the intent it is for. A move's answer
  // may carry what the player sees from its target: shown at once, before the planning's result.
  // An intent the room did not take is logged as refused and shows nothing.
  api_.SendIntent(request, [this, alive = alive_, sent](const std::shared_ptr<Wire::SendIntentResponse>& reply) {
    if (!*alive || !corePlay_) return;
    if (auto* log = corePlay_->Services().PhaseEventLog) {
      if (reply->Result)
        log->LogSendIntentOkResult(sent->Intent, sent->Player, sent->Battle, sent->Turn, sent->Phase);
      else
        log->LogSendIntentErrorResult(sent->Intent, sent->Player, sent->Battle, sent->Turn, sent->Phase);
    }
    // The preview needs an accepted intent, an action handler and an action that is both flagged
    // as set and present; if one is missing, the log entry is all that happens.
    if (!reply->Result || !corePlay_->ActionHandler || !reply->IsSetSeenAction || !reply->SeenAction) return;
    std::shared_ptr<CommonsEntity::PhaseEvents::BasePhaseEvent> event;
    try {
      event = Utils::Serializable::BinarySerialization::Deserialization<std::shared_ptr<CommonsEntity::PhaseEvents::BasePhaseEvent>>(
          *reply->SeenAction, true);
    } catch (const std::exception&) {
      return;  // an unreadable preview is dropped: the planning's result brings the same tiles
    }
    // Only an event of the seen-tiles type is performed. Another type, or a null result of the
    // deserialization, fails the cast and is ignored.
    if (std::dynamic_pointer_cast<CommonsEntity::PhaseEvents::Items::SeenTilesContentsPhaseEvent>(event)) {
      corePlay_->ActionHandler->PerformBaseEvent(event);
    }
  }, failed);
}

void NetworkCorePlayController::CancelIntent(const Common::Guid& intentId) {
  Wire::CancelIntentRequest request;
  request.IdIntent = intentId;
  api_.CancelIntent(request, nullptr, FailureToast());
}

// Reports readiness to the room on a normal start. When the match was entered by a return, the
// room's state is requested instead and no readiness is reported.
void NetworkCorePlayController::FinishedPrepareGame() {
  if (enteringByReturn_ && corePlay_ && corePlay_->GameState) {
    // Cleared at once, so a later call takes the normal path.
    enteringByReturn_ = false;
    // The room prepared its match long ago. No phase the client remembers can match the room's,
    // so the return always brings the copy up to date and joins the room's phase.
    phaseBeforePause_ = CorePlayState::WaitingOtherPlayer;
    turnBeforePause_ = -1;
    SendReturn();
    return;
  }
  api_.FinishedPrerareGame(nullptr, FailureToast());
}

// Sends nothing to the room; done runs at once, so the caller is not left waiting.
void NetworkCorePlayController::Cheat(CheatKind, Callback done) {
  if (done) done();
}

// Passes on the room's decision. Unlike in EndStep, done runs only with an answer; a failed
// request shows just the toast.
void NetworkCorePlayController::ContinueAfterWin(std::function<void(bool)> done) {
  api_.ContinueGameAfterWin([done](const std::shared_ptr<Wire::ContinueGameAfterWinResponse>& r) { if (done) done(r->Result); },
                            FailureToast());
}

void NetworkCorePlayController::ForceDebugFinish(bool win) {
  // Checked before the request is built, so without developer actions nothing reaches the room and
  // the caller gets std::logic_error.
  if (!AllowsDeveloperActions()) throw std::logic_error("debug finish is a developer action");
  Wire::ForceFinishRequest request;
  request.Win = win;
  api_.ForceFinish(request, nullptr, FailureToast());
}

}  // namespace Torvane::MatchClient
