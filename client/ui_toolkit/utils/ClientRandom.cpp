/*
 * Draws all its numbers from one std::mt19937, created on first use, so reseeding restarts the
 * sequence for every method.
 */
#include "ui_toolkit/utils/ClientRandom.h"

#include <chrono>
#include <random>

namespace Torvane::Core::Utils {

namespace {
std::mt19937& Generator() {
  static std::mt19937 random(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return random;
}
}  // namespace

void RandomGenerator::Seed(std::uint32_t seed) { Generator().seed(seed); }

std::int32_t RandomGenerator::GetRandom(std::int32_t maxCount) {
  // Without this, a maxCount of 0 would give the distribution an upper bound below its lower one,
  // which is undefined.
  if (maxCount <= 1) return 0;
  return std::uniform_int_distribution<std::int32_t>(0, maxCount - 1)(Generator());
}

std::int32_t RandomGenerator::GetRandomFromInterval(std::int32_t min, std::int32_t max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<std::int32_t>(min, max)(Generator());
}

float RandomGenerator::GetRandomFromFloatInterval(float min, float max) {
  // From 2 to 4, a draw of 25 gives 2.5.
  return min + (max - min) * static_cast<float>(GetRandom(100)) / 100.0f;
}

}  // namespace Torvane::Core::Utils
