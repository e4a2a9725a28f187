/*
 * Counts occurrences per tile in a linear-probing table. Add grows the table before it probes,
 * which keeps at least half the slots free; Find relies on that, since only a free slot ends the
 * probe for an absent tile. Home and Find need a table that is not empty.
 */
#include "model/state/TileCounts.h"

#include <utility>

namespace Torvane::CommonsEntity::CoreGame {

namespace {
constexpr std::size_t kMinCapacity = 16;
}  // namespace

void TileCounts::Clear() {
  // Swapping releases the memory, which clear() would keep.
  std::vector<Slot>().swap(slots_);
  size_ = 0;
}

std::size_t TileCounts::Home(const Tile& tile) const {
  return std::hash<Tile>()(tile) & (slots_.size() - 1);
}

std::size_t TileCounts::Find(const Tile& tile) const {
  const std::size_t mask = slots_.size() - 1;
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

void TileCounts::Reserve(std::size_t tiles) {
  std::size_t capacity = kMinCapacity;
  while (capacity < 2 * tiles) capacity *= 2;
  if (capacity > slots_.size()) Grow(capacity);
}

void TileCounts::Add(const Tile& tile) {
  // With 8 tiles in 16 slots, the next Add reserves for 18 and gets 64 slots.
  if (2 * (size_ + 1) > slots_.size()) Reserve(2 * (size_ + 1));
  Slot& slot = slots_[Find(tile)];
  if (slot.count == 0) {
    slot.tile = tile;
    ++size_;
  }
  ++slot.count;
}

void TileCounts::Remove(const Tile& tile) {
  if (slots_.empty()) return;
  std::size_t hole = Find(tile);
  if (slots_[hole].count == 0 || --slots_[hole].count != 0) return;
  --size_;
  // Backward shift: a later slot of the run moves into the hole unless its home lies
  // cyclically after the hole (then it is already reachable from its home).
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = hole;
  while (true) {
    at = (at + 1) & mask;
    if (slots_[at].count == 0) break;
    const std::size_t home = Home(slots_[at].tile);
    // With 16 slots, hole 14 and at 1, a tile with home 15 stays and one with home 14 moves.
    const bool stays = hole <= at ? (hole < home && home <= at) : (hole < home || home <= at);
    if (stays) continue;
    slots_[hole] = slots_[at];
    hole = at;
  }
  // The last hole becomes the free slot that ends the run.
  slots_[hole] = Slot();
}

bool TileCounts::Contains(const Tile& tile) const {
  return !slots_.empty() && slots_[Find(tile)].count != 0;
}

}  // namespace Torvane::CommonsEntity::CoreGame
