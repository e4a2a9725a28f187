#pragma once
// The transport of PvP matches: the match's operations go to the room server through the room
// protocol client, the room's events come back through its channels (on the main thread, inside
// the room service's per-frame update). It follows the room's player statuses and its closing,
// and when the room connection comes back during the match it re-enters the room with
// ReturnToRoom.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "match_client/CorePlayEnums.h"
#include "match_client/ICorePlayController.h"
#include "match_client/MatchServices.h"
#include "match_client/Subscriptions.h"
#include "room_client/RoomApis.h"

namespace Torvane::MatchClient {

class NetworkCorePlayController final : public ICorePlayController {
 public:
  NetworkCorePlayController(RoomClient::OstrelApi& ostrel, RoomClient::TorvaneProtocolApi& api,
                            bool developerActions = false);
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

  // Re-entries of the room after a lost connection came back.
  int Returns() const { return returns_; }

 private:
  RoomClient::TorvaneProtocolApi::Failure FailureToast();
  void OnConnected(bool connected);
  void SendReturn();
  // Brings the client copy up to the room's state after a return and joins the room's phase.
  void OnReconnect(const CommonsEntity::NetworkCommunication::RoomEntities::ReturnToRoomResponse& reply);
  void OnFailedReconnect(const RoomClient::ServerError& error);
  std::string Text(std::int32_t key) const;

  RoomClient::OstrelApi& ostrel_;
  RoomClient::TorvaneProtocolApi& api_;
  bool developerActions_;
  CorePlay* corePlay_ = nullptr;
  Subscriptions subs_;
  bool waitReLogined_ = false;
  std::int32_t turnBeforePause_ = 0;
  CorePlayState phaseBeforePause_{};
  bool runPvpGame_ = false;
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
