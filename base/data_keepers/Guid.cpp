/*
 * Makes, skips, parses and prints 128-bit ids. TryParse and ToString go through the same
 * kTextOrder table, so printed text parses back to the same bytes. NewGuid and SkipNewGuids pick
 * their source alike: the one a DrawScope set for this thread, else a shared engine behind a
 * mutex. Both must use two 64-bit draws per id; if NewGuid draws more or fewer, kDrawsPerGuid has
 * to follow, or skipping shifts every later id.
 */
#include "data_keepers/Guid.h"

#include <mutex>
#include <random>
#include <stdexcept>

namespace Common {
namespace {

// Text position of each byte: the first three groups print their little-endian bytes reversed.
constexpr int kTextOrder[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Widens each byte to unsigned before shifting, so a top byte of 0x80 or more does not overflow a
// signed int.
std::int32_t ReadInt(const std::array<std::uint8_t, 16>& b, int at) {
  return static_cast<std::int32_t>(std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 |
                                   std::uint32_t(b[at + 2]) << 16 | std::uint32_t(b[at + 3]) << 24);
}

}  // namespace

namespace {
thread_local Guid::IdSource* currentSource = nullptr;
}  // namespace

// Saves the outer source for the destructor to put back, so nested scopes must end in reverse
// order on the thread that opened them.
Guid::DrawScope::DrawScope(IdSource& source) noexcept : previous_(currentSource) { currentSource = &source; }

Guid::DrawScope::~DrawScope() { currentSource = previous_; }

namespace {

// The process-wide source of ids made outside every DrawScope.
struct ProcessIds {
  std::mutex lock;
  std::mt19937_64 engine{std::random_device{}()};
};

ProcessIds& TheProcessIds() {
  static ProcessIds ids;
  return ids;
}

// Random bits per id: two 64-bit draws.
constexpr std::uint64_t kDrawsPerGuid = 2;

}  // namespace

Guid Guid::NewGuid() {
  std::uint64_t a = 0, c = 0;
  if (currentSource != nullptr) {
    a = currentSource->Next64();
    c = currentSource->Next64();
  } else {
    auto& ids = TheProcessIds();
    std::lock_guard guard(ids.lock);
    a = ids.engine();
    c = ids.engine();
  }
  std::array<std::uint8_t, 16> b{};
  for (int i = 0; i < 8; ++i) b[i] = static_cast<std::uint8_t>(a >> (8 * i));
  for (int i = 0; i < 8; ++i) b[8 + i] = static_cast<std::uint8_t>(c >> (8 * i));
  // Byte 7 is printed first in the third group (kTextOrder[6] is 7), so its high nibble becomes
  // that group's leading digit, 4.
  b[7] = static_cast<std::uint8_t>((b[7] & 0x0F) | 0x40);  // version 4 (high nibble of group 3)
  b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80);  // variant 1
  return Guid(b);
}

void Guid::SkipNewGuids(std::uint64_t count) {
  if (currentSource != nullptr) {
    currentSource->Skip(count * kDrawsPerGuid);
    return;
  }
  auto& ids = TheProcessIds();
  std::lock_guard guard(ids.lock);
  ids.engine.discard(count * kDrawsPerGuid);
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
  if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-') {
    return std::nullopt;
  }
  std::array<std::uint8_t, 16> b{};
  int digit = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == 8 || i == 13 || i == 18 || i == 23) continue;
    int v = HexValue(text[i]);
    if (v < 0) return std::nullopt;
    int byte = kTextOrder[digit / 2];
    // The even digit overwrites the byte and the odd one fills its low half: text starting "1f"
    // puts 0x10, then 0x1f, in b[3].
    b[byte] = static_cast<std::uint8_t>(digit % 2 == 0 ? v << 4 : b[byte] | v);
    ++digit;
  }
  return Guid(b);
}

Guid Guid::Parse(std::string_view text) {
  auto g = TryParse(text);
  if (!g) throw std::invalid_argument("Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx).");
  return *g;
}

std::string Guid::ToString() const {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string s;
  s.reserve(36);
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) s.push_back('-');
    std::uint8_t v = bytes_[kTextOrder[i]];
    s.push_back(kHex[v >> 4]);
    s.push_back(kHex[v & 15]);
  }
  return s;
}

std::int32_t Guid::GetHashCode() const {
  std::int32_t a = ReadInt(bytes_, 0);
  std::int32_t bc = ReadInt(bytes_, 4);
  std::int32_t d = ReadInt(bytes_, 8);
  std::int32_t e = ReadInt(bytes_, 12);
  return a ^ bc ^ d ^ e;
}

}  // namespace Common
