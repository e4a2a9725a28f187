/*
 * Small text helpers for hashing keys, formatting numbers, searching and building lists. Several
 * formatters assemble their text in the one buffer that Get clears and hands out, then return a
 * copy. Many of the searches take pointers and treat null as an ordinary input with a defined
 * answer.
 */
#include "app/StringHelper.h"

#include <array>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace Torvane::Core {

std::int32_t StringHelper::Hash(int& nullKeyIndex, char16_t separator, std::string_view key0, std::string_view key1,
                                std::string_view key2, std::string_view key3, std::string_view key4) {
  const std::array<std::string_view, 5> keys{key0, key1, key2, key3, key4};
  std::int32_t h = 0;
  for (int i = 0; i < 5; ++i) {
    // A view without data marks a missing key and ends the hash there, returning the value of the
    // keys before it. An empty string literal has data and is hashed like any other key.
    if (keys[static_cast<std::size_t>(i)].data() == nullptr) {
      nullKeyIndex = i;
      return h;
    }
    // Each result seeds the next call, so the order of the keys matters. The first key gets 0 in
    // place of the separator.
    h = Hash(keys[static_cast<std::size_t>(i)], i == 0 ? char16_t(0) : separator, h);
  }
  nullKeyIndex = -1;
  return h;
}

std::int32_t StringHelper::Hash(char16_t separator, std::string_view key0, std::string_view key1,
                                std::string_view key2, std::string_view key3, std::string_view key4) {
  int ignored = 0;
  return Hash(ignored, separator, key0, key1, key2, key3, key4);
}

std::string& StringHelper::Get() {
  static std::string builder = [] {
    std::string b;
    b.reserve(50);
    return b;
  }();
  // Text from an earlier call is lost here, so a reference from Get must be used up or copied
  // before the next call.
  builder.clear();
  return builder;
}

std::string StringHelper::IntToString(std::int32_t value) {
  static const std::array<std::string, IntMaxToString> cache = [] {
    std::array<std::string, IntMaxToString> texts;
    for (int i = 0; i < IntMaxToString; ++i) texts[static_cast<std::size_t>(i)] = std::to_string(i);
    return texts;
  }();
  if (value >= 0 && value < IntMaxToString) return cache[static_cast<std::size_t>(value)];
  return std::to_string(value);
}

std::string StringHelper::NotificationString(std::int32_t count, std::string_view oneCountIndicator) {
  // Zero and negative counts get the indicator as well; 2 to 9 are written out and 10 already
  // gives "9+".
  if (count < 2) return std::string(oneCountIndicator);
  if (count > 9) return "9+";
  return IntToString(count);
}

std::string StringHelper::StringWithPrefix(std::string_view text, char prefix, int length) {
  if (static_cast<int>(text.size()) >= length) return std::string(text);
  std::string& b = Get();
  // Padding goes in front: "7" with prefix '0' and length 3 becomes "007". Longer text was
  // returned whole above, so the subtraction cannot wrap.
  b.append(static_cast<std::size_t>(length) - text.size(), prefix);
  b += text;
  return b;
}

std::string StringHelper::IntToStringWithSeparator(std::int64_t value, int chunkSize, char separator) {
  std::string& b = Get();
  b += std::to_string(value);
  // Working from the right keeps the positions still to come valid. With chunks of 3, 1234567 gets
  // separators at 4 and then at 1, giving 1,234,567 for a comma. A chunk size of zero or less adds
  // none.
  for (long p = static_cast<long>(b.size()) - chunkSize; chunkSize > 0 && p >= 1; p -= chunkSize) {
    b.insert(static_cast<std::size_t>(p), 1, separator);
  }
  return b;
}

bool StringHelper::ContainsPart(const std::vector<std::string>* texts, std::string_view part) {
  if (texts == nullptr) return false;
  for (const std::string& t : *texts) {
    if (!t.empty() && t.find(part) != std::string::npos) return true;
  }
  return false;
}

bool StringHelper::EndsWith(const std::vector<std::string>* texts, std::string_view part, std::string& result) {
  result.clear();
  if (texts == nullptr) return false;
  for (const std::string& t : *texts) {
    // Empty texts are skipped, so they do not match even an empty part.
    if (!t.empty() && t.ends_with(part)) {
      result = t;
      return true;
    }
  }
  return false;
}

bool StringHelper::StartsWith(const std::string* text, std::string_view prefix) {
  return text != nullptr && text->starts_with(prefix);
}

bool StringHelper::EqualsIgnoreCase(const std::string* a, const std::string* b) {
  // Two nulls are equal; a null and a text are not.
  if (a == nullptr || b == nullptr) return a == b;
  if (a->size() != b->size()) return false;
  for (std::size_t i = 0; i < a->size(); ++i) {
    // Folds just the letters A to Z, whatever the locale; other bytes must match exactly.
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower((*a)[i]) != lower((*b)[i])) return false;
  }
  return true;
}

int StringHelper::IndexOf(const std::string* source, std::string_view find) {
  if (source == nullptr) return -1;
  const auto pos = source->find(find);
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

std::string StringHelper::FloatToString(float value, int floatingPoints) {
  if (floatingPoints < 0 || floatingPoints > 3) throw std::out_of_range("Index was outside the bounds of the array.");
  // The largest float has 39 digits before the point, so with sign, point, three decimals and
  // terminator it fits.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", floatingPoints, static_cast<double>(value));
  return buf;
}

std::unique_ptr<std::istream> StringHelper::GetStream(std::string_view text) {
  // Empty text gives no stream, which GetString turns back into an empty string.
  if (text.empty()) return nullptr;
  return std::make_unique<std::istringstream>(std::string(text));
}

std::string StringHelper::GetString(std::istream* stream) {
  if (stream == nullptr) return {};
  // Reads from the stream's current position to its end, so a second call on the same stream finds
  // nothing left.
  return std::string(std::istreambuf_iterator<char>(*stream), std::istreambuf_iterator<char>());
}

void StringHelper::ElementSeparator(std::string& builder) {
  // No separator goes at the very start or right after an opening bracket, so callers can call
  // this before each element.
  if (!builder.empty() && builder.back() != '[') builder += DefaultSeparator;
}

bool StringHelper::IsDigitsOnly(std::string_view text) {
  // Empty text passes, as no character fails the test.
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

void StringHelper::AppendProperties(std::string& builder, const std::vector<std::string>& namesAndValues) {
  BeginList(builder);
  // Names and values alternate, and a last name without a value is left out: three strings give
  // one pair. Comparing i + 1 also keeps an empty vector from wrapping below zero.
  for (std::size_t i = 0; i + 1 < namesAndValues.size(); i += 2) {
    ElementSeparator(builder);
    builder += namesAndValues[i];
    builder += '=';
    builder += namesAndValues[i + 1];
  }
  EndList(builder);
}

std::optional<int> StringHelper::HexToInt(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return std::nullopt;
}

void StringHelper::AppendWithSeparator(std::string& builder, std::string_view value, std::string_view separator) {
  if (!builder.empty()) builder += separator;
  builder += value;
}

}  // namespace Torvane::Core
