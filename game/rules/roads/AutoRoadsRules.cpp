#include "rules/roads/AutoRoadsRules.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "model/phase_events/BasePhaseEvent.h"
#include "model/phase_events/items/CreateAutoRoadPhaseEvent.h"
#include "model/state/city/City.h"
#include "model/state/city/CityRoad.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapGrid.h"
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

bool HasRoadOfKind(const City& city, TypeTargetEndRoad kind) {
  return std::any_of(city.Roads.begin(), city.Roads.end(), [kind](const auto& road) { return road->TypeEnd == kind; });
}

std::vector<Tile> FindPath(const GameState& state, const Tile& from, const Tile& to, PathFinder::Predicate blocked) {
  PathFinder finder(*state.Map, from, to, std::move(blocked));
  return finder.GetPathBetweenTiles();
}
}  // namespace

// The tiles a road may not cross, one byte a tile (x * height + y): the map's water, hills,
// mountains and great trees, found once for the whole calculation (laying roads changes none
// of them), and for city roads also the land of every other player, found once for each
// player (only a laid road ends a player's search, and it changes nobody's land).
class AutoRoadsRules::BlockedTiles {
 public:
  using Mask = std::vector<std::uint8_t>;

  explicit BlockedTiles(const CommonsEntity::Map::MapData& map)
      : map_(map), grid_(map.Width, map.Height) {}

  const Mask& Terrain() {
    if (!terrainReady_) {
      terrain_.assign(grid_.Cells(), 0);
      for (std::int32_t x = 0; x < map_.Width; ++x) {
        for (std::int32_t y = 0; y < map_.Height; ++y) {
          const auto& cell = map_.MapCells.Get(Tile(x, y));
          if (cell && CommonsEntity::Map::MapDataExtention::IsBlockRoadCell(*cell)) terrain_[Index(Tile(x, y))] = 1;
        }
      }
      terrainReady_ = true;
    }
    return terrain_;
  }

  const Mask& ForCityRoads(const GameState& state, const Player& player) {
    if (cityRoadsOf_ != &player) {
      cityRoads_ = Terrain();
      for (const auto& tile : AutoRoadsRules::GetOtherPlayersTiles(state, player)) {
        if (grid_.Contains(tile)) cityRoads_[Index(tile)] = 1;
      }
      cityRoadsOf_ = &player;
    }
    return cityRoads_;
  }

  std::size_t Index(const Tile& tile) const { return grid_.Cell(tile); }

 private:
  const CommonsEntity::Map::MapData& map_;
  CommonsEntity::Map::MapGrid grid_;
  bool terrainReady_ = false;
  Mask terrain_;
  const Player* cityRoadsOf_ = nullptr;
  Mask cityRoads_;
};

AutoRoadsRules::EventList AutoRoadsRules::Calculate(ServerGameState& state, CalculateLog*) {
  EventList events;
  BlockedTiles blocked(*state.Map);
  for (const auto& [playerId, player] : state.Players) {
    if (player->TypePlayer == TypePlayerEnum::CityBot) continue;
    if (!TileActionAvailableChecker::IsRoadsTechnologyResearched(*player)) continue;
    for (const auto& [cityId, city] : player->Cities) {
      RoadPtr road;
      if (!IsCreateAutoRoad(state, *player, *city, blocked, road)) continue;
      for (const auto& tile : road->Tiles) state.Map->MapCells.Get(tile)->HaveRoad = true;
      city->Roads.push_back(road);
      if (road->TypeEnd == TypeTargetEndRoad::City) {
        if (const auto* target = player->Cities.RawDictionary().Find(road->IdTarget)) (*target)->Roads.push_back(road);
      }
      events.push_back(std::make_shared<CommonsEntity::PhaseEvents::Items::CreateAutoRoadPhaseEvent>(player->Id, road));
      RoadsRules::UpdateCitiesConnection(state, *player);
      break;
    }
  }
  return events;
}

bool AutoRoadsRules::IsCreateAutoRoad(const GameState& state, const Player& player, const City& city,
                                      BlockedTiles& blocked, RoadPtr& road) {
  return BuildRoadToPort(state, city, blocked, road) || BuildRoadToCity(state, player, city, blocked, road);
}

bool AutoRoadsRules::BuildRoadToPort(const GameState& state, const City& city, BlockedTiles& blocked, RoadPtr& road) {
  if (HasRoadOfKind(city, TypeTargetEndRoad::Port)) return false;
  for (const auto& [id, building] : city.Buildings) {
    if (building->TypeBuilding != BuildingTypeEnum::Port) continue;
    const Tile& port = building->Position;
    if (std::abs(port.X - city.Position.X) <= 1 && std::abs(port.Y - city.Position.Y) <= 1) continue;
    // A port stands on water, which roads may not cross: the road may end on the port's own tile.
    const auto& terrain = blocked.Terrain();
    auto path = FindPath(state, city.Position, port,
                         [&](const Tile& tile) { return !(tile == port) && terrain[blocked.Index(tile)] != 0; });
    if (path.empty()) continue;
    road = std::make_shared<CityRoad>(city.Id(), building->Id, TypeTargetEndRoad::Port, std::move(path));
    return true;
  }
  return false;
}

bool AutoRoadsRules::BuildRoadToCity(const GameState& state, const Player& player, const City& city,
                                     BlockedTiles& blocked, RoadPtr& road) {
  if (HasRoadOfKind(city, TypeTargetEndRoad::City)) return false;
  const Paths paths = GetPathesToOtherCities(state, player, city, blocked);
  if (paths.empty()) return false;
  auto [target, path] = GetShortPath(paths);
  road = std::make_shared<CityRoad>(city.Id(), target, TypeTargetEndRoad::City, std::move(path));
  return true;
}

AutoRoadsRules::Paths AutoRoadsRules::GetPathesToOtherCities(const GameState& state, const Player& player,
                                                             const City& city, BlockedTiles& blocked) {
  // One finder from the city serves every other city: each GetPathTo answers, and draws, as a
  // search made for that city alone (the mask does not change in between). It is made at the
  // first other city, so that a player's only city is never searched from, as before.
  const auto& mask = blocked.ForCityRoads(state, player);
  std::optional<PathFinder> finder;
  Paths paths;
  for (const auto& [id, other] : player.Cities) {
    if (other.get() == &city) continue;
    if (!finder) {
      finder.emplace(*state.Map, city.Position, [&mask, &blocked](const Tile& tile) { return mask[blocked.Index(tile)] != 0; });
    }
    auto path = finder->GetPathTo(other->Position);
    if (!path.empty()) paths.emplace_back(id, std::move(path));
  }
  return paths;
}

std::pair<Common::Guid, std::vector<AutoRoadsRules::Tile>> AutoRoadsRules::GetShortPath(const Paths& paths) {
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
