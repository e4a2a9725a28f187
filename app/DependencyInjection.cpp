/*
 * Keeps, per type, a builder for its injection slots and finds the object to inject for a type.
 * RegisterClass stores builders; FieldsOf runs one at the first request and serves later requests
 * from a cache. Resolving looks among the adapters first and then asks the API holder.
 */
#include "app/DependencyInjection.h"

#include <mutex>

#include "app/AdaptersManager.h"
#include "app/App.h"

namespace Torvane::Core {

namespace {
struct State {
  std::mutex mutex;  // guards the builders table, filled during static initialisation
  std::unordered_map<std::type_index, DependencyInjection::Builder> builders;
  std::unordered_map<std::type_index, std::vector<InjectSlot>> cachedFields;
  int collected = 0;
};
State& Shared() {
  // Being local to the function, the state is constructed on first use, so registrations from
  // static initialisers need not care about their order.
  static State state;
  return state;
}
}  // namespace

bool DependencyInjection::RegisterClass(std::type_index type, Builder builder) {
  State& s = Shared();
  std::lock_guard lock(s.mutex);
  // The first builder registered for a type stays; emplace ignores a later one.
  s.builders.emplace(type, builder);
  return true;
}

const std::vector<InjectSlot>& DependencyInjection::Cached(std::type_index type, Builder builder) {
  State& s = Shared();
  auto it = s.cachedFields.find(type);
  if (it != s.cachedFields.end()) return it->second;
  std::vector<InjectSlot> slots = builder();
  ++s.collected;
  // References to elements of an unordered_map survive rehashing, so slots handed out earlier stay
  // valid as types are added.
  return s.cachedFields.emplace(type, std::move(slots)).first->second;
}

const std::vector<InjectSlot>* DependencyInjection::FieldsOf(std::type_index type) {
  State& s = Shared();
  auto cached = s.cachedFields.find(type);
  if (cached != s.cachedFields.end()) return &cached->second;
  Builder builder = nullptr;
  {
    // The lock covers just the lookup and is released before the builder runs.
    std::lock_guard lock(s.mutex);
    auto it = s.builders.find(type);
    if (it != s.builders.end()) builder = it->second;
  }
  if (builder == nullptr) return nullptr;
  return &Cached(type, builder);
}

int DependencyInjection::CollectCount() { return Shared().collected; }

GameAdapter* DependencyInjection::FindAdapter(std::type_index type) {
  AdaptersManager* manager = App::Get<AdaptersManager>();
  for (const auto& adapter : manager->Adapters) {
    // The match is on the exact dynamic type: an adapter is not found under the type of its base
    // class.
    if (std::type_index(typeid(*adapter)) == type) return adapter.get();
  }
  return nullptr;
}

IApi* DependencyInjection::GetService(std::type_index type) { return App::Instance().ApiHolder().GetApi(type); }

void* DependencyInjection::ResolveUntyped(std::type_index type) {
  // Casting to void* gives the address of the complete object, which can differ from the
  // GameAdapter pointer under multiple inheritance.
  if (GameAdapter* adapter = FindAdapter(type)) return dynamic_cast<void*>(adapter);
  return dynamic_cast<void*>(GetService(type));
}

}  // namespace Torvane::Core
