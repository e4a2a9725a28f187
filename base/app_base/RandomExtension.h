#pragma once
// A private stream of pseudo-random numbers: the 32-bit subtractive generator (seeded as the
// widely published form does it), so that a seed always replays the same draws on every machine.
#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data_keepers/Guid.h"
#include "data_keepers/ValidateCondition.h"

namespace Torvane::Core {

class RandomExtension {
 public:
  // Seeded from the system's entropy source.
  RandomExtension();
  explicit RandomExtension(std::int32_t specialSeed);

  // The next raw value in [0, 2147483647).
  std::int32_t NextRaw();
  // The next raw value scaled to [0, 1).
  double GetDoubleRandom() { return NextRaw() * (1.0 / 2147483647.0); }

  // [a, b): a + sample * (b - a), truncated; Range(a, a) is a. Throws std::out_of_range for a > b.
  std::int32_t Range(std::int32_t a, std::int32_t b);
  // [0, maxCount); 0 for 0. Throws std::out_of_range for a negative count.
  std::int32_t GetRandom(std::int32_t maxCount);
  // [min, max], both ends included: Range(min, max + 1), with max + 1 taken in 64 bits so that
  // max may be the largest integer.
  std::int32_t GetRandomFromInterval(std::int32_t min, std::int32_t max) {
    return RangeWide(min, static_cast<std::int64_t>(max) + 1);
  }
  // One of min, min + step, ..., min + 99 steps (step = (max - min) / 100); never max.
  float GetRandomFromFloatInterval(float min, float max) {
    return min + (max - min) * (static_cast<float>(GetRandom(100)) / 100.0f);
  }
  // probability in percent: 0 never, 100 or more always.
  bool GotChance(std::int32_t probability) { return GetRandom(100) < probability; }

  template <class T>
  T GetRandomItem(const std::vector<T>& list, T defaultItem) {
    if (list.empty()) return defaultItem;
    return list[static_cast<std::size_t>(GetRandom(static_cast<std::int32_t>(list.size())))];
  }

  // Sorts the caller's list by threshold (ascending), then answers the item of the first pair
  // whose threshold is above one sample, or the last item.
  template <class T>
  T GetItemForProbability(std::vector<std::pair<T, float>>& list) {
    Common::Utils::ValidateCondition::ThrowExceprtionIfTrue(list.empty(), "Sequence contains no elements");
    const double r = GetDoubleRandom();
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
      if (r < list[i].second) return list[i].first;
    }
    return list.back().first;
  }

  // Weights as shares, walked in the map's entry order (one sample). `Map` iterates pairs of
  // key and float weight.
  template <class Map>
  auto SelectGroupUsingFloatProbability(const Map& weights) {
    double total = 0;
    for (const auto& [key, weight] : weights) total += static_cast<double>(weight);
    double r = GetDoubleRandom() * total;
    for (const auto& [key, weight] : weights) {
      if (r < static_cast<double>(weight)) return key;
      r -= static_cast<double>(weight);
    }
    Common::Utils::ValidateCondition::Throw("Wrong items probabilities.");
  }

  // Integer weights (one draw r in [0, total)): the first key whose running sum is above r, so
  // each key comes out with the share weight / total and a key of weight 0 never does; when
  // every weight is 0 the first key is the answer. The sums are taken in 64 bits, so 32-bit
  // weights whose total passes the largest integer draw over the whole total; the draw is
  // GetRandom(total) wherever the total fits in 32 bits. An empty table fails.
  template <class Map>
  auto SelectGroupUsingIntProbability(const Map& weights) {
    std::int64_t total = 0;
    for (const auto& [key, weight] : weights) total = AddWeight(total, weight);
    if (total < 0) throw std::out_of_range("'maxValue' must be greater than zero.");
    const auto a = static_cast<std::int64_t>(GetDoubleRandom() * static_cast<double>(total));
    std::int64_t sum = 0;
    for (const auto& [key, weight] : weights) {
      sum = AddWeight(sum, weight);
      if (sum > a || total == 0) return key;
    }
    Common::Utils::ValidateCondition::Throw("wrong probability");
  }

  // The stream's own source of identifiers: a 64-bit SplitMix sequence seeded with the stream's
  // seed and kept apart from the draws above, so making an id never shifts a rule's draw.
  // MatchRandom::Scope hands it to Guid::NewGuid.
  Common::Guid::IdSource& Ids() noexcept { return ids_; }

  // Everything that decides the stream's next draws and ids, so that a stored match goes on
  // where it stopped instead of starting its stream again from the seed.
  struct Position {
    std::array<std::int32_t, 56> SeedArray{};
    std::int32_t Inext = 0;
    std::int32_t Inextp = 21;
    std::uint64_t Ids = 0;
    bool operator==(const Position&) const = default;
  };
  Position Save() const noexcept;
  // Throws std::invalid_argument for a position no stream reaches (an index outside the table,
  // or the two indices not 21 apart), and leaves the stream as it was.
  void Restore(const Position& position);

 private:
  class IdStream final : public Common::Guid::IdSource {
   public:
    std::uint64_t Next64() noexcept override;
    void Skip(std::uint64_t count) noexcept override;
    std::uint64_t State = 0;
  };

  // [a, b) with b given in 64 bits (b - a up to 2^32 - 1).
  std::int32_t RangeWide(std::int32_t a, std::int64_t b);
  template <class W>
  static std::int64_t AddWeight(std::int64_t sum, W weight) {
    static_assert(std::is_integral_v<W> && sizeof(W) <= 4, "integer weights are 32-bit");
    return sum + static_cast<std::int64_t>(weight);
  }

  void Seed(std::int32_t seed);

  std::array<std::int32_t, 56> seedArray_{};
  int inext_ = 0;
  int inextp_ = 21;
  IdStream ids_;
};

}  // namespace Torvane::Core
