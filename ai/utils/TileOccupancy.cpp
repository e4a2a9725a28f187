/*
 * Keeps a per-cell index of the units and cities of a game state and answers tile questions from
 * it. Refresh compares the live tables with the records of the last build and calls Build when
 * they differ, while Moved patches the index for a single unit. The units of a cell form a linked
 * list of indexes into units_, with the first foreign one cached beside its head. Positions off
 * the map go into separate lists that are scanned. Queries do not refresh by themselves, so
 * Refresh has to come first.
 */
#include "ai/utils/TileOccupancy.h"

#include <algorithm>

#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace Torvane::CoreGameLogic::AILogic::Utils {

namespace {
// Spare cell tables kept per thread: one per index a planning call keeps at a time is plenty.
constexpr std::size_t kSpareOccupancyTables = 8;
}  // namespace

// Each thread has its own list, so tables are taken and returned without a lock.
std::vector<std::vector<TileOccupancy::Cell>>& TileOccupancy::SpareTables() {
  thread_local std::vector<std::vector<Cell>> spare;
  return spare;
}

std::vector<TileOccupancy::Cell> TileOccupancy::CleanTable(std::size_t cells) {
  auto& spare = SpareTables();
  for (auto table = spare.begin(); table != spare.end(); ++table) {
    // Only the number of cells has to match, not the shape: a table from a 10 by 20 map also
    // serves a 20 by 10 one.
    if (table->size() != cells) continue;
    std::vector<Cell> taken = std::move(*table);
    spare.erase(table);
    return taken;
  }
  return std::vector<Cell>(cells, Cell());
}

// Every cell a build or a move set is in touched_, so resetting those leaves a clean table.
TileOccupancy::~TileOccupancy() {
  // An index that was never built has no table to hand on.
  if (cells_.empty()) return;
  for (const std::size_t at : touched_) cells_[at] = Cell();
  auto& spare = SpareTables();
  if (spare.size() < kSpareOccupancyTables) spare.push_back(std::move(cells_));
}

// Walks in exactly the order in which Build fills placedAtBuild_, units before cities for each
// player, and compares entry by entry. A changed order therefore counts as a change too, as it
// could alter which unit is first.
bool TileOccupancy::Unchanged() const {
  if (!built_ || gameState_.Map->Width != grid_.Width() || gameState_.Map->Height != grid_.Height()) return false;
  std::size_t at = 0;
  const auto same = [&](const void* record, const Tile& position, bool destroyed) {
    if (at >= placedAtBuild_.size()) return false;
    const Record& was = placedAtBuild_[at++];
    return was.record == record && was.position == position && was.destroyed == destroyed;
  };
  for (const auto& [pid, player] : gameState_.Players) {
    for (const auto& [id, unit] : player->Units) {
      if (!same(unit.get(), unit->Position, false)) return false;
    }
    for (const auto& [id, city] : player->Cities) {
      if (!same(city.get(), city->Position, city->IsDestroy.Get())) return false;
    }
  }
  // Records left over mean that something at the end of the walk was removed, which the
  // comparisons above cannot notice.
  return at == placedAtBuild_.size();
}

void TileOccupancy::Refresh() {
  if (stale_ || !Unchanged()) Build();
}

void TileOccupancy::Build() {
  const auto& map = *gameState_.Map;
  if (!built_ || grid_.Width() != map.Width || grid_.Height() != map.Height) {
    grid_ = CommonsEntity::Map::MapGrid(map.Width, map.Height);
    cells_ = CleanTable(grid_.Cells());
    // The touched indexes belong to the table just replaced, and the new one is already empty.
    touched_.clear();
  }
  // Resetting just the touched cells makes a rebuild cost as much as the number of records, not
  // the size of the map.
  for (const std::size_t at : touched_) cells_[at] = Cell();
  touched_.clear();
  units_.clear();
  outsideUnits_.clear();
  outsideCities_.clear();
  placedAtBuild_.clear();
  built_ = true;
  stale_ = false;
  ++generation_;
  const auto place = [&](const Tile& tile) -> Cell* {
    if (!grid_.Contains(tile)) return nullptr;
    const std::size_t at = grid_.Cell(tile);
    // The cell is noted before the caller writes to it, which the later reset relies on. A cell
    // noted twice is simply reset twice.
    touched_.push_back(at);
    return &cells_[at];
  };
  for (const auto& [pid, player] : gameState_.Players) {
    const bool foreign = player->Id != me_;
    for (const auto& [id, unit] : player->Units) {
      placedAtBuild_.push_back({unit.get(), unit->Position, false});
      Cell* cell = place(unit->Position);
      if (cell == nullptr) {
        outsideUnits_.push_back({unit.get(), player.get()});
        continue;
      }
      // The index in units_ doubles as the unit's rank in the walk; Moved uses it to put a unit
      // back in its right place in a list.
      const auto index = static_cast<std::int32_t>(units_.size());
      units_.push_back({unit.get(), player.get(), -1, placedAtBuild_.size() - 1});
      if (cell->firstUnit < 0) {
        cell->firstUnit = index;
      } else {
        // Appending at the tail keeps the list in walk order: units 3, 8 and 9 on one tile are
        // linked 3, 8, 9.
        Placed* last = &units_[static_cast<std::size_t>(cell->firstUnit)];
        while (last->next >= 0) last = &units_[static_cast<std::size_t>(last->next)];
        last->next = index;
      }
      if (foreign && cell->firstForeign < 0) cell->firstForeign = index;
    }
    for (const auto& [id, city] : player->Cities) {
      const bool destroyed = city->IsDestroy.Get();
      placedAtBuild_.push_back({city.get(), city->Position, destroyed});
      if (Cell* cell = place(city->Position)) {
        cell->city = true;
        if (!destroyed && cell->standingCity == nullptr) cell->standingCity = city.get();
      } else {
        outsideCities_.push_back(city.get());
      }
    }
  }
}

// Finds the unit in the list of its old cell, unlinks it and links it into the new cell by rank.
// The unit must already carry its new position, since the target cell is read from it.
bool TileOccupancy::Moved(const Unit& unit, const Tile& from) {
  Cell* was = built_ && !stale_ ? CellAt(from) : nullptr;
  Cell* now = CellAt(unit.Position);
  std::int32_t index = was != nullptr ? was->firstUnit : -1;
  while (index >= 0 && units_[static_cast<std::size_t>(index)].unit != &unit) index = units_[static_cast<std::size_t>(index)].next;
  // A unit leaving or entering the map, or one the index does not hold at `from`, is rare:
  // those build again.
  if (index < 0 || now == nullptr) {
    stale_ = true;
    return false;
  }
  Placed& moved = units_[static_cast<std::size_t>(index)];
  if (placedAtBuild_[moved.atBuild].position != from) {
    stale_ = true;
    return false;
  }
  // The record has to follow the move, or the next Refresh would see a difference and build again.
  placedAtBuild_[moved.atBuild].position = unit.Position;
  ++generation_;
  // A move that ends on the same tile leaves the lists alone, yet the generation has already been
  // raised.
  if (was == now) return true;
  // Out of the old cell's list...
  if (was->firstUnit == index) {
    was->firstUnit = moved.next;
  } else {
    Placed* before = &units_[static_cast<std::size_t>(was->firstUnit)];
    while (before->next != index) before = &units_[static_cast<std::size_t>(before->next)];
    before->next = moved.next;
  }
  moved.next = -1;
  // ...into the new one's, in walk order.
  if (now->firstUnit < 0) {
    // A cell that already lists units was noted when the first of them was placed, so just the
    // empty case needs noting here.
    touched_.push_back(grid_.Cell(unit.Position));
    now->firstUnit = index;
  } else if (now->firstUnit > index) {
    moved.next = now->firstUnit;
    now->firstUnit = index;
  } else {
    // Stops at the last unit with a smaller rank: unit 5 entering the list 2, 7 goes after 2,
    // giving 2, 5, 7.
    Placed* before = &units_[static_cast<std::size_t>(now->firstUnit)];
    while (before->next >= 0 && before->next < index) before = &units_[static_cast<std::size_t>(before->next)];
    moved.next = before->next;
    before->next = index;
  }
  // Both cells may have a new first foreign unit, as the moved one may have been it or may now
  // precede it. The cell left behind stays in touched_ even when it is now empty.
  FindFirstForeign(*was);
  FindFirstForeign(*now);
  return true;
}

void TileOccupancy::FindFirstForeign(Cell& cell) {
  cell.firstForeign = -1;
  for (std::int32_t at = cell.firstUnit; at >= 0; at = units_[static_cast<std::size_t>(at)].next) {
    if (units_[static_cast<std::size_t>(at)].owner->Id != me_) {
      cell.firstForeign = at;
      return;
    }
  }
}

const TileOccupancy::Cell* TileOccupancy::CellAt(const Tile& tile) const {
  if (!grid_.Contains(tile)) return nullptr;
  return &cells_[grid_.Cell(tile)];
}

const TileOccupancy::Placed* TileOccupancy::Outside(const Tile& tile, bool foreignOnly) const {
  for (const Placed& placed : outsideUnits_) {
    // The position is read from the unit itself, not from the record of the last build.
    if (placed.unit->Position == tile && !(foreignOnly && placed.owner->Id == me_)) return &placed;
  }
  return nullptr;
}

const TileOccupancy::Unit* TileOccupancy::FirstUnit(const Tile& tile) const {
  const Cell* cell = CellAt(tile);
  if (cell == nullptr) {
    const Placed* placed = Outside(tile, false);
    return placed ? placed->unit : nullptr;
  }
  return cell->firstUnit < 0 ? nullptr : units_[static_cast<std::size_t>(cell->firstUnit)].unit;
}

const TileOccupancy::Unit* TileOccupancy::FirstForeignUnit(const Tile& tile, const Player** owner) const {
  const Cell* cell = CellAt(tile);
  const Placed* found = nullptr;
  if (cell == nullptr) {
    found = Outside(tile, true);
  } else if (cell->firstForeign >= 0) {
    found = &units_[static_cast<std::size_t>(cell->firstForeign)];
  }
  if (owner != nullptr) *owner = found ? found->owner : nullptr;
  return found ? found->unit : nullptr;
}

bool TileOccupancy::HasOwnUnit(const Tile& tile) const {
  const Cell* cell = CellAt(tile);
  if (cell == nullptr) {
    return std::any_of(outsideUnits_.begin(), outsideUnits_.end(),
                       [&](const Placed& placed) { return placed.unit->Position == tile && placed.owner->Id == me_; });
  }
  for (std::int32_t at = cell->firstUnit; at >= 0; at = units_[static_cast<std::size_t>(at)].next) {
    if (units_[static_cast<std::size_t>(at)].owner->Id == me_) return true;
  }
  return false;
}

bool TileOccupancy::HasCity(const Tile& tile) const {
  if (const Cell* cell = CellAt(tile)) return cell->city;
  return std::any_of(outsideCities_.begin(), outsideCities_.end(), [&](const City* city) { return city->Position == tile; });
}

const TileOccupancy::City* TileOccupancy::FirstStandingCity(const Tile& tile) const {
  // For a tile on the map the answer dates from the last build, so a city destroyed since then
  // needs a Refresh first; off the map the flag is read live.
  if (const Cell* cell = CellAt(tile)) return cell->standingCity;
  for (const City* city : outsideCities_) {
    if (city->Position == tile && !city->IsDestroy.Get()) return city;
  }
  return nullptr;
}

}  // namespace Torvane::CoreGameLogic::AILogic::Utils
