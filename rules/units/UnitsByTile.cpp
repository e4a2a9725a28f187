/*
 * Indexes the units of one game state by the tile they stand on and by the tile they began the
 * round on. Units are numbered by rank in the order the players are walked, and each list is a
 * head per tile slot plus a next link per rank. Ready builds the index when it does not cover the
 * state; afterwards each move must be reported to Moved, and Clear must precede any other change
 * to the units.
 */
#include "rules/units/UnitsByTile.h"

#include <algorithm>
#include <stdexcept>

#include "data_keepers/CheckedBuild.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace Torvane::CoreGameLogic::CoreRules {

namespace {
constexpr bool kCheckUnitsByTile = Common::kCheckedBuild;
}  // namespace

void UnitsByTile::Ready(const GameState& gameState) {
  if (!Indexes(gameState)) {
    Build(gameState);
  } else if (kCheckUnitsByTile) {
    // Checked builds walk all units again on every call, to catch a change that was not reported.
    UnitsByTile now;
    now.Build(gameState);
    if (!SameAs(now)) throw std::logic_error("the units changed while a unit index was kept");
  }
}

std::vector<std::shared_ptr<UnitsByTile::Unit>> UnitsByTile::UnitsOn(const Tile& tile) const {
  std::vector<std::shared_ptr<Unit>> units;
  for (std::int32_t r = FirstOn(tile); r != End; r = NextOn(r)) {
    // Tiles off the map share one slot, so its list may mix units from different tiles.
    if (UnitAt(r)->Position == tile) units.push_back(UnitAt(r));
  }
  return units;
}

void UnitsByTile::Build(const GameState& gameState) {
  Clear();
  grid_ = gameState.Map ? CommonsEntity::Map::MapGrid(gameState.Map->Width, gameState.Map->Height)
                        : CommonsEntity::Map::MapGrid();
  const std::size_t cells = grid_.Cells();
  if (headOn_.size() == cells + 1) {
    // Only the lists of the last build and its moves began: the rest of the heads are still End.
    for (const std::size_t slot : begun_) headOn_[slot] = End;
    for (const std::size_t slot : begunStarted_) headStarted_[slot] = End;
  } else {
    headOn_.assign(cells + 1, End);
    headStarted_.assign(cells + 1, End);
  }
  begun_.clear();
  begunStarted_.clear();
  for (const auto& [id, player] : gameState.Players) {
    for (const auto& [unitId, unit] : player->Units) {
      // Keeps the address of the player's own pointer, not a copy, so the index is valid only
      // while those containers keep their elements in place.
      units_.push_back(&unit);
      owners_.push_back(player.get());
    }
  }
  nextOn_.assign(units_.size(), End);
  nextStarted_.assign(units_.size(), End);
  // Linked from the last rank down, so every list comes out in rank order.
  for (std::size_t r = units_.size(); r-- > 0;) {
    const auto rank = static_cast<std::int32_t>(r);
    const Unit& unit = **units_[r];
    Link(rank, Slot(unit.Position));
    const Tile& started = unit.RoundData->StartRoundPosition;
    const std::size_t slot = Slot(started);
    // Off-map round starts are not listed, whereas units standing off the map are.
    if (slot == cells) continue;
    if (headStarted_[slot] == End) begunStarted_.push_back(slot);
    nextStarted_[r] = headStarted_[slot];
    headStarted_[slot] = rank;
  }
  state_ = &gameState;
}

// Heads and links stay as they are, since the next Build resets them; the lists must not be read
// until then.
void UnitsByTile::Clear() {
  state_ = nullptr;
  units_.clear();
  owners_.clear();
}

std::size_t UnitsByTile::Slot(const Tile& tile) const {
  return grid_.Contains(tile) ? grid_.Cell(tile) : grid_.Cells();
}

// Puts the rank into the slot's list before the first greater rank.
void UnitsByTile::Link(std::int32_t rank, std::size_t slot) {
  if (headOn_[slot] == End) begun_.push_back(slot);
  // Walks the links rather than the units, so inserting at the head needs no special case.
  std::int32_t* at = &headOn_[slot];
  while (*at != End && *at < rank) at = &nextOn_[static_cast<std::size_t>(*at)];
  nextOn_[static_cast<std::size_t>(rank)] = *at;
  *at = rank;
}

// Call it after the unit's position has changed, passing the old tile. Round-start lists stay
// untouched.
void UnitsByTile::Moved(const Unit& unit, const Tile& from) {
  std::int32_t* at = &headOn_[Slot(from)];
  while (*at != End && UnitAt(*at).get() != &unit) at = &nextOn_[static_cast<std::size_t>(*at)];
  if (*at == End) throw std::logic_error("a unit moved from " + from.ToString() + " that the index does not have there");
  const std::int32_t rank = *at;
  *at = nextOn_[static_cast<std::size_t>(rank)];
  Link(rank, Slot(unit.Position));
}

bool UnitsByTile::SameAs(const UnitsByTile& other) const {
  if (state_ != other.state_ || units_ != other.units_ || owners_ != other.owners_) return false;
  for (std::size_t r = 0; r < units_.size(); ++r) {
    if (UnitAt(static_cast<std::int32_t>(r)).get() != other.UnitAt(static_cast<std::int32_t>(r)).get()) return false;
  }
  // Lists are kept in rank order, so the order in which moves were made leaves no trace and plain
  // comparison works.
  return headOn_ == other.headOn_ && nextOn_ == other.nextOn_ && headStarted_ == other.headStarted_ &&
         nextStarted_ == other.nextStarted_;
}

std::int32_t UnitsByTile::FirstOn(const Tile& tile) const { return headOn_[Slot(tile)]; }

std::int32_t UnitsByTile::FirstStartedOn(const Tile& tile) const {
  const std::size_t slot = Slot(tile);
  return slot == headStarted_.size() - 1 ? End : headStarted_[slot];
}

}  // namespace Torvane::CoreGameLogic::CoreRules
