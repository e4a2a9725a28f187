#pragma once
// The room service as the client's services see it. OstrelApi holds the connection (the
// peer), its Connected flag and Connect/Disconnect events, and pumps the peer once per frame;
// TorvaneProtocolApi turns operations into packed requests, settles each reply's callbacks
// for the request it answers, reassembles replies and events that arrive in parts, and fires
// each event on its own channel. Both run on the main thread: everything the peer received is delivered
// inside OstrelApi::Update.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/BoolHolder.h"
#include "data_keepers/Events.h"
#include "room_client/RoomPeer.h"
#include "room_wire/RoomCodes.h"
#include "room_wire/RoomPayload.h"
#include "room_wire/RoomRecords.h"

namespace Torvane::RoomClient {

namespace Wire = CommonsEntity::NetworkCommunication::RoomEntities;
using Commons::ServerEntity::ServerEnums::EventCode;
using Commons::ServerEntity::ServerEnums::OperationCode;
using CommonsEntity::NetworkCommunication::ErrorApiCodeEnum;
using CommonsEntity::NetworkCommunication::ServerClientDataEntities::BaseCoreResponse;

// What a failure callback receives.
struct ServerError {
  ErrorApiCodeEnum Status = ErrorApiCodeEnum::Unknown;
  std::string Data;
  std::string AdditionalData;
};

class TorvaneProtocolApi;

class OstrelApi final : public IRoomPeerListener {
 public:
  enum class NetworkEventsType { Connect = 0, Disconnect = 1 };
  using Action = std::function<void()>;

  OstrelApi();
  ~OstrelApi() override;

  Common::DataKeepers::Events<NetworkEventsType, OstrelApi&> Events;
  Common::DataKeepers::BoolHolder Connected;

  // Creates the peer; `protocol` receives every reply and event.
  void Initialize(TorvaneProtocolApi& protocol, RoomPeerOptions options);
  // The per-frame pump: a pending connect notice first, then everything received.
  void Update();
  void Connect(Action callback);
  void ConnectIfNeed(const std::string& address, Action callback);
  // As ConnectIfNeed, but a connection up to another address, or one that presented another
  // ticket than the options give now, is replaced by one to `address`.
  void ConnectTo(const std::string& address, Action callback);
  void Disconnect();
  bool SendOperation(OperationCode code, const std::string& body);
  // Raw bytes on the connection, for tests of the server's reader.
  bool SendRaw(std::string bytes);
  const std::string& Address() const { return address_; }

  void OnStatusChanged(int status) override;
  void OnEvent(const RoomWire::Frame& frame) override;
  void OnOperationResponse(const RoomWire::Frame& frame) override;

 private:
  void Check() const;
  std::unique_ptr<RoomPeer> peer_;
  TorvaneProtocolApi* protocol_ = nullptr;
  bool pendingConnect_ = false;
  Action connectCallback_;
  std::string address_;
  std::function<std::string()> ticket_;  // the options' ticket source
  std::string presented_;                // the ticket the newest connection presented
};

class TorvaneProtocolApi {
 public:
  static constexpr std::int32_t Version = 284;
  template <class R>
  using Channel = Common::DataKeepers::Events<std::shared_ptr<R>>;
  template <class R>
  using Success = std::function<void(const std::shared_ptr<R>&)>;
  using Failure = std::function<void(const ServerError&)>;

  explicit TorvaneProtocolApi(OstrelApi& ostrel);

  Channel<Wire::OnGamePreparedResponse> OnGamePreparedEvent;
  Channel<Wire::OnNotValidIntentResponse> OnNotValidIntentEvent;
  Channel<Wire::OnResultPhaseResponse> OnResultPhaseEvent;
  Channel<Wire::OnRoomChangePhaseResponse> OnRoomChangePhaseEvent;
  Channel<Wire::OnRoomPlayerStateChangedResponse> OnRoomPlayerStateChangedEvent;
  Channel<Wire::OnServerClosedRoomResponse> OnServerClosedRoomEvent;
  Channel<Wire::OnServerNotifycationResponse> OnServerNotifycationEvent;
  Channel<Wire::OnPrePhaseEventResponse> OnPrePhaseEventEvent;
  Channel<Wire::OnApplyMetaRewardPerBattleResponse> OnApplyMetaRewardPerBattleEvent;

  void CancelIntent(const Wire::CancelIntentRequest& r, Success<Wire::CancelIntentResponse> ok, Failure fail);
  void CancelStep(Success<Wire::CancelStepResponse> ok, Failure fail);
  void ContinueGameAfterWin(Success<Wire::ContinueGameAfterWinResponse> ok, Failure fail);
  void CreateRoom(const Wire::CreateRoomRequest& r, Success<Wire::CreateRoomResponse> ok, Failure fail);
  void EndStep(const Wire::EndStepRequest& r, Success<Wire::EndStepResponse> ok, Failure fail);
  void FinishedPrerareGame(Success<Wire::FinishedPrerareGameResponse> ok, Failure fail);
  void FinishedViewActionPhase(const Wire::FinishedViewActionPhaseRequest& r, Success<Wire::FinishedViewActionPhaseResponse> ok,
                               Failure fail);
  void JoinToRoom(const Wire::JoinToRoomRequest& r, Success<Wire::JoinToRoomResponse> ok, Failure fail);
  void LeaveRoom(Success<Wire::LeaveRoomResponse> ok, Failure fail);
  void ReturnToRoom(const Wire::ReturnToRoomRequest& r, Success<Wire::ReturnToRoomResponse> ok, Failure fail);
  void SendIntent(const Wire::SendIntentRequest& r, Success<Wire::SendIntentResponse> ok, Failure fail);
  void ForceFinish(const Wire::ForceFinishRequest& r, Success<BaseCoreResponse> ok, Failure fail);

  // From the pump.
  void OnOperationResponse(const RoomWire::Frame& frame);
  void OnEvent(const RoomWire::Frame& frame);

 private:
  // Registers the callbacks and sends; a request record goes out with the next request number
  // as its Id, which the server's reply carries back.
  template <class Reply, class Request>
  void Send(OperationCode code, const Request* request, Success<Reply> ok, Failure fail);
  template <class Reply>
  void Send(OperationCode code, Success<Reply> ok, Failure fail) {
    Send<Reply, Wire::BaseRequest>(code, nullptr, std::move(ok), std::move(fail));
  }
  // The waiting requests of the code that `replyId` settles, taken out of its queue: the one
  // with that Id; for a reply without one, every waiting request sent without an Id (the
  // operations without a request record), or else the oldest (a room's answer sent once its
  // match is built carries no number).
  struct Waiting;
  std::vector<Waiting> Take(std::uint8_t code, std::int32_t replyId);
  template <class R>
  void Deliver(Channel<R>& channel, const std::string& text);
  std::optional<std::string> Collect(std::uint8_t key, const std::string& body);

  OstrelApi& ostrel_;
  struct Waiting {
    std::int32_t RequestId = 0;  // 0: an operation without a request record
    std::function<void(const std::shared_ptr<BaseCoreResponse>&)> Success;
    Failure Fail;
  };
  // The requests waiting for a reply, by operation code, oldest first. A code once used keeps
  // its entry, so a reply for a code never sent is told apart from a late one.
  std::map<std::uint8_t, std::deque<Waiting>> callbacks_;
  std::int32_t lastRequestId_ = 0;
  // Parts by operation code (replies) and by 100 + event code (events).
  std::map<std::uint8_t, RoomWire::PartsCollector> parts_;
};

}  // namespace Torvane::RoomClient
