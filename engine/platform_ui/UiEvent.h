#pragma once
// A list of listeners of a UI element's event (click, value changed, end edit). AddListener
// answers a key that RemoveListener takes; listeners added or removed while the event is being
// invoked take effect from the next invocation.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Torvane::Platform::UI {

template <class... Args>
class UiEvent {
 public:
  using Key = std::uint64_t;
  Key AddListener(std::function<void(Args...)> listener) {
    listeners_.push_back({++lastKey_, std::move(listener)});
    return lastKey_;
  }
  void RemoveListener(Key key) {
    std::erase_if(listeners_, [key](const Entry& e) { return e.key == key; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t Count() const { return listeners_.size(); }
  void Invoke(Args... args) const {
    if (listeners_.empty()) return;
    const auto snapshot = listeners_;
    for (const auto& e : snapshot) e.call(args...);
  }

 private:
  struct Entry {
    Key key;
    std::function<void(Args...)> call;
  };
  std::vector<Entry> listeners_;
  Key lastKey_ = 0;
};

}  // namespace Torvane::Platform::UI
