#pragma once
// Who stands on each tile of a bot's working copy, for the many per-tile questions of one
// planning call: the first unit of any player, the first unit of a player other than the bot
// (with that player), and whether a city stands there. "First" is the walk order of the state's
// own lookups (players in table order, then each player's units), so the answers are those of
// GameStateExtention's HasUnitOnTile, HasEnemyUnitOnTile (moved units counting) and HasCityOnTile.
//
// Refresh brings the index up to date: it walks the players' units and cities (a few hundred
// records, not the map) and builds the index again when any of them was added, removed or moved
// since the last build, so the answers always describe the state as it is.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/state/PlayerId.h"
#include "model/state/Tile.h"
#include "model/state/map/MapGrid.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
class GameState;
class Player;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::AILogic::Utils {

class TileOccupancy {
 public:
  using City = CommonsEntity::CoreGame::City;
  using GameState = CommonsEntity::CoreGame::GameState;
  using Player = CommonsEntity::CoreGame::Player;
  using PlayerId = CommonsEntity::CoreGame::PlayerId;
  using Tile = CommonsEntity::CoreGame::Tile;
  using Unit = CommonsEntity::CoreGame::Unit;

  // `me` is the bot whose foreign units are asked for; the state must outlive the index.
  TileOccupancy(const GameState& gameState, const PlayerId& me) : gameState_(gameState), me_(me) {}
  // Hands its cell table, cleaned, to the next index made on this thread (a planning call makes
  // several, and a map-sized table is costly to allocate and fill each time).
  ~TileOccupancy();
  TileOccupancy(const TileOccupancy&) = delete;
  TileOccupancy& operator=(const TileOccupancy&) = delete;

  // Builds the index again when a unit or a city was added, removed or moved since the last
  // build (or Invalidate was called); call before asking.
  void Refresh();
  // Whether the units and cities stand as at the last build (and no Invalidate came since).
  bool Current() const { return !stale_ && Unchanged(); }
  // Makes the next Refresh build again without comparing.
  void Invalidate() { stale_ = true; }
  // Brings the index up to date after its caller moved `unit` from `from` to its present
  // position, when nothing else changed since the index was last current: the answers are those
  // of a new build, and the generation counts it as one. False when it cannot (a move off or
  // onto the map, a unit it does not hold there): then the next Refresh builds again.
  bool Moved(const Unit& unit, const Tile& from);
  // Counts the builds: a cache of answers derived from unit positions may keep them while the
  // generation stays the same.
  std::uint64_t Generation() const { return generation_; }

  // The first unit on the tile, of any player; null when none.
  const Unit* FirstUnit(const Tile& tile) const;
  // The first unit on the tile of a player other than `me`; `owner` receives the player whose
  // table holds it (null when none).
  const Unit* FirstForeignUnit(const Tile& tile, const Player** owner = nullptr) const;
  // Whether a unit of `me` stands on the tile.
  bool HasOwnUnit(const Tile& tile) const;
  // Whether a city, destroyed ones included, stands on the tile.
  bool HasCity(const Tile& tile) const;
  // The first city on the tile that is not destroyed (GameStateExtention::GetCityInTileForAI);
  // null when none.
  const City* FirstStandingCity(const Tile& tile) const;

 private:
  struct Cell {
    std::int32_t firstUnit = -1;     // into units_; the cell's units follow in walk order by Placed::next
    std::int32_t firstForeign = -1;  // into units_
    bool city = false;
    const City* standingCity = nullptr;  // the first city not destroyed
  };
  struct Record {
    const void* record;
    Tile position;
    bool destroyed;  // a city's IsDestroy
  };
  struct Placed {
    const Unit* unit;
    const Player* owner;
    std::int32_t next = -1;  // the next unit of the same cell in walk order
    std::size_t atBuild = 0;  // into placedAtBuild_
  };

  // Whether the units and cities stand as at the last build.
  bool Unchanged() const;
  void Build();
  // The cell of an in-map tile; null outside the map.
  const Cell* CellAt(const Tile& tile) const;
  Cell* CellAt(const Tile& tile) { return const_cast<Cell*>(std::as_const(*this).CellAt(tile)); }
  // A table of `cells` empty cells: a spare one of this thread when there is one of that size.
  static std::vector<Cell> CleanTable(std::size_t cells);
  static std::vector<std::vector<Cell>>& SpareTables();
  // Sets the cell's first foreign unit from its list.
  void FindFirstForeign(Cell& cell);
  // The first unit standing at an out-of-map tile (of another player than `me` if foreignOnly).
  const Placed* Outside(const Tile& tile, bool foreignOnly) const;

  const GameState& gameState_;
  PlayerId me_;
  bool built_ = false;
  bool stale_ = false;
  std::uint64_t generation_ = 0;
  // The records and their positions at the last build, in walk order (units, then cities, per player).
  std::vector<Record> placedAtBuild_;
  CommonsEntity::Map::MapGrid grid_;  // the map's shape at the last build
  std::vector<Cell> cells_;
  std::vector<std::size_t> touched_;  // the cells the last build set, cleared by the next
  std::vector<Placed> units_;
  // Units and cities at out-of-map positions, in walk order: scanned.
  std::vector<Placed> outsideUnits_;
  std::vector<const City*> outsideCities_;
};

}  // namespace Torvane::CoreGameLogic::AILogic::Utils
