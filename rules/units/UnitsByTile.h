#pragma once
// Every unit of a state by the tile it stands on and (off the map excepted) by the tile it began
// the round on, for a run of questions about one state between which the only changes are moves
// the owner reports (Moved); it points into the players' unit tables, which therefore may not
// change while it is kept. A unit's rank is its place in the walk over the players in table
// order and their units in table order; every tile's list is in rank order.
//
// The index does not see the state change: whoever keeps it across questions drops it (Clear)
// as soon as anything else may have added, removed or moved a unit or changed a round's start.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/state/Tile.h"
#include "model/state/map/MapGrid.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Player;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {

class UnitsByTile {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using Player = CommonsEntity::CoreGame::Player;
  using Tile = CommonsEntity::CoreGame::Tile;
  using Unit = CommonsEntity::CoreGame::Unit;

  static constexpr std::int32_t End = -1;

  // Indexes the units of the state as they stand now.
  void Build(const GameState& gameState);
  // Build unless it indexes the state already. A kept index is trusted to hold the units as
  // they stand: checked builds make a new one and fail with std::logic_error when it differs.
  void Ready(const GameState& gameState);
  // Whether it indexes this state (and has not been cleared since).
  bool Indexes(const GameState& gameState) const { return state_ == &gameState; }
  void Clear();
  // The indexed unit now stands on its Position and stood on `from` before.
  void Moved(const Unit& unit, const Tile& from);

  // The first unit standing on the tile, and the next one after `rank`; End after the last. For
  // a tile off the map these are all the units off the map: compare their positions.
  std::int32_t FirstOn(const Tile& tile) const;
  std::int32_t NextOn(std::int32_t rank) const { return nextOn_[static_cast<std::size_t>(rank)]; }
  // The same for the units whose round began on the tile (none for a tile off the map).
  std::int32_t FirstStartedOn(const Tile& tile) const;
  std::int32_t NextStarted(std::int32_t rank) const { return nextStarted_[static_cast<std::size_t>(rank)]; }

  // The units standing on the tile in walk order (GameStateExtention::GetUnitsInTile).
  std::vector<std::shared_ptr<Unit>> UnitsOn(const Tile& tile) const;
  // The unit's entry in its owner's table, and its owner.
  const std::shared_ptr<Unit>& UnitAt(std::int32_t rank) const { return *units_[static_cast<std::size_t>(rank)]; }
  const Player* OwnerAt(std::int32_t rank) const { return owners_[static_cast<std::size_t>(rank)]; }

  // Whether both index the same state with the same entries in the same lists (an index kept
  // across moves against one built now: its entries are still the tables', as they stand).
  bool SameAs(const UnitsByTile& other) const;

 private:
  // The list head of a tile: one per map cell, then one for every tile off the map.
  std::size_t Slot(const Tile& tile) const;
  void Link(std::int32_t rank, std::size_t slot);

  const GameState* state_ = nullptr;
  CommonsEntity::Map::MapGrid grid_;
  // The entries of the players' unit tables (no reference of its own: the packed form of a
  // state tells records held more than once apart).
  std::vector<const std::shared_ptr<Unit>*> units_;
  std::vector<const Player*> owners_;
  std::vector<std::int32_t> headOn_, nextOn_;
  std::vector<std::int32_t> headStarted_, nextStarted_;
  // The slots whose lists began since the heads were last all End (a list left empty by a move
  // among them), so that the next build resets only those.
  std::vector<std::size_t> begun_, begunStarted_;
};

}  // namespace Torvane::CoreGameLogic::CoreRules
