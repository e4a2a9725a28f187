// The room server's battle logs through its door: a PvP match of two scripted clients on the
// real server process, its log listed and downloaded over HTTPS with the access key, parsed and
// every step recomputed; and the requests without the key (or with another) refused and logged
// without the key that was sent.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <fstream>
#include <sstream>

#include "LogScratch.h"
#include "RoomHarness.h"
#include "battle_log/BattleLogWriter.h"
#include "logs/GetLogsController.h"
#include "logs/ParseLogController.h"
#include "meta_wire/LobbyRecords.h"

namespace LogsTests {

int RecomputeAll(const std::filesystem::path& room);

namespace {

namespace fs = std::filesystem;
using namespace Torvane;
using namespace Torvane::RoomTests;
using namespace Torvane::GameLogServerApi;

const std::string kLogKey = "log-access-key-of-this-test-0123456789";

// A port no one listens on now (the server is told it; the kernel may hand it out again, so it
// is taken just before the server starts).
int FreePort() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t n = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
  ::close(s);
  return ntohs(a.sin_port);
}

// The room server with logs and the log requests; its log lines go to a file of the scratch.
struct LoggingServer {
  Scratch& scratch;
  Secrets secrets;
  int logPort = FreePort();
  fs::path logFile = scratch.Dir / "server.log";
  std::unique_ptr<ServerProcess> server;

  LoggingServer(Scratch& s, const std::string& name) : scratch(s), secrets(name) {
    const fs::path keyFile = secrets.Dir / "log.key";
    std::ofstream(keyFile) << kLogKey << '\n';
    ::chmod(keyFile.c_str(), 0600);
    // The child takes the test's error output as its own: pointed at the file while it starts.
    ::setenv("TORVANE_ROOM_LOG", "1", 1);
    const int saved = ::dup(2);
    const int file = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(file, 2);
    try {
      server = std::make_unique<ServerProcess>(
          secrets, std::vector<std::string>{"--turns", "3", "--phase-s", "20", "--battle-log-dir", (scratch.Dir / "logs").string(),
                                            "--log-api-port", std::to_string(logPort), "--log-api-key-file", keyFile.string()});
    } catch (...) {
      ::dup2(saved, 2);
      throw;
    }
    ::dup2(saved, 2);
    ::close(saved);
    ::close(file);
    ::unsetenv("TORVANE_ROOM_LOG");
  }

  GameLogApiSettings Settings(const std::string& key) const {
    GameLogApiSettings s;
    s.Host = "127.0.0.1";
    s.Port = logPort;
    s.CaFile = secrets.Ca();
    s.ApiKey = key;
    s.LocalPathLogs = scratch.Dir / "downloads";
    return s;
  }

  std::string Log() const {
    std::ifstream in(logFile);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

Common::Guid PlayMatch(ServerProcess& server, Client& a, Client& b) {
  const auto room = Common::Guid::NewGuid();
  a.Admit(room, 0, Secrets::Rules(2));
  b.Admit(room, 1, Secrets::Rules(2));
  a.Connect(server.Address());
  b.Connect(server.Address());
  EXPECT_TRUE(PumpUntil({&a, &b}, [&] { return a.Ostrel.Connected.Get() && b.Ostrel.Connected.Get(); }, 20));
  a.Create(room, 2, true);
  EXPECT_TRUE(PumpUntil({&a, &b}, [&] { return a.Statuses != nullptr; }, 20));
  b.Join(room);
  EXPECT_TRUE(PumpUntil({&a, &b}, [&] { return a.Prepared && b.Prepared; }, 30));
  EXPECT_TRUE(PumpUntil({&a, &b}, [&] { return a.Finished && b.Finished; }, 90)) << a.Turn << " " << b.Turn;
  return room;
}

TEST(RoomBattleLog, APvpMatchIsDownloadedParsedAndEveryStepRecomputes) {
  Scratch scratch("pvp");
  LoggingServer logging(scratch, "logs-pvp");
  Client a(logging.secrets, "anna"), b(logging.secrets, "boris");
  const auto room = PlayMatch(*logging.server, a, b);

  GetLogsApi::GetLogsController logs(logging.Settings(kLogKey));
  fs::create_directories(scratch.Dir / "downloads");
  auto list = logs.GetListLogs();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].IdBattle, room);
  EXPECT_TRUE(list[0].IsServer);
  EXPECT_FALSE(list[0].IsClient);
  logs.DownloadLog(room);
  EXPECT_FALSE(fs::exists(logs.ArchivePath(room)));
  list = logs.GetListLogs();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_TRUE(list[0].IsServer && list[0].IsClient);

  const auto battle = ParseLogs::ParseLogController(scratch.Dir / "downloads").GetBattleDescription(room);
  ASSERT_GE(battle.Steps.size(), 3u);
  EXPECT_EQ(battle.Steps[0].NameRound, "1");
  ASSERT_TRUE(battle.StartData.RoomProperty);
  EXPECT_FALSE(battle.StartData.RoomProperty->Password.has_value());
  EXPECT_EQ(battle.StartData.AddPlayers.size(), 2u);
  EXPECT_TRUE(battle.StartData.CreateRoomMap && battle.StartData.StartGameMap && battle.StartData.GameSettings);
  ASSERT_TRUE(battle.StartData.RoomLog);
  EXPECT_NE(battle.StartData.RoomLog->find("built with 2 players"), std::string::npos);
  // Round 2 starts from round 1's result, which reads as the state of the next turn.
  EXPECT_EQ(battle.Steps[1].Server->StartGameStatePath, battle.Steps[0].Server->GameStateResultPath);
  EXPECT_EQ(battle.Steps[0].Server->GameStateResult()->TurnInfo->TurnNumber, 0);
  EXPECT_FALSE(battle.Steps[0].Server->PlanningCalculateLog.empty());

  EXPECT_GE(RecomputeAll(scratch.Dir / "downloads" / room.ToString()), 5);
  EXPECT_EQ(logging.server->Stop(SIGTERM), 0);
}

TEST(RoomBattleLog, TheLogRequestsRefuseAMissingOrWrongKeyAndNeverLogIt) {
  Scratch scratch("keys");
  LoggingServer logging(scratch, "logs-keys");
  const std::string wrong = "not-the-key-of-this-server-but-long-enough";
  struct Case {
    const char* Why;
    std::optional<std::string> Header;
    std::string Path;
  };
  const std::vector<Case> cases = {
      {"no key", std::nullopt, "/LogApi/GetListLogs"},
      {"a wrong key", "Bearer " + wrong, "/LogApi/GetListLogs"},
      {"the key without its scheme", kLogKey, "/LogApi/GetListLogs"},
      {"the key's first bytes", "Bearer " + kLogKey.substr(0, 10), "/LogApi/GetListLogs"},
      {"the key in the address", std::nullopt, "/LogApi/GetListLogs?apiKey=" + kLogKey},
      {"a download with a wrong key", "Bearer " + wrong, "/LogApi/DownloadRoomLog?idRoom=" + Common::Guid::NewGuid().ToString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Why);
    httplib::SSLClient client("127.0.0.1", logging.logPort);
    client.enable_server_certificate_verification(true);
    client.set_ca_cert_path(logging.secrets.Ca().c_str());
    httplib::Headers headers;
    if (c.Header) headers.emplace("Authorization", *c.Header);
    const auto result = client.Get(c.Path, headers);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 401);
    EXPECT_EQ(result->body, "refused");
  }
  // The toolkit's own client with another key fails too; with the key it is served.
  EXPECT_THROW(GetLogsApi::GetLogsController(logging.Settings(wrong)).GetListServerLogs(), std::runtime_error);
  EXPECT_TRUE(GetLogsApi::GetLogsController(logging.Settings(kLogKey)).GetListServerLogs().empty());
  EXPECT_EQ(logging.server->Stop(SIGTERM), 0);
  const std::string log = logging.Log();
  EXPECT_NE(log.find("log api: refused /LogApi/GetListLogs from 127.0.0.1: no key"), std::string::npos) << log;
  EXPECT_NE(log.find("wrong key"), std::string::npos) << log;
  EXPECT_EQ(log.find(wrong), std::string::npos) << log;
  EXPECT_EQ(log.find(kLogKey.substr(0, 10)), std::string::npos) << log;
}

}  // namespace
}  // namespace LogsTests
