/*
 * Keeps tiles in list order and, for longer lists, a TileCounts index that answers membership
 * without a scan. The index is trusted only while indexedCount_ equals the list's size; otherwise
 * look-ups scan the list until the index is rebuilt. Copies share one index, and a set takes its
 * own through WritableIndex before changing it. Add skips tiles already present, but Set and
 * AppendEach do not check, so the index counts occurrences instead of storing mere presence.
 */
#include "model/state/TileSet.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>
#include <stdexcept>

namespace Torvane::CommonsEntity::CoreGame {

TileSet::TileSet(const TileSet& other) : Base(other) { ShareOrBuildIndex(other); }

TileSet& TileSet::operator=(const TileSet& other) {
  if (this == &other) return *this;
  Base::operator=(other);
  ShareOrBuildIndex(other);
  return *this;
}

// Expects this list to hold the same tiles as the other's already, since a shared index is taken
// over without comparing.
void TileSet::ShareOrBuildIndex(const TileSet& other) {
  if (other.CurrentIndex() != nullptr) {
    index_ = other.index_;
    indexedCount_ = other.indexedCount_;
    return;
  }
  DropIndex();
  EnsureIndex();
}

void TileSet::ShareIndexOf(const TileSet& source) {
  // Only the counts are compared, so the caller must pass a source with the same tiles.
  if (&source == this || source.Count() != Count()) return;
  ShareOrBuildIndex(source);
}

// A null pointer gives an empty set.
TileSet::TileSet(const TileSet* set) {
  if (set != nullptr) Add(*set);
}

TileSet TileSet::InitWithTile(const Tile& tile) {
  TileSet s;
  s.Add(tile);
  return s;
}

TileSet TileSet::FromList(const std::vector<Tile>& list) {
  TileSet s;
  for (const Tile& t : list) s.Add(t);
  return s;
}

const TileCounts* TileSet::CurrentIndex() const {
  // Size is the only sign of a stale index, so a change that keeps the size must update the index
  // itself, as Set does.
  return index_ && indexedCount_ == Base::RawList().size() ? index_.get() : nullptr;
}

void TileSet::DropIndex() {
  index_.reset();
  indexedCount_ = 0;
}

void TileSet::Reindex() {
  if (CurrentIndex() != nullptr) return;
  DropIndex();
  EnsureIndex();
}

void TileSet::EnsureIndex() {
  const auto& list = List();
  // Short lists get no index; scanning them is enough.
  if (CurrentIndex() != nullptr || list.size() < kIndexFrom) return;
  auto index = std::make_shared<TileCounts>();
  index->Reserve(list.size());
  for (const Tile& t : list) index->Add(t);
  index_ = std::move(index);
  indexedCount_ = list.size();
}

TileCounts& TileSet::WritableIndex() {
  // Copy on write: changing a shared index in place would alter the answers of the other sets
  // holding it.
  if (index_.use_count() > 1) {
    index_ = std::make_shared<TileCounts>(*index_);
  } else {
    // Sole owner: the last other owner let go with a releasing decrement; this fence orders
    // that owner's reads of the index before the writes that follow.
    std::atomic_thread_fence(std::memory_order_acquire);
  }
  return *index_;
}

bool TileSet::Contains(const Tile& tile) const {
  if (const auto* index = CurrentIndex()) return index->Contains(tile);
  const auto& list = Base::RawList();
  return std::find(list.begin(), list.end(), tile) != list.end();
}

void TileSet::Add(const Tile& tile) {
  // Comes before the look-up so that a long list is not scanned for each added tile.
  EnsureIndex();
  if (!Contains(tile)) Base::Add(tile);
}

void TileSet::Add(const TileSet& set) {
  if (&set == this) return;  // every tile is present already
  for (const Tile& t : set.List()) Add(t);
}

void TileSet::AppendEach(std::span<const Tile> tiles) {
  // With listeners present, or while events fire, every tile takes the ordinary path so that its
  // notification is sent.
  if (Events.IsFiring() || Events.Size() != 0) {
    for (const Tile& t : tiles) Base::Add(t);
    return;
  }
  // Nobody hears the notifications: what is left of each Add is AddInternal's work, done at once.
  auto& list = Base::RawList();
  // std::less orders even unrelated pointers, which plain < does not guarantee. Inserting a
  // vector's own elements into itself is not allowed, hence the copy; the second call then sees
  // outside storage.
  if (!tiles.empty() && !std::less<const Tile*>()(tiles.data(), list.data()) &&
      std::less<const Tile*>()(tiles.data(), list.data() + list.size())) {
    const std::vector<Tile> copy(tiles.begin(), tiles.end());  // tiles of this very list
    AppendEach(copy);
    return;
  }
  // Must be read before the insertion, which changes the size and makes the index look stale.
  const bool indexed = CurrentIndex() != nullptr;
  list.insert(list.end(), tiles.begin(), tiles.end());
  if (!indexed) {
    DropIndex();
    EnsureIndex();
    return;
  }
  TileCounts& counts = WritableIndex();
  for (const Tile& t : tiles) counts.Add(t);
  indexedCount_ = list.size();
}

void TileSet::Remove(const TileSet& set) {
  const std::vector<Tile> tiles = set.List();  // `set` may be this set
  EnsureIndex();
  for (const Tile& t : tiles) {
    if (Contains(t)) Base::Remove(t);
  }
}

void TileSet::Intersect(const TileSet& set) {
  if (&set == this) return;
  // Goes backwards so that a removal shifts only positions already visited.
  for (int i = Count() - 1; i >= 0; --i) {
    if (!set.Contains(Get(i))) RemoveAt(i);
  }
}

void TileSet::Set(int index, Tile value) {
  // Read before the overwrite, because the index needs the old tile to take its count down.
  const Tile old = Get(index);  // fails when out of range
  Base::Set(index, value);
  if (CurrentIndex() == nullptr) {
    EnsureIndex();
    return;
  }
  TileCounts& counts = WritableIndex();
  counts.Remove(old);
  counts.Add(value);
}

void TileSet::ClearInternal() {
  Base::ClearInternal();
  // A set is mostly cleared to be filled again (a territory worked out anew): its index keeps
  // its room, so the refill neither allocates nor rehashes while the index grows. An index a copy
  // still shares is left to the copy, and this set takes a fresh one of the same room.
  if (!index_) return;
  // A grid-backed index reports 1024, and reserving 1024 in a fresh index sets up a grid again.
  const std::size_t room = index_->Room();
  if (index_.use_count() > 1) {
    index_ = std::make_shared<TileCounts>();
    index_->Reserve(room);
  } else {
    std::atomic_thread_fence(std::memory_order_acquire);  // as in WritableIndex
    index_->Empty();
  }
  // Matches the emptied list, so the kept index is current and the next addition extends it.
  indexedCount_ = 0;
}

void TileSet::AddInternal(const Tile& item, int index) {
  Base::AddInternal(item, index);
  // The list has already grown here: an index of 40 tiles was current if the size is now 41.
  // Otherwise it is rebuilt from the list, which includes the new tile.
  if (index_ && indexedCount_ + 1 == List().size()) {
    WritableIndex().Add(item);
    ++indexedCount_;
  } else {
    DropIndex();
    EnsureIndex();
  }
}

void TileSet::RemoveInternal(const Tile& item, int index) {
  Base::RemoveInternal(item, index);
  // The mirror case: the list is already one shorter, so a current index is one ahead.
  if (index_ && indexedCount_ == List().size() + 1) {
    WritableIndex().Remove(item);
    --indexedCount_;
  } else {
    DropIndex();
    EnsureIndex();
  }
}

namespace {
struct Bounds {
  // Starts inside out, so the first tile sets all four bounds. An empty list would leave them that
  // way, which is why callers handle small sets first.
  std::int32_t minX = std::numeric_limits<std::int32_t>::max();
  std::int32_t minY = std::numeric_limits<std::int32_t>::max();
  std::int32_t maxX = std::numeric_limits<std::int32_t>::min();
  std::int32_t maxY = std::numeric_limits<std::int32_t>::min();
};
Bounds BoundsOf(const std::vector<Tile>& tiles) {
  Bounds b;
  for (const Tile& t : tiles) {
    b.minX = std::min(b.minX, t.X);
    b.minY = std::min(b.minY, t.Y);
    b.maxX = std::max(b.maxX, t.X);
    b.maxY = std::max(b.maxY, t.Y);
  }
  return b;
}
// The sum of two 32-bit values halved toward zero, as 32-bit arithmetic would give it.
std::int32_t Half(std::int32_t a, std::int32_t b) {
  // The unsigned sum wraps instead of overflowing; 2 and 5 give 3, -3 and 0 give -1.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b)) / 2;
}
}  // namespace

Tile TileSet::GetMiddleTile() const {
  // One tile is its own middle; an empty set fails in Get.
  if (Count() < 2) return Get(0);
  Bounds b = BoundsOf(List());
  // The centre of the bounding box, which need not belong to the set: (0,0) and (4,2) give (2,1).
  return Tile(Half(b.minX, b.maxX), Half(b.minY, b.maxY));
}

Tile TileSet::GetMinTile() const {
  if (Count() < 2) return Get(0);
  Bounds b = BoundsOf(List());
  // Combines the smallest coordinates of possibly different tiles: (1,5) and (3,2) give (1,2).
  return Tile(b.minX, b.minY);
}

Tile TileSet::GetMaxTile() const {
  if (Count() < 2) return Get(0);
  Bounds b = BoundsOf(List());
  return Tile(b.maxX, b.maxY);
}

Tile TileSet::NearestTile(const Tile& from) const {
  // An empty set therefore answers (0,0), not Tile::None.
  Tile best;
  std::int32_t bestDistance = std::numeric_limits<std::int32_t>::max();
  for (const Tile& t : List()) {
    const std::int32_t d = from.Distance(t);
    // Strict comparison keeps the earliest tile on a tie. Distances are truncated, so from (0,0)
    // both (1,1) and (1,0) are at 1.
    if (d < bestDistance) {
      bestDistance = d;
      best = t;
    }
  }
  return best;
}

TileSet TileSet::Compose(const TileSet& a, const TileSet& b) {
  // Tiles of a come first in their order, then those of b that a lacks.
  TileSet r(&a);
  r.Add(b);
  return r;
}

TileSet TileSet::Substruct(const TileSet& a, const TileSet& b) {
  TileSet r;
  for (const Tile& t : a.List()) {
    if (!b.Contains(t)) r.Add(t);
  }
  return r;
}

TileSet TileSet::SimmetricSubstruct(const TileSet& a, const TileSet& b) {
  // The two one-sided differences cannot overlap, so the result holds the tiles found in exactly
  // one set.
  TileSet r = Substruct(a, b);
  for (const Tile& t : b.List()) {
    if (!a.Contains(t)) r.Add(t);
  }
  return r;
}

TileSet TileSet::Intersect(const TileSet& a, const TileSet& b) {
  TileSet r;
  for (const Tile& t : a.List()) {
    if (b.Contains(t)) r.Add(t);
  }
  return r;
}

bool TileSet::IsEqual(const TileSet& a, const TileSet& b) {
  if (&a == &b) return true;
  for (const Tile& t : a.List()) {
    if (!b.Contains(t)) return false;
  }
  // Both directions are needed, as the first loop only shows that a lies within b. Order and
  // repetitions do not matter.
  for (const Tile& t : b.List()) {
    if (!a.Contains(t)) return false;
  }
  return true;
}

std::int32_t TileSet::GetHashCode() const {
  std::uint32_t sum = 0;
  std::uint32_t i = 0;
  for (const Tile& t : List()) {
    // The position terms add up to the same total in any order, so reordering keeps the hash:
    // (1,0) and (0,2) give 112 either way. A repeated tile changes it, though IsEqual ignores
    // repetition.
    sum += i * 10u + static_cast<std::uint32_t>(t.Hash());
    ++i;
  }
  return static_cast<std::int32_t>(sum);
}

std::string TileSet::ToString() const {
  std::string s = "{ ";
  for (const Tile& t : List()) {
    s += t.ToString();
    s += "; ";
  }
  // Follows the separator's own space, so a filled set ends in two spaces and a brace.
  s += " }";
  return s;
}

}  // namespace Torvane::CommonsEntity::CoreGame

// Explicit instantiation, which generates the list template's members for Tile in this source.
template class Common::DataKeepers::ObsList<Torvane::CommonsEntity::CoreGame::Tile>;
