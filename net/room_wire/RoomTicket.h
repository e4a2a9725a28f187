#pragma once
// The ticket a client enters a room server with: the player's id and name, whether the account
// has the developer role, when the ticket expires, and the one room it admits to: the room's
// id, the holder's seat in it and the room's rules as the lobby made them, and what the
// holder's match starts from: the deck the lobby checked against the stored profile and the
// account's unit levels from the store. Signed
// (HMAC-SHA256) with a key that the meta server, which issues tickets for its accounts and
// rooms, and the room servers read from one key file. The room server trusts nothing else
// about who a connection is or what a room is.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data_keepers/Guid.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/DeckCellType.h"

namespace Torvane::RoomWire {

struct RoomTicket {
  // The rules of the room, as the lobby made it; the room server takes them from the creator's
  // ticket, never from a request.
  struct Rules {
    std::int32_t CountPlayer = 2;  // 2 to 8
    bool WaitConnectAllPlayers = false;
    bool CloseIfTooFew = true;  // IsCloseRoomIfThereAreNotEnoughPlayers
    bool IsTest = false;        // only a developer's room is a test room
    bool HasPassword = false;   // the lobby checked the password before it issued the ticket
    std::int32_t MapSize = 0;
    std::string MapPreset;      // up to 128 bytes
    std::int32_t MapBalanced = 0;
    std::string SettingsKey;    // up to 128 bytes
  };
  using Unit = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
  using Cell = CommonsEntity::MetaGame::Enums::DeckCellType;
  // The most unit kinds whose levels a ticket carries.
  static constexpr std::size_t kMaxLevels = 64;
  static constexpr std::int32_t kMaxLevel = 100;

  std::string PlayerId;    // letters, digits, '-' and '_' only, 1 to 64 characters
  std::string PlayerName;  // any text up to 64 bytes
  bool Developer = false;
  std::int64_t ExpiresUnix = 0;  // seconds since 1970, UTC
  Common::Guid RoomId;           // not empty
  std::int32_t Seat = 0;         // 0: the room's creator, who opens it; below CountPlayer
  Rules Room;
  // The match deck: each cell LightUnits to SiegeUnits at most once, a unit 0 (None: an empty
  // cell) to 199. The room server builds the seat's deck from it alone.
  std::vector<std::pair<Cell, Unit>> Deck;
  // The account's unit levels: up to kMaxLevels kinds 1 to 199, each once, each level 0 to
  // kMaxLevel. A kind without an entry is at level 0.
  std::vector<std::pair<Unit, std::int32_t>> Levels;
};

// The signed text; std::invalid_argument for a player id, name, room, rules, deck or levels
// outside the limits, or a key shorter than 32 bytes.
std::string IssueTicket(std::string_view key, const RoomTicket& ticket);
// The ticket of a signed text that is well formed, signed with `key`, within the limits and
// not expired at `nowUnix`; none otherwise.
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
