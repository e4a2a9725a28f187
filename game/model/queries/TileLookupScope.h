#pragma once
// While one is open on a thread, GameStateExtention's tile lookups of buildings and cities
// (GetBuildingInTile, GetCityInTile, GetCityInTileForAI, HasCityOnTile) on its state answer from
// an index made when it opened, instead of walking every player's cities for each question: for
// a caller that asks about many tiles of a state it does not change meanwhile. Whoever opens one
// promises that no building or city is added, removed, moved, destroyed or handed to another
// player on that state while it is open; checked builds compare every answer with the walk and
// throw std::logic_error on a difference. Scopes nest (the innermost over the asked state
// answers) and belong to the thread that opened them. Tiles outside the map are walked, and so
// are the tiles a scope opened over a few tiles does not cover.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/state/Tile.h"
#include "model/state/map/MapGrid.h"

namespace Torvane::CommonsEntity::CoreGame {

class Building;
class City;
class GameState;
class Player;
class TileSet;

class TileLookupScope {
 public:
  explicit TileLookupScope(const GameState& state);
  // An index of the given tiles only, for a caller that asks about a few tiles (a city's
  // territory): opening it looks at every city and building but keeps only those on the tiles.
  TileLookupScope(const GameState& state, const TileSet& tiles);
  ~TileLookupScope();
  TileLookupScope(const TileLookupScope&) = delete;
  TileLookupScope& operator=(const TileLookupScope&) = delete;

  // The innermost scope of this thread open over `state`; null when none.
  static const TileLookupScope* Over(const GameState& state);

  // Whether the index covers the tile (it lies on the map, and among the tiles of a scope opened
  // over a few). The first building on it in the
  // walk order (players in table order, their cities, the cities' buildings) and its player;
  // both null when none.
  bool FindBuilding(const Tile& tile, const std::shared_ptr<Building>*& building,
                    const std::shared_ptr<Player>*& owner) const;
  // Whether the index covers the tile. The first city on it (players in table order, then their
  // cities), skipping destroyed ones if asked; null when none.
  bool FindCity(const Tile& tile, bool skipDestroyed, const std::shared_ptr<City>*& city) const;

 private:
  // The cell of an in-map tile; -1 outside the map.
  std::int64_t CellOf(const Tile& tile) const;
  // The cell of a tile the index covers; -1 for any other.
  std::int64_t CoveredCell(const Tile& tile) const;
  // Sizes the table of this scope's depth and takes a new stamp.
  void OpenTable(const GameState& state);
  // Indexes the cities and buildings of the covered cells.
  void Index(const GameState& state);

  // Into buildings_ and cities_ per cell, -1 when none.
  struct CellEntry;
  struct CellTable;
  // The entry of an in-map cell; none (all -1) when this scope put nothing there.
  const CellEntry& At(std::int64_t cell) const;
  CellEntry& Put(std::int64_t cell);

  const GameState& state_;
  const TileLookupScope* outer_;
  Map::MapGrid grid_;
  struct Placed {
    const std::shared_ptr<Building>* building;
    const std::shared_ptr<Player>* owner;
  };
  std::vector<Placed> buildings_;
  std::vector<const std::shared_ptr<City>*> cities_;
  // A per-cell table of this thread kept for every scope opened at this depth of nesting: an
  // entry counts only when it carries this scope's stamp, so opening one never clears the map.
  static thread_local std::vector<std::unique_ptr<CellTable>> tablesByDepth_;
  CellTable* table_ = nullptr;
  std::uint32_t stamp_ = 0;
  std::size_t depth_ = 0;
  // For a scope over a few tiles: their cells, marked in the table's bit per cell while it is open.
  bool everyCell_ = true;
  std::vector<std::int64_t> covered_;
};

}  // namespace Torvane::CommonsEntity::CoreGame
