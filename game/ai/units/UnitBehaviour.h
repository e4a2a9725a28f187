#pragma once
// What every unit behaviour of a bot shares: moving a unit one planning phase's worth towards a
// tile (at most two tiles, with its fallbacks), holding or taking a city, finding ruins and the
// final heal pass. Each decision is written into the working copy at once and its intent
// appended to the calculator's list, so the next decision sees it.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/core/AiModule.h"
#include "ai/utils/TileOccupancy.h"
#include "rules/geometry/PathFinder.h"
#include "rules/units/UnitAvailablePaths.h"
#include "model/state/Tile.h"
#include "model/state/TileSet.h"
#include "model/state/unit/Unit.h"

namespace Torvane::CoreGameLogic::AILogic::UnitsActions {

class UnitBehaviour : public Core::AiModule {
 public:
  using Tile = CommonsEntity::CoreGame::Tile;
  using Unit = CommonsEntity::CoreGame::Unit;
  using Units = std::vector<std::shared_ptr<Unit>>;

  // What the ground searches learn of the map: per tile (x * height + y), without and with
  // crossing coastal water, -1 not asked yet or whether the tile blocks a ground move; and which
  // body of ground-passable tiles (eight-way) each tile belongs to, -1 for a blocked tile, found
  // for the whole map once a search has met a destination walled off from its unit. It rests on
  // the cells' terrain and environment resources, which no decision of the units changes, so
  // the behaviours of one planning call's units may share one.
  struct GroundKnowledge {
    std::array<std::vector<std::int8_t>, 2> blocked;
    std::array<std::vector<std::int32_t>, 2> bodies;
  };

  // `occupied`, when given, is the view of who stands where in the copy (for the bot) that the
  // behaviours of one planning call's units share.
  UnitBehaviour(CommonsEntity::CoreGame::GameState& gameState, AiPlayer& player, Core::IntentList& intents,
                std::shared_ptr<GroundKnowledge> ground = nullptr,
                std::shared_ptr<Utils::TileOccupancy> occupied = nullptr)
      : AiModule(gameState, player),
        intents(intents),
        occupancy(std::move(occupied)),
        ground_(ground ? std::move(ground) : std::make_shared<GroundKnowledge>()) {}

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
  // The end points of UnitAvailablePaths' paths of the unit from its position: none when it was
  // created or has moved this round (teleporters walk here too).
  std::vector<Tile> WalkableTiles(const Unit& unit) const;
  Tile FindClosestWaterTile(const Tile& position, CommonsEntity::CoreGame::TileSet& landTiles) const;
  Tile FindClosestFreeGroundTile(const Tile& waterTile, const CommonsEntity::CoreGame::TileSet& landsTiles,
                                 const Tile& unitPos) const;
  CommonsEntity::CoreGame::TileSet GetNearestFreeGroundTile(const CommonsEntity::CoreGame::TileSet& landsTiles) const;
  // A land tile without a city or a unit.
  bool IsFreeGroundTile(const Utils::TileOccupancy& occupied, const Tile& tile) const;
  // Who stands where in the copy, current with the decisions made so far.
  const Utils::TileOccupancy& Occupancy() const;

  Core::IntentList& intents;
  const Unit* currentUnit = nullptr;
  Tile destTile = Tile::None;

 private:
  // Whether the unit may cross coastal water (pirate kind or Fishing).
  bool IsWaterWalker(const Unit& unit) const;
  bool IsTileBlockedForGroundMove(const Tile& tile, bool waterWalker) const;
  // IsTileBlockedForGroundMove, remembered per tile in the ground knowledge (checked builds ask
  // again and fail with std::logic_error on a difference).
  bool IsGroundBlockedKnown(const Tile& tile, bool waterWalker);

  // The end points of one kind of search of one unit from one tile, found once while the plan
  // stays as it is: the intent list keeps its length (every decision written into the copy comes
  // with an intent) and no unit or city was added, removed or moved (the occupancy generation).
  const std::vector<Tile>& CachedEndPoints(const Unit& unit, const Tile& start, bool teleport) const;
  // The path towards `dest`. A ground unit's waves are spread once for all of its destinations
  // while the plan stays as it is; a water unit's blocked tiles depend on the destination, so
  // each of its searches starts afresh.
  std::vector<Tile> PathTowards(const Unit& unit, const Tile& dest);

  mutable std::shared_ptr<Utils::TileOccupancy> occupancy;
  struct EndPoints {
    const Unit* unit;
    Tile start;
    bool teleport;
    std::vector<Tile> tiles;
  };
  mutable CoreRules::UnitAvailablePaths reachablePaths;
  mutable std::deque<EndPoints> endPoints;  // a deque: an answer stays in place while others are added
  mutable std::size_t endPointsPlan = 0;
  mutable std::uint64_t endPointsGeneration = 0;
  struct GroundSearch {
    const Unit* unit = nullptr;
    Tile start = Tile::None;
    bool waterWalker = false;
    std::size_t plan = 0;
    std::unique_ptr<CoreRules::PathFinder> finder;
  };
  GroundSearch groundSearch;
  // The bodies let later walled-off destinations answer at once instead of spreading waves over
  // all the unit can reach.
  std::shared_ptr<GroundKnowledge> ground_;
  // Whether no path of the ground search could lead from `start` to the free tile `dest`.
  bool IsWalledOff(const Tile& start, const Tile& dest, bool waterWalker);
  void FindGroundBodies(bool waterWalker);
};

}  // namespace Torvane::CoreGameLogic::AILogic::UnitsActions
