/*
 * Turns a RoomTicket into a signed text and back, and signs and checks the reports room servers
 * send. Issuing checks the limits, writes seventeen fields joined by '|', and sends the body in
 * hex with its MAC after a dot. Verifying goes the other way: the MAC is compared before a field
 * is parsed, then the same limit checks run again, then the expiry. The reader takes fields by
 * position, so the writer's list, the count of fields and the reader's indexes must change
 * together. Reports share the MAC helper but use a key derived from the ticket key.
 */
#include "room_wire/RoomTicket.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <charconv>
#include <stdexcept>

namespace Torvane::RoomWire {
namespace {

// Checked before anything is decoded. A ticket with every text, the deck and the levels at their
// limits has a body of about 1,350 bytes, so about 2,700 characters in hex plus 65 for the dot and
// MAC; raising another limit means checking this one too.
constexpr std::size_t kMaxTicket = 4096;
// Counts decoded bytes; in the body each takes two hex digits.
constexpr std::size_t kMaxRuleText = 128;
constexpr std::size_t kFields = 17;
constexpr std::size_t kMaxDeck = 5;

// Reads each byte as unsigned, so values above 127 still give indexes 0 to 15. '|' is 0x7c and
// becomes "7c".
std::string Hex(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 15]);
  }
  return out;
}

// Inverse of Hex, for lower-case digits only, so a byte has one accepted spelling. Empty text
// gives an empty string, not nullopt, which lets an empty name or map preset through. "7c" gives 7
// * 16 + 12 = 124, which is '|'.
std::optional<std::string> Unhex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  auto value = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::string out;
  out.reserve(text.size() / 2);
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int hi = value(text[i]);
    const int lo = value(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out.push_back(static_cast<char>(hi * 16 + lo));
  }
  return out;
}

// Returns the raw 32 bytes of an HMAC-SHA256, not hex. They may contain zero bytes, so the string
// is built from the length HMAC reports.
std::string Mac(std::string_view key, std::string_view data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
       data.size(), out, &length);
  return std::string(reinterpret_cast<const char*>(out), length);
}

// Leaves out '|', which is why the player id can stand in the ticket body without being
// hex-encoded.
bool ValidId(std::string_view id) {
  if (id.empty() || id.size() > 64) return false;
  for (char c : id) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

// Seats count from 0, so a room of three admits seats 0, 1 and 2. Issuing and verifying both call
// this, so a changed limit applies to both ends at once.
bool ValidRoom(const RoomTicket& t) {
  const auto& r = t.Room;
  return t.RoomId != Common::Guid::Empty() && r.CountPlayer >= 2 && r.CountPlayer <= 8 && t.Seat >= 0 && t.Seat < r.CountPlayer &&
         r.MapPreset.size() <= kMaxRuleText && r.SettingsKey.size() <= kMaxRuleText;
}

// Deck cells may hold unit 0 for an empty cell; level entries may not, so their range starts at 1.
bool ValidUnit(std::int32_t unit, bool emptyAllowed) { return unit >= (emptyAllowed ? 0 : 1) && unit < 200; }

// Each cell LightUnits..SiegeUnits once, each kind once, within the numeric limits.
bool ValidProfile(const RoomTicket& t) {
  // The size caps come first and bound the pairwise duplicate searches below: at most 10
  // comparisons for the deck and 2,016 for 64 levels.
  if (t.Deck.size() > kMaxDeck || t.Levels.size() > RoomTicket::kMaxLevels) return false;
  for (std::size_t i = 0; i < t.Deck.size(); ++i) {
    // A value read from a ticket was cast to the enum unchecked, so the range is tested on the
    // plain number.
    const auto cell = static_cast<std::int32_t>(t.Deck[i].first);
    if (cell < static_cast<std::int32_t>(RoomTicket::Cell::LightUnits) || cell > static_cast<std::int32_t>(RoomTicket::Cell::SiegeUnits) ||
        !ValidUnit(static_cast<std::int32_t>(t.Deck[i].second), true))
      return false;
    for (std::size_t j = 0; j < i; ++j)
      if (t.Deck[j].first == t.Deck[i].first) return false;
  }
  for (std::size_t i = 0; i < t.Levels.size(); ++i) {
    const auto& [unit, level] = t.Levels[i];
    if (!ValidUnit(static_cast<std::int32_t>(unit), false) || level < 0 || level > RoomTicket::kMaxLevel) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (t.Levels[j].first == unit) return false;
  }
  return true;
}

// Pairs of numbers as "a:b,c:d" (empty for none).
template <class A, class B>
std::string WritePairs(const std::vector<std::pair<A, B>>& pairs) {
  std::string out;
  for (const auto& [a, b] : pairs) {
    if (!out.empty()) out += ',';
    // The casts make enum values print as numbers, the form ReadPairs parses. Order is kept as
    // given.
    out += std::to_string(static_cast<std::int32_t>(a)) + ":" + std::to_string(static_cast<std::int32_t>(b));
  }
  return out;
}

const char* Flag(bool on) { return on ? "1" : "0"; }

// Accepts exactly the two texts Flag writes; "true", "01" or an empty field gives nullopt.
std::optional<bool> ReadFlag(std::string_view text) {
  if (text == "1") return true;
  if (text == "0") return false;
  return std::nullopt;
}

// The whole text must be the number: from_chars skips no spaces, takes no '+' and reports
// overflow, and the end test refuses leftovers such as "12x". A leading minus is accepted, so
// ranges are left to the Valid functions.
template <class T>
std::optional<T> ReadNumber(std::string_view text) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Parses what WritePairs writes. Empty text is an empty list, and one bad item refuses the whole
// list. Ranges and duplicates are not checked here; ValidProfile does that after the cast.
template <class A, class B>
std::optional<std::vector<std::pair<A, B>>> ReadPairs(std::string_view text, std::size_t most) {
  std::vector<std::pair<A, B>> pairs;
  while (!text.empty()) {
    // Tested before the next item is parsed, so the vector never grows past the limit.
    if (pairs.size() == most) return std::nullopt;
    const auto comma = text.find(',');
    const auto item = text.substr(0, comma);
    // The first colon splits the item, so "1:2:3" leaves "2:3" as the second number, which
    // ReadNumber refuses.
    const auto colon = item.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto a = ReadNumber<std::int32_t>(item.substr(0, colon));
    const auto b = ReadNumber<std::int32_t>(item.substr(colon + 1));
    if (!a || !b) return std::nullopt;
    pairs.emplace_back(static_cast<A>(*a), static_cast<B>(*b));
    if (comma == std::string_view::npos) break;
    text = text.substr(comma + 1);
    if (text.empty()) return std::nullopt;  // a trailing comma
  }
  return pairs;
}

}  // namespace

// Throws rather than returning an empty text, so a caller cannot pass on a ticket that
// VerifyTicket would refuse for its limits. The expiry is written as given, without comparing it
// to the clock.
std::string IssueTicket(std::string_view key, const RoomTicket& ticket) {
  if (key.size() < 32) throw std::invalid_argument("ticket key shorter than 32 bytes");
  if (!ValidId(ticket.PlayerId) || ticket.PlayerName.size() > 64) throw std::invalid_argument("ticket player out of limits");
  if (!ValidRoom(ticket)) throw std::invalid_argument("ticket room out of limits");
  if (!ValidProfile(ticket)) throw std::invalid_argument("ticket deck or levels out of limits");
  // Fields joined by '|'; the texts are hex so that no byte of them can forge a field.
  const auto& r = ticket.Room;
  // The order here is the wire format: entry i is read back as f[i] in VerifyTicket.
  const std::string fields[kFields] = {ticket.PlayerId,
                                       Hex(ticket.PlayerName),
                                       Flag(ticket.Developer),
                                       std::to_string(ticket.ExpiresUnix),
                                       ticket.RoomId.ToString(),
                                       std::to_string(ticket.Seat),
                                       std::to_string(r.CountPlayer),
                                       Flag(r.WaitConnectAllPlayers),
                                       Flag(r.CloseIfTooFew),
                                       Flag(r.IsTest),
                                       Flag(r.HasPassword),
                                       std::to_string(r.MapSize),
                                       Hex(r.MapPreset),
                                       std::to_string(r.MapBalanced),
                                       Hex(r.SettingsKey),
                                       WritePairs(ticket.Deck),
                                       WritePairs(ticket.Levels)};
  std::string body;
  for (std::size_t i = 0; i < kFields; ++i) body += (i == 0 ? "" : "|") + fields[i];
  // The MAC covers the body before its hex encoding. Hex has no '.', so the reader can split at
  // the first dot.
  return Hex(body) + "." + Hex(Mac(key, body));
}

// Each failure gives the same nullopt, so a caller cannot tell a bad signature from an expired
// ticket.
std::optional<RoomTicket> VerifyTicket(std::string_view key, std::string_view text, std::int64_t nowUnix) {
  if (key.size() < 32 || text.size() > kMaxTicket) return std::nullopt;
  const auto dot = text.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const auto body = Unhex(text.substr(0, dot));
  const auto mac = Unhex(text.substr(dot + 1));
  if (!body || !mac) return std::nullopt;
  const std::string expected = Mac(key, *body);
  // CRYPTO_memcmp takes time that does not depend on where the bytes differ, but needs equal
  // lengths, so the size is compared first.
  if (mac->size() != expected.size() || CRYPTO_memcmp(mac->data(), expected.data(), expected.size()) != 0) {
    return std::nullopt;
  }
  std::string_view rest = *body;
  // These views point into body, which must outlive them.
  std::string_view f[kFields];
  for (std::size_t i = 0; i < kFields; ++i) {
    const auto bar = rest.find('|');
    // The first sixteen fields must end in a bar and the last must not, so one field too few or
    // too many is refused.
    if ((bar == std::string_view::npos) != (i + 1 == kFields)) return std::nullopt;
    f[i] = rest.substr(0, bar);
    rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
  }
  RoomTicket t;
  t.PlayerId = std::string(f[0]);
  const auto name = Unhex(f[1]);
  const auto developer = ReadFlag(f[2]);
  const auto expires = ReadNumber<std::int64_t>(f[3]);
  const auto room = Common::Guid::TryParse(f[4]);
  const auto seat = ReadNumber<std::int32_t>(f[5]);
  const auto count = ReadNumber<std::int32_t>(f[6]);
  const auto wait = ReadFlag(f[7]), close = ReadFlag(f[8]), test = ReadFlag(f[9]), password = ReadFlag(f[10]);
  const auto size = ReadNumber<std::int32_t>(f[11]);
  const auto preset = Unhex(f[12]);
  const auto balanced = ReadNumber<std::int32_t>(f[13]);
  const auto settings = Unhex(f[14]);
  auto deck = ReadPairs<RoomTicket::Cell, RoomTicket::Unit>(f[15], kMaxDeck);
  auto levels = ReadPairs<RoomTicket::Unit, std::int32_t>(f[16], RoomTicket::kMaxLevels);
  // For the flags this tests whether a value was read, not whether it is true: a field "0" passes.
  // It must precede the dereferences below.
  if (!ValidId(t.PlayerId) || !name || !developer || !expires || !room || !seat || !count || !wait || !close || !test ||
      !password || !size || !preset || !balanced || !settings || !deck || !levels)
    return std::nullopt;
  t.PlayerName = *name;
  t.Developer = *developer;
  t.ExpiresUnix = *expires;
  t.RoomId = *room;
  t.Seat = *seat;
  // Filled by position, so reordering the members of Rules would swap values of the same type
  // without a compile error.
  t.Room = RoomTicket::Rules{*count, *wait, *close, *test, *password, *size, *preset, *balanced, *settings};
  t.Deck = std::move(*deck);
  t.Levels = std::move(*levels);
  // A matching MAC does not replace the limits: a signed body with a repeated deck cell or seat 5
  // in a room of two is still refused.
  if (!ValidRoom(t) || !ValidProfile(t) || t.PlayerName.size() > 64) return std::nullopt;
  // The expiry second itself is already too late: a ticket expiring at 2000 passes at 1999 and
  // fails at 2000.
  if (t.ExpiresUnix <= nowUnix) return std::nullopt;
  return t;
}

namespace {
// The trailing space is part of the prefix, both when written and when compared.
constexpr std::string_view kReportScheme = "TorvaneRoom ";
// Time comes first and is a plain number, so the first newline marks its end. SignReport and
// VerifyReport both call this, which keeps the signed layout the same on both sides.
std::string ReportMac(std::string_view key, std::int64_t unixSeconds, std::string_view path, std::string_view body) {
  const std::string reportKey = Mac(key, "torvane room report key");
  std::string data = std::to_string(unixSeconds);
  data += '\n';
  data += path;
  data += '\n';
  data += body;
  return Hex(Mac(reportKey, data));
}
}  // namespace

std::string SignReport(std::string_view key, std::int64_t unixSeconds, std::string_view path, std::string_view body) {
  return std::string(kReportScheme) + std::to_string(unixSeconds) + ":" + ReportMac(key, unixSeconds, path, body);
}

bool VerifyReport(std::string_view key, std::string_view authorization, std::string_view path, std::string_view body,
                  std::int64_t nowUnix, std::int64_t maxSkewSeconds) {
  // The prefix test also proves the text is long enough for the substr below, which would throw on
  // a start past the end. A genuine value has at most 12 + 12 + 1 + 64 = 89 characters.
  if (key.size() < 32 || authorization.size() > 128 || authorization.substr(0, kReportScheme.size()) != kReportScheme) return false;
  const auto rest = authorization.substr(kReportScheme.size());
  const auto colon = rest.find(':');
  // At most twelve digits are taken, so the sum below stays under 10^12 and cannot overflow.
  if (colon == std::string_view::npos || colon == 0 || colon > 12) return false;
  std::int64_t when = 0;
  for (char c : rest.substr(0, colon)) {
    if (c < '0' || c > '9') return false;
    when = when * 10 + (c - '0');
  }
  // Both edges count as inside: with a skew of 300 and now at 1000, times 700 to 1300 pass.
  if (when < nowUnix - maxSkewSeconds || when > nowUnix + maxSkewSeconds) return false;
  const std::string expected = ReportMac(key, when, path, body);
  const auto given = rest.substr(colon + 1);
  return given.size() == expected.size() && CRYPTO_memcmp(given.data(), expected.data(), expected.size()) == 0;
}

}  // namespace Torvane::RoomWire
