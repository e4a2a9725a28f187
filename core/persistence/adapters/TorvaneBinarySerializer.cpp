#include "persistence/adapters/TorvaneBinarySerializer.h"

#include <exception>
#include <stdexcept>
#include <typeindex>

#include "app/App.h"
#include "app/Log.h"
#include "app/TaskApi.h"
#include "app/ThreadsApi.h"
#include "persistence/adapters/GameConverterTable.h"
#include "persistence/files/StreamExtensions.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"

namespace Torvane::Serialize {

using Common::IO::FileSystem::FileSystemTransaction;
using Common::IO::FileSystem::LocalFileSystem;
using Persistence::BinaryDataReader;
using Persistence::BinaryDataWriter;
using Persistence::MemoryStreamEx;

namespace {

void ReportError(const std::string& message) {
  if (Core::Log::Logger() != nullptr) {
    Core::Log::Error(message);
  } else {
    Platform::EngineLog::Write(Platform::LogType::Error, message);
  }
}

TorvaneBinarySerializer::Options FromManager(Core::AdaptersManager& manager) {
  TorvaneBinarySerializer::Options options;
  options.Adapters = manager.PersistentAdapters();
  options.MakeScratch = [](const Core::GameAdapter& adapter) -> std::unique_ptr<Core::GameAdapter> {
    const std::type_index type(typeid(adapter));
    for (const Core::AdapterEntry& entry : Core::AdapterTable::Entries()) {
      if (entry.Type == type) return entry.Create();
    }
    return nullptr;
  };
  return options;
}

[[maybe_unused]] const bool kInstalled = Core::AdapterTable::SetSerializerFactory(
    [](Core::AdaptersManager& manager) -> std::unique_ptr<Core::IAdapterSerializer> {
      return std::make_unique<TorvaneBinarySerializer>(manager);
    });

}  // namespace

TorvaneBinarySerializer::TorvaneBinarySerializer(Core::AdaptersManager& manager)
    : TorvaneBinarySerializer(FromManager(manager)) {}

TorvaneBinarySerializer::TorvaneBinarySerializer(Options options)
    : options_(std::move(options)), shared_(std::make_shared<Shared>()), scratch_(std::make_shared<MemoryStreamEx>()) {
  for (Core::GameAdapter* adapter : options_.Adapters) {
    if (adapter != nullptr && adapter->IsPersistent()) adapters_.push_back(adapter);
  }
  failing_.assign(adapters_.size(), false);
  settings_.Converters = options_.Converters.empty() ? GameConverterTable::Make() : options_.Converters;
  serializer_.Settings = &settings_;
  scratch_->PreventDispose = true;
  // Made once, so that queuing a flush copies a small closure and nothing else.
  flushSaved_ = [shared = shared_] { Flush(*shared); };
}

// The scheduler may be gone already (the registry drops services in its own order), so the
// listener is switched off instead of removed.
TorvaneBinarySerializer::~TorvaneBinarySerializer() { *alive_ = false; }

void TorvaneBinarySerializer::Initialize() {
  std::filesystem::path folder = options_.DataFolder;
  if (folder.empty()) {
    Platform::Engine* engine = Platform::Engine::Current();
    if (engine == nullptr) throw std::runtime_error("TorvaneBinarySerializer: no engine, so no persistent data folder");
    folder = engine->PersistentDataPath();
  }
  std::lock_guard lock(shared_->lock);
  shared_->local = std::make_unique<LocalFileSystem>(folder);
  shared_->transaction = std::make_unique<FileSystemTransaction>(*shared_->local);
  shared_->transaction->Check();
}

void TorvaneBinarySerializer::Load() {
  for (Core::GameAdapter* adapter : adapters_) {
    if (adapter->IsPersistent()) LoadAdapter(*adapter);
  }
}

void TorvaneBinarySerializer::Start() {
  Core::TaskApi* tasks = options_.Tasks != nullptr ? options_.Tasks : Core::App::Get<Core::TaskApi>();
  static const char kSaveDirty = 0;
  tasks->AddTimeListenerSafe(Core::TaskApi::TimeListener(this, &kSaveDirty, [this, alive = alive_] {
    if (*alive) SaveDirty();
  }));
}

Core::IExecutor<TorvaneBinarySerializer::Action>& TorvaneBinarySerializer::Executor() {
  if (options_.Executor == nullptr) options_.Executor = &Core::App::Get<Core::ThreadsApi>()->Get(Core::ThreadType::Persistence);
  return *options_.Executor;
}

void TorvaneBinarySerializer::LoadAdapter(Core::GameAdapter& adapter) {
  const std::string& name = adapter.Name();
  std::optional<std::vector<std::uint8_t>> bytes;
  try {
    std::lock_guard lock(shared_->lock);
    bytes = shared_->local->ReadBytes(name, MaxFileBytes);
  } catch (const Persistence::FileTooLargeError& e) {
    // Far larger than any adapter writes: damaged or not ours, and read whole it could take
    // the memory of every start.
    SetAside(adapter, "LoadAdapter(" + name + ") failed " + e.what(), "the adapter keeps its constructed state");
    return;
  }
  if (!bytes || bytes->empty()) return;  // no file: the constructed state; an empty file: nothing to read
  // Read into a scratch copy first where the adapter has one, so that a file failing halfway
  // leaves the adapter as it was constructed; without one the adapter keeps what was read.
  try {
    if (options_.MakeScratch) {
      if (std::unique_ptr<Core::GameAdapter> scratch = options_.MakeScratch(adapter)) ReadInto(*bytes, *scratch);
    }
  } catch (const std::exception& e) {
    SetAside(adapter, "LoadAdapter(" + name + ") failed " + e.what(), "the adapter keeps its constructed state");
    return;
  }
  try {
    ReadInto(*bytes, adapter);
  } catch (const std::exception& e) {
    SetAside(adapter, "LoadAdapter(" + name + ") failed " + e.what(), "the adapter keeps what was read before the failure");
  }
}

void TorvaneBinarySerializer::ReadInto(const std::vector<std::uint8_t>& bytes, Core::GameAdapter& adapter) {
  auto stream = std::make_shared<MemoryStreamEx>();
  stream->Write(bytes.data(), bytes.size());
  stream->SetPosition(0);
  BinaryDataReader reader(stream);
  adapter.Read(reader, serializer_);
  reader.Dispose();
}

void TorvaneBinarySerializer::SetAside(Core::GameAdapter& adapter, const std::string& message, const std::string& state) {
  const std::string& name = adapter.Name();
  const std::string kept = name + CorruptSuffix;
  try {
    std::lock_guard lock(shared_->lock);
    shared_->local->Move(name, kept);
    ReportError(message + "; the file was kept as " + kept + " and " + state);
  } catch (const std::exception& e) {
    ReportError(message + "; it could not be set aside: " + e.what());
  }
  adapter.StoredStateLost(message);
}

void TorvaneBinarySerializer::Save(bool dirty) {
  bool any = false;
  for (const Core::GameAdapter* adapter : adapters_) {
    if (adapter->Dirty) {
      any = true;
      break;
    }
  }
  if (!any) return;
  int staged = 0;
  {
    std::lock_guard lock(shared_->lock);
    for (std::size_t i = 0; i < adapters_.size(); ++i) {
      Core::GameAdapter& adapter = *adapters_[i];
      if (!adapter.IsPersistent() || (dirty && !adapter.Dirty)) continue;
      try {
        SaveAdapter(adapter);
        failing_[i] = false;
        ++staged;
      } catch (const std::exception& e) {
        // Its staged copy and its file keep their last good contents; it is tried again when it
        // changes next. Reported once until it saves again.
        if (!failing_[i]) ReportError(e.what());
        failing_[i] = true;
      }
      if (dirty) adapter.DirtyReset();
    }
  }
  if (staged > 0) Executor().Run(flushSaved_);
}

void TorvaneBinarySerializer::SaveAdapter(Core::GameAdapter& adapter) {
  const std::string& name = adapter.Name();
  // Written to a scratch stream first: a write that fails halfway leaves the staged copy whole.
  scratch_->SetPosition(0);
  scratch_->SetLength(0);
  try {
    BinaryDataWriter writer(scratch_);
    adapter.Write(writer, serializer_);
    writer.Dispose();
  } catch (const std::exception& e) {
    throw std::runtime_error("SaveAdapter " + name + " failed" + e.what());
  }
  std::shared_ptr<Persistence::Stream> staged = shared_->memory.Write(name);
  staged->Write(scratch_->Data(), static_cast<std::size_t>(scratch_->Length()));
  staged->Dispose();
}

void TorvaneBinarySerializer::FlushSaved() { Flush(*shared_); }

void TorvaneBinarySerializer::Flush(Shared& shared) {
  std::lock_guard lock(shared.lock);
  FileSystemTransaction& transaction = *shared.transaction;
  transaction.Begin();
  std::exception_ptr failure;
  if (!shared.memory.IsEmpty()) {
    std::string current;
    std::shared_ptr<Persistence::Stream> source;
    try {
      for (const std::string& name : shared.memory.List()) {
        current = name;
        source = shared.memory.Read(name);
        transaction.WriteStream(name, *source);
        source->Dispose();
      }
    } catch (...) {
      // The file whose copy failed stays out of the commit; every staged file stays in memory
      // and is written again by the next flush. The failed one is left read to its end, as the
      // memory store expects, so that the next open keeps all of it instead of cutting it where
      // the copy stopped.
      transaction.Discard(current);
      if (auto* memory = dynamic_cast<MemoryStreamEx*>(source.get())) memory->SetPosition(memory->Length());
      failure = std::current_exception();
    }
  }
  transaction.End();
  if (failure) std::rethrow_exception(failure);
  // The staged files leave memory only once their batch is committed: a commit that fails (a
  // full disk, a move refused) keeps all of them for the next flush, whose journal replaces this
  // one's, instead of losing the batch whose adapters are no longer marked dirty.
  shared.memory.Clear();
}

}  // namespace Torvane::Serialize
