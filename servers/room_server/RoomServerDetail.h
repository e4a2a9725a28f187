#pragma once
// The parts of the room server: a client's connection (Session), a room with its match (Room)
// and what both reach of the server (Hub). Internal to room_server.
#include <asio.hpp>
#include <asio/ssl.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/Guid.h"
#include "room_server/RoomServer.h"
#include "room_wire/RoomCodes.h"
#include "room_wire/RoomFrame.h"
#include "room_wire/RoomPayload.h"
#include "room_wire/RoomRecords.h"
#include "room_wire/RoomTicket.h"
#include "meta_wire/LobbyRecords.h"

namespace Torvane::CommonsEntity::CoreGame {
class ServerGameState;
}
namespace Torvane::CommonsEntity::CoreGame::EndGame {
class PlayerEndGame;
}
namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {
class CoreGameController;
}

namespace Torvane::GameLogServerApi {
class BattleLogWriter;
}

namespace Torvane::RoomServer {

namespace Ops = Commons::ServerEntity::ServerEnums;
namespace Wire = CommonsEntity::NetworkCommunication::RoomEntities;
using CommonsEntity::NetworkCommunication::ErrorApiCodeEnum;
using Ops::EventCode;
using Ops::OperationCode;

class Session;
class Room;
class MetaReporter;

class Hub {
 public:
  virtual ~Hub() = default;
  virtual const RoomServerOptions& Options() const = 0;
  virtual asio::io_context& Io() = 0;
  // Where matches are built: map generation takes long enough to hold up other rooms' clocks.
  virtual asio::thread_pool& Builders() = 0;
  virtual void OnOperation(const std::shared_ptr<Session>& session, RoomWire::Frame frame) = 0;
  virtual void OnClosed(const std::shared_ptr<Session>& session) = 0;
  // A connection whose ticket was accepted (its ticket is set).
  virtual void OnGreeted(const std::shared_ptr<Session>& session) = 0;
  virtual void RemoveRoom(const Common::Guid& id) = 0;
  // The reports to the meta server (disabled when none is configured).
  virtual MetaReporter& Reports() = 0;
  virtual void Log(const std::string& line) = 0;
};

class Session : public std::enable_shared_from_this<Session> {
 public:
  using Stream = asio::ssl::stream<asio::ip::tcp::socket>;
  // The most bytes queued for a client that does not read; past it the connection is closed.
  static constexpr std::size_t kMaxQueued = 64 * 1024 * 1024;

  Session(asio::ip::tcp::socket socket, asio::ssl::context& tls, Hub& hub);
  void Start();
  // Thread-safe: queue a text as one frame, or as parts when inParts.
  void SendText(RoomWire::FrameKind kind, std::uint8_t code, std::uint8_t status, const std::string& text, bool inParts);
  // The request whose handling runs on this thread: a reply or error this session sends meanwhile
  // carries the request's Id (BaseResponse.Id), so a client with several requests of one
  // operation in flight gives each reply to its own request. A request without an Id (0), and a
  // reply sent later (a room's answer once its match is built), carry 0.
  class Answering {
   public:
    Answering(const Session* session, std::int32_t requestId);
    ~Answering();
    Answering(const Answering&) = delete;
    Answering& operator=(const Answering&) = delete;
    // The Id that this session's reply now answers, 0 when it answers none.
    static std::int32_t IdFor(const Session* session);

   private:
    const Session* previousSession_;
    std::int32_t previousId_;
  };

  template <class R>
  void Reply(OperationCode code, const R& record) {
    std::string text;
    if (const std::int32_t id = Answering::IdFor(this); id != 0 && record.Id == 0) {
      R stamped = record;
      stamped.Id = id;
      text = RoomWire::WriteRecord(stamped);
    } else {
      text = RoomWire::WriteRecord(record);
    }
    SendText(RoomWire::FrameKind::Reply, static_cast<std::uint8_t>(code), 0, text, Ops::ReplyInParts(code));
  }
  template <class R>
  void Event(EventCode code, const R& record) {
    SendText(RoomWire::FrameKind::Event, static_cast<std::uint8_t>(code), 0, RoomWire::WriteRecord(record),
             Ops::EventInParts(code));
  }
  void Error(OperationCode code, ErrorApiCodeEnum error, const std::string& text, std::uint8_t status = 2);
  void Close();

  // Set once by the greeting, before any operation is handled.
  const RoomWire::RoomTicket& Ticket() const { return ticket_; }
  std::shared_ptr<Room> CurrentRoom();
  void SetRoom(const std::shared_ptr<Room>& room);

 private:
  void Read();
  void OnBytes(std::size_t n);
  void Push(std::string bytes);
  void Write();

  Stream stream_;
  asio::strand<asio::any_io_executor> strand_;
  Hub& hub_;
  RoomWire::FrameReader reader_{RoomWire::ReaderSide::Server};
  std::array<char, 16 * 1024> buffer_{};
  std::deque<std::string> writes_;
  std::size_t queued_ = 0;
  bool writing_ = false;
  bool closed_ = false;
  bool greeted_ = false;
  bool closeWhenFlushed_ = false;
  asio::steady_timer helloTimer_;
  RoomWire::RoomTicket ticket_;
  std::mutex roomMutex_;
  std::weak_ptr<Room> room_;
};

class Room : public std::enable_shared_from_this<Room> {
 public:
  // A room of the creator's ticket: its id and rules are the ticket's.
  Room(Hub& hub, const RoomWire::RoomTicket& creator);
  ~Room();
  const Common::Guid& Id() const { return id_; }
  // The state the lobby last heard (any thread): what the room's beats repeat.
  CommonsEntity::Lobby::RoomStateEnum LobbyState() const { return lobbyState_.load(); }
  // Runs on the room's strand.
  void Post(std::function<void()> work);
  void Start();

  // On the strand:
  void Enter(const std::shared_ptr<Session>& session, OperationCode code, const Wire::PlayerProperty& property);
  void Return(const std::shared_ptr<Session>& session);
  void Handle(const std::shared_ptr<Session>& session, OperationCode code, std::shared_ptr<Wire::BaseRequest> request);
  void Disconnected(const std::shared_ptr<Session>& session);

 private:
  enum class Stage { Waiting, Building, Preparing, Playing, Finished, Closed };
  struct Seat {
    CommonsEntity::CoreGame::PlayerId Player;
    std::string Name;
    std::int32_t TicketSeat = 0;  // the seat the lobby gave the player
    Wire::PlayerProperty Property;
    // What the player's match starts from, as the lobby signed it into the ticket.
    decltype(RoomWire::RoomTicket::Deck) Deck;
    decltype(RoomWire::RoomTicket::Levels) Levels;
    std::shared_ptr<Session> Connection;
    std::optional<OperationCode> AwaitsOpen;  // CreateRoom or JoinToRoom not answered yet
    bool Prepared = false;
    bool EndRound = false;
    // The reward seed the engine issued this player for the turn: (turn, seed).
    std::optional<std::pair<std::int32_t, std::int32_t>> Seed;
    // The ids of the intents the room took from this player in the running phase (the engine's
    // queue keeps a whole turn's, the performed ones too).
    std::vector<Common::Guid> PhaseIntents;
  };
  Seat* SeatOf(const std::shared_ptr<Session>& session);
  void Tick();
  void Build();
  void Built(std::shared_ptr<CommonsEntity::CoreGame::ServerGameState> state,
             std::shared_ptr<CoreGameLogic::CoreRules::CoreGameController::CoreGameController> engine, std::string failure);
  void StartMatch();
  void Close(CommonsEntity::CoreGame::Enums::ReasonServerClosedRoomEnum reason, bool tellPlayers);
  void Observe();
  void BroadcastStatuses();
  // Tells the meta server the room's state (the lobby stops seating, or forgets the room).
  void ReportState(CommonsEntity::Lobby::RoomStateEnum state);
  // Reports a human's result of the match; the reward the meta server applied goes to it.
  void ReportResult(const CommonsEntity::CoreGame::EndGame::PlayerEndGame& result);
  std::shared_ptr<Wire::NetworkGameState> StateFor(const Seat& seat) const;
  std::shared_ptr<Wire::RoomData> Data() const;
  bool AnyoneOnline() const;
  // Opens the match's battle log (when the server keeps logs) with the start files.
  void OpenBattleLog();

  Hub& hub_;
  asio::strand<asio::any_io_executor> strand_;
  asio::steady_timer timer_;
  Common::Guid id_;
  Wire::MapProperty map_;
  Wire::RoomProperty property_;
  bool hasPassword_ = false;
  Stage stage_ = Stage::Waiting;
  std::chrono::steady_clock::time_point created_, stageSince_, lastOnline_;
  std::vector<Seat> seats_;
  std::shared_ptr<CommonsEntity::CoreGame::ServerGameState> state_;
  std::shared_ptr<CoreGameLogic::CoreRules::CoreGameController::CoreGameController> engine_;
  bool reportedEnd_ = false;  // the meta server heard that the room is over
  std::unique_ptr<GameLogServerApi::BattleLogWriter> battleLog_;
  std::atomic<CommonsEntity::Lobby::RoomStateEnum> lobbyState_{CommonsEntity::Lobby::RoomStateEnum::WaitingPlayers};
};

}  // namespace Torvane::RoomServer
