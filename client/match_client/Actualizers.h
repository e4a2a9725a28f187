#pragma once
// Brings the client's copy of the match state into line, in place, with a complete authoritative
// state. Wherever an object exists on both sides under the same key the client keeps its own
// object and only chosen fields are overwritten; keyed tables and lists are reconciled element by
// element through their own remove and add operations, so the observable ones report each change
// (all removals of a collection before its first addition). An object new to the client is taken
// over from the authoritative graph uncopied. What is copied for a record type is decided by the
// one actualizer registered for its exact run-time type. Main thread only.
#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "match_client/CorePlay.h"
#include "model/state/PlayerId.h"
#include "model/state/TileSet.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
}

namespace Torvane::MatchClient {

class Actualizer;

class IClassActulizer {
 public:
  virtual ~IClassActulizer() = default;
  virtual std::type_index TypeActualize() const = 0;
  // `element` and `actual` are objects of the exact type TypeActualize names.
  virtual void Sync(void* element, const void* actual) = 0;
};

class ClassActualizer : public IClassActulizer {
 public:
  // The pass running now; set by the pass before each Sync.
  Actualizer* Pass = nullptr;
  // After a Sync: whether the two objects now agree on what this actualizer copies. Types with a
  // hash of their own compare it; the others agree by construction.
  virtual bool Agrees(const void* element, const void* actual) const {
    (void)element;
    (void)actual;
    return true;
  }
};

// A per-type actualizer of records of type T.
template <class T>
class TypedActualizer : public ClassActualizer {
 public:
  std::type_index TypeActualize() const final { return typeid(T); }
  void Sync(void* element, const void* actual) final { SyncRecord(*static_cast<T*>(element), *static_cast<const T*>(actual)); }

 protected:
  virtual void SyncRecord(T& element, const T& actual) = 0;
};

class ActulizersHolder {
 public:
  // Registers under the actualizer's type, replacing an earlier one of that type.
  void Add(std::shared_ptr<ClassActualizer> actualizer);
  // std::runtime_error "You must add actulizer for class <full name>" when none is registered.
  ClassActualizer& Get(const std::type_index& type, const std::string& typeName) const;

 private:
  std::unordered_map<std::type_index, std::shared_ptr<ClassActualizer>> actulizers_;
};

// One synchronisation pass over the registry.
class Actualizer {
 public:
  explicit Actualizer(const ActulizersHolder& holder) : holder_(holder) {}

  // Synchronises one object by the actualizer of its exact run-time type.
  template <class T>
  void Sync(T& element, const T& actual);
  // Keyed tables (OrderedDictionary, ObsDictionary): removes the client's keys the actual side
  // lacks, synchronises the values under shared keys (not the same object twice), then adds
  // the actual side's new pairs with their objects.
  template <class Dict>
  void SyncDictionary(Dict& source, const Dict& actual);
  // Lists of plain values: removes what the actual list lacks (every occurrence), keeps the
  // shared elements where they stand, appends the actual list's new elements in its order.
  template <class List>
  void SyncList(List& source, const List& actual);

 private:
  void Check(const std::string& typeName, const ClassActualizer& actualizer, const void* element, const void* actual) const;
  static std::string TypeName(const std::type_info& type);

  const ActulizersHolder& holder_;
};

// The client's copy brought up to date from a whole authoritative state, at the preparation of a
// match (the local player's record kept as the client holds it) and on the return to a room.
class GameStateActualizer final : public CorePlayImplementer {
 public:
  explicit GameStateActualizer(class CorePlay& corePlay);

  // std::runtime_error "unsupported change map size in runtime" for a map of other dimensions
  // (nothing changed then). Nothing is rolled back after a failure.
  void UpdateGameStateExceptPlayer(const CommonsEntity::CoreGame::GameState& actual,
                                   const CommonsEntity::CoreGame::PlayerId& player);
  void UpdateGameStateToActual(const CommonsEntity::CoreGame::GameState& actual);
  const ActulizersHolder& Holder() const { return holder_; }

 private:
  void UpdateGameState(const CommonsEntity::CoreGame::GameState& actual);
  ActulizersHolder holder_;
};

// ---- templates ----

template <class T>
void Actualizer::Sync(T& element, const T& actual) {
  const std::type_info& type = typeid(element);
  const std::string name = TypeName(type);
  ClassActualizer& actualizer = holder_.Get(type, name);
  actualizer.Pass = this;
  // The exact type's actualizer handles the most-derived object.
  void* self = &element;
  const void* other = &actual;
  if constexpr (std::is_polymorphic_v<T>) {
    self = dynamic_cast<void*>(&element);
    other = dynamic_cast<const void*>(&actual);
  }
  actualizer.Sync(self, other);
  Check(name, actualizer, self, other);
}

template <class Dict>
void Actualizer::SyncDictionary(Dict& source, const Dict& actual) {
  using Key = std::remove_cvref_t<decltype(source.begin()->first)>;
  std::vector<Key> gone;
  for (const auto& [key, value] : source) {
    if (!actual.ContainsKey(key)) gone.push_back(key);
  }
  for (const Key& key : gone) source.Remove(key);
  for (const auto& [key, value] : source) {
    const auto* other = actual.Find(key);
    if (other == nullptr || *other == value) continue;
    Sync(*value, **other);
  }
  for (const auto& [key, value] : actual) {
    if (!source.ContainsKey(key)) source.Add(key, value);
  }
}

template <class List>
void Actualizer::SyncList(List& source, const List& actual) {
  using Element = std::remove_cvref_t<decltype(*source.begin())>;
  if constexpr (std::is_same_v<List, CommonsEntity::CoreGame::TileSet>) {
    // Membership through the sets' indexes: one pass each way, not a scan per element.
    int missing = 0;
    for (const Element& e : source) missing += actual.Contains(e) ? 0 : 1;
    if (missing > 0) source.Intersect(actual);
    std::vector<Element> fresh;
    for (const Element& e : actual) {
      if (!source.Contains(e)) fresh.push_back(e);
    }
    for (const Element& e : fresh) source.Add(e);
  } else {
    std::vector<Element> gone;
    for (const Element& e : source) {
      if (std::find(actual.begin(), actual.end(), e) == actual.end()) gone.push_back(e);
    }
    for (const Element& e : gone) source.Remove(e);
    for (const Element& e : actual) {
      if (std::find(source.begin(), source.end(), e) == source.end()) source.Add(e);
    }
  }
}

}  // namespace Torvane::MatchClient
