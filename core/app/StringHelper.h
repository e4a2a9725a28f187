#pragma once
// Text helpers used all over the client: the 32-bit key hash of the localized text tables and
// text identifiers, number texts, the shared scratch builder and list-style text building.
//
// Key texts are UTF-8; the hash runs over their UTF-16 code units. A key passed as a
// default-constructed string_view (null data) is an absent key; "" is a present, empty key.
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app_base/CompositeFormat.h"
#include "app_base/TextForm.h"

namespace Torvane::Core {

class StringHelper {
 public:
  StringHelper() = delete;

  static constexpr std::string_view Space = " ";
  static constexpr std::string_view EOL = "\n";
  static constexpr std::string_view UTF8Tag = "utf-8";
  static constexpr std::string_view FloatingFormats[4] = {"0", "0.0", "0.00", "0.000"};
  static constexpr std::string_view AtSign = "@";
  static constexpr std::string_view Zero = "0";
  static constexpr std::string_view DefaultSeparator = ", ";
  static constexpr int IntMaxToString = 256;

  // h = 31 * h + c over the key's UTF-16 code units (wrapping at 32 bits); when separator and h
  // are both non-zero, the separator is mixed in first. An absent key answers h unchanged.
  static constexpr std::int32_t Hash(std::string_view key, char16_t separator = 0, std::int32_t h = 0) {
    if (key.data() == nullptr) return h;
    std::uint32_t u = static_cast<std::uint32_t>(h);
    if (separator != 0 && h != 0) u = 31u * u + separator;
    for (std::size_t i = 0; i < key.size();) {
      const unsigned char b = static_cast<unsigned char>(key[i]);
      std::uint32_t cp = b;
      std::size_t len = 1;
      if (b >= 0xF0 && i + 3 < key.size()) {
        cp = ((b & 0x07u) << 18) | ((key[i + 1] & 0x3Fu) << 12) | ((key[i + 2] & 0x3Fu) << 6) | (key[i + 3] & 0x3Fu);
        len = 4;
      } else if (b >= 0xE0 && i + 2 < key.size()) {
        cp = ((b & 0x0Fu) << 12) | ((key[i + 1] & 0x3Fu) << 6) | (key[i + 2] & 0x3Fu);
        len = 3;
      } else if (b >= 0xC0 && i + 1 < key.size()) {
        cp = ((b & 0x1Fu) << 6) | (key[i + 1] & 0x3Fu);
        len = 2;
      }
      i += len;
      if (cp >= 0x10000) {
        cp -= 0x10000;
        u = 31u * u + (0xD800u + (cp >> 10));
        u = 31u * u + (0xDC00u + (cp & 0x3FFu));
      } else {
        u = 31u * u + cp;
      }
    }
    return static_cast<std::int32_t>(u);
  }

  // The keys hashed in turn, each continuing from the previous result, so that the result is
  // the hash of the keys joined by the separator. Stops at the first absent key and reports its
  // position (0 to 4) in nullKeyIndex, or -1 when all five are present.
  static std::int32_t Hash(int& nullKeyIndex, char16_t separator, std::string_view key0, std::string_view key1 = {},
                           std::string_view key2 = {}, std::string_view key3 = {}, std::string_view key4 = {});
  static std::int32_t Hash(char16_t separator, std::string_view key0, std::string_view key1 = {},
                           std::string_view key2 = {}, std::string_view key3 = {}, std::string_view key4 = {});

  // The shared scratch builder, emptied (main thread only; take its text before the next Get).
  static std::string& Get();

  static std::string IntToString(std::int32_t value);
  static std::string NotificationString(std::int32_t count, std::string_view oneCountIndicator);
  // Pads on the left to `length` characters (UTF-16 code units, as every length and position here).
  static std::string StringWithPrefix(std::string_view text, char prefix, int length);
  static std::string IntToStringWithSeparator(std::int64_t value, int chunkSize, char separator);
  static bool ContainsPart(const std::vector<std::string>* texts, std::string_view part);
  static bool EndsWith(const std::vector<std::string>* texts, std::string_view part, std::string& result);
  static bool StartsWith(const std::string* text, std::string_view prefix);
  // Both absent: true; one absent: false; otherwise equal character by character ignoring
  // letter case (the simple upper-case mapping of each character, whatever the locale).
  static bool EqualsIgnoreCase(const std::string* a, const std::string* b);
  // The position of the first occurrence in characters (UTF-16 code units); -1 when absent.
  static int IndexOf(const std::string* source, std::string_view find);
  template <class T>
  static std::string ToSafeString(const T& value) {
    return ToText(value);
  }
  static std::string ToString(double value) { return DoubleToText(value); }
  // 0 to 3 decimals, "." as decimal point, the last one rounded half away from zero over the
  // float's seven significant digits (std::out_of_range for another count).
  static std::string FloatToString(float value, int floatingPoints);
  template <class... A>
  static std::string Format(std::string_view format, const A&... args) {
    return Core::Format(format, args...);
  }
  // A readable stream of the text's UTF-8 bytes; null for an empty text.
  static std::unique_ptr<std::istream> GetStream(std::string_view text);
  // The whole stream as text; "" for a null stream.
  static std::string GetString(std::istream* stream);

  static void BeginList(std::string& builder) { builder += '['; }
  static void ElementSeparator(std::string& builder);
  static void EndList(std::string& builder) { builder += ']'; }
  static bool IsDigitsOnly(std::string_view text);
  // Alternating names and values: "[name=value, name=value]".
  static void AppendProperties(std::string& builder, const std::vector<std::string>& namesAndValues);
  static std::optional<int> HexToInt(char c);
  static void AppendInt(std::string& builder, std::int32_t value) { builder += IntToString(value); }
  static void AppendFloat(std::string& builder, float value, int floatingPoints) {
    builder += FloatToString(value, floatingPoints);
  }
  static void AppendBool(std::string& builder, bool value) { builder += value ? "True" : "False"; }
  static void AppendWithSeparator(std::string& builder, std::string_view value, std::string_view separator);
};

}  // namespace Torvane::Core
