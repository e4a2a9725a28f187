#pragma once
// Callbacks waiting for the answer to a request, grouped by an 8-bit operation code. Each
// callback declares its own answer type, T or a class derived from T; the answer's run-time type
// is checked when the callback is called (std::bad_cast when it does not fit). Answers are
// records held by std::shared_ptr<T>; a null answer reaches every callback.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "data_keepers/Callback.h"
#include "data_keepers/ValidateCondition.h"

namespace Common::DataKeepers {

template <class T>
class CallbacksHolder {
 public:
  CallbacksHolder() = default;

  // Appends the callback to the list of `code` unless an equal one (same key; absent callbacks
  // equal each other) is there already. An absent callback is kept and skipped by Fire.
  template <class D>
    requires std::is_base_of_v<T, D>
  void Add(std::uint8_t code, const Callback<void(const std::shared_ptr<D>&)>& callback) {
    std::vector<Entry>& list = operationsCallback_[code];
    for (const Entry& e : list) {
      if (e.Key == callback.Key() && e.Present == static_cast<bool>(callback)) return;
    }
    Entry entry{callback.Key(), static_cast<bool>(callback), nullptr};
    if (callback) {
      entry.Invoke = [callback](const std::shared_ptr<T>& answer) {
        std::shared_ptr<D> typed;
        if (answer != nullptr) {
          if constexpr (std::is_same_v<D, T>) {
            typed = answer;
          } else {
            typed = std::dynamic_pointer_cast<D>(answer);
            if (typed == nullptr) throw std::bad_cast();
          }
        }
        callback(typed);
      };
    }
    list.push_back(std::move(entry));
  }

  // Empties the list of that code; the empty list stays registered. A code without a list is
  // left as it is.
  void Clear(std::uint8_t operation) {
    auto it = operationsCallback_.find(operation);
    if (it != operationsCallback_.end()) it->second.clear();
  }

  // Calls every present callback of the code with the answer, in registration order; fails
  // with "something wrong with callbacks" when the code never had a callback. Callbacks stay
  // registered. A callback that adds to or clears this code during Fire: the walk covers the
  // callbacks registered when Fire began that are still there.
  void Fire(std::uint8_t code, const std::shared_ptr<T>& answer) {
    auto it = operationsCallback_.find(code);
    if (it == operationsCallback_.end()) Common::Utils::ValidateCondition::Throw("something wrong with callbacks");
    std::vector<Entry>& list = it->second;
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n && i < list.size(); ++i) {
      if (!list[i].Present) continue;
      // A copy, so that a callback may change this list while it runs.
      const std::function<void(const std::shared_ptr<T>&)> invoke = list[i].Invoke;
      invoke(answer);
    }
  }

 private:
  struct Entry {
    ListenerKey Key;
    bool Present;
    std::function<void(const std::shared_ptr<T>&)> Invoke;
  };
  std::map<std::uint8_t, std::vector<Entry>> operationsCallback_;
};

}  // namespace Common::DataKeepers
