/*
 * Keeps the process-wide table of record types, found by C++ type or by full name. RegisterType
 * assembles a description and Add stores it; the type map owns the entries and the name map points
 * at the same objects. One mutex guards both maps.
 */
#include "data_keepers/serialize/Record.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace Common::IO::Serialize {
namespace {

struct Registry {
  std::mutex Lock;
  // Stable addresses: entries are never moved once added.
  std::unordered_map<std::type_index, std::unique_ptr<RecordType>> ByType;
  // std::less<> lets a string_view be looked up without building a std::string.
  std::map<std::string, const RecordType*, std::less<>> ByName;
};

// Built on first use, because registrations run from static initialisers in other sources, whose
// order is not fixed.
Registry& TheRegistry() {
  static Registry r;
  return r;
}

}  // namespace

const RecordType* RecordRegistry::Find(std::type_index type) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.Lock);
  auto it = r.ByType.find(type);
  return it == r.ByType.end() ? nullptr : it->second.get();
}

const RecordType* RecordRegistry::FindByName(std::string_view fullName) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.Lock);
  auto it = r.ByName.find(fullName);
  return it == r.ByName.end() ? nullptr : it->second;
}

const RecordType& RecordRegistry::Add(RecordType type) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.Lock);
  // Registering a type again returns the first entry and ignores the new description. A second
  // type under a taken name throws, which ends the program if it happens during static
  // initialisation.
  if (auto it = r.ByType.find(type.Type); it != r.ByType.end()) return *it->second;
  if (auto it = r.ByName.find(type.FullName); it != r.ByName.end()) {
    throw std::logic_error("Two record types registered as \"" + type.FullName + "\"");
  }
  auto owned = std::make_unique<RecordType>(std::move(type));
  // Taken before owned is moved into the map. The heap object itself stays put, so pointers
  // already handed out survive a rehash.
  const RecordType* p = owned.get();
  r.ByName.emplace(p->FullName, p);
  r.ByType.emplace(p->Type, std::move(owned));
  return *p;
}

namespace Detail {

const RecordType& RegisterType(std::string_view className, std::string_view moduleName, const std::type_info& type,
                               const RecordType* base, void* (*toBase)(void*), bool abstract,
                               std::shared_ptr<void> (*create)(), const RecordOps* ops) {
  // ClassName and ModuleName are views, so the text passed in must last as long as the registry;
  // FullName is a copy of its own.
  RecordType t{className, moduleName, std::string(className) + ", " + std::string(moduleName), std::type_index(type)};
  t.Base = base;
  t.ToBase = toBase;
  t.Abstract = abstract;
  t.Create = create;
  t.Ops = ops;
  return RecordRegistry::Add(std::move(t));
}

}  // namespace Detail

std::vector<const RecordType*> RecordRegistry::All() {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.Lock);
  std::vector<const RecordType*> all;
  all.reserve(r.ByName.size());
  // The name map is sorted, so the answer comes in order of full name.
  for (const auto& [name, t] : r.ByName) all.push_back(t);
  return all;
}

}  // namespace Common::IO::Serialize
