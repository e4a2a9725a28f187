#pragma once
// Synchronous event channels: Events<P> calls its listeners with a payload, Events<T,P> with an
// event kind and a payload (the kind selects nothing: every listener gets every kind). Fire walks
// the one listener list in a pass (see Listeners.h); listeners added or removed meanwhile take
// effect when the outermost Fire ends. Nothing is caught: a listener's exception leaves Fire,
// after the pass has been closed.
#include "data_keepers/Callback.h"
#include "data_keepers/Listeners.h"

namespace Common::DataKeepers {

template <class... A>
class Events;

namespace Detail {
// The channel body shared by the one- and two-argument forms.
template <class... A>
class EventsBase {
 public:
  using Listener = Callback<void(const A&...)>;

  // Registers the listener (a second time when it is registered already); answers its key.
  ListenerKey AddListener(const Listener& listener) {
    listeners_.Add(listener);
    return listener.Key();
  }
  // Removes the earliest registration of the listener; unknown listeners are ignored.
  void RemoveListener(const Listener& listener) { listeners_.Remove(listener); }
  void RemoveListener(const ListenerKey& key) { listeners_.Remove(key); }

  // Calls every listener of the live list, in registration order, with the arguments.
  void Fire(const A&... args) {
    typename Listeners<Listener>::Pass pass(listeners_);
    for (int i = 0; i < pass.Count(); ++i) listeners_[i](args...);
  }

  // Listeners of the live list: pending registrations are not counted, pending removals are.
  int Size() const { return listeners_.Size(); }
  // True while a Fire of this channel is in progress.
  bool IsFiring() const { return listeners_.Started(); }

 protected:
  Listeners<Listener> listeners_;
};
}  // namespace Detail

// One-argument channel. Copies start without listeners.
template <class P>
class Events<P> : public Detail::EventsBase<P> {};

// Two-argument channel (event kind, payload). Copies start without listeners.
template <class T, class P>
class Events<T, P> : public Detail::EventsBase<T, P> {
 public:
  using typename Detail::EventsBase<T, P>::Listener;
  // Registers the listener unless it is registered already, counting pending changes.
  ListenerKey AddListenerSafe(const Listener& listener) {
    this->listeners_.AddSafe(listener);
    return listener.Key();
  }
};

// The same as Events<T,P>, as a class of its own.
template <class T, class P>
class Events2Args : public Events<T, P> {};

}  // namespace Common::DataKeepers
