#pragma once
// The services a running match on the client calls, each as the narrow interface the match
// needs: navigation (ui_toolkit's IViews), sounds, the main-thread queue, the game-clock
// scheduler, the map scene's touch block, toasts, texts and the meta game. The view layer and the
// application core provide the real ones (ThreadsMainQueue and TaskScheduler below wrap the
// core's services); headless tests give recording fakes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui_toolkit/IViews.h"
#include "ui_toolkit/ISounds.h"

namespace Torvane::Core {
class TaskApi;
class ThreadsApi;
}  // namespace Torvane::Core
namespace Torvane::CommonsEntity::CoreGame::EndGame {
class PlayerEndGame;
}
namespace Torvane::CommonsEntity::CoreGame {
struct Tile;
}
namespace Torvane::CommonsEntity::Lands {
class ResultAttackRaidLandData;
class ResultAttackRaidRewards;
}  // namespace Torvane::CommonsEntity::Lands
namespace Torvane::CommonsEntity::MetaGame {
class PlayerMeta;
}
namespace Torvane::CommonsEntity::MetaGame::Rewards {
class AppliedMetaReward;
}
namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities {
class ResultAttackRaidLandResponse;
}
namespace Common {
class Guid;
}

namespace Torvane::MatchClient {

class IMainQueue {
 public:
  using Action = std::function<void()>;
  virtual ~IMainQueue() = default;
  // At once on the main thread, else queued for it.
  virtual void RunInMain(Action action) = 0;
  // On the next frame; from any thread.
  virtual void RunNextTime(Action action) = 0;
};

// Delayed actions on the game clock. A handle stays valid after its action ran or was cancelled.
class IScheduler {
 public:
  using Handle = std::shared_ptr<void>;
  virtual ~IScheduler() = default;
  virtual Handle ScheduleAfterSec(std::function<void()> action, float delaySeconds) = 0;
  // Cancels a task that is still scheduled; others are left alone.
  virtual void Cancel(const Handle& task) = 0;
  virtual bool IsScheduled(const Handle& task) const = 0;
};

class IMapScene {
 public:
  virtual ~IMapScene() = default;
  // Lets the player touch the map again (a playback may have blocked it).
  virtual void ResetBlockingUserAction() = 0;
};

class IToasts {
 public:
  virtual ~IToasts() = default;
  // An empty text is ignored.
  virtual void ShowToast(const std::string& text) = 0;
};

class ILocale {
 public:
  virtual ~ILocale() = default;
  // The localized text of a key; empty when there is none.
  virtual std::string Get(std::uint32_t key) const = 0;
};

// Meta-game events that count quests and progress at the end of a match.
enum class MetaGameEventType : std::int32_t {
  WinSingleGame,
  SurviveSingleGame,
  WinMultiplayerGame,
  SurviveMultiplayerGame,
  WinSandboxGame,
  SurviveSandboxGame,
  WinAiTestGame,
  SurviveAiTestGame,
  WinAttackLandGame,
  SurviveAttackLandGame,
  WinJourneyGame,
  SurviveJourneyGame,
  DefeatGame,
};

class IMetaGame {
 public:
  virtual ~IMetaGame() = default;
  // `record` is the local player's end-of-match line (the survive quests read it too).
  virtual void Fire(MetaGameEventType event,
                    const std::shared_ptr<CommonsEntity::CoreGame::EndGame::PlayerEndGame>& record) = 0;
};

// The raid calls of the meta game: the land adapter's report of a finished raid to the meta
// server, and the meta adapter's records of the battle that the raid results screen reads.
class IRaids {
 public:
  using Report = CommonsEntity::Lands::ResultAttackRaidLandData;
  using Answer = CommonsEntity::NetworkCommunication::ServerClientDataEntities::ResultAttackRaidLandResponse;
  using Rewards = CommonsEntity::Lands::ResultAttackRaidRewards;
  using Applied = CommonsEntity::MetaGame::Rewards::AppliedMetaReward;
  using PlayerMeta = CommonsEntity::MetaGame::PlayerMeta;
  virtual ~IRaids() = default;
  // Sends the report; `answered` runs on the main thread when (and only when) the server answers.
  virtual void EndGame(const std::shared_ptr<Report>& report, std::function<void(const Answer&)> answered) = 0;
  // Keeps the sacks of the battle's raid.
  virtual void UpdateRaidRewards(const ::Common::Guid& battle, const std::shared_ptr<Rewards>& rewards) = 0;
  // Keeps the reward applied for the battle and takes the player's new meta state.
  virtual void UpdateBattleRewards(const ::Common::Guid& battle, const std::shared_ptr<Applied>& applied,
                                   const std::shared_ptr<PlayerMeta>& meta) = 0;
};

// The tutorial's hold on the player's actions while a battle scenario waits for one step.
class IScenarioActionBlocker {
 public:
  virtual ~IScenarioActionBlocker() = default;
  // Blocked while the scenario waits for a UI element, or waits for a tile other than `tile`.
  virtual bool IsBlockTileByTutorial(const CommonsEntity::CoreGame::Tile& tile) const = 0;
  // Blocked while the scenario waits for something other than the named button.
  virtual bool IsBlockedByTutorial(const std::string& buttonName) const = 0;
};

// The map camera's flights that the match asks for.
class ICameraCinematic {
 public:
  virtual ~ICameraCinematic() = default;
  // Flies to `middle` so that an area of the given spans (in tiles) is in view; `arrived` runs
  // once on arrival.
  virtual void MoveToGap(const CommonsEntity::CoreGame::Tile& middle, std::function<void()> arrived, float spanX,
                         float spanY) = 0;
  // Flies to a city that has just come into sight; `arrived` (may be empty) runs once on
  // arrival. Without a camera of its own it arrives at once.
  virtual void MoveToNewVisibleCity(const CommonsEntity::CoreGame::Tile& tile, std::function<void()> arrived) {
    (void)tile;
    if (arrived) arrived();
  }
  // Starts the flights queued by the playback.
  virtual void StartCameraMovements() {}
};

// Where a match reports failures the other side told it of, for the crash-report log.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void LogTessaryEvent(const std::string& text) = 0;
};

class IPhaseEventLog;

// Everything is non-owning and must outlive the CorePlay that uses it.
struct MatchServices {
  Core::View::IViews* Views = nullptr;
  Core::Audio::ISounds* Sounds = nullptr;
  IMainQueue* Main = nullptr;
  IScheduler* Scheduler = nullptr;
  IMapScene* MapScene = nullptr;
  IToasts* Toasts = nullptr;
  ILocale* Locale = nullptr;
  IMetaGame* MetaGame = nullptr;
  // Without it a finished raid is reported to nobody (the log says so).
  IRaids* Raids = nullptr;
  // The player's settings switch: offline matches show the whole map (no fog filter).
  bool TestMode = false;
  // Without a scenario nothing is blocked; without a camera a flight arrives at once.
  IScenarioActionBlocker* Scenario = nullptr;
  ICameraCinematic* Camera = nullptr;
  // Optional: the battle log of round results and the crash-report log.
  IPhaseEventLog* PhaseEventLog = nullptr;
  IAnalytics* Analytics = nullptr;
  // The player's graphics quality setting (Low 0, Medium 1, High 2, Ultra 3), read when the map
  // is bound; without it the map takes Medium.
  std::function<std::int32_t()> GraphicsQuality;
};

// The core's main-thread queue.
class ThreadsMainQueue final : public IMainQueue {
 public:
  explicit ThreadsMainQueue(Core::ThreadsApi& threads) : threads_(threads) {}
  void RunInMain(Action action) override;
  void RunNextTime(Action action) override;

 private:
  Core::ThreadsApi& threads_;
};

// The core's game-clock task scheduler.
class TaskScheduler final : public IScheduler {
 public:
  explicit TaskScheduler(Core::TaskApi& tasks) : tasks_(tasks) {}
  Handle ScheduleAfterSec(std::function<void()> action, float delaySeconds) override;
  void Cancel(const Handle& task) override;
  bool IsScheduled(const Handle& task) const override;

 private:
  Core::TaskApi& tasks_;
};

}  // namespace Torvane::MatchClient
