#pragma once
// The PvP run of the acceptance test: one meta server and its room server on loopback (as two
// players on two machines run them, README), then two game processes on data folders of their
// own (two new accounts), each driven by a scripted player through its window: the host creates
// a room on the Lobby page, the guest joins it from its row, both play the match to its results;
// in its middle the guest's process is killed and started again, and goes back into the match.
// Afterwards the meta server must hold a new rating for both, and the host's leaderboards are
// read. The games trust the servers' certificate through SSL_CERT_FILE, as the README tells a
// player to.
#include <filesystem>
#include <functional>
#include <string>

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

}  // namespace Torvane::Apps::Game::Testing
