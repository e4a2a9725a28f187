#pragma once
// The PvP run of the acceptance test: one meta server and its room server on loopback (as two
// players on two machines run them, README), then two game processes on data folders of their
// own (two new accounts), each driven by a scripted player through its window: the host creates
// a room on the Lobby page, the guest joins it from its row, both play the match to its results;
// in its middle the guest's process is killed and started again, and goes back into the match.
// Afterwards the meta server must hold a new rating for both, and the host's leaderboards are
// read. The games trust the servers' certificate through SSL_CERT_FILE, as the README tells a
// player to.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/tests/PvpSteps.h"
#include "game/tests/ScriptedPlayer.h"

namespace Torvane::Apps::Game::Testing {

struct PvpRun {
  // Everything of the run: the servers' folders, both games' data folders, the reports.
  std::filesystem::path Folder;
  // The screenshots, a folder per side ("host", "guest"); empty: none.
  std::filesystem::path Shots;
  std::string MetaProgram;
  std::string RoomProgram;
  // The room server's turn limit and phase length (seconds).
  int Turns = 4;
  int PhaseSeconds = 40;
  // > 0: the guest's game is killed (SIGKILL) in the planning of this turn after its first order
  // and started again on its data folder; it must return to the match by itself and play it to
  // its results.
  int KillGuestAtTurn = 2;
  // The guest comes in by the invitation the host's new room sends: the host creates the room
  // once the guest's Lobby page is open, and the guest joins from the invitation's popup (not
  // from the room's row). No kill in this run.
  bool ByInvitation = false;
};

// One game in the calling process (a child of the run's): the scripted player's plan, the
// game's data folder, the meta server's address and the label of its report lines; answers the
// exit code.
using PlayOneGame = std::function<int(PlayerPlan plan, const std::filesystem::path& data, const std::string& metaUrl,
                                      const std::string& label)>;

// Both sides, each from `plan` (its seed changed for the guest); 0 when the run passed.
int PlayPvp(const PvpRun& run, const PlayerPlan& plan, const PlayOneGame& play);

class ServerChild;

// The room server beside a meta server on loopback, as two players' machines reach them: one
// certificate for both (127.0.0.1), one ticket key the meta server signs the room tickets with
// and the room server checks them with. The games trust the certificate through SSL_CERT_FILE.
class PvpServers {
 public:
  // The certificate and the keys made in `folder`, the room server's port chosen.
  explicit PvpServers(const std::filesystem::path& folder);
  ~PvpServers();
  PvpServers(const PvpServers&) = delete;
  PvpServers& operator=(const PvpServers&) = delete;

  // What the meta server is started with to serve over TLS and send its rooms to the room server.
  std::vector<std::string> MetaArguments() const;
  // The room server started against the running meta server (the run's turn limit and phase
  // length); SSL_CERT_FILE set for the games. Throws when it does not start.
  void StartRoom(const PvpRun& run, const std::string& metaUrl);

 private:
  std::filesystem::path folder_, certificate_, key_, ticketKey_;
  int roomPort_ = 0;
  std::unique_ptr<ServerChild> room_;
};

// Where a side of the run writes its report.
std::filesystem::path PvpReport(const PvpRun& run, PvpSteps::Role role);
// One side's game in a process of its own, killed with the run: its plan's own steps are a
// PvpSteps of that role (`restarted`: the guest's start after its kill); answers the process id.
pid_t StartPvpSide(const PvpRun& run, const PlayerPlan& plan, PvpSteps::Role role, bool restarted, const std::string& metaUrl,
                   const PlayOneGame& play);
// What both reports must show after the match: the results' reward on each side, a new rating
// on the server for each, two accounts, one winner, and the winner on the host's multiplayer
// board. 0 when they do.
int CheckPvpReports(const PvpRun& run);

}  // namespace Torvane::Apps::Game::Testing
