#pragma once
// The observable list: every Add, Insert, RemoveAt, Remove and Clear is announced before and
// after the change on its channel with an ObsEventType and the list's one reused record
// (ObsListEventData). A notifying change made from inside a notification of the same list fails
// with "Mutate in notification prohibited!". Replacing an element (Set) and Sort announce nothing.
//
// Copies carry the elements, Owner and PersistsName, never the listeners. A copy shares the
// source's elements until either list changes (CowVector): it behaves exactly as an independent
// list, and copying a long list of plain values costs no more than a short one.
//
// Codec access: RawList() is for the JSON, object-graph and copy codecs of data_keepers/serialize
// only; it reads and fills the elements without notifications.
#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data_keepers/Callback.h"
#include "data_keepers/CowVector.h"
#include "data_keepers/Events.h"
#include "data_keepers/Guid.h"
#include "data_keepers/IClearable.h"
#include "data_keepers/ObsEventType.h"
#include "data_keepers/ObsListEventData.h"
#include "data_keepers/ValidateCondition.h"

namespace Common::DataKeepers {

template <class T>
class ObsList : public Common::IClearable {
 public:
  using EventData = ObsListEventData<T>;
  using Channel = ::Common::DataKeepers::Events<ObsEventType, EventData>;
  using Listener = typename Channel::Listener;
  using const_reference = typename std::vector<T>::const_reference;
  using const_iterator = typename std::vector<T>::const_iterator;
  using value_type = T;

  ObsList() { eventData_.List = this; }
  ObsList(std::initializer_list<T> items) : list_(items) { eventData_.List = this; }
  ObsList(const ObsList& o) : Owner(o.Owner), PersistsName(o.PersistsName), list_(o.list_) { eventData_.List = this; }
  // Copies the elements, Owner and PersistsName silently; the listeners stay those of this list.
  ObsList& operator=(const ObsList& o) {
    if (this != &o) {
      list_ = o.list_;
      Owner = o.Owner;
      PersistsName = o.PersistsName;
    }
    return *this;
  }
  ~ObsList() override = default;

  // The channel of the notifications; listeners are normally added through AddListener.
  Channel Events;
  // A back-reference the holder of the list may set (not owned); copies keep it as it is, so a
  // record that sets itself here sets it again in its own copies.
  void* Owner = nullptr;
  // A name slot that nothing reads.
  std::optional<std::string> PersistsName;

  // --- notifying changes ---

  void Add(T item) { Insert(Count(), std::move(item)); }

  // AddBefore (item, index); the insertion (failing when index is outside 0..Count); AddAfter.
  void Insert(int index, T item) {
    Notify(ObsEventType::AddBefore, item, index);
    AddInternal(item, index);
    Notify(ObsEventType::AddAfter, item, index);
  }

  // Add of each element in sequence order.
  template <class Range>
  void AddRange(const Range& items) {
    if constexpr (std::is_same_v<Range, ObsList> || std::is_same_v<Range, std::vector<T>>) {
      if (static_cast<const void*>(&items) == static_cast<const void*>(this) ||
          static_cast<const void*>(&items) == static_cast<const void*>(&list_.Read())) {
        const std::vector<T> copy = list_.Read();
        for (const T& e : copy) Add(e);
        return;
      }
    }
    for (const auto& e : items) Add(e);
  }

  // Reads the source's count once, then appends its elements by index.
  template <class Indexed>
  void AddAll(const Indexed& items) {
    int n = 0;
    if constexpr (requires { items.Count(); }) {
      n = items.Count();  // another observable list
    } else {
      n = static_cast<int>(std::size(items));
    }
    for (int i = 0; i < n; ++i) Insert(Count(), items[i]);
  }

  // Batch append: one AddBefore (first element, start index), all elements appended without
  // further notifications, one AddAfter (first element, start index). Nothing for an empty source.
  void Add(const std::vector<T>& items) {
    if (items.empty()) return;
    const T first = items.front();
    const int start = Count();
    const std::vector<T> source = &items == &list_.Read() ? items : std::vector<T>();
    const std::vector<T>& src = &items == &list_.Read() ? source : items;
    Notify(ObsEventType::AddBefore, first, start);
    for (const T& e : src) AddInternal(e, Count());
    Notify(ObsEventType::AddAfter, first, start);
  }

  // Reads the element (failing when out of range), RemoveBefore, the removal, RemoveAfter.
  void RemoveAt(int index) {
    const T element = Get(index);
    Notify(ObsEventType::RemoveBefore, element, index);
    RemoveInternal(element, index);
    Notify(ObsEventType::RemoveAfter, element, index);
  }

  // Removes the first equal element; false (and no notification) when there is none.
  bool Remove(const T& item) {
    const int i = IndexOf(item);
    if (i < 0) return false;
    RemoveAt(i);
    return true;
  }

  // ClearBefore, the clearing, ClearAfter (default element, index -1), also when empty.
  void Clear() override {
    Notify(ObsEventType::ClearBefore, T(), -1);
    ClearInternal();
    Notify(ObsEventType::ClearAfter, T(), -1);
  }

  // --- silent changes ---

  // Replaces the element at index (the indexer's set); no notification.
  void Set(int index, T value) {
    CheckIndex(index);
    list_.Write()[static_cast<std::size_t>(index)] = std::move(value);
  }

  // Sorts in place with a comparison answering negative, zero or positive; no notification.
  // Equal elements keep their order.
  template <class Comparison>
  void Sort(Comparison comparison) {
    auto& list = list_.Write();
    std::stable_sort(list.begin(), list.end(), [&](const T& a, const T& b) { return comparison(a, b) < 0; });
  }

  // --- reads ---

  int Count() const { return static_cast<int>(list_.Read().size()); }
  bool IsReadOnly() const { return false; }
  bool IsFixedSize() const { return false; }
  // The elements, live.
  const std::vector<T>& List() const { return list_.Read(); }
  // True while a notification of this list is being delivered.
  bool IsMutating() const { return Events.IsFiring(); }

  const_reference Get(int index) const {
    CheckIndex(index);
    return list_.Read()[static_cast<std::size_t>(index)];
  }
  const_reference operator[](int index) const { return Get(index); }
  // The element, or the default value when index is out of range.
  T GetSafe(int index) const { return index < 0 || index >= Count() ? T() : list_.Read()[static_cast<std::size_t>(index)]; }

  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  int IndexOf(const T& item) const {
    const auto& list = list_.Read();
    auto it = std::find(list.begin(), list.end(), item);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
  }
  // Copies the elements into array from arrayIndex on; throws when they do not fit.
  void CopyTo(std::span<T> array, int arrayIndex) const {
    if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array.size() ||
        array.size() - static_cast<std::size_t>(arrayIndex) < list_.Read().size()) {
      throw std::out_of_range("Destination array was not long enough.");
    }
    std::copy(list_.Read().begin(), list_.Read().end(), array.begin() + arrayIndex);
  }

  const_iterator begin() const { return list_.Read().begin(); }
  const_iterator end() const { return list_.Read().end(); }

  template <class Predicate>
  T FindFirst(Predicate filter) const {
    for (const T& e : list_.Read()) {
      if (filter(e)) return e;
    }
    return T();
  }
  // The element after the first occurrence of item; default when absent or last.
  T FindNext(const T& item) const {
    const int i = IndexOf(item);
    return i < 0 || i + 1 >= Count() ? T() : list_.Read()[static_cast<std::size_t>(i + 1)];
  }
  // As FindNext, with the first element after the last; default only when absent.
  T FindNextCycled(const T& item) const {
    const int i = IndexOf(item);
    if (i < 0) return T();
    return list_.Read()[static_cast<std::size_t>(i + 1 == Count() ? 0 : i + 1)];
  }
  // The element before the first occurrence of item; default when absent or first.
  T FindPrev(const T& item) const {
    const int i = IndexOf(item);
    return i <= 0 ? T() : list_.Read()[static_cast<std::size_t>(i - 1)];
  }
  // True only during a RemoveBefore notification of this list for that index.
  bool IsRemovingIndex(int index) const {
    return IsMutating() && eventData_.Type == ObsEventType::RemoveBefore && eventData_.Index == index;
  }
  // True only during a RemoveBefore notification of this list for that element (compared by
  // the element type's equality; for references that is the same object).
  bool IsRemovingElement(const T& e) const {
    return IsMutating() && eventData_.Type == ObsEventType::RemoveBefore && eventData_.Element == e;
  }

  // --- listeners ---

  // Registers the listener; with notify, replays the elements to it alone as AddAfter (element,
  // index). Answers the listener's key.
  ListenerKey AddListener(const Listener& listener, bool notify = false) {
    ListenerKey key = Events.AddListener(listener);
    if (notify) Replay(listener);
    return key;
  }
  ListenerKey AddListenerNotify(const Listener& listener) { return AddListener(listener, true); }
  void RemoveListener(const Listener& listener) { Events.RemoveListener(listener); }
  void RemoveListener(const ListenerKey& key) { Events.RemoveListener(key); }

  // Codec access only (see the file comment). The changeable list is this list's own.
  std::vector<T>& RawList() { return list_.Write(); }
  const std::vector<T>& RawList() const { return list_.Read(); }
  // For the copy codec: the elements of `source`, shared until either list changes (as a copy).
  void ShareElementsOf(const ObsList& source) { list_ = source.list_; }
  // Whether both lists hold one buffer of elements (tests and checks).
  bool SharesElementsWith(const ObsList& other) const { return list_.SharesBufferWith(other.list_); }

 protected:
  // The steps of the notifying changes that a subclass may extend.
  virtual void ClearInternal() { list_.Clear(); }
  virtual void AddInternal(const T& item, int index) {
    if (index < 0 || index > Count()) throw std::out_of_range("Index must be within the bounds of the List.");
    auto& list = list_.Write();
    list.insert(list.begin() + index, item);
  }
  virtual void RemoveInternal(const T& /*item*/, int index) {
    auto& list = list_.Write();
    list.erase(list.begin() + index);
  }

 private:
  void CheckIndex(int index) const {
    if (index < 0 || index >= Count()) throw std::out_of_range("Index was out of range.");
  }

  void Notify(ObsEventType kind, const T& element, int index) {
    Common::Utils::ValidateCondition::ThrowExceprtionIfFalse(!Events.IsFiring(), "Mutate in notification prohibited!");
    eventData_.Type = kind;
    eventData_.List = this;
    eventData_.Element = element;
    eventData_.Index = index;
    Events.Fire(kind, eventData_);
    eventData_.Element = T();
    eventData_.Type = ObsEventType::AddBefore;
    eventData_.Index = -1;
  }

  // A replay from inside a notification of this list uses a record of its own, so the
  // listeners still to be called in that notification read their own element and index.
  void Replay(const Listener& listener) {
    EventData own;
    EventData& record = IsMutating() ? own : eventData_;
    for (int i = 0; i < Count(); ++i) {
      record.List = this;
      record.Element = list_.Read()[static_cast<std::size_t>(i)];
      record.Index = i;
      listener(ObsEventType::AddAfter, record);
      record.Element = T();
    }
  }

  EventData eventData_;
  CowVector<T> list_;
};

}  // namespace Common::DataKeepers

// The lists of plain values are compiled once, in ObsList.cpp, rather than in every source that
// uses one.
extern template class Common::DataKeepers::ObsList<int>;
extern template class Common::DataKeepers::ObsList<Common::Guid>;
