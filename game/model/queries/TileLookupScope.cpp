/*
 * Answers which building or city comes first on a tile from a per-cell index built once, when the
 * scope opens. Opening takes the table of the scope's nesting depth, marks the covered cells if
 * only some tiles are wanted, fills the index in one walk over the state, and then makes the scope
 * the thread's innermost. A lookup turns the tile into a cell and reads its entry. The open scopes
 * form a chain through outer_, so they must close in the reverse order of opening.
 */
#include "model/queries/TileLookupScope.h"

#include <memory>

#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/TileSet.h"
#include "model/state/player/Player.h"

namespace Torvane::CommonsEntity::CoreGame {

// An entry belongs to the scope whose stamp it carries; 0 marks one never written, since stamps in
// use start at 1. The two city indexes differ when the first city on the cell is destroyed.
struct TileLookupScope::CellEntry {
  std::uint32_t stamp = 0;
  std::int32_t building = -1, city = -1, standingCity = -1;
};

struct TileLookupScope::CellTable {
  std::vector<CellEntry> cells;
  std::uint32_t stamp = 0;
  // One bit per cell, set only for the cells of an open scope over a few tiles: small enough to
  // stay in the nearest cache while every city and building of the state is looked at.
  std::vector<std::uint64_t> coveredBits;
};

namespace {
thread_local const TileLookupScope* innermostLookupScope = nullptr;
}  // namespace

// Scopes nest, so the one open at each depth has that depth's table to itself.
thread_local std::vector<std::unique_ptr<TileLookupScope::CellTable>> TileLookupScope::tablesByDepth_;

TileLookupScope::TileLookupScope(const GameState& state)
    : state_(state), outer_(innermostLookupScope), depth_(outer_ != nullptr ? outer_->depth_ + 1 : 0) {
  OpenTable(state);
  Index(state);
  // Set last, so Over cannot hand out a scope whose index is still being filled.
  innermostLookupScope = this;
}

TileLookupScope::TileLookupScope(const GameState& state, const TileSet& tiles)
    : state_(state), outer_(innermostLookupScope), depth_(outer_ != nullptr ? outer_->depth_ + 1 : 0), everyCell_(false) {
  OpenTable(state);
  auto& bits = table_->coveredBits;
  // The bits must be in place before Index runs, because Index keeps only what CoveredCell
  // accepts. Cell 130, for example, is bit 2 of word 2.
  for (const Tile& tile : tiles) {
    const std::int64_t at = CellOf(tile);
    if (at < 0) continue;
    auto& word = bits[static_cast<std::size_t>(at) / 64];
    const std::uint64_t bit = std::uint64_t{1} << (static_cast<std::size_t>(at) % 64);
    if ((word & bit) != 0) continue;
    word |= bit;
    covered_.push_back(at);
  }
  Index(state);
  innermostLookupScope = this;
}

void TileLookupScope::OpenTable(const GameState& state) {
  if (state.Map) grid_ = Map::MapGrid(state.Map->Width, state.Map->Height);
  // Growing the vector moves the owning pointers but not the tables, so the table_ of the outer
  // scopes stays valid.
  if (tablesByDepth_.size() <= depth_) tablesByDepth_.resize(depth_ + 1);
  auto& table = tablesByDepth_[depth_];
  if (!table) table = std::make_unique<CellTable>();
  table_ = table.get();
  const std::size_t cells = grid_.Cells();
  // A new map size rebuilds the table. The stamp keeps counting, and fresh entries with stamp 0 do
  // not match it. The bit words are rounded up: 100 cells need 2.
  if (table_->cells.size() != cells) {
    table_->cells.assign(cells, CellEntry());
    table_->coveredBits.assign((cells + 63) / 64, 0);
  }
  if (++table_->stamp == 0) {  // every stamp used: start again from a clean table
    table_->cells.assign(cells, CellEntry());
    table_->stamp = 1;
  }
  stamp_ = table_->stamp;
}

void TileLookupScope::Index(const GameState& state) {
  for (const auto& [pid, player] : state.Players) {
    for (const auto& [cid, city] : player->Cities) {
      // Taken before the push, so it is the position the city gets if its cell is covered.
      const auto cityIndex = static_cast<std::int32_t>(cities_.size());
      if (const std::int64_t at = CoveredCell(city->Position); at >= 0) {
        cities_.push_back(&city);
        CellEntry& entry = Put(at);
        if (entry.city < 0) entry.city = cityIndex;
        // With a destroyed city at index 0 and a standing one at index 1 on the same cell, city is
        // 0 and standingCity is 1.
        if (!city->IsDestroy.Get() && entry.standingCity < 0) entry.standingCity = cityIndex;
      }
      // Looked at even when the city's own cell is not covered, since a building can stand on
      // another tile than its city.
      for (const auto& [bid, building] : city->Buildings) {
        const std::int64_t at = CoveredCell(building->Position);
        if (at < 0) continue;
        CellEntry& entry = Put(at);
        if (entry.building >= 0) continue;
        entry.building = static_cast<std::int32_t>(buildings_.size());
        // These are pointers to the state's own shared pointers and keep nothing alive, which is
        // why the state's cities and buildings must stay put while the scope is open.
        buildings_.push_back({&building, &player});
      }
    }
  }
}

const TileLookupScope::CellEntry& TileLookupScope::At(std::int64_t cell) const {
  const CellEntry& entry = table_->cells[static_cast<std::size_t>(cell)];
  static const CellEntry none{};
  // An entry left by an earlier scope reads as empty without being cleared.
  return entry.stamp == stamp_ ? entry : none;
}

TileLookupScope::CellEntry& TileLookupScope::Put(std::int64_t cell) {
  CellEntry& entry = table_->cells[static_cast<std::size_t>(cell)];
  // The first write of this scope to a cell wipes what an earlier scope left there.
  if (entry.stamp != stamp_) entry = CellEntry{stamp_, -1, -1, -1};
  return entry;
}

TileLookupScope::~TileLookupScope() {
  // The stamp does not protect the bits, so they are cleared one by one for the next scope at this
  // depth. The cost follows the number of covered cells, not the map size.
  for (const std::int64_t at : covered_) {
    table_->coveredBits[static_cast<std::size_t>(at) / 64] &= ~(std::uint64_t{1} << (static_cast<std::size_t>(at) % 64));
  }
  innermostLookupScope = outer_;
}

const TileLookupScope* TileLookupScope::Over(const GameState& state) {
  for (const TileLookupScope* scope = innermostLookupScope; scope != nullptr; scope = scope->outer_) {
    // States are compared by address, so a copy with equal content is not matched.
    if (&scope->state_ == &state) return scope;
  }
  return nullptr;
}

std::int64_t TileLookupScope::CellOf(const Tile& tile) const {
  return grid_.Contains(tile) ? static_cast<std::int64_t>(grid_.Cell(tile)) : -1;
}

std::int64_t TileLookupScope::CoveredCell(const Tile& tile) const {
  const std::int64_t at = CellOf(tile);
  if (at < 0 || everyCell_) return at;
  const std::uint64_t word = table_->coveredBits[static_cast<std::size_t>(at) / 64];
  return (word >> (static_cast<std::size_t>(at) % 64)) & 1u ? at : -1;
}

// False means the index cannot tell and leaves both outputs untouched; true with null outputs
// means the tile has no building.
bool TileLookupScope::FindBuilding(const Tile& tile, const std::shared_ptr<Building>*& building,
                                   const std::shared_ptr<Player>*& owner) const {
  const std::int64_t at = CoveredCell(tile);
  if (at < 0) return false;
  const std::int32_t found = At(at).building;
  building = found < 0 ? nullptr : buildings_[static_cast<std::size_t>(found)].building;
  owner = found < 0 ? nullptr : buildings_[static_cast<std::size_t>(found)].owner;
  return true;
}

bool TileLookupScope::FindCity(const Tile& tile, bool skipDestroyed, const std::shared_ptr<City>*& city) const {
  const std::int64_t at = CoveredCell(tile);
  if (at < 0) return false;
  const CellEntry& entry = At(at);
  const std::int32_t found = skipDestroyed ? entry.standingCity : entry.city;
  city = found < 0 ? nullptr : cities_[static_cast<std::size_t>(found)];
  return true;
}

}  // namespace Torvane::CommonsEntity::CoreGame
