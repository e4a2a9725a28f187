#pragma once
// The transport of PvP matches: the match's operations go to the room server through the room
// protocol client, the room's events come back through its channels (on the main thread, inside
// the room service's per-frame update). It follows the room's player statuses and its closing,
// and when the room connection comes back during the match it re-enters the room with
// ReturnToRoom. While a match runs it takes part in the application's lifecycle (given a
// registry): back from the background it shows the loading screen for a moment, long enough for
// a lost connection to show itself.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/Api.h"
#include "app/ApiHolder.h"
#include "match_client/CorePlayEnums.h"
#include "match_client/ICorePlayController.h"
#include "match_client/MatchServices.h"
#include "match_client/Subscriptions.h"
#include "room_client/RoomApis.h"

namespace Torvane::MatchClient {

class NetworkCorePlayController final : public ICorePlayController, public Core::AppListener {
 public:
  static constexpr float kHideLoadingAfterResumeSeconds = 4.0f;

  // `registry`: where the transport registers for Pause and Resume during a match (none: the
  // caller delivers them).
  NetworkCorePlayController(RoomClient::OstrelApi& ostrel, RoomClient::TorvaneProtocolApi& api,
                            bool developerActions = false, Core::ApiHolder* registry = nullptr);
  ~NetworkCorePlayController() override;

  void AttachTo(CorePlay& corePlay) override { corePlay_ = &corePlay; }
  Events<CommonsEntity::NetworkCommunication::OnRoomChangePhaseResponse>& GetPhaseChangeEvent() override {
    return phaseChange_;
  }
  Events<CommonsEntity::NetworkCommunication::OnResultPhaseResponse>& GetResultRoundEvent() override {
    return resultRound_;
  }
  Events<OnPrePhaseEventResponse>& GetPrePhaseEventEvent() override { return prePhase_; }
  Events<OnGamePreparedResponse>& GetGamePreparedEvent() override { return gamePrepared_; }
  Events<OnNotValidIntentResponse>& GetNotValidIntentResponse() override { return notValid_; }
  void EndStep(Callback done) override;
  void CancelEndStep(Callback done) override;
  void FinishedViewActionPhase() override;
  void FinishedViewActionPhase(std::int32_t turn, CommonsEntity::CoreGame::PhaseBattleEnum phase) override;
  void SendIntent(const CommonsEntity::Intents::IntentContainer& intent) override;
  void CancelIntent(const Common::Guid& intentId) override;
  void FinishedPrepareGame() override;
  void OnQuitGame() override;
  void OnStartGame() override;
  Common::DateTime GetTimeNow() const override { return Common::DateTime::UtcNow(); }
  void Cheat(CheatKind kind, Callback done) override;
  void ContinueAfterWin(std::function<void(bool)> done) override;
  bool AllowsDeveloperActions() const override { return developerActions_; }
  void ForceDebugFinish(bool win) override;

  // The application went to the background: the phase and turn are remembered, as for a lost
  // connection, and a pending hide of the loading screen is dropped.
  void Pause() override;
  // Back from the background during a match: the loading screen shows, and hides 4 s later
  // unless a lost connection's return takes over.
  void Resume() override;

  // Re-entries of the room after a lost connection came back.
  int Returns() const { return returns_; }

  // The match is entered again by a return to its room (a game restarted in the middle of it),
  // not at its start: once the map is first built the room is asked for its state again (the
  // match went on while the map was built), and the client joins the room's phase as after a
  // lost connection, instead of reporting itself prepared.
  void EnterByReturn() { enteringByReturn_ = true; }

 private:
  RoomClient::TorvaneProtocolApi::Failure FailureToast();
  void OnConnected(bool connected);
  void RememberPhase();
  void CancelHidingLoading();
  void SendReturn();
  // Brings the client copy up to the room's state after a return and joins the room's phase.
  void OnReconnect(const CommonsEntity::NetworkCommunication::RoomEntities::ReturnToRoomResponse& reply);
  void OnFailedReconnect(const RoomClient::ServerError& error);
  std::string Text(std::int32_t key) const;

  RoomClient::OstrelApi& ostrel_;
  RoomClient::TorvaneProtocolApi& api_;
  bool developerActions_;
  Core::ApiHolder* registry_;
  CorePlay* corePlay_ = nullptr;
  IScheduler::Handle hidingLoadingTask_;
  Subscriptions subs_;
  bool waitReLogined_ = false;
  std::int32_t turnBeforePause_ = 0;
  CorePlayState phaseBeforePause_{};
  bool runPvpGame_ = false;
  bool enteringByReturn_ = false;
  int returns_ = 0;
  // Shared with the callbacks left in the protocol client: false once the transport is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  Events<CommonsEntity::NetworkCommunication::OnRoomChangePhaseResponse> phaseChange_;
  Events<CommonsEntity::NetworkCommunication::OnResultPhaseResponse> resultRound_;
  Events<OnPrePhaseEventResponse> prePhase_;
  Events<OnGamePreparedResponse> gamePrepared_;
  Events<OnNotValidIntentResponse> notValid_;
};

}  // namespace Torvane::MatchClient
