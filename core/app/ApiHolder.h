#pragma once
// The service registry: one instance per service class, made on first request, injected and
// driven through the lifecycle; the per-frame list ticks the IUpdate objects. Registration, the
// lifecycle steps and both listener lists belong to the main thread; looking up a service that
// exists already (Find) is safe from any thread.
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/Api.h"
#include "app/ServiceCatalog.h"
#include "data_keepers/Listeners.h"

namespace Torvane::Core {

class ApiHolder {
 public:
  ApiHolder();
  ~ApiHolder();
  ApiHolder(const ApiHolder&) = delete;
  ApiHolder& operator=(const ApiHolder&) = delete;

  // The service registered under T, made (constructed, registered, injected, added to the lists
  // with catch-up) when there is none.
  template <class T>
  T* Get() {
    static_assert(std::is_base_of_v<IApi, T>, "Get<T> needs a service class");
    if (IApi* existing = Find(typeid(T))) return dynamic_cast<T*>(existing);
    if constexpr (std::is_abstract_v<T>) {
      return dynamic_cast<T*>(GetApi(typeid(T)));
    } else {
      return dynamic_cast<T*>(InitApi(typeid(T), [] { return std::static_pointer_cast<IApi>(std::make_shared<T>()); }));
    }
  }
  // The same by class value; a class that is not a registered service fails with
  // "Type " + its full name + " must be IApi".
  IApi* GetApi(std::type_index type);
  // The registered service of that class, or null; never makes one. Any thread.
  IApi* Find(std::type_index type) const;
  template <class T>
  T* Find() const {
    return dynamic_cast<T*>(Find(typeid(T)));
  }

  // Appends an IUpdate to the per-frame list and an IAppListener to the lifecycle list, with
  // the lifecycle calls it missed (Initialize; and Start once starting or running). No
  // duplicate check. The lists hold references only.
  template <class T>
  void AddListener(T* object) {
    AddListenerParts(dynamic_cast<IUpdate*>(object), dynamic_cast<IAppListener*>(object));
  }
  // Removes it from both lists (at the end of a running broadcast over that list).
  template <class T>
  void RemoveListener(T* object) {
    RemoveListenerParts(dynamic_cast<IUpdate*>(object), dynamic_cast<IAppListener*>(object));
  }

  // Takes the service registered under T out of the registry and both lists, without a
  // lifecycle call; null when there is none. The caller owns what it gets back.
  template <class T>
  std::shared_ptr<T> Remove() {
    return std::dynamic_pointer_cast<T>(RemoveApi(typeid(T)));
  }
  std::shared_ptr<IApi> RemoveApi(std::type_index type);

  void Initialize();
  void Start();
  void Update();
  void Resume();
  void Pause();
  void Destroy();

  AppState State() const { return appState_; }
  PauseState Pausing() const { return pauseState_; }
  // Registered services, for diagnostics.
  std::size_t Count() const;
  // Entries of the lifecycle and per-frame lists (pending changes not counted).
  int ListenerCount() const { return _listeners.Size(); }
  int UpdateCount() const { return _update.Size(); }
  IAppListener* ListenerAt(int index) const { return _listeners.Get(index); }
  IUpdate* UpdateAt(int index) const { return _update.Get(index); }

 private:
  friend class App;
  IApi* InitApi(std::type_index type, const std::function<std::shared_ptr<IApi>()>& create);
  void AddListenerParts(IUpdate* update, IAppListener* listener);
  void RemoveListenerParts(IUpdate* update, IAppListener* listener);
  void ForceInitAllApi();
  void Clear();
  template <class F>
  void Broadcast(F&& call);

  mutable std::shared_mutex mapMutex_;
  std::unordered_map<std::type_index, std::shared_ptr<IApi>> _map;
  Common::DataKeepers::Listeners<IUpdate*> _update;
  Common::DataKeepers::Listeners<IAppListener*> _listeners;
  std::vector<std::type_index> order_;  // registration order, for a deterministic teardown
  std::unordered_set<std::type_index> constructing_;
  AppState appState_ = AppState::Default;
  PauseState pauseState_ = PauseState::Default;
};

}  // namespace Torvane::Core
