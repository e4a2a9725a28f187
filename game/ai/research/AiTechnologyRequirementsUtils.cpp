/*
 * Turns questions about the bot's cities into scans of the current game state, with no caching, so
 * each call sees the latest changes and pays for a fresh scan. Most yes-or-no questions hand a
 * test to a helper that stops at the first matching city, and tile questions nest a second helper
 * that counts matching cells around that city. Level and building totals loop over the cities
 * directly, because they need every city rather than the first match.
 */
#include "ai/research/AiTechnologyRequirementsUtils.h"

#include "ai/AiPlayer.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "rules/cities/CityPopulationExtension.h"
#include "rules/geometry/AroundTilesRules.h"

namespace Torvane::CoreGameLogic::AILogic::Economics {

namespace {
using CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using CommonsEntity::Map::Cell;
using CommonsEntity::Map::TerrainTypeEnum;
using CoreRules::AroundTilesRules;
using Extentions::CityPopulationExtension;

// The ring the resource questions look at: up to two tiles from the city.
constexpr std::int32_t AroundRange = 2;
}  // namespace

// Keeping the template body here is enough because it is private and used only by members defined
// below. Each city is dereferenced unchecked, so the player's city map must hold no null entries.
template <class Predicate>
bool AiTechnologyRequirementsUtils::AnyCity(Predicate&& predicate) const {
  for (const auto& [id, city] : player.Cities()) {
    if (predicate(*city)) return true;
  }
  return false;
}

// Distance starts at 1, which leaves out the city's own tile. The cell lookup is dereferenced
// directly, so every visited coordinate must have a cell in the map. Tiles are counted per city,
// so one lying near two cities counts for both.
template <class CellTest>
std::int32_t AiTechnologyRequirementsUtils::CountAround(const City& city, std::int32_t range, CellTest&& test) const {
  const auto& map = *gameState.Map;
  std::int32_t count = 0;
  AroundTilesRules::ForEachAroundTile(city.Position.X, city.Position.Y, 1, range, map.Width, map.Height,
                                      [&](std::int32_t x, std::int32_t y) {
                                        if (test(*map.MapCells.Get(CommonsEntity::CoreGame::Tile(x, y)))) ++count;
                                      });
  return count;
}

bool AiTechnologyRequirementsUtils::IsHasAvailableToGatherResources() const {
  return AnyCity([&](const City& city) { return IsHasAvailableToGatherResources(city); });
}

// The technology is tested before its resource, so the tile scan is skipped for whatever the bot
// cannot gather. Other resources, such as crops, do not count even when their technology is owned.
bool AiTechnologyRequirementsUtils::IsHasAvailableToGatherResources(const City& city) const {
  return (AiPlayerExtension::HasTechnology(player, TechnologyEnum::Hunting) &&
          GetCityResources(city, ResourceTypeEnum::Animals) > 0) ||
         (AiPlayerExtension::HasTechnology(player, TechnologyEnum::Fishing) &&
          GetCityResources(city, ResourceTypeEnum::Fish) > 0) ||
         (AiPlayerExtension::HasTechnology(player, TechnologyEnum::Foraging) &&
          GetCityResources(city, ResourceTypeEnum::Fruits) > 0);
}

std::int32_t AiTechnologyRequirementsUtils::GetCityResources(const City& city, ResourceTypeEnum resource) const {
  return CountAround(city, AroundRange, [&](const Cell& cell) { return cell.ResourceType == resource; });
}

// Ordinary and environment resources are separate fields of a cell, so one tile can be counted by
// both overloads, for example animals in a forest.
std::int32_t AiTechnologyRequirementsUtils::GetCityResources(const City& city,
                                                             EnviromentResourceTypeEnum resource) const {
  return CountAround(city, AroundRange, [&](const Cell& cell) { return cell.EnviromentResourceType == resource; });
}

// The amount must be found around a single city: two cities with one fish tile each do not satisfy
// a minimum of 2.
bool AiTechnologyRequirementsUtils::HasCityWithResourcesMoreOrEqualThan(ResourceTypeEnum resource,
                                                                        std::int32_t minAmount) const {
  return AnyCity([&](const City& city) { return GetCityResources(city, resource) >= minAmount; });
}

bool AiTechnologyRequirementsUtils::HasCityWithResourcesMoreOrEqualThan(EnviromentResourceTypeEnum resource,
                                                                        std::int32_t minAmount) const {
  return AnyCity([&](const City& city) { return GetCityResources(city, resource) >= minAmount; });
}

// Shallow and deep water are added together before the strict comparison: for a count of 4, four
// water tiles answer false and five answer true.
bool AiTechnologyRequirementsUtils::HasCityWithClosesWaterTile(std::int32_t waterTileCount, std::int32_t range) const {
  return AnyCity([&](const City& city) {
    return CountAround(city, range, [](const Cell& cell) {
             return cell.TerrainTypeCell == TerrainTypeEnum::ShallowWater ||
                    cell.TerrainTypeCell == TerrainTypeEnum::DeepWater;
           }) > waterTileCount;
  });
}

bool AiTechnologyRequirementsUtils::HasCityWithLevelMoreOrEqualThan(std::int32_t levelStartedFrom1) const {
  return GetCityCountWithLevelMoreOrEqual(levelStartedFrom1) > 0;
}

// This is the exact negation of the previous question, so it holds when no city has reached the
// level. With no cities the count is 0 and the answer is true.
bool AiTechnologyRequirementsUtils::HasCityWithLevelLessThan(std::int32_t levelStartedFrom1) const {
  return !HasCityWithLevelMoreOrEqualThan(levelStartedFrom1);
}

std::int32_t AiTechnologyRequirementsUtils::GetCityCountWithLevelMoreOrEqual(std::int32_t levelStartedFrom1) const {
  std::int32_t count = 0;
  for (const auto& [id, city] : player.Cities()) {
    // Subtracting 1 converts to the stored zero-based level: asking for level 3 accepts cities
    // whose stored value is 2 or more.
    if (city->Level.Get() >= levelStartedFrom1 - 1) ++count;
  }
  return count;
}

bool AiTechnologyRequirementsUtils::HasBuilding(BuildingTypeEnum building) const {
  return AnyCity([&](const City& city) {
    for (const auto& [id, b] : city.Buildings) {
      if (b->TypeBuilding == building) return true;
    }
    return false;
  });
}

// Adds up buildings across all cities, so the total says nothing about any single city.
std::int32_t AiTechnologyRequirementsUtils::GetBuildingCount(BuildingTypeEnum building) const {
  std::int32_t count = 0;
  for (const auto& [cityId, city] : player.Cities()) {
    for (const auto& [id, b] : city->Buildings) {
      if (b->TypeBuilding == building) ++count;
    }
  }
  return count;
}

// A city at or over its limit gives zero or a negative difference and fails for any threshold of 0
// or more. A limit of 5 with 2 in use leaves 3, which passes for 2 but not for 3.
bool AiTechnologyRequirementsUtils::HasCityWithFreePopulationMoreThan(std::int32_t freePopulation) const {
  return AnyCity([&](const City& city) {
    return CityPopulationExtension::GetCityPopulationLimit(city, gameState) -
               CityPopulationExtension::GetCityPopulation(city, gameState) >
           freePopulation;
  });
}

bool AiTechnologyRequirementsUtils::HasCityWithPopulationMoreOrEqualThan(std::int32_t population) const {
  return AnyCity(
      [&](const City& city) { return CityPopulationExtension::GetCityPopulationLimit(city, gameState) >= population; });
}

// Only the two resource fields decide what is empty; terrain, buildings and units are not looked
// at, so a bare water tile counts too.
bool AiTechnologyRequirementsUtils::HasCityWithEmptyTileMoreOrEqualThan(std::int32_t tileCount) const {
  return AnyCity([&](const City& city) {
    return CountAround(city, AroundRange, [](const Cell& cell) {
             return cell.ResourceType == ResourceTypeEnum::None &&
                    cell.EnviromentResourceType == EnviromentResourceTypeEnum::None;
           }) >= tileCount;
  });
}

}  // namespace Torvane::CoreGameLogic::AILogic::Economics
