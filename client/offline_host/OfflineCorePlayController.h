#pragma once
// The transport of a single-player match: the turn engine runs inside the client on the Loader
// executor, driven by a one-second tick on the game clock and by the player's steps and intents;
// every engine event is handed back to the main thread on the transport's own channels, in the
// order the engine fired it, and the match is offered to the save store at the start of every
// planning phase with where its random stream stood.
//
// Threads: every call into the engine runs on the Loader executor in the order the main thread
// issued it; what crosses to the main thread is a copy (phase data, not-valid answers, the
// stored state). The engine, its state and the channels live in one shared block that queued
// work keeps alive, so the transport may be dropped while work is still queued.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Executor.h"
#include "match_client/ICorePlayController.h"
#include "match_client/MatchServices.h"
#include "match_client/UserPlayerSyncer.h"
#include "model/logs/SingleStoredGameState.h"
#include "model/state/PlayerId.h"
#include "turn_engine/ICalculateAI.h"
#include "turn_engine/IClock.h"

namespace Torvane::CommonsEntity::CoreGame {
class ServerGameState;
}
namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {
class CoreGameController;
}

namespace Torvane::OfflineHost {

class SingleGameStoreAdapter;
class SingleGameLoggerAdapter;

// What a single-player match runs on; everything is non-owning and outlives the transport.
struct OfflineServices {
  MatchClient::IMainQueue* Main = nullptr;
  // The game clock of the tick.
  MatchClient::IScheduler* Scheduler = nullptr;
  // The one background executor of the engine (ThreadsApi's Loader in the game).
  Core::IExecutor<std::function<void()>>* Loader = nullptr;
  SingleGameStoreAdapter* Store = nullptr;
  SingleGameLoggerAdapter* Logger = nullptr;
};

class OfflineCorePlayController final : public MatchClient::ICorePlayController, public MatchClient::IDesyncLog {
 public:
  using ServerGameState = CommonsEntity::CoreGame::ServerGameState;
  using PhaseBattleEnum = CommonsEntity::CoreGame::PhaseBattleEnum;
  using Engine = CoreGameLogic::CoreRules::CoreGameController::CoreGameController;
  using SingleStoredGameState = CommonsEntity::SingleStoredGameStateEntities::SingleStoredGameState;

  struct Options {
    // Null: the system clock (the device's UTC time).
    std::shared_ptr<CoreGameLogic::CoreRules::IClock> Clock;
    // Null: the bots of the AI library.
    std::shared_ptr<CoreGameLogic::CoreRules::ICalculateAI> AI;
    // A resumed match: the stored record whose random stream (with its seed) and bots' memory
    // it goes on from; its State is not read.
    std::shared_ptr<const SingleStoredGameState> ResumedFrom;
    // Developer operations (the debug finish) are offered only when set, or in a test room.
    bool DeveloperActions = false;
    // The tick's period in seconds of game time.
    float TickSeconds = 1.0f;
    // Where the match's battle log is written (a folder per match id below it, under the game's
    // data folder); empty: no log.
    std::filesystem::path BattleLogFolder;
  };

  // The transport holds `state` alone from here; the engine is made and wired, idle. Throws
  // std::invalid_argument when a service is missing or the stored random position is not one.
  OfflineCorePlayController(std::shared_ptr<ServerGameState> state, OfflineServices services, Options options);
  OfflineCorePlayController(std::shared_ptr<ServerGameState> state, OfflineServices services)
      : OfflineCorePlayController(std::move(state), services, Options{}) {}
  ~OfflineCorePlayController() override;

  // The client's repairs of the local player's record, for the match logger.
  void AddDesyncData(std::int32_t turn, const CommonsEntity::CoreGame::Player& before,
                     const CommonsEntity::CoreGame::Player& server, const std::vector<std::string>& lines) override;

  void AttachTo(MatchClient::CorePlay& corePlay) override;
  Events<CommonsEntity::NetworkCommunication::OnRoomChangePhaseResponse>& GetPhaseChangeEvent() override;
  Events<CommonsEntity::NetworkCommunication::OnResultPhaseResponse>& GetResultRoundEvent() override;
  Events<MatchClient::OnPrePhaseEventResponse>& GetPrePhaseEventEvent() override;
  Events<MatchClient::OnGamePreparedResponse>& GetGamePreparedEvent() override;
  Events<MatchClient::OnNotValidIntentResponse>& GetNotValidIntentResponse() override;
  // Phase and turn are read here (main thread); the finish and `done` run on the Loader thread.
  void EndStep(Callback done) override;
  void CancelEndStep(Callback done) override;
  void FinishedViewActionPhase() override;
  void FinishedViewActionPhase(std::int32_t turn, PhaseBattleEnum phase) override;
  // The intent is copied here, so the caller may go on changing its own objects.
  void SendIntent(const CommonsEntity::Intents::IntentContainer& intent) override;
  void CancelIntent(const Common::Guid& intentId) override;
  // Fires the prepared event here, then starts the engine; from then on the tick reaches it.
  void FinishedPrepareGame() override;
  void OnQuitGame() override;
  // Starts the tick (first run one period later). Ticks reach the engine only once the engine
  // was started, so a resumed match's stored planning is never computed before the player is
  // back in it.
  void OnStartGame() override;
  Common::DateTime GetTimeNow() const override;
  void Cheat(MatchClient::CheatKind kind, Callback done) override;
  void ContinueAfterWin(std::function<void(bool)> done) override;
  bool AllowsDeveloperActions() const override;
  void ForceDebugFinish(bool win) override;

  // The engine, for readers that know the match is offline (the results screens); touch it only
  // on the Loader executor.
  Engine& coreGameController();
  SingleGameLoggerAdapter& singleGameLogger() { return *services_.Logger; }
  // Takes a deep copy of the authoritative state on the Loader executor and hands it to `done`
  // on the main thread.
  void CopyState(std::function<void(std::shared_ptr<ServerGameState>)> done);
  // Ticks queued for the engine so far.
  int TicksQueued() const { return ticksQueued_; }
  bool TickScheduled() const;

 private:
  struct Shared;
  void OnLoader(std::function<void(Shared&)> work);
  void ScheduleTick();

  OfflineServices services_;
  std::shared_ptr<Shared> shared_;
  MatchClient::CorePlay* corePlay_ = nullptr;
  float tickSeconds_;
  bool developerActions_;
  MatchClient::IScheduler::Handle tickTask_;
  bool engineStarted_ = false;  // main thread: StartGame was queued
  bool ticking_ = false;
  int ticksQueued_ = 0;
};

}  // namespace Torvane::OfflineHost
