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

namespace {

namespace fs = std::filesystem;

// A server program of the run on loopback: started, its "listening on N" line read, stopped
// with the run (and killed with it, however it ends).
class ServerChild {
 public:
  ServerChild(std::vector<std::string> args, const char* what) : what_(what) {
    // The pipe is kept open while the server runs: a late line of it must not meet a closed pipe.
    pid_ = TestProcesses::StartWithOutputPipe(std::move(args), out_);
    const std::string line = TestProcesses::ReadFirstLine(out_);
    if (std::sscanf(line.c_str(), "listening on %d", &port_) != 1) {
      Stop();
      throw std::runtime_error(std::string("the ") + what + " did not start: " + line);
    }
  }
  ~ServerChild() { Stop(); }
  ServerChild(const ServerChild&) = delete;
  ServerChild& operator=(const ServerChild&) = delete;
  int Port() const { return port_; }

 private:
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

// A key file of 32 random bytes as hexadecimal digits, readable by the owner only.
void MakeKeyFile(const fs::path& path) {
  std::ifstream random("/dev/urandom", std::ios::binary);
  unsigned char bytes[32];
  if (!random.read(reinterpret_cast<char*>(bytes), sizeof bytes)) throw std::runtime_error("no random bytes for the ticket key");
  std::string hex;
  static const char digits[] = "0123456789abcdef";
  for (const unsigned char b : bytes) {
    hex += digits[b >> 4];
    hex += digits[b & 15];
  }
  {
    std::ofstream(path, std::ios::trunc) << hex << "\n";
  }
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
}

std::string Value(const std::vector<std::pair<std::string, std::string>>& lines, const std::string& key) {
  for (const auto& [k, v] : lines)
    if (k == key) return v;
  return {};
}

// In a process of its own, killed with the run; answers its process id.
pid_t Spawn(const std::function<int()>& body) {
  std::cout.flush();
  std::cerr.flush();
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  TestProcesses::DieWithParent(parent);
  const int code = body();
  std::cout.flush();
  std::cerr.flush();
  ::_exit(code);
}

// A port free on loopback now.
int FreeLoopbackPort() {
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

bool Passed(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

}  // namespace

int PlayPvp(const PvpRun& run, const PlayerPlan& plan, const PlayOneGame& play) {
  std::error_code gone;
  fs::remove_all(run.Folder, gone);
  const fs::path servers = run.Folder / "servers";
  fs::create_directories(servers / "meta");
  std::unique_ptr<ServerChild> meta, room;
  std::string metaUrl;
  try {
    // One certificate for both servers (127.0.0.1), one ticket key the meta server signs the
    // room tickets with and the room server checks them with.
    const fs::path certificate = LocalMetaServer::EnsureCertificate(servers);
    const fs::path key = servers / "meta-key.pem";
    const fs::path ticketKey = servers / "ticket.key";
    MakeKeyFile(ticketKey);
    // The room server's port first: each server is told the other's address.
    const int roomPort = FreeLoopbackPort();
    meta = std::make_unique<ServerChild>(
        std::vector<std::string>{run.MetaProgram, "--data", (servers / "meta").string(), "--host", "127.0.0.1", "--port", "0",
                                 "--cert", certificate.string(), "--key", key.string(), "--quiet", "--room-ticket-key-file",
                                 ticketKey.string(), "--room-server", "127.0.0.1:" + std::to_string(roomPort),
                                 // The guest may take minutes (the new player's menu tutorial) to reach the room.
                                 "--room-wait-s", std::to_string(kWaitSeconds)},
        "meta server");
    metaUrl = "https://127.0.0.1:" + std::to_string(meta->Port()) + "/";
    room = std::make_unique<ServerChild>(
        std::vector<std::string>{run.RoomProgram, "--cert", certificate.string(), "--key", key.string(), "--ticket-key-file",
                                 ticketKey.string(), "--host", "127.0.0.1", "--port", std::to_string(roomPort), "--meta-url",
                                 metaUrl, "--meta-ca", certificate.string(), "--state-dir", (servers / "room-state").string(),
                                 "--turns", std::to_string(run.Turns), "--phase-s", std::to_string(run.PhaseSeconds),
                                 "--wait-players-s", std::to_string(kWaitSeconds), "--quiet"},
        "room server");
    // The games trust the servers' certificate as a player's machine would (README).
    ::setenv("SSL_CERT_FILE", certificate.c_str(), 1);
  } catch (const std::exception& e) {
    std::cerr << "pvp: " << e.what() << "\n";
    return 1;
  }
  std::cout << "pvp: meta server at " << metaUrl << ", room server beside it\n";

  struct Side {
    const char* Label;
    PvpSteps::Role Role;
    fs::path Report;
    pid_t Pid = -1;
    int Status = -1;
  };
  Side sides[] = {{"host", PvpSteps::Role::Host, run.Folder / "host-report.txt"},
                  {"guest", PvpSteps::Role::Guest, run.Folder / "guest-report.txt"}};
  // One side's game from its plan; `restarted`: the guest's second start, after its kill.
  auto start = [&](int i, bool restarted) {
    Side& side = sides[i];
    const Side& other = sides[1 - i];
    PlayerPlan own = plan;
    own.Seed = plan.Seed + static_cast<std::uint32_t>(i);
    own.Matches = 1;
    const std::string label = std::string(side.Label) + (restarted ? "-restarted" : "");
    if (!run.Shots.empty()) own.Shots = run.Shots / label;
    const int killAt = side.Role == PvpSteps::Role::Guest && !restarted && !run.ByInvitation ? run.KillGuestAtTurn : 0;
    const auto steps = std::make_shared<PvpSteps>(side.Role, side.Report, other.Report, restarted, killAt, run.ByInvitation);
    own.OwnSteps = [steps](ScriptedPlayer& player, GameFlow& flow, Platform::Render::Window& window) {
      return steps->Act(player, flow, window);
    };
    const fs::path data = run.Folder / side.Label;
    side.Pid = Spawn([&play, own, data, &metaUrl, label] { return play(own, data, metaUrl, label); });
  };
  start(0, false);
  start(1, false);
  Side& guest = sides[1];
  const int killAt = run.ByInvitation ? 0 : run.KillGuestAtTurn;
  if (killAt > 0) {
    ::waitpid(guest.Pid, &guest.Status, 0);
    if (!WIFSIGNALED(guest.Status) || WTERMSIG(guest.Status) != SIGKILL) {
      std::cerr << "pvp: the guest's game was not killed as planned (status " << guest.Status << ")\n";
      ::kill(sides[0].Pid, SIGKILL);
      ::waitpid(sides[0].Pid, &sides[0].Status, 0);
      return 1;
    }
    std::cout << "pvp: the guest's game was killed in turn " << killAt << " or later; started again on its data\n";
    start(1, true);
  }
  for (auto& side : sides) ::waitpid(side.Pid, &side.Status, 0);

  int failed = 0;
  std::vector<std::pair<std::string, std::string>> reports[2];
  for (int i = 0; i < 2; ++i) {
    const Side& side = sides[i];
    reports[i] = PvpSteps::Read(side.Report);
    if (!Passed(side.Status)) {
      std::cerr << "pvp: the " << side.Label << "'s game failed (status " << side.Status << ")\n";
      failed = 1;
    }
    const std::string before = Value(reports[i], "rating-before"), after = Value(reports[i], "rating-server");
    std::cout << "pvp: " << side.Label << " " << Value(reports[i], "account") << " (\"" << Value(reports[i], "name")
              << "\"): rating " << before << " before the match, " << (after.empty() ? "none" : after)
              << " on the meta server after it, " << Value(reports[i], "rating-game") << " in its game\n";
    if (Value(reports[i], "reward-received") != "yes") {
      std::cerr << "pvp: the " << side.Label << "'s results screen did not show the match's reward\n";
      failed = 1;
    }
    if (before.empty() || after.empty()) {
      std::cerr << "pvp: the match's rating did not reach the " << side.Label << "'s profile through the meta server\n";
      failed = 1;
    }
  }
  if (run.ByInvitation && Value(reports[1], "joined-by") != "invitation") {
    std::cerr << "pvp: the guest did not join by the invitation's popup\n";
    failed = 1;
  }
  if (killAt > 0) {
    const std::string turn = Value(reports[1], "returned-at-turn");
    std::cout << "pvp: the restarted guest "
              << (turn.empty() ? "never returned to the match"
                               : "returned to it in turn " + turn + ", in " + Value(reports[1], "returned-in"))
              << "\n";
    if (turn.empty()) failed = 1;
  }
  if (Value(reports[0], "account") == Value(reports[1], "account")) {
    std::cerr << "pvp: both games played as one account\n";
    failed = 1;
  }
  // The host's multiplayer board lists the match's winner (the side whose rating rose). The
  // last place scores no point there, so the server lists the loser only once it has won one.
  std::vector<std::string> board;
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
    winners += won ? 1 : 0;
    std::cout << "pvp: \"" << name << "\" " << (won ? "won" : "lost") << " and is " << (listed ? "" : "not ") << "listed\n";
    if (won && !listed) {
      std::cerr << "pvp: the leaderboard does not list the winner \"" << name << "\"\n";
      failed = 1;
    }
  }
  if (winners != 1) {
    std::cerr << "pvp: expected one winner of the match, found " << winners << "\n";
    failed = 1;
  }
  room.reset();
  meta.reset();
  if (failed == 0) fs::remove_all(run.Folder, gone);
  return failed;
}

}  // namespace Torvane::Apps::Game::Testing
