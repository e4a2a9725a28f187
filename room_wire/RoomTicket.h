#pragma once
// The ticket a client enters a room server with: the player's id and name, whether the account
// has the developer role, and when the ticket expires, signed (HMAC-SHA256) with a key that
// the meta server, which issues tickets for its accounts, and the room servers read from one
// key file. The room server trusts nothing else about who a connection is.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Torvane::RoomWire {

struct RoomTicket {
  std::string PlayerId;    // letters, digits, '-' and '_' only, 1 to 64 characters
  std::string PlayerName;  // any text up to 64 bytes
  bool Developer = false;
  std::int64_t ExpiresUnix = 0;  // seconds since 1970, UTC
};

// The signed text; std::invalid_argument for a player id or name outside the limits, or a key
// shorter than 32 bytes.
std::string IssueTicket(std::string_view key, const RoomTicket& ticket);
// The ticket of a signed text that is well formed, signed with `key` and not expired at
// `nowUnix`; none otherwise.
std::optional<RoomTicket> VerifyTicket(std::string_view key, std::string_view text, std::int64_t nowUnix);

// The Authorization value of a room server's report to the meta server ("TorvaneRoom
// <unix>:<hex>"): an HMAC-SHA256 over the time, the call's path and its body, with a key
// derived from the room key, so that no report signature is ever a ticket's.
std::string SignReport(std::string_view key, std::int64_t unixSeconds, std::string_view path, std::string_view body);
// True for a value SignReport made with `key` for this path and body, dated within
// `maxSkewSeconds` of `nowUnix`.
bool VerifyReport(std::string_view key, std::string_view authorization, std::string_view path, std::string_view body,
                  std::int64_t nowUnix, std::int64_t maxSkewSeconds = 300);

}  // namespace Torvane::RoomWire
