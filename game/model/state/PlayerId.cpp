/*
 * Builds player identities from texts or numbers and converts between the two forms. TryParseHex
 * is the single reader of hexadecimal: the text constructors use it for the stored number, and
 * ToByteArray runs it again on the text. FromNumber goes the other way, and its output parses back
 * to the same number.
 */
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::CoreGame {

PlayerId::PlayerId(std::string text) : StrVal(std::move(text)) {
  // Parses StrVal because text has been moved from by now.
  LongVal = TryParseHex(StrVal).value_or(LongValForErrorParseId);
}

// A null pointer becomes a null text with number -10, unlike the default constructor, whose number
// is 0.
PlayerId::PlayerId(const char* text)
    : PlayerId(text == nullptr ? std::optional<std::string>() : std::optional<std::string>(text)) {}

PlayerId::PlayerId(std::optional<std::string> text) : StrVal(std::move(text)) {
  LongVal = TryParseHex(StrVal).value_or(LongValForErrorParseId);
}

// Each thread keeps its own made value, so the copies taken on different threads count
// references apart.
PlayerId PlayerId::Empty() {
  // Given its number directly: parsing "" would give -10 instead of 0.
  static thread_local const PlayerId made(std::string(), 0);
  return made;
}
PlayerId PlayerId::OfflinePlayer() {
  static thread_local const PlayerId made(std::string("OfflineUserId"), -1);
  return made;
}
PlayerId PlayerId::CityBot() {
  static thread_local const PlayerId made(std::string("CityBot"), -2);
  return made;
}
PlayerId PlayerId::LandBotPlayer() {
  static thread_local const PlayerId made(std::string("LandBotPlayer"), -3);
  return made;
}

PlayerId PlayerId::FromNumber(std::int64_t number) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::uint64_t u = static_cast<std::uint64_t>(number);
  std::string text;
  // Runs at least once, so 0 gives "0"; 26 gives "1A" and -1 gives sixteen F digits.
  do {
    text.insert(text.begin(), kDigits[u & 0xF]);
    u >>= 4;
  } while (u != 0);
  return PlayerId(std::move(text), number);
}

std::optional<std::int64_t> PlayerId::TryParseHex(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  std::uint64_t value = 0;
  int significant = 0;
  for (char c : *text) {
    int d;
    if (c >= '0' && c <= '9') {
      d = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      d = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      d = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    if (significant == 0 && d == 0) continue;  // leading zeros carry no value
    // Only digits after the leading zeros count towards the 64-bit limit, so a long zero-padded
    // text still parses.
    if (++significant > 16) return std::nullopt;
    value = (value << 4) | static_cast<std::uint64_t>(d);
  }
  return static_cast<std::int64_t>(value);
}

std::vector<std::uint8_t> PlayerId::ToByteArray() const {
  auto value = TryParseHex(StrVal);
  // Uses the text, not LongVal, so OfflinePlayer() gives no bytes although its number is -1.
  if (!value) return {};
  std::vector<std::uint8_t> bytes(8);
  std::uint64_t u = static_cast<std::uint64_t>(*value);
  // "1A2" gives A2, 01 and then six zero bytes.
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(u >> (8 * i));
  return bytes;
}

std::int32_t PlayerId::GetHashCode() const {
  const auto& text = StrVal.Get();
  if (!text) return 0;
  // 31-multiplier hash of the bytes: stable across runs and machines.
  std::uint32_t h = 0;
  for (unsigned char c : *text) h = h * 31u + c;
  return static_cast<std::int32_t>(h);
}

}  // namespace Torvane::CommonsEntity::CoreGame
