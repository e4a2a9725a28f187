/*
 * Turns a live match into a saved land record and turns a saved map back into a playable one. On
 * the way out, GameStateConvertor picks the player, then has the map, the cities and the statistic
 * converted in turn and hangs them on one record. On the way back, LandMapToGameMap builds an
 * empty grid and places the listed cells on it. No state is kept between calls: the converters
 * fill a newly made record, and cell values pass through one shared template in both directions.
 */
#include "rules/lands/LandStateConvertor.h"

#include <algorithm>
#include <stdexcept>

#include "model/meta_types/RankCalculatorRules.h"
#include "model/state/player/Player.h"
#include "rules/cities/CityPopulationExtension.h"
#include "rules/economy/CoinRules.h"

namespace Torvane::CoreGameLogic::LandsRules {

using CommonsEntity::Lands::BuildingLandData;
using CommonsEntity::Lands::CityLandData;
using CommonsEntity::Lands::LandCell;
using CommonsEntity::Lands::MapLandData;
using CommonsEntity::Map::Cell;
using CommonsEntity::Map::MapData;
using Common::IO::Serialize::MakeRecord;

namespace {

// The seven values a match cell and a saved cell share.
template <class From, class To>
void CopyLandCellValues(const From& from, To& to) {
  // Works in both directions because the two cell types use the same member names, so a value
  // added here must exist in both. Coordinates are left out: only the saved cell gets X and Y,
  // from its caller.
  to.TerrainTypeCell = from.TerrainTypeCell;
  to.EnviromentResourceType = from.EnviromentResourceType;
  to.ResourceType = from.ResourceType;
  to.DecorationId = from.DecorationId;
  to.DecorationAngle = from.DecorationAngle;
  to.Height = from.Height;
  to.HaveRoad = from.HaveRoad;
}

}  // namespace

std::shared_ptr<CommonsEntity::Lands::RaidLandCoreData> LandStateConvertor::GameStateConvertor(
    const CommonsEntity::CoreGame::GameState& state) {
  std::shared_ptr<CommonsEntity::CoreGame::Player> player;
  // Null entries are skipped, and the first User in the order of Players wins; later ones are
  // ignored.
  for (const auto& [id, each] : state.Players) {
    if (each && each->TypePlayer == CommonsEntity::CoreGame::TypePlayerEnum::User) {
      player = each;
      break;
    }
  }
  // Both checks come before any record is made, so a failing call leaves nothing half built.
  if (!player) throw std::invalid_argument("the match has no human player");
  if (!state.Map) throw std::invalid_argument("the match has no map");
  auto data = MakeRecord<CommonsEntity::Lands::RaidLandCoreData>();
  data->Map = GameMapToLandMap(*state.Map);
  std::vector<std::shared_ptr<CommonsEntity::CoreGame::City>> cities;
  for (const auto& [id, city] : player->Cities) cities.push_back(city);
  data->Cities = ConvertCities(cities);
  // Without start data or unit levels the base still gets a default record rather than a null.
  data->UnitsLevels = player->PlayerStartData && player->PlayerStartData->UnitsLevels
                          ? player->PlayerStartData->UnitsLevels
                          : MakeRecord<CommonsEntity::MetaGame::UnitsLevelEntity>();
  CalculateLandStatistic(*data, *player, state);
  return data;
}

// Fills a local record and attaches it to the data last, so an exception on the way leaves the
// data's previous statistic in place. A part of the match that is absent leaves its values at the
// record's defaults.
void LandStateConvertor::CalculateLandStatistic(CommonsEntity::Lands::RaidLandCoreData& data,
                                                const CommonsEntity::CoreGame::Player& player,
                                                const CommonsEntity::CoreGame::GameState& state) {
  auto statistic = MakeRecord<CommonsEntity::Lands::LandStatistic>();
  // A player without start data is ranked as if rated 0.
  const std::int32_t elo = player.PlayerStartData ? player.PlayerStartData->EloRating : 0;
  if (state.GameSettings && state.GameSettings->Meta && state.GameSettings->Meta->Ranks)
    statistic->PlayerRank = MetaGame::RankCalculatorRules::GetRankLevelForELO(elo, *state.GameSettings->Meta->Ranks);
  statistic->PlayerTechnologies = player.Technologies.List();
  statistic->CountCity = static_cast<std::int32_t>(player.Cities.Count());
  if (player.StatisticsManager) {
    statistic->AllCoinPerGame = player.StatisticsManager->AccumulatedCoins;
    statistic->AllFoodPerGame = player.StatisticsManager->AccumulatedFoods;
  }
  statistic->CoinPerRound = CoreGameLogic::CoreRules::EconomicRules::CoinRules::GetCountCoinsPerRound(state, player);
  if (state.Map) {
    statistic->MapWidth = state.Map->Width;
    statistic->MapHeight = state.Map->Height;
  }
  for (const auto& [id, city] : player.Cities) {
    if (!city) continue;
    const std::int32_t level = city->Level.Get();
    // Find gives null for a level not counted yet, so the first city sets 1 and later ones add to
    // it: cities of levels 1, 2 and 2 end as 1 for level 1 and 2 for level 2.
    const std::int32_t* seen = statistic->CitiesLevel.Find(level);
    statistic->CitiesLevel.Set(level, seen ? *seen + 1 : 1);
    statistic->TotalUnitLimitCount += CoreGameLogic::Extentions::CityPopulationExtension::GetCityPopulationLimit(*city, state);
    for (const auto& [buildingId, building] : city->Buildings) {
      if (!building) continue;
      // The tally runs across all the player's cities, so two cities with one port each give 2 for
      // ports.
      const std::int32_t* count = statistic->Buildings.Find(building->TypeBuilding);
      statistic->Buildings.Set(building->TypeBuilding, count ? *count + 1 : 1);
    }
  }
  data.StateStatistic = statistic;
}

std::shared_ptr<MapLandData> LandStateConvertor::GameMapToLandMap(const MapData& map) {
  auto land = MakeRecord<MapLandData>();
  land->MapSize = map.MapSize;
  land->Preset = map.Preset;
  land->MaxPlayerCount = map.MaxPlayerCount;
  land->Width = map.Width;
  land->Height = map.Height;
  land->PathTiles = map.PathTiles.List();
  land->RaidsSpotTiles = map.RaidsSpotTiles;
  // Negative sizes are raised to 0 before the cast, which would otherwise turn -1 into a huge
  // unsigned count. Casting each factor first makes the product in size_t rather than in 32 bits.
  land->Tiles.reserve(static_cast<std::size_t>(std::max(0, map.Width)) * static_cast<std::size_t>(std::max(0, map.Height)));
  for (std::int32_t x = 0; x < map.Width; ++x) {
    for (std::int32_t y = 0; y < map.Height; ++y) {
      const auto& cell = map.MapCells.Get(x, y);
      // An empty grid slot is saved as the None cell, so the list has no gaps: tile (x, y) sits at
      // x * Height + y, for example (2, 3) at 23 when Height is 10.
      land->Tiles.push_back(GameCellToLandCell(cell ? *cell : *Cell::None(), x, y));
    }
  }
  return land;
}

std::shared_ptr<LandCell> LandStateConvertor::GameCellToLandCell(const Cell& cell, std::int32_t x, std::int32_t y) {
  auto land = MakeRecord<LandCell>();
  land->X = x;
  land->Y = y;
  CopyLandCellValues(cell, *land);
  // Must follow the copy, which would put the ruin back.
  if (land->ResourceType == CommonsEntity::Map::ResourceTypeEnum::Ruins) land->ResourceType = CommonsEntity::Map::ResourceTypeEnum::None;
  return land;
}

std::shared_ptr<MapData> LandStateConvertor::LandMapToGameMap(const MapLandData& land) {
  auto map = MakeRecord<MapData>();
  map->Preset = land.Preset;
  map->MapSize = land.MapSize;
  map->MaxPlayerCount = land.MaxPlayerCount;
  // The clamped sizes are used for the grid and for the bounds test below, so the two agree.
  map->Width = std::max(0, land.Width);
  map->Height = std::max(0, land.Height);
  map->RaidsSpotTiles = land.RaidsSpotTiles;
  for (const auto& tile : land.PathTiles)
    if (!map->PathTiles.Contains(tile)) map->PathTiles.Add(tile);
  map->MapCells.Init(map->Width, map->Height);  // every cell deep water
  for (const auto& cell : land.Tiles) {
    // With a width of 10, X = 9 is the last column kept and X = 10 is skipped. Null entries are
    // skipped too.
    if (!cell || cell->X < 0 || cell->Y < 0 || cell->X >= map->Width || cell->Y >= map->Height) continue;
    map->MapCells.SetCell(cell->X, cell->Y, LandCellToGameCell(*cell));
  }
  return map;
}

// Copies the values as they are, with no replacement of ruins here; the saved X and Y are used by
// the caller to place the cell.
std::shared_ptr<Cell> LandStateConvertor::LandCellToGameCell(const LandCell& land) {
  auto cell = MakeRecord<Cell>();
  CopyLandCellValues(land, *cell);
  return cell;
}

std::vector<std::shared_ptr<CityLandData>> LandStateConvertor::ConvertCities(
    const std::vector<std::shared_ptr<CommonsEntity::CoreGame::City>>& cities) {
  std::vector<std::shared_ptr<CityLandData>> result;
  result.reserve(cities.size());
  // Null cities are dropped, so the result can be shorter than the input; the order stays.
  for (const auto& city : cities)
    if (city) result.push_back(ConvertCity(*city));
  return result;
}

std::shared_ptr<CityLandData> LandStateConvertor::ConvertCity(const CommonsEntity::CoreGame::City& city) {
  auto land = MakeRecord<CityLandData>();
  land->Id = city.Id();
  land->RandomStartIndex = city.RandomStartIndex;
  land->Territory = city.Territory.List();
  land->ExtendedTerritory = city.ExtendedTerritory.List();
  land->UnReceivedRewardOnLevels = city.UnReceivedRewardOnLevels.List();
  land->Position = city.Position;
  land->Level = city.Level.Get();
  land->BonusPopulation = city.BonusPopulation.Get();
  land->BonusCoins = city.BonusCoins.Get();
  land->ConnectionsCount = city.ConnectionsCount.Get();
  land->Food = city.Food.Get();
  land->HasWalls = city.HasWalls.Get();
  land->HasMonument = city.HasMonument.Get();
  // The dictionary becomes a plain list: its keys are dropped, and each building carries its own
  // Id.
  for (const auto& [id, building] : city.Buildings)
    if (building) land->Buildings.push_back(ConvertBuilding(*building));
  return land;
}

std::shared_ptr<BuildingLandData> LandStateConvertor::ConvertBuilding(const CommonsEntity::CoreGame::Building& building) {
  auto land = MakeRecord<BuildingLandData>();
  land->Id = building.Id;
  land->Position = building.Position;
  land->TypeBuilding = building.TypeBuilding;
  land->FoodPerCreate = building.FoodPerCreate;
  return land;
}

}  // namespace Torvane::CoreGameLogic::LandsRules
