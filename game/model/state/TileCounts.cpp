/*
 * Counts occurrences per tile in a probed hash table, and moves tiles of the central square into a
 * flat grid once the set is large. DirectCell picks the store for every operation: a cell of 0 or
 * more means the grid, -1 the table. size_ covers both stores while hashed_ covers the table
 * alone, and the load limit depends on hashed_.
 */
#include "model/state/TileCounts.h"

#include <algorithm>
#include <utility>

namespace Torvane::CommonsEntity::CoreGame {

namespace {
constexpr std::size_t kMinCapacity = 16;
}  // namespace

void TileCounts::Clear() {
  // Swapping with a temporary frees the memory, which clear() would keep.
  std::vector<Slot>().swap(slots_);
  std::vector<std::uint32_t>().swap(direct_);
  hashed_ = size_ = 0;
}

void TileCounts::Empty() {
  std::fill(slots_.begin(), slots_.end(), Slot());
  std::fill(direct_.begin(), direct_.end(), 0u);
  hashed_ = size_ = 0;
}

std::size_t TileCounts::Home(const Tile& tile) const {
  // The mask replaces a modulo and needs a power-of-two length.
  return std::hash<Tile>()(tile) & (slots_.size() - 1);
}

std::size_t TileCounts::Find(const Tile& tile) const {
  const std::size_t mask = slots_.size() - 1;
  // Ends only because the table keeps free slots; the table must not be empty.
  std::size_t at = Home(tile);
  while (slots_[at].count != 0 && !(slots_[at].tile == tile)) at = (at + 1) & mask;
  return at;
}

void TileCounts::Grow(std::size_t capacity) {
  std::vector<Slot> old;
  old.swap(slots_);
  slots_.assign(capacity, Slot());
  for (const Slot& slot : old) {
    if (slot.count != 0) slots_[Find(slot.tile)] = slot;
  }
}

void TileCounts::UseGrid() {
  // Must come first: DirectCell answers -1 for every tile while the grid is empty.
  direct_.assign(static_cast<std::size_t>(DirectSide) * static_cast<std::size_t>(DirectSide), 0u);
  std::vector<Slot> old;
  old.swap(slots_);
  hashed_ = 0;
  std::size_t outside = 0;
  for (const Slot& slot : old) {
    if (slot.count != 0 && DirectCell(slot.tile) < 0) ++outside;
  }
  if (outside != 0) {
    std::size_t capacity = kMinCapacity;
    while (capacity < 2 * outside) capacity *= 2;
    slots_.assign(capacity, Slot());
  }
  for (const Slot& slot : old) {
    if (slot.count == 0) continue;
    if (const std::ptrdiff_t cell = DirectCell(slot.tile); cell >= 0) {
      // Copies the whole count, so repeated tiles keep their occurrences.
      direct_[static_cast<std::size_t>(cell)] = slot.count;
    } else {
      slots_[Find(slot.tile)] = slot;
      ++hashed_;
    }
  }
}

void TileCounts::Reserve(std::size_t tiles) {
  if (tiles >= DirectFrom && direct_.empty()) UseGrid();
  if (!direct_.empty()) return;  // the table holds only the few tiles off the square
  std::size_t capacity = kMinCapacity;
  while (capacity < 2 * tiles) capacity *= 2;
  if (capacity > slots_.size()) Grow(capacity);
}

void TileCounts::Add(const Tile& tile) {
  // With 1023 distinct tiles held, the next Add switches to the grid.
  if (direct_.empty() && size_ + 1 >= DirectFrom) UseGrid();
  if (const std::ptrdiff_t cell = DirectCell(tile); cell >= 0) {
    if (direct_[static_cast<std::size_t>(cell)]++ == 0) ++size_;
    return;
  }
  if (2 * (hashed_ + 1) > slots_.size()) {
    // A first insertion allocates 16 slots. The ninth tile in 16 slots needs at least 36, so the
    // table grows to 64.
    std::size_t capacity = std::max(kMinCapacity, slots_.size());
    while (capacity < 4 * (hashed_ + 1)) capacity *= 2;
    Grow(capacity);
  }
  Slot& slot = slots_[Find(tile)];
  if (slot.count == 0) {
    slot.tile = tile;
    ++hashed_;
    ++size_;
  }
  ++slot.count;
}

void TileCounts::Remove(const Tile& tile) {
  if (const std::ptrdiff_t cell = DirectCell(tile); cell >= 0) {
    std::uint32_t& count = direct_[static_cast<std::size_t>(cell)];
    if (count != 0 && --count == 0) --size_;
    return;
  }
  // Find would mask with a wrapped-around length on an empty table.
  if (slots_.empty()) return;
  std::size_t hole = Find(tile);
  if (slots_[hole].count == 0 || --slots_[hole].count != 0) return;
  --hashed_;
  --size_;
  // Backward shift: a later slot of the run moves into the hole unless its home lies
  // cyclically after the hole (then it is already reachable from its home).
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = hole;
  while (true) {
    at = (at + 1) & mask;
    if (slots_[at].count == 0) break;
    const std::size_t home = Home(slots_[at].tile);
    // With the hole at 5, a tile at 7 stays if its home is 6 and moves if it is 4. The second form
    // handles wrap-around: hole 14, slot 1, home 15 stays.
    const bool stays = hole <= at ? (hole < home && home <= at) : (hole < home || home <= at);
    if (stays) continue;
    slots_[hole] = slots_[at];
    hole = at;
  }
  // The last vacated slot still holds its old contents and must be freed, or the tile would appear
  // twice.
  slots_[hole] = Slot();
}

bool TileCounts::Contains(const Tile& tile) const {
  if (const std::ptrdiff_t cell = DirectCell(tile); cell >= 0) return direct_[static_cast<std::size_t>(cell)] != 0;
  return !slots_.empty() && slots_[Find(tile)].count != 0;
}

}  // namespace Torvane::CommonsEntity::CoreGame
