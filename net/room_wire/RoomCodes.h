#pragma once
// The codes of the room service: operations a client sends, events the server pushes, and the
// status of a reply. Each table is closed: a byte outside it is not a code.
#include <cstdint>
#include <optional>
#include <string>

namespace Torvane::Commons::ServerEntity::ServerEnums {

enum class OperationCode : std::uint8_t {
  CancelIntent = 14,
  CancelStep = 15,
  ContinueGameAfterWin = 22,
  CreateRoom = 23,
  EndStep = 24,
  FinishedPrerareGame = 26,
  FinishedViewActionPhase = 27,
  GetRoomStatus = 32,
  JoinToRoom = 34,
  LeaveRoom = 35,
  ReturnToRoom = 42,
  SendAdminNotify = 48,
  SendIntent = 50,
  ForceFinish = 52,
};

enum class EventCode : std::uint8_t {
  OnServerNotifycation = 0,
  OnServerClosedRoom = 1,
  OnRoomPlayerStateChanged = 2,
  OnRoomChangePhase = 3,
  OnResultPhase = 4,
  OnPrePhaseEvent = 6,
  OnNotValidIntent = 7,
  OnGamePrepared = 9,
  OnApplyMetaRewardPerBattle = 12,
};

// The operation or event of a byte; none for a byte outside the table.
std::optional<OperationCode> ToOperationCode(std::uint8_t byte);
std::optional<EventCode> ToEventCode(std::uint8_t byte);
std::string OperationName(OperationCode code);
std::string EventName(EventCode code);
// Replies of these operations and these events come as parts (NetworkDataPart).
bool ReplyInParts(OperationCode code);
bool EventInParts(EventCode code);
// Operations that carry a request record in parameter 0.
bool HasPayload(OperationCode code);

}  // namespace Torvane::Commons::ServerEntity::ServerEnums

namespace Torvane::CommonsEntity::NetworkCommunication {

enum class StatusApiCode : std::uint8_t { Ok = 0, FormatError = 1, RequestError = 2, ServerException = 3 };
std::optional<StatusApiCode> ToStatusApiCode(std::uint8_t byte);
std::string StatusName(StatusApiCode code);

}  // namespace Torvane::CommonsEntity::NetworkCommunication
