/*
 * Rebuilds the city lists from the positions already on the map, so capitals and neutral cities
 * must be placed first. Each capital index gets an entry even when no city falls to it.
 */
#include "map_generator/CitiesSpliterByCapitals.h"

#include <limits>
#include <stdexcept>
#include <vector>

#include "app_base/RandomGenerator.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

using CommonsEntity::CoreGame::Tile;

void CitiesSpliterByCapitals::DistributeCitiesByCapitials(const GenerationContext& ctx) {
  auto& lists = ctx.Structure.CityAccordingCapital;
  const auto& capitals = ctx.Map.CapitalPositions;
  lists.clear();
  for (std::size_t k = 0; k < capitals.size(); ++k) lists[static_cast<std::int32_t>(k)];
  if (capitals.empty() && !ctx.Map.CityPositions.empty()) {
    throw std::logic_error("neutral cities need at least one capital to belong to");
  }
  std::vector<std::int32_t> nearest;
  for (const Tile& city : ctx.Map.CityPositions) {
    nearest.clear();
    std::int32_t best = std::numeric_limits<std::int32_t>::max();
    for (std::size_t k = 0; k < capitals.size(); ++k) {
      const std::int32_t d = city.Distance(capitals[k]);
      // A strictly smaller distance drops the earlier candidates, an equal one joins them.
      // Distances 5, 4, 4 leave indices 1 and 2, and one is drawn; with a capital present the list
      // cannot be empty.
      if (d < best) {
        best = d;
        nearest.clear();
      }
      if (d == best) nearest.push_back(static_cast<std::int32_t>(k));
    }
    const std::int32_t pick = nearest[static_cast<std::size_t>(
        Core::RandomGenerator::GetRandom(static_cast<std::int32_t>(nearest.size())))];
    lists[pick].push_back(city);
  }
}

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
