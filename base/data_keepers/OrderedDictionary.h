#pragma once
// The project's one keyed table with a fixed iteration order: entries are visited in the
// order of the slots they occupy; a new key takes the slot freed most recently by a removal,
// or else the next unused slot; clearing frees every slot. Stored games and peers depend on
// this order, so every table of the model and ObsDictionary use this type. The slot layout
// (which slots are free, in the order new keys take them) can be read out and laid again, so
// that a stored table goes on exactly as the live one would.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Common::DataKeepers {

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class OrderedDictionary {
 public:
  using value_type = std::pair<K, V>;

  OrderedDictionary() = default;

  std::size_t size() const { return count_ - freeCount_; }
  bool empty() const { return size() == 0; }

  // Adds a new key; throws std::invalid_argument when the key is present.
  V& Add(const K& key, V value) {
    if (FindIndex(key) >= 0) throw std::invalid_argument("An item with the same key has already been added.");
    return Insert(key, std::move(value));
  }

  // Adds the key when absent; answers whether it was added.
  bool TryAdd(const K& key, V value) {
    if (FindIndex(key) >= 0) return false;
    Insert(key, std::move(value));
    return true;
  }

  // Sets the value of a present key in place, or adds the key.
  V& Set(const K& key, V value) {
    int i = FindIndex(key);
    if (i >= 0) {
      slots_[i].Item->second = std::move(value);
      return slots_[i].Item->second;
    }
    return Insert(key, std::move(value));
  }

  // The value of `key`, added default-constructed when absent.
  V& operator[](const K& key) {
    int i = FindIndex(key);
    if (i >= 0) return slots_[i].Item->second;
    return Insert(key, V{});
  }

  V* Find(const K& key) {
    int i = FindIndex(key);
    return i >= 0 ? &slots_[i].Item->second : nullptr;
  }
  const V* Find(const K& key) const {
    int i = FindIndex(key);
    return i >= 0 ? &slots_[i].Item->second : nullptr;
  }
  bool ContainsKey(const K& key) const { return FindIndex(key) >= 0; }
  // The slot of a present key (see SlotAt), or -1.
  int SlotOf(const K& key) const { return FindIndex(key); }

  // The value of a present key; throws std::out_of_range otherwise.
  V& At(const K& key) {
    V* v = Find(key);
    if (v == nullptr) throw std::out_of_range("The given key was not present in the dictionary.");
    return *v;
  }
  const V& At(const K& key) const {
    const V* v = Find(key);
    if (v == nullptr) throw std::out_of_range("The given key was not present in the dictionary.");
    return *v;
  }

  // Removes the key; answers whether it was present.
  bool Remove(const K& key) {
    if (buckets_.empty()) return false;
    std::size_t h = Hash{}(key);
    std::size_t b = h % buckets_.size();
    int prev = -1;
    for (int i = buckets_[b]; i >= 0; prev = i, i = slots_[i].Next) {
      if (slots_[i].HashCode == h && Eq{}(slots_[i].Item->first, key)) {
        if (prev < 0) {
          buckets_[b] = slots_[i].Next;
        } else {
          slots_[prev].Next = slots_[i].Next;
        }
        slots_[i].Item.reset();
        slots_[i].Next = freeList_;
        freeList_ = i;
        ++freeCount_;
        return true;
      }
    }
    return false;
  }

  void Clear() {
    slots_.clear();
    std::fill(buckets_.begin(), buckets_.end(), -1);
    count_ = 0;
    freeCount_ = 0;
    freeList_ = -1;
  }

  void Reserve(std::size_t n) {
    slots_.reserve(n);
    if (buckets_.size() < n) Rehash(n);
  }

  template <bool Const>
  class Iter {
    using Owner = std::conditional_t<Const, const OrderedDictionary, OrderedDictionary>;

   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = OrderedDictionary::value_type;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<Const, const value_type&, value_type&>;
    using pointer = std::conditional_t<Const, const value_type*, value_type*>;
    Iter() = default;
    Iter(Owner* d, int i) : d_(d), i_(i) { Skip(); }
    reference operator*() const { return *d_->slots_[i_].Item; }
    auto* operator->() const { return &*d_->slots_[i_].Item; }
    Iter& operator++() {
      ++i_;
      Skip();
      return *this;
    }
    Iter operator++(int) {
      Iter old = *this;
      ++*this;
      return old;
    }
    bool operator==(const Iter& o) const { return i_ == o.i_; }

   private:
    void Skip() {
      while (i_ < d_->count_ && !d_->slots_[i_].Item) ++i_;
    }
    Owner* d_ = nullptr;
    int i_ = 0;
  };

  Iter<false> begin() { return {this, 0}; }
  Iter<false> end() { return {this, count_}; }
  Iter<true> begin() const { return {this, 0}; }
  Iter<true> end() const { return {this, count_}; }

  // Slot-wise access for walks that must stay valid while the table changes under them: slots
  // 0 .. SlotCount()-1 in iteration order; SlotAt answers null for a freed slot.
  std::size_t SlotCount() const { return static_cast<std::size_t>(count_); }
  const value_type* SlotAt(std::size_t i) const {
    return i < static_cast<std::size_t>(count_) && slots_[i].Item ? &*slots_[i].Item : nullptr;
  }

  // The freed slots that new keys will take, the next one first.
  std::vector<int> FreeSlots() const {
    std::vector<int> free;
    free.reserve(static_cast<std::size_t>(freeCount_));
    for (int i = freeList_; i >= 0; i = slots_[i].Next) free.push_back(i);
    return free;
  }

  // Spreads the entries, in their order, over size() + free.size() slots, leaving the slots of
  // `free` empty and taken by new keys in that order (as FreeSlots answers them). Throws
  // std::invalid_argument, the table unchanged, for a slot out of range or named twice, or a
  // table with freed slots already.
  void SetFreeSlots(const std::vector<int>& free) {
    if (free.empty()) return;
    if (freeCount_ != 0) throw std::invalid_argument("the table has freed slots already");
    const std::size_t total = size() + free.size();
    std::vector<char> isFree(total, 0);
    for (int f : free) {
      if (f < 0 || static_cast<std::size_t>(f) >= total || isFree[static_cast<std::size_t>(f)] != 0) {
        throw std::invalid_argument("a free slot out of range or named twice");
      }
      isFree[static_cast<std::size_t>(f)] = 1;
    }
    std::vector<Slot> laid(total);
    std::size_t from = 0;
    for (std::size_t i = 0; i < total; ++i) {
      if (isFree[i] != 0) continue;
      laid[i].Item = std::move(slots_[from].Item);
      laid[i].HashCode = slots_[from].HashCode;
      ++from;
    }
    for (std::size_t k = 0; k < free.size(); ++k) {
      laid[static_cast<std::size_t>(free[k])].Next = k + 1 < free.size() ? free[k + 1] : -1;
    }
    slots_ = std::move(laid);
    count_ = static_cast<int>(total);
    freeCount_ = static_cast<int>(free.size());
    freeList_ = free.front();
    Rehash(buckets_.size() >= total ? buckets_.size() : total);
  }

  bool operator==(const OrderedDictionary& o) const {
    if (size() != o.size()) return false;
    for (const auto& [k, v] : *this) {
      const V* ov = o.Find(k);
      if (ov == nullptr || !(*ov == v)) return false;
    }
    return true;
  }

 private:
  struct Slot {
    std::optional<value_type> Item;
    std::size_t HashCode = 0;
    int Next = -1;  // next slot of the bucket chain, or of the free list
  };

  int FindIndex(const K& key) const {
    if (buckets_.empty()) return -1;
    std::size_t h = Hash{}(key);
    for (int i = buckets_[h % buckets_.size()]; i >= 0; i = slots_[i].Next) {
      if (slots_[i].HashCode == h && Eq{}(slots_[i].Item->first, key)) return i;
    }
    return -1;
  }

  V& Insert(const K& key, V value) {
    std::size_t h = Hash{}(key);
    int i;
    if (freeCount_ > 0) {
      i = freeList_;
      freeList_ = slots_[i].Next;
      --freeCount_;
    } else {
      if (static_cast<std::size_t>(count_) >= buckets_.size()) Rehash(buckets_.empty() ? 3 : buckets_.size() * 2 + 1);
      i = count_++;
      if (static_cast<std::size_t>(i) >= slots_.size()) slots_.emplace_back();
    }
    Slot& s = slots_[i];
    s.Item.emplace(key, std::move(value));
    s.HashCode = h;
    std::size_t b = h % buckets_.size();
    s.Next = buckets_[b];
    buckets_[b] = i;
    return s.Item->second;
  }

  void Rehash(std::size_t n) {
    buckets_.assign(n, -1);
    for (int i = 0; i < count_; ++i) {
      if (!slots_[i].Item) continue;
      std::size_t b = slots_[i].HashCode % n;
      slots_[i].Next = buckets_[b];
      buckets_[b] = i;
    }
  }

  std::vector<Slot> slots_;
  std::vector<int> buckets_;
  int count_ = 0;  // slots in use or freed; iteration stops here
  int freeCount_ = 0;
  int freeList_ = -1;
};

}  // namespace Common::DataKeepers
