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
  template <class V>
  static void Reflect(V& v) {
    v.Field("Info", &StoredLobbyRoom::Info);
    v.Field("Url", &StoredLobbyRoom::Url);
    v.Field("SettingsKey", &StoredLobbyRoom::SettingsKey);
    v.Field("IsTest", &StoredLobbyRoom::IsTest);
    v.Field("PasswordDigest", &StoredLobbyRoom::PasswordDigest);
    v.Field("OpenUntilUnix", &StoredLobbyRoom::OpenUntilUnix);
  }
};
TORVANE_RECORD(StoredLobbyRoom, void, "Torvane.MetaServer.StoredLobbyRoom", "Torvane.MetaServer");

}  // namespace Torvane::MetaServer
