#pragma once
// A city's population: the limit its level, buildings and bonus give, and what its units use.
#include <cstdint>

namespace Torvane::CommonsEntity::CoreGame {
class City;
class GameState;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::Extentions {

class CityPopulationExtension {
 public:
  CityPopulationExtension() = delete;

  // The level row's PopulationLimit, plus the Population of each of the city's buildings, plus
  // BonusPopulation. A level beyond the table or a building kind missing from the building
  // table fails with std::out_of_range.
  static std::int32_t GetCityPopulationLimit(const CommonsEntity::CoreGame::City& city,
                                             const CommonsEntity::CoreGame::GameState& gameState);
  // The PopulationCost of the owner's units that the city lists; listed units of other players
  // do not count.
  static std::int32_t GetCityPopulation(const CommonsEntity::CoreGame::City& city,
                                        const CommonsEntity::CoreGame::GameState& gameState);
};

}  // namespace Torvane::CoreGameLogic::Extentions
