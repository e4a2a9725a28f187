// The game's own servers for PvP: with the room server's program given, the game's meta server
// starts with a room server beside it; a room made through the meta server is opened there with
// the ticket the meta server signed (the two share the folder's key, the owner's alone), a
// second game on the folder finds both, and both go with the game that started them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "PvpHarness.h"
#include "game/LocalMetaServer.h"

namespace Torvane::Apps::Game {
namespace {

namespace fs = std::filesystem;
namespace Rw = CommonsEntity::NetworkCommunication::RoomEntities;

struct TempFolder {
  fs::path path = fs::temp_directory_path() / ("torvane-local-room-" + std::to_string(::getpid()));
  TempFolder() { fs::remove_all(path); }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

TEST(LocalRoomServer, ARoomMadeThroughTheOwnMetaServerOpensOnTheRoomServerBesideIt) {
  TempFolder a;
  auto server = LocalMetaServer::StartOrReuse(TORVANE_META_SERVER_PATH, a.path, TORVANE_ROOM_SERVER_PATH);
  ASSERT_TRUE(server->Started());
  const std::string room = server->RoomServer();
  ASSERT_FALSE(room.empty());
  struct stat key {};
  ASSERT_EQ(::stat((a.path / "room-ticket.key").c_str(), &key), 0);
  EXPECT_EQ(key.st_mode & 0777, 0600u) << "the ticket key is the servers' alone";
  EXPECT_GE(key.st_size, 32);

  {
    PvpLobbyTests::PvpClient anna(server->Url(), server->Certificate().string());
    ASSERT_TRUE(anna.meta.SignIn());
    Rw::MapProperty map;
    map.Size = CommonsEntity::GameSettings::Map::MapSizeEnum::S;
    map.Preset = "Varied";
    Rw::RoomProperty rules;
    rules.CountPlayer = 2;
    rules.SettingsKey = "Default";
    rules.WaitConnectAllPlayers = true;
    anna.lobby.CreateRoom(map, rules);
    // Connected and answered: the room server took the meta server's ticket for the new room.
    ASSERT_TRUE(PvpLobbyTests::Play({&anna}, [&] { return anna.ostrel.Connected.Get() && anna.settings.BattleIds.size() == 1; }, 30))
        << (anna.warnings.empty() ? std::string("no warning") : anna.warnings.back());
    EXPECT_TRUE(anna.warnings.empty()) << anna.warnings.front();
  }

  // A second game on the folder uses both servers; its end leaves them to the first.
  {
    auto second = LocalMetaServer::StartOrReuse(TORVANE_META_SERVER_PATH, a.path, TORVANE_ROOM_SERVER_PATH);
    EXPECT_FALSE(second->Started());
    EXPECT_EQ(second->RoomServer(), room);
  }
  EXPECT_EQ(LocalMetaServer::StartOrReuse(TORVANE_META_SERVER_PATH, a.path, TORVANE_ROOM_SERVER_PATH)->RoomServer(), room);
  server.reset();
  // The first game's end took the room server along: the next start runs a new one.
  auto again = LocalMetaServer::StartOrReuse(TORVANE_META_SERVER_PATH, a.path, TORVANE_ROOM_SERVER_PATH);
  EXPECT_TRUE(again->Started());
  EXPECT_FALSE(again->RoomServer().empty());
}

}  // namespace
}  // namespace Torvane::Apps::Game
