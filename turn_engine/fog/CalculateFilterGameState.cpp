/*
 * Builds the match state handed to one viewer. A set of visible tiles is chosen first, and the map
 * and every other player are then cut down by that same set, so the two agree on what is in sight.
 * Other players are deep copied before anything is removed from them, which leaves the source
 * untouched.
 */
#include "turn_engine/fog/CalculateFilterGameState.h"

#include "data_keepers/serialize/BinarySerialization.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "rules/utils/CalculateUtils.h"

namespace Torvane::CoreGameLogic::CoreRules {

using namespace CommonsEntity::CoreGame;
using CommonsEntity::Map::Cell;
using CommonsEntity::Map::MapData;
using Torvane::Utils::Serializable::BinarySerialization;

namespace {

// The grid keeps its full size whatever the sight: on a 3 by 2 map with one visible tile, one cell
// comes from the source and the other five are blank.
std::shared_ptr<MapData> FilteredMap(const MapData& source, const TileSet& visible) {
  auto map = std::make_shared<MapData>();
  map->MapSize = source.MapSize;
  map->Preset = source.Preset;
  map->MaxPlayerCount = source.MaxPlayerCount;
  map->Width = source.Width;
  map->Height = source.Height;
  map->RaidsSpotTiles = source.RaidsSpotTiles;
  map->MapCells.Init(source.Width, source.Height);
  for (std::int32_t x = 0; x < source.Width; ++x) {
    for (std::int32_t y = 0; y < source.Height; ++y) {
      const Tile tile(x, y);
      // A hidden tile gets a cell of its own: Unknown terrain, nothing on it.
      map->MapCells.SetCell(x, y, visible.Contains(tile) ? source.MapCells.Get(tile) : std::make_shared<Cell>());
    }
  }
  map->CapitalPositions = source.CapitalPositions;
  map->CityPositions = source.CityPositions;
  return map;
}

}  // namespace

std::shared_ptr<GameState> CalculateFilterGameState::Calculate(const ServerGameState& state, const PlayerId& viewer,
                                                               bool isFilter) {
  const Player& me = *state.Players.At(viewer);
  const bool seeAll = !isFilter || state.GameInfo->DisabledFog;
  // Lifting the filter only widens the tile set: other players still go through GetFilteredPlayer
  // and come out as copies.
  const TileSet visible = seeAll ? CalculateUtils::GetAllTilesForMap(*state.Map) : me.VisibleTerritory;

  auto answer = std::make_shared<GameState>();
  answer->IdBattle = state.IdBattle;
  answer->GameSettings = state.GameSettings;
  answer->TurnInfo = state.TurnInfo;
  answer->GameInfo = state.GameInfo;
  answer->PhaseData = state.PhaseData;
  answer->Map = FilteredMap(*state.Map, visible);
  for (const auto& [id, player] : state.Players) {
    answer->Players.Add(id, id == viewer ? player : GetFilteredPlayer(player, visible));
  }
  return answer;
}

std::shared_ptr<Player> CalculateFilterGameState::GetFilteredPlayer(const std::shared_ptr<Player>& player,
                                                                    const TileSet& visible) {
  // The record is copied whole, then both collections are emptied and refilled from the source,
  // since only cities and units are filtered here.
  auto copy = BinarySerialization::GetCopy(player);
  copy->Units.Clear();
  copy->Cities.Clear();
  for (const auto& [id, city] : player->Cities) {
    // The city's own Position decides; seeing other tiles around it does not bring it in.
    if (visible.Contains(city->Position)) copy->Cities.Add(id, BinarySerialization::GetCopy(city));
  }
  for (const auto& [id, unit] : player->Units) {
    if (visible.Contains(unit->Position)) copy->Units.Add(id, BinarySerialization::GetCopy(unit));
  }
  return copy;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
