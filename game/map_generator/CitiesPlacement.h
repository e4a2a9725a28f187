#pragma once
// Capitals and neutral city sites of a base-map attempt. Capitals stand on continent ground
// inside their edge window, on a coast tile while one is free, farther than the minimum capital
// distance from each other; neutral cities fill continent and island ground inside their own
// window, farther than the minimum city distance from every capital and city, with up to a set
// number of drawn sites left empty.
#include <cstdint>
#include <vector>

#include "map_generator/FreeTiles.h"
#include "map_generator/GenerationContext.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

class CitiesPlacement {
 public:
  using Tile = CommonsEntity::CoreGame::Tile;
  static constexpr std::int32_t MaxPlaceCapitalsAttempt = 3;

  explicit CitiesPlacement(const GenerationContext& ctx) : ctx_(ctx) {}

  // Capitals, then neutral cities. Fails with CitiesPlacementException "Can't place capitals"
  // when three attempts cannot seat every capital; nothing is written then.
  void Create();

  bool PlaceCapitals();
  void PlaceNeutralCities();

 private:
  bool TryPlaceCapitals(std::vector<Tile>& capitals);
  void BlockSquare(FreeTiles& grid, const Tile& centre, std::int32_t radius) const;

  GenerationContext ctx_;
};

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
