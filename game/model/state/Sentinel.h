#pragma once
// Builds the shared instances that stand for missing records (Player::None(), City::None(),
// Unit::None(), Building::None(), Cell::None()). Every lookup of every match and thread may hand
// one out, so nothing may change one. With assertions on (the checked and thread-checked builds)
// a sentinel, and every record it owns through a shared_ptr member, lives on pages that are made
// read-only once it is built: a write to it stops the process at the writing instruction (the
// sanitizer reports the SEGV with its stack). Other builds make it as a plain shared object.
//
// The records are walked through their member description (Reflect); members of other kinds
// (holders, collections, values) lie inside the record and are sealed with it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "data_keepers/CheckedBuild.h"
#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"

namespace Torvane::CommonsEntity {

class Sentinel {
 public:
  static constexpr bool Guarded = Common::kCheckedBuild;

  // The sentinel: a T made by its default constructor, then `init(T&)`.
  template <class T, class Init>
  static std::shared_ptr<T> Make(Init init);

  // Whether `p` points into the read-only pages of a guarded sentinel.
  static bool IsSealed(const void* p);

 private:
  // The page-aligned blocks of one sentinel, sealed together; never freed (Sentinel.cpp).
  class Arena;
  static Arena& NewArena();
  static void* Allocate(Arena& arena, std::size_t size, std::size_t align);
  static void Seal(Arena& arena);
  // Every arena, in static storage: the blocks and what they refer to stay reachable for the
  // leak checker, and IsSealed can look them up.
  static Arena* arenas_[16];
  static std::size_t arenaCount_;

  template <class V, class T>
  static constexpr bool Reflects = requires(V& v) { T::Reflect(v); };

  template <class T>
  static void RelocateMembers(T& obj, Arena& arena);
  template <class R>
  static void Relocate(std::shared_ptr<R>& p, Arena& arena);

  template <class T>
  struct MemberWalk;

  // A sentinel is made on first use, which may be inside a match's computation: its records take
  // their ids (all zero bits) from this source instead of the match's, so whether a match is the
  // first in its process to need one does not move the match's id stream.
  struct NoIds final : Common::Guid::IdSource {
    std::uint64_t Next64() noexcept override { return 0; }
  };
};

// Walks obj's members with a visitor that sees the object itself, so that each member can be
// reached and, when it is an owned record, replaced by a copy in the arena.
template <class T>
struct Sentinel::MemberWalk {
  T& Obj;
  Arena& Pages;

  template <class C, class M, class F = int>
  void Field(std::string_view, M C::*member, F = {}) {
    M& m = Obj.*member;
    if constexpr (IsSharedRecord<M>::value) {
      Relocate(m, Pages);
    } else if constexpr (std::is_class_v<M> && Reflects<MemberWalk<M>, M>) {
      RelocateMembers(m, Pages);
    }
  }
  template <class G>
  void Property(std::string_view, G) {}

  template <class M>
  struct IsSharedRecord : std::false_type {};
  template <class R>
  struct IsSharedRecord<std::shared_ptr<R>>
      : std::bool_constant<std::is_class_v<R> && Reflects<MemberWalk<R>, R>> {};
};

template <class T>
void Sentinel::RelocateMembers(T& obj, Arena& arena) {
  MemberWalk<T> walk{obj, arena};
  T::Reflect(walk);
}

template <class R>
void Sentinel::Relocate(std::shared_ptr<R>& p, Arena& arena) {
  // Only an exact R can be copied as one; a derived object stays where it is.
  if (!p || typeid(*p) != typeid(R)) return;
  if constexpr (std::is_copy_constructible_v<R>) {
    R* copy = new (Allocate(arena, sizeof(R), alignof(R))) R(*p);
    p = std::shared_ptr<R>(copy, [](R*) {});
    RelocateMembers(*copy, arena);
  }
}

template <class T, class Init>
std::shared_ptr<T> Sentinel::Make(Init init) {
  NoIds noIds;
  const Common::Guid::DrawScope ids(noIds);
  if constexpr (!Guarded) {
    auto p = Common::IO::Serialize::MakeRecord<T>();
    init(*p);
    return p;
  } else {
    Arena& arena = NewArena();
    T* obj = new (Allocate(arena, sizeof(T), alignof(T))) T();
    init(*obj);
    RelocateMembers(*obj, arena);
    std::shared_ptr<T> p(obj, [](T*) {});
    Seal(arena);
    return p;
  }
}

}  // namespace Torvane::CommonsEntity
