#pragma once
// A 128-bit identifier of units, cities, buildings, intents and battles. The bytes are kept in
// the order of the usual little-endian byte form (the first three groups reversed), and the
// text form is 32 lower-case hexadecimal digits in groups 8-4-4-4-12.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Common {

class Guid {
 public:
  constexpr Guid() = default;
  explicit constexpr Guid(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

  // Where NewGuid takes its random bits on one thread while a DrawScope is open.
  class IdSource {
   public:
    virtual std::uint64_t Next64() noexcept = 0;
    // Moves the source on as `count` calls of Next64 would; a source that can jump ahead
    // overrides it.
    virtual void Skip(std::uint64_t count) noexcept {
      for (; count > 0; --count) Next64();
    }

   protected:
    ~IdSource() = default;
  };
  // While a DrawScope is open, NewGuid on this thread draws from `source` (without the shared
  // lock) instead of the process-wide entropy-seeded engine, so the ids made inside a match's
  // computation replay from the match's seed. Scopes nest; ending one restores the source that
  // was current before it. The source must outlive the scope.
  class DrawScope {
   public:
    explicit DrawScope(IdSource& source) noexcept;
    ~DrawScope();
    DrawScope(const DrawScope&) = delete;
    DrawScope& operator=(const DrawScope&) = delete;

   private:
    IdSource* previous_;
  };

  static constexpr Guid Empty() { return Guid(); }
  // A new random (version 4) identifier: from this thread's DrawScope source when one is open,
  // else from a process-wide source.
  static Guid NewGuid();
  // Moves this thread's id source on exactly as `count` calls of NewGuid would, without making
  // the ids: a calculation that skips work which would have made ids leaves the ids made after
  // it unchanged.
  static void SkipNewGuids(std::uint64_t count);
  // Parses "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" (either letter case); nullopt otherwise.
  static std::optional<Guid> TryParse(std::string_view text);
  // As TryParse; throws std::invalid_argument on malformed text.
  static Guid Parse(std::string_view text);

  std::string ToString() const;
  // Bytes in the little-endian byte form.
  const std::array<std::uint8_t, 16>& ToByteArray() const { return bytes_; }
  bool IsEmpty() const { return *this == Guid(); }
  // The 32-bit hash of the usual runtime: the first int xor the second pair of shorts xor
  // the last-but-one int xor the last int, read little-endian.
  std::int32_t GetHashCode() const;

  friend constexpr bool operator==(const Guid&, const Guid&) = default;
  friend constexpr auto operator<=>(const Guid&, const Guid&) = default;

 private:
  std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace Common

template <>
struct std::hash<Common::Guid> {
  std::size_t operator()(const Common::Guid& g) const noexcept {
    const auto& b = g.ToByteArray();
    std::uint64_t lo = 0, hi = 0;
    for (int i = 0; i < 8; ++i) lo |= std::uint64_t(b[i]) << (8 * i);
    for (int i = 0; i < 8; ++i) hi |= std::uint64_t(b[8 + i]) << (8 * i);
    return static_cast<std::size_t>(lo ^ (hi * 0x9E3779B97F4A7C15ull));
  }
};
