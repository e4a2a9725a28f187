/*
 * Draws numbers by subtracting two entries of a table and writing the result back over the first,
 * so each draw feeds later ones. Slots 1 to 55 take part; slot 0 does not. Seed fills the table,
 * sets both indices and starts the separate id state, while Range and GetRandom each turn one
 * sample into a bounded integer. Save copies all of that state, and Restore checks a copy before
 * taking it over.
 */
#include "app_base/RandomExtension.h"

#include <limits>
#include <random>
#include <stdexcept>

namespace Torvane::Core {

namespace {
constexpr std::int32_t M = 2147483647;
constexpr std::int32_t MSEED = 161803398;

// 32-bit arithmetic that wraps like the published generator's unchecked integers (a seed of
// magnitude above MSEED makes intermediate values negative).
std::int32_t Sub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t Add(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
}  // namespace

RandomExtension::RandomExtension() {
  std::random_device entropy;
  Seed(static_cast<std::int32_t>(entropy() & 0x7FFFFFFFu));
}

RandomExtension::RandomExtension(std::int32_t specialSeed) { Seed(specialSeed); }

namespace {
constexpr std::uint64_t kIdStreamStep = 0x9E3779B97F4A7C15ull;
}  // namespace

std::uint64_t RandomExtension::IdStream::Next64() noexcept {
  std::uint64_t z = (State += kIdStreamStep);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// SplitMix64's state moves by one constant step per draw (modulo 2^64).
void RandomExtension::IdStream::Skip(std::uint64_t count) noexcept { State += count * kIdStreamStep; }

void RandomExtension::Seed(std::int32_t seed) {
  // The id state keeps the seed's sign bits, so 42 and -42 give the same draws but different ids.
  ids_.State = kIdStreamStep ^ static_cast<std::uint32_t>(seed);
  // Negating the smallest integer would overflow, so M stands in for its magnitude.
  const std::int32_t a = seed == std::numeric_limits<std::int32_t>::min() ? M : (seed < 0 ? -seed : seed);
  std::int32_t mj = Sub(MSEED, a);
  seedArray_[55] = mj;
  std::int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    // 21 and 55 share no factor, so i = 1 to 54 visits each of slots 1 to 54 once: 21, 42, 8, and
    // so on.
    const int ii = (21 * i) % 55;
    seedArray_[static_cast<std::size_t>(ii)] = mk;
    mk = Sub(mj, mk);
    if (mk < 0) mk = Add(mk, M);
    mj = seedArray_[static_cast<std::size_t>(ii)];
  }
  for (int k = 1; k < 5; ++k) {
    for (int i = 1; i < 56; ++i) {
      // Works in place: later slots of a pass already subtract values this pass has changed, so
      // the loop order is part of the sequence.
      std::int32_t v = Sub(seedArray_[static_cast<std::size_t>(i)], seedArray_[static_cast<std::size_t>(1 + (i + 30) % 55)]);
      if (v < 0) v = Add(v, M);
      seedArray_[static_cast<std::size_t>(i)] = v;
    }
  }
  inext_ = 0;
  inextp_ = 21;
}

std::int32_t RandomExtension::NextRaw() {
  int locINext = inext_ + 1;
  if (locINext >= 56) locINext = 1;
  int locINextp = inextp_ + 1;
  if (locINextp >= 56) locINextp = 1;
  std::int32_t v = Sub(seedArray_[static_cast<std::size_t>(locINext)], seedArray_[static_cast<std::size_t>(locINextp)]);
  // A difference equal to M becomes M - 1; otherwise the scaled sample could reach 1 and a bounded
  // draw its excluded end.
  if (v == M) --v;
  if (v < 0) v = Add(v, M);
  seedArray_[static_cast<std::size_t>(locINext)] = v;
  inext_ = locINext;
  inextp_ = locINextp;
  return v;
}

RandomExtension::Position RandomExtension::Save() const noexcept {
  return Position{seedArray_, inext_, inextp_, ids_.State};
}

void RandomExtension::Restore(const Position& position) {
  const auto inTable = [](std::int32_t i) { return i >= 0 && i < 56; };
  // Both indices step together and wrap from 55 to 1, so they stay 21 apart modulo 55.
  const bool apart = ((position.Inextp - position.Inext) % 55 + 55) % 55 == 21;
  // Checked before the first assignment, so a throw changes nothing. Indices 40 and 6 pass: 6 - 40
  // = -34, and -34 + 55 = 21.
  if (!inTable(position.Inext) || !inTable(position.Inextp) || !apart) {
    throw std::invalid_argument("not a position of the random stream");
  }
  seedArray_ = position.SeedArray;
  inext_ = position.Inext;
  inextp_ = position.Inextp;
  ids_.State = position.Ids;
}

std::int32_t RandomExtension::Range(std::int32_t a, std::int32_t b) { return RangeWide(a, b); }

std::int32_t RandomExtension::RangeWide(std::int32_t a, std::int64_t b) {
  // Equal bounds pass and still use up one draw.
  if (a > b) throw std::out_of_range("'minValue' cannot be greater than maxValue.");
  const std::int64_t range = b - a;
  // a + sample * range < b <= 2^31: the result fits in 32 bits.
  return static_cast<std::int32_t>(static_cast<std::int64_t>(GetDoubleRandom() * static_cast<double>(range)) + a);
}

std::int32_t RandomExtension::GetRandom(std::int32_t maxCount) {
  if (maxCount < 0) throw std::out_of_range("'maxValue' must be greater than zero.");
  return static_cast<std::int32_t>(GetDoubleRandom() * maxCount);
}

}  // namespace Torvane::Core
