/*
 * Collects adapter registrations in one process-wide table and builds the running set of adapters
 * from it. The manager's constructor creates them in position order, Initialize injects and loads
 * them, and Start starts them, with the optional serializer taking its own step in each phase. A
 * mutex guards the table; the manager itself takes no lock.
 */
#include "app/AdaptersManager.h"

#include <algorithm>
#include <deque>
#include <iostream>
#include <mutex>
#include <stdexcept>

#include "app/DependencyInjection.h"
#include "app/ErrorHandler.h"
#include "app/Log.h"
#include "app/TypeName.h"
#include "platform/EngineLog.h"
#include "platform/StackTrace.h"

namespace Torvane::Core {

namespace {
struct Table {
  std::mutex mutex;
  std::deque<AdapterEntry> entries;
  AdapterTable::SerializerFactory serializer;
};
// Built on the first call, so a registration made during static initialisation finds the table
// ready whatever the order of the source files.
Table& SharedAdapterTable() {
  static Table table;
  return table;
}

// Error lines go through Log when a logger is installed, else straight to the engine log.
void ErrorLine(const std::string& text) {
  if (Log::Logger() != nullptr) {
    Log::Error(text);
  } else {
    Platform::EngineLog::Write(Platform::LogType::Error, text);
  }
}

std::string FailureText(const std::exception& e) { return FullTypeName(typeid(e)) + ": " + e.what(); }
}  // namespace

bool AdapterTable::Add(AdapterEntry entry) {
  Table& t = SharedAdapterTable();
  std::lock_guard lock(t.mutex);
  // The first entry for a type stays and a repeat is ignored, still with true as the result.
  for (const AdapterEntry& e : t.entries) {
    if (e.Type == entry.Type) return true;
  }
  t.entries.push_back(std::move(entry));
  return true;
}

std::vector<AdapterEntry> AdapterTable::Entries() {
  std::vector<AdapterEntry> entries;
  {
    Table& t = SharedAdapterTable();
    std::lock_guard lock(t.mutex);
    // Copied under the lock, then sorted and checked outside it, so creating an adapter later does
    // not hold the mutex.
    entries.assign(t.entries.begin(), t.entries.end());
  }
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.Position < b.Position; });
  // After sorting, equal positions are neighbours: 1, 4, 4 throws at the third entry. Gaps are
  // allowed.
  for (std::size_t i = 1; i < entries.size(); ++i) {
    if (entries[i].Position == entries[i - 1].Position) {
      throw std::logic_error("Adapter position " + std::to_string(entries[i].Position) + " is claimed by " +
                             FullTypeName(entries[i - 1].Type) + " and " + FullTypeName(entries[i].Type));
    }
  }
  return entries;
}

// Unlike Add, the last call wins. It has to come before the manager is constructed, which reads
// the factory once.
bool AdapterTable::SetSerializerFactory(SerializerFactory factory) {
  Table& t = SharedAdapterTable();
  std::lock_guard lock(t.mutex);
  t.serializer = std::move(factory);
  return true;
}

AdapterTable::SerializerFactory AdapterTable::GetSerializerFactory() {
  Table& t = SharedAdapterTable();
  std::lock_guard lock(t.mutex);
  return t.serializer;
}

AdaptersManager::AdaptersManager() : Adapters(adapters_), Serializer(serializer_) {
  for (const AdapterEntry& entry : AdapterTable::Entries()) {
    adapters_.push_back(entry.Create());
    positions_.push_back(entry.Position);
    // The cast gives null if the adapter at position 1 is of another type.
    if (entry.Position == 1) ErrorHandler = dynamic_cast<Core::ErrorHandler*>(adapters_.back().get());
  }
  // Set only once all adapters exist, so their constructors cannot rely on it; the serializer
  // factory below already sees the complete set.
  for (const auto& adapter : adapters_) adapter->AdaptersManager = this;
  if (auto factory = AdapterTable::GetSerializerFactory()) serializer_ = factory(*this);
}

AdaptersManager::~AdaptersManager() = default;

void AdaptersManager::Initialize() {
  try {
    // Every adapter is injected before the first Load, so a Load may use its dependencies, though
    // those at later positions are not loaded yet.
    for (const auto& adapter : adapters_) DependencyInjection::Inject(adapter.get());
    if (serializer_) serializer_->Initialize();
    for (const auto& adapter : adapters_) adapter->Load();
    if (serializer_) serializer_->Load();
  } catch (const std::exception& e) {
    ErrorLine(e.what());
    ErrorLine(Platform::CaptureStackTrace());
    // Rethrows the same exception, so the caller still sees its original type.
    throw;
  }
}

void AdaptersManager::Start() {
  // The serializer starts before any adapter. The first adapter that throws ends the loop, and
  // those after it are not started.
  if (serializer_) serializer_->Start();
  for (const auto& adapter : adapters_) {
    try {
      adapter->Start();
    } catch (const std::exception& e) {
      std::cout << FailureText(e) << std::endl;
      throw;
    }
  }
}

// positions_ runs parallel to adapters_, index for index. The manager keeps ownership of the
// result; null means the position is vacant.
GameAdapter* AdaptersManager::AtPosition(int position) const {
  for (std::size_t i = 0; i < positions_.size(); ++i) {
    if (positions_[i] == position) return adapters_[i].get();
  }
  return nullptr;
}

std::vector<GameAdapter*> AdaptersManager::PersistentAdapters() const {
  std::vector<GameAdapter*> persistent;
  for (const auto& adapter : adapters_) {
    if (adapter->IsPersistent()) persistent.push_back(adapter.get());
  }
  return persistent;
}

}  // namespace Torvane::Core
