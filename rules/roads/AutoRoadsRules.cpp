/*
 * Gives cities automatic roads for players who have researched them: to one of the city's ports if
 * possible, otherwise to the player's other city with the shortest path. Calculate walks the
 * players, asks IsCreateAutoRoad about each city in turn, and writes the first road found into the
 * map, the cities and the event list. The searching methods only read the state; they mask the
 * tiles a road may not cross and leave the route to PathFinder. An empty path means that no road
 * can be built.
 */
#include "rules/roads/AutoRoadsRules.h"

#include <algorithm>
#include <cstdlib>

#include "model/phase_events/BasePhaseEvent.h"
#include "model/phase_events/items/CreateAutoRoadPhaseEvent.h"
#include "model/state/city/City.h"
#include "model/state/city/CityRoad.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapQueries.h"
#include "model/state/player/Player.h"
#include "rules/geometry/PathFinder.h"
#include "rules/roads/RoadsRules.h"
#include "rules/tiles/TileActionAvailableChecker.h"

namespace Torvane::CoreGameLogic::CoreRules {

namespace {
using namespace CommonsEntity::CoreGame;
using CommonsEntity::PhaseEvents::Items::TypeTargetEndRoad;
using CoreGameEnums::BuildingTypeEnum;

// A map-sized mask of the tiles a road may not cross.
class BlockedMask {
 public:
  explicit BlockedMask(const CommonsEntity::Map::MapData& map) : height_(map.Height), blocked_(Size(map), false) {}
  void Add(const TileSet& tiles) {
    for (const auto& tile : tiles) {
      // A negative coordinate would become a huge index once cast to std::size_t, so such tiles
      // are left out.
      if (tile.X >= 0 && tile.Y >= 0) blocked_[Index(tile)] = true;
    }
  }
  bool operator()(const Tile& tile) const { return blocked_[Index(tile)]; }

 private:
  static std::size_t Size(const CommonsEntity::Map::MapData& map) {
    return static_cast<std::size_t>(map.Width) * static_cast<std::size_t>(map.Height);
  }
  std::size_t Index(const Tile& tile) const {
    // Tiles are stored column by column: with a height of 10, tile (3, 4) is at 3 * 10 + 4 = 34.
    return static_cast<std::size_t>(tile.X) * static_cast<std::size_t>(height_) + static_cast<std::size_t>(tile.Y);
  }
  std::int32_t height_;
  std::vector<bool> blocked_;
};

bool HasRoadOfKind(const City& city, TypeTargetEndRoad kind) {
  return std::any_of(city.Roads.begin(), city.Roads.end(), [kind](const auto& road) { return road->TypeEnd == kind; });
}

std::vector<Tile> FindPath(const GameState& state, const Tile& from, const Tile& to, PathFinder::Predicate blocked) {
  PathFinder finder(*state.Map, from, to, std::move(blocked));
  return finder.GetPathBetweenTiles();
}
}  // namespace

AutoRoadsRules::EventList AutoRoadsRules::Calculate(ServerGameState& state, CalculateLog*) {
  EventList events;
  for (const auto& [playerId, player] : state.Players) {
    if (player->TypePlayer == TypePlayerEnum::CityBot) continue;
    if (!TileActionAvailableChecker::IsRoadsTechnologyResearched(*player)) continue;
    for (const auto& [cityId, city] : player->Cities) {
      RoadPtr road;
      if (!IsCreateAutoRoad(state, *player, *city, road)) continue;
      for (const auto& tile : road->Tiles) state.Map->MapCells.Get(tile)->HaveRoad = true;
      city->Roads.push_back(road);
      if (road->TypeEnd == TypeTargetEndRoad::City) {
        // Both cities share the one road object. The target then counts as having a road of kind
        // City too, so it will not start one of its own in BuildRoadToCity.
        if (const auto* target = player->Cities.RawDictionary().Find(road->IdTarget)) (*target)->Roads.push_back(road);
      }
      events.push_back(std::make_shared<CommonsEntity::PhaseEvents::Items::CreateAutoRoadPhaseEvent>(player->Id, road));
      // Runs after the tiles and both cities' lists hold the new road, so that the connections are
      // worked out with it included.
      RoadsRules::UpdateCitiesConnection(state, *player);
      // At most one new road per player in a call; the player's remaining cities have to wait for
      // a later call.
      break;
    }
  }
  return events;
}

bool AutoRoadsRules::IsCreateAutoRoad(const GameState& state, const Player& player, const City& city, RoadPtr& road) {
  // The order is the priority: a road to another city is searched for only when no port road can
  // be made.
  return BuildRoadToPort(state, city, road) || BuildRoadToCity(state, player, city, road);
}

bool AutoRoadsRules::BuildRoadToPort(const GameState& state, const City& city, RoadPtr& road) {
  if (HasRoadOfKind(city, TypeTargetEndRoad::Port)) return false;
  BlockedMask blocked(*state.Map);
  bool maskReady = false;
  for (const auto& [id, building] : city.Buildings) {
    if (building->TypeBuilding != BuildingTypeEnum::Port) continue;
    const Tile& port = building->Position;
    // A port in the 3x3 block around the city needs no road: for a city at (5, 5), a port at (6,
    // 4) is skipped and one at (7, 5) is not.
    if (std::abs(port.X - city.Position.X) <= 1 && std::abs(port.Y - city.Position.Y) <= 1) continue;
    // The mask is filled at most once per call, and only when some port is far enough away to need
    // a path search.
    if (!maskReady) {
      blocked.Add(CommonsEntity::Map::MapDataExtention::GetAllBlockRoadCells(*state.Map));
      maskReady = true;
    }
    // A port stands on water, which roads may not cross: the road may end on the port's own tile.
    auto path =
        FindPath(state, city.Position, port, [&](const Tile& tile) { return !(tile == port) && blocked(tile); });
    if (path.empty()) continue;
    // The first port in table order that can be reached wins, even when a later one is nearer.
    road = std::make_shared<CityRoad>(city.Id(), building->Id, TypeTargetEndRoad::Port, std::move(path));
    return true;
  }
  return false;
}

bool AutoRoadsRules::BuildRoadToCity(const GameState& state, const Player& player, const City& city, RoadPtr& road) {
  if (HasRoadOfKind(city, TypeTargetEndRoad::City)) return false;
  const Paths paths = GetPathesToOtherCities(state, player, city);
  if (paths.empty()) return false;
  auto [target, path] = GetShortPath(paths);
  road = std::make_shared<CityRoad>(city.Id(), target, TypeTargetEndRoad::City, std::move(path));
  return true;
}

AutoRoadsRules::Paths AutoRoadsRules::GetPathesToOtherCities(const GameState& state, const Player& player,
                                                             const City& city) {
  BlockedMask blocked(*state.Map);
  // Roads between cities keep out of other players' territory; the mask for port roads has no such
  // limit.
  blocked.Add(GetOtherPlayersTiles(state, player));
  blocked.Add(CommonsEntity::Map::MapDataExtention::GetAllBlockRoadCells(*state.Map));
  Paths paths;
  for (const auto& [id, other] : player.Cities) {
    if (other.get() == &city) continue;
    auto path = FindPath(state, city.Position, other->Position, [&blocked](const Tile& tile) { return blocked(tile); });
    if (!path.empty()) paths.emplace_back(id, std::move(path));
  }
  return paths;
}

std::pair<Common::Guid, std::vector<AutoRoadsRules::Tile>> AutoRoadsRules::GetShortPath(const Paths& paths) {
  // The list must not be empty; BuildRoadToCity returns before this call when it is. Only a
  // strictly shorter path replaces the best one, so ties go to the earlier city: of lengths 7, 4
  // and 4 the second is taken.
  const auto* best = &paths.front();
  for (const auto& entry : paths) {
    if (entry.second.size() < best->second.size()) best = &entry;
  }
  return *best;
}

TileSet AutoRoadsRules::GetOtherPlayersTiles(const GameState& state, const Player& player) {
  TileSet tiles;
  for (const auto& [id, other] : state.Players) {
    if (other.get() != &player) tiles.Add(other->OwnedTerritory);
  }
  return tiles;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
