#pragma once
// One default pool per class, for code that does not own a pool of its own. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "app/Api.h"
#include "app/Pool.h"
#include "app/ServiceCatalog.h"

namespace Torvane::Core {

class PoolsApi : public IApi {
 public:
  // The pool of class T, made without factory on first request.
  template <class T>
  Pool<T>& GetPool() {
    auto it = index_.find(std::type_index(typeid(T)));
    if (it != index_.end()) return static_cast<Pool<T>&>(*_pools[it->second]);
    index_.emplace(std::type_index(typeid(T)), _pools.size());
    _pools.push_back(std::make_unique<Pool<T>>());
    return static_cast<Pool<T>&>(*_pools.back());
  }
  template <class T>
  std::shared_ptr<T> Get() {
    return GetPool<T>().Get();
  }
  // The object must not be null ("Something went wrong").
  template <class T>
  void Release(const std::shared_ptr<T>& object) {
    Common::Utils::ValidateCondition::ThrowExceptionIfNull(object, "Something went wrong");
    GetPool<T>().Release(object);
  }
  // Every pool's text followed by a line break, in the order the pools were made.
  std::string ToString() const {
    std::string out;
    for (const auto& pool : _pools) out += pool->ToString() + "\n";
    return out;
  }

 private:
  std::vector<std::unique_ptr<IPool>> _pools;
  std::map<std::type_index, std::size_t> index_;
};
TORVANE_SERVICE(PoolsApi, 12);

}  // namespace Torvane::Core
