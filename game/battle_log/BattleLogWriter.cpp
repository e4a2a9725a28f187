/*
 * Turns engine events and host calls into the files of a match's log folder. The text is built on
 * the calling thread and handed through Core::Put to the process-wide FileQueue, whose single
 * thread makes the folders and writes the files. The step folder chosen when a computation starts
 * stays in Core::Computing for the log and result events that follow, so those events are recorded
 * only after a start. Failures on either side end in Core::Report.
 */
#include "battle_log/BattleLogWriter.h"

#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <thread>

#include "app_base/RandomExtension.h"
#include "battle_log/BattleLogLayout.h"
#include "battle_log/RandomPosition.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "model/phase_events/ResultPhaseData.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "turn_engine/controller/CoreGameController.h"

namespace Torvane::GameLogServerApi {

namespace fs = std::filesystem;
using Json = Utils::Serializable::JsonSerialization;
using CommonsEntity::CoreGame::PhaseBattleEnum;

namespace {

// The one writer thread of the process: jobs are written in the order they came.
class FileQueue {
 public:
  // Text replaces the file at Path unless Append is set. OnError runs on the writer thread, so
  // whatever it captures must live until the job is done.
  struct Job {
    fs::path Path;
    std::string Text;
    bool Append = false;
    std::function<void(const std::string&)> OnError;
  };

  static FileQueue& Get() {
    static FileQueue queue;
    return queue;
  }

  void Push(Job job) {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    ++pushed_;
    wake_.notify_all();
  }

  // Waits by count, not for an empty queue: with 5 jobs pushed and 3 done it returns once done_
  // reaches 5, even if other threads push more meanwhile. This works because jobs finish in the
  // order they were pushed. Calling it from a job's OnError would never return, as that job is
  // counted only after Write.
  void Flush() {
    std::unique_lock lock(mutex_);
    const std::uint64_t target = pushed_;
    done_cv_.wait(lock, [&] { return done_ >= target; });
  }

  // Stopping does not drop jobs: Run leaves its loop only when the queue is empty, so the join
  // waits until the remaining files have been handled.
  ~FileQueue() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
      wake_.notify_all();
    }
    if (thread_.joinable()) thread_.join();
  }

 private:
  FileQueue() : thread_([this] { Run(); }) {}

  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping, and everything is written
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      // The lock is released for the disk work, so Push does not wait for a slow write. The job
      // was moved out of the deque first, which leaves the deque free to change.
      lock.unlock();
      Write(job);
      lock.lock();
      // Counted after the write, whether it succeeded or not; a failed file therefore does not
      // leave Flush waiting.
      ++done_;
      done_cv_.notify_all();
    }
  }

  static void Write(const Job& job) {
    std::error_code ec;
    // The error code is not looked at here: if the folder could not be made, opening the file
    // fails too and is reported below.
    fs::create_directories(job.Path.parent_path(), ec);
    std::ofstream out(job.Path, std::ios::binary | (job.Append ? std::ios::app : std::ios::trunc));
    out << job.Text;
    // Closing pushes out the buffered text, so the check that follows also sees a failure that
    // appears only then, such as a full disk.
    out.close();
    if (!out && job.OnError) job.OnError("battle log: could not write " + job.Path.string());
  }

  std::mutex mutex_;
  std::condition_variable wake_, done_cv_;
  std::deque<Job> jobs_;
  std::uint64_t pushed_ = 0, done_ = 0;
  bool stop_ = false;
  // Declared last because members are initialised in this order: the thread enters Run at once and
  // needs the mutex, the conditions and the queue to exist.
  std::thread thread_;
};

}  // namespace

// The part of the writer that listeners and queued jobs reach. Listeners hold it weakly and jobs
// by bare pointer.
struct BattleLogWriter::Core {
  fs::path Folder;
  std::function<void(const std::string&)> OnError;
  std::mutex ErrorMutex;
  bool ErrorReported = false;
  // The step folder of the computation under way, from its intents to its result.
  std::optional<fs::path> Computing;

  // Called from the engine's thread and from the writer thread, hence the lock. Only the first
  // error reaches the callback; it runs with ErrorMutex held, so it must not lead back into
  // Report.
  void Report(const std::string& text) {
    std::lock_guard lock(ErrorMutex);
    if (ErrorReported || !OnError) return;
    ErrorReported = true;
    OnError(text);
  }

  void Put(fs::path path, std::string text, bool append = false) {
    // The bare pointer holds because the writer's destructor flushes the queue before it lets go
    // of core_.
    auto onError = [this](const std::string& t) { Report(t); };
    FileQueue::Get().Push({std::move(path), std::move(text), append, std::move(onError)});
  }
};

BattleLogWriter::BattleLogWriter(fs::path roomFolder, std::function<void(const std::string&)> onError)
    : folder_(std::move(roomFolder)), core_(std::make_shared<Core>()) {
  core_->Folder = folder_;
  core_->OnError = std::move(onError);
  std::error_code ec;
  fs::create_directories(folder_ / Layout::GenerateRoom / Layout::AddPlayersToState, ec);
  if (ec) core_->Report("battle log: could not make " + folder_.string() + ": " + ec.message());
}

// The queue outlives every writer (a static of the process); the jobs of this one are written
// after it has gone, and the error callback is the host's, which the jobs no longer call then.
BattleLogWriter::~BattleLogWriter() {
  Flush();
}

std::string BattleLogWriter::StateJson(const CommonsEntity::CoreGame::ServerGameState& state) {
  return LogJson(state);
}

void BattleLogWriter::Attach(CoreGameLogic::CoreRules::CoreGameController::CoreGameController& engine) {
  auto* controller = &engine;
  // With a weak pointer the engine's listeners do not prolong the writer's life: once it is gone,
  // lock() gives null and they do nothing.
  std::weak_ptr<Core> weak = core_;
  // The queued intents: the computation starts. Its state and random position are what a
  // recomputation needs (the bots have queued their intents by now).
  engine.BeforeResultPhaseEvent.AddListener([weak, controller](const CommonsEntity::CoreGame::StepIntents& intents) {
    const auto core = weak.lock();
    if (!core) return;
    try {
      const auto& state = *controller->ServerGameState;
      const fs::path step = core->Folder / Layout::StepFolderName(state.TurnInfo->TurnNumber, controller->Phase.Get());
      // Set before anything is serialized, so if one of the records below throws, the log and the
      // result still find their folder. Keeping the path also ties them to this turn and phase,
      // even if the engine's own values have moved on by then.
      core->Computing = step;
      core->Put(step / Layout::StepIntents, LogJson(intents));
      core->Put(step / Layout::BeforeGameState,
                Utils::Serializable::BinarySerialization::SerializationKeepingSlots(controller->ServerGameState, true));
      core->Put(step / Layout::Random, WriteRandomPosition(controller->Random().Save()));
    } catch (const std::exception& e) {
      core->Report(std::string("battle log: ") + e.what());
    }
  });
  engine.OnLog.AddListener([weak](const CommonsEntity::CoreGame::PhaseLog& log) {
    const auto core = weak.lock();
    if (!core || !core->Computing) return;
    // Each log event replaces the file, so the last one before the result is what remains; a log
    // without text leaves an empty file.
    core->Put(*core->Computing / Layout::CalculateLog, log.Log().value_or(std::string()));
  });
  engine.OnResultPhaseData.AddListener([weak, controller](const CommonsEntity::NetworkCommunication::ResultPhaseData& round) {
    const auto core = weak.lock();
    // A result without a computation before it (a developer's forced finish) has no step.
    if (!core || !core->Computing) return;
    try {
      const fs::path step = *core->Computing;
      // Cleared before the records are serialized, so a throw below cannot leave the step open for
      // a later result that had no computation.
      core->Computing.reset();
      core->Put(step / Layout::PhaseEvents, LogJson(round.PhaseEvents));
      core->Put(step / Layout::ResultGameState, StateJson(*controller->ServerGameState));
    } catch (const std::exception& e) {
      core->Report(std::string("battle log: ") + e.what());
    }
  });
}

// The name may contain a folder, as in AddPlayersToState/<name>.json, since the writer thread
// makes the parent folders of each path.
void BattleLogWriter::WriteStartFile(const std::string& name, std::string text) {
  core_->Put(folder_ / Layout::GenerateRoom / name, std::move(text));
}

void BattleLogWriter::WriteStartState(const std::string& name, const CommonsEntity::CoreGame::ServerGameState& state) {
  try {
    WriteStartFile(name, StateJson(state));
  } catch (const std::exception& e) {
    core_->Report(std::string("battle log: ") + e.what());
  }
}

// The one file that is appended to; the lines keep the order of the calls because one thread
// writes them.
void BattleLogWriter::RoomLog(const std::string& line) {
  core_->Put(folder_ / Layout::GenerateRoom / Layout::RoomLog, line + "\n", true);
}

void BattleLogWriter::CancelIntent(std::int32_t step, PhaseBattleEnum phase, const CommonsEntity::CoreGame::PlayerId& player,
                                   const Common::Guid& intent) {
  // "CancelIntent.<player>.<intent>": the reader cuts the name at its dots.
  const std::string name = std::string(Layout::CancelIntent) + "." + player.ToString() + "." + intent.ToString();
  // The file is empty, as its name says everything. Cancelling the same intent again in the same
  // phase rewrites the same file.
  core_->Put(folder_ / Layout::StepFolderName(step, phase) / name, std::string());
}

void BattleLogWriter::Flush() { FileQueue::Get().Flush(); }

void BattleLogWriter::FlushAll() { FileQueue::Get().Flush(); }

}  // namespace Torvane::GameLogServerApi
