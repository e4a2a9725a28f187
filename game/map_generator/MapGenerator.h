#pragma once
// The front door of the map generator. CreateMap makes the base map (land, cities, ruins,
// fractal copies, heights), SetPlayerToMap binds each player's tribe to its capital (climate
// and start resources), GenerateResultMap finishes climate, resources and decorations.
// Every draw goes through RandomGenerator, so a map made inside a MatchRandom::Scope replays
// from the stream's seed.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "map_generator/MapStructure.h"
#include "model/enums/TribesEnum.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapGeneratorParameters.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

class ClimateZoneGenerator;
class ConsumableResourcesGenerator;
class EnvResourcesGenerator;

class MapGenerator {
 public:
  using MapData = CommonsEntity::Map::MapData;
  using Tile = CommonsEntity::CoreGame::Tile;

  static constexpr std::int32_t MaxAttempCount = 10;

  explicit MapGenerator(CommonsEntity::Map::MapGeneratorParameters params);
  ~MapGenerator();
  MapGenerator(const MapGenerator&) = delete;
  MapGenerator& operator=(const MapGenerator&) = delete;

  // The base map with cities, sorted cities, territories and path tiles. Each base-map attempt
  // starts from a fresh map; when all attempts fail, MapGenerationException names the stage.
  // Parameters out of range fail first, with MapGenerationException naming the parameter.
  std::shared_ptr<MapData> CreateMap();
  // "None player not allowed" for tribe Non, "adding a player to the completed map" for an
  // index not below the players count (std::runtime_error, nothing changed); std::logic_error
  // before CreateMap.
  void SetPlayerToMap(CommonsEntity::CoreGame::TribesEnum tribe, std::int32_t index);
  void GenerateResultMap();

  // Runs `attempt` up to MaxAttempCount times until it returns without an exception; `attempt`
  // names its current stage in the string it is given. Ten failures raise
  // MapGenerationException with the stage and message of the last.
  static void RunWithAttempts(const std::function<void(std::string& stage)>& attempt);
  // MapGenerationException::BadParameter for the first parameter out of its range: a side below 1
  // or above 1024, no player, a negative count, size, distance or weight, a percentage above 100,
  // or a maximum below its minimum.
  static void ValidateParameters(const CommonsEntity::Map::MapGeneratorParameters& params);

  // Neutral cities in rounds: each capital in turn takes its nearest remaining city.
  static void SortCities(MapData& map);
  // Base then extended territories, capitals before cities; territories never overlap.
  static void CalculateCityTerritories(MapData& map);
  // The tiles of the paths between consecutive cities (capitals, then neutral cities).
  static void CalculatePathTiles(MapData& map);

  const MapStructure& Structure() const { return structure_; }

 private:
  void GenerateBaseMap(std::string& stage);

  CommonsEntity::Map::MapGeneratorParameters params_;
  std::unique_ptr<ConsumableResourcesGenerator> consumable_;
  std::unique_ptr<EnvResourcesGenerator> env_;
  std::unique_ptr<ClimateZoneGenerator> climate_;
  MapStructure structure_;
  std::shared_ptr<MapData> map_;
};

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
