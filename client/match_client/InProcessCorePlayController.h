#pragma once
// A transport that runs the project's turn engine inside the client process, on a clock the host
// moves: the engine's events are posted to the main-thread queue and fired there, the local
// player's steps and intents go straight to the engine. It serves headless matches and tests of
// the whole match controller; the engine has no thread of its own here, so every call returns
// after the engine has handled it.
#include <deque>
#include <functional>
#include <memory>

#include "match_client/ICorePlayController.h"
#include "match_client/MatchServices.h"
#include "match_client/Subscriptions.h"
#include "model/state/PlayerId.h"
#include "turn_engine/IClock.h"
#include "turn_engine/controller/CoreGameControllerOptions.h"

namespace Torvane::CommonsEntity::CoreGame {
class ServerGameState;
}
namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {
class CoreGameController;
}

namespace Torvane::MatchClient {

// A clock that stands still until it is moved.
class ManualClock final : public CoreGameLogic::CoreRules::IClock {
 public:
  Common::DateTime Now = Common::DateTime(2026, 1, 1, 0, 0, 0, 0, Common::DateTimeKind::Utc);
  Common::DateTime UtcNow() const override { return Now; }
};

class InProcessCorePlayController final : public ICorePlayController {
 public:
  struct Options {
    // The engine's options; its clock is replaced by `Clock`.
    CoreGameLogic::CoreRules::CoreGameController::CoreGameControllerOptions Engine;
    std::shared_ptr<ManualClock> Clock = std::make_shared<ManualClock>();
    // Whether the fog filter applies to the prepared state the client gets.
    bool FogFilter = true;
    // Developer operations (the debug finish) are offered only when set, or in a test room.
    bool DeveloperActions = false;
  };

  InProcessCorePlayController(std::shared_ptr<CommonsEntity::CoreGame::ServerGameState> state,
                              CommonsEntity::CoreGame::PlayerId localPlayer, IMainQueue& main, Options options);
  ~InProcessCorePlayController() override;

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
  // Answers at once; the engine is not called (it keeps no finish to take back before the
  // phase ends for everyone).
  void CancelEndStep(Callback done) override;
  void FinishedViewActionPhase() override;
  void FinishedViewActionPhase(std::int32_t turn, CommonsEntity::CoreGame::PhaseBattleEnum phase) override;
  void SendIntent(const CommonsEntity::Intents::IntentContainer& intent) override;
  void CancelIntent(const Common::Guid& intentId) override;
  // Fires the prepared event (on the next frame, as every event) and starts the engine.
  void FinishedPrepareGame() override;
  void OnQuitGame() override;
  void OnStartGame() override;
  Common::DateTime GetTimeNow() const override { return clock_->UtcNow(); }
  void Cheat(CheatKind kind, Callback done) override;
  void ContinueAfterWin(std::function<void(bool)> done) override;
  bool AllowsDeveloperActions() const override;
  void ForceDebugFinish(bool win) override;

  // Moves the clock one second past the current phase's deadline and lets the engine act on it:
  // the phase ends for everyone who has not ended it.
  void PassPhaseDeadline();
  CoreGameLogic::CoreRules::CoreGameController::CoreGameController& Engine() { return *engine_; }
  bool Started() const { return started_; }
  bool Running() const { return running_; }
  int EngineSubscriptions() const { return engineSubs_.Count(); }

 private:
  // Fires `fire` on the main thread's next frame unless the transport was stopped meanwhile.
  void Post(std::function<void()> fire);

  std::shared_ptr<CommonsEntity::CoreGame::ServerGameState> state_;
  CommonsEntity::CoreGame::PlayerId local_;
  IMainQueue& main_;
  std::shared_ptr<ManualClock> clock_;
  bool fogFilter_;
  bool developerActions_;
  std::unique_ptr<CoreGameLogic::CoreRules::CoreGameController::CoreGameController> engine_;
  CorePlay* corePlay_ = nullptr;
  bool running_ = false;
  bool started_ = false;
  // Shared with posted events: false once the transport stopped, so late events are dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(false);

  Events<CommonsEntity::NetworkCommunication::OnRoomChangePhaseResponse> phaseChange_;
  Events<CommonsEntity::NetworkCommunication::OnResultPhaseResponse> resultRound_;
  Events<OnPrePhaseEventResponse> prePhase_;
  Events<OnGamePreparedResponse> gamePrepared_;
  Events<OnNotValidIntentResponse> notValid_;
  Subscriptions engineSubs_;
};

}  // namespace Torvane::MatchClient
