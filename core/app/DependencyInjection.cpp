/*
 * Keeps the tables behind field injection and resolves field types to adapters or services.
 * Registration fills the builders during static initialisation; the first Inject of a class runs
 * its builder and caches the slots, and each slot resolves its field when assigned. For classes
 * without a registration, the ABI class descriptions lead to the nearest registered bases. Only
 * the builders table is locked, as the caches belong to the main thread.
 */
#include "app/DependencyInjection.h"

#include <cxxabi.h>

#include <algorithm>
#include <mutex>

#include "app/AdaptersManager.h"
#include "app/App.h"

#if !defined(__GXX_ABI_VERSION)
#error "Field injection walks base classes through the class descriptions of the Itanium C++ ABI"
#endif

namespace Torvane::Core {

namespace {
struct State {
  std::mutex mutex;  // guards the builders table, filled during static initialisation
  std::unordered_map<std::type_index, DependencyInjection::Builder> builders;
  std::unordered_map<std::type_index, std::vector<InjectSlot>> cachedFields;
  std::unordered_map<std::type_index, std::vector<const std::type_info*>> registeredBases;
  int collected = 0;
};
// A function-local static is built on first call, so registrations from other source files can use
// it whatever their initialisation order.
State& SharedInjectionState() {
  static State state;
  return state;
}

// The lock ends with this call, so the recursive walk below never holds the mutex while taking it
// again.
bool IsRegistered(State& s, const std::type_info& type) {
  std::lock_guard lock(s.mutex);
  return s.builders.count(std::type_index(type)) != 0;
}

// Appends the nearest registered classes among the direct and indirect bases of `type`.
void CollectRegisteredBases(State& s, const abi::__class_type_info& type, std::vector<const std::type_info*>& out) {
  // The walk stops at a registered class, whose own slot list already takes in its registered
  // bases. The search in `out` keeps a base reached by two paths from being injected twice.
  const auto visit = [&](const abi::__class_type_info* base) {
    if (base == nullptr) return;
    if (!IsRegistered(s, *base)) {
      CollectRegisteredBases(s, *base, out);
    } else if (std::find_if(out.begin(), out.end(), [&](const std::type_info* t) { return *t == *base; }) == out.end()) {
      out.push_back(base);
    }
  };
  // The ABI describes a lone public, non-virtual base at offset zero with the first type and other
  // inheritance with the second. A class without bases matches neither and adds nothing.
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
    visit(single->__base_type);
  } else if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
    const abi::__base_class_type_info* bases = multiple->__base_info;
    for (unsigned i = 0; i < multiple->__base_count; ++i) visit(bases[i].__base_type);
  }
}
}  // namespace

const std::vector<const std::type_info*>& DependencyInjection::RegisteredBasesOf(const std::type_info& type) {
  State& s = SharedInjectionState();
  const std::type_index key(type);
  auto it = s.registeredBases.find(key);
  if (it != s.registeredBases.end()) return it->second;
  std::vector<const std::type_info*> bases;
  if (const auto* described = dynamic_cast<const abi::__class_type_info*>(&type)) {
    CollectRegisteredBases(s, *described, bases);
  }
  // References into an unordered_map survive later insertions, so callers may keep iterating this
  // list while nested injections add other classes.
  return s.registeredBases.emplace(key, std::move(bases)).first->second;
}

void* DependencyInjection::CastTo(const void* object, const std::type_info& from, const std::type_info& to) {
  const auto* source = dynamic_cast<const abi::__class_type_info*>(&from);
  const auto* target = dynamic_cast<const abi::__class_type_info*>(&to);
  if (object == nullptr || source == nullptr || target == nullptr) return nullptr;
  // The -1 gives the ABI no hint about how the two classes are related, so the run-time search
  // decides.
  return abi::__dynamic_cast(object, source, target, -1);  // what dynamic_cast<To*> compiles to
}

bool DependencyInjection::RegisterClass(std::type_index type, Builder builder) {
  State& s = SharedInjectionState();
  std::lock_guard lock(s.mutex);
  // emplace keeps the first builder if a class is registered again. The constant true result only
  // serves to initialise the macro's namespace-scope variable.
  s.builders.emplace(type, builder);
  return true;
}

const std::vector<InjectSlot>& DependencyInjection::Cached(std::type_index type, Builder builder) {
  State& s = SharedInjectionState();
  auto it = s.cachedFields.find(type);
  if (it != s.cachedFields.end()) return it->second;
  // The builder only records member pointers and resolves nothing, so collecting a list makes no
  // services.
  std::vector<InjectSlot> slots = builder();
  ++s.collected;
  return s.cachedFields.emplace(type, std::move(slots)).first->second;
}

const std::vector<InjectSlot>* DependencyInjection::FieldsOf(std::type_index type) {
  State& s = SharedInjectionState();
  auto cached = s.cachedFields.find(type);
  if (cached != s.cachedFields.end()) return &cached->second;
  Builder builder = nullptr;
  {
    // Only the builder pointer is copied under the lock; the builder itself runs after the
    // release.
    std::lock_guard lock(s.mutex);
    auto it = s.builders.find(type);
    if (it != s.builders.end()) builder = it->second;
  }
  if (builder == nullptr) return nullptr;
  return &Cached(type, builder);
}

int DependencyInjection::CollectCount() { return SharedInjectionState().collected; }

GameAdapter* DependencyInjection::FindAdapter(std::type_index type) {
  AdaptersManager* manager = App::Get<AdaptersManager>();
  for (const auto& adapter : manager->Adapters) {
    const GameAdapter& held = *adapter;  // typeid of a plain reference: no call inside typeid
    // Compares exact run-time classes: asking for a base class does not find an adapter derived
    // from it.
    if (std::type_index(typeid(held)) == type) return adapter.get();
  }
  return nullptr;
}

IApi* DependencyInjection::GetService(std::type_index type) { return App::Instance().ApiHolder().GetApi(type); }

void* DependencyInjection::ResolveUntyped(std::type_index type) {
  // Casting to void* yields the start of the complete object, not of its GameAdapter or IApi part,
  // which can lie at another address under multiple inheritance. The caller must therefore read
  // the result as the object's run-time class.
  if (GameAdapter* adapter = FindAdapter(type)) return dynamic_cast<void*>(adapter);
  return dynamic_cast<void*>(GetService(type));
}

}  // namespace Torvane::Core
