#pragma once
// The listeners one owner added for one match, removed together. Each Add registers a lambda
// with a channel, holder or list and remembers how to take it off again; Clear removes them all
// (last first) and may be called any number of times.
#include <functional>
#include <utility>
#include <vector>

#include "data_keepers/Callback.h"

namespace Torvane::MatchClient {

class Subscriptions {
 public:
  Subscriptions() = default;
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;
  ~Subscriptions() { Clear(); }

  // `source` is an Events, a holder or an ObsList; `notify` calls a holder's or a list's
  // listener at once with the current value.
  template <class Source, class Fn>
  void Add(Source& source, Fn&& fn) {
    const Common::DataKeepers::ListenerKey key = source.AddListener(std::forward<Fn>(fn));
    removers_.push_back([&source, key] { source.RemoveListener(key); });
  }
  template <class Source, class Fn>
  void AddNotify(Source& source, Fn&& fn) {
    const Common::DataKeepers::ListenerKey key = source.AddListenerNotify(std::forward<Fn>(fn));
    removers_.push_back([&source, key] { source.RemoveListener(key); });
  }

  void Clear() {
    auto removers = std::move(removers_);
    removers_.clear();
    for (auto it = removers.rbegin(); it != removers.rend(); ++it) (*it)();
  }
  int Count() const { return static_cast<int>(removers_.size()); }
  // Forgets the listeners without removing them, for an owner that outlives its sources' end.
  void Forget() { removers_.clear(); }

 private:
  std::vector<std::function<void()>> removers_;
};

}  // namespace Torvane::MatchClient
