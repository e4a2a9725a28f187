#include "model/state/player/TileUnitIndex.h"

#include <algorithm>

namespace Torvane::CommonsEntity::CoreGame {

namespace {

template <class E>
bool Before(const E& a, const E& b) {
  return a.key < b.key || (a.key == b.key && a.rank < b.rank);
}

}  // namespace

const TileUnitIndex::Core& TileUnitIndex::Ready(const Table& table) const {
  const std::uint64_t revision = table.Revision();
  // Only a writer moves the revision on, and nobody reads while the state is written: a
  // revision equal to the built one was stored before any reader of this revision came.
  if (built_.load(std::memory_order_acquire) == revision && core_->table == &table) return *core_;
  std::lock_guard<std::mutex> lock(mutex_);
  if (built_.load(std::memory_order_relaxed) != revision || core_->table != &table) {
    if (!core_) core_ = std::make_shared<Core>();
    core_->Build(table, core_);
    built_.store(revision, std::memory_order_release);
  }
  return *core_;
}

void TileUnitIndex::Core::Build(const Table& from, const std::shared_ptr<Core>& self) {
  table = &from;
  revision = from.Revision();
  entries.clear();
  units.clear();
  tiles.clear();
  const std::shared_ptr<UnitTileWatcher> watcher = self;
  for (const auto& pair : from) {
    const auto rank = static_cast<std::int32_t>(units.size());
    units.push_back(&pair.second);
    const UnitTile* tile = pair.second ? &pair.second->Position : nullptr;
    tiles.push_back(tile);
    if (tile == nullptr) continue;
    tile->Watch(watcher, rank);
    entries.push_back({Key(*tile), rank});
  }
  // Ranks rise within every tile: a stable sort by key alone gives the same order.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
}

std::vector<TileUnitIndex::Entry>::const_iterator TileUnitIndex::Core::First(std::int64_t key) const {
  return std::lower_bound(entries.begin(), entries.end(), key,
                          [](const Entry& e, std::int64_t k) { return e.key < k; });
}

void TileUnitIndex::Core::Moved(const UnitTile& tile, const Tile& from) {
  // A table changed since the build is indexed again at the next question; a tile that is not
  // the one indexed under its rank belongs to a unit this index no longer holds.
  if (table == nullptr || table->Revision() != revision) return;
  const std::int32_t rank = tile.WatchRank();
  if (rank < 0 || static_cast<std::size_t>(rank) >= tiles.size() || tiles[static_cast<std::size_t>(rank)] != &tile) {
    return;
  }
  const Entry old{Key(from), rank};
  auto at = std::lower_bound(entries.begin(), entries.end(), old, Before<Entry>);
  if (at == entries.end() || at->key != old.key || at->rank != rank) return;
  const Entry now{Key(tile), rank};
  auto to = std::lower_bound(entries.begin(), entries.end(), now, Before<Entry>);
  // Shift the entries between the old and the new place by one instead of erasing and inserting.
  if (to > at) {
    std::move(at + 1, to, at);
    *(to - 1) = now;
  } else {
    std::move_backward(to, at, at + 1);
    *to = now;
  }
}

}  // namespace Torvane::CommonsEntity::CoreGame
