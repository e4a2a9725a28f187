#pragma once
// What a room server reports to the meta server about its rooms: a room's state, and each
// player's result of a finished PvP match, answered with the reward the meta server applied.
// Only room servers send these (signed with the room key, see room_wire/RoomReport.h).
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "data_keepers/Guid.h"
#include "meta_wire/LobbyRecords.h"
#include "meta_wire/WireBase.h"

namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities {

#define TORVANE_REPORT_NS "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.NetworkEntities."

class SetPvpRoomStatusRequest : public BaseRequest {
 public:
  Common::Guid RoomId;
  CommonsEntity::Lobby::RoomStateEnum State = CommonsEntity::Lobby::RoomStateEnum::WaitingPlayers;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("RoomId", &SetPvpRoomStatusRequest::RoomId);
    v.Field("State", &SetPvpRoomStatusRequest::State);
  }
};
TORVANE_RECORD(SetPvpRoomStatusRequest, BaseRequest, TORVANE_REPORT_NS "SetPvpRoomStatusRequest", "Torvane.CommonsEntity");

class SetPvpRoomStatusResponse : public BaseResponse {
 public:
  bool Success = false;
  template <class V>
  static void Reflect(V& v) {
    BaseResponse::Reflect(v);
    v.Field("Success", &SetPvpRoomStatusResponse::Success);
  }
};
TORVANE_RECORD(SetPvpRoomStatusResponse, BaseResponse, TORVANE_REPORT_NS "SetPvpRoomStatus.SetPvpRoomStatusResponse",
               "Torvane.CommonsEntity");

class SendPvpResultRequest : public BaseRequest {
 public:
  CommonsEntity::CoreGame::PlayerId PlayerId;
  Common::Guid RoomId;
  std::int32_t CountMaxPlayer = 0;
  std::int32_t Place = 0;
  std::int32_t MaxCountRound = 0;
  std::int32_t NumberEndRound = 0;
  std::int32_t CountEliminationEnemy = 0;
  std::vector<std::int32_t> EleminatedEnemyRating;
  std::int32_t EleminatedByPlayerWithRating = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("PlayerId", &SendPvpResultRequest::PlayerId);
    v.Field("RoomId", &SendPvpResultRequest::RoomId);
    v.Field("CountMaxPlayer", &SendPvpResultRequest::CountMaxPlayer);
    v.Field("Place", &SendPvpResultRequest::Place);
    v.Field("MaxCountRound", &SendPvpResultRequest::MaxCountRound);
    v.Field("NumberEndRound", &SendPvpResultRequest::NumberEndRound);
    v.Field("CountEliminationEnemy", &SendPvpResultRequest::CountEliminationEnemy);
    v.Field("EleminatedEnemyRating", &SendPvpResultRequest::EleminatedEnemyRating);
    v.Field("EleminatedByPlayerWithRating", &SendPvpResultRequest::EleminatedByPlayerWithRating);
  }
};
TORVANE_RECORD(SendPvpResultRequest, BaseRequest, TORVANE_REPORT_NS "SendPvpResultRequest", "Torvane.CommonsEntity");

class SendPvpResultResponse : public BaseResponse {
 public:
  Ptr<CommonsEntity::MetaGame::Rewards::AppliedMetaReward> AppliedMetaReward;
  Ptr<CommonsEntity::MetaGame::PlayerMeta> PlayerMeta;
  Ptr<CommonsEntity::MetaGame::RankResult> RankResult;
  template <class V>
  static void Reflect(V& v) {
    BaseResponse::Reflect(v);
    v.Field("AppliedMetaReward", &SendPvpResultResponse::AppliedMetaReward);
    v.Field("PlayerMeta", &SendPvpResultResponse::PlayerMeta);
    v.Field("RankResult", &SendPvpResultResponse::RankResult);
  }
};
TORVANE_RECORD(SendPvpResultResponse, BaseResponse, TORVANE_REPORT_NS "SetPvpRoomStatus.SendPvpResultResponse",
               "Torvane.CommonsEntity");

// The rest of what the servers may tell each other about rooms. The project's servers do not
// exchange these: a room server keeps its rooms to itself and reports only states and results,
// and the lobby learns of seats from the players' own meta calls.
class DisconnectRoomRequest : public BaseRequest {
 public:
  DisconnectRoomRequest() = default;
  DisconnectRoomRequest(Common::Guid roomId, CommonsEntity::CoreGame::PlayerId userId) : RoomId(roomId), UserId(std::move(userId)) {}
  Common::Guid RoomId;
  CommonsEntity::CoreGame::PlayerId UserId;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("RoomId", &DisconnectRoomRequest::RoomId);
    v.Field("UserId", &DisconnectRoomRequest::UserId);
  }
};
TORVANE_RECORD(DisconnectRoomRequest, BaseRequest, TORVANE_REPORT_NS "DisconnectRoomRequest", "Torvane.CommonsEntity");

class DisconnectRoomResponse : public BaseResponse {
 public:
  template <class V>
  static void Reflect(V& v) {
    BaseResponse::Reflect(v);
  }
};
TORVANE_RECORD(DisconnectRoomResponse, BaseResponse, TORVANE_REPORT_NS "DisconnectRoomResponse", "Torvane.CommonsEntity");

class CloseRoomRequest : public BaseRequest {
 public:
  Common::Guid RoomId;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("RoomId", &CloseRoomRequest::RoomId);
  }
};
TORVANE_RECORD(CloseRoomRequest, BaseRequest, TORVANE_REPORT_NS "CloseRoomRequest", "Torvane.CommonsEntity");

class CloseRoomResponse : public BaseResponse {
 public:
  template <class V>
  static void Reflect(V& v) {
    BaseResponse::Reflect(v);
  }
};
TORVANE_RECORD(CloseRoomResponse, BaseResponse, TORVANE_REPORT_NS "CloseRoomResponse", "Torvane.CommonsEntity");

class PvpAddedPlayerToRoomRequest : public BaseRequest {
 public:
  PvpAddedPlayerToRoomRequest() = default;
  PvpAddedPlayerToRoomRequest(Common::Guid roomId, Ptr<CommonsEntity::Lobby::PlayerInRoomInfo> playerData)
      : PlayerData(std::move(playerData)), RoomId(roomId) {}
  Ptr<CommonsEntity::Lobby::PlayerInRoomInfo> PlayerData;
  Common::Guid RoomId;
  // The bot whose seat the player took, if any.
  CommonsEntity::CoreGame::PlayerId InsteadBot;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("PlayerData", &PvpAddedPlayerToRoomRequest::PlayerData);
    v.Field("RoomId", &PvpAddedPlayerToRoomRequest::RoomId);
    v.Field("InsteadBot", &PvpAddedPlayerToRoomRequest::InsteadBot);
  }
};
TORVANE_RECORD(PvpAddedPlayerToRoomRequest, BaseRequest, TORVANE_REPORT_NS "PvpAddedPlayerToRoomRequest", "Torvane.CommonsEntity");

class PvpAddedPlayerToRoomResponse : public BaseResponse {
 public:
  bool Success = false;
  template <class V>
  static void Reflect(V& v) {
    BaseResponse::Reflect(v);
    v.Field("Success", &PvpAddedPlayerToRoomResponse::Success);
  }
};
TORVANE_RECORD(PvpAddedPlayerToRoomResponse, BaseResponse, TORVANE_REPORT_NS "PvpAddedPlayerToRoomResponse",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities
