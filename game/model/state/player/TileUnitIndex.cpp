#include "model/state/player/TileUnitIndex.h"

#include <algorithm>

namespace Torvane::CommonsEntity::CoreGame {

namespace {

template <class E>
bool Before(const E& a, const E& b) {
  return a.key < b.key || (a.key == b.key && a.slot < b.slot);
}

// The unit's round record's start tile, or null without a round record.
const UnitTile* StartedOf(const Unit& unit) { return unit.RoundData ? &unit.RoundData->StartRoundPosition : nullptr; }

}  // namespace

TileUnitIndex::~TileUnitIndex() {
  // The table outlives its holder's index (Player declares it first); it must not call a dead one.
  if (core_->table != nullptr && core_->table->AttachedIndex() == core_.get()) core_->table->AttachIndex(nullptr);
}

const TileUnitIndex::Core& TileUnitIndex::Ready(const Table& table) const {
  // Only a writer moves the revision on, and nobody reads while the state is written: a
  // revision equal to the built one was stored before any reader of this revision came.
  if (core_->Current(table)) return *core_;
  std::lock_guard<std::mutex> lock(mutex_);
  if (!core_->Current(table)) core_->Build(table, core_);
  return *core_;
}

void TileUnitIndex::Core::Build(const Table& from, const std::shared_ptr<Core>& self) {
  if (table != nullptr && table != &from && table->AttachedIndex() == this) table->AttachIndex(nullptr);
  table = &from;
  self_ = self;
  from.AttachIndex(this);
  const auto& slots = from.RawDictionary();
  const std::size_t count = slots.SlotCount();
  at.clear();
  started.clear();
  atKey_.assign(count, kNoKey);
  startedKey_.assign(count, kNoKey);
  standing.fill(0);
  const std::shared_ptr<UnitTileWatcher> watcher = self;
  for (std::size_t slot = 0; slot < count; ++slot) {
    const auto* pair = slots.SlotAt(slot);
    if (pair == nullptr || !pair->second) continue;
    const Unit& unit = *pair->second;
    const auto rank = static_cast<std::int32_t>(slot);
    unit.Position.Watch(watcher, rank);
    atKey_[slot] = Key(unit.Position);
    at.push_back({atKey_[slot], rank});
    ++standing[Bucket(atKey_[slot])];
    if (const UnitTile* start = StartedOf(unit)) {
      start->Watch(watcher, rank);
      startedKey_[slot] = Key(*start);
      started.push_back({startedKey_[slot], rank});
    }
  }
  // The entries come in slot order: a stable sort by key alone gives the order by key and slot.
  const auto byKey = [](const Entry& a, const Entry& b) { return a.key < b.key; };
  std::stable_sort(at.begin(), at.end(), byKey);
  std::stable_sort(started.begin(), started.end(), byKey);
  ++changes;
  built.store(from.Revision(), std::memory_order_release);
}

std::vector<TileUnitIndex::Entry>::const_iterator TileUnitIndex::Core::First(const std::vector<Entry>& entries,
                                                                             std::int64_t key) {
  return std::lower_bound(entries.begin(), entries.end(), key, [](const Entry& e, std::int64_t k) { return e.key < k; });
}

bool TileUnitIndex::Core::Follows(const Table& dictionary) const {
  // Every told change has moved the revision on by one (a replacement by two, one per call).
  return table == &dictionary && built.load(std::memory_order_relaxed) + 1 == dictionary.Revision();
}

void TileUnitIndex::Core::Place(std::vector<Entry>& entries, std::vector<std::int64_t>& keys, std::size_t slot,
                                std::int64_t key) {
  if (keys.size() <= slot) keys.resize(slot + 1, kNoKey);
  keys[slot] = key;
  const Entry e{key, static_cast<std::int32_t>(slot)};
  entries.insert(std::lower_bound(entries.begin(), entries.end(), e, Before<Entry>), e);
}

void TileUnitIndex::Core::Unplace(std::vector<Entry>& entries, std::vector<std::int64_t>& keys, std::size_t slot) {
  if (slot >= keys.size() || keys[slot] == kNoKey) return;
  const Entry e{keys[slot], static_cast<std::int32_t>(slot)};
  keys[slot] = kNoKey;
  const auto it = std::lower_bound(entries.begin(), entries.end(), e, Before<Entry>);
  if (it != entries.end() && it->key == e.key && it->slot == e.slot) entries.erase(it);
}

void TileUnitIndex::Core::PlaceStanding(std::size_t slot, std::int64_t key) {
  Place(at, atKey_, slot, key);
  ++standing[Bucket(key)];
}

void TileUnitIndex::Core::UnplaceStanding(std::size_t slot) {
  if (slot >= atKey_.size() || atKey_[slot] == kNoKey) return;
  --standing[Bucket(atKey_[slot])];
  Unplace(at, atKey_, slot);
}

void TileUnitIndex::Core::Insert(std::size_t slot) {
  const auto* pair = table->RawDictionary().SlotAt(slot);
  if (pair == nullptr || !pair->second) return;
  const Unit& unit = *pair->second;
  const std::shared_ptr<Core> self = self_.lock();
  const auto rank = static_cast<std::int32_t>(slot);
  unit.Position.Watch(self, rank);
  PlaceStanding(slot, Key(unit.Position));
  if (const UnitTile* start = StartedOf(unit)) {
    start->Watch(self, rank);
    Place(started, startedKey_, slot, Key(*start));
  }
}

void TileUnitIndex::Core::Erase(std::size_t slot) {
  UnplaceStanding(slot);
  Unplace(started, startedKey_, slot);
}

void TileUnitIndex::Core::Added(const Table& dictionary, std::size_t slot) {
  if (!Follows(dictionary)) return;
  Insert(slot);
  ++changes;
  built.store(dictionary.Revision(), std::memory_order_release);
}

void TileUnitIndex::Core::Removing(const Table& dictionary, std::size_t slot) {
  if (!Follows(dictionary)) return;
  Erase(slot);
  ++changes;
  built.store(dictionary.Revision(), std::memory_order_release);
}

void TileUnitIndex::Core::Cleared(const Table& dictionary) {
  if (table != &dictionary) return;
  at.clear();
  started.clear();
  atKey_.clear();
  startedKey_.clear();
  standing.fill(0);
  ++changes;
  built.store(dictionary.Revision(), std::memory_order_release);
}

void TileUnitIndex::Core::Moved(const UnitTile& tile, const Tile& /*from*/) {
  // An index behind its table is built again at the next question; a tile that is neither tile
  // of the unit in its slot belongs to a unit this index no longer holds.
  if (table == nullptr || !Current(*table)) return;
  const std::int32_t rank = tile.WatchRank();
  const auto* pair = rank >= 0 ? table->RawDictionary().SlotAt(static_cast<std::size_t>(rank)) : nullptr;
  if (pair == nullptr || !pair->second) return;
  const Unit& unit = *pair->second;
  const auto slot = static_cast<std::size_t>(rank);
  ++changes;
  if (&tile == &unit.Position) {
    UnplaceStanding(slot);
    PlaceStanding(slot, Key(tile));
  } else if (&tile == StartedOf(unit)) {
    Unplace(started, startedKey_, slot);
    Place(started, startedKey_, slot, Key(tile));
  }
}

}  // namespace Torvane::CommonsEntity::CoreGame
