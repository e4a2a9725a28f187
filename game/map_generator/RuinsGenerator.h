#pragma once
// Ruins scattered over land and deep water, farther than a minimum distance from every capital
// and city and from every other drawn site.
#include "map_generator/GenerationContext.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

class RuinsGenerator {
 public:
  explicit RuinsGenerator(const GenerationContext& ctx) : ctx_(ctx) {}

  // The candidate grid: every tile but Void and shallow water, minus the squares around cities.
  void PrepareFreeTileList();
  // Draws sites until no candidate is left; each site becomes a ruin by chance.
  void PlaceRuins();

 private:
  GenerationContext ctx_;
  FreeTiles freeTiles_;
};

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
