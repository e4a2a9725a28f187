/*
 * Accepts TLS connections and routes the decoded operations of clients to rooms. A frame enters
 * through OnOperation, is checked against its request class, the session's ticket and the room
 * maps, and then becomes a job posted to the room, so that game work happens there and not here.
 * The room maps and the list of greeted sessions are shared by the threads that run the io context
 * and are guarded by one mutex; only the constructor fills them without it, before Run starts
 * those threads. Live rooms are also mirrored to disk and reported by a timer.
 */
#include "room_server/RoomServer.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <stdexcept>
#include <thread>
#include <typeinfo>

#include "data_keepers/serialize/JsonSerialization.h"
#include "meta_wire/Endpoints.h"
#include "room_server/LogApi.h"
#include "room_server/MetaReporter.h"
#include "room_server/RoomServerDetail.h"

namespace Torvane::RoomServer {

using ServerClientBase = CommonsEntity::NetworkCommunication::ServerClientDataEntities::BaseRequest;
namespace fs = std::filesystem;

namespace {

// How long the ids of closed rooms are kept, so that a ticket cannot open its room again: as
// long as the lobby's tickets live.
constexpr auto kOverKept = std::chrono::hours(5);

using RoomStatusCall = CommonsEntity::NetworkCommunication::ServerClientDataEntities::MetaCalls::SetPvpRoomStatus;

// Used for the loss reports of RecoverRooms and for the heartbeats of Beat, so both send the same
// request shape.
std::string StateBody(const Common::Guid& room, CommonsEntity::Lobby::RoomStateEnum state) {
  RoomStatusCall::Request request;
  request.RoomId = room;
  request.State = state;
  return Utils::Serializable::JsonSerialization::Serialization(request);
}

// The request class each operation with a payload must carry.
bool FitsOperation(OperationCode code, const ServerClientBase& request) {
  // The comparison is exact: a class derived from the expected one does not match. The
  // static_casts in OnOperation depend on this check.
  const auto& t = typeid(request);
  switch (code) {
    case OperationCode::CancelIntent: return t == typeid(Wire::CancelIntentRequest);
    case OperationCode::CreateRoom: return t == typeid(Wire::CreateRoomRequest);
    case OperationCode::EndStep: return t == typeid(Wire::EndStepRequest);
    case OperationCode::FinishedViewActionPhase: return t == typeid(Wire::FinishedViewActionPhaseRequest);
    case OperationCode::JoinToRoom: return t == typeid(Wire::JoinToRoomRequest);
    case OperationCode::ReturnToRoom: return t == typeid(Wire::ReturnToRoomRequest);
    case OperationCode::SendAdminNotify: return t == typeid(Wire::SendAdminNotifyRequest);
    case OperationCode::SendIntent: return t == typeid(Wire::SendIntentRequest);
    case OperationCode::ForceFinish: return t == typeid(Wire::ForceFinishRequest);
    default: return true;  // GetRoomStatus is refused later; the others carry nothing
  }
}

}  // namespace

// Sessions and rooms are handed this object as their Hub and call back into it, so it has to
// outlive their use of it.
class RoomServer::Impl final : public Hub {
 public:
  // Throws on the first thing that fails, from a short key to a port in use, so a constructed
  // server is already listening. Accepted connections are handled only once Run drives io_.
  explicit Impl(RoomServerOptions options)
      : options_(std::move(options)), tls_(asio::ssl::context::tls_server), acceptor_(io_) {
    // The same minimum that LoadKeyFile enforces, applied here wherever the key came from.
    if (options_.TicketKey.size() < 32) throw std::invalid_argument("the ticket key must have at least 32 bytes");
    if (!options_.Settings) throw std::invalid_argument("no game settings");
    // With these versions ruled out, a handshake needs TLS 1.2 or newer.
    tls_.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 | asio::ssl::context::no_sslv3 |
                     asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
    tls_.use_certificate_chain_file(options_.CertFile);
    tls_.use_private_key_file(options_.KeyFile, asio::ssl::context::pem);
    // make_address parses a numeric IPv4 or IPv6 address and throws on a host name. The endpoint's
    // protocol then selects the matching socket family.
    const auto address = asio::ip::make_address(options_.Host);
    asio::ip::tcp::endpoint endpoint(address, options_.Port);
    acceptor_.open(endpoint.protocol());
    // Has to come before bind to take effect. It lets a restarted server bind while old
    // connections on the port are still in TIME_WAIT.
    acceptor_.set_option(asio::ip::tcp::acceptor::reuse_address(true));
    acceptor_.bind(endpoint);
    acceptor_.listen();
    RecoverRooms();
    // A negative port switches the log requests off.
    if (options_.LogApiPort >= 0) {
      if (options_.BattleLogDir.empty()) throw std::invalid_argument("the log requests need the battle-log folder");
      LogApiOptions api;
      api.Host = options_.Host;
      api.Port = static_cast<std::uint16_t>(options_.LogApiPort);
      api.CertFile = options_.CertFile;
      api.KeyFile = options_.KeyFile;
      api.ApiKey = options_.LogApiKey;
      api.LogDir = options_.BattleLogDir;
      api.Log = [this](const std::string& line) { Log(line); };
      logApi_ = std::make_unique<LogApi>(std::move(api));
    }
    Accept();
    // This first round runs directly, while rooms_ is still empty, so it does no more than arm the
    // timer.
    if (reporter_.Enabled()) Beat();
  }

  const RoomServerOptions& Options() const override { return options_; }
  asio::io_context& Io() override { return io_; }
  asio::thread_pool& Builders() override { return builders_; }
  void Log(const std::string& line) override {
    if (options_.Log) options_.Log(line);
  }

  // Asks the socket and not the options: with a configured port of 0 the system picks one, and
  // this returns the one picked.
  std::uint16_t Port() const { return acceptor_.local_endpoint().port(); }
  std::uint16_t LogApiPort() const { return logApi_ ? logApi_->Port() : 0; }

  // Blocks until Stop. The calling thread is one of the workers, so Threads = 4 starts three more,
  // and 0 or less still leaves one.
  void Run() {
    std::vector<std::thread> threads;
    const int n = std::max(1, options_.Threads);
    for (int i = 1; i < n; ++i) threads.emplace_back([this] { io_.run(); });
    io_.run();
    for (auto& t : threads) t.join();
    // Waits for the building work already posted to the pool, which stopping io_ does not end.
    builders_.join();
  }

  void Stop() {
    // Posted, so the closing happens in a thread that runs io_ and not in the caller's. A Stop
    // that comes before Run waits in the queue and ends Run soon after it starts. Handlers still
    // queued when io_ stops are not run.
    asio::post(io_, [this] {
      asio::error_code ignored;
      acceptor_.close(ignored);
      beat_.cancel();
      io_.stop();
    });
  }

  void OnOperation(const std::shared_ptr<Session>& session, RoomWire::Frame frame) override {
    const auto code = static_cast<OperationCode>(frame.Code);  // the reader checked the table
    std::shared_ptr<ServerClientBase> request;
    // Operations without a payload leave request null and are answered with request id 0.
    if (Ops::HasPayload(code)) {
      try {
        request = RoomWire::ReadRecord<ServerClientBase>(frame.Body);
      } catch (const RoomWire::RoomWireError& e) {
        return session->Error(code, ErrorApiCodeEnum::ErrorParams, "unreadable request", 1);
      }
      if (!request || !FitsOperation(code, *request)) {
        return session->Error(code, ErrorApiCodeEnum::ErrorParams, "the request does not fit the operation", 1);
      }
    }
    const auto& ticket = session->Ticket();
    const std::int32_t requestId = request ? request->Id : 0;
    // Ends when this call returns, while the posted jobs run later. That is why each job copies
    // requestId and builds its own.
    Session::Answering answering(session.get(), requestId);
    switch (code) {
      case OperationCode::CreateRoom: {
        // The cast and the dereference rest on the checks above: HasPayload has to hold for this
        // code, and FitsOperation has matched the exact class.
        const auto& r = static_cast<const Wire::CreateRoomRequest&>(*request);
        // The ticket names the room and its rules; the request's rules are not read.
        if (r.RoomId != ticket.RoomId) return session->Error(code, ErrorApiCodeEnum::WrongRequest, "the ticket is for another room");
        if (ticket.Seat != 0) return session->Error(code, ErrorApiCodeEnum::WrongRequest, "only the room's creator opens it");
        if (ticket.Room.IsTest && !ticket.Developer) {
          return session->Error(code, ErrorApiCodeEnum::WrongRequest, "test rooms are for developers");
        }
        std::shared_ptr<Room> room;
        {
          // The lookups and the insertion share one lock, so two requests for the same id cannot
          // both open it: the second finds the first one's room.
          std::lock_guard lock(mutex_);
          if (auto refusal = Closed(r.RoomId)) return session->Error(code, ErrorApiCodeEnum::NoRoom, *refusal);
          if (rooms_.count(r.RoomId) != 0) return session->Error(code, ErrorApiCodeEnum::WrongRequest, "the room exists");
          // The last of the checks, because success records the membership. A refusal after it
          // would leave the account holding a room that was not created.
          if (!Admit(ticket.PlayerId, r.RoomId)) return session->Error(code, ErrorApiCodeEnum::WrongRequest, "in too many rooms");
          room = std::make_shared<Room>(*this, ticket);
          rooms_.emplace(r.RoomId, room);
          Journal(r.RoomId, true);
        }
        // Called after the lock is released: mutex_ is not recursive, so a call back into
        // RemoveRoom from here would otherwise deadlock.
        room->Start();
        // Copied by value, since the job does not hold the request that r refers to. A request
        // without a property gets a default one.
        const auto property = r.PlayerProperty ? *r.PlayerProperty : Wire::PlayerProperty();
        // The captured pointers keep the room and the session alive until the job has run, even if
        // the room leaves rooms_ or the connection closes meanwhile.
        room->Post([room, session, property, requestId] {
          Session::Answering answering(session.get(), requestId);
          room->Enter(session, OperationCode::CreateRoom, property);
        });
        Log("room " + r.RoomId.ToString() + " created by " + ticket.PlayerId);
        if (!ticket.Room.HasPassword) Announce(*session, r);
        return;
      }
      case OperationCode::JoinToRoom: {
        const auto& r = static_cast<const Wire::JoinToRoomRequest&>(*request);
        if (r.RoomId != ticket.RoomId) return session->Error(code, ErrorApiCodeEnum::WrongRequest, "the ticket is for another room");
        std::shared_ptr<Room> room;
        {
          std::lock_guard lock(mutex_);
          // Asked before the lookup, so a player of a finished or lost room learns the reason and
          // not just that there is no such room.
          if (auto refusal = Closed(r.RoomId)) return session->Error(code, ErrorApiCodeEnum::NoRoom, *refusal);
          auto it = rooms_.find(r.RoomId);
          if (it == rooms_.end()) return session->Error(code, ErrorApiCodeEnum::NoRoom, "no such room");
          if (!Admit(ticket.PlayerId, r.RoomId)) return session->Error(code, ErrorApiCodeEnum::WrongRequest, "in too many rooms");
          room = it->second;
        }
        const auto property = r.PlayerProperty ? *r.PlayerProperty : Wire::PlayerProperty();
        room->Post([room, session, property, requestId] {
          Session::Answering answering(session.get(), requestId);
          room->Enter(session, OperationCode::JoinToRoom, property);
        });
        return;
      }
      case OperationCode::ReturnToRoom: {
        const auto& r = static_cast<const Wire::ReturnToRoomRequest&>(*request);
        if (r.RoomId != ticket.RoomId) return session->Error(code, ErrorApiCodeEnum::WrongRequest, "the ticket is for another room");
        std::shared_ptr<Room> room;
        {
          // No admission here: an account that created or joined the room still holds its place,
          // as only RemoveRoom gives it up.
          std::lock_guard lock(mutex_);
          if (auto refusal = Closed(r.RoomId)) return session->Error(code, ErrorApiCodeEnum::NoRoom, *refusal);
          auto it = rooms_.find(r.RoomId);
          if (it != rooms_.end()) room = it->second;
        }
        if (!room) return session->Error(code, ErrorApiCodeEnum::NoRoom, "no such room");
        room->Post([room, session, requestId] {
          Session::Answering answering(session.get(), requestId);
          room->Return(session);
        });
        return;
      }
      case OperationCode::GetRoomStatus:
        return session->Error(code, ErrorApiCodeEnum::NotImplemented, "room status is the meta server's");
      case OperationCode::SendAdminNotify:
        if (!session->Ticket().Developer) return session->Error(code, ErrorApiCodeEnum::WrongRequest, "a developer action");
        return session->Error(code, ErrorApiCodeEnum::NotImplemented, "no notifications from this server");
      // The remaining operations go to the room the session is in, not to one named by the
      // request. The request may be null here, for operations without a payload.
      default: {
        auto room = session->CurrentRoom();
        if (!room) return session->Error(code, ErrorApiCodeEnum::NoRoom, "not in a room");
        room->Post([room, session, code, request, requestId] {
          Session::Answering answering(session.get(), requestId);
          room->Handle(session, code, request);
        });
        return;
      }
    }
  }

  void OnClosed(const std::shared_ptr<Session>& session) override {
    // Posted like the operations, so the room handles the disconnect as one of its own jobs. A
    // session in no room needs nothing: its entry in idle_ expires by itself.
    if (auto room = session->CurrentRoom()) room->Post([room, session] { room->Disconnected(session); });
  }

  void OnGreeted(const std::shared_ptr<Session>& session) override {
    std::lock_guard lock(mutex_);
    // Dropping dead entries at each greeting keeps the list from growing with past connections.
    std::erase_if(idle_, [](const std::weak_ptr<Session>& s) { return s.expired(); });
    idle_.push_back(session);
  }

  MetaReporter& Reports() override { return reporter_; }

  // Moves the id from rooms_ to over_ under one lock, so no request sees it in neither and opens
  // it again. Only the map's reference is dropped: jobs already posted keep the room alive until
  // they finish.
  void RemoveRoom(const Common::Guid& id) override {
    std::lock_guard lock(mutex_);
    rooms_.erase(id);
    over_[id] = Over{std::chrono::steady_clock::now(), false};
    // The reverse index leads straight to the accounts of this room. An account left with no rooms
    // loses its entry, so accountRooms_ holds current players only.
    if (auto it = roomAccounts_.find(id); it != roomAccounts_.end()) {
      for (const auto& account : it->second) {
        auto& held = accountRooms_[account];
        held.erase(id);
        if (held.empty()) accountRooms_.erase(account);
      }
      roomAccounts_.erase(it);
    }
    // Removing the file marks an orderly end; a file still present at the next start is taken for
    // a lost room.
    Journal(id, false);
    Log("room " + id.ToString() + " closed");
  }

 private:
  struct Over {
    // The moment of closing or, for a lost room, of this process's start. A steady clock keeps
    // changes of the system time from shortening or stretching the wait.
    std::chrono::steady_clock::time_point When;
    bool Lost = false;  // live when an earlier process of this server ended
  };

  // Under the mutex: why a room that is over cannot be entered, or none.
  std::optional<std::string> Closed(const Common::Guid& id) {
    // Old entries are dropped before the lookup: an id closed 4 h 59 min ago is refused, while one
    // closed 5 h 1 min ago is erased and gives none.
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(over_, [&](const auto& entry) { return now - entry.second.When > kOverKept; });
    auto it = over_.find(id);
    if (it == over_.end()) return std::nullopt;
    return std::string(it->second.Lost ? "the room was lost when its server restarted" : "the room is over");
  }

  // Under the mutex: takes a room for the account, unless it is in as many as it may be.
  bool Admit(const std::string& account, const Common::Guid& room) {
    auto& held = accountRooms_[account];
    // A room already held skips the limit, so joining twice costs nothing. With a limit of 2, an
    // account in A and B is refused C but admitted to B again. A configured limit below 1 counts
    // as 1.
    if (held.count(room) == 0) {
      if (static_cast<int>(held.size()) >= std::max(1, options_.MaxRoomsPerAccount)) {
        if (held.empty()) accountRooms_.erase(account);
        return false;
      }
      // Both maps change together, because RemoveRoom finds the places to free through
      // roomAccounts_ alone.
      held.insert(room);
      roomAccounts_[room].insert(account);
    }
    return true;
  }

  // The live rooms' ids on disk, one empty file each, so that a later process knows which rooms
  // an earlier one left unfinished.
  fs::path RoomsDir() const { return fs::path(options_.StateDir) / "rooms"; }
  void Journal(const Common::Guid& id, bool live) {
    // Without a state folder nothing is recorded, and RecoverRooms finds nothing to recover. File
    // errors are not reported, so a failed write loses the record and leaves the room running. The
    // name is the whole record, so ToString has to give what TryParse can read back.
    if (options_.StateDir.empty()) return;
    std::error_code ec;
    if (live) {
      std::ofstream(RoomsDir() / id.ToString()).flush();
    } else {
      fs::remove(RoomsDir() / id.ToString(), ec);
    }
  }

  // Rooms an earlier process left live are lost: the meta server hears so, and a player who
  // comes back is told.
  void RecoverRooms() {
    if (options_.StateDir.empty()) return;
    // Throws when the folder cannot be made, so an unusable state folder stops the construction of
    // the server.
    fs::create_directories(RoomsDir());
    for (const auto& entry : fs::directory_iterator(RoomsDir())) {
      const auto id = Common::Guid::TryParse(entry.path().filename().string());
      std::error_code ec;
      // The file goes before its name is judged, so strays are cleared too, and a room whose file
      // is gone is not reported again at the next start.
      fs::remove(entry.path(), ec);
      if (!id) continue;
      // Remembered as lost, so that Closed gives the restart as the reason to a player who tries
      // to create, join or return.
      over_[*id] = Over{std::chrono::steady_clock::now(), true};
      reporter_.Send(RoomStatusCall::Path, StateBody(*id, CommonsEntity::Lobby::RoomStateEnum::Error), nullptr);
      Log("room " + id->ToString() + " was lost when the server stopped");
    }
  }

  // Every live room is reported again now and then, so that the lobby knows it is served.
  void Beat() {
    std::vector<std::pair<Common::Guid, CommonsEntity::Lobby::RoomStateEnum>> live;
    {
      std::lock_guard lock(mutex_);
      // Only the states are copied under the lock; the reports are built after it. LobbyState is
      // called here outside the room's own jobs, so it has to allow that and must not take mutex_
      // itself.
      for (const auto& [id, room] : rooms_) live.emplace_back(id, room->LobbyState());
    }
    for (const auto& [id, state] : live) {
      // A finished room can still be in rooms_ until RemoveRoom; a heartbeat would present it as
      // served.
      if (state == CommonsEntity::Lobby::RoomStateEnum::EndGame || state == CommonsEntity::Lobby::RoomStateEnum::Error) continue;
      reporter_.Beat(RoomStatusCall::Path, StateBody(id, state));
    }
    // At least 0.2 s, so a setting of 0 gives about five rounds a second and not a busy loop. The
    // cast is needed because fractional seconds do not convert implicitly to the clock's whole
    // ticks.
    beat_.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(std::max(0.2, options_.HeartbeatSeconds))));
    // Armed again only after a round is done, so rounds do not overlap. The cancel in Stop arrives
    // as an error and ends the chain.
    beat_.async_wait([this](const asio::error_code& ec) {
      if (!ec) Beat();
    });
  }

  // Tells the players connected here and in no room that a room takes players.
  void Announce(Session& creator, const Wire::CreateRoomRequest& r) {
    Wire::OnServerNotifycationResponse event;
    auto data = std::make_shared<CommonsEntity::ServerNotificarionData::CreateRoomServerNotificationData>();
    data->MasterPlayerId = CommonsEntity::CoreGame::PlayerId(creator.Ticket().PlayerId);
    data->MasterPlayerName = creator.Ticket().PlayerName;
    if (r.PlayerProperty) {
      data->MasterTribe = r.PlayerProperty->PlayerTribe;
      data->MasterUnitLeader = r.PlayerProperty->PlayerLeader;
    }
    // What the creator says of its rating is shown, never used: kept within a plausible range.
    data->MasterEloRating = std::clamp(r.OwnerElo, 0, 100000);
    // The rules come from the ticket, which the room was built from, so the announcement matches
    // the room whatever the request says.
    const auto& rules = creator.Ticket().Room;
    data->MapSize = static_cast<CommonsEntity::GameSettings::Map::MapSizeEnum>(rules.MapSize);
    data->MapPreset = rules.MapPreset;
    data->RoomId = r.RoomId;
    if (!rules.SettingsKey.empty()) data->RoomSetting = rules.SettingsKey;
    data->RoomIsTest = rules.IsTest;
    data->RoomMaxCountPlayers = rules.CountPlayer;
    event.ServerNotifycationData = data;
    // Strong pointers are gathered under the lock and used after it: the sessions stay alive for
    // the sending, and mutex_ is not held during it.
    std::vector<std::shared_ptr<Session>> targets;
    {
      std::lock_guard lock(mutex_);
      std::erase_if(idle_, [](const std::weak_ptr<Session>& s) { return s.expired(); });
      for (const auto& weak : idle_)
        if (auto s = weak.lock(); s && s.get() != &creator) targets.push_back(s);
    }
    for (const auto& s : targets) {
      // The creator's own connection was left out above; comparing player ids also leaves out
      // other connections of the same player.
      if (s->CurrentRoom() || s->Ticket().PlayerId == creator.Ticket().PlayerId) continue;
      s->Event(EventCode::OnServerNotifycation, event);
    }
  }

  void Accept() {
    // The new socket gets a strand of its own, so handlers run through it do not overlap although
    // several threads run io_.
    acceptor_.async_accept(asio::make_strand(io_), [this](const asio::error_code& ec, asio::ip::tcp::socket socket) {
      if (ec) {
        // Closing the acceptor ends the chain here. After other errors the loop goes on, so one
        // failed accept does not stop the server from listening.
        if (ec == asio::error::operation_aborted) return;
      } else {
        asio::error_code ignored;
        // Sends small frames at once instead of gathering them. A failure is ignored, as the
        // connection works without it.
        socket.set_option(asio::ip::tcp::no_delay(true), ignored);
        // No owner is kept here, so the session has to keep itself alive through its pending work
        // once Start returns.
        std::make_shared<Session>(std::move(socket), tls_, *this)->Start();
      }
      Accept();
    });
  }

  std::shared_ptr<Room> Find(const Common::Guid& id) {
    std::lock_guard lock(mutex_);
    auto it = rooms_.find(id);
    return it == rooms_.end() ? nullptr : it->second;
  }

  // Stands first because the initializer of reporter_ reads this member.
  RoomServerOptions options_;
  // Declared before the timer and the acceptor that use it: members are destroyed in reverse
  // order, so both are gone before it.
  asio::io_context io_;
  // Two threads apart from those of io_, so work posted here does not hold up connections.
  asio::thread_pool builders_{2};
  // After the io context: its answers post to the rooms' strands until it is gone.
  MetaReporter reporter_{MetaReportTarget{options_.MetaHost, options_.MetaPort, options_.MetaTls, options_.MetaCaFile,
                                          options_.TicketKey,
                                          options_.StateDir.empty() ? fs::path() : fs::path(options_.StateDir) / "reports",
                                          options_.ReportRetryMaxSeconds},
                         [this](const std::string& line) { Log(line); }};
  asio::steady_timer beat_{io_};
  asio::ssl::context tls_;
  asio::ip::tcp::acceptor acceptor_;
  // Guards rooms_, over_, accountRooms_, roomAccounts_ and idle_. Closed and Admit expect it to be
  // held already and must not lock it again.
  std::mutex mutex_;
  std::map<Common::Guid, std::shared_ptr<Room>> rooms_;
  // Rooms closed lately, and those an earlier process left: none of them opens again.
  std::map<Common::Guid, Over> over_;
  // The rooms each account is in, and the accounts of each room (rooms not yet closed).
  std::map<std::string, std::set<Common::Guid>> accountRooms_;
  std::map<Common::Guid, std::set<std::string>> roomAccounts_;
  // The connections whose ticket was accepted (those in a room are skipped when announcing).
  std::vector<std::weak_ptr<Session>> idle_;
  // Declared last and so destroyed first, while the members its log callback reaches through this
  // still exist.
  std::unique_ptr<LogApi> logApi_;
};

RoomServer::RoomServer(RoomServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}
// Defaulted here, where Impl is complete, as the unique_ptr needs the full type to delete it.
RoomServer::~RoomServer() = default;
std::uint16_t RoomServer::Port() const { return impl_->Port(); }
std::uint16_t RoomServer::LogApiPort() const { return impl_->LogApiPort(); }
void RoomServer::Run() { impl_->Run(); }
void RoomServer::Stop() { impl_->Stop(); }

}  // namespace Torvane::RoomServer
