#pragma once
// The list query every rule family uses.
#include <algorithm>
#include <vector>

namespace Torvane::Meta::Rules {

template <class T>
bool Has(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace Torvane::Meta::Rules
