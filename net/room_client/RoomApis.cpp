/*
 * Carries the room service's calls over one peer connection and brings replies and events back to
 * the callers. A named call goes through Send, which numbers the request, queues its callbacks
 * under the operation code and passes the body to OstrelApi and its peer. Incoming frames take the
 * reverse path: OstrelApi forwards them to the protocol object, where Take picks the callbacks for
 * a reply and the event code picks a channel. Texts that arrive in parts are first gathered in
 * parts_. Initialize has to run before the connection is used, since Check throws while there is
 * no peer.
 */
#include "room_client/RoomApis.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Torvane::RoomClient {

using RoomWire::Frame;
namespace Ops = Commons::ServerEntity::ServerEnums;
using CommonsEntity::NetworkCommunication::StatusApiCode;

// ---- OstrelApi ------------------------------------------------------------------------------

OstrelApi::OstrelApi() = default;
OstrelApi::~OstrelApi() = default;

void OstrelApi::Check() const {
  if (!peer_) throw std::logic_error("ostrel don't initialised");
}

void OstrelApi::Initialize(TorvaneProtocolApi& protocol, RoomPeerOptions options) {
  // Kept as a plain pointer without ownership, so the protocol object has to stay alive while
  // frames can still arrive.
  protocol_ = &protocol;
  // Must be copied before the next line moves the options away.
  ticket_ = options.Ticket;
  peer_ = std::make_unique<RoomPeer>(*this, std::move(options));
}

void OstrelApi::Update() {
  Check();
  // The connection is announced here, one step after OnStatusChanged noted it. The flag is cleared
  // first so that a listener which gets back into Update does not announce it twice. Connect
  // listeners run while Connected still reads false.
  if (pendingConnect_) {
    pendingConnect_ = false;
    Events.Fire(NetworkEventsType::Connect, *this);
    Connected.Set(true);
  }
  peer_->Service();
}

void OstrelApi::Connect(Action callback) {
  connectCallback_ = std::move(callback);
  Check();
  // Remembered so that ConnectTo can tell whether the ticket has changed since; without a ticket
  // source it is empty text.
  presented_ = ticket_ ? ticket_() : std::string();
  peer_->Connect(address_);
}

void OstrelApi::ConnectIfNeed(const std::string& address, Action callback) {
  // An existing connection is kept whatever address it leads to, and the new address is then
  // ignored. Use ConnectTo where the address matters.
  if (!Connected.Get()) {
    address_ = address;
    Connect(std::move(callback));
  } else if (callback) {
    callback();
  }
}

void OstrelApi::ConnectTo(const std::string& address, Action callback) {
  // A ticket admits to one room: a connection that presented another one is replaced too.
  const bool sameTicket = !ticket_ || ticket_() == presented_;
  // Connection, address and ticket must all match to reuse the connection. If it was opened with
  // ticket "a" and the source now returns "b", it connects anew even at the same address.
  if (Connected.Get() && address_ == address && sameTicket) {
    if (callback) callback();
    return;
  }
  address_ = address;
  Connect(std::move(callback));
}

void OstrelApi::Disconnect() {
  Check();
  peer_->Disconnect();
}

bool OstrelApi::SendOperation(OperationCode code, const std::string& body) {
  Check();
  if (peer_->SendOperation(static_cast<std::uint8_t>(code), body)) return true;
  return false;  // "Error send operations <name>": the callbacks stay for the next reply
}

bool OstrelApi::SendRaw(std::string bytes) {
  Check();
  return peer_->SendRaw(std::move(bytes));
}

void OstrelApi::OnStatusChanged(int status) {
  if (status == RoomPeer::StatusConnect) {
    // Only the callback runs at once; the Connect event and the Connected flag wait for the next
    // Update. The callback therefore must not rely on Connected being true.
    pendingConnect_ = true;
    if (connectCallback_) connectCallback_();
  } else if (status == RoomPeer::StatusDisconnect) {
    // A disconnect is reported immediately, the event before the flag. Setting the flag is what
    // makes the protocol object drop its unfinished texts.
    Events.Fire(NetworkEventsType::Disconnect, *this);
    Connected.Set(false);
  }
}

void OstrelApi::OnEvent(const Frame& frame) { protocol_->OnEvent(frame); }
void OstrelApi::OnOperationResponse(const Frame& frame) { protocol_->OnOperationResponse(frame); }

// ---- TorvaneProtocolApi ----------------------------------------------------------------------

TorvaneProtocolApi::TorvaneProtocolApi(OstrelApi& ostrel) : ostrel_(ostrel) {
  // A lost connection discards every text still in parts; callbacks stay registered.
  ostrel_.Connected.AddListener([this](auto&, const bool& now, const bool& before) {
    // Without this, parts left from the old connection could be joined with those of the next one.
    if (before && !now) parts_.clear();
  });
}

template <class Reply, class Request>
void TorvaneProtocolApi::Send(OperationCode code, const Request* request, Success<Reply> ok, Failure fail) {
  // A null request sends an empty body and gets no number.
  Waiting waiting;
  std::string body;
  if (request != nullptr) {
    // Request numbers stay positive: 0 is "no number" on the wire.
    lastRequestId_ = lastRequestId_ == std::numeric_limits<std::int32_t>::max() ? 1 : lastRequestId_ + 1;
    // The number goes into a copy, as the caller's record is const. After 2147483647 the next
    // number is 1.
    Request numbered = *request;
    numbered.Id = lastRequestId_;
    waiting.RequestId = lastRequestId_;
    body = RoomWire::WriteRecord(numbered);
  }
  if (ok) {
    // A null reply or one of another type ends in bad_cast, so the caller's function only gets a
    // valid pointer of the type it asked for.
    waiting.Success = [ok](const std::shared_ptr<BaseCoreResponse>& reply) {
      auto typed = std::dynamic_pointer_cast<Reply>(reply);
      if (!typed) throw std::bad_cast();
      ok(typed);
    };
  }
  waiting.Fail = std::move(fail);
  // Queued before sending, so the callbacks are in place however soon the reply comes. New calls
  // go to the back, which keeps the queue oldest first.
  callbacks_[static_cast<std::uint8_t>(code)].push_back(std::move(waiting));
  ostrel_.SendOperation(code, body);
}

// The named calls tie an operation code to its request and reply types. Passing the address of the
// request is enough because Send copies and writes it before returning.
void TorvaneProtocolApi::CancelIntent(const Wire::CancelIntentRequest& r, Success<Wire::CancelIntentResponse> ok, Failure fail) {
  Send(OperationCode::CancelIntent, &r, std::move(ok), std::move(fail));
}
void TorvaneProtocolApi::CancelStep(Success<Wire::CancelStepResponse> ok, Failure fail) {
  Send(OperationCode::CancelStep, std::move(ok), std::move(fail));
}
void TorvaneProtocolApi::ContinueGameAfterWin(Success<Wire::ContinueGameAfterWinResponse> ok, Failure fail) {
  Send(OperationCode::ContinueGameAfterWin, std::move(ok), std::move(fail));
}
void TorvaneProtocolApi::CreateRoom(const Wire::CreateRoomRequest& r, Success<Wire::CreateRoomResponse> ok, Failure fail) {
  Send(OperationCode::CreateRoom, &r, std::move(ok), std::move(fail));
}
void TorvaneProtocolApi::EndStep(const Wire::EndStepRequest& r, Success<Wire::EndStepResponse> ok, Failure fail) {
  Send(OperationCode::EndStep, &r, std::move(ok), std::move(fail));
}
void TorvaneProtocolApi::FinishedPrerareGame(Success<Wire::FinishedPrerareGameResponse> ok, Failure fail) {
  Send(OperationCode::FinishedPrerareGame, std::move(ok), std::move(fail));
}
void TorvaneProtocolApi::FinishedViewActionPhase(const Wire::FinishedViewActionPhaseRequest& r,
                                                 Success<Wire::FinishedViewActionPhaseResponse> ok, Failure fail) {
  Send(OperationCode::FinishedViewActionPhase, &r, std::move(ok), std::move(fail));
}
void TorvaneProtocolApi::JoinToRoom(const Wire::JoinToRoomRequest& r, Success<Wire::JoinToRoomResponse> ok, Failure fail) {
  Send(OperationCode::JoinToRoom, &r, std::move(ok), std::move(fail));
}
void TorvaneProtocolApi::LeaveRoom(Success<Wire::LeaveRoomResponse> ok, Failure fail) {
  Send(OperationCode::LeaveRoom, std::move(ok), std::move(fail));
}
void TorvaneProtocolApi::ReturnToRoom(const Wire::ReturnToRoomRequest& r, Success<Wire::ReturnToRoomResponse> ok, Failure fail) {
  Send(OperationCode::ReturnToRoom, &r, std::move(ok), std::move(fail));
}
void TorvaneProtocolApi::SendIntent(const Wire::SendIntentRequest& r, Success<Wire::SendIntentResponse> ok, Failure fail) {
  Send(OperationCode::SendIntent, &r, std::move(ok), std::move(fail));
}
// Has no reply type of its own, so the cast in Send accepts any reply that is not null.
void TorvaneProtocolApi::ForceFinish(const Wire::ForceFinishRequest& r, Success<BaseCoreResponse> ok, Failure fail) {
  Send(OperationCode::ForceFinish, &r, std::move(ok), std::move(fail));
}

// Removes the callbacks a reply belongs to and returns them. With 5 and 6 waiting, reply 6 takes
// the second and leaves the first; reply 9 takes nothing, and nobody is called.
std::vector<TorvaneProtocolApi::Waiting> TorvaneProtocolApi::Take(std::uint8_t code, std::int32_t replyId) {
  auto it = callbacks_.find(code);
  if (it == callbacks_.end()) throw std::logic_error("something wrong with callbacks");
  auto& queue = it->second;
  std::vector<Waiting> taken;
  if (replyId != 0) {
    auto w = std::find_if(queue.begin(), queue.end(), [&](const Waiting& x) { return x.RequestId == replyId; });
    if (w != queue.end()) {
      taken.push_back(std::move(*w));
      queue.erase(w);
    }
    return taken;
  }
  // A reply without a number settles the waiting calls without one, all of them together.
  for (auto w = queue.begin(); w != queue.end();) {
    if (w->RequestId == 0) {
      taken.push_back(std::move(*w));
      w = queue.erase(w);
    } else {
      ++w;
    }
  }
  // If only numbered calls wait, the unnumbered reply goes to the oldest: with 5 and 6 queued, 5
  // is taken.
  if (taken.empty() && !queue.empty()) {
    taken.push_back(std::move(queue.front()));
    queue.pop_front();
  }
  return taken;
}

// Gives nothing while parts are still outstanding, and callers then simply wait for the next
// frame.
std::optional<std::string> TorvaneProtocolApi::Collect(std::uint8_t key, const std::string& body) {
  auto part = RoomWire::ReadRecord<Wire::NetworkDataPart>(body);
  if (!part) throw RoomWire::RoomWireError("an empty part");
  return parts_[key].Add(*part);
}

void TorvaneProtocolApi::OnOperationResponse(const Frame& frame) {
  const std::uint8_t code = frame.Code;
  // Queues are emptied but their codes stay in the map, so a repeated reply passes this check and
  // finds no callback, while a code never sent throws.
  if (callbacks_.find(code) == callbacks_.end()) throw std::logic_error("something wrong with callbacks");
  if (frame.Status == static_cast<std::uint8_t>(StatusApiCode::Ok)) {
    std::string text = frame.Body;
    // Only successful replies are gathered from parts; an error body is read from its single
    // frame.
    if (Ops::ReplyInParts(static_cast<OperationCode>(code))) {
      auto whole = Collect(code, frame.Body);
      if (!whole) return;
      text = std::move(*whole);
    }
    const auto reply = RoomWire::ReadRecord<BaseCoreResponse>(text);
    // The callbacks have already left the queue, so one of them may send the same operation again
    // without disturbing this loop.
    for (auto& waiting : Take(code, reply ? reply->Id : 0)) {
      if (waiting.Success) waiting.Success(reply);
    }
    return;
  }
  const auto error = RoomWire::ReadRecord<Wire::ApiErrorResponse>(frame.Body);
  ServerError e;
  if (error) {
    e.Status = error->Code;
    e.Data = error->Data.value_or("");
    e.AdditionalData = error->AdditionalData.value_or("");
  }
  // An empty error body still fails a waiting call: the number counts as 0 and the error keeps its
  // starting values.
  for (auto& waiting : Take(code, error ? error->Id : 0)) {
    if (waiting.Fail) waiting.Fail(e);
  }
}

template <class R>
void TorvaneProtocolApi::Deliver(Channel<R>& channel, const std::string& text) {
  auto record = RoomWire::ReadRecord<R>(text);
  // Stops an empty record here, so listeners do not receive a null pointer.
  if (!record) throw RoomWire::RoomWireError("an empty event");
  channel.Fire(record);
}

void TorvaneProtocolApi::OnEvent(const Frame& frame) {
  const auto code = static_cast<EventCode>(frame.Code);
  std::string text = frame.Body;
  if (Ops::EventInParts(code)) {
    // The offset keeps an event's parts away from those of a reply with the same number: reply 3
    // gathers under 3, event 3 under 103.
    auto whole = Collect(static_cast<std::uint8_t>(100 + frame.Code), frame.Body);
    if (!whole) return;
    text = std::move(*whole);
  }
  switch (code) {
    case EventCode::OnGamePrepared: return Deliver(OnGamePreparedEvent, text);
    case EventCode::OnNotValidIntent: return Deliver(OnNotValidIntentEvent, text);
    case EventCode::OnResultPhase: return Deliver(OnResultPhaseEvent, text);
    case EventCode::OnRoomChangePhase: return Deliver(OnRoomChangePhaseEvent, text);
    case EventCode::OnRoomPlayerStateChanged: return Deliver(OnRoomPlayerStateChangedEvent, text);
    case EventCode::OnServerClosedRoom: return Deliver(OnServerClosedRoomEvent, text);
    case EventCode::OnServerNotifycation: return Deliver(OnServerNotifycationEvent, text);
    case EventCode::OnPrePhaseEvent: return Deliver(OnPrePhaseEventEvent, text);
    case EventCode::OnApplyMetaRewardPerBattle: return Deliver(OnApplyMetaRewardPerBattleEvent, text);
    default:
      throw std::logic_error("Unknown events for code " + std::to_string(frame.Code));
  }
}

}  // namespace Torvane::RoomClient
