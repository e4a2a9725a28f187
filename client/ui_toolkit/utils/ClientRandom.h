#pragma once
// The client's random numbers for visual variety (which model of a set, the height of a fog
// cloud): a generator of its own, seeded from the clock, apart from the match's random source
// so that the visuals never disturb a match's sequence. Main thread only.
#include <cstdint>

namespace Torvane::Core::Utils {

class RandomGenerator {
 public:
  RandomGenerator() = delete;
  // In [0, maxCount); 0 when maxCount is 1 or less.
  static std::int32_t GetRandom(std::int32_t maxCount);
  // In [min, max], both ends included; min when max is not above it.
  static std::int32_t GetRandomFromInterval(std::int32_t min, std::int32_t max);
  // One of 100 even steps from min up to, not including, max.
  static float GetRandomFromFloatInterval(float min, float max);
  static void Seed(std::uint32_t seed);
};

}  // namespace Torvane::Core::Utils
