/*
 * Makes services on demand, owns them in a map under a shared mutex, and drives them through two
 * lists of raw pointers. A request goes from Find to InitApi, which constructs the service,
 * registers it, injects its fields and then lists it. Initialize and Start set their state before
 * calling out, because AddListenerParts reads that state to choose the catch-up calls. Clear
 * empties both lists before it lets go of the services they point to.
 */
#include "app/ApiHolder.h"

#include <stdexcept>
#include <vector>

#include "app/DependencyInjection.h"
#include "app/TypeName.h"
#include "data_keepers/ValidateCondition.h"

namespace Torvane::Core {

using Common::Utils::ValidateCondition;

ApiHolder::ApiHolder() { _map.reserve(10); }

// Drops the services without calling their Destroy; listeners get that call only through
// ApiHolder::Destroy.
ApiHolder::~ApiHolder() { Clear(); }

IApi* ApiHolder::Find(std::type_index type) const {
  std::shared_lock lock(mapMutex_);
  auto it = _map.find(type);
  return it == _map.end() ? nullptr : it->second.get();
}

// With only a class value to go on, the maker has to come from the service catalog, unlike Get<T>,
// which can construct a concrete T itself.
IApi* ApiHolder::GetApi(std::type_index type) {
  if (IApi* existing = Find(type)) return existing;
  const ServiceEntry* entry = ServiceCatalog::Find(type);
  if (entry == nullptr || !entry->Create) ValidateCondition::Throw("Type " + FullTypeName(type) + " must be IApi");
  return InitApi(type, entry->Create);
}

IApi* ApiHolder::InitApi(std::type_index type, const std::function<std::shared_ptr<IApi>()>& create) {
  // A constructor that asks for its own class again would otherwise recurse without end.
  if (constructing_.count(type) != 0) {
    throw std::logic_error("Service " + FullTypeName(type) + " was requested while it is being constructed");
  }
  constructing_.insert(type);
  std::shared_ptr<IApi> service;
  try {
    service = create();
  } catch (...) {
    // Unmarked on failure as well, so a later request can try the constructor again instead of
    // being refused as recursive.
    constructing_.erase(type);
    throw;
  }
  constructing_.erase(type);
  // Taken before the move below, which leaves `service` empty.
  IApi* raw = service.get();
  {
    // Entered before injection, so an injection chain back to this class gets this instance.
    std::unique_lock lock(mapMutex_);
    _map[type] = std::move(service);
    order_.push_back(type);
  }
  // Injection precedes listing, so a catch-up Initialize finds the fields filled. If A injects a B
  // that does not exist yet, B is completed inside this call and enters the lists first, giving
  // the order B, A.
  DependencyInjection::Inject(raw);
  AddListener(raw);
  return raw;
}

void ApiHolder::AddListenerParts(IUpdate* update, IAppListener* listener) {
  if (update != nullptr) _update.Add(update);
  if (listener == nullptr) return;
  _listeners.Add(listener);
  // In Default nothing was missed: the later broadcasts reach the listener. In Destroying it is
  // listed but not brought to life.
  switch (appState_) {
    case AppState::Initializing:
    case AppState::Initialized:
      listener->Initialize();
      break;
    case AppState::Starting:
    case AppState::Running:
      listener->Initialize();
      listener->Start();
      break;
    case AppState::Default:
    case AppState::Destroying:
      break;
  }
}

void ApiHolder::RemoveListenerParts(IUpdate* update, IAppListener* listener) {
  if (update != nullptr) _update.Remove(update);
  if (listener != nullptr) _listeners.Remove(listener);
}

std::shared_ptr<IApi> ApiHolder::RemoveApi(std::type_index type) {
  std::shared_ptr<IApi> service;
  {
    std::unique_lock lock(mapMutex_);
    auto it = _map.find(type);
    if (it == _map.end()) return nullptr;
    service = std::move(it->second);
    _map.erase(it);
    std::erase(order_, type);
  }
  // The local `service` keeps the object alive while its pointers are taken off the lists, even if
  // the map was the last owner.
  RemoveListener(service.get());
  return service;
}

template <class F>
void ApiHolder::Broadcast(F&& call) {
  // The pass closes also when a listener throws, so queued changes are applied.
  Common::DataKeepers::Listeners<IAppListener*>::Pass pass(_listeners);
  for (int i = 0; i < pass.Count(); ++i) call(_listeners.Get(i));
}

void ApiHolder::ForceInitAllApi() {
  for (const ServiceEntry& entry : ServiceCatalog::ScanTable()) {
    // An earlier entry may already have made this service through its constructor or injection.
    if (!entry.Create || Find(entry.Type) != nullptr) continue;
    InitApi(entry.Type, entry.Create);
  }
}

void ApiHolder::Initialize() {
  appState_ = AppState::Initializing;
  ForceInitAllApi();
  Broadcast([](IAppListener* l) { l->Initialize(); });
  appState_ = AppState::Initialized;
}

void ApiHolder::Start() {
  appState_ = AppState::Starting;
  Broadcast([](IAppListener* l) { l->Start(); });
  appState_ = AppState::Running;
}

void ApiHolder::Update() {
  Common::DataKeepers::Listeners<IUpdate*>::Pass pass(_update);
  for (int i = 0; i < pass.Count(); ++i) _update.Get(i)->Update();
}

void ApiHolder::Pause() {
  pauseState_ = PauseState::Pausing;
  Broadcast([](IAppListener* l) { l->Pause(); });
  pauseState_ = PauseState::Paused;
}

void ApiHolder::Resume() {
  pauseState_ = PauseState::Resuming;
  Broadcast([](IAppListener* l) { l->Resume(); });
  pauseState_ = PauseState::Resumed;
}

// Walks the listeners backwards, so A, B, C are destroyed as C, B, A. The inner block closes the
// pass before Clear empties the same list, and the states return to Default last.
void ApiHolder::Destroy() {
  appState_ = AppState::Destroying;
  {
    Common::DataKeepers::Listeners<IAppListener*>::Pass pass(_listeners);
    for (int i = pass.Count() - 1; i >= 0; --i) _listeners.Get(i)->Destroy();
  }
  Clear();
  appState_ = AppState::Default;
  pauseState_ = PauseState::Default;
}

void ApiHolder::Clear() {
  _listeners.Clear();
  _update.Clear();
  std::vector<std::shared_ptr<IApi>> dropped;
  {
    std::unique_lock lock(mapMutex_);
    // Moving leaves null owners in the map; they are cleared under the same lock, so no lookup can
    // meet them.
    for (const std::type_index& type : order_) dropped.push_back(std::move(_map[type]));
    _map.clear();
    _map.reserve(10);
    order_.clear();
  }
  // Services are dropped outside the lock (their destructors may look services up), the last
  // registered first.
  while (!dropped.empty()) dropped.pop_back();
}

std::size_t ApiHolder::Count() const {
  std::shared_lock lock(mapMutex_);
  return _map.size();
}

}  // namespace Torvane::Core
