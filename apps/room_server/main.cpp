// torvane-room-server: the project's room server.
//   torvane-room-server --cert FILE --key FILE --ticket-key-file FILE [--port N] ...
// Prints "listening on <port>" once it serves; stops on SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "ProgramArgs.h"
#include "ProgramResources.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"
#include "room_server/RoomKeyFile.h"
#include "room_server/RoomServer.h"

using namespace Torvane;

namespace {

// Printed for --help only; bad options get a one-line message instead. The defaults in brackets
// are not set in main, which leaves the fields of RoomServerOptions at their own values, so a
// change there has to be repeated here.
const char* kHelp =
    "usage: torvane-room-server --cert FILE --key FILE --ticket-key-file FILE [options]\n"
    "  --cert FILE --key FILE   the TLS certificate and key (PEM)\n"
    "  --ticket-key-file FILE   the key room tickets are signed with, shared with the meta\n"
    "                           server (mode 0600, at least 32 bytes)\n"
    "  --host ADDR              address to listen on (127.0.0.1)\n"
    "  --port N                 port (0: any free port; the chosen one is printed)\n"
    "  --threads N              worker threads (4)\n"
    "  --wait-players-s S       how long a room waits for players before bots fill it (20)\n"
    "  --prepare-s S            longest wait for the players to prepare the match (30)\n"
    "  --abandon-s S            a match without any connected human closes after S (120)\n"
    "  --finished-keep-s S      a finished match stays for late returns this long (60)\n"
    "  --phase-s S              no phase lasts longer than S seconds (the rules' times)\n"
    "  --turns N                matches end after N turns (the rules' count)\n"
    "  --meta-url URL           report room states and results to the meta server there\n"
    "                           (https://HOST:PORT/; http:// only to loopback)\n"
    "  --meta-ca FILE           the CA file the meta server's certificate is checked with\n"
    "  --state-dir DIR          where unsent reports and the live rooms' ids are kept (needed\n"
    "                           with --meta-url; a restarted server sends what was left)\n"
    "  --heartbeat-s S          every live room is reported to the meta server this often (30)\n"
    "  --report-retry-max-s S   longest wait between two tries of an unanswered report (30)\n"
    "  --rooms-per-account N    the most rooms one account may be in at once (3)\n"
    "  --battle-log-dir DIR     every match's battle log is written there (a folder per room)\n"
    "  --log-api-port N         serve the developer log requests over HTTPS on this port (0: any\n"
    "                           free port; printed), from --battle-log-dir\n"
    "  --log-api-key-file FILE  the access key of the log requests (mode 0600, at least 32 bytes)\n"
    "  --quiet                  no log lines\n"
    "  --help                   this text\n";

// The bounds of the numeric options: a day of any wait, the turns of the longest match, and the
// shortest beat of the live rooms' reports (the server beats no faster in any case).
constexpr double kMaxWaitSeconds = 86400;
constexpr std::int64_t kMaxTurns = 1000;
// Lower bound of --heartbeat-s only; the other waits in seconds may be 0.
constexpr double kMinBeatSeconds = 0.2;

// The server while it runs; the signal thread stops it under the lock, so that the server is
// not destroyed while a stop is still being handed to it.
std::mutex runningMutex;
// Null before the server is built and again after Run has returned; read and written only under
// runningMutex.
RoomServer::RoomServer* running = nullptr;

// "https://HOST:PORT/" (or "http://" to a loopback host) into the report options.
void SetMetaUrl(RoomServer::RoomServerOptions& options, const std::string& url) {
  std::string rest;
  if (url.rfind("https://", 0) == 0) {
    options.MetaTls = true;
    rest = url.substr(8);
  } else if (url.rfind("http://", 0) == 0) {
    options.MetaTls = false;
    rest = url.substr(7);
  } else {
    throw std::invalid_argument("--meta-url must start with https://");
  }
  if (!rest.empty() && rest.back() == '/') rest.pop_back();
  // The last colon is taken because an IPv6 host has colons of its own: "::1:8080" gives the host
  // "::1" and the port 8080. A colon at position 0 would mean an empty host.
  const auto colon = rest.rfind(':');
  if (colon == std::string::npos || colon == 0) throw std::invalid_argument("--meta-url needs a host and a port");
  options.MetaHost = rest.substr(0, colon);
  options.MetaPort = static_cast<int>(Apps::WholeOption("the port of --meta-url", rest.substr(colon + 1), 1, 65535));
  // The host is compared as text, without a name lookup, so plain HTTP is accepted for these three
  // spellings and no other.
  const bool loopback = options.MetaHost == "127.0.0.1" || options.MetaHost == "localhost" || options.MetaHost == "::1";
  if (!options.MetaTls && !loopback) throw std::invalid_argument("plain http:// only to a meta server on loopback");
}

}  // namespace

// Reads the options, checks those that depend on each other, loads the keys and settings, then
// builds the server and runs it until the signal thread stops it. All of this sits in one try
// block, so a std::exception, be it from a mistyped option or from serving, ends in the same form
// of message and exit code 2.
int main(int argc, char** argv) {
  RoomServer::RoomServerOptions options;
  std::string ticketKeyFile, logApiKeyFile;
  bool quiet = false;
  try {
    for (int i = 1; i < argc; ++i) {
      const std::string a = argv[i];
      // Moves i onto the value, so the loop goes on behind it; a missing value throws and ends in
      // the catch at the bottom.
      auto value = [&]() -> std::string {
        if (i + 1 >= argc) throw std::invalid_argument(a + " needs a value");
        return argv[++i];
      };
      if (a == "--help") {
        std::cout << kHelp;
        return 0;
      } else if (a == "--cert") {
        options.CertFile = value();
      } else if (a == "--key") {
        options.KeyFile = value();
      } else if (a == "--ticket-key-file") {
        ticketKeyFile = value();
      } else if (a == "--host") {
        options.Host = value();
      } else if (a == "--port") {
        options.Port = static_cast<std::uint16_t>(Apps::WholeOption(a, value(), 0, 65535));
      } else if (a == "--threads") {
        options.Threads = static_cast<int>(Apps::WholeOption(a, value(), 1, 1024));
      } else if (a == "--wait-players-s") {
        options.WaitPlayersSeconds = Apps::DecimalOption(a, value(), 0, kMaxWaitSeconds);
      } else if (a == "--prepare-s") {
        options.PrepareSeconds = Apps::DecimalOption(a, value(), 0, kMaxWaitSeconds);
      } else if (a == "--abandon-s") {
        options.AbandonSeconds = Apps::DecimalOption(a, value(), 0, kMaxWaitSeconds);
      } else if (a == "--finished-keep-s") {
        options.FinishedKeepSeconds = Apps::DecimalOption(a, value(), 0, kMaxWaitSeconds);
      } else if (a == "--phase-s") {
        options.PhaseSeconds = static_cast<float>(Apps::DecimalOption(a, value(), 0, kMaxWaitSeconds));
      } else if (a == "--turns") {
        options.TurnLimit = static_cast<std::int32_t>(Apps::WholeOption(a, value(), 0, kMaxTurns));
      } else if (a == "--meta-url") {
        SetMetaUrl(options, value());
      } else if (a == "--meta-ca") {
        options.MetaCaFile = value();
      } else if (a == "--state-dir") {
        options.StateDir = value();
      } else if (a == "--heartbeat-s") {
        options.HeartbeatSeconds = Apps::DecimalOption(a, value(), kMinBeatSeconds, kMaxWaitSeconds);
      } else if (a == "--report-retry-max-s") {
        options.ReportRetryMaxSeconds = Apps::DecimalOption(a, value(), 0, kMaxWaitSeconds);
      } else if (a == "--rooms-per-account") {
        options.MaxRoomsPerAccount = static_cast<int>(Apps::WholeOption(a, value(), 1, 1000));
      } else if (a == "--battle-log-dir") {
        options.BattleLogDir = value();
      } else if (a == "--log-api-port") {
        options.LogApiPort = static_cast<int>(Apps::WholeOption(a, value(), 0, 65535));
      } else if (a == "--log-api-key-file") {
        logApiKeyFile = value();
      } else if (a == "--quiet") {
        quiet = true;
      } else {
        throw std::invalid_argument("unknown option " + a);
      }
    }
    if (options.CertFile.empty() || options.KeyFile.empty() || ticketKeyFile.empty()) {
      throw std::invalid_argument("--cert, --key and --ticket-key-file are needed");
    }
    // MetaHost is filled by SetMetaUrl, so it stands for --meta-url here. The check waits until
    // after the loop, since the options may come in any order.
    if (!options.MetaHost.empty() && options.StateDir.empty()) {
      throw std::invalid_argument("--meta-url needs --state-dir (reports wait there until the meta server answers)");
    }
    // Port 0 is a real request, for any free port, so a port that was not asked for has to be
    // negative.
    if (options.LogApiPort >= 0 && (logApiKeyFile.empty() || options.BattleLogDir.empty())) {
      throw std::invalid_argument("--log-api-port needs --log-api-key-file and --battle-log-dir");
    }
    options.TicketKey = RoomServer::LoadKeyFile(ticketKeyFile);
    if (!logApiKeyFile.empty()) options.LogApiKey = RoomServer::LoadKeyFile(logApiKeyFile);
    options.Settings = CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder(Apps::ProgramResources(argv[0]) / "ConfigFiles");
    // A std::function needs a callable that can be copied and a mutex cannot be, so the lambda
    // holds a shared pointer; its copies then lock the same mutex, which lives as long as the last
    // of them.
    auto logMutex = std::make_shared<std::mutex>();
    if (!quiet) {
      options.Log = [logMutex](const std::string& line) {
        std::lock_guard lock(*logMutex);
        std::cerr << line << '\n';
      };
    }
    // Writing to a connection whose other end is closed raises SIGPIPE, which by default ends the
    // process; when it is ignored, the write fails with an error instead.
    std::signal(SIGPIPE, SIG_IGN);
    // Signals are taken by one thread that stops the server; blocked before any thread starts,
    // so that no worker or builder thread sees them.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    // Threads inherit the mask of their creator, and sigwait needs the signals blocked. One that
    // arrives while the server is still being built stays pending until the waiter thread takes
    // it.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    // The options are moved from here on and must not be read again; the ports in use are asked
    // from the server.
    RoomServer::RoomServer server(std::move(options));
    {
      std::lock_guard lock(runningMutex);
      running = &server;
    }
    std::thread waiter([&set] {
      int sig = 0;
      sigwait(&set, &sig);
      // Stop is called with the lock held, so main, which needs the lock to clear the pointer,
      // cannot go on to destroy the server in the middle of it. Once the pointer is null, a late
      // signal does nothing.
      std::lock_guard lock(runningMutex);
      if (running) running->Stop();
    });
    // Detached, because if Run ends without a signal a join would wait on sigwait for ever.
    waiter.detach();
    std::printf("listening on %u\n", static_cast<unsigned>(server.Port()));
    if (server.LogApiPort() != 0) std::printf("log api listening on %u\n", static_cast<unsigned>(server.LogApiPort()));
    // Output to a pipe is buffered in blocks, so without the flush a program waiting for the port
    // lines might not see them while the server runs.
    std::fflush(stdout);
    server.Run();
    {
      std::lock_guard lock(runningMutex);
      running = nullptr;
    }
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "torvane-room-server: " << e.what() << '\n';
    return 2;
  }
}
