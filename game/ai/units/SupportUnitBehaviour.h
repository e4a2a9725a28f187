#pragma once
// A bot's support units (ranged and weak melee): each keeps a city it protects, captures or
// explores what it stands on, steps back out of reach of a nearby enemy, takes a ruin within
// reach, or else approaches the nearest enemy city or unit, first those no other enemy covers.
#include "ai/units/UnitBehaviour.h"
#include "ai/utils/NearestFirst.h"
#include "ai/utils/NearestTiles.h"
#include "model/state/TileSet.h"

namespace Torvane::CoreGameLogic::AILogic::UnitsActions {

class SupportUnitBehaviour : public UnitBehaviour {
 public:
  using UnitBehaviour::UnitBehaviour;

  void Action(const Units& supportUnit);
  void DoAction(Unit& unit);

 private:
  void PrepareEnemiesCollection();
  // A unit of another player, not a city bot's, 1 to `radius` tiles away.
  bool HasEnemyUnitInSquaresTile(const Tile& position, std::int32_t radius) const;
  // The same on an occupancy already brought up to date, for many questions with no decision
  // between them.
  bool HasEnemyUnitInSquaresTile(const Utils::TileOccupancy& occupied, const Tile& position, std::int32_t radius) const;
  void TrySelectSafetyTile(Unit& unit);
  bool IsHasRuinNear(const Unit& unit, Tile& ruinPosition) const;
  void MoveToClosestEnemyCityOrUnit(Unit& unit);
  // NearestFirst::First of the enemies' collection (checked builds scan it too and fail with
  // std::logic_error on a difference).
  void NearestEnemies(const Tile& from, std::size_t count, std::vector<Tile>& first);

  // The enemies' tiles in collection order (enemiesCollected, made again whenever the enemies'
  // generation moved on, and indexed by map blocks in enemiesNearest for the units'
  // nearest-first questions), then ordered for the unit under way when its nearest few do not
  // take it (enemiesTiles).
  void CollectEnemiesTiles(std::vector<Tile>& tiles);
  // Moves on whenever an enemy's unit is added, removed, replaced or moved (or began the round
  // elsewhere), or an enemy's city table changes.
  std::uint64_t EnemiesGeneration() const;
  std::vector<Tile> enemiesCollected;
  bool enemiesCollectedValid = false;
  std::uint64_t enemiesGeneration = 0;
  Utils::NearestTiles enemiesNearest;
  std::vector<Tile> enemiesTiles;
  // Which in-map tiles the collection under way holds (the tiles whose mark is the stamp), and
  // its tiles outside the map.
  std::vector<std::uint32_t> enemiesMarks;
  std::uint32_t enemiesStamp = 0;
  std::vector<Tile> enemiesOutside;
  Utils::NearestFirst nearestFirst;
  std::vector<Tile> nearestEnemies;
};

}  // namespace Torvane::CoreGameLogic::AILogic::UnitsActions
