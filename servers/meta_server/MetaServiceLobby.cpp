// The PvP lobby: rooms made and joined through the meta server, each answered with the room
// server that serves it and a room ticket for the caller. The lobby lives in the store (no
// process keeps any of it), and every change of it is one store transaction, so two players
// can never take the last seat of a room at once. A ticket admits its holder to one room, at the
// seat the lobby gave, and carries the room's rules (the room server takes nothing of a room
// from its clients) and what the holder's match starts from: the deck it asked for as far as
// its stored profile allows, and its stored unit levels. A test room is a developer's only; a room its room server has not reported
// on for a while is gone.
#include <algorithm>

#include "meta/rules/ProgressRules.h"
#include "meta_server/LobbyRoomRecord.h"
#include "meta_server/MetaServiceDetail.h"
#include "room_wire/RoomTicket.h"

namespace Torvane::MetaServer {

using namespace Detail;
namespace Lobby = CommonsEntity::Lobby;
namespace RoomWire = CommonsEntity::NetworkCommunication::RoomEntities;
using CommonsEntity::GameSettings::Map::MapSizeEnum;


namespace {

constexpr std::int32_t kMinPlayers = 2;
constexpr std::int32_t kMaxPlayers = 8;
constexpr std::size_t kMaxTicketName = 64;
constexpr std::size_t kMaxTextMember = 128;
// How long an invitation is worth having: as long as a client lists one.
constexpr std::int64_t kInvitationSeconds = 20;
// The most rooms an account may have made that still take players.
constexpr std::size_t kMaxOpenRoomsPerAccount = 3;

std::shared_ptr<StoredLobbyRoom> ReadRoom(const LobbyRoom& row) {
  auto room = JsonSerialization::Deserialization<std::shared_ptr<StoredLobbyRoom>>(row.Json);
  if (!room || !room->Info) throw std::runtime_error("stored lobby room is empty");
  if (!room->Info->Players) room->Info->Players.emplace();
  return room;
}

LobbyRoom WriteRoom(const StoredLobbyRoom& room, std::int64_t expiresUnix) {
  return LobbyRoom{room.Info->RoomId.ToString(), JsonSerialization::Serialization(room), expiresUnix};
}

bool Seated(const StoredLobbyRoom& room, const std::string& playerId) {
  if (!room.Info->Players) return false;
  return std::any_of(room.Info->Players->begin(), room.Info->Players->end(),
                     [&](const auto& p) { return p && p->IdPlayer.ToString() == playerId; });
}

// The caller's seat in the room (its index among the players), if any.
std::optional<std::int32_t> SeatOf(const StoredLobbyRoom& room, const std::string& playerId) {
  if (!room.Info->Players) return std::nullopt;
  const auto& players = *room.Info->Players;
  for (std::size_t i = 0; i < players.size(); ++i)
    if (players[i] && players[i]->IdPlayer.ToString() == playerId) return static_cast<std::int32_t>(i);
  return std::nullopt;
}

// The room as a caller sees it now: open while seats are free and its waiting time lasts.
std::shared_ptr<Lobby::RoomInLobbyInfo> Entry(const StoredLobbyRoom& room, std::int64_t nowUnix, bool details) {
  auto info = std::make_shared<Lobby::RoomInLobbyInfo>(*room.Info);
  info->IsOpen = info->CountPlayers < info->MaxPlayers && nowUnix < room.OpenUntilUnix;
  if (!details) info->Players.reset();
  return info;
}

bool OpenAt(const StoredLobbyRoom& room, std::int64_t nowUnix) { return Entry(room, nowUnix, false)->IsOpen; }

// A name cut to the ticket's limit without splitting a UTF-8 sequence.
std::string TicketName(const std::optional<std::string>& name) {
  std::string text = name.value_or("");
  if (text.size() <= kMaxTicketName) return text;
  std::size_t end = kMaxTicketName;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

MapSizeEnum SizeForPlayers(std::int32_t players) {
  if (players <= 2) return MapSizeEnum::S;
  if (players <= 4) return MapSizeEnum::M;
  if (players <= 6) return MapSizeEnum::L;
  return MapSizeEnum::XL;
}

bool ValidPlayer(const RoomWire::PlayerProperty* property) {
  if (!property) return false;
  const auto tribe = static_cast<std::int32_t>(property->PlayerTribe);
  const auto leader = static_cast<std::int32_t>(property->PlayerLeader);
  // Each cell once (a dictionary) and LightUnits to SiegeUnits only: five entries at most.
  for (const auto& [cell, unit] : property->DeckUnits) {
    const auto c = static_cast<std::int32_t>(cell);
    if (c < 1 || c > 5) return false;
  }
  return tribe >= 0 && tribe < 100 && leader >= 0 && leader < 200;
}

// A player message of one kind holding `body` (JSON) until `until`.
std::shared_ptr<Wire::PlayerMessage> Letter(Wire::TypePlayerMessage type, const std::string& body, Common::DateTime until) {
  auto message = std::make_shared<Wire::PlayerMessage>();
  message->Id = Common::Guid::NewGuid();
  message->MaxTime = until;
  message->TypeMessage = type;
  message->Data = std::make_shared<CommonsEntity::MetaGame::PlayerMessages::BasePlayerMessageObject>();
  message->DataStr = body;
  return message;
}

}  // namespace

std::optional<std::string> MetaService::PlayingRoomOf(const std::string& playerId) {
  const std::int64_t now = (options_.NowTicks() - kUnixEpochTicks) / kTicksPerSecond;
  std::optional<std::string> found;
  for (const LobbyRoom& row : store_.LobbyRooms(now)) {
    const auto room = ReadRoom(row);
    if (!room->Started || room->SilentAt(now, options_.RoomSilenceSeconds) || !Seated(*room, playerId)) continue;
    if (found) return std::nullopt;  // in two matches at once: the entry names neither
    found = row.Id;
  }
  return found;
}

void MetaService::WithdrawInvitations(const Common::Guid& room) {
  const std::string text = JsonSerialization::Serialization(CommonsEntity::MetaGame::PlayerMessages::ClosePVPGameNotificationPlayerMessage(room));
  const Common::DateTime until(Now().Ticks() + kInvitationSeconds * kTicksPerSecond, Common::DateTimeKind::Utc);
  mailbox_.Withdraw(room, [&] { return Letter(Wire::TypePlayerMessage::ClosePVPGameNotification, text, until); });
}

void MetaService::RegisterLobby() {
  using S = const Session&;
  auto nowUnix = [this] { return (options_.NowTicks() - kUnixEpochTicks) / kTicksPerSecond; };
  auto requireService = [this] {
    Require(options_.RoomTicketKey.has_value() && !options_.RoomServers.empty(), Code::NoRoom,
            "the room service is not configured");
  };
  auto silent = [this](const StoredLobbyRoom& room, std::int64_t now) { return room.SilentAt(now, options_.RoomSilenceSeconds); };
  // The connect data of a room for the caller: the room server's address and a fresh ticket
  // for the caller's seat in this room, with the room's rules, the deck the caller asked for
  // as far as its stored profile allows it, and the stored unit levels.
  auto connect = [this, nowUnix](const Session& session, const PlayerMeta& meta, const StoredLobbyRoom& room,
                                 const RoomWire::PlayerProperty& player) {
    auto data = std::make_shared<Lobby::ConnectOstrelData>();
    data->Id = room.Info->RoomId;
    data->Url = room.Url;
    Torvane::RoomWire::RoomTicket ticket;
    ticket.PlayerId = session.PlayerId;
    ticket.PlayerName = TicketName(meta.Name);
    ticket.Developer = session.Role == AccountRole::Developer;
    ticket.ExpiresUnix = nowUnix() + options_.RoomTicketSeconds;
    ticket.RoomId = room.Info->RoomId;
    ticket.Seat = SeatOf(room, session.PlayerId).value_or(0);
    auto& rules = ticket.Room;
    rules.CountPlayer = room.Info->MaxPlayers;
    rules.WaitConnectAllPlayers = room.WaitConnectAllPlayers;
    rules.CloseIfTooFew = room.IsCloseRoomIfThereAreNotEnoughPlayers;
    rules.IsTest = room.IsTest;
    rules.HasPassword = !room.PasswordDigest.empty();
    rules.MapSize = static_cast<std::int32_t>(room.Info->MapSize);
    rules.MapPreset = room.Info->MapType.value_or("");
    rules.MapBalanced = room.MapBalanced;
    rules.SettingsKey = room.SettingsKey.value_or("");
    if (options_.UnitsSettings) {
      for (const auto& [cell, unit] : Meta::Rules::DeckRules::CheckedDeck(player.DeckUnits, meta, *options_.UnitsSettings))
        ticket.Deck.emplace_back(cell, unit);
    }
    for (const auto& [unit, level] : meta.UnitsLevels->UnitsData) {
      if (ticket.Levels.size() == Torvane::RoomWire::RoomTicket::kMaxLevels) break;
      if (ValidUnit(unit) && level > 0 && level <= Torvane::RoomWire::RoomTicket::kMaxLevel) ticket.Levels.emplace_back(unit, level);
    }
    data->Ticket = Torvane::RoomWire::IssueTicket(*options_.RoomTicketKey, ticket);
    return data;
  };
  auto seat = [](const Session& session, const PlayerMeta& meta, const RoomWire::PlayerProperty& property) {
    auto player = std::make_shared<Lobby::PlayerInRoomInfo>();
    player->IdPlayer = Wire::PlayerId(session.PlayerId);
    player->NamePlayer = meta.Name;
    player->EloRating = meta.EloRating;
    player->LeaderUnitPlayer = property.PlayerLeader;
    player->TribePlayer = property.PlayerTribe;
    return player;
  };
  // A new room of the caller's, with the caller in its first seat.
  auto makeRoom = [this, nowUnix, seat](const Session& session, const PlayerMeta& meta, const RoomWire::MapProperty& map,
                                        const RoomWire::RoomProperty& rules, const RoomWire::PlayerProperty& player) {
    auto room = std::make_shared<StoredLobbyRoom>();
    const Common::Guid id = Common::Guid::NewGuid();
    const std::int64_t now = nowUnix();
    room->Info = Lobby::RoomInLobbyInfo::GetDataForRoom(
        id, true, map.Preset, map.Size, CommonsEntity::CoreGame::Enums::GameTypeEnum::Multiplayer, Now(),
        static_cast<float>(options_.RoomWaitSeconds), rules.CountPlayer, 1, 0,
        std::vector<std::shared_ptr<Lobby::PlayerInRoomInfo>>{seat(session, meta, player)});
    // Rooms go to the servers by their id, so every meta process sends a room to the same one.
    std::size_t slot = std::hash<Common::Guid>{}(id) % options_.RoomServers.size();
    room->Url = options_.RoomServers[slot];
    room->SettingsKey = rules.SettingsKey;
    room->IsTest = rules.IsTest;
    room->WaitConnectAllPlayers = rules.WaitConnectAllPlayers;
    room->IsCloseRoomIfThereAreNotEnoughPlayers = rules.IsCloseRoomIfThereAreNotEnoughPlayers;
    room->MapBalanced = static_cast<std::int32_t>(map.Balanced);
    room->LastHeardUnix = now;
    if (rules.Password && !rules.Password->empty()) room->PasswordDigest = Secrets::Sha256Hex(*rules.Password);
    room->OpenUntilUnix = now + options_.RoomWaitSeconds;
    return room;
  };
  // A room anyone may join is announced to the players active lately, as a player message that
  // lives as long as a client lists an invitation.
  auto invite = [this](const Session& session, const PlayerMeta& meta, const StoredLobbyRoom& room,
                                const RoomWire::PlayerProperty& player) {
    CommonsEntity::MetaGame::PlayerMessages::PVPNewGameNotificationPlayerMessage body;
    body.IdGame = room.Info->RoomId;
    body.CountPlayer = room.Info->MaxPlayers;
    body.PlayerMasterId = CommonsEntity::CoreGame::PlayerId(session.PlayerId);
    body.PlayerMasterName = meta.Name;
    body.PlayerMasterTribe = player.PlayerTribe;
    body.PlayerMasterUnitLeader = player.PlayerLeader;
    body.PlayerMasterEloRating = meta.EloRating;
    body.MapSize = room.Info->MapSize;
    body.MapPresent = room.Info->MapType;
    body.RoomSettings = room.SettingsKey;
    body.RoomIsTest = room.IsTest;
    const std::string text = JsonSerialization::Serialization(body);
    const Common::DateTime until(Now().Ticks() + kInvitationSeconds * kTicksPerSecond, Common::DateTimeKind::Utc);
    mailbox_.Invite(room.Info->RoomId, session.PlayerId,
                    [&] { return Letter(Wire::TypePlayerMessage::PVPNewGameNotification, text, until); });
  };
  auto expires = [this](const StoredLobbyRoom& room) { return room.OpenUntilUnix + options_.RoomListedSeconds; };
  auto checkRules = [](const Session& session, const RoomWire::RoomProperty& rules) {
    Require(rules.CountPlayer >= kMinPlayers && rules.CountPlayer <= kMaxPlayers, Code::ErrorParams,
            "a room seats 2 to 8 players");
    Require(rules.SettingsKey.value_or("").size() <= kMaxTextMember && rules.Password.value_or("").size() <= kMaxTextMember,
            Code::ErrorParams, "room text too long");
    // Cheats work in a test room: it is the developers' alone (and pays nothing).
    Require(!rules.IsTest || session.Role == AccountRole::Developer, Code::WrongRequest, "test rooms are for developers");
  };
  // A caller may not have more rooms of its own taking players than the lobby allows.
  auto checkOpenRooms = [silent](const Session& session, const std::vector<LobbyRoom>& rows, std::int64_t now) {
    std::size_t open = 0;
    for (const LobbyRoom& row : rows) {
      auto room = ReadRoom(row);
      if (SeatOf(*room, session.PlayerId) == 0 && OpenAt(*room, now) && !silent(*room, now)) ++open;
    }
    Require(open < kMaxOpenRoomsPerAccount, Code::WrongRequest, "too many rooms waiting for players");
  };

  Serve<Calls::CreateRoom>([=, this](S session, auto& request) {
    requireService();
    Require(request.MapProperty && request.RoomProperty && ValidPlayer(request.PlayerProperty.get()), Code::ErrorParams,
            "map, room and player are required");
    Require(request.MapProperty->Preset.value_or("").size() <= kMaxTextMember, Code::ErrorParams, "preset too long");
    checkRules(session, *request.RoomProperty);
    // A size the map settings do not give that many players would never be built.
    if (const auto& game = options_.GameState; game && game->Map && game->Map->AllowedMapSizeByPlayerCount) {
      const auto* sizes = game->Map->AllowedMapSizeByPlayerCount->Find(request.RoomProperty->CountPlayer);
      Require(sizes != nullptr && std::find(sizes->begin(), sizes->end(), request.MapProperty->Size) != sizes->end(),
              Code::ErrorParams, "the map size does not take that many players");
    }
    auto meta = Current(session);
    auto room = makeRoom(session, *meta, *request.MapProperty, *request.RoomProperty, *request.PlayerProperty);
    const std::int64_t now = nowUnix();
    store_.ChangeLobby(now, [&](std::vector<LobbyRoom>& rooms) {
      checkOpenRooms(session, rooms, now);
      rooms.push_back(WriteRoom(*room, expires(*room)));
    });
    if (room->PasswordDigest.empty()) invite(session, *meta, *room, *request.PlayerProperty);
    auto reply = std::make_shared<Wire::CreatePvpRoomResponse>();
    reply->connectOstrelData = connect(session, *meta, *room, *request.PlayerProperty);
    return reply;
  });

  Serve<Calls::JoinToRoom>([=, this](S session, auto& request) {
    requireService();
    Require(ValidPlayer(request.PlayerProperty.get()), Code::ErrorParams, "the player is required");
    Require(request.Pass.value_or("").size() <= kMaxTextMember, Code::ErrorParams, "password too long");
    auto meta = Current(session);
    std::shared_ptr<StoredLobbyRoom> joined;
    std::optional<Refused> refusal;
    bool filled = false;
    const std::int64_t now = nowUnix();
    store_.ChangeLobby(now, [&](std::vector<LobbyRoom>& rows) {
      for (LobbyRoom& row : rows) {
        if (row.Id != request.RoomId.ToString()) continue;
        auto room = ReadRoom(row);
        if (silent(*room, now)) break;  // its room server stopped: gone
        if (room->IsTest && session.Role != AccountRole::Developer) {
          refusal.emplace(Code::WrongRequest, "test rooms are for developers");
          return;
        }
        // A player already seated is answered again (a repeated call after a lost reply).
        if (Seated(*room, session.PlayerId)) {
          joined = room;
          return;
        }
        if (!OpenAt(*room, now)) {
          refusal.emplace(Code::NoRoom, "the room is closed");
          return;
        }
        if (!room->PasswordDigest.empty() &&
            !Secrets::ConstantTimeEquals(room->PasswordDigest, Secrets::Sha256Hex(request.Pass.value_or("")))) {
          refusal.emplace(Code::ErrorParams, "wrong room password");
          return;
        }
        room->Info->Players->push_back(seat(session, *meta, *request.PlayerProperty));
        room->Info->CountPlayers += 1;
        row = WriteRoom(*room, row.ExpiresUnix);
        joined = room;
        filled = room->Info->CountPlayers >= room->Info->MaxPlayers;
        return;
      }
      refusal.emplace(Code::NoRoom, "no such room");
    });
    if (refusal) throw *refusal;
    if (filled) WithdrawInvitations(joined->Info->RoomId);
    auto reply = std::make_shared<Wire::JoinToRoomPvpResponse>();
    reply->connectOstrelData = connect(session, *meta, *joined, *request.PlayerProperty);
    return reply;
  });

  Serve<Calls::StartQuickPvpGame>([=, this](S session, auto& request) {
    requireService();
    Require(ValidPlayer(request.PlayerProperty.get()), Code::ErrorParams, "the player is required");
    RoomWire::RoomProperty rules;
    rules.CountPlayer = request.MaxPlayers;
    rules.SettingsKey = request.SettingsKey;
    rules.IsTest = request.IsTest;
    rules.WaitConnectAllPlayers = true;
    rules.IsCloseRoomIfThereAreNotEnoughPlayers = false;
    checkRules(session, rules);
    auto meta = Current(session);
    auto reply = std::make_shared<Wire::StartQuickGameResponse>();
    std::shared_ptr<StoredLobbyRoom> chosen;
    bool filled = false;
    const std::int64_t now = nowUnix();
    store_.ChangeLobby(now, [&](std::vector<LobbyRoom>& rows) {
      // The oldest open room of the same rules without a password that the caller is not in.
      for (LobbyRoom& row : rows) {
        auto room = ReadRoom(row);
        if (!OpenAt(*room, now) || silent(*room, now) || !room->PasswordDigest.empty() || room->Info->MaxPlayers != request.MaxPlayers ||
            room->SettingsKey != request.SettingsKey || room->IsTest != request.IsTest || Seated(*room, session.PlayerId))
          continue;
        room->Info->Players->push_back(seat(session, *meta, *request.PlayerProperty));
        room->Info->CountPlayers += 1;
        row = WriteRoom(*room, row.ExpiresUnix);
        chosen = room;
        reply->ConnectToExist = true;
        filled = room->Info->CountPlayers >= room->Info->MaxPlayers;
        return;
      }
      RoomWire::MapProperty map;
      map.Size = SizeForPlayers(request.MaxPlayers);
      map.Preset = options_.MapPresetsList.empty() ? std::string("Default") : options_.MapPresetsList.front();
      checkOpenRooms(session, rows, now);
      chosen = makeRoom(session, *meta, map, rules, *request.PlayerProperty);
      rows.push_back(WriteRoom(*chosen, expires(*chosen)));
    });
    if (filled) WithdrawInvitations(chosen->Info->RoomId);
    reply->connectOstrelData = connect(session, *meta, *chosen, *request.PlayerProperty);
    reply->Preset = chosen->Info->MapType;
    reply->MapSize = chosen->Info->MapSize;
    return reply;
  });

  Serve<Calls::GetLobbyStatus>([=, this](S, auto& request) {
    Require(request.Param != nullptr, Code::ErrorParams, "the lobby question is required");
    const std::int64_t now = nowUnix();
    auto status = std::make_shared<Lobby::LobbyStatus>();
    for (const LobbyRoom& row : store_.LobbyRooms(now)) {
      auto room = ReadRoom(row);
      if (silent(*room, now)) continue;
      auto entry = Entry(*room, now, request.Param->IsDetailsPlayerList);
      if (request.Param->IsOpenRoomOnly && !entry->IsOpen) continue;
      if (entry->IsOpen) status->CountPlayersInLobby += entry->CountPlayers;
      if (status->RoomsList.size() < kMaxListItems) status->RoomsList.push_back(entry);
    }
    auto reply = std::make_shared<Wire::GetLobbyStatusResponse>();
    reply->Data = status;
    return reply;
  });

  Serve<Calls::GetRoomStatus>([=, this](S, auto& request) {
    Require(request.Param != nullptr, Code::ErrorParams, "the room question is required");
    const std::int64_t now = nowUnix();
    auto reply = std::make_shared<Wire::GetRoomStatusResponse>();
    for (const LobbyRoom& row : store_.LobbyRooms(now)) {
      if (row.Id != request.Param->IdRoom.ToString()) continue;
      auto room = ReadRoom(row);
      if (!silent(*room, now)) reply->Data = Entry(*room, now, request.Param->IsDetailsPlayerList);
    }
    if (!reply->Data) reply->Data = Lobby::RoomInLobbyInfo::GetDataForRemovedRoom(request.Param->IdRoom);
    return reply;
  });
}

}  // namespace Torvane::MetaServer
