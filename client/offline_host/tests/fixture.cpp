// The set-up names its own namespace inside the controller namespace: it comes first.
#include "turn_engine/setup/GameStateInitializer.h"
// (keep this order)
#include "OfflineFixture.h"

#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "map_generator/MapPresetConverter.h"
#include "match_client/EndOfGame.h"
#include "model/enums/FractalMapUiType.h"
#include "model/phase_events/ResultPhaseData.h"
#include "model/phase_events/items/PlayerResultGamePhaseEvent.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/meta_types/RoomPlayerData.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/MapSettings.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "platform/Resources.h"

namespace OfflineHostTests {

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::CoreGame;
using Torvane::Utils::Serializable::BinarySerialization;

// The statics read the folder on the first call and hand later callers the same snapshot, so a
// caller that changes settings must work on a copy. The path is relative to the directory the
// process runs in.
std::shared_ptr<GameSettings::GameStateSettings> ShippedSettings() {
  static const auto shipped = GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
  static const auto snapshot = shipped->GetDefaultGameSettings();
  return snapshot;
}

std::shared_ptr<ServerGameState> MatchState(const MatchPlan& plan) {
  auto settings = BinarySerialization::GetCopy(ShippedSettings());
  Torvane::Core::RandomExtension stream(plan.Seed);
  // Must stand before the map parameters and the map are drawn: while the scope lives, MatchRandom
  // draws come from this seeded stream, which makes two calls with an equal plan build the same
  // match.
  Torvane::Core::MatchRandom::Scope scope(stream);
  const auto& map = *settings->Map;
  const int players = plan.Bots + 1;
  auto params = Torvane::CoreGameLogic::MapGeneratorLogic::MapPresetConverter::GetParameters(
      *map.Size->At(GameSettings::Map::MapSizeEnum::S), *map.Presets->At("Default"), Map::FractalMapUiType::Irregular, players,
      GameSettings::Map::MapSizeEnum::S, "Default");
  if (plan.Side > 0) Torvane::CoreGameLogic::MapGeneratorLogic::MapPresetConverter::SetSide(params, plan.Side);
  params.PlayersCount = players;
  auto info = std::make_shared<GameInfoEntity>();
  info->TypeGame = plan.Type;
  info->MaxPlayers = players;
  info->MaxCountStep = plan.Turns;
  info->SingleGameDifficulty = CoreGameEnums::SingleGameDifficultyEnum::Medium;
  Torvane::CoreGameLogic::CoreRules::CoreGameController::GameStateInitializer builder;
  auto state = builder.Init(params, settings, info);
  Lobby::RoomPlayerData room;
  room.PlayerId = LocalPlayer();
  auto profile = std::make_shared<MetaGame::PlayerMeta>();
  profile->Id = LocalPlayer().ToString();
  profile->Name = "Anna";
  builder.AddRealPlayerToGameState(room, profile);
  builder.GenerateResultStateForStartGame(CoreGameEnums::SingleGameDifficultyEnum::Medium, 0);
  return state;
}

// ---- LoaderThread ----

LoaderThread::LoaderThread() : thread_([this] { Loop(); }) {}

// Queued tasks are still run before the thread ends, because Loop returns only once stop_ is set
// and the queue is empty. The join keeps the mutex and queue alive until then.
LoaderThread::~LoaderThread() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void LoaderThread::Run(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(task));
  }
  changed_.notify_all();
}

// Not for use inside a Loader task: busy_ stays true while that task runs, so the wait would never
// end.
void LoaderThread::WaitIdle() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough, as the task taken from it may still be running.
  changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void LoaderThread::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (queue_.empty()) return;
    auto task = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    // The task runs without the lock, so it can queue further tasks through Run, which takes the
    // same mutex.
    lock.unlock();
    try {
      task();
    } catch (const std::exception& e) {
      // Caught here, the exception fails the test but leaves the thread running; busy_ is then
      // cleared below, and WaitIdle can return.
      ADD_FAILURE() << "a Loader task failed: " << e.what();
    }
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

// ---- MainQueue ----

void MainQueue::RunInMain(Action action) {
  if (std::this_thread::get_id() == main_) {
    action();
    return;
  }
  RunNextTime(std::move(action));
}

void MainQueue::RunNextTime(Action action) {
  std::lock_guard lock(mutex_);
  next_.push_back(std::move(action));
}

void MainQueue::NextFrame() {
  std::vector<Action> now;
  {
    std::lock_guard lock(mutex_);
    // Swapped out under the lock and run without it: actions may post again, and what they post
    // lands in next_ for the following frame.
    now.swap(next_);
  }
  for (auto& action : now) action();
}

std::size_t MainQueue::Queued() {
  std::lock_guard lock(mutex_);
  return next_.size();
}

// ---- ManualScheduler ----

IScheduler::Handle ManualScheduler::ScheduleAfterSec(std::function<void()> action, float delay) {
  auto e = std::make_shared<Entry>(Entry{std::move(action), now_ + delay, true});
  entries_.push_back(e);
  return e;
}

// Marks the entry; Advance skips it and drops it in its closing sweep. A null handle is ignored.
void ManualScheduler::Cancel(const Handle& task) {
  if (task) std::static_pointer_cast<Entry>(task)->Scheduled = false;
}

bool ManualScheduler::IsScheduled(const Handle& task) const { return task && std::static_pointer_cast<Entry>(task)->Scheduled; }

void ManualScheduler::Advance(float seconds) {
  now_ += seconds;
  // One run per task and advance: a task re-armed by its own run waits for the next one.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Holds a share of the entry, since the action may schedule another task and make entries_
    // reallocate.
    auto e = entries_[i];
    // A task scheduled at 3 with a delay of 2 runs on the advance that brings now_ to 5 or beyond.
    if (e->Scheduled && e->Due <= now_) {
      e->Scheduled = false;
      e->Action();
    }
  }
  std::erase_if(entries_, [](const auto& e) { return !e->Scheduled; });
}

// ---- ClientProcess ----

ClientProcess::ClientProcess() {
  MatchServices s;
  s.Views = &views;
  s.Main = &main;
  s.Scheduler = &scheduler;
  s.Toasts = &toasts;
  s.TestMode = testMode;
  play = std::make_unique<CorePlay>(s);

  OfflineGameServices g;
  g.Views = &views;
  g.Toasts = &toasts;
  g.Main = &main;
  g.Scheduler = &scheduler;
  g.Loader = &loader;
  g.Store = &store;
  g.CorePlay = play.get();
  g.Profile = [] {
    OfflineProfile p;
    p.UserId = LocalPlayer();
    p.PlayerMeta = std::make_shared<MetaGame::PlayerMeta>();
    p.PlayerMeta->Id = LocalPlayer().ToString();
    p.PlayerMeta->Name = "Anna";
    return p;
  };
  g.GameStateSettings = [] { return ShippedSettings(); };
  g.SynchronizedTime = [clock = clock] { return clock->UtcNow(); };
  g.TextResource = [](std::string_view name) { return Torvane::Platform::Resources::LoadText(name); };
  g.MakeTransport = [this](std::shared_ptr<ServerGameState> state, std::shared_ptr<const SingleStoredGameState> resumedFrom) {
    OfflineCorePlayController::Options o;
    o.Clock = clock;
    o.ResumedFrom = std::move(resumedFrom);
    o.BattleLogFolder = battleLogFolder;
    auto transport = std::make_shared<OfflineCorePlayController>(std::move(state), Transport(), std::move(o));
    transport->GetResultRoundEvent().AddListener([this](const NetworkCommunication::OnResultPhaseResponse& r) {
      results.push_back({ClientTurn(), r.Data.StrGS});
    });
    return transport;
  };
  game = std::make_unique<OfflineGame>(g);
  // A start before the presets are loaded goes back to the menu, so the constructor loads them and
  // waits for the Loader before a test can start a match.
  game->Load();
  loader.WaitIdle();

  // The screens: the match screen reports itself shown, the map builds two layers over two
  // frames, the rails bar ends each animation it starts, the new-turn popup closes.
  views.Events.AddListener([this](const ViewsEventType& type, const ViewType& view) {
    if (type != ViewsEventType::OpenView) return;
    // The answer comes on a later frame instead of inside the event that is still being delivered.
    if (view == ViewType::Game_CoreGameScreen) main.RunNextTime([this] { play->InitLogic->GameViewShown(); });
    if (view == ViewType::Popup_NewTurnPopup) {
      main.RunNextTime([this] {
        play->AnimationController->AnimationRailsBarPhaseEndEvent.Fire(AnimationsRailsStateEventType::NewTurnHide);
      });
    }
  });
  play->MapEvents.AddListener([this](const MapEventType& type, const std::any&) {
    if (type != MapEventType::Init) return;
    main.RunNextTime([this] {
      for (int i = 0; i < 2; ++i) play->InitLogic->StartGeneratedRenderer();
      main.RunNextTime([this] {
        for (int i = 0; i < 2; ++i) play->InitLogic->EndGeneratedRenderer();
      });
    });
  });
  play->AnimationController->AnimationRailsBarPhaseStartEvent.AddListener([this](const AnimationsRailsStateEventType& t) {
    if (t == AnimationsRailsStateEventType::PlaningPhaseEnded) return;
    const int frames = t == AnimationsRailsStateEventType::MeleeHide ? meleeHideFrames : 1;
    AfterFrames(frames, [this, t] { play->AnimationController->AnimationRailsBarPhaseEndEvent.Fire(t); });
  });
  play->State.AddListener([this](auto&, const CorePlayState& state, const CorePlayState&) {
    states.push_back(state);
    OnState(state);
  });
}

ClientProcess::~ClientProcess() {
  // Quits while the services the match points to still exist, then lets the Loader finish tasks
  // that could use play or game, both destroyed before the loader.
  if (play->Playing.Get()) play->QuitGame();
  loader.WaitIdle();
}

void ClientProcess::OnState(CorePlayState state) {
  // Each step is put off to the next frame, because OnState runs inside the State notification and
  // the steps below can change the state again.
  auto later = [this](auto action) { play->RunNextFrame(action); };
  switch (state) {
    case CorePlayState::PlaningPhase:
    case CorePlayState::GapPhase:
      later([this] { play->PhaseController->FinishStep(); });
      break;
    case CorePlayState::MovePhase:
      later([this] {
        play->FinishedDrawUIState.Fire(PhaseBattleEnum::MoveAndSync);
        play->CoreController->FinishedViewActionPhase();
      });
      break;
    case CorePlayState::RangePhase:
      later([this] { play->AnimationController->PhaseState.Set(CorePlayState::MeleePhase); });
      break;
    case CorePlayState::MeleePhase:
      later([this] { play->AnimationController->PhaseState.Set(CorePlayState::Upkeep); });
      break;
    case CorePlayState::Upkeep:
      later([this] {
        // If the engine is still on its finish phase, the client reports its playback done; if it
        // has moved on, as its timer allows when the melee icon hides slowly, the client switches
        // to the phase it should be in.
        if (play->PhaseController->IsServerOnFinishPhase()) {
          play->CoreController->FinishedViewActionPhase();
        } else {
          play->PhaseController->ForceSwitchToCorrectPhase();
        }
      });
      break;
    default:
      break;
  }
}

// Counts down by queuing itself again: frames = 3 goes through 2 and 1 and runs the action on the
// third frame, while 0 or less behaves like 1.
void ClientProcess::AfterFrames(int frames, std::function<void()> action) {
  play->RunNextFrame([this, frames, action = std::move(action)]() mutable {
    if (frames <= 1) {
      action();
    } else {
      AfterFrames(frames - 1, std::move(action));
    }
  });
}

void ClientProcess::StartNew(const MatchPlan& plan) {
  // The plan is captured by value, since the preparer may run after the caller's plan is gone.
  game->StartOfflineGame(std::make_shared<OfflineGSPreparer>([plan](const auto&) { return MatchState(plan); }));
}

std::int32_t ClientProcess::ClientTurn() const {
  // The -1 lies below turn 0, so a client without a state does not pass for one that has reached
  // the first turn.
  return play->GameState && play->GameState->TurnInfo ? play->GameState->TurnInfo->TurnNumber : -1;
}

void ClientProcess::Frame() {
  // The queue goes first, so results the Loader posts while it is waited for below reach the
  // client on the next frame; that wait also lets afterFrame see a Loader at rest.
  main.NextFrame();
  scheduler.Advance(1.0f);
  loader.WaitIdle();
  if (afterFrame) afterFrame();
}

bool ClientProcess::PlayUntilPlanning(std::int32_t turn, int maxFrames) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    // A frame is played before the first check, so a call made during the wanted planning still
    // moves the match on by one frame. An ended match also counts as success.
    Frame();
    if (play->Finished.Get()) return true;
    if (play->State.Get() == CorePlayState::PlaningPhase && ClientTurn() >= turn) return true;
  }
  return false;
}

bool ClientProcess::PlayToTheEnd(int maxFrames) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    Frame();
    if (play->Finished.Get()) return true;
  }
  return false;
}

}  // namespace OfflineHostTests
