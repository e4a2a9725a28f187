/*
 * Creates the shared state on first use and replaces its stream under the lock; the new stream is
 * built before locking, so drawing threads wait only for the swap.
 */
#include "app_base/RandomGenerator.h"

namespace Torvane::Core {

RandomGenerator::Shared& RandomGenerator::State() {
  static Shared shared;
  return shared;
}

void RandomGenerator::Reinit() {
  auto fresh = std::make_unique<RandomExtension>();
  Shared& s = State();
  std::lock_guard lock(s.mutex);
  s.random = std::move(fresh);
}

void RandomGenerator::Reinit(std::int32_t sequence) {
  auto fresh = std::make_unique<RandomExtension>(sequence);
  Shared& s = State();
  std::lock_guard lock(s.mutex);
  s.random = std::move(fresh);
}

}  // namespace Torvane::Core
