/*
 * Turns wire bytes into operation, event and status codes, gives codes their names, and tells how
 * an operation or event is carried. FrameReader's header check calls the byte conversions, and a
 * byte they refuse fails the stream. The functions keep no state. Their tables repeat the enums of
 * RoomCodes.h by hand, so a new code has to be added in both places.
 */
#include "room_wire/RoomCodes.h"

namespace Torvane::Commons::ServerEntity::ServerEnums {

// A cast alone would accept any byte, so the values are listed. Byte 24 becomes EndStep, while 25
// falls in a gap of the enum and gives none.
std::optional<OperationCode> ToOperationCode(std::uint8_t byte) {
  switch (byte) {
    case 14: case 15: case 22: case 23: case 24: case 26: case 27:
    case 32: case 34: case 35: case 42: case 48: case 50: case 52:
      return static_cast<OperationCode>(byte);
    default:
      return std::nullopt;
  }
}

// Zero is a valid event, so callers must test whether the optional is filled, not whether the code
// is nonzero.
std::optional<EventCode> ToEventCode(std::uint8_t byte) {
  switch (byte) {
    case 0: case 1: case 2: case 3: case 4: case 6: case 7: case 9: case 12:
      return static_cast<EventCode>(byte);
    default:
      return std::nullopt;
  }
}

std::string OperationName(OperationCode code) {
  switch (code) {
    case OperationCode::CancelIntent: return "CancelIntent";
    case OperationCode::CancelStep: return "CancelStep";
    case OperationCode::ContinueGameAfterWin: return "ContinueGameAfterWin";
    case OperationCode::CreateRoom: return "CreateRoom";
    case OperationCode::EndStep: return "EndStep";
    case OperationCode::FinishedPrerareGame: return "FinishedPrerareGame";
    case OperationCode::FinishedViewActionPhase: return "FinishedViewActionPhase";
    case OperationCode::GetRoomStatus: return "GetRoomStatus";
    case OperationCode::JoinToRoom: return "JoinToRoom";
    case OperationCode::LeaveRoom: return "LeaveRoom";
    case OperationCode::ReturnToRoom: return "ReturnToRoom";
    case OperationCode::SendAdminNotify: return "SendAdminNotify";
    case OperationCode::SendIntent: return "SendIntent";
    case OperationCode::ForceFinish: return "ForceFinish";
  }
  // Reached by a value cast from outside the enum: 33 comes back as "33".
  return std::to_string(static_cast<int>(code));
}

std::string EventName(EventCode code) {
  switch (code) {
    case EventCode::OnServerNotifycation: return "OnServerNotifycation";
    case EventCode::OnServerClosedRoom: return "OnServerClosedRoom";
    case EventCode::OnRoomPlayerStateChanged: return "OnRoomPlayerStateChanged";
    case EventCode::OnRoomChangePhase: return "OnRoomChangePhase";
    case EventCode::OnResultPhase: return "OnResultPhase";
    case EventCode::OnPrePhaseEvent: return "OnPrePhaseEvent";
    case EventCode::OnNotValidIntent: return "OnNotValidIntent";
    case EventCode::OnGamePrepared: return "OnGamePrepared";
    case EventCode::OnApplyMetaRewardPerBattle: return "OnApplyMetaRewardPerBattle";
  }
  return std::to_string(static_cast<int>(code));
}

// An unlisted code counts as answered in one piece, so a new operation with a reply in parts must
// be added here.
bool ReplyInParts(OperationCode code) {
  switch (code) {
    case OperationCode::CreateRoom:
    case OperationCode::GetRoomStatus:
    case OperationCode::JoinToRoom:
    case OperationCode::ReturnToRoom:
    case OperationCode::SendIntent:
      return true;
    default:
      return false;
  }
}

bool EventInParts(EventCode code) { return code == EventCode::OnResultPhase || code == EventCode::OnGamePrepared; }

// Here an unlisted code counts as true, the reverse of ReplyInParts. The exceptions match the
// TorvaneProtocolApi methods that take no request argument.
bool HasPayload(OperationCode code) {
  switch (code) {
    case OperationCode::CancelStep:
    case OperationCode::ContinueGameAfterWin:
    case OperationCode::FinishedPrerareGame:
    case OperationCode::LeaveRoom:
      return false;
    default:
      return true;
  }
}

}  // namespace Torvane::Commons::ServerEntity::ServerEnums

namespace Torvane::CommonsEntity::NetworkCommunication {

std::optional<StatusApiCode> ToStatusApiCode(std::uint8_t byte) {
  // The statuses run from 0 to 3 without a gap, so one comparison is enough; a status numbered 4
  // would need a higher bound.
  if (byte > 3) return std::nullopt;
  return static_cast<StatusApiCode>(byte);
}

std::string StatusName(StatusApiCode code) {
  switch (code) {
    case StatusApiCode::Ok: return "Ok";
    case StatusApiCode::FormatError: return "FormatError";
    case StatusApiCode::RequestError: return "RequestError";
    case StatusApiCode::ServerException: return "ServerException";
  }
  return std::to_string(static_cast<int>(code));
}

}  // namespace Torvane::CommonsEntity::NetworkCommunication
