#pragma once
// Private copies (CopyContext::Private) of records together with the records they own, made in
// shared pieces of memory: a record with many small owned records (a unit and its attributes)
// then costs a share of one allocation instead of one allocation each, and the pieces are few
// frees when the copy goes. Every record keeps its own control block and reference count, so it
// is its own object with its own lifetime, exactly as in the record copy; a piece is freed when
// the last record made in it is (from any thread).
//
// A record opts in with a static member, defined in one source that includes this header:
//
//   std::shared_ptr<Unit> Unit::PrivateCopy(const Unit& from, CopyContext& c) {
//     return CopyInBlock<Unit, UnitAttribute, AbilityParameters>(from, c, kUnitBytes);
//   }
//
// where kUnitBytes is room for the unit and its owned records with their control blocks. The
// members are copied from the record's Reflect, as by the record copy, so no member can be left
// out. An owned record of one of the listed types is made in the piece only when the source
// refers to it once (it cannot then be met again in the graph) and is of exactly that type;
// otherwise the record copy makes it. The root is made with its PrivateCopyTag constructor when
// it has one (which must leave null what the copy makes anyway, and make every random draw that
// a default construction makes), else the default one. What does not fit takes the heap.
#include <atomic>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "data_keepers/serialize/Codec.h"

namespace Common::IO::Serialize {

namespace Detail {

// A piece of memory handed out front to back by its maker; it frees itself when every block it
// handed out and the maker's hold are given back (blocks from any thread).
class alignas(alignof(std::max_align_t)) CopyPiece {
 public:
  static CopyPiece* Make(std::size_t bytes) {
    void* raw = ::operator new(sizeof(CopyPiece) + bytes);
    return ::new (raw) CopyPiece(bytes);
  }
  void* Take(std::size_t bytes, std::size_t align) {
    std::size_t at = (used_ + align - 1) & ~(align - 1);
    if (at + bytes > size_) return nullptr;
    used_ = at + bytes;
    ++taken_;
    return Data() + at;
  }
  std::size_t Left() const { return size_ - used_; }
  bool Holds(const void* p) const {
    const auto* b = static_cast<const unsigned char*>(p);
    return b >= Data() && b < Data() + size_;
  }
  // A block handed out is given back.
  void Release() {
    if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) Free();
  }
  // The maker lets go: its hold turns into the count of the blocks handed out, in one step.
  void ReleaseMaker() {
    const std::size_t drop = kMakerHold - taken_;
    if (refs_.fetch_sub(drop, std::memory_order_acq_rel) == drop) Free();
  }

 private:
  explicit CopyPiece(std::size_t bytes) : size_(bytes) {}
  // Right after the header, which keeps it aligned for any record.
  unsigned char* Data() { return reinterpret_cast<unsigned char*>(this + 1); }
  const unsigned char* Data() const { return reinterpret_cast<const unsigned char*>(this + 1); }
  void Free() {
    this->~CopyPiece();
    ::operator delete(static_cast<void*>(this));
  }
  // The maker's hold on the count: more than a piece can ever hand out, so blocks given back
  // while the maker still fills the piece never bring the count to zero, and handing one out
  // needs no atomic step (only the maker hands out, on its own thread).
  static constexpr std::size_t kMakerHold = std::size_t{1} << 40;
  std::atomic<std::size_t> refs_{kMakerHold};
  std::size_t taken_ = 0;
  std::size_t used_ = 0;
  std::size_t size_;
};

template <class T>
class CopyPieceAllocator {
 public:
  using value_type = T;
  explicit CopyPieceAllocator(CopyPiece* piece) : piece_(piece) {}
  template <class U>
  CopyPieceAllocator(const CopyPieceAllocator<U>& other) : piece_(other.piece_) {}
  T* allocate(std::size_t n) {
    static_assert(alignof(T) <= alignof(std::max_align_t), "over-aligned records take the heap");
    if (void* p = piece_->Take(n * sizeof(T), alignof(T))) return static_cast<T*>(p);
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t) {
    if (piece_->Holds(p)) {
      piece_->Release();
    } else {
      ::operator delete(static_cast<void*>(p));
    }
  }
  template <class U>
  bool operator==(const CopyPieceAllocator<U>& other) const {
    return piece_ == other.piece_;
  }

 private:
  template <class U>
  friend class CopyPieceAllocator;
  CopyPiece* piece_;
};

// Runs the record's after-read step once the whole copy is made, as the record copy does.
template <class E>
void QueueAfterRead(const std::shared_ptr<E>& made, CopyContext& c) {
  if constexpr (HasAfterRead<E>) {
    c.AfterRead.emplace_back(std::shared_ptr<void>(made), [](void* o) { static_cast<E*>(o)->OnDeserialized(); });
  }
}

template <class E, class... Owned>
inline constexpr bool IsOwnedIn = (std::is_same_v<E, Owned> || ...);

template <class T, class... Owned>
struct PieceCopyVisitor;

template <class E, class... Owned>
void CopyOwnedIntoPiece(const std::shared_ptr<E>& from, std::shared_ptr<E>& to, CopyPiece* piece, CopyContext& c) {
  bool exact = true;
  if constexpr (std::is_polymorphic_v<E>) exact = from && typeid(*from) == typeid(E);
  if (!from || from.use_count() > 1 || !exact) {
    CopyValue(from, to, c);
    return;
  }
  CopyPieceAllocator<E> alloc(piece);
  bool plain = false;
  if constexpr (std::is_trivially_copyable_v<E>) plain = IsPlainRecord<E>();
  if (plain) {
    if constexpr (std::is_trivially_copyable_v<E>) to = std::allocate_shared<E>(alloc, *from);
  } else {
    auto made = std::allocate_shared<E>(alloc);
    PieceCopyVisitor<E, Owned...> v{*from, *made, piece, c};
    E::Reflect(v);
    to = std::move(made);
  }
  QueueAfterRead(to, c);
}

// The record copy of T's members, except that owned records of the listed types are made in
// the piece.
template <class T, class... Owned>
struct PieceCopyVisitor {
  const T& From;
  T& To;
  CopyPiece* Piece;
  CopyContext& Ctx;
  template <class C, class M>
  void Field(std::string_view, M C::*member, Member flags = Member::Default) {
    if (HasFlag(flags, Member::NotSerialized)) return;
    CopyMember(From.*member, To.*member);
  }
  template <class G>
  void Property(std::string_view, G) {}

 private:
  template <class M>
  static constexpr bool IsOwnedRef() {
    if constexpr (IsSharedPtrT<M>::value) {
      return IsOwnedIn<typename IsSharedPtrT<M>::Elem, Owned...>;
    } else {
      return false;
    }
  }
  // A list or table whose values are owned references of the listed types.
  template <class M>
  static constexpr bool HoldsOwnedRefs() {
    if constexpr (IsVectorT<M>::value) {
      return IsOwnedRef<typename IsVectorT<M>::Elem>();
    } else if constexpr (ObsDictLike<M>) {
      return HoldsOwnedRefs<std::remove_cvref_t<decltype(std::declval<M&>().RawDictionary())>>();
    } else if constexpr (IsOrderedDictT<M>::value) {
      return IsOwnedRef<typename IsOrderedDictT<M>::Value>();
    } else {
      return false;
    }
  }

  template <class M>
  void CopyMember(const M& from, M& to) {
    if constexpr (IsOwnedRef<M>()) {
      CopyOwnedIntoPiece<typename IsSharedPtrT<M>::Elem, Owned...>(from, to, Piece, Ctx);
    } else if constexpr (!HoldsOwnedRefs<M>()) {
      CopyValue(from, to, Ctx);
    } else if constexpr (IsVectorT<M>::value) {
      to.clear();
      to.resize(from.size());
      for (std::size_t i = 0; i < from.size(); ++i) CopyMember(from[i], to[i]);
    } else if constexpr (ObsDictLike<M>) {
      CopyMember(from.RawDictionary(), to.RawDictionary());
    } else {
      CopyDictionaryWith(from, to, Ctx, [this](const auto& v, auto& value) { this->CopyMember(v, value); });
    }
  }
};

// Records of many owners share a piece: one allocation and one free for dozens of units, and no
// allocation large enough to make the heap sort its free lists each time.
inline constexpr std::size_t kCopyPieceBytes = 64 * 1024;

// The piece of the copy with at least `bytes` left, made when there is none.
inline CopyPiece* PieceWithRoom(CopyContext& c, std::size_t bytes) {
  auto* piece = static_cast<CopyPiece*>(c.PrivatePiece.get());
  if (piece == nullptr || piece->Left() < bytes) {
    piece = CopyPiece::Make(bytes > kCopyPieceBytes ? bytes : kCopyPieceBytes);
    c.PrivatePiece = std::shared_ptr<void>(piece, [](void* p) { static_cast<CopyPiece*>(p)->ReleaseMaker(); });
  }
  return piece;
}

}  // namespace Detail

// The private copy of `from`, and of the records of the types Owned that it owns, in the copy's
// current piece, which has `bytes` left for them (what does not fit after all takes the heap).
template <class Root, class... Owned>
std::shared_ptr<Root> CopyInBlock(const Root& from, CopyContext& c, std::size_t bytes) {
  Detail::CopyPiece* piece = Detail::PieceWithRoom(c, bytes);
  Detail::CopyPieceAllocator<Root> alloc(piece);
  std::shared_ptr<Root> root;
  if constexpr (std::is_constructible_v<Root, PrivateCopyTag>) {
    root = std::allocate_shared<Root>(alloc, PrivateCopyTag{});
  } else {
    root = std::allocate_shared<Root>(alloc);
  }
  Detail::PieceCopyVisitor<Root, Owned...> v{from, *root, piece, c};
  Root::Reflect(v);
  Detail::QueueAfterRead(root, c);
  return root;
}

}  // namespace Common::IO::Serialize
