#pragma once
// The integer holder of currencies and counters (coins, gems, experience, rating, battle
// points). Same change protocol as Holder<int> under its own names; listeners get (holder, new,
// old). Copies carry the value and Updating, never the listeners.
//
// Codec access: RawValue() and RawUpdating() are for the codecs of data_keepers/serialize only.
// The value is stored as it is (no masking); nothing else needs to be kept by a copy.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <functional>
#include <string>

#include "data_keepers/Callback.h"
#include "data_keepers/Holder.h"
#include "data_keepers/Listeners.h"
#include "data_keepers/ValidateCondition.h"

namespace Common::DataKeepers {

class SecretIntHolder {
 public:
  using Listener = Callback<void(SecretIntHolder&, int, int)>;

  SecretIntHolder() = default;
  explicit SecretIntHolder(int value) : value_(value) {}
  SecretIntHolder(const SecretIntHolder& o) : Updating(o.Updating), value_(o.value_) {}
  SecretIntHolder& operator=(const SecretIntHolder& o) {
    value_ = o.value_;
    Updating = o.Updating;
    return *this;
  }
  virtual ~SecretIntHolder();  // out of line: the class's virtual members are compiled once

  int GetValue() const { return value_; }

  // Stores the value and notifies (this, value, old) unless it equals the held one; fails with
  // "Mutate in notification prohibited!" from inside its own notification.
  // Out of line with the listener list it walks, so the pass is compiled once.
  virtual void SetValue(int value);
  // SetValue of the held value plus the argument, held at the int range's ends: a purse that is
  // full stays full rather than turning into a debt.
  void Add(int value) {
    const std::int64_t sum = static_cast<std::int64_t>(value_) + value;
    SetValue(static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
  }

  ListenerKey AddListener(const Listener& listener, bool notify = false) {
    listeners_.Add(listener);
    if (notify) listener(*this, value_, value_);
    return listener.Key();
  }
  ListenerKey AddListenerNotify(const Listener& listener) { return AddListener(listener, true); }
  void RemoveListener(const Listener& listener) { listeners_.Remove(listener); }
  void RemoveListener(const ListenerKey& key) { listeners_.Remove(key); }

  std::string ToString() const { return std::to_string(value_); }
  friend bool operator==(const SecretIntHolder& a, const SecretIntHolder& b) { return a.value_ == b.value_; }
  int GetHashCode() const { return value_; }

  // True while SetValue stores and notifies.
  bool Updating = false;

  // Codec access only.
  int& RawValue() { return value_; }
  int RawValue() const { return value_; }
  bool& RawUpdating() { return Updating; }
  bool RawUpdating() const { return Updating; }

 private:
  int value_ = 0;
  Listeners<Listener> listeners_;
};

}  // namespace Common::DataKeepers

template <>
struct std::hash<Common::DataKeepers::SecretIntHolder> {
  std::size_t operator()(const Common::DataKeepers::SecretIntHolder& h) const noexcept {
    return static_cast<std::size_t>(static_cast<unsigned>(h.GetValue()));
  }
};

// Its listener list is compiled once, in SecretIntHolder.cpp.
extern template class Common::DataKeepers::Listeners<Common::DataKeepers::SecretIntHolder::Listener>;
