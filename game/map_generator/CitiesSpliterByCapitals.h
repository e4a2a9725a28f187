#pragma once
// Assigns every neutral city to its nearest capital (truncated Euclidean distance; ties drawn).
#include "map_generator/GenerationContext.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

struct CitiesSpliterByCapitals {
  // Rebuilds CityAccordingCapital: one list per capital index. Neutral cities without any
  // capital fail with std::logic_error.
  static void DistributeCitiesByCapitials(const GenerationContext& ctx);
};

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
