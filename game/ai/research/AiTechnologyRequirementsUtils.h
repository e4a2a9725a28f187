#pragma once
// Questions about a bot's cities that its research choices are built from: levels, population,
// buildings, and the resources and terrain within two tiles of each city. Every "any city"
// answer is false, and every count 0, for a bot without cities. Reads the working copy only.
#include <cstdint>

#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/EnviromentResourceTypeEnum.h"
#include "model/enums/ResourceTypeEnum.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
class GameState;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::AILogic {
class AiPlayer;
}

namespace Torvane::CoreGameLogic::AILogic::Economics {

class AiTechnologyRequirementsUtils {
 public:
  using City = CommonsEntity::CoreGame::City;
  using GameState = CommonsEntity::CoreGame::GameState;
  using ResourceTypeEnum = CommonsEntity::Map::ResourceTypeEnum;
  using EnviromentResourceTypeEnum = CommonsEntity::Map::EnviromentResourceTypeEnum;
  using BuildingTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum;

  AiTechnologyRequirementsUtils(const GameState& gameState, const AiPlayer& player)
      : gameState(gameState), player(player) {}

  // Some city has a resource the bot can already gather (animals with Hunting, fish with
  // Fishing, fruit with Foraging).
  bool IsHasAvailableToGatherResources() const;
  bool IsHasAvailableToGatherResources(const City& city) const;
  // Cells within two tiles of the city (the city's own tile excluded) holding the resource.
  std::int32_t GetCityResources(const City& city, ResourceTypeEnum resource) const;
  std::int32_t GetCityResources(const City& city, EnviromentResourceTypeEnum resource) const;
  bool HasCityWithResourcesMoreOrEqualThan(ResourceTypeEnum resource, std::int32_t minAmount) const;
  bool HasCityWithResourcesMoreOrEqualThan(EnviromentResourceTypeEnum resource, std::int32_t minAmount) const;
  // Some city has strictly more than `waterTileCount` shallow or deep water tiles within `range`.
  bool HasCityWithClosesWaterTile(std::int32_t waterTileCount, std::int32_t range) const;
  // Levels here count from 1; a city's Level value counts from 0.
  bool HasCityWithLevelMoreOrEqualThan(std::int32_t levelStartedFrom1) const;
  bool HasCityWithLevelLessThan(std::int32_t levelStartedFrom1) const;
  std::int32_t GetCityCountWithLevelMoreOrEqual(std::int32_t levelStartedFrom1) const;
  bool HasBuilding(BuildingTypeEnum building) const;
  std::int32_t GetBuildingCount(BuildingTypeEnum building) const;
  // Population limit minus population in use, strictly above `freePopulation`.
  bool HasCityWithFreePopulationMoreThan(std::int32_t freePopulation) const;
  // The population limit (not the population in use) is compared.
  bool HasCityWithPopulationMoreOrEqualThan(std::int32_t population) const;
  // Tiles within two tiles of the city with neither a resource nor an environment resource.
  bool HasCityWithEmptyTileMoreOrEqualThan(std::int32_t tileCount) const;

 private:
  template <class Predicate>
  bool AnyCity(Predicate&& predicate) const;
  template <class CellTest>
  std::int32_t CountAround(const City& city, std::int32_t range, CellTest&& test) const;

  const GameState& gameState;
  const AiPlayer& player;
};

}  // namespace Torvane::CoreGameLogic::AILogic::Economics
