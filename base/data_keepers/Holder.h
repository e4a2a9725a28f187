#pragma once
// Observable value holders. Holder<> is the untyped base; Holder<T> keeps one value and tells
// its listeners (holder, new value, old value) of every change. Setting an equal value does
// nothing; a change from inside the holder's own notification fails with "Mutate in notification
// prohibited!". A listener that throws leaves Set with the new value stored, the pass closed and
// Updating false; a SetInternal that throws leaves the held value as it was.
//
// Nullable values: a string holder keeps std::optional<std::string>, a record holder a
// std::shared_ptr (null is nullptr).
//
// Copies (copy construction and assignment) carry the value and Updating, never the listeners;
// assignment keeps the target's own listeners and notifies nobody.
//
// Codec access: RawValue() and RawUpdating() are for the JSON, object-graph and copy codecs of
// data_keepers/serialize only; they read and write the stored state without any check or
// notification. Holder<T> stores nothing else that a copy must keep.
#include <any>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "data_keepers/Callback.h"
#include "data_keepers/Listeners.h"
#include "data_keepers/ToText.h"
#include "data_keepers/ValidateCondition.h"

namespace Common::DataKeepers {

inline constexpr std::string_view kMutateInNotification = "Mutate in notification prohibited!";

template <class T = void>
class Holder;

// The untyped base, for code that handles holders without knowing the value type.
template <>
class Holder<void> {
 public:
  virtual ~Holder() = default;
  // The held value as an untyped object.
  virtual std::any GetRaw() const = 0;
  // Sets a value given untyped; throws std::bad_cast when it does not hold the value type.
  virtual void SetRaw(const std::any& value) = 0;
  // The declared value type.
  virtual std::type_index GetValueType() const = 0;
  virtual std::string ToString() const = 0;

 protected:
  Holder() = default;
  Holder(const Holder&) = default;
  Holder& operator=(const Holder&) = default;
};

namespace Detail {
// The default equality of a holder's value type.
template <class T>
struct HolderComparer {
  static bool Equals(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
      return a == b || (std::isnan(a) && std::isnan(b));
    } else if constexpr (IsSharedPtr<T>::value) {
      using E = typename T::element_type;
      if (a == nullptr || b == nullptr) return a == b;
      if constexpr (requires(const E& x) { x == x; }) {
        return a == b || *a == *b;
      } else {
        return a == b;
      }
    } else {
      return a == b;
    }
  }
};

template <class T>
bool IsNullValue(const T& v) {
  if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value || std::is_pointer_v<T>) {
    return !v;
  } else {
    return false;
  }
}
}  // namespace Detail

template <class T>
class Holder : public Holder<void> {
 public:
  using ValueType = T;
  using Listener = Callback<void(Holder<T>&, const T&, const T&)>;

  Holder() : Value() {}
  explicit Holder(T value) : Value(std::move(value)) {}
  Holder(const Holder& o) : Holder<void>(), Updating(o.Updating), Value(o.Value) {}
  Holder& operator=(const Holder& o) {
    if (this != &o) {
      Value = o.Value;
      Updating = o.Updating;
    }
    return *this;
  }
  ~Holder() override = default;

  virtual T Get() const { return Value; }

  // Stores value and notifies every listener with (this, new, old), unless value equals the held
  // one; answers the value held afterwards (the argument itself when it was equal).
  // Defined below the class, not inline: a source that uses a holder compiled once in
  // Holder.cpp then does not compile Set and its listener pass again.
  virtual T Set(T value);
  // Set of each value in turn; answers the last result.
  T Set(T a, T b) {
    Set(std::move(a));
    return Set(std::move(b));
  }
  T Set(T a, T b, T c) {
    Set(std::move(a));
    Set(std::move(b));
    return Set(std::move(c));
  }
  // Drops the change while the holder is notifying; otherwise Set.
  T SetSafe(T value) {
    if (Updating) return Get();
    return Set(std::move(value));
  }
  // Stores the value without check or notification: the step of Set that a subclass may replace.
  virtual void SetInternal(T value) { Value = std::move(value); }
  T SetDefault() { return Set(T()); }
  // Set of the zero value (0, false, null, tile (0, 0)).
  virtual void Clear() { Set(T()); }
  T Copy(const Holder<T>& other) { return Set(other.Get()); }

  bool Is(const T& a) const { return Detail::HolderComparer<T>::Equals(Value, a); }
  bool Is(const T& a, const T& b) const { return Is(a) || Is(b); }
  bool Is(const T& a, const T& b, const T& c) const { return Is(a) || Is(b) || Is(c); }
  // True when a nullable value (optional, pointer) is null; always false for other types.
  bool IsNull() const { return Detail::IsNullValue(Value); }

  // Registers the listener; with notify, calls it at once with (this, value, value). Answers the
  // listener's key, which RemoveListener also accepts.
  ListenerKey AddListener(const Listener& listener, bool notify = false) {
    listeners_.Add(listener);
    if (notify) listener(*this, Value, Value);
    return listener.Key();
  }
  ListenerKey AddListenerNotify(const Listener& listener) { return AddListener(listener, true); }
  void RemoveListener(const Listener& listener) { listeners_.Remove(listener); }
  void RemoveListener(const ListenerKey& key) { listeners_.Remove(key); }
  void RemoveAllListeners() { listeners_.RemoveAll(); }

  std::any GetRaw() const override { return std::any(Value); }
  void SetRaw(const std::any& value) override {
    if (const T* v = std::any_cast<T>(&value)) {
      Set(*v);
      return;
    }
    if constexpr (Detail::IsSharedPtr<T>::value || Detail::IsOptional<T>::value) {
      if (!value.has_value() || value.type() == typeid(std::nullptr_t)) {
        Set(T());
        return;
      }
    }
    throw std::bad_cast();
  }
  std::type_index GetValueType() const override { return std::type_index(typeid(T)); }
  // "Value: " and the held value's text.
  std::string ToString() const override { return "Value: " + ToText(Value); }

  // True from the moment Set stores a new value until all its listeners have been called.
  bool Updating = false;

  // Codec access only (see the file comment).
  T& RawValue() { return Value; }
  const T& RawValue() const { return Value; }
  bool& RawUpdating() { return Updating; }
  bool RawUpdating() const { return Updating; }

 protected:
  // Sets a flag for the life of the scope: Updating stays true during the notification and
  // returns to false also when a listener throws.
  class UpdatingScope {
   public:
    explicit UpdatingScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~UpdatingScope() { flag_ = false; }
    UpdatingScope(const UpdatingScope&) = delete;
    UpdatingScope& operator=(const UpdatingScope&) = delete;

   private:
    bool& flag_;
  };

  T Value;

 private:
  Listeners<Listener> listeners_;
};

template <class T>
T Holder<T>::Set(T value) {
  Common::Utils::ValidateCondition::ThrowExceprtionIfFalse(!listeners_.Started(), kMutateInNotification);
  if (Detail::HolderComparer<T>::Equals(value, Value)) return value;
  T old = std::move(Value);  // SetInternal stores the new value over it
  UpdatingScope updating(Updating);
  try {
    SetInternal(std::move(value));
  } catch (...) {
    Value = std::move(old);  // a failed store keeps the held value
    throw;
  }
  typename Listeners<Listener>::Pass pass(listeners_);
  for (int i = 0; i < pass.Count(); ++i) listeners_[i](*this, Value, old);
  return Value;
}

}  // namespace Common::DataKeepers

// The holders of plain values are compiled once, in Holder.cpp, rather than in every source that
// uses one: at -O0 their members and listener lists are a large share of each source's code.
extern template class Common::DataKeepers::Holder<int>;
extern template class Common::DataKeepers::Holder<bool>;
extern template class Common::DataKeepers::Holder<float>;
extern template class Common::DataKeepers::Holder<std::optional<std::string>>;
