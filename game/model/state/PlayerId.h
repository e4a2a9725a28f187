#pragma once
// The identity of a player: a text (compared and hashed) and a 64-bit number derived from it
// once, as hexadecimal, at construction (never compared).
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data_keepers/SharedValue.h"
#include "data_keepers/serialize/Record.h"

namespace Torvane::CommonsEntity::CoreGame {

class PlayerId {
 public:
  // The number of a text that does not read as hexadecimal.
  static constexpr std::int64_t LongValForErrorParseId = -10;

  // Null text and number 0: not the same identity as Empty() (whose text is "").
  PlayerId() = default;
  // Stores both unchanged.
  PlayerId(std::optional<std::string> text, std::int64_t number) : StrVal(std::move(text)), LongVal(number) {}
  // The number, and as text its upper-case hexadecimal form (two's complement when negative).
  template <std::integral I>
  explicit PlayerId(I number) : PlayerId(FromNumber(static_cast<std::int64_t>(number))) {}
  // The text, and as number the text read as hexadecimal, or -10. Implicit: every place that
  // accepts a PlayerId accepts a text.
  PlayerId(std::string text);
  PlayerId(const char* text);
  PlayerId(std::optional<std::string> text);

  // The fixed identities; each call answers a value of its own (its text shared, as any copy's).
  static PlayerId Empty();
  static PlayerId OfflinePlayer();
  static PlayerId CityBot();
  static PlayerId LandBotPlayer();

  // The text read as hexadecimal (0-9, a-f, A-F; no sign, prefix or spaces; at most 64 bits).
  static std::optional<std::int64_t> TryParseHex(const std::optional<std::string>& text);

  // The text, "" for a null text.
  std::string ToString() const { return StrVal->value_or(std::string()); }
  // The hexadecimal value of the text as 8 bytes, least significant first; empty when the
  // text does not read as hexadecimal.
  std::vector<std::uint8_t> ToByteArray() const;
  // A hash of the text; 0 for a null text.
  std::int32_t GetHashCode() const;
  bool Equals(const PlayerId& other) const { return *this == other; }

  // Same text (ordinal, case-sensitive; two null texts are equal); the number is ignored.
  friend bool operator==(const PlayerId& a, const PlayerId& b) { return a.StrVal == b.StrVal; }

  // Shared by the copies of an identity (a unit, a city, a kill record... each holds one), which
  // take a reference instead of copying the text; it is only ever replaced whole.
  Common::DataKeepers::SharedValue<std::optional<std::string>> StrVal;
  std::int64_t LongVal = 0;

  template <class V>
  static void Reflect(V& v) {
    v.Field("StrVal", &PlayerId::StrVal);
    v.Field("LongVal", &PlayerId::LongVal);
  }

 private:
  static PlayerId FromNumber(std::int64_t number);
};

TORVANE_RECORD(PlayerId, void, "Torvane.CommonsEntity.CoreGame.PlayerId", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::CoreGame

namespace Common::IO::Serialize {
template <class K>
struct KeyCodec;
// A player identity as the key of a JSON map: its text.
template <>
struct KeyCodec<::Torvane::CommonsEntity::CoreGame::PlayerId> {
  static std::string ToKey(const ::Torvane::CommonsEntity::CoreGame::PlayerId& p) { return p.ToString(); }
  static ::Torvane::CommonsEntity::CoreGame::PlayerId FromKey(std::string_view text) {
    return ::Torvane::CommonsEntity::CoreGame::PlayerId(std::string(text));
  }
};
}  // namespace Common::IO::Serialize

template <>
struct std::hash<Torvane::CommonsEntity::CoreGame::PlayerId> {
  std::size_t operator()(const Torvane::CommonsEntity::CoreGame::PlayerId& p) const noexcept {
    const auto& text = p.StrVal.Get();
    return text ? std::hash<std::string>{}(*text) : 0;
  }
};
