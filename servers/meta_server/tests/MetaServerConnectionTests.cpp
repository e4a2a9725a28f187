// The program's start and the connections it holds: options checked before anything starts, a
// port in use refused, the store readable by its owner only, idle and slow connections that
// hold no worker and are closed after the header time-out, the bound on connections per
// address, sessions that end, and the paths that name a call.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "MetaServerHarness.h"

namespace Torvane::MetaTests {
namespace {

namespace W = Api::Wire;
using Clock = std::chrono::steady_clock;

struct ProgramRun {
  int exitCode = -1;
  std::string output;
};

// Runs the program with these options (at most 20 s) and collects what it writes.
ProgramRun RunProgram(const std::string& options) {
  ProgramRun run;
  const std::string command = "timeout 20 " + std::string(TORVANE_META_SERVER_PATH) + " " + options + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

int Mode(const fs::path& path) {
  struct stat info{};
  return ::stat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

TEST(MetaServerProgram, BadOptionsAndAPortInUseAreRefusedWithAMessage) {
  auto dir = TempFolder("program");
  struct Case {
    const char* options;
    const char* named;
  };
  for (const Case& c : std::vector<Case>{{"--port abc", "--port"},
                                         {"--port 70000", "--port"},
                                         {"--port -1", "--port"},
                                         {"--port 80x", "--port"},
                                         {"--threads 0", "--threads"},
                                         {"--threads many", "--threads"},
                                         {"--max-per-address 0", "--max-per-address"},
                                         {"--header-timeout-s 0", "--header-timeout-s"}}) {
    SCOPED_TRACE(c.options);
    ProgramRun run = RunProgram("--data " + (dir / "unused").string() + " " + c.options);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find(c.named), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("listening"), std::string::npos) << run.output;
  }
  EXPECT_FALSE(fs::exists(dir / "unused")) << "a refused start made its data folder";

  // A second server on the port of a running one stops at once and takes none of its calls.
  ServerProcess first(dir / "data");
  ProgramRun second = RunProgram("--data " + (dir / "other").string() + " --port " + std::to_string(first.Port()) + " --quiet");
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_NE(second.output.find("cannot listen"), std::string::npos) << second.output;
  EXPECT_EQ(second.output.find("listening on"), std::string::npos) << second.output;
  TestClient client(first.Url());
  EXPECT_TRUE(client.SignIn());

  // The store and its log are the owner's alone, and so is a data folder the server made.
  EXPECT_EQ(Mode(dir / "data"), 0700);
  for (const char* file : {"meta.sqlite3", "meta.sqlite3-wal", "meta.sqlite3-shm"}) {
    if (TestPostgres()) break;  // the store is the database's
    SCOPED_TRACE(file);
    EXPECT_EQ(Mode(dir / "data" / file), 0600);
  }
  fs::remove_all(dir);
}

// A database store is refused a password on the command line (the process list shows it; libpq
// reads it from its password file) without the password in the message, a database it cannot
// reach stops the start, and so does a database whose schema is newer than the server's.
TEST(MetaServerProgram, ADatabaseStoreThatCannotServeStopsTheStartWithAMessage) {
  auto dir = TempFolder("database-store");
  ProgramRun withPassword = RunProgram("--data " + (dir / "data").string() + " --postgres 'host=127.0.0.1 password=sekrit-1234'");
  EXPECT_EQ(withPassword.exitCode, 1);
  EXPECT_NE(withPassword.output.find("password file"), std::string::npos) << withPassword.output;
  EXPECT_EQ(withPassword.output.find("sekrit-1234"), std::string::npos) << withPassword.output;
  ProgramRun unreachable = RunProgram("--data " + (dir / "data").string() + " --postgres 'host=" + (dir / "no-socket").string() + "'");
  EXPECT_EQ(unreachable.exitCode, 1);
  EXPECT_NE(unreachable.output.find("cannot reach the database"), std::string::npos) << unreachable.output;
  EXPECT_EQ(unreachable.output.find("listening"), std::string::npos) << unreachable.output;
  if (TestPostgres()) {
    // A store a later server made: this one does not write to it.
    std::vector<std::string> store = StoreOptions(dir / "newer");
    ASSERT_TRUE(RunOnTestCluster(store[1], "CREATE TABLE schema_version(version INTEGER NOT NULL); INSERT INTO schema_version VALUES(99)"));
    ProgramRun newer = RunProgram("--data " + (dir / "newer").string() + " --postgres '" + store[1] + "'");
    EXPECT_EQ(newer.exitCode, 1);
    EXPECT_NE(newer.output.find("newer than this server"), std::string::npos) << newer.output;
  }
  fs::remove_all(dir);
}

// A plain connection to the server from a loopback address of its own (127.0.0.x), so that
// the bound per address can be reached without counting the test client's connections.
int Connect(int port, const char* from) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in source{};
  source.sin_family = AF_INET;
  inet_pton(AF_INET, from, &source.sin_addr);
  sockaddr_in target{};
  target.sin_family = AF_INET;
  target.sin_port = htons(static_cast<std::uint16_t>(port));
  target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(fd, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
      connect(fd, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// True once the server has closed the connection (within `wait`).
bool ClosedByServer(int fd, std::chrono::milliseconds wait) {
  pollfd p{fd, POLLIN, 0};
  if (poll(&p, 1, static_cast<int>(wait.count())) <= 0) return false;
  char byte;
  return recv(fd, &byte, 1, MSG_DONTWAIT) <= 0;
}

TEST(MetaServerConnections, IdleAndSlowConnectionsHoldNoWorkerAndAreClosedAfterTheHeaderTimeOut) {
  auto dir = TempFolder("connections");
  // Two workers: in a server that gives each connection a worker, two idle sockets stop it.
  ServerProcess server(dir / "data", {"--threads", "2", "--header-timeout-s", "3", "--max-per-address", "80"});
  const auto opened = Clock::now();
  std::vector<int> idle, slow;
  for (int i = 0; i < 64; ++i) idle.push_back(Connect(server.Port(), "127.0.0.2"));
  for (int i = 0; i < 16; ++i) slow.push_back(Connect(server.Port(), "127.0.0.2"));
  for (int fd : idle) ASSERT_GE(fd, 0);
  for (int fd : slow) ASSERT_GE(fd, 0);
  // The slow ones send a request header a line every 200 ms and never finish it.
  std::atomic<bool> stop{false};
  std::thread dribble([&] {
    for (int line = 0; !stop; ++line) {
      const std::string text = line == 0 ? "POST /GetServerTimer HTTP/1.1\r\n" : "X-Line: " + std::to_string(line) + "\r\n";
      for (int fd : slow) send(fd, text.data(), text.size(), MSG_NOSIGNAL);
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
  });
  // The address holds its 80: one more is closed at once.
  int extra = Connect(server.Port(), "127.0.0.2");
  ASSERT_GE(extra, 0);
  EXPECT_TRUE(ClosedByServer(extra, std::chrono::milliseconds(2000))) << "a connection past the bound per address was kept";
  close(extra);

  // Meanwhile another player is served at once.
  TestClient client(server.Url());
  ASSERT_TRUE(client.SignIn());
  for (int n = 0; n < 5; ++n) {
    const auto started = Clock::now();
    EXPECT_TRUE(client.Call<W::GetServerTimerResponse>("GetServerTimer", std::make_shared<W::GetServerTimerRequest>()).reply);
    EXPECT_LT(Clock::now() - started, std::chrono::milliseconds(1500)) << "call " << n;
  }

  // Every idle and slow connection is closed once it spent the header time-out without a
  // complete request header, the slow ones' lines notwithstanding.
  auto allClosed = [&](const std::vector<int>& fds) {
    int closed = 0;
    for (int fd : fds) closed += ClosedByServer(fd, std::chrono::milliseconds(8000)) ? 1 : 0;
    return closed;
  };
  EXPECT_EQ(allClosed(idle), 64);
  EXPECT_EQ(allClosed(slow), 16);
  const double seconds = std::chrono::duration<double>(Clock::now() - opened).count();
  EXPECT_GE(seconds, 2.5) << "closed before the header time-out";
  stop = true;
  dribble.join();
  for (int fd : idle) close(fd);
  for (int fd : slow) close(fd);
  // Their places are free again.
  int again = Connect(server.Port(), "127.0.0.2");
  EXPECT_FALSE(ClosedByServer(again, std::chrono::milliseconds(500)));
  close(again);
  fs::remove_all(dir);
}

TEST(MetaServerSessions, ALoginPastTheBoundEndsTheOldestSessionAndTheOperatorEndsThemAll) {
  auto dir = TempFolder("sessions");
  ServerProcess server(dir / "data", {"--sessions-per-account", "2"});
  TestClient first(server.Url());
  ASSERT_TRUE(first.SignIn());  // registration: the first session
  std::vector<std::string> tokens{first.api.Token()};
  for (int n = 0; n < 2; ++n) {
    TestClient again(server.Url());
    again.host.registered = true;
    again.host.userId = first.host.userId;
    again.host.password = first.host.password;
    ASSERT_TRUE(again.SignIn());
    tokens.push_back(again.api.Token());
  }
  httplib::Client http("127.0.0.1", server.Port());
  auto status = [&](const std::string& token) {
    auto result = http.Post("/GetServerTimer", {{"Authorization", "Bearer " + token}}, "{\"Id\":0}", "application/json");
    return result ? result->status : -1;
  };
  EXPECT_EQ(status(tokens[0]), 401) << "the oldest session outlived the bound";
  EXPECT_EQ(status(tokens[1]), 200);
  EXPECT_EQ(status(tokens[2]), 200);
  ASSERT_EQ(server.RunCommand({"--revoke-sessions", first.host.userId.ToString()}), 0);
  EXPECT_EQ(status(tokens[1]), 401);
  EXPECT_EQ(status(tokens[2]), 401);
  EXPECT_NE(server.RunCommand({"--revoke-sessions", "0123456789abcde"}), 0) << "an unknown account";
  // The player signs in again.
  TestClient later(server.Url());
  later.host.registered = true;
  later.host.userId = first.host.userId;
  later.host.password = first.host.password;
  EXPECT_TRUE(later.SignIn());
  EXPECT_EQ(status(later.api.Token()), 200);
  fs::remove_all(dir);
}

// Only POST "/" and 1-64 ASCII letters (a query aside) reach the service: the service answers
// a call it does not know with its own error body, the front any other path with an empty 404.
TEST(MetaServerRoutes, OnlyASlashAndUpToSixtyFourLettersNameACall) {
  auto dir = TempFolder("routes");
  ServerProcess server(dir / "data");
  httplib::Client http("127.0.0.1", server.Port());
  struct Route {
    std::string path;
    int status;
    bool reachesService;
  };
  const std::string longest = "/" + std::string(63, 'Q') + "z";
  const std::vector<Route> routes = {
      {"/GetServerTimer", 401, true},
      {"/GetServerTimer?Id=1", 401, true},
      {"/A", 404, true},
      {"/z", 404, true},
      {longest, 404, true},
      {longest + "z", 404, false},
      {"/", 404, false},
      {"//GetServerTimer", 404, false},
      {"/GetServerTimer/", 404, false},
      {"/TorvaneApi/GetServerTimer", 404, false},
      {"/Get1", 404, false},
      {"/Get_Timer", 404, false},
      {"/Get-Timer", 404, false},
      {"GetServerTimer", 404, false},
  };
  for (const auto& route : routes) {
    auto result = http.Post(route.path, "{\"Id\":0}", "application/json");
    ASSERT_TRUE(result) << route.path;
    EXPECT_EQ(result->status, route.status) << route.path;
    EXPECT_EQ(!result->body.empty(), route.reachesService) << route.path << ": " << result->body;
  }
  auto get = http.Get("/GetServerTimer");
  ASSERT_TRUE(get);
  EXPECT_EQ(get->status, 404);
  EXPECT_TRUE(get->body.empty()) << "only POST reaches a call";
  auto maintenance = http.Post("/TorvaneApi/IsMaintenanceServer", "", "text/plain");
  ASSERT_TRUE(maintenance);
  EXPECT_EQ(maintenance->status, 404) << "the maintenance switch is read with GET only";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace Torvane::MetaTests
