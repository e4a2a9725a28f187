#pragma once
// The process-wide random source: one shared RandomExtension behind a lock, so the main thread
// and the loader thread may both draw; each call draws under the lock, so the order of draws
// within one thread is exactly the order of its calls. Reinit replaces the shared stream.
// While a MatchRandom::Scope is open on the calling thread, every call draws from that match's
// stream instead (no lock: a match is computed on one thread at a time).
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"

namespace Torvane::Core {

class RandomGenerator {
  RandomGenerator() = delete;

  struct Shared {
    std::mutex mutex;
    std::unique_ptr<RandomExtension> random;
  };
  static Shared& State();

  template <class F>
  static auto With(F&& f) {
    if (RandomExtension* match = MatchRandom::Current()) return f(*match);
    Shared& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.random) s.random = std::make_unique<RandomExtension>();
    return f(*s.random);
  }

 public:

  static std::int32_t Range(std::int32_t a, std::int32_t b) {
    return With([&](RandomExtension& r) { return r.Range(a, b); });
  }
  static std::int32_t GetRandom(std::int32_t maxCount) {
    return With([&](RandomExtension& r) { return r.GetRandom(maxCount); });
  }
  static std::int32_t GetRandomFromInterval(std::int32_t min, std::int32_t max) {
    return With([&](RandomExtension& r) { return r.GetRandomFromInterval(min, max); });
  }
  static float GetRandomFromFloatInterval(float min, float max) {
    return With([&](RandomExtension& r) { return r.GetRandomFromFloatInterval(min, max); });
  }
  static bool GotChance(std::int32_t probability) {
    return With([&](RandomExtension& r) { return r.GotChance(probability); });
  }
  template <class T>
  static T GetRandomItem(const std::vector<T>& list, T defaultItem) {
    return With([&](RandomExtension& r) { return r.GetRandomItem(list, std::move(defaultItem)); });
  }
  template <class T>
  static T GetItemForProbability(std::vector<std::pair<T, float>>& list) {
    return With([&](RandomExtension& r) { return r.GetItemForProbability(list); });
  }
  // Float weights (shares) or integer weights, by the map's value type; entries in map order.
  template <class Map>
  static auto SelectGroupUsingProbability(const Map& weights) {
    using Weight = std::remove_cvref_t<decltype(std::get<1>(*std::begin(weights)))>;
    return With([&](RandomExtension& r) {
      if constexpr (std::is_floating_point_v<Weight>) {
        return r.SelectGroupUsingFloatProbability(weights);
      } else {
        return r.SelectGroupUsingIntProbability(weights);
      }
    });
  }

  // A new unseeded shared stream (an open MatchRandom::Scope is not affected).
  static void Reinit();
  // A new shared stream seeded with `sequence`.
  static void Reinit(std::int32_t sequence);

};

}  // namespace Torvane::Core
