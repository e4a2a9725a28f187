#pragma once
// Recycling of objects that are made and dropped often: released objects are cleared and kept,
// and Get hands back the most recently released one before making a new one. Main thread only.
// The pool shares ownership of what it keeps; Get hands that share back to the caller.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "app/TypeName.h"
#include "data_keepers/IClearable.h"
#include "data_keepers/ValidateCondition.h"

namespace Torvane::Core {

class IPool : public Common::IClearable {
 public:
  virtual std::string ToString() const = 0;
};

template <class T>
class Pool : public IPool {
 public:
  using Factory = std::function<std::shared_ptr<T>()>;

  explicit Pool(Factory factory = nullptr) : _factory(std::move(factory)) {}

  // The class T, for the text form.
  const std::type_index Type{typeid(T)};

  std::shared_ptr<T> Get() {
    if (!_stack.empty()) {
      std::shared_ptr<T> object = std::move(_stack.back());
      _stack.pop_back();
      return object;
    }
    if (_factory) return _factory();
    return std::make_shared<T>();
  }

  // Clears the object (Clear of a clearable object, clear() of a list) and keeps it. Releasing
  // an object that is kept already, or no object, fails and changes nothing (a kept null would
  // later come back from Get).
  void Release(const std::shared_ptr<T>& object) {
    Common::Utils::ValidateCondition::ThrowExceptionIfNull(object, "Something went wrong");
    if (!_stack.empty()) {
      Common::Utils::ValidateCondition::ThrowExceprtionIfTrue(
          std::find(_stack.begin(), _stack.end(), object) != _stack.end(),
          "Internal error. Trying to destroy object that is already released to pool.");
    }
    if constexpr (std::is_base_of_v<Common::IClearable, T>) {
      object->Clear();
    } else if constexpr (requires(T& t) { t.clear(); }) {
      object->clear();
    }
    _stack.push_back(object);
  }

  // Release of every element in order; then the list is emptied when `clear` is true.
  void ReleaseAll(std::vector<std::shared_ptr<T>>& list, bool clear) {
    for (const auto& object : list) Release(object);
    if (clear) list.clear();
  }

  // Drops every kept object.
  void Clear() override { _stack.clear(); }

  int Count() const { return static_cast<int>(_stack.size()); }
  std::string ToString() const override { return "Type: " + FullTypeName(Type); }

 private:
  std::vector<std::shared_ptr<T>> _stack;
  Factory _factory;
};

}  // namespace Torvane::Core
