#include "turn_engine/fog/CalculateFilterGameState.h"

#include "data_keepers/serialize/BinarySerialization.h"
#include "model/state/city/City.h"
#include "model/state/city/CityRoad.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/unit/Unit.h"
#include "rules/utils/CalculateUtils.h"

namespace Torvane::CoreGameLogic::CoreRules {

using namespace CommonsEntity::CoreGame;
using Common::IO::Serialize::MakeRecord;
using CommonsEntity::Map::Cell;
using CommonsEntity::Map::MapData;
using Torvane::Utils::Serializable::BinarySerialization;

namespace {

// The tiles of `tiles` that are in `known`, in their order.
std::vector<Tile> Known(const std::vector<Tile>& tiles, const TileSet& known) {
  std::vector<Tile> answer;
  for (const Tile& t : tiles) {
    if (known.Contains(t)) answer.push_back(t);
  }
  return answer;
}

std::shared_ptr<MapData> FilteredMap(const MapData& source, const TileSet& visible, const TileSet& explored) {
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
  // The city sites and capitals where the viewer has been or looks now; the others would show
  // where every tribe starts.
  map->CapitalPositions = Known(source.CapitalPositions, explored);
  map->CityPositions = Known(source.CityPositions, explored);
  return map;
}

}  // namespace

std::shared_ptr<GameState> CalculateFilterGameState::Calculate(const ServerGameState& state, const PlayerId& viewer,
                                                               bool isFilter) {
  const Player& me = *state.Players.At(viewer);
  const bool seeAll = !isFilter || state.GameInfo->DisabledFog;
  const TileSet visible = seeAll ? CalculateUtils::GetAllTilesForMap(*state.Map) : me.VisibleTerritory;
  TileSet explored = visible;
  if (!seeAll) explored.Add(me.ExploredTerritory);

  auto answer = std::make_shared<GameState>();
  answer->IdBattle = state.IdBattle;
  answer->GameSettings = state.GameSettings;
  answer->TurnInfo = state.TurnInfo;
  answer->GameInfo = state.GameInfo;
  answer->PhaseData = state.PhaseData;
  answer->Map = FilteredMap(*state.Map, visible, explored);
  for (const auto& [id, player] : state.Players) {
    answer->Players.Add(id, id == viewer || !isFilter ? player : GetFilteredPlayer(player, visible));
  }
  return answer;
}

std::shared_ptr<Player> CalculateFilterGameState::GetFilteredPlayer(const std::shared_ptr<Player>& player,
                                                                    const TileSet& visible) {
  const Player& source = *player;
  auto copy = MakeRecord<Player>();
  copy->Id = source.Id;
  copy->Index = source.Index;
  copy->PlayerName = source.PlayerName;
  copy->TypePlayer = source.TypePlayer;
  copy->Tribe = source.Tribe;
  copy->IsOnline.Set(source.IsOnline.Get());
  copy->ResultGameData = BinarySerialization::GetCopy(source.ResultGameData);
  copy->StatisticsManager = BinarySerialization::GetCopy(source.StatisticsManager);
  copy->BotData = BinarySerialization::GetCopy(source.BotData);
  if (source.PlayerStartData) {
    // What a player's card shows of another: its name and rating, not its deck or start grants.
    copy->PlayerStartData = MakeRecord<PlayerStartBattleData>();
    copy->PlayerStartData->Name = source.PlayerStartData->Name;
    copy->PlayerStartData->EloRating = source.PlayerStartData->EloRating;
    copy->PlayerStartData->DefaultTribe = source.PlayerStartData->DefaultTribe;
  }
  for (const Tile& t : source.OwnedTerritory) {
    if (visible.Contains(t)) copy->OwnedTerritory.Add(t);
  }
  for (const auto& [id, city] : source.Cities) {
    if (!visible.Contains(city->Position)) continue;
    copy->Cities.Add(id, GetVisibleCity(city, source, visible));
    if (id == source.IdCapitalCity) copy->IdCapitalCity = id;
  }
  for (const auto& [id, unit] : source.Units) {
    if (!visible.Contains(unit->Position)) continue;
    copy->Units.Add(id, GetVisibleUnit(unit));
    if (id == source.IdLeaderUnit) copy->IdLeaderUnit = id;
  }
  return copy;
}

std::shared_ptr<Unit> CalculateFilterGameState::GetVisibleUnit(const std::shared_ptr<Unit>& unit) {
  auto copy = BinarySerialization::GetCopy(unit);
  // What the unit did this round stays hidden. Its round start is given as the tile and form
  // the viewer sees it in (in the planning phase they are the round start): every walk rule reads
  // a rival's round-start tile (it ends a walk), and a viewer without it would offer walks the
  // engine refuses; where it came from stays unknown.
  copy->RoundData = MakeRecord<UnitRoundData>();
  copy->RoundData->StartRoundPosition = unit->Position;
  copy->RoundData->StartRoundTypeUnit = unit->UnitType;
  copy->DefinedBehaviour = MakeRecord<PreDefinedBehaviour>();
  return copy;
}

std::shared_ptr<City> CalculateFilterGameState::GetVisibleCity(const std::shared_ptr<City>& source, const Player& owner,
                                                               const TileSet& visible) {
  const City& city = *source;
  auto copy = BinarySerialization::GetCopy(source);
  copy->RoundData = MakeRecord<CityRoundData>();
  copy->UnReceivedRewardOnLevels.Clear();
  for (const auto& [id, building] : city.Buildings) {
    if (!visible.Contains(building->Position)) copy->Buildings.Remove(id);
  }
  TileSet territory, extended;
  for (const Tile& t : city.Territory) {
    if (visible.Contains(t)) territory.Add(t);
  }
  for (const Tile& t : city.ExtendedTerritory) {
    if (visible.Contains(t)) extended.Add(t);
  }
  copy->Territory = territory;
  copy->ExtendedTerritory = extended;
  std::erase_if(copy->Roads, [&](const std::shared_ptr<CityRoad>& road) {
    for (const Tile& t : road->Tiles) {
      if (!visible.Contains(t)) return true;
    }
    return false;
  });
  copy->Units.Clear();
  for (const Common::Guid& id : city.Units) {
    std::shared_ptr<Unit> unit;
    if (owner.Units.TryGetValue(id, unit) && visible.Contains(unit->Position)) copy->Units.Add(id);
  }
  return copy;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
