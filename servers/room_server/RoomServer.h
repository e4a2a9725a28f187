#pragma once
// The room server: one TLS connection per client, one room per match. A connection first sends
// its ticket (RoomTicket); every operation after that acts for the ticket's player only, in the
// one room the ticket names, at the ticket's seat. A room is made by CreateRoom from its
// creator's ticket (its rules are the ticket's, never the request's), filled by JoinToRoom and,
// when its waiting time passes or it is full,
// builds its match (the humans who joined, bots in the other seats) and answers every waiting
// player with the state it may see. The match runs on the real clock; each player receives only
// its own filtered results. A player whose connection drops keeps its seat (the phases it does
// not end pass at their deadlines) and re-enters with ReturnToRoom. On disk (the state folder)
// the server keeps the reports the meta server has not answered yet and the ids of its live
// rooms, so that after a crash the meta server and returning players learn the rooms are gone.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Torvane::CommonsEntity::GameSettings {
class TorvaneGameSettings;
}

namespace Torvane::RoomServer {

struct RoomServerOptions {
  std::string Host = "127.0.0.1";
  std::uint16_t Port = 0;
  std::string CertFile, KeyFile;
  // The key room tickets are signed with (at least 32 bytes).
  std::string TicketKey;
  int Threads = 4;
  // A room that does not wait for all players starts with bots once this passes.
  double WaitPlayersSeconds = 20;
  // After the match is built, the longest wait for the players' FinishedPrerareGame.
  double PrepareSeconds = 30;
  // A match none of whose humans is connected for this long is closed.
  double AbandonSeconds = 120;
  // How long a finished match stays for late ReturnToRoom calls.
  double FinishedKeepSeconds = 60;
  // The most rooms one account may be in at once on this server (rooms not yet closed).
  int MaxRoomsPerAccount = 3;
  // Above 0: every phase lasts at most this long (else the settings' phase times).
  float PhaseSeconds = 0;
  // Above 0: the match ends after this many turns (else the rules' count).
  std::int32_t TurnLimit = 0;
  std::shared_ptr<const CommonsEntity::GameSettings::TorvaneGameSettings> Settings;
  // Where the rooms' states and the players' results go (signed with the ticket key); no host:
  // nothing is reported. Plain HTTP only to a meta server on loopback.
  std::string MetaHost;
  int MetaPort = 0;
  bool MetaTls = true;
  std::string MetaCaFile;
  // Where unsent reports and the live rooms' ids are kept (needed with a meta server).
  std::string StateDir;
  // Every live room is reported this often, so the lobby knows the server still serves it.
  double HeartbeatSeconds = 30;
  // The longest wait between two tries of a report the meta server did not answer.
  double ReportRetryMaxSeconds = 30;
  // Where every match's battle log is written (a folder per room id); empty: no logs.
  std::string BattleLogDir;
  // At 0 or above: the developer log requests are served over HTTPS on this port (0: any free
  // one), with the access key below (at least 32 bytes), from BattleLogDir.
  int LogApiPort = -1;
  std::string LogApiKey;
  std::function<void(const std::string&)> Log;
};

class RoomServer {
 public:
  explicit RoomServer(RoomServerOptions options);
  ~RoomServer();
  RoomServer(const RoomServer&) = delete;
  RoomServer& operator=(const RoomServer&) = delete;

  // The port listened on (the chosen one when the options asked for 0).
  std::uint16_t Port() const;
  // The port of the developer log requests; 0 when they are not served.
  std::uint16_t LogApiPort() const;
  // Serves on the options' threads until Stop.
  void Run();
  // Safe from any thread or a signal's handler thread.
  void Stop();

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Torvane::RoomServer
