#pragma once
// A room of the PvP lobby as the meta server stores it. Internal to meta_server.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data_keepers/serialize/Record.h"
#include "meta_wire/LobbyRecords.h"

namespace Torvane::MetaServer {

namespace Lobby = CommonsEntity::Lobby;

// A room of the lobby as the server stores it: the entry the lobby shows, and what only the
// server knows of it.
class StoredLobbyRoom {
 public:
  virtual ~StoredLobbyRoom() = default;
  std::shared_ptr<Lobby::RoomInLobbyInfo> Info;
  std::string Url;
  std::optional<std::string> SettingsKey;
  bool IsTest = false;
  // The digest of the room's password; empty: no password.
  std::string PasswordDigest;
  // Seats are taken until then; later the room is listed as closed.
  std::int64_t OpenUntilUnix = 0;
  // The rest of the room's rules, which its tickets carry to the room server.
  bool WaitConnectAllPlayers = false;
  bool IsCloseRoomIfThereAreNotEnoughPlayers = true;
  std::int32_t MapBalanced = 0;
  // When the room or its room server was last heard of (made, or reported); a room silent
  // for longer than the service allows is gone.
  std::int64_t LastHeardUnix = 0;
  // Its room server reported the match built or playing: only then are results heard.
  bool Started = false;
  // Gone for the lobby: silent too long (a room stored before rooms were heard of never is).
  bool SilentAt(std::int64_t nowUnix, std::int64_t silenceSeconds) const {
    return LastHeardUnix > 0 && nowUnix > LastHeardUnix + silenceSeconds;
  }
  template <class V>
  static void Reflect(V& v) {
    v.Field("Info", &StoredLobbyRoom::Info);
    v.Field("Url", &StoredLobbyRoom::Url);
    v.Field("SettingsKey", &StoredLobbyRoom::SettingsKey);
    v.Field("IsTest", &StoredLobbyRoom::IsTest);
    v.Field("PasswordDigest", &StoredLobbyRoom::PasswordDigest);
    v.Field("OpenUntilUnix", &StoredLobbyRoom::OpenUntilUnix);
    v.Field("WaitConnectAllPlayers", &StoredLobbyRoom::WaitConnectAllPlayers);
    v.Field("IsCloseRoomIfThereAreNotEnoughPlayers", &StoredLobbyRoom::IsCloseRoomIfThereAreNotEnoughPlayers);
    v.Field("MapBalanced", &StoredLobbyRoom::MapBalanced);
    v.Field("LastHeardUnix", &StoredLobbyRoom::LastHeardUnix);
    v.Field("Started", &StoredLobbyRoom::Started);
  }
};
TORVANE_RECORD(StoredLobbyRoom, void, "Torvane.MetaServer.StoredLobbyRoom", "Torvane.MetaServer");

}  // namespace Torvane::MetaServer
