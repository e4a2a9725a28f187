#pragma once
// The real room server as a child process on loopback (a fresh certificate and ticket key in a
// temporary folder), and scripted room clients pumped by the test: each is the client's own
// room service (OstrelApi, TorvaneProtocolApi) whose player ends every phase at once unless told
// otherwise.
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "model/phase_events/ResultPhaseData.h"
#include "model/phase_events/items/PlayerResultGamePhaseEvent.h"
#include "model/state/end_game/PlayerEndGame.h"
#include "model/state/game/GameState.h"
#include "room_client/RoomApis.h"
#include "room_wire/RoomTicket.h"
#include "turn_engine/network/NetworkResultPhaseData.h"

namespace Torvane::RoomTests {

namespace fs = std::filesystem;
using namespace Torvane::RoomClient;
using CommonsEntity::CoreGame::PhaseBattleEnum;

// The certificate, its key and the ticket key of one test, in a folder of its own.
struct Secrets {
  fs::path Dir;
  std::string TicketKey = std::string(48, 'r');
  explicit Secrets(const std::string& name) {
    Dir = fs::temp_directory_path() / ("torvane-room-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(Dir);
    fs::create_directories(Dir);
    const std::string command = std::string(TORVANE_META_CERT_SCRIPT) + " " + Dir.string() + " >/dev/null";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("no certificate");
    std::ofstream(Dir / "ticket.key") << TicketKey << '\n';
    ::chmod((Dir / "ticket.key").c_str(), 0600);
  }
  ~Secrets() {
    std::error_code ec;
    fs::remove_all(Dir, ec);
  }
  std::string Ca() const { return (Dir / "meta-cert.pem").string(); }
  // The rules of a room of `players` the way the tests make rooms (never closed for too few).
  static RoomWire::RoomTicket::Rules Rules(int players, bool waitAll = true,
                                           CommonsEntity::GameSettings::Map::MapSizeEnum size = CommonsEntity::GameSettings::Map::MapSizeEnum::S) {
    RoomWire::RoomTicket::Rules rules;
    rules.CountPlayer = players;
    rules.WaitConnectAllPlayers = waitAll;
    rules.CloseIfTooFew = false;
    rules.MapSize = static_cast<std::int32_t>(size);
    return rules;
  }
  // What the lobby would hand `player` for seat `seat` of the room.
  static RoomWire::RoomTicket Admission(const std::string& player, const Common::Guid& room, int seat,
                                        const RoomWire::RoomTicket::Rules& rules, bool developer = false) {
    RoomWire::RoomTicket t;
    t.PlayerId = player;
    t.PlayerName = "Name " + player;
    t.Developer = developer;
    t.ExpiresUnix = std::time(nullptr) + 3600;
    t.RoomId = room;
    t.Seat = seat;
    t.Room = rules;
    return t;
  }
  std::string Sign(const RoomWire::RoomTicket& ticket, const std::string& key = "") const {
    return RoomWire::IssueTicket(key.empty() ? TicketKey : key, ticket);
  }
  std::string Ticket(const std::string& player, const Common::Guid& room, int seat, const RoomWire::RoomTicket::Rules& rules,
                     bool developer = false) const {
    return Sign(Admission(player, room, seat, rules, developer));
  }
  // A ticket for the first seat of a fresh room of two.
  std::string Ticket(const std::string& player, bool developer = false, const std::string& key = "") const {
    return Sign(Admission(player, Common::Guid::NewGuid(), 0, Rules(2), developer), key);
  }
};

// A free port on loopback at the moment of asking.
inline int FreePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  ::close(fd);
  return port;
}

#ifdef TORVANE_ROOM_SERVER_PATH
inline std::string DefaultRoomServerPath() { return TORVANE_ROOM_SERVER_PATH; }
#else
inline std::string DefaultRoomServerPath() { return "torvane-room-server"; }
#endif

class ServerProcess {
 public:
  ServerProcess(const Secrets& secrets, std::vector<std::string> extra, const std::string& program = DefaultRoomServerPath())
      : secrets_(secrets), program_(program), extra_(std::move(extra)) {
    Start();
  }
  ~ServerProcess() { Stop(SIGTERM); }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  // The secrets its tickets are signed with.
  const Secrets& Keys() const { return secrets_; }
  std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }
  pid_t Pid() const { return pid_; }
  bool Alive() const { return pid_ > 0 && ::kill(pid_, 0) == 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }
  // The exit status after SIGTERM (0: a clean stop).
  int Stop(int signal) {
    if (pid_ <= 0) return -1;
    const int status = TestProcesses::StopChild(pid_, signal, "the room server");
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  // Starts the program again with the same options on the same port (after a Stop). While
  // parallel tests run, the freed port may be held for a moment by another process's socket: a
  // restart tries again for a few seconds before it gives up.
  void Start() {
    for (int attempt = 1;; ++attempt) {
      try {
        StartOnce();
        return;
      } catch (const std::runtime_error&) {
        if (port_ == 0 || attempt == 50) throw;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    }
  }

 private:
  void StartOnce() {
    const std::string& program = program_;
    const auto& secrets = secrets_;
    auto extra = extra_;
    if (port_ != 0) {
      for (std::size_t i = 0; i + 1 < extra.size(); ++i)
        if (extra[i] == "--port") extra[i + 1] = std::to_string(port_);
    }
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    std::vector<std::string> args{program, "--cert", (secrets.Dir / "meta-cert.pem").string(), "--key",
                                  (secrets.Dir / "meta-key.pem").string(), "--ticket-key-file",
                                  (secrets.Dir / "ticket.key").string(), "--port", "0"};
    if (std::getenv("TORVANE_ROOM_LOG") == nullptr) args.push_back("--quiet");
    // A restart keeps the port: the options' --port, or the one chosen the first time.
    if (port_ != 0 && std::find(extra.begin(), extra.end(), "--port") == extra.end()) {
      extra.insert(extra.end(), {"--port", std::to_string(port_)});
    }
    args.insert(args.end(), extra.begin(), extra.end());
    const pid_t parent = ::getpid();
    pid_ = fork();
    if (pid_ == 0) {
      TestProcesses::DieWithParent(parent);
      dup2(out[1], 1);
      close(out[0]);
      close(out[1]);
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(out[1]);
    const std::string line = TestProcesses::ReadFirstLine(out[0]);
    close(out[0]);
    if (std::sscanf(line.c_str(), "listening on %d", &port_) != 1) {
      Stop(SIGKILL);
      throw std::runtime_error("the room server did not start");
    }
  }

  const Secrets& secrets_;
  std::string program_;
  std::vector<std::string> extra_;
  pid_t pid_ = -1;
  int port_ = 0;
};

class Client {
 public:
  std::string Id;
  bool Developer = false;
  // The ticket every connection presents (Admit sets the room's).
  std::string Ticket;
  OstrelApi Ostrel;
  TorvaneProtocolApi Api{Ostrel};
  // What this player saw.
  std::shared_ptr<CommonsEntity::CoreGame::GameState> StartState;
  int Turn = -1;
  PhaseBattleEnum Phase = PhaseBattleEnum::Planning;
  std::chrono::system_clock::time_point PhaseEnds{};
  int Phases = 0;
  int Results = 0;
  bool Prepared = false;
  bool Finished = false;   // saw the end of the match for itself
  bool Closed = false;     // saw the room closed by the server
  bool AutoPlan = true;    // ends each planning at once
  bool AutoView = true;    // reports each action phase viewed at once
  bool ReadResults = true; // unpacks each result (to see the match's end)
  std::vector<ServerError> Errors;
  std::shared_ptr<Wire::OnRoomPlayerStateChangedResponse> Statuses;
  // Seconds each deadline-driven phase change came after the deadline.
  std::vector<double> Lateness;

  Client(const Secrets& secrets, std::string id, bool developer = false) : Id(std::move(id)), Developer(developer), secrets_(secrets) {
    Ticket = secrets.Ticket(Id, developer);
    Ostrel.Initialize(Api, RoomPeerOptions{secrets.Ca(), [this] { return Ticket; }});
    Api.OnRoomChangePhaseEvent.AddListener([this](const std::shared_ptr<Wire::OnRoomChangePhaseResponse>& e) { OnPhase(*e); });
    Api.OnResultPhaseEvent.AddListener([this](const std::shared_ptr<Wire::OnResultPhaseResponse>& e) { OnResult(*e); });
    Api.OnGamePreparedEvent.AddListener([this](const auto&) { Prepared = true; });
    Api.OnServerClosedRoomEvent.AddListener([this](const auto&) { Closed = true; });
    Api.OnRoomPlayerStateChangedEvent.AddListener([this](const auto& s) { Statuses = s; });
    Ostrel.Events.AddListener([this](OstrelApi::NetworkEventsType, OstrelApi&) { connecting_ = false; });
  }
  TorvaneProtocolApi::Failure Fail() {
    return [this](const ServerError& e) { Errors.push_back(e); };
  }
  // The ticket of this player's seat in the room, for the connections from now on.
  void Admit(const Common::Guid& room, int seat, const RoomWire::RoomTicket::Rules& rules) {
    Ticket = secrets_.Ticket(Id, room, seat, rules, Developer);
  }
  // Starts a connection unless one is up or under way.
  void Connect(const std::string& address) {
    if (connecting_ || Ostrel.Connected.Get()) return;
    connecting_ = true;
    Ostrel.ConnectIfNeed(address, nullptr);
  }
  void Pump() { Ostrel.Update(); }

  void Create(const Common::Guid& room, int players, bool waitAll,
              CommonsEntity::GameSettings::Map::MapSizeEnum size = CommonsEntity::GameSettings::Map::MapSizeEnum::S) {
    Wire::CreateRoomRequest r;
    r.RoomId = room;
    r.MapProperty = Wire::MapProperty::Default();
    r.MapProperty->Size = size;
    r.RoomProperty = Wire::RoomProperty::Default();
    // The server takes the rules from the ticket; a request says what its client believes.
    r.RoomProperty->CountPlayer = players;
    r.RoomProperty->WaitConnectAllPlayers = waitAll;
    r.RoomProperty->IsCloseRoomIfThereAreNotEnoughPlayers = false;
    r.PlayerProperty = std::make_shared<Wire::PlayerProperty>();
    Api.CreateRoom(r, [this](const auto& reply) { Opened(reply->State); }, Fail());
  }
  void Join(const Common::Guid& room) {
    Wire::JoinToRoomRequest r;
    r.RoomId = room;
    r.PlayerProperty = std::make_shared<Wire::PlayerProperty>();
    Api.JoinToRoom(r, [this](const auto& reply) { Opened(reply->State); }, Fail());
  }
  void Return(const Common::Guid& room, std::function<void(const Wire::ReturnToRoomResponse&)> done) {
    Wire::ReturnToRoomRequest r;
    r.RoomId = room;
    Api.ReturnToRoom(r, [this, done](const auto& reply) {
      StartState = reply->State->Get();
      Turn = reply->NumberRound;
      Phase = reply->Phase->Phase;
      done(*reply);
      Act();
    }, Fail());
  }

 private:
  const Secrets& secrets_;
  bool connecting_ = false;
  void Opened(const std::shared_ptr<Wire::NetworkGameState>& state) {
    StartState = state->Get();
    Api.FinishedPrerareGame(nullptr, Fail());
  }
  void OnPhase(const Wire::OnRoomChangePhaseResponse& e) {
    const auto now = std::chrono::system_clock::now();
    // A phase the player did not end ends at its deadline: how late the change arrived.
    if (Phases > 0 && Phase == PhaseBattleEnum::Planning && !AutoPlan) {
      Lateness.push_back(std::chrono::duration<double>(now - PhaseEnds).count());
    }
    ++Phases;
    Turn = e.StepNumber;
    Phase = e.PhaseData->Phase;
    PhaseEnds = std::chrono::system_clock::time_point(std::chrono::milliseconds(
        (e.PhaseData->TimeEndPhase.Ticks() - Common::DateTime(1970, 1, 1, 0, 0, 0, 0, Common::DateTimeKind::Utc).Ticks()) / 10000));
    Act();
  }
  void Act() {
    if (Phase == PhaseBattleEnum::Planning) {
      if (!AutoPlan) return;
      Wire::EndStepRequest r;
      r.NumberRound = Turn;
      r.Phase = Phase;
      Api.EndStep(r, nullptr, Fail());
    } else if (AutoView) {
      Wire::FinishedViewActionPhaseRequest r;
      r.NumberRound = Turn;
      r.Phase = Phase;
      Api.FinishedViewActionPhase(r, nullptr, Fail());
    }
  }
  void OnResult(const Wire::OnResultPhaseResponse& e) {
    ++Results;
    if (!ReadResults) return;
    CommonsEntity::NetworkCommunication::NetworkResultPhaseData data;
    data.StrGS = e.Data->StrGS.value_or("");
    const auto result = data.Unpack();
    for (const auto& event : result->PhaseEvents) {
      auto* end = dynamic_cast<CommonsEntity::PhaseEvents::Items::PlayerResultGamePhaseEvent*>(event.get());
      if (!end) continue;
      for (const auto& p : end->Players) {
        if (p && p->Id.ToString() == Id) Finished = true;
      }
    }
  }
};

// Runs `frame` every 2 ms until `done` holds; false when `seconds` pass first.
inline bool RunUntil(const std::function<void()>& frame, const std::function<bool()>& done, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    frame();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

// Pumps the clients until `done` holds; false when `seconds` pass first.
inline bool PumpUntil(const std::vector<Client*>& clients, const std::function<bool()>& done, double seconds) {
  return RunUntil([&] { for (auto* c : clients) c->Pump(); }, done, seconds);
}

// What one load run measured.
struct LoadFigures {
  bool Connected = false;  // every client connected
  bool Completed = false;  // every client saw two whole turns
  int Errors = 0;
  // Seconds each phase change that a deadline made came after the deadline, sorted.
  std::vector<double> Lateness;
  double Quantile(double q) const { return Lateness.empty() ? 0.0 : Lateness[static_cast<std::size_t>(q * (Lateness.size() - 1))]; }
};

// Rooms of two clients spread over two server processes, nobody ending a planning, so that
// every planning of every room ends at its deadline at the same moment; measures how late the
// phase changes come. One thread pumps all clients (they do not unpack results, so as not to
// measure themselves).
inline LoadFigures RunRoomLoad(const Secrets& secrets, int rooms, const std::string& program = DefaultRoomServerPath(),
                               const std::string& phaseSeconds = "2", const std::string& threads = "4") {
  ServerProcess first(secrets, {"--turns", "3", "--phase-s", phaseSeconds, "--threads", threads}, program);
  ServerProcess second(secrets, {"--turns", "3", "--phase-s", phaseSeconds, "--threads", threads}, program);
  std::vector<std::unique_ptr<Client>> clients;
  std::vector<Client*> all;
  for (int i = 0; i < 2 * rooms; ++i) {
    clients.push_back(std::make_unique<Client>(secrets, "p" + std::to_string(i)));
    clients.back()->AutoPlan = false;
    clients.back()->ReadResults = false;
    all.push_back(clients.back().get());
  }
  std::vector<Common::Guid> ids;
  for (int r = 0; r < rooms; ++r) ids.push_back(Common::Guid::NewGuid());
  for (int i = 0; i < 2 * rooms; ++i) {
    clients[i]->Admit(ids[i / 2], i % 2, Secrets::Rules(2));
  }
  // Each room is wholly on one of the processes.
  for (int i = 0; i < 2 * rooms; ++i) clients[i]->Connect((i / 2) % 2 == 0 ? first.Address() : second.Address());
  LoadFigures figures;
  figures.Connected =
      PumpUntil(all, [&] { return std::all_of(all.begin(), all.end(), [](Client* c) { return c->Ostrel.Connected.Get(); }); }, 60);
  if (!figures.Connected) return figures;
  for (int r = 0; r < rooms; ++r) clients[2 * r]->Create(ids[r], 2, true);
  // A room exists once its creator hears of its own seat.
  PumpUntil(all, [&] {
    for (int r = 0; r < rooms; ++r)
      if (!clients[2 * r]->Statuses) return false;
    return true;
  }, 60);
  for (int r = 0; r < rooms; ++r) clients[2 * r + 1]->Join(ids[r]);
  // Two whole turns in every room.
  figures.Completed =
      PumpUntil(all, [&] { return std::all_of(all.begin(), all.end(), [](Client* c) { return c->Phases >= 8; }); }, 180);
  for (auto* c : all) {
    figures.Errors += static_cast<int>(c->Errors.size());
    figures.Lateness.insert(figures.Lateness.end(), c->Lateness.begin(), c->Lateness.end());
  }
  std::sort(figures.Lateness.begin(), figures.Lateness.end());
  return figures;
}

}  // namespace Torvane::RoomTests
