#pragma once
// The ordered list of listeners behind every notification of holders, collections, event
// channels and services. Its owner walks it by index in passes (Begin / Get / End, or a Pass
// scope guard); while a pass is open, additions and removals are queued and applied when the
// outermost pass ends, removals first, then additions, each in request order. Single-threaded,
// no lock; opening and walking a pass allocate nothing.
//
// Entries are compared with the equality of T: a Callback compares by its ListenerKey (same
// target and operation, or a copy), a pointer by address.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "data_keepers/Callback.h"

namespace Common::DataKeepers {

template <class T>
class Listeners {
 public:
  // Closes its pass when it goes out of scope, also when a listener throws, so the queued
  // changes are applied and the list never stays in a pass.
  class Pass {
   public:
    explicit Pass(Listeners& list) : list_(list), count_(list.Begin()) {}
    ~Pass() { list_.End(); }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;
    // The number of live entries when the pass began: the indexes it visits.
    int Count() const { return count_; }

   private:
    Listeners& list_;
    int count_;
  };

  Listeners() = default;
  // A listener list is never copied with its owner: a copy starts empty.
  Listeners(const Listeners&) : Listeners() {}
  Listeners& operator=(const Listeners&) { return *this; }

  // Entries of the live list; pending additions are not counted, pending removals are.
  int Size() const { return static_cast<int>(list_.size()); }
  // True while a pass is open.
  bool Started() const { return started_ > 0; }

  // False when a removal of e is pending; else true when an addition is pending; else whether
  // the live list holds it.
  bool Contains(const T& e) const {
    if (Holds(removed_, e)) return false;
    if (Holds(added_, e)) return true;
    return Holds(list_, e);
  }

  // Adds e (a second time when it is present already; see AddSafe).
  void Add(const T& e) {
    if (started_ < 1) {
      if (list_.capacity() == 0) list_.reserve(2);
      list_.push_back(e);
    } else {
      if (added_.capacity() == 0) added_.reserve(2);
      added_.push_back(e);
    }
  }

  // Adds e only when Contains answers false.
  void AddSafe(const T& e) {
    if (!Contains(e)) Add(e);
  }

  // Removes the first entry equal to e; during a pass, queues the removal. A removal during a
  // pass first cancels a pending addition of the same listener, so that adding and removing a
  // listener within one pass leaves the list as it was.
  void Remove(const T& e) {
    if (started_ < 1) {
      auto it = std::find(list_.begin(), list_.end(), e);
      if (it != list_.end()) list_.erase(it);
      return;
    }
    auto pending = std::find(added_.rbegin(), added_.rend(), e);
    if (pending != added_.rend()) {
      added_.erase(std::next(pending).base());
      return;
    }
    if (removed_.capacity() == 0) removed_.reserve(2);
    removed_.push_back(e);
  }

  // Removes the entry with this key (for lists of Callback).
  void Remove(const ListenerKey& key)
    requires requires(const T& t) { t.Key(); }
  {
    for (const T& e : list_) {
      if (e.Key() == key) return Remove(T(e));
    }
    for (const T& e : added_) {
      if (e.Key() == key) return Remove(T(e));
    }
  }

  // Removes every live entry, last to first; during a pass the removals are queued and pending
  // additions stay pending.
  void RemoveAll() {
    for (int i = Size() - 1; i >= 0; --i) {
      if (started_ < 1) {
        list_.pop_back();
      } else {
        if (removed_.capacity() == 0) removed_.reserve(2);
        removed_.push_back(list_[static_cast<std::size_t>(i)]);
      }
    }
  }

  bool IsRemovePending(const T& e) const { return Holds(removed_, e); }

  // Opens a pass; answers the number of live entries.
  int Begin() {
    ++started_;
    return Size();
  }

  // Closes a pass; the outermost one applies the queued removals, then the queued additions.
  void End() {
    assert(started_ > 0 && "End without Begin");
    if (--started_ > 0) return;
    if (started_ < 0) {
      started_ = 0;
      return;
    }
    if (!removed_.empty()) {
      for (const T& e : removed_) {
        auto it = std::find(list_.begin(), list_.end(), e);
        if (it != list_.end()) list_.erase(it);
      }
      removed_.clear();
    }
    if (!added_.empty()) {
      list_.insert(list_.end(), added_.begin(), added_.end());
      added_.clear();
    }
  }

  const T& Get(int index) const {
    if (index < 0 || index >= Size()) throw std::out_of_range("Index was out of range.");
    return list_[static_cast<std::size_t>(index)];
  }
  const T& operator[](int index) const { return Get(index); }

  // Empties the pending lists and the live list. Inside a pass the live list must not change
  // under the running pass, so there every live entry is queued for removal instead.
  void Clear() {
    added_.clear();
    removed_.clear();
    if (started_ < 1) {
      list_.clear();
    } else {
      RemoveAll();
    }
  }

 private:
  static bool Holds(const std::vector<T>& v, const T& e) { return std::find(v.begin(), v.end(), e) != v.end(); }

  std::vector<T> list_;
  std::vector<T> added_;
  std::vector<T> removed_;
  std::int32_t started_ = 0;
};

}  // namespace Common::DataKeepers
