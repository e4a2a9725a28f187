#pragma once
// The observable dictionary over the project's ordered table (OrderedDictionary.h, whose order
// stored games and peers rely on). Add, Set (the indexer's set), Remove and Clear are announced
// before and after the change on its channel with an ObsEventType and the dictionary's one
// reused record; Remove and Clear announce also when nothing changes, a replacement through Set
// is announced as an add. A change made from inside a notification of the same dictionary fails
// with "Mutate in notification prohibited!".
//
// Copies carry the pairs, never the listeners.
//
// Codec access: RawDictionary() is for the JSON, object-graph and copy codecs of
// data_keepers/serialize only; it reads and fills the pairs without notifications.
//
// A derived index over the values (Index, one at most) follows the notifying changes as they
// happen; the revision tells it of every other change (the codecs' raw access, assignments).
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <utility>

#include "data_keepers/Callback.h"
#include "data_keepers/Events.h"
#include "data_keepers/IClearable.h"
#include "data_keepers/ObsDictionaryData.h"
#include "data_keepers/ObsEventType.h"
#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/ValidateCondition.h"

namespace Common::DataKeepers {

template <class TKey, class TValue>
class ObsDictionary final : public Common::IClearable {
 public:
  using Table = OrderedDictionary<TKey, TValue>;
  using EventData = ObsDictionaryData<TKey, TValue>;
  using Channel = ::Common::DataKeepers::Events<ObsEventType, EventData>;
  using Listener = typename Channel::Listener;
  using value_type = std::pair<TKey, TValue>;
  using const_iterator = typename Table::template Iter<true>;

  // A derived index over the values, told of each notifying change with the slot of its pair
  // (Table::SlotAt), so that one current before the change can follow it instead of being built
  // again: Added after a pair took the slot, Removing before the pair in the slot leaves (a
  // replacement through Set is both, around the new value), Cleared after a Clear. The revision
  // has already moved on at each call. Changes of other kinds reach it through the revision.
  class Index {
   public:
    virtual void Added(const ObsDictionary& dictionary, std::size_t slot) = 0;
    virtual void Removing(const ObsDictionary& dictionary, std::size_t slot) = 0;
    virtual void Cleared(const ObsDictionary& dictionary) = 0;

   protected:
    ~Index() = default;
  };

  ObsDictionary() { eventData_.Dict = this; }
  ObsDictionary(const ObsDictionary& o) : dictionary_(o.dictionary_) { eventData_.Dict = this; }
  // Copies the pairs silently; the listeners stay those of this dictionary.
  ObsDictionary& operator=(const ObsDictionary& o) {
    if (this != &o) {
      dictionary_ = o.dictionary_;
      ++revision_;
    }
    return *this;
  }
  ~ObsDictionary() override = default;

  // The channel of the notifications (listeners added here directly get no replay).
  Channel Events;

  // --- notifying changes ---

  // AddBefore, the insertion (std::invalid_argument for a present key, leaving the content as
  // it was and no AddAfter), AddAfter.
  void Add(const TKey& key, const TValue& value) {
    Notify(ObsEventType::AddBefore, key, value);
    dictionary_.Add(key, value);
    ++revision_;
    if (index_ != nullptr) index_->Added(*this, static_cast<std::size_t>(dictionary_.SlotOf(key)));
    Notify(ObsEventType::AddAfter, key, value);
  }
  void Add(const value_type& pair) { Add(pair.first, pair.second); }

  // The indexer's set: inserts or replaces, announced as AddBefore and AddAfter.
  void Set(const TKey& key, const TValue& value) {
    Notify(ObsEventType::AddBefore, key, value);
    if (index_ != nullptr) {
      const int slot = dictionary_.SlotOf(key);
      if (slot >= 0) {
        ++revision_;
        index_->Removing(*this, static_cast<std::size_t>(slot));
      }
    }
    dictionary_.Set(key, value);
    ++revision_;
    if (index_ != nullptr) index_->Added(*this, static_cast<std::size_t>(dictionary_.SlotOf(key)));
    Notify(ObsEventType::AddAfter, key, value);
  }

  // RemoveBefore and RemoveAfter (key, default value), also when the key is absent; answers
  // whether a pair was removed.
  bool Remove(const TKey& key) {
    const TKey k = key;  // the caller's key may live in the pair being removed
    Notify(ObsEventType::RemoveBefore, k, TValue());
    const int slot = dictionary_.SlotOf(k);
    if (slot >= 0) {
      ++revision_;
      if (index_ != nullptr) index_->Removing(*this, static_cast<std::size_t>(slot));
    }
    const bool removed = slot >= 0 && dictionary_.Remove(k);
    Notify(ObsEventType::RemoveAfter, k, TValue());
    return removed;
  }
  // Removes the pair's key whatever value it holds.
  bool Remove(const value_type& pair) { return Remove(pair.first); }

  // ClearBefore and ClearAfter (default key and value), also when empty.
  void Clear() override {
    Notify(ObsEventType::ClearBefore, TKey(), TValue());
    dictionary_.Clear();
    ++revision_;
    if (index_ != nullptr) index_->Cleared(*this);
    Notify(ObsEventType::ClearAfter, TKey(), TValue());
  }

  // --- reads ---

  // The value of a present key; std::out_of_range for an absent one.
  const TValue& operator[](const TKey& key) const { return dictionary_.At(key); }
  const TValue& Get(const TKey& key) const { return dictionary_.At(key); }
  // The value of a present key, or null.
  const TValue* Find(const TKey& key) const { return dictionary_.Find(key); }
  // True and the value when present; false and the default value when absent.
  bool TryGetValue(const TKey& key, TValue& value) const {
    if (const TValue* v = dictionary_.Find(key)) {
      value = *v;
      return true;
    }
    value = TValue();
    return false;
  }
  bool ContainsKey(const TKey& key) const { return dictionary_.ContainsKey(key); }
  // True when the key is present with an equal value.
  bool Contains(const value_type& pair) const {
    const TValue* v = dictionary_.Find(pair.first);
    return v != nullptr && *v == pair.second;
  }
  int Count() const { return static_cast<int>(dictionary_.size()); }
  // Moves on with every change of the pairs (also through RawDictionary() and an assignment),
  // so an index over the values can tell that it is out of date without walking them.
  std::uint64_t Revision() const { return revision_; }
  bool IsReadOnly() const { return false; }
  // The index told of the notifying changes from now on (null: none); copies have none.
  void AttachIndex(Index* index) const { index_ = index; }
  const Index* AttachedIndex() const { return index_; }

  const_iterator begin() const { return dictionary_.begin(); }
  const_iterator end() const { return dictionary_.end(); }

  // Live views of the keys and of the values, in the dictionary's order.
  template <bool Keys>
  class View {
   public:
    class iterator {
     public:
      using iterator_category = std::forward_iterator_tag;
      using value_type = std::conditional_t<Keys, TKey, TValue>;
      using difference_type = std::ptrdiff_t;
      using reference = const value_type&;
      using pointer = const value_type*;
      iterator() = default;
      explicit iterator(const_iterator it) : it_(it) {}
      reference operator*() const {
        if constexpr (Keys) {
          return it_->first;
        } else {
          return it_->second;
        }
      }
      iterator& operator++() {
        ++it_;
        return *this;
      }
      iterator operator++(int) {
        iterator old = *this;
        ++it_;
        return old;
      }
      bool operator==(const iterator& o) const { return it_ == o.it_; }

     private:
      const_iterator it_;
    };
    explicit View(const Table& t) : t_(&t) {}
    iterator begin() const { return iterator(t_->begin()); }
    iterator end() const { return iterator(t_->end()); }
    int size() const { return static_cast<int>(t_->size()); }

   private:
    const Table* t_;
  };
  View<true> Keys() const { return View<true>(dictionary_); }
  View<false> Values() const { return View<false>(dictionary_); }

  // Copies the pairs, in order, into array from arrayIndex on; throws when they do not fit.
  void CopyTo(std::span<value_type> array, int arrayIndex) const {
    if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array.size()) {
      throw std::out_of_range("Index was out of range.");
    }
    if (array.size() - static_cast<std::size_t>(arrayIndex) < dictionary_.size()) {
      throw std::invalid_argument("Destination array is not long enough.");
    }
    std::size_t i = static_cast<std::size_t>(arrayIndex);
    for (const auto& p : dictionary_) array[i++] = p;
  }

  // --- listeners ---

  // Registers the listener; with notify, replays every pair to it alone as AddAfter.
  ListenerKey AddListener(const Listener& listener, bool notify) {
    ListenerKey k = Events.AddListener(listener);
    if (notify) ReplayAll(listener);
    return k;
  }
  ListenerKey AddListener(const Listener& listener) { return AddListener(listener, false); }
  // Registers the listener for every key; with notify, replays the pair of `key` to it alone
  // (the default value when the key is absent).
  ListenerKey AddListener(const Listener& listener, const TKey& key, bool notify) {
    ListenerKey k = Events.AddListener(listener);
    if (notify) ReplayOne(listener, key);
    return k;
  }
  ListenerKey AddListenerNotify(const Listener& listener) { return AddListener(listener, true); }
  ListenerKey AddListenerNotify(const Listener& listener, const TKey& key) { return AddListener(listener, key, true); }
  void RemoveListener(const Listener& listener) { Events.RemoveListener(listener); }
  void RemoveListener(const ListenerKey& key) { Events.RemoveListener(key); }

  // Codec access only (see the file comment). Handing out the writable table counts as a change.
  Table& RawDictionary() {
    ++revision_;
    return dictionary_;
  }
  const Table& RawDictionary() const { return dictionary_; }

 private:
  void Notify(ObsEventType kind, const TKey& key, const TValue& value) {
    Common::Utils::ValidateCondition::ThrowExceprtionIfFalse(!Events.IsFiring(), "Mutate in notification prohibited!");
    eventData_.Type = kind;
    eventData_.Key = key;
    eventData_.Value = value;
    Events.Fire(kind, eventData_);
    eventData_.Key = TKey();
    eventData_.Value = TValue();
    eventData_.Type = ObsEventType::AddBefore;
  }

  // A replay requested from inside a notification of this dictionary uses a record of its own,
  // so the listeners still to be called in that notification read their own key and value.
  EventData& ReplayRecord(EventData& own) {
    own.Dict = this;
    return Events.IsFiring() ? own : eventData_;
  }

  // Walks the slots, so a listener that changes the dictionary during the replay cannot
  // invalidate the walk: pairs removed before they are reached are skipped, pairs added in
  // later slots are visited.
  void ReplayAll(const Listener& listener) {
    EventData own;
    EventData& record = ReplayRecord(own);
    for (std::size_t i = 0; i < dictionary_.SlotCount(); ++i) {
      const value_type* p = dictionary_.SlotAt(i);
      if (p == nullptr) continue;
      record.Key = p->first;
      record.Value = p->second;
      listener(ObsEventType::AddAfter, record);
    }
    record.Key = TKey();
    record.Value = TValue();
  }

  void ReplayOne(const Listener& listener, const TKey& key) {
    EventData own;
    EventData& record = ReplayRecord(own);
    const TValue* v = dictionary_.Find(key);
    record.Key = key;
    record.Value = v != nullptr ? *v : TValue();
    listener(ObsEventType::AddAfter, record);
    record.Key = TKey();
    record.Value = TValue();
  }

  EventData eventData_;
  Table dictionary_;
  std::uint64_t revision_ = 0;
  mutable Index* index_ = nullptr;
};

}  // namespace Common::DataKeepers
