#pragma once
// Keeps the persistent game adapters on disk: one file per adapter in the persistent data
// folder, named after the adapter, holding its record in the binary format. At start-up it
// completes an interrupted write and reads every persistent adapter; each frame it stages the
// dirty adapters in memory (main thread) and queues a flush that copies the staged files to
// disk in one journaled transaction (Persistence thread).
//
// Unlike a bare read-and-fail start-up, a file that cannot be read is set aside (renamed to
// name + ".corrupt", logged and told to the adapter) and its adapter keeps its constructed state (an adapter without a
// scratch copy to read into first keeps what was read before the failure); an adapter whose
// save fails is reported once and does not hold back the others; a file whose copy failed is
// not committed over the good one.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/AdaptersManager.h"
#include "app/Executor.h"
#include "app/GameAdapter.h"
#include "persistence/binary/BinarySerializer.h"
#include "persistence/files/FileSystemTransaction.h"
#include "persistence/files/LocalFileSystem.h"
#include "persistence/files/MemoryFileSystem.h"

namespace Torvane::Core {
class TaskApi;
}

namespace Torvane::Serialize {

class TorvaneBinarySerializer final : public Core::IAdapterSerializer {
 public:
  static constexpr const char* CorruptSuffix = ".corrupt";
  // The largest adapter file read at start-up (a saved 100 x 100 match is a few MiB); a larger
  // one is set aside unread.
  static constexpr std::size_t MaxFileBytes = std::size_t{64} << 20;
  using Action = std::function<void()>;

  // What the service works with. The adapter manager's constructor fills it from the
  // application (null members are looked up there when first needed); tests give their own.
  struct Options {
    // The persistent adapters in load and save order (not owned).
    std::vector<Core::GameAdapter*> Adapters;
    // The Persistence executor; null: ThreadsApi's.
    Core::IExecutor<Action>* Executor = nullptr;
    // The scheduler whose per-frame listeners run SaveDirty; null: the application's.
    Core::TaskApi* Tasks = nullptr;
    // The persistent data folder; empty: the engine's.
    std::filesystem::path DataFolder;
    // The game converters in lookup order; the registered ones when left empty.
    std::vector<std::shared_ptr<Persistence::IBinaryConverter>> Converters;
    // A fresh, unconnected instance of an adapter's class, into which a file is read first so
    // that a file that fails leaves the real adapter untouched; null or a null answer: the file
    // is read into the adapter directly.
    std::function<std::unique_ptr<Core::GameAdapter>(const Core::GameAdapter&)> MakeScratch;
  };

  explicit TorvaneBinarySerializer(Core::AdaptersManager& manager);
  explicit TorvaneBinarySerializer(Options options);
  ~TorvaneBinarySerializer() override;
  TorvaneBinarySerializer(const TorvaneBinarySerializer&) = delete;
  TorvaneBinarySerializer& operator=(const TorvaneBinarySerializer&) = delete;

  // Opens the store at the data folder and runs the journal check.
  void Initialize() override;
  // Reads every persistent adapter from its file.
  void Load() override;
  // Registers SaveDirty as a per-frame time listener.
  void Start() override;

  void SaveDirty() { Save(true); }
  // Stages the adapters (only the dirty ones with `dirty`) and queues one flush.
  void Save(bool dirty);
  void SaveAdapter(Core::GameAdapter& adapter);
  void LoadAdapter(Core::GameAdapter& adapter);
  // The flush of the staged files; runs on the Persistence thread.
  void FlushSaved();

  Persistence::BinarySerializer& Serializer() { return serializer_; }
  const std::vector<Core::GameAdapter*>& Adapters() const { return adapters_; }

 private:
  struct Shared {
    std::mutex lock;  // held by the staging and by the whole flush
    Common::IO::FileSystem::MemoryFileSystem memory;
    std::unique_ptr<Common::IO::FileSystem::LocalFileSystem> local;
    std::unique_ptr<Common::IO::FileSystem::FileSystemTransaction> transaction;
  };
  static void Flush(Shared& shared);
  void ReadInto(const std::vector<std::uint8_t>& bytes, Core::GameAdapter& adapter);
  // Renames the adapter's unreadable file aside, reports `message` with what the adapter now
  // holds and tells the adapter (StoredStateLost).
  void SetAside(Core::GameAdapter& adapter, const std::string& message, const std::string& state);
  Core::IExecutor<Action>& Executor();

  Options options_;
  std::vector<Core::GameAdapter*> adapters_;
  std::vector<bool> failing_;  // per adapter: its last save failed and was reported
  std::shared_ptr<Shared> shared_;
  Persistence::SerializerSettings settings_;
  Persistence::BinarySerializer serializer_;
  std::shared_ptr<Persistence::MemoryStreamEx> scratch_;
  Action flushSaved_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // read by the per-frame listener
};

}  // namespace Torvane::Serialize
