/*
 * Plays one PvP match between two forked games against two local servers, then judges it by exit
 * codes and report files. The room server's port is picked first because the meta server's
 * arguments carry it; the meta server picks its own port, and the room server is started with the
 * resulting address. Only then are the games forked, as they inherit the certificate setting from
 * this process. Both sides write reports that the parent reads once both have exited. The run's
 * folder is emptied at the start and removed only after a pass, so a failed run can still be
 * looked into.
 */
#include "game/tests/PvpPlayTest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <vector>

#include "ChildProcess.h"
#include "game/LocalMetaServer.h"
#include "game/tests/PvpSteps.h"

namespace Torvane::Apps::Game::Testing {

namespace fs = std::filesystem;

// A server program of the run on loopback: started, its "listening on N" line read, stopped
// with the run (and killed with it, however it ends).
class ServerChild {
 public:
  // Blocks until the server's first line arrives: "listening on 4711" sets the port to 4711. The
  // name is kept as a bare pointer, so it must outlive the object; the callers pass string
  // literals.
  ServerChild(std::vector<std::string> args, const char* what) : what_(what) {
    // The pipe is kept open while the server runs: a late line of it must not meet a closed pipe.
    pid_ = TestProcesses::StartWithOutputPipe(std::move(args), out_);
    const std::string line = TestProcesses::ReadFirstLine(out_);
    if (std::sscanf(line.c_str(), "listening on %d", &port_) != 1) {
      // A constructor that throws gets no destructor call, so the child and the pipe are released
      // here.
      Stop();
      throw std::runtime_error(std::string("the ") + what + " did not start: " + line);
    }
  }
  ~ServerChild() { Stop(); }
  ServerChild(const ServerChild&) = delete;
  ServerChild& operator=(const ServerChild&) = delete;
  int Port() const { return port_; }

 private:
  // Both handles go back to -1, so a second call finds nothing to do. The child is told to stop
  // before the reading end of its pipe closes.
  void Stop() {
    if (pid_ > 0) TestProcesses::StopChild(pid_, SIGTERM, what_);
    pid_ = -1;
    if (out_ >= 0) ::close(out_);
    out_ = -1;
  }
  const char* what_;
  pid_t pid_ = -1;
  int out_ = -1;
  int port_ = 0;
};

namespace {

// A key file of 32 random bytes as hexadecimal digits, readable by the owner only.
void MakeKeyFile(const fs::path& path) {
  std::ifstream random("/dev/urandom", std::ios::binary);
  unsigned char bytes[32];
  if (!random.read(reinterpret_cast<char*>(bytes), sizeof bytes)) throw std::runtime_error("no random bytes for the ticket key");
  std::string hex;
  static const char digits[] = "0123456789abcdef";
  // Two digits a byte, high half first: 0x3f becomes "3f", and 32 bytes make 64 digits.
  for (const unsigned char b : bytes) {
    hex += digits[b >> 4];
    hex += digits[b & 15];
  }
  {
    std::ofstream(path, std::ios::trunc) << hex << "\n";
  }
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
}

// The first value under the key, or an empty string when there is none; a missing line and an
// empty value look the same to the checks below.
std::string Value(const std::vector<std::pair<std::string, std::string>>& lines, const std::string& key) {
  for (const auto& [k, v] : lines)
    if (k == key) return v;
  return {};
}

// In a process of its own, killed with the run; answers its process id.
pid_t Spawn(const std::function<int()>& body) {
  // Text still buffered at the fork would be copied into the child and printed twice.
  std::cout.flush();
  std::cerr.flush();
  // Taken before the fork, since getpid in the child would answer the child's own id.
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  TestProcesses::DieWithParent(parent);
  const int code = body();
  // The _exit below flushes no C++ streams and runs no static destructors copied from the parent,
  // so the output is flushed by hand.
  std::cout.flush();
  std::cerr.flush();
  ::_exit(code);
}

// A port free on loopback now.
int FreeLoopbackPort() {
  // The address is left with port 0, which makes bind choose a free port; getsockname then tells
  // which. The socket is closed again so that the room server can bind the port itself.
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof a;
  const bool bound = s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
                     ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &size) == 0;
  if (s >= 0) ::close(s);
  if (!bound) throw std::runtime_error("no free port for the room server");
  return ntohs(a.sin_port);
}

// How long a room waits for its second player (no bot takes the seat meanwhile).
constexpr int kWaitSeconds = 600;

// A game ended by a signal does not pass, as it has no exit code at all.
bool Passed(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

}  // namespace

PvpServers::PvpServers(const fs::path& folder) : folder_(folder) {
  fs::create_directories(folder_);
  certificate_ = LocalMetaServer::EnsureCertificate(folder_);
  key_ = folder_ / "meta-key.pem";
  ticketKey_ = folder_ / "ticket.key";
  MakeKeyFile(ticketKey_);
  // The room server's port first: each server is told the other's address.
  roomPort_ = FreeLoopbackPort();
}

// Defined here because deleting the room server needs the full ServerChild, which the header only
// declares.
PvpServers::~PvpServers() = default;

// Holds only what ties the meta server to the room server; the caller puts the program, its data
// folder and its port in front.
std::vector<std::string> PvpServers::MetaArguments() const {
  return {"--host", "127.0.0.1", "--cert", certificate_.string(), "--key", key_.string(), "--room-ticket-key-file", ticketKey_.string(),
          "--room-server", "127.0.0.1:" + std::to_string(roomPort_),
          // The guest may take minutes (the new player's menu tutorial) to reach the room.
          "--room-wait-s", std::to_string(kWaitSeconds)};
}

// Uses the port and ticket key already given to the meta server, so both must come from the same
// PvpServers. Call it before the games are forked: they inherit SSL_CERT_FILE, which replaces any
// value set before.
void PvpServers::StartRoom(const PvpRun& run, const std::string& metaUrl) {
  room_ = std::make_unique<ServerChild>(
      std::vector<std::string>{run.RoomProgram, "--cert", certificate_.string(), "--key", key_.string(), "--ticket-key-file",
                               ticketKey_.string(), "--host", "127.0.0.1", "--port", std::to_string(roomPort_), "--meta-url", metaUrl,
                               "--meta-ca", certificate_.string(), "--state-dir", (folder_ / "room-state").string(), "--turns",
                               std::to_string(run.Turns), "--phase-s", std::to_string(run.PhaseSeconds), "--wait-players-s",
                               std::to_string(kWaitSeconds), "--quiet"},
      "room server");
  // The games trust the servers' certificate as a player's machine would (README).
  ::setenv("SSL_CERT_FILE", certificate_.c_str(), 1);
}

fs::path PvpReport(const PvpRun& run, PvpSteps::Role role) {
  return run.Folder / (role == PvpSteps::Role::Host ? "host-report.txt" : "guest-report.txt");
}

pid_t StartPvpSide(const PvpRun& run, const PlayerPlan& plan, PvpSteps::Role role, bool restarted, const std::string& metaUrl,
                   const PlayOneGame& play) {
  const bool host = role == PvpSteps::Role::Host;
  const auto other = host ? PvpSteps::Role::Guest : PvpSteps::Role::Host;
  PlayerPlan own = plan;
  // The two sides get different seeds, so a plan with seed 7 plays the host with 7 and the guest
  // with 8.
  own.Seed = plan.Seed + (host ? 0u : 1u);
  own.Matches = 1;
  const std::string side = host ? "host" : "guest";
  // The restarted guest gets a label of its own, "guest-restarted", which keeps its screenshots
  // apart from those of its first start.
  const std::string label = side + (restarted ? "-restarted" : "");
  if (!run.Shots.empty()) own.Shots = run.Shots / label;
  // Only the guest's first start carries the kill turn; with it, the restarted game would be
  // killed again.
  const int killAt = !host && !restarted && !run.ByInvitation ? run.KillGuestAtTurn : 0;
  // Shared because the plan and its function are copied on the way to the game; every copy must
  // drive the same steps object.
  const auto steps = std::make_shared<PvpSteps>(role, PvpReport(run, role), PvpReport(run, other), restarted, killAt, run.ByInvitation);
  own.OwnSteps = [steps](ScriptedPlayer& player, GameFlow& flow, Platform::Render::Window& window) {
    return steps->Act(player, flow, window);
  };
  // Named by the side and not by the label, so the restarted guest opens the data folder its
  // killed process left.
  const fs::path data = run.Folder / side;
  // Capturing `play` by reference holds because the child runs the body inside Spawn, on its own
  // copy of this stack.
  return Spawn([&play, own, data, metaUrl, label] { return play(own, data, metaUrl, label); });
}

// Goes through all the checks instead of stopping at the first failure, so one run prints
// everything that is wrong.
int CheckPvpReports(const PvpRun& run) {
  int failed = 0;
  const char* labels[] = {"host", "guest"};
  std::vector<std::pair<std::string, std::string>> reports[2] = {PvpSteps::Read(PvpReport(run, PvpSteps::Role::Host)),
                                                                 PvpSteps::Read(PvpReport(run, PvpSteps::Role::Guest))};
  for (int i = 0; i < 2; ++i) {
    const std::string before = Value(reports[i], "rating-before"), after = Value(reports[i], "rating-server");
    std::cout << "pvp: " << labels[i] << " " << Value(reports[i], "account") << " (\"" << Value(reports[i], "name")
              << "\"): rating " << before << " before the match, " << (after.empty() ? "none" : after)
              << " on the meta server after it, " << Value(reports[i], "rating-game") << " in its game\n";
    if (Value(reports[i], "reward-received") != "yes") {
      std::cerr << "pvp: the " << labels[i] << "'s results screen did not show the match's reward\n";
      failed = 1;
    }
    // This asks only that both ratings were reported; whether one rose is judged with the winners
    // below.
    if (before.empty() || after.empty()) {
      std::cerr << "pvp: the match's rating did not reach the " << labels[i] << "'s profile through the meta server\n";
      failed = 1;
    }
  }
  // Two reports without an account compare equal too, and fail here as well.
  if (Value(reports[0], "account") == Value(reports[1], "account")) {
    std::cerr << "pvp: both games played as one account\n";
    failed = 1;
  }
  // The host's multiplayer board lists the match's winner (the side whose rating rose). The
  // last place scores no point there, so the server lists the loser only once it has won one.
  std::vector<std::string> board;
  // The key is repeated, one line for each text on the board, so Value, which stops at the first,
  // would not do.
  for (const auto& [k, v] : reports[0])
    if (k == "leaderboard") board.push_back(v);
  std::cout << "pvp: the host's multiplayer leaderboard showed:";
  for (const auto& text : board) std::cout << " \"" << text << "\"";
  std::cout << "\n";
  int winners = 0;
  for (const auto& report : reports) {
    const std::string name = Value(report, "name");
    const bool listed = !name.empty() && std::find(board.begin(), board.end(), name) != board.end();
    // A new account starts at 0, where a loss leaves it.
    const bool won = std::atoi(Value(report, "rating-server").c_str()) > std::atoi(Value(report, "rating-before").c_str());
    // A rating from 0 to 25 counts as a win, 0 to 0 as a loss. A missing rating reads as 0.
    winners += won ? 1 : 0;
    std::cout << "pvp: \"" << name << "\" " << (won ? "won" : "lost") << " and is " << (listed ? "" : "not ") << "listed\n";
    if (won && !listed) {
      std::cerr << "pvp: the leaderboard does not list the winner \"" << name << "\"\n";
      failed = 1;
    }
  }
  // Neither a match that raised no rating nor one that raised both passes.
  if (winners != 1) {
    std::cerr << "pvp: expected one winner of the match, found " << winners << "\n";
    failed = 1;
  }
  return failed;
}

int PlayPvp(const PvpRun& run, const PlayerPlan& plan, const PlayOneGame& play) {
  std::error_code gone;
  // Reports left by an earlier run could otherwise be read as this one's. The error code keeps a
  // failed removal from throwing.
  fs::remove_all(run.Folder, gone);
  const fs::path servers = run.Folder / "servers";
  fs::create_directories(servers / "meta");
  std::unique_ptr<PvpServers> pair;
  std::unique_ptr<ServerChild> meta;
  std::string metaUrl;
  try {
    pair = std::make_unique<PvpServers>(servers);
    // Port 0 leaves the choice to the server; the real port is read from its first line and goes
    // into the address.
    std::vector<std::string> args{run.MetaProgram, "--data", (servers / "meta").string(), "--port", "0", "--quiet"};
    for (auto& arg : pair->MetaArguments()) args.push_back(std::move(arg));
    meta = std::make_unique<ServerChild>(std::move(args), "meta server");
    metaUrl = "https://127.0.0.1:" + std::to_string(meta->Port()) + "/";
    pair->StartRoom(run, metaUrl);
  } catch (const std::exception& e) {
    // A server that had already started is stopped when the pointers above go out of scope.
    std::cerr << "pvp: " << e.what() << "\n";
    return 1;
  }
  std::cout << "pvp: meta server at " << metaUrl << ", room server beside it\n";

  struct Side {
    const char* Label;
    PvpSteps::Role Role;
    pid_t Pid = -1;
    int Status = -1;
  };
  Side sides[] = {{"host", PvpSteps::Role::Host}, {"guest", PvpSteps::Role::Guest}};
  for (auto& side : sides) side.Pid = StartPvpSide(run, plan, side.Role, false, metaUrl, play);
  Side& guest = sides[1];
  const int killAt = run.ByInvitation ? 0 : run.KillGuestAtTurn;
  if (killAt > 0) {
    ::waitpid(guest.Pid, &guest.Status, 0);
    // Any other end, such as a normal exit before the kill turn or a crash, means the return to
    // the match cannot be tested. The host is then killed and reaped, as its opponent is gone.
    if (!WIFSIGNALED(guest.Status) || WTERMSIG(guest.Status) != SIGKILL) {
      std::cerr << "pvp: the guest's game was not killed as planned (status " << guest.Status << ")\n";
      ::kill(sides[0].Pid, SIGKILL);
      ::waitpid(sides[0].Pid, &sides[0].Status, 0);
      return 1;
    }
    std::cout << "pvp: the guest's game was killed in turn " << killAt << " or later; started again on its data\n";
    // The new process id replaces the old one, so the wait below collects the restarted game and
    // its status takes the place of the SIGKILL.
    guest.Pid = StartPvpSide(run, plan, PvpSteps::Role::Guest, true, metaUrl, play);
  }
  for (auto& side : sides) ::waitpid(side.Pid, &side.Status, 0);

  int failed = 0;
  for (const Side& side : sides) {
    if (!Passed(side.Status)) {
      std::cerr << "pvp: the " << side.Label << "'s game failed (status " << side.Status << ")\n";
      failed = 1;
    }
  }
  // The reports are checked even when a game failed, since they show how far each side came.
  if (CheckPvpReports(run) != 0) failed = 1;
  const auto guestReport = PvpSteps::Read(PvpReport(run, PvpSteps::Role::Guest));
  if (run.ByInvitation && Value(guestReport, "joined-by") != "invitation") {
    std::cerr << "pvp: the guest did not join by the invitation's popup\n";
    failed = 1;
  }
  if (killAt > 0) {
    const std::string turn = Value(guestReport, "returned-at-turn");
    std::cout << "pvp: the restarted guest "
              << (turn.empty() ? "never returned to the match"
                               : "returned to it in turn " + turn + ", in " + Value(guestReport, "returned-in"))
              << "\n";
    if (turn.empty()) failed = 1;
  }
  // The room server stops first, while the meta server it was started against still runs; both are
  // stopped before their folders are removed.
  pair.reset();
  meta.reset();
  if (failed == 0) fs::remove_all(run.Folder, gone);
  return failed;
}

}  // namespace Torvane::Apps::Game::Testing
