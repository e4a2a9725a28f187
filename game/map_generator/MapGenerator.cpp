/*
 * Checks the parameters, then builds a base map in retried attempts and publishes it in map_ once
 * an attempt has passed all its stages. CreateMap then sets up the resource and climate generators
 * on that map, and they stay alive as members because the later calls continue their work.
 * SetPlayerToMap and GenerateResultMap therefore refuse to run before CreateMap. The generators
 * share the map, the parameters and structure_ through a context of references, so what one stage
 * writes there is what the next one reads.
 */
#include "map_generator/MapGenerator.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "map_generator/BaseGeometryGenerator.h"
#include "map_generator/CitiesPlacement.h"
#include "map_generator/CitiesPlacementException.h"
#include "map_generator/CitiesSpliterByCapitals.h"
#include "map_generator/ClimateZoneGenerator.h"
#include "map_generator/ConsumableResourcesGenerator.h"
#include "map_generator/DecorGenerator.h"
#include "map_generator/EnvResourcesGenerator.h"
#include "map_generator/FractalMapConverter.h"
#include "map_generator/HeightMapDistributor.h"
#include "map_generator/MapGenerationException.h"
#include "map_generator/RuinsGenerator.h"
#include "rules/geometry/AroundTilesRules.h"
#include "rules/geometry/PathFinder.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

using CommonsEntity::CoreGame::TileSet;
using CommonsEntity::CoreGame::TribesEnum;
using CommonsEntity::Map::EnviromentResourceTypeEnum;
using CommonsEntity::Map::MapCityTerritoryData;
using CoreRules::AroundTilesRules;
using CoreRules::PathFinder;

MapGenerator::MapGenerator(CommonsEntity::Map::MapGeneratorParameters params) : params_(std::move(params)) {}

// Checks run from top to bottom and the first failure throws, so a caller learns of one bad
// parameter at a time. Running this before the attempts keeps a hopeless parameter from being
// retried ten times.
void MapGenerator::ValidateParameters(const CommonsEntity::Map::MapGeneratorParameters& p) {
  const auto atLeast = [](const char* name, std::int32_t value, std::int32_t least) {
    if (value < least) {
      throw MapGenerationException::BadParameter(name,
                                                 "is " + std::to_string(value) + ", below " + std::to_string(least));
    }
  };
  const auto percent = [&](const char* name, std::int32_t value) {
    atLeast(name, value, 0);
    if (value > 100) throw MapGenerationException::BadParameter(name, "is " + std::to_string(value) + ", above 100");
  };
  // The minimum is checked against 0 first, so a maximum that passes cannot be negative either. A
  // window of 3 to 2 fails on the maximum's name with "is 2, below", the minimum's name and 3.
  const auto window = [&](const char* minName, std::int32_t min, const char* maxName, std::int32_t max) {
    atLeast(minName, min, 0);
    if (max < min) {
      throw MapGenerationException::BadParameter(
          maxName, "is " + std::to_string(max) + ", below " + minName + " " + std::to_string(min));
    }
  };
  // A side beyond this would ask for millions of cells; no map size comes near it.
  constexpr std::int32_t kMaxSide = 1024;
  atLeast("MapWidth", p.MapWidth, 1);
  atLeast("MapHeight", p.MapHeight, 1);
  if (p.MapWidth > kMaxSide)
    throw MapGenerationException::BadParameter("MapWidth", "is above " + std::to_string(kMaxSide));
  if (p.MapHeight > kMaxSide)
    throw MapGenerationException::BadParameter("MapHeight", "is above " + std::to_string(kMaxSide));
  atLeast("PlayersCount", p.PlayersCount, 1);
  atLeast("ContinentsCount", p.ContinentsCount, 0);
  percent("LandArea", p.LandArea);
  atLeast("MaximumContinentSizeDispersion", p.MaximumContinentSizeDispersion, 0);
  percent("ChangeShallowWaterFarOfCoast", p.ChangeShallowWaterFarOfCoast);
  window("MinimalIslandsCount", p.MinimalIslandsCount, "MaximumIslandsCount", p.MaximumIslandsCount);
  window("MinimumIslandSquare", p.MinimumIslandSquare, "MaximumIslandSquare", p.MaximumIslandSquare);
  percent("ChanceLakesInContinents", p.ChanceLakesInContinents);
  window("MinimumLakesSize", p.MinimumLakesSize, "MaximumLakesSize", p.MaximumLakesSize);
  atLeast("MinimumDistanceBetweenCities", p.MinimumDistanceBetweenCities, 0);
  atLeast("MinimumDistanceBetweenCapitals", p.MinimumDistanceBetweenCapitals, 0);
  window("MinimumDistanceBetweenCitiesAndEdge", p.MinimumDistanceBetweenCitiesAndEdge,
         "MaximumDistanceBetweenCitiesAndEdge", p.MaximumDistanceBetweenCitiesAndEdge);
  window("MinimumDistanceBetweenCapitalsAndEdge", p.MinimumDistanceBetweenCapitalsAndEdge,
         "MaximumDistanceBetweenCapitalsAndEdge", p.MaximumDistanceBetweenCapitalsAndEdge);
  atLeast("MinimumContinentSizeForCapital", p.MinimumContinentSizeForCapital, 0);
  percent("SkipCitiesProbability", p.SkipCitiesProbability);
  atLeast("MaximumSkipCities", p.MaximumSkipCities, 0);
  window("MinimumTilesPerClimateZone", p.MinimumTilesPerClimateZone, "MaximumTilesPerClimateZone",
         p.MaximumTilesPerClimateZone);
  window("MinResourcesCount", p.MinResourcesCount, "MaxResourcesCount", p.MaxResourcesCount);
  window("MinEnvResourcesCount", p.MinEnvResourcesCount, "MaxEnvResourcesCount", p.MaxEnvResourcesCount);
  atLeast("MinDistanceBetweenCitiesAndRuins", p.MinDistanceBetweenCitiesAndRuins, 0);
  atLeast("MinDistanceBetweenRuins", p.MinDistanceBetweenRuins, 0);
  percent("RuinsProbability", p.RuinsProbability);
  atLeast("PlaneWeight", p.PlaneWeight, 0);
  atLeast("ForestWeight", p.ForestWeight, 0);
  atLeast("GreatTreeWeight", p.GreatTreeWeight, 0);
  atLeast("HillWeight", p.HillWeight, 0);
  atLeast("MountainWeight", p.MountainWeight, 0);
  atLeast("PlaneWaterWeight", p.PlaneWaterWeight, 0);
  atLeast("ReefWeight", p.ReefWeight, 0);
  atLeast("WhaleMaxCount", p.WhaleMaxCount, 0);
  atLeast("GuaranteeResourcesInFirstRing", p.GuaranteeResourcesInFirstRing, 0);
  atLeast("GuaranteeEnvResourcesInFirstRing", p.GuaranteeEnvResourcesInFirstRing, 0);
}

// Defined here, where the generator headers are included: the class header only forward-declares
// the three types, and unique_ptr needs them complete to delete them.
MapGenerator::~MapGenerator() = default;

// The stage is cleared before each try, so the final exception names where the last try stopped
// and not an earlier one. Exceptions not derived from std::exception are not caught and end the
// loop at once.
void MapGenerator::RunWithAttempts(const std::function<void(std::string& stage)>& attempt) {
  std::string stage;
  for (std::int32_t i = 1;; ++i) {
    stage.clear();
    try {
      attempt(stage);
      return;
    } catch (const std::exception& e) {
      // The tenth failure throws from inside the handler, while e is still alive to supply its
      // message.
      if (i >= MaxAttempCount) throw MapGenerationException(stage, e.what(), MaxAttempCount);
    }
  }
}

std::shared_ptr<MapGenerator::MapData> MapGenerator::CreateMap() {
  ValidateParameters(params_);
  structure_.Reset();
  structure_.PreparePlayers(params_.PlayersCount);
  RunWithAttempts([this](std::string& stage) { GenerateBaseMap(stage); });

  // The context can be built only now, since map_ is set by a successful attempt. It refers to
  // members and not to locals, so the references outlast this call.
  const GenerationContext ctx{*map_, params_, structure_};
  consumable_ = std::make_unique<ConsumableResourcesGenerator>(ctx);
  consumable_->Prepare();
  env_ = std::make_unique<EnvResourcesGenerator>(ctx);
  env_->Prepare();
  climate_ = std::make_unique<ClimateZoneGenerator>(ctx);

  // Sorting has to come first: territories are claimed in list order, and path tiles join
  // neighbours in that same order.
  SortCities(*map_);
  CalculateCityTerritories(*map_);
  CalculatePathTiles(*map_);
  return map_;
}

// The map stays local until the last line, so an attempt that throws leaves map_ untouched. Each
// stage name is set before its work starts, otherwise a failure would be reported under the
// previous stage.
void MapGenerator::GenerateBaseMap(std::string& stage) {
  // A fresh map for every attempt: nothing of a failed attempt leaks into the next.
  stage = "map";
  auto map = std::make_shared<MapData>();
  map->MapSize = params_.Size;
  map->Preset = params_.Preset;
  map->Width = params_.MapWidth;
  map->Height = params_.MapHeight;
  map->MaxPlayerCount = params_.PlayersCount;
  map->MapCells.Init(params_.MapWidth, params_.MapHeight);
  structure_.Reset();
  const GenerationContext ctx{*map, params_, structure_};

  stage = "land masses";
  BaseGeometryGenerator(ctx).Create();
  stage = "capitals";
  CitiesPlacement cities(ctx);
  // PlaceCapitals reports failure by its return value; throwing turns that into a failed attempt,
  // which RunWithAttempts can retry.
  if (!cities.PlaceCapitals()) throw CitiesPlacementException("Can't place capitals");
  stage = "neutral cities";
  cities.PlaceNeutralCities();
  for (const Tile& t : map->CapitalPositions) map->MapCells.Get(t.X, t.Y)->HaveRoad = true;
  for (const Tile& t : map->CityPositions) map->MapCells.Get(t.X, t.Y)->HaveRoad = true;
  stage = "ruins";
  RuinsGenerator ruins(ctx);
  ruins.PrepareFreeTileList();
  ruins.PlaceRuins();
  stage = "fractal conversion";
  FractalMapConverter(ctx).Convert();
  stage = "heights";
  HeightMapDistributor(ctx).Create();
  stage = "capital regions";
  CitiesSpliterByCapitals::DistributeCitiesByCapitials(ctx);
  map_ = std::move(map);
}

void MapGenerator::SetPlayerToMap(TribesEnum tribe, std::int32_t index) {
  if (tribe == TribesEnum::Non) throw std::runtime_error("None player not allowed");
  if (index < 0 || index >= params_.PlayersCount) throw std::runtime_error("adding a player to the completed map");
  // Testing climate_ covers all three generators, because CreateMap creates it after the other
  // two. All the checks stand before the first write, so a refused call leaves the tribe list as
  // it was.
  if (!climate_) throw std::logic_error("CreateMap must run before players are bound to the map");
  structure_.PlayersTribes[static_cast<std::size_t>(index)] = tribe;
  climate_->UpdateClimanteZonForPlayer(index, tribe);
  consumable_->AddResourcesToCapital(index, tribe);
  env_->AddResourcesToCapital(index, tribe);
}

// Climate is completed before the two resource generators, and decorations come last, on a map
// whose climate and resources are already settled.
void MapGenerator::GenerateResultMap() {
  if (!climate_) throw std::logic_error("CreateMap must run before the map is completed");
  climate_->CompleteGeneration();
  consumable_->CompleteResourceGeneration();
  env_->CompleteResourceGeneration();
  DecorGenerator::Generate(*map_);
}

// With capitals at (0,0) and (10,0) and cities at (1,0), (2,0) and (9,0), the first capital takes
// (1,0), the second (9,0), then the first (2,0), so the result is (1,0), (9,0), (2,0).
void MapGenerator::SortCities(MapData& map) {
  if (map.CityPositions.empty()) return;
  // Without a capital the loop would index an empty list and take a remainder by zero. The check
  // comes before the list is moved out, so the cities are still in place when it throws.
  if (map.CapitalPositions.empty()) throw std::logic_error("neutral cities need at least one capital to be sorted by");
  auto distance = [](const Tile& a, const Tile& b) {
    const auto dx = static_cast<float>(a.X - b.X), dy = static_cast<float>(a.Y - b.Y);
    return std::sqrt(dx * dx + dy * dy);
  };
  std::vector<Tile> rest = std::move(map.CityPositions);
  std::vector<Tile> sorted;
  std::size_t capital = 0;
  while (!rest.empty()) {
    const Tile& c = map.CapitalPositions[capital];
    std::size_t best = 0;
    for (std::size_t i = 1; i < rest.size(); ++i) {
      // The strict comparison keeps the earlier city on a tie, which makes the order depend on the
      // input alone.
      if (distance(c, rest[i]) < distance(c, rest[best])) best = i;
    }
    sorted.push_back(rest[best]);
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(best));
    capital = (capital + 1) % map.CapitalPositions.size();
  }
  map.CityPositions = std::move(sorted);
}

// Tiles are given out first come, first served through the shared occupied grid. All base
// territories are claimed before any extended one, so a capital's wider reach cannot take tiles
// from the base of a city handled later.
void MapGenerator::CalculateCityTerritories(MapData& map) {
  std::vector<char> occupied(static_cast<std::size_t>(map.Width) * static_cast<std::size_t>(map.Height), 0);
  auto territory = [&](const Tile& city, std::int32_t min, std::int32_t max) {
    std::vector<Tile> tiles;
    AroundTilesRules::ForEachAroundTile(city.X, city.Y, min, max, map.Width, map.Height,
                                        [&](std::int32_t x, std::int32_t y) {
                                          // The grid is laid out column by column, x times height
                                          // plus y; the marking loop below must use the same
                                          // formula.
                                          if (occupied[static_cast<std::size_t>(x) * map.Height + y] == 0)
                                            tiles.emplace_back(x, y);
                                        });
    for (const Tile& t : tiles) occupied[static_cast<std::size_t>(t.X) * map.Height + t.Y] = 1;
    return TileSet::FromList(tiles);
  };
  for (const auto* list : {&map.CapitalPositions, &map.CityPositions}) {
    for (const Tile& c : *list) {
      auto data = std::make_shared<MapCityTerritoryData>();
      data->BaseTerritory = territory(c, 0, 1);
      map.AllCityTerritoryData.Add(c, std::move(data));
    }
  }
  for (const auto* list : {&map.CapitalPositions, &map.CityPositions}) {
    // Base tiles are already occupied by now, so the extended territory holds additional tiles and
    // does not repeat the base. At(c) relies on the first loop having added an entry for this
    // city.
    for (const Tile& c : *list) map.AllCityTerritoryData.At(c)->ExtendedTerritory = territory(c, 1, 2);
  }
}

// Two capitals and three neutral cities give five stops and four paths, the second of which runs
// from the last capital to the first neutral city.
void MapGenerator::CalculatePathTiles(MapData& map) {
  std::vector<Tile> all = map.CapitalPositions;
  all.insert(all.end(), map.CityPositions.begin(), map.CityPositions.end());
  // Great trees and mountains are what the path finder is told to treat as blocked.
  auto blocked = [&map](const Tile& t) {
    const auto env = map.MapCells.Get(t.X, t.Y)->EnviromentResourceType;
    return env == EnviromentResourceTypeEnum::GreatTree || env == EnviromentResourceTypeEnum::Mountain;
  };
  // Writing i + 1 < size, and not i < size - 1, matters for an empty list, where the unsigned
  // subtraction would wrap to a huge number. A single city gives no path.
  for (std::size_t i = 0; i + 1 < all.size(); ++i) {
    for (const Tile& t : PathFinder(map, all[i], all[i + 1], blocked).GetPathBetweenTiles()) map.PathTiles.Add(t);
  }
}

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
