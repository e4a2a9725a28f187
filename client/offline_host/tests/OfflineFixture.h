#pragma once
// One client process for the offline host's tests: a CorePlay with recording services, a real
// Loader thread, a main-thread queue that other threads post to, a game clock the test moves,
// stand-ins for the screens and the player (who ends every phase at once), the save store, and
// the offline game adapter. Matches are built from a seed, so two processes play the same match.
#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/Executor.h"
#include "match_client/CorePlay.h"
#include "match_client/InProcessCorePlayController.h"
#include "match_client/InitCorePlayLogic.h"
#include "match_client/MatchServices.h"
#include "match_client/PhaseSequencer.h"
#include "model/enums/GameTypeEnum.h"
#include "model/state/PlayerId.h"
#include "offline_host/OfflineCorePlayController.h"
#include "offline_host/OfflineGame.h"
#include "offline_host/SingleGameLoggerAdapter.h"
#include "offline_host/SingleGameStoreAdapter.h"
#include "turn_engine/network/OnResultPhaseResponse.h"
#include "ui_toolkit/testing/RecordingViews.h"

namespace OfflineHostTests {

using namespace Torvane::OfflineHost;
using namespace Torvane::MatchClient;
using Torvane::CommonsEntity::CoreGame::ServerGameState;
using Torvane::Core::View::ViewType;
using Torvane::Core::View::ViewsEventType;
using Torvane::Core::View::Testing::RecordingViews;

inline const Torvane::CommonsEntity::CoreGame::PlayerId& LocalPlayer() {
  static const Torvane::CommonsEntity::CoreGame::PlayerId id("5A3F");
  return id;
}

struct MatchPlan {
  std::int32_t Seed = 9;
  std::int32_t Turns = 8;
  std::int32_t Bots = 1;
  Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum Type =
      Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum::Singleplayer;
  // The side of a square map; 0: the S row of the shipped settings.
  std::int32_t Side = 0;
};

// The shipped settings (read once) and a start state of the local player and bots on a
// generated map, every draw from the seed.
std::shared_ptr<Torvane::CommonsEntity::GameSettings::GameStateSettings> ShippedSettings();
std::shared_ptr<ServerGameState> MatchState(const MatchPlan& plan);

// A background executor on one thread of its own, first in first out.
class LoaderThread final : public Torvane::Core::IExecutor<std::function<void()>> {
 public:
  LoaderThread();
  ~LoaderThread() override;
  void Run(std::function<void()> task) override;
  // Waits until every queued task has run.
  void WaitIdle();

 private:
  void Loop();
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> queue_;
  bool busy_ = false;
  bool stop_ = false;
  std::thread thread_;
};

// RunInMain runs at once on the thread that made the queue, else waits for the next frame like
// RunNextTime; other threads may post.
class MainQueue final : public IMainQueue {
 public:
  void RunInMain(Action action) override;
  void RunNextTime(Action action) override;
  // Runs what was queued before this frame.
  void NextFrame();
  std::size_t Queued();

 private:
  std::mutex mutex_;
  std::vector<Action> next_;
  std::thread::id main_ = std::this_thread::get_id();
};

class ManualScheduler final : public IScheduler {
 public:
  struct Entry {
    std::function<void()> Action;
    float Due = 0;
    bool Scheduled = true;
  };
  Handle ScheduleAfterSec(std::function<void()> action, float delay) override;
  void Cancel(const Handle& task) override;
  bool IsScheduled(const Handle& task) const override;
  void Advance(float seconds);
  float Now() const { return now_; }

 private:
  float now_ = 0;
  std::vector<std::shared_ptr<Entry>> entries_;
};

struct RecordingToasts final : IToasts {
  std::mutex mutex;
  std::vector<std::string> Shown;
  void ShowToast(const std::string& text) override {
    std::lock_guard lock(mutex);
    if (!text.empty()) Shown.push_back(text);
  }
};

// One phase result as the client received it.
struct Result {
  std::int32_t Turn = 0;
  std::string Packed;
  bool operator==(const Result&) const = default;
};

class ClientProcess {
 public:
  RecordingViews views;
  MainQueue main;
  ManualScheduler scheduler;
  RecordingToasts toasts;
  LoaderThread loader;
  SingleGameStoreAdapter store;
  SingleGameLoggerAdapter logger;
  std::unique_ptr<CorePlay> play;
  std::unique_ptr<OfflineGame> game;
  std::shared_ptr<Torvane::MatchClient::ManualClock> clock = std::make_shared<Torvane::MatchClient::ManualClock>();
  std::vector<Result> results;
  std::vector<CorePlayState> states;
  // Runs after each frame (the persistence service's per-frame save).
  std::function<void()> afterFrame;
  bool testMode = false;
  // Frames the rails bar takes to hide the melee icon after the melee playback. With the
  // engine's clock moved on with the frames, more than its upkeep phase lasts lets the engine
  // begin the next planning while the client still plays the turn's end.
  int meleeHideFrames = 1;
  // Where the transport writes the match's battle log; empty: none.
  std::filesystem::path battleLogFolder;

  ClientProcess();
  ~ClientProcess();

  OfflineServices Transport() { return {&main, &scheduler, &loader, &store, &logger}; }
  OfflineCorePlayController& Controller() { return static_cast<OfflineCorePlayController&>(*play->CoreController); }
  // A new match through the adapter's start sequence, on the seeded state.
  void StartNew(const MatchPlan& plan);
  // One frame: the main queue, one second of game clock, the Loader's work done, the save.
  void Frame();
  // Plays frames until the client is in planning at `turn` (or the match ended); false when
  // `maxFrames` were not enough.
  bool PlayUntilPlanning(std::int32_t turn, int maxFrames = 4000);
  bool PlayToTheEnd(int maxFrames = 8000);
  std::int32_t ClientTurn() const;

 private:
  void OnState(CorePlayState state);
  // Runs `action` on the main queue `frames` frames from now (at least one).
  void AfterFrames(int frames, std::function<void()> action);
};

}  // namespace OfflineHostTests
