/*
 * Keeps one process-wide list of service classes, filled through Add by static initializers, and
 * answers lookups and the ordered start-up scan from it. Every access goes through SharedCatalog
 * and holds its mutex. Entries are never removed or changed once added.
 */
#include "app/ServiceCatalog.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <stdexcept>

#include "app/TypeName.h"

namespace Torvane::Core {

namespace {
struct Catalog {
  std::mutex mutex;
  // A deque, because push_back leaves references to existing elements valid: pointers handed out
  // by Find survive later registrations.
  std::deque<ServiceEntry> entries;
};
// Built on first use, so registrations work whatever order the translation units are initialized
// in.
Catalog& SharedCatalog() {
  static Catalog catalog;
  return catalog;
}
}  // namespace

bool ServiceCatalog::Add(ServiceEntry entry) {
  Catalog& c = SharedCatalog();
  std::lock_guard lock(c.mutex);
  for (const ServiceEntry& e : c.entries) {
    // The first registration of a class wins; a repeated one is dropped and still answers true.
    if (e.Type == entry.Type) return true;
  }
  c.entries.push_back(std::move(entry));
  return true;
}

const ServiceEntry* ServiceCatalog::Find(std::type_index type) {
  Catalog& c = SharedCatalog();
  std::lock_guard lock(c.mutex);
  for (const ServiceEntry& e : c.entries) {
    if (e.Type == type) return &e;
  }
  return nullptr;
}

std::vector<ServiceEntry> ServiceCatalog::ScanTable() {
  std::vector<ServiceEntry> table;
  {
    Catalog& c = SharedCatalog();
    std::lock_guard lock(c.mutex);
    for (const ServiceEntry& e : c.entries) {
      if (e.Position > 0) table.push_back(e);
    }
  }
  std::stable_sort(table.begin(), table.end(), [](const auto& a, const auto& b) { return a.Position < b.Position; });
  // Sorting made equal positions neighbours, so comparing adjacent entries finds every clash.
  for (std::size_t i = 1; i < table.size(); ++i) {
    if (table[i].Position == table[i - 1].Position) {
      throw std::logic_error("Service table position " + std::to_string(table[i].Position) + " is claimed by " +
                             FullTypeName(table[i - 1].Type) + " and " + FullTypeName(table[i].Type));
    }
  }
  return table;
}

std::vector<ServiceEntry> ServiceCatalog::All() {
  Catalog& c = SharedCatalog();
  std::lock_guard lock(c.mutex);
  return {c.entries.begin(), c.entries.end()};
}

}  // namespace Torvane::Core
