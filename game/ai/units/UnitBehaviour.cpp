/*
 * Turns wishes for a bot's units, such as reaching a tile, taking a city or ruin, or healing, into
 * queued intents, and marks most outcomes on the units and the map at once so that later decisions
 * build on them. A move goes from PathTowards, which searches the terrain, to CachedEndPoints,
 * which tells where the rules let the unit stop, and MoveToTile then picks a single step and
 * queues it. Questions about who stands where share one TileOccupancy, while terrain answers are
 * kept in ground_. The kept ground search and end points hold for one length of `intents`, so
 * queuing an intent is also what makes them stale.
 */
#include "ai/units/UnitBehaviour.h"

#include <algorithm>
#include <stdexcept>

#include "ai/core/AiLogger.h"
#include "app_base/RandomGenerator.h"
#include "data_keepers/CheckedBuild.h"
#include "model/enums/GameTypeEnum.h"
#include "model/intents/items/CaptureIntent.h"
#include "model/intents/items/DestroyCityIntent.h"
#include "model/intents/items/ExploreRuinsIntent.h"
#include "model/intents/items/HealUnitIntent.h"
#include "model/intents/items/MoveIntent.h"
#include "model/intents/items/TeleportIntent.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/city/City.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapGrid.h"
#include "model/state/map/MapQueries.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/unit/UnitExt.h"
#include "rules/geometry/AreasDeterminate.h"
#include "rules/geometry/AroundTilesRules.h"
#include "rules/geometry/PathFinder.h"
#include "rules/ruins/ExploreRuinRules.h"
#include "rules/units/TeleportUnitRules.h"
#include "rules/units/UnitAvailablePaths.h"

namespace Torvane::CoreGameLogic::AILogic::UnitsActions {

using namespace CommonsEntity::CoreGame;
using Core::AiLogger;
using CommonsEntity::Map::EnviromentResourceTypeEnum;
using CommonsEntity::Map::ResourceTypeEnum;

namespace {

// In checked builds a remembered ground answer is worked out again at each later use and compared,
// which gives up the saving to catch terrain that changed.
constexpr bool kCheckGroundKnowledge = Common::kCheckedBuild;

// The result of Get is dereferenced at once, so the tile has to lie on the map.
const CommonsEntity::Map::Cell& CellOf(const GameState& gs, const Tile& tile) { return *gs.Map->MapCells.Get(tile); }

// Visits the ring one tile away, diagonals included and the centre left out, with the map's size
// passed along to bound it.
template <class F>
void ForEachNeighbour(const GameState& gs, const Tile& centre, F&& f) {
  CoreRules::AroundTilesRules::ForEachAroundTile(centre.X, centre.Y, 1, 1, gs.Map->Width, gs.Map->Height,
                                                 std::forward<F>(f));
}

}  // namespace

// The tag carries the position at the time of the call, so a line logged after a successful
// MoveToTile shows the tile the unit went to.
std::string UnitBehaviour::UnitSource(const Unit& unit) {
  return "Unit" + AiLogger::TileText(unit.Position.X, unit.Position.Y);
}

// True means the unit already stands on `dest`, with nothing queued, or that one step was queued.
// That step need not lead towards `dest`, since a tile held by an own unit is swapped for a random
// reachable one. False leaves the unit and the intents as they were, so callers can go on to try
// another destination.
bool UnitBehaviour::MoveToTile(Unit& unit, const Tile& dest) {
  if (unit.Position == dest) return true;
  if (dest == Tile::None) return false;
  currentUnit = &unit;
  // IsTileBlockedForWaterMove reads destTile during the search, so it has to be set before
  // PathTowards is called.
  destTile = dest;
  const auto& attribute = *unit.RealAttribute;
  const auto path = PathTowards(unit, dest);
  if (path.empty()) return false;

  // The step is the first or second tile of the path, whatever the speed. With speed 3 and a path
  // of five land tiles the unit aims at path[1]; if path[0] is forest or hill, or if one of the
  // two tiles is land and the other is not, it aims at path[0].
  Tile step = path[0];
  const auto speed = attribute.IsTeleportation ? attribute.Ability->TeleportSpeed : attribute.Speed;
  if (speed >= 2 && path.size() >= 2) {
    const auto& first = CellOf(gameState, path[0]);
    const bool sameKind = CellExtention::IsLand(first) == CellExtention::IsLand(CellOf(gameState, path[1]));
    const auto env = first.EnviromentResourceType;
    if (sameKind && env != EnviromentResourceTypeEnum::Forest && env != EnviromentResourceTypeEnum::Hill) step = path[1];
  }
  // The rules decide how far a unit really gets (foreign territory, enemies alongside, costs):
  // a step they would refuse is cut back to the first tile, or not made at all.
  const auto reachable = CachedEndPoints(unit, unit.Position, attribute.IsTeleportation);
  // `reachable` is a copy on purpose: FindAlternativePathForUnit below asks CachedEndPoints again,
  // and a new entry there could leave a reference into the cache dangling.
  const auto canReach = [&](const Tile& t) { return std::find(reachable.begin(), reachable.end(), t) != reachable.end(); };
  if (step != path[0] && !canReach(step)) step = path[0];
  if (IsHasFriendUnitOnTile(step)) {
    step = FindAlternativePathForUnit(unit, step);
    if (step == Tile::None) return false;
  }
  // The check above looks only at the first unit on a tile, and so does the filter for
  // alternatives. This one also refuses a tile where an own unit stands behind a foreign one.
  if (IsTileIsLockByOtherFriendlyUnit(step)) return false;
  // Checked again because the step may by now be path[0] or an alternative. Alternatives are
  // gathered from where the unit began the round, while `reachable` starts from where it stands
  // now.
  if (!canReach(step)) return false;

  if (attribute.TeleportAvalable()) {
    auto intent = std::make_shared<CommonsEntity::Intents::Items::TeleportIntent>(
        unit.Id, step, CommonsEntity::CoreGame::Enums::TypeTeleportEnum{});
    intent->PlayerId = unit.PlayerId;
    intents.push_back(std::move(intent));
  } else {
    auto intent = std::make_shared<CommonsEntity::Intents::Items::MoveIntent>(unit, step);
    intent->PlayerId = unit.PlayerId;
    intents.push_back(std::move(intent));
  }
  // The planning state follows the queued intent at once, so the next search starts from the new
  // tile and WalkableTiles gives this unit nothing more.
  unit.Position = step;
  unit.RoundData->IsMoved = true;
  return true;
}

// Either the player's Fishing technology or the unit type's own IsPirateA ability is enough. The
// attribute is looked up for the player's current unit levels, and a missing attribute or ability
// counts as no.
bool UnitBehaviour::IsWaterWalker(const Unit& unit) const {
  if (player.Player->Technologies.Contains(CoreGameEnums::TechnologyEnum::Fishing)) return true;
  const auto& levels = *player.Player->PlayerStartData->UnitsLevels;
  const auto attribute = gameState.GameSettings->Units->GetUnitAttribute(unit.UnitType, levels);
  return attribute && attribute->Ability && attribute->Ability->IsPirateA;
}

// A water walker gets only as far as the coast: a water tile is open to it when at least one
// neighbour is land, and open water further out stays blocked.
bool UnitBehaviour::IsTileBlockedForGroundMove(const Tile& tile, bool waterWalker) const {
  const auto& cell = CellOf(gameState, tile);
  if (CellExtention::IsAvailableForGroundMove(cell)) return false;
  if (CellExtention::IsWater(cell) && waterWalker) return !IsTileNearGround(tile);
  return true;
}

// Looks up the unit's water walking anew for each tile; loops over many tiles work it out once and
// use the other overload.
bool UnitBehaviour::IsTileBlockedForGroundMove(const Unit& unit, const Tile& tile) const {
  return IsTileBlockedForGroundMove(tile, IsWaterWalker(unit));
}

// Water is open. The one other tile that can be open is the destination itself when it borders
// water, which lets a water unit end its path on the shore but not cross land.
bool UnitBehaviour::IsTileBlockedForWaterMove(const Tile& tile) const {
  const auto& cell = CellOf(gameState, tile);
  if (CellExtention::IsWater(cell)) return false;
  if (tile != destTile) return true;
  return !IsTileNearWater(tile);
}

bool UnitBehaviour::IsTileNearGround(const Tile& centerTile) const {
  bool found = false;
  ForEachNeighbour(gameState, centerTile, [&](std::int32_t x, std::int32_t y) {
    found = found || CellExtention::IsLand(CellOf(gameState, Tile(x, y)));
  });
  return found;
}

bool UnitBehaviour::IsTileNearWater(const Tile& centerTile) const {
  bool found = false;
  ForEachNeighbour(gameState, centerTile, [&](std::int32_t x, std::int32_t y) {
    found = found || CellExtention::IsWater(CellOf(gameState, Tile(x, y)));
  });
  return found;
}

// Made at the first question and then kept. It is built for this player, so "own" and "foreign" in
// its answers are relative to the bot and not to the unit asked about.
const Utils::TileOccupancy& UnitBehaviour::Occupancy() const {
  if (!occupancy) occupancy = std::make_shared<Utils::TileOccupancy>(gameState, player.Id());
  return *occupancy;
}

// Only the first unit on the tile counts: with a foreign unit first and an own one second the
// answer is false.
bool UnitBehaviour::IsHasFriendUnitOnTile(const Tile& tile) const {
  const Unit* first = Occupancy().FirstUnit(tile);
  return first != nullptr && first->PlayerId == player.Id();
}

bool UnitBehaviour::IsTileIsLockByOtherFriendlyUnit(const Tile& curDest) const {
  return Occupancy().HasOwnUnit(curDest);
}

// An empty result means no path. Ground searches share one kept finder, while a water search is
// made anew each time because its blocking rule depends on destTile.
std::vector<UnitBehaviour::Tile> UnitBehaviour::PathTowards(const Unit& unit, const Tile& dest) {
  if (unit.RealAttribute->IsWaterUnit()) {
    return CoreRules::PathFinder(*gameState.Map, unit.Position, [this](const Tile& t) { return IsTileBlockedForWaterMove(t); })
        .GetPathTo(dest);
  }
  const bool waterWalker = IsWaterWalker(unit);
  auto& search = groundSearch;
  // Trying several destinations in a row for one unit reuses the finder as long as nothing was
  // queued between them. Another unit, start, water walking or number of intents starts a new one.
  if (!search.finder || search.unit != &unit || search.start != unit.Position || search.waterWalker != waterWalker ||
      search.plan != intents.size()) {
    search.unit = &unit;
    search.start = unit.Position;
    search.waterWalker = waterWalker;
    search.plan = intents.size();
    search.finder = std::make_unique<CoreRules::PathFinder>(
        *gameState.Map, unit.Position, [this, waterWalker](const Tile& t) { return IsGroundBlockedKnown(t, waterWalker); });
  }
  // A free destination no wave can reach has no path and takes no draw, so once the bodies
  // are known it is answered without a search.
  const CommonsEntity::Map::MapGrid grid(gameState.Map->Width, gameState.Map->Height);
  const bool inMap = grid.Contains(dest) && grid.Contains(unit.Position);
  // A blocked destination is left to the finder: its label is -1, the same as that of any blocked
  // neighbour of the start, so comparing labels would say nothing about it.
  if (inMap && dest != unit.Position && !ground_->bodies[waterWalker ? 1 : 0].empty() &&
      !IsGroundBlockedKnown(dest, waterWalker) && IsWalledOff(unit.Position, dest, waterWalker)) {
    return {};
  }
  auto path = search.finder->GetPathTo(dest);
  // The flood over the whole map is put off until a search for a free destination has failed once.
  // Later calls with the same kind of water walking then use its labels.
  if (path.empty() && inMap && dest != unit.Position && ground_->bodies[waterWalker ? 1 : 0].empty() &&
      !IsGroundBlockedKnown(dest, waterWalker)) {
    FindGroundBodies(waterWalker);
  }
  return path;
}

// Every cell's blocking is asked once (and remembered), then each body is flooded over the free
// cells, labelled in the order of its first cell column by column.
void UnitBehaviour::FindGroundBodies(bool waterWalker) {
  const CommonsEntity::Map::MapGrid grid(gameState.Map->Width, gameState.Map->Height);
  // Bodies are numbered from 0 and blocked cells keep -1. There is one table for water walkers and
  // one for the rest, because coast water joins land only for the former.
  auto& bodies = ground_->bodies[waterWalker ? 1 : 0];
  bodies.assign(grid.Cells(), -1);
  std::vector<std::uint8_t> open(grid.Cells(), 0);  // free and not yet in a body
  for (std::int32_t x = 0; x < grid.Width(); ++x) {
    for (std::int32_t y = 0; y < grid.Height(); ++y) open[grid.Cell(x, y)] = IsGroundBlockedKnown(Tile(x, y), waterWalker) ? 0 : 1;
  }
  std::vector<Tile> queue;
  std::int32_t label = 0;
  for (std::int32_t x = 0; x < grid.Width(); ++x) {
    for (std::int32_t y = 0; y < grid.Height(); ++y) {
      if (open[grid.Cell(x, y)] == 0) continue;
      open[grid.Cell(x, y)] = 0;
      queue.assign(1, Tile(x, y));
      // The queue grows while it is read, so it is walked by index and the tile is copied out:
      // emplace_back may move the elements.
      for (std::size_t next = 0; next < queue.size(); ++next) {
        const Tile t = queue[next];
        bodies[grid.Cell(t)] = label;
        const std::int32_t x0 = std::max(t.X - 1, 0), x1 = std::min(t.X + 1, grid.Width() - 1);
        const std::int32_t y0 = std::max(t.Y - 1, 0), y1 = std::min(t.Y + 1, grid.Height() - 1);
        // Diagonal neighbours belong to the same body, so free cells at (3,3) and (4,4) are joined
        // even when (3,4) and (4,3) are blocked.
        for (std::int32_t nx = x0; nx <= x1; ++nx) {
          for (std::int32_t ny = y0; ny <= y1; ++ny) {
            auto& free = open[grid.Cell(nx, ny)];
            if (free == 0) continue;
            // Cleared when the tile is queued, not when it is read, so a tile bordering several
            // queued ones enters the queue once.
            free = 0;
            queue.emplace_back(nx, ny);
          }
        }
      }
      ++label;
    }
  }
}

// The waves leave the start (blocked or not) into the bodies of its free neighbours.
bool UnitBehaviour::IsWalledOff(const Tile& start, const Tile& dest, bool waterWalker) {
  // Needs the bodies already found, both tiles on the map and a free `dest`. With neighbours
  // labelled 0, 0 and -1, a destination in body 1 is walled off and one in body 0 is not.
  const auto& bodies = ground_->bodies[waterWalker ? 1 : 0];
  const CommonsEntity::Map::MapGrid grid(gameState.Map->Width, gameState.Map->Height);
  const std::int32_t target = bodies[grid.Cell(dest)];
  bool reached = false;
  ForEachNeighbour(gameState, start, [&](std::int32_t x, std::int32_t y) {
    reached = reached || bodies[grid.Cell(x, y)] == target;
  });
  return !reached;
}

// The answer depends on the cell and its ring only (terrain and environment resource), which no
// decision of a planning call changes, so each tile is asked once per behaviour.
bool UnitBehaviour::IsGroundBlockedKnown(const Tile& tile, bool waterWalker) {
  // Each slot holds -1 while unasked, 0 for free and 1 for blocked, separately for water walkers
  // and others.
  auto& known = ground_->blocked[waterWalker ? 1 : 0];
  const CommonsEntity::Map::MapGrid grid(gameState.Map->Width, gameState.Map->Height);
  if (known.size() != grid.Cells()) known.assign(grid.Cells(), -1);
  if (!grid.Contains(tile)) return IsTileBlockedForGroundMove(tile, waterWalker);
  auto& answer = known[grid.Cell(tile)];
  if (answer < 0) {
    answer = IsTileBlockedForGroundMove(tile, waterWalker) ? 1 : 0;
  } else if (kCheckGroundKnowledge && (answer == 1) != IsTileBlockedForGroundMove(tile, waterWalker)) {
    throw std::logic_error("the ground of " + tile.ToString() + " changed while the bots' unit behaviours kept it");
  }
  return answer == 1;
}

// The cache lives for one number of queued intents and one occupancy generation; a change in
// either drops all entries, because a moved unit can open or close tiles for others. The returned
// reference may be lost at the next call, so callers that go on asking keep a copy.
const std::vector<UnitBehaviour::Tile>& UnitBehaviour::CachedEndPoints(const Unit& unit, const Tile& start,
                                                                         bool teleport) const {
  const auto generation = Occupancy().Generation();
  if (endPointsPlan != intents.size() || endPointsGeneration != generation) {
    endPoints.clear();
    endPointsPlan = intents.size();
    endPointsGeneration = generation;
  }
  for (const auto& entry : endPoints) {
    if (entry.unit == &unit && entry.start == start && entry.teleport == teleport) return entry.tiles;
  }
  std::vector<Tile> tiles;
  // The teleport rules take no start tile, so here `start` only tells the cache entries apart.
  if (teleport) {
    for (const auto& path : CoreRules::TeleportUnitRules::GetAvaliableTeleportPosForUnit(gameState, unit)) {
      tiles.push_back(path.EndPoint);
    }
  } else {
    // reachablePaths is reused between calls, so its block lists are emptied first to keep
    // anything left in them out of this unit's answer.
    reachablePaths.BlockWaterTiles.clear();
    reachablePaths.BlockDeepWaterTiles.clear();
    tiles = reachablePaths.ReachableEndTiles(gameState, unit, start);
  }
  endPoints.push_back({&unit, start, teleport, std::move(tiles)});
  return endPoints.back().tiles;
}

std::vector<UnitBehaviour::Tile> UnitBehaviour::ReachableTiles(const Unit& unit, const Tile& start) const {
  return CachedEndPoints(unit, start, unit.RealAttribute->IsTeleportation);
}

// Asks for walking end points even for a unit that teleports. A unit born or already moved this
// round gets an empty list.
std::vector<UnitBehaviour::Tile> UnitBehaviour::WalkableTiles(const Unit& unit) const {
  if (unit.RoundData->IsBorn || unit.RoundData->IsMoved) return {};
  return CachedEndPoints(unit, unit.Position, false);
}

// Draws at random among the reachable tiles whose first unit is not an own one, without regard to
// where the unit was heading; `curDest` is only logged. Gives Tile::None, with no draw taken, when
// nothing is left.
UnitBehaviour::Tile UnitBehaviour::FindAlternativePathForUnit(const Unit& unit, const Tile& curDest) {
  const auto source = UnitSource(unit);
  AiLogger::Log(source, "Can't move to expected tile " + curDest.ToString() + " Trying to find alternative path");
  const auto reachable = ReachableTiles(unit, unit.RoundData->StartRoundPosition);
  std::vector<Tile> candidates;
  for (const auto& tile : reachable) {
    if (IsHasFriendUnitOnTile(tile)) continue;
    // Duplicates are dropped so that each tile has the same chance: a list of A, A, B draws
    // between A and B evenly.
    if (std::find(candidates.begin(), candidates.end(), tile) == candidates.end()) candidates.push_back(tile);
  }
  if (candidates.empty()) {
    AiLogger::Log(source, "WFR. Can't find alternative");
    return Tile::None;
  }
  const auto tile = candidates[static_cast<std::size_t>(
      Torvane::Core::RandomGenerator::GetRandom(static_cast<std::int32_t>(candidates.size())))];
  AiLogger::Log(source, "Alternative path tile = " + tile.ToString());
  return tile;
}

// Looks at terrain only, so the tile returned may be occupied. Blocked draws are removed from the
// list, which ends the loop after at most one draw per neighbour, with Tile::None if all were
// blocked.
UnitBehaviour::Tile UnitBehaviour::GetAvailableToMoveTileNearTile(const Unit& unit, const Tile& position) const {
  std::vector<Tile> around;
  ForEachNeighbour(gameState, position, [&](std::int32_t x, std::int32_t y) { around.emplace_back(x, y); });
  const bool waterWalker = IsWaterWalker(unit);
  while (!around.empty()) {
    const auto i = static_cast<std::size_t>(
        Torvane::Core::RandomGenerator::GetRandom(static_cast<std::int32_t>(around.size())));
    if (!IsTileBlockedForGroundMove(around[i], waterWalker)) return around[i];
    around.erase(around.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return Tile::None;
}

// Protecting units get no intent; leaving the list is what keeps later steps from moving them. The
// order of the others stays the same.
void UnitBehaviour::DoProtectCityAndRemoveFromList(Units& units) {
  std::erase_if(units, [this](const auto& unit) { return IsProtectingCity(*unit); });
}

// Protecting means standing in a city of the unit's own player while a foreign unit is on the same
// tile. An own city without an intruder does not hold the unit back.
bool UnitBehaviour::IsProtectingCity(const Unit& unit) const {
  const auto& occupied = Occupancy();
  const City* city = occupied.FirstStandingCity(unit.Position);
  if (city == nullptr || city->PlayerId != unit.PlayerId) return false;
  return occupied.FirstForeignUnit(unit.Position) != nullptr;
}

// The counterpart of IsProtectingCity for a city of another player: here a foreign unit on the
// tile rules the capture out.
bool UnitBehaviour::IsUnitCanCaptureEnemyCity(const Unit& unit) const {
  const auto& occupied = Occupancy();
  const City* city = occupied.FirstStandingCity(unit.Position);
  if (city == nullptr || city->PlayerId == unit.PlayerId) return false;
  return occupied.FirstForeignUnit(unit.Position) == nullptr;
}

// The game type decides between destroying and capturing. Only the unit's round data is marked;
// the city itself stays unchanged in the planning state.
void UnitBehaviour::CaptureCity(Unit& unit) {
  if (gameState.GameInfo->TypeGame == Enums::GameTypeEnum::AttackLand) {
    AiLogger::Log(UnitSource(unit), "destroy city");
    intents.push_back(std::make_shared<CommonsEntity::Intents::Items::DestroyCityIntent>(unit.Id, unit.Position));
    unit.RoundData->IsDestroyCity = true;
  } else {
    AiLogger::Log(UnitSource(unit), "capture city");
    intents.push_back(std::make_shared<CommonsEntity::Intents::Items::CaptureIntent>(unit.Id, unit.Position));
    unit.RoundData->IsCaptureCity = true;
  }
}

bool UnitBehaviour::IsCanCaptureRuin(const Unit& unit) const {
  if (CellOf(gameState, unit.Position).ResourceType != ResourceTypeEnum::Ruins) return false;
  std::shared_ptr<Unit> enemy;
  // The occupancy knows "foreign" only from this bot's side, so a unit of another player is
  // answered by the general query with that unit's own player. `enemy` only receives that query's
  // result and is not read.
  if (unit.PlayerId == player.Id()) return Occupancy().FirstForeignUnit(unit.Position) == nullptr;
  return !GameStateExtention::HasEnemyUnitOnTile(gameState, unit.PlayerId, unit.Position, enemy, true);
}

void UnitBehaviour::CaptureRuinAction(Unit& unit) {
  AiLogger::Log(UnitSource(unit), "capturing ruin...");
  // The engine draws the reward with the seed it issued for the turn, whatever the intent says.
  const auto seed = player.Player->RoundData->SeedReward;
  auto intent = std::make_shared<CommonsEntity::Intents::Items::ExploreRuinsIntent>();
  intent->PlayerId = unit.PlayerId;
  intent->UnitId = unit.Id;
  intent->Target = unit.Position;
  intent->SeedReward = seed;
  intents.push_back(std::move(intent));
  unit.RoundData->IsExploreRuins = true;
  // The reward is applied to the planning state with the same seed the intent carries, so
  // decisions made later in this plan can count on it.
  CoreRules::ExploreRuinRules::TakeReward(gameState, *player.Player, seed);
  // Clearing the resource keeps the bot's other units from heading for or exploring the same ruin,
  // since GetRuinsNearUnit and IsCanCaptureRuin both read it.
  gameState.Map->MapCells.Get(unit.Position)->ResourceType = ResourceTypeEnum::None;
}

namespace {

// The first of the tiles (in their order) nearest to `to`; Tile::None when there are none.
// Tile::Distance truncates the straight distance, so a tile is nearer than the best so far
// (d < bestDistance) exactly when its squared distance is below bestDistance squared: the
// square root is taken only for a new best.
template <class Tiles, class Keep>
Tile Nearest(const Tiles& tiles, const Tile& to, Keep&& keep) {
  // For example, a best tile at offset (3,3) has distance 4, so `below` is 16: a tile at (4,0) has
  // 16 and is passed over, while one at (3,2) has 13, wins, and lowers `below` to 9.
  Tile best = Tile::None;
  std::int64_t below = 0;  // bestDistance squared
  for (const auto& tile : tiles) {
    if (best != Tile::None) {
      const std::int64_t dx = static_cast<std::int64_t>(tile.X) - to.X, dy = static_cast<std::int64_t>(tile.Y) - to.Y;
      if (dx * dx + dy * dy >= below) continue;
    }
    // The filter runs after the distance test, so it is asked only about tiles that would become
    // the new best.
    if (!keep(tile)) continue;
    best = tile;
    const std::int64_t bestDistance = tile.Distance(to);
    below = bestDistance * bestDistance;
  }
  return best;
}

// Every tile qualifies here, so Tile::None comes back only for an empty collection.
template <class Tiles>
Tile Nearest(const Tiles& tiles, const Tile& to) {
  return Nearest(tiles, to, [](const Tile&) { return true; });
}

}  // namespace

// FindClosestWaterTile and FindClosestFreeGroundTile on plain lists of the same land fill.
void UnitBehaviour::MoveToWaterTile(Unit& unit) {
  std::vector<Tile> landTiles, coastWater;
  CoreRules::AreasDeterminate(gameState).SplitLandArea(unit.Position, landTiles, coastWater);
  // Without coast water this is Tile::None, which MoveToTile refuses, so the fallback below also
  // covers land with no shore.
  const auto water = Nearest(coastWater, unit.Position);
  if (MoveToTile(unit, water)) {
    AiLogger::Log(UnitSource(unit), "Moved to water tile " + water.ToString());
    return;
  }
  const auto& occupied = Occupancy();
  // The unit's own tile is occupied by the unit itself and so never chosen; otherwise MoveToTile
  // would report success without moving.
  const auto free = Nearest(landTiles, unit.Position, [&](const Tile& t) { return IsFreeGroundTile(occupied, t); });
  if (free == Tile::None) {
    AiLogger::Log(UnitSource(unit), "WFR. Can't find free tile near water");
    return;
  }
  AiLogger::Log(UnitSource(unit), "moving to closest water  " + water.ToString() + "  in " + free.ToString());
  if (!MoveToTile(unit, free)) AiLogger::Log(UnitSource(unit), "WFR. Can't move to " + free.ToString());
}

// Also fills `landTiles` with the land around `position`, the input FindClosestFreeGroundTile
// needs.
UnitBehaviour::Tile UnitBehaviour::FindClosestWaterTile(const Tile& position, TileSet& landTiles) const {
  TileSet coastWater;
  CoreRules::AreasDeterminate(gameState).SplitLandArea(position, landTiles, coastWater);
  return Nearest(coastWater, position);
}

// Distance is measured from `unitPos`; with no free tile the result is Tile::None.
UnitBehaviour::Tile UnitBehaviour::FindClosestFreeGroundTile(const Tile&, const TileSet& landsTiles,
                                                              const Tile& unitPos) const {
  return Nearest(GetNearestFreeGroundTile(landsTiles), unitPos);
}

// Returns every free tile of the set, not one; picking the nearest is left to the caller.
TileSet UnitBehaviour::GetNearestFreeGroundTile(const TileSet& landsTiles) const {
  TileSet free;
  const auto& occupied = Occupancy();
  for (const auto& tile : landsTiles) {
    if (IsFreeGroundTile(occupied, tile)) free.Add(tile);
  }
  return free;
}

// Free means land with no city and no unit of any player, own ones included.
bool UnitBehaviour::IsFreeGroundTile(const Utils::TileOccupancy& occupied, const Tile& tile) const {
  return CellExtention::IsLand(CellOf(gameState, tile)) && !occupied.HasCity(tile) && occupied.FirstUnit(tile) == nullptr;
}

// Searches the rings from 1 up to the unit's Speed, so a ruin under the unit is not reported.
// Speed is used as a plain tile distance: terrain may still keep the ruin out of reach this turn,
// and MoveToTile then only brings the unit closer or fails.
UnitBehaviour::Tile UnitBehaviour::GetRuinsNearUnit(const Unit& unit) const {
  Tile found = Tile::None;
  CoreRules::AroundTilesRules::ForEachAroundTile(
      unit.Position.X, unit.Position.Y, 1, unit.RealAttribute->Speed, gameState.Map->Width, gameState.Map->Height,
      [&](std::int32_t x, std::int32_t y) {
        // The walk cannot be stopped early, so the test on `found` keeps the first ruin met.
        if (found == Tile::None && CellOf(gameState, Tile(x, y)).ResourceType == ResourceTypeEnum::Ruins) {
          found = Tile(x, y);
        }
      });
  return found;
}

// Health is not looked at here: each unit passed in that has not acted yet gets a heal intent, so
// the choice of units is the caller's.
void UnitBehaviour::DoHealIfNeed(const Units& units) {
  for (const auto& unit : units) {
    if (RailsExtention::IsDidAction(*unit)) continue;
    AiLogger::Log("UnitsAction", "Heal unit = " + unit->Position.ToString());
    auto intent = std::make_shared<CommonsEntity::Intents::Items::HealUnitIntent>(*unit);
    intent->PlayerId = unit->PlayerId;
    intents.push_back(std::move(intent));
  }
}

}  // namespace Torvane::CoreGameLogic::AILogic::UnitsActions
