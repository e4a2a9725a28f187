/*
 * Appends a named value after a linear search for the name, so a duplicate throws before the list
 * changes.
 */
#include "platform_services/Bundle.h"

#include <stdexcept>

namespace Torvane::Core::Analytics {

Bundle& Bundle::Put(const std::string& key, Entry entry) {
  for (const auto& [name, value] : value_)
    if (name == key) throw std::invalid_argument("bundle key already present: " + key);
  value_.emplace_back(key, std::move(entry));
  return *this;
}

}  // namespace Torvane::Core::Analytics
