/*
 * Keeps one process-wide, mutex-guarded table of converter factories, which Register fills and
 * Make turns into new instances in position order.
 */
#include "persistence/adapters/GameConverterTable.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

namespace Torvane::Serialize {

namespace {
struct Table {
  std::mutex mutex;
  std::multimap<int, GameConverterTable::Factory> entries;
};
// Built on the first call, so registrations made by static initializers find it ready whatever
// order they run in.
Table& TheTable() {
  static Table table;
  return table;
}
}  // namespace

bool GameConverterTable::Register(int position, Factory factory) {
  std::lock_guard lock(TheTable().mutex);
  TheTable().entries.emplace(position, std::move(factory));
  return true;
}

std::vector<std::shared_ptr<Persistence::IBinaryConverter>> GameConverterTable::Make() {
  std::lock_guard lock(TheTable().mutex);
  std::vector<std::shared_ptr<Persistence::IBinaryConverter>> converters;
  int last = 0;
  bool first = true;
  for (const auto& [position, factory] : TheTable().entries) {
    // The multimap is sorted, so equal positions are neighbours: 1, 2, 2 fails at the third entry.
    if (!first && position == last) {
      throw std::logic_error("Two game converters at position " + std::to_string(position));
    }
    first = false;
    last = position;
    // Runs under the lock, so a factory must not call Register or Make.
    converters.push_back(factory());
  }
  return converters;
}

}  // namespace Torvane::Serialize
