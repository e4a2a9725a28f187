#pragma once
// What every unit behaviour of a bot shares: moving a unit one planning phase's worth towards a
// tile (at most two tiles, with its fallbacks), holding or taking a city, finding ruins and the
// final heal pass. Each decision is written into the working copy at once and its intent
// appended to the calculator's list, so the next decision sees it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ai/core/AiModule.h"
#include "model/state/Tile.h"
#include "model/state/TileSet.h"
#include "model/state/unit/Unit.h"

namespace Torvane::CoreGameLogic::AILogic::UnitsActions {

class UnitBehaviour : public Core::AiModule {
 public:
  using Tile = CommonsEntity::CoreGame::Tile;
  using Unit = CommonsEntity::CoreGame::Unit;
  using Units = std::vector<std::shared_ptr<Unit>>;

  UnitBehaviour(CommonsEntity::CoreGame::GameState& gameState, AiPlayer& player, Core::IntentList& intents)
      : AiModule(gameState, player), intents(intents) {}

  // True when the unit already stands there or a move was planned.
  bool MoveToTile(Unit& unit, const Tile& destTile);

  // Removes (and so leaves in place) the units that hold an own city against a foreign unit.
  void DoProtectCityAndRemoveFromList(Units& units);
  bool IsProtectingCity(const Unit& unit) const;
  bool IsUnitCanCaptureEnemyCity(const Unit& unit) const;
  // Captures the city under the unit, or destroys it in a land attack.
  void CaptureCity(Unit& unit);

  bool IsCanCaptureRuin(const Unit& unit) const;
  // Explores the ruin under the unit; its reward reaches the bot in the copy at once.
  void CaptureRuinAction(Unit& unit);
  // The first ruin of the ring 1..Speed around the unit; Tile::None when none.
  Tile GetRuinsNearUnit(const Unit& unit) const;
  // A random neighbour of `position` the unit could stand on; Tile::None when none.
  Tile GetAvailableToMoveTileNearTile(const Unit& unit, const Tile& position) const;

  // The last resort of a unit with nothing to approach: towards the nearest water of its land,
  // else to the nearest free land tile.
  void MoveToWaterTile(Unit& unit);

  // A heal intent for every unit that has done nothing this round.
  void DoHealIfNeed(const Units& units);

  bool IsTileBlockedForGroundMove(const Unit& unit, const Tile& tile) const;
  bool IsTileBlockedForWaterMove(const Tile& tile) const;
  bool IsTileNearGround(const Tile& centerTile) const;
  bool IsTileNearWater(const Tile& centerTile) const;

 protected:
  static std::string UnitSource(const Unit& unit);
  // The first unit on the tile, of any player, belongs to the bot.
  bool IsHasFriendUnitOnTile(const Tile& tile) const;
  bool IsTileIsLockByOtherFriendlyUnit(const Tile& curDest) const;
  Tile FindAlternativePathForUnit(const Unit& unit, const Tile& curDest);
  // The end points of the rules' reachable paths from `start` (teleport landings for teleporters).
  std::vector<Tile> ReachableTiles(const Unit& unit, const Tile& start) const;
  Tile FindClosestWaterTile(const Tile& position, CommonsEntity::CoreGame::TileSet& landTiles) const;
  Tile FindClosestFreeGroundTile(const Tile& waterTile, const CommonsEntity::CoreGame::TileSet& landsTiles,
                                 const Tile& unitPos) const;
  CommonsEntity::CoreGame::TileSet GetNearestFreeGroundTile(const CommonsEntity::CoreGame::TileSet& landsTiles) const;

  Core::IntentList& intents;
  const Unit* currentUnit = nullptr;
  Tile destTile = Tile::None;

 private:
  // Whether the unit may cross coastal water (pirate kind or Fishing).
  bool IsWaterWalker(const Unit& unit) const;
  bool IsTileBlockedForGroundMove(const Tile& tile, bool waterWalker) const;
};

}  // namespace Torvane::CoreGameLogic::AILogic::UnitsActions
