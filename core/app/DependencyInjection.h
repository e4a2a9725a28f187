#pragma once
// Field injection without run-time reflection. A class lists the fields it wants filled in a
// static member template, once, in declaration order, and registers itself with its base class:
//
//   class ShopView : public BaseView {
//     TaskApi* _tasks = nullptr;
//     Profile* _profile = nullptr;
//    public:
//     template <class V> static void InjectFields(V& v) {
//       v.Field(&ShopView::_tasks);
//       v.Field(&ShopView::_profile);
//     }
//   };
//   TORVANE_INJECT(ShopView, BaseView);   // at namespace scope; BaseView may be void
//
// Inject(target) fills the fields of the target's run-time class, that class's own fields first
// and then each base class's, each with Resolve of the field's type: the adapter of exactly that
// class, else the service of that class (made on demand). Fields are non-owning pointers: the
// adapter registry and the service registry own what they point to. The field list of a class
// is collected once and then served from the cache. Main thread only.
//
// A run-time class without TORVANE_INJECT of its own still gets the fields of its registered
// base classes: its bases are walked through the run-time class descriptions of the C++ ABI up
// to the nearest registered class on each path. A registered base that cannot be reached from
// the object (a private or ambiguous base) fails with a std::logic_error naming both classes.
#include <functional>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "app/Api.h"
#include "app/GameAdapter.h"
#include "app/TypeName.h"

namespace Torvane::Core {

// Carries a class to the functions TORVANE_INJECT declares in the class's namespace.
template <class T>
struct InjectTag {};

struct InjectSlot {
  std::type_index FieldType;
  // Sets the field on an object given as a pointer to the registered (most-derived) class.
  std::function<void(void* object)> Assign;
};

class DependencyInjection {
 public:
  DependencyInjection() = delete;

  template <class T>
  static void Inject(T* target);

  // The object a field of type F would receive.
  template <class F>
  static F* Resolve();
  // The same by class value: an adapter of exactly that class, else the service.
  static void* ResolveUntyped(std::type_index type);

  // The marked fields of a registered class, from the cache (collected on first use).
  static const std::vector<InjectSlot>* FieldsOf(std::type_index type);
  // How many times a class's field list was collected (each class once), for diagnostics.
  static int CollectCount();
  // The nearest registered base classes of a class (not the class itself), depth first in base
  // declaration order; cached per class.
  static const std::vector<const std::type_info*>& RegisteredBasesOf(const std::type_info& type);
  // `object`, of static class `from`, as a pointer to its base or sibling class `to`; null when
  // `to` is not a public, unambiguous part of the object.
  static void* CastTo(const void* object, const std::type_info& from, const std::type_info& to);

  using Builder = std::vector<InjectSlot> (*)();
  static bool RegisterClass(std::type_index type, Builder builder);

  // Internal: the adapter of exactly class `type` in the adapter registry (made on demand), or null.
  static GameAdapter* FindAdapter(std::type_index type);
  // Internal: the registry's GetApi.
  static IApi* GetService(std::type_index type);
  template <class F>
  static F* GetServiceOf();

  template <class C, class Up>
  struct Visitor {
    std::vector<InjectSlot>& out;
    template <class X, class F>
    void Field(F* X::*member) {
      // Only the class's own fields: a base's list comes from the base's own registration.
      if constexpr (std::is_same_v<X, C>) {
        out.push_back({std::type_index(typeid(F)), [member](void* object) {
                         C* self = static_cast<Up*>(object);
                         self->*member = DependencyInjection::Resolve<F>();
                       }});
      }
    }
  };

  template <class C, class Up>
  static void CollectInto(std::vector<InjectSlot>& out);
  template <class C>
  static std::vector<InjectSlot> Build() {
    std::vector<InjectSlot> out;
    CollectInto<C, C>(out);
    return out;
  }

 private:
  static const std::vector<InjectSlot>& Cached(std::type_index type, Builder builder);
};

namespace Detail {
struct ProbeVisitor {
  template <class X, class F>
  void Field(F* X::*) {}
};
template <class C>
concept HasInjectFields = requires(ProbeVisitor& v) { C::InjectFields(v); };
template <class C>
concept HasInjectBase = requires { TorvaneInjectBase(InjectTag<C>{}); };
}  // namespace Detail

template <class C, class Up>
void DependencyInjection::CollectInto(std::vector<InjectSlot>& out) {
  if constexpr (Detail::HasInjectFields<C>) {
    Visitor<C, Up> v{out};
    C::InjectFields(v);
  }
  if constexpr (Detail::HasInjectBase<C>) {
    using Base = std::remove_pointer_t<decltype(TorvaneInjectBase(InjectTag<C>{}))>;
    if constexpr (!std::is_void_v<Base>) CollectInto<Base, Up>(out);
  }
}

template <class T>
void DependencyInjection::Inject(T* target) {
  if (target == nullptr) return;
  const auto assign = [](const std::vector<InjectSlot>& slots, void* object) {
    for (const InjectSlot& slot : slots) slot.Assign(object);
  };
  if constexpr (std::is_polymorphic_v<T>) {
    const std::type_info& type = typeid(*target);
    if (const std::vector<InjectSlot>* slots = FieldsOf(std::type_index(type))) {
      assign(*slots, dynamic_cast<void*>(target));
      return;
    }
    // A run-time class without its own registration: the fields its static class lists itself
    // (when that is the run-time class), then those of its nearest registered bases.
    if (type == typeid(T)) assign(Cached(std::type_index(typeid(T)), &Build<T>), static_cast<void*>(target));
    for (const std::type_info* base : RegisteredBasesOf(type)) {
      void* part = CastTo(target, typeid(T), *base);
      if (part == nullptr) {
        throw std::logic_error("Cannot inject " + FullTypeName(type) + ": its injected base " + FullTypeName(*base) +
                               " is not a public, unambiguous base");
      }
      assign(*FieldsOf(std::type_index(*base)), part);
    }
  } else if constexpr (std::is_class_v<T>) {
    assign(Cached(std::type_index(typeid(T)), &Build<T>), static_cast<void*>(target));
  }
}

template <class F>
F* DependencyInjection::Resolve() {
  if constexpr (std::is_polymorphic_v<F>) {
    if (GameAdapter* adapter = FindAdapter(typeid(F))) return dynamic_cast<F*>(adapter);
    if constexpr (std::is_base_of_v<IApi, F> && !std::is_abstract_v<F>) {
      return GetServiceOf<F>();
    } else {
      return dynamic_cast<F*>(GetService(typeid(F)));
    }
  } else {
    (void)FindAdapter(typeid(F));
    GetService(typeid(F));  // throws: a non-polymorphic class is never a service
    return nullptr;
  }
}

}  // namespace Torvane::Core

#include "app/App.h"

template <class F>
F* Torvane::Core::DependencyInjection::GetServiceOf() {
  return App::Get<F>();
}

#define TORVANE_INJECT_CAT2(a, b) a##b
#define TORVANE_INJECT_CAT(a, b) TORVANE_INJECT_CAT2(a, b)
// Registers the injected fields of class TYPE (unqualified, at namespace scope in its namespace)
// with its base class BASE (void for none) so that Inject finds them by run-time class.
#define TORVANE_INJECT(TYPE, BASE)                                                                         \
  [[maybe_unused]] inline BASE* TorvaneInjectBase(::Torvane::Core::InjectTag<TYPE>) { return nullptr; }  \
  [[maybe_unused]] inline const bool TORVANE_INJECT_CAT(kTorvaneInject_, TYPE) =                          \
      ::Torvane::Core::DependencyInjection::RegisterClass(std::type_index(typeid(TYPE)),                  \
                                                          &::Torvane::Core::DependencyInjection::Build<TYPE>)
