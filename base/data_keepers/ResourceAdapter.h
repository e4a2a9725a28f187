#pragma once
// A resource amount with an upper limit and two audiences: model listeners learn every change
// at once with its reason and context; view listeners follow the shown amount, which a change
// may hold back (stash) until FlushViewStash. A change below zero is refused and reported to the
// OnNotEnoughAction handlers. T is the resource kind, R the reason of a change (both values,
// as a rule enumerations).
#include <algorithm>
#include <any>
#include <cstdint>
#include <limits>
#include <string>

#include "data_keepers/Callback.h"
#include "data_keepers/Events.h"
#include "data_keepers/Listeners.h"
#include "data_keepers/ResourceHolder.h"
#include "data_keepers/ValidateCondition.h"

namespace Common::DataKeepers {

template <class T, class R>
class ResourceAdapter : public ResourceHolder<T> {
 public:
  // (kind, new amount, old amount, reason, context)
  using Listener = Callback<void(const T&, int, int, const R&, const std::any&)>;
  // (kind, new shown amount, old shown amount)
  using ViewListener = Callback<void(const T&, int, int)>;
  // Handlers of OnNotEnoughAction take (kind, missing amount, reason, context).
  using NotEnoughEvent = Detail::EventsBase<T, int, R, std::any>;

  ResourceAdapter() = default;
  ResourceAdapter(T type, int maxValue) : ResourceHolder<T>(type, 0), maxValue_(maxValue) {}

  // Told when a change would take the amount below zero.
  NotEnoughEvent OnNotEnoughAction;
  // True while listeners are being told.
  bool Updating = false;

  // True when difValue is not negative or the amount covers it.
  bool CanChange(int difValue) const { return difValue >= 0 || this->Value >= -static_cast<std::int64_t>(difValue); }
  // The shown amount: the amount minus the part held back from the view listeners.
  int GetView() const { return this->Value - stash_; }

  bool Add(int incValue, const R& reason, bool stashView = false, const std::any& context = std::any()) {
    return Set(static_cast<int>(static_cast<std::uint32_t>(this->Value) + static_cast<std::uint32_t>(incValue)), reason,
               stashView, context);
  }

  // Sets the amount (cut to the maximum); answers whether it changed.
  bool Set(int newValue, const R& reason, bool stashView = false, const std::any& context = std::any()) {
    Common::Utils::ValidateCondition::ThrowExceprtionIfFalse(!listeners_.Started(), "Mutate in notification prohibited!");
    if (newValue < 0) {
      // The missing amount; that of the smallest integer has no 32-bit negation and saturates.
      const int missing = newValue == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -newValue;
      if (OnNotEnoughAction.Size() > 0) OnNotEnoughAction.Fire(this->Type, missing, reason, context);
      return false;
    }
    const int target = std::min(maxValue_, newValue);
    const int old = this->Value;
    if (target == old) return false;
    {
      UpdatingScope updating(Updating);
      this->Value = target;
      typename Listeners<Listener>::Pass pass(listeners_);
      for (int i = 0; i < pass.Count(); ++i) listeners_[i](this->Type, target, old, reason, context);
    }
    if (stashView) {
      stash_ += target - old;
    } else {
      NotifyView(target - stash_, old - stash_);
    }
    return true;
  }

  // Shows the held-back part to the view listeners.
  void FlushViewStash() {
    const int s = stash_;
    stash_ = 0;
    if (s != 0) NotifyView(this->Value, this->Value - s);
  }

  ListenerKey AddListener(const Listener& listener, bool notify = false) {
    listeners_.Add(listener);
    if (notify) listener(this->Type, this->Value, this->Value, R{}, std::any());
    return listener.Key();
  }
  ListenerKey AddListenerNotify(const Listener& listener) { return AddListener(listener, true); }
  ListenerKey AddViewListener(const ViewListener& listener, bool notify = false) {
    viewListeners_.Add(listener);
    if (notify) listener(this->Type, GetView(), GetView());
    return listener.Key();
  }
  ListenerKey AddViewListenerNotify(const ViewListener& listener) { return AddViewListener(listener, true); }
  void RemoveListener(const Listener& listener) { listeners_.Remove(listener); }
  void RemoveListener(const ListenerKey& key) { listeners_.Remove(key); }
  void RemoveViewListener(const ViewListener& listener) { viewListeners_.Remove(listener); }
  void RemoveViewListener(const ListenerKey& key) { viewListeners_.Remove(key); }

  // The amount's decimal text.
  std::string ToString() const override { return std::to_string(this->Value); }

 private:
  class UpdatingScope {
   public:
    explicit UpdatingScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~UpdatingScope() { flag_ = false; }
    UpdatingScope(const UpdatingScope&) = delete;
    UpdatingScope& operator=(const UpdatingScope&) = delete;

   private:
    bool& flag_;
  };

  void NotifyView(int newShown, int oldShown) {
    UpdatingScope updating(Updating);
    typename Listeners<ViewListener>::Pass pass(viewListeners_);
    for (int i = 0; i < pass.Count(); ++i) viewListeners_[i](this->Type, newShown, oldShown);
  }

  Listeners<Listener> listeners_;
  Listeners<ViewListener> viewListeners_;
  int stash_ = 0;
  int maxValue_ = 0;
};

}  // namespace Common::DataKeepers
