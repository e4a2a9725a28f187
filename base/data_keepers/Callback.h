#pragma once
// A listener callable with an identity. Listener lists compare callbacks by their key, never by
// the callable: two callbacks are the same listener when they call the same operation on the same
// target object (made with Of or with an explicit target and operation), or when one is a copy of
// the other. A callback made from a bare callable gets a fresh key, so it is removed again through
// a copy of it or through the key that AddListener returned.
#include <atomic>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace Common::DataKeepers {

// The identity of a listener: the target object and the operation, or a serial number for a
// callback made from a bare callable. Owners' AddListener returns it; RemoveListener accepts it.
struct ListenerKey {
  const void* Target = nullptr;
  const void* Operation = nullptr;
  std::uint64_t Serial = 0;
  friend bool operator==(const ListenerKey&, const ListenerKey&) = default;
};

namespace Detail {
// One distinct address per member-function pointer value: the operation part of a key.
template <auto Method>
inline char OperationTag = 0;

inline std::uint64_t NextListenerSerial() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace Detail

template <class Sig>
class Callback;

namespace Detail {
template <class T>
struct IsCallback : std::false_type {};
template <class Sig>
struct IsCallback<Callback<Sig>> : std::true_type {};
}  // namespace Detail

template <class R, class... A>
class Callback<R(A...)> {
 public:
  using Function = std::function<R(A...)>;

  // An absent callback (null); equal only to another absent one.
  Callback() = default;
  Callback(std::nullptr_t) {}  // NOLINT: null converts implicitly, as for a pointer

  // A callback with a fresh identity from any callable. A Callback of another signature does not
  // convert: wrapping it would give it a new identity, and removing it through the original
  // would then silently fail.
  template <class F>
    requires(!Detail::IsCallback<std::remove_cvref_t<F>>::value && !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t> &&
             std::is_invocable_r_v<R, F&, A...>)
  Callback(F&& f)  // NOLINT: implicit, so that a lambda can be passed where a listener is expected
      : fn_(std::forward<F>(f)), key_{nullptr, nullptr, Detail::NextListenerSerial()} {}

  // A callback identified by target and operation: made again with the same two, it is the
  // same listener. `operation` is any address that names the operation (see Of).
  template <class F>
  Callback(const void* target, const void* operation, F&& f)
      : fn_(std::forward<F>(f)), key_{target, operation, 0} {}

  // The member function Method bound to target; equal to every other Of<Method>(target).
  template <auto Method, class C>
  static Callback Of(C* target) {
    return Callback(static_cast<const void*>(target), &Detail::OperationTag<Method>,
                    [target](A... args) -> R { return (target->*Method)(std::forward<A>(args)...); });
  }

  R operator()(A... args) const { return fn_(std::forward<A>(args)...); }

  const ListenerKey& Key() const { return key_; }
  explicit operator bool() const { return static_cast<bool>(fn_); }
  friend bool operator==(const Callback& a, const Callback& b) { return a.key_ == b.key_; }
  friend bool operator==(const Callback& a, std::nullptr_t) { return !a.fn_; }

 private:
  Function fn_;
  ListenerKey key_{};
};

}  // namespace Common::DataKeepers
