/*
 * Holds the request and reply records of the player's progress calls; the classes carry default
 * values and field names but no game rules. Each Reflect visits its base's fields first and then
 * its own. A single match is tied together by a battle id that goes from the start reply into the
 * end request, while a journey level is named by chapter and level in each of its calls. Many
 * replies hand back the player's profile, but the field that holds it is not named alike
 * everywhere, so a reader has to use the name that belongs to the reply.
 */
#pragma once
// Battle results, journey, game quests, research, buildings and unlocked content.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta_wire/WireBase.h"

namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities {

// None is 0, so a Result{} that nobody has filled in reads as None and cannot be mistaken for Ok.
enum class PlayerEndSingleGameResultEnum : std::int32_t { None = 0, Ok = 1, ServerError = 2 };
// Has no value for a failure: a start that did not succeed can only show as something other than
// Ok, so test for Ok and not for a particular error.
enum class PlayerStartSingleGameResultEnum : std::int32_t { None = 0, Ok = 1 };
// Equal names do not mean equal numbers across these enums: ServerError is 3 here but 2 in
// PlayerEndSingleGameResultEnum, where 2 stands for FirstResult here. Never convert one result to
// another by its number.
enum class ResultPlayerEndChallengeBattleEnum : std::int32_t { None = 0, Ok = 1, FirstResult = 2, ServerError = 3, ApiError = 4 };
// Besides Ok, the three other outcomes above None tell apart why a quest was not completed, so a
// caller can react to an expired, unknown or already completed quest separately.
enum class ResultEndGameTaskEnum : std::int32_t { None = 0, Ok = 1, EndOfDate = 2, NoQuest = 3, CompletedQuest = 4 };
// Here 0 is Ok, not None as in the four enums above. A response whose Result was never set
// therefore reads as a success, so each refusal has to assign its value explicitly. The rest are
// separate reasons for refusing, such as NoGold or NoParentTechnology.
enum class StartResearchMetaTechnologyResultEnum : std::int32_t { Ok = 0, Error = 1, NetworkError = 2, ExistTechnology = 3, NoGold = 4, ThisTechnologyResearchingInProgress = 5, NoParentTechnology = 6, MaxCountResearchTechnology = 7, LowFortressLevel = 8 };

// The client's account of a finished match. The record only carries the numbers: it does not check
// that the rounds played stay within MaxCountRounds or that the place fits the number of players,
// so whoever reads it has to do so.
class PlayerEndSingleGameRequest : public BaseRequest {
 public:
  std::int32_t MaxPlayerInRoom = 0;
  std::int32_t PlaceResult = 0;
  std::int32_t MaxCountRounds = 0;
  std::int32_t EndCountRounds = 0;
  // Take this from PlayerStartSingleGameResponse::IdBattle. If the client asked to start with id A
  // and the reply named B, the match has to be ended with B.
  Common::Guid IdBattle;
  std::int32_t Scores = 0;
  ServerClientDataEntities::SingleGameDifficultyEnum SingleGameDifficulty{};
  std::int32_t CountEliminationEnemy = 0;
  template <class V>
  static void Reflect(V& v) {
    // Calls the base explicitly because this function hides the inherited Reflect of the same
    // name. Leaving it out would compile, but the fields common to all requests would no longer be
    // visited.
    BaseRequest::Reflect(v);
    v.Field("MaxPlayerInRoom", &PlayerEndSingleGameRequest::MaxPlayerInRoom);
    v.Field("PlaceResult", &PlayerEndSingleGameRequest::PlaceResult);
    v.Field("MaxCountRounds", &PlayerEndSingleGameRequest::MaxCountRounds);
    v.Field("EndCountRounds", &PlayerEndSingleGameRequest::EndCountRounds);
    v.Field("IdBattle", &PlayerEndSingleGameRequest::IdBattle);
    v.Field("Scores", &PlayerEndSingleGameRequest::Scores);
    v.Field("SingleGameDifficulty", &PlayerEndSingleGameRequest::SingleGameDifficulty);
    v.Field("CountEliminationEnemy", &PlayerEndSingleGameRequest::CountEliminationEnemy);
  }
};
TORVANE_RECORD(PlayerEndSingleGameRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.PlayerEndSingleGameRequest", "Torvane.CommonsEntity");

class PlayerEndSingleGameResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::PlayerEndSingleGameResultEnum Result{};
  // Qualified because the member bears the type's name; within the class a bare PlayerMeta refers
  // to the member. The pointer is null until the profile is filled in.
  Ptr<ServerClientDataEntities::PlayerMeta> PlayerMeta;
  Common::Guid IdBattle;
  // Separate from PlayerMeta: one describes the reward, the other is the profile. Either pointer
  // may be null on its own, so a reader checks both.
  Ptr<ServerClientDataEntities::AppliedMetaReward> AppliedReward;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &PlayerEndSingleGameResponse::Result);
    v.Field("PlayerMeta", &PlayerEndSingleGameResponse::PlayerMeta);
    v.Field("IdBattle", &PlayerEndSingleGameResponse::IdBattle);
    v.Field("AppliedReward", &PlayerEndSingleGameResponse::AppliedReward);
  }
};
TORVANE_RECORD(PlayerEndSingleGameResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.PlayerEndSingleGameResponse", "Torvane.CommonsEntity");

class PlayerStartSingleGameRequest : public BaseRequest {
 public:
  Common::Guid IdBattle;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("IdBattle", &PlayerStartSingleGameRequest::IdBattle);
  }
};
TORVANE_RECORD(PlayerStartSingleGameRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.PlayerStartSingleGameRequest", "Torvane.CommonsEntity");

// The server chooses the battle's id (the request's id is not read): the end of the match
// names it.
class PlayerStartSingleGameResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::PlayerStartSingleGameResultEnum Result{};
  // The value to keep for the whole match, as the end request needs it. Read Result first: a Guid
  // member always holds some value, so its presence does not show that the match was started.
  Common::Guid IdBattle;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &PlayerStartSingleGameResponse::Result);
    v.Field("IdBattle", &PlayerStartSingleGameResponse::IdBattle);
  }
};
TORVANE_RECORD(PlayerStartSingleGameResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.PlayerStartSingleGameResponse", "Torvane.CommonsEntity");

// Carries a rank and a score but no battle id, so unlike the end of a single match it does not
// refer back to a start call.
class PlayerEndChallengeBattleRequest : public BaseRequest {
 public:
  ServerClientDataEntities::RankIdEnum Rank{};
  std::int32_t Scores = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Rank", &PlayerEndChallengeBattleRequest::Rank);
    v.Field("Scores", &PlayerEndChallengeBattleRequest::Scores);
  }
};
TORVANE_RECORD(PlayerEndChallengeBattleRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.PlayerEndChallengeBattleRequest", "Torvane.CommonsEntity");

// Derives from BaseCoreResponse, whereas the other replies in this group derive from
// BaseMetaResponse. The base is named in three places, the class head, the call in Reflect and the
// record line below, and they have to be changed together.
class PlayerEndChallengeBattleResponse : public BaseCoreResponse {
 public:
  ServerClientDataEntities::ResultPlayerEndChallengeBattleEnum Result{};
  // The only thing returned besides the result; this reply has no profile field, so a caller that
  // shows the profile has to get the new state elsewhere.
  Ptr<ServerClientDataEntities::AppliedMetaReward> Reward;
  template <class V>
  static void Reflect(V& v) {
    BaseCoreResponse::Reflect(v);
    v.Field("Result", &PlayerEndChallengeBattleResponse::Result);
    v.Field("Reward", &PlayerEndChallengeBattleResponse::Reward);
  }
};
TORVANE_RECORD(PlayerEndChallengeBattleResponse, BaseCoreResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.PlayerEndChallengeBattleResponse", "Torvane.CommonsEntity");

// Chapter and level together name the journey level. The same pair is repeated when the level is
// ended, when its reward is claimed and when its leaderboard is asked for, so the client has to
// keep both.
class PlayerStartJourneyRequest : public BaseRequest {
 public:
  // A plain string, not an optional: the type cannot express that no chapter was given.
  std::string ChapterId;
  std::string LevelId;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("ChapterId", &PlayerStartJourneyRequest::ChapterId);
    v.Field("LevelId", &PlayerStartJourneyRequest::LevelId);
  }
};
TORVANE_RECORD(PlayerStartJourneyRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.PlayerStartJourneyRequest", "Torvane.CommonsEntity");

// Gives back no id for the run, unlike the start of a single match; the end request names the
// level again by chapter and level.
class PlayerStartJourneyResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultCommonEnum Result{};
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &PlayerStartJourneyResponse::Result);
  }
};
TORVANE_RECORD(PlayerStartJourneyResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.PlayerStartJourneyResponse", "Torvane.CommonsEntity");

class PlayerEndJourneyRequest : public BaseRequest {
 public:
  std::string ChapterId;
  std::string LevelId;
  // Starts as false, so a request that leaves it unset reports a lost level. Score is sent in both
  // cases and is not tied to Win here.
  bool Win = false;
  std::int32_t Score = 0;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("ChapterId", &PlayerEndJourneyRequest::ChapterId);
    v.Field("LevelId", &PlayerEndJourneyRequest::LevelId);
    v.Field("Win", &PlayerEndJourneyRequest::Win);
    v.Field("Score", &PlayerEndJourneyRequest::Score);
  }
};
TORVANE_RECORD(PlayerEndJourneyRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.PlayerEndJourneyRequest", "Torvane.CommonsEntity");

class PlayerEndJourneyResponse : public BaseMetaResponse {
 public:
  Ptr<ServerClientDataEntities::PlayerMeta> PlayerMeta;
  ServerClientDataEntities::ResultCommonEnum Result{};
  // Separate from Result: a call can succeed while this stays false. Code that reacts to a changed
  // level result should test this flag and not only the success of the call.
  bool UpdatedResult = false;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("PlayerMeta", &PlayerEndJourneyResponse::PlayerMeta);
    v.Field("Result", &PlayerEndJourneyResponse::Result);
    v.Field("UpdatedResult", &PlayerEndJourneyResponse::UpdatedResult);
  }
};
TORVANE_RECORD(PlayerEndJourneyResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.PlayerEndJourneyResponse", "Torvane.CommonsEntity");

// Claiming is a call of its own, apart from ending the level. The request has only the level's
// name, with no score or win flag, so the reader has to judge the claim from what it already knows
// about that level.
class ClaimJourneyRewardRequest : public BaseRequest {
 public:
  std::string ChapterId;
  std::string LevelId;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("ChapterId", &ClaimJourneyRewardRequest::ChapterId);
    v.Field("LevelId", &ClaimJourneyRewardRequest::LevelId);
  }
};
TORVANE_RECORD(ClaimJourneyRewardRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.ClaimJourneyRewardRequest", "Torvane.CommonsEntity");

class ClaimJourneyRewardResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultCommonEnum Result{};
  // The reply has no separate reward field, so what the claim gave can only be seen by comparing
  // this profile with the one held before.
  Ptr<ServerClientDataEntities::PlayerMeta> PlayerMeta;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &ClaimJourneyRewardResponse::Result);
    v.Field("PlayerMeta", &ClaimJourneyRewardResponse::PlayerMeta);
  }
};
TORVANE_RECORD(ClaimJourneyRewardResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.ClaimJourneyRewardResponse", "Torvane.CommonsEntity");

class JourneyLeaderboardRequest : public BaseRequest {
 public:
  std::string ChapterId;
  std::string LevelId;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("ChapterId", &JourneyLeaderboardRequest::ChapterId);
    v.Field("LevelId", &JourneyLeaderboardRequest::LevelId);
  }
};
// The name lies in a deeper namespace, NetworkEntities.JourneyLeaderboard, than those of the other
// journey records. Copying a neighbour's line as a pattern for this record would give it the wrong
// name.
TORVANE_RECORD(JourneyLeaderboardRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.NetworkEntities.JourneyLeaderboard.JourneyLeaderboardRequest", "Torvane.CommonsEntity");

class JourneyLeaderboardResponse : public BaseMetaResponse {
 public:
  // Absent and empty differ: absent means that no rows came with the reply, empty means a board
  // without entries. The rows do not say which level they belong to, so the caller has to remember
  // what it asked for.
  std::optional<std::vector<Ptr<ServerClientDataEntities::JourneyLeaderboardRow>>> Rows;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Rows", &JourneyLeaderboardResponse::Rows);
  }
};
TORVANE_RECORD(JourneyLeaderboardResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.NetworkEntities.JourneyLeaderboard.JourneyLeaderboardResponse", "Torvane.CommonsEntity");

// The rows of one game-mode leaderboard, named by its key ("Rank3SPMonthly",
// "MultiplayerTotal", "WarriorChallengeBattle"...): its first rows and the caller's own row
// wherever it stands. Places count from 0, as on the journey's rows.
class LeaderboardRequest : public BaseRequest {
 public:
  std::string LeaderboardKey;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("LeaderboardKey", &LeaderboardRequest::LeaderboardKey);
  }
};
TORVANE_RECORD(LeaderboardRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.NetworkEntities.Leaderboards.LeaderboardRequest", "Torvane.CommonsEntity");

class LeaderboardResponse : public BaseMetaResponse {
 public:
  // The reply names its board itself, so it can be matched to a request even when several boards
  // were asked for. The journey reply has no such field.
  std::string LeaderboardKey;
  // Reuses the journey's row type, so both kinds of board can be shown by the same code. The
  // caller's own row may stand far from the others: with first rows at places 0, 1 and 2 the next
  // one may be at 57, so take the place from the row and not from its index.
  std::optional<std::vector<Ptr<ServerClientDataEntities::JourneyLeaderboardRow>>> Rows;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("LeaderboardKey", &LeaderboardResponse::LeaderboardKey);
    v.Field("Rows", &LeaderboardResponse::Rows);
  }
};
TORVANE_RECORD(LeaderboardResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.NetworkEntities.Leaderboards.LeaderboardResponse", "Torvane.CommonsEntity");

class CompleteGameQuestRequest : public BaseRequest {
 public:
  // Names the quest alone. The request carries no proof or progress; progress is reported
  // separately with UpdateGameQuestStatusRequest.
  Common::Guid IdQuest;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("IdQuest", &CompleteGameQuestRequest::IdQuest);
  }
};
TORVANE_RECORD(CompleteGameQuestRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.CompleteGameQuestRequest", "Torvane.CommonsEntity");

class CompleteGameQuestResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultEndGameTaskEnum Result{};
  // A MetaReward, not the AppliedMetaReward that the match replies use, so code that handles one
  // cannot take the other as it stands.
  Ptr<ServerClientDataEntities::MetaReward> Reward;
  // The profile again, but under the name "MetaData"; a reader looking for "PlayerMeta" in this
  // reply would find nothing.
  Ptr<ServerClientDataEntities::PlayerMeta> MetaData;
  // Carries a quest list along with the outcome, so the client can refresh its quests without
  // another call. An absent list is not an empty one: do not clear the quests held merely because
  // the optional has no value.
  std::optional<std::vector<Ptr<ServerClientDataEntities::GameQuestParameters>>> GameQuests;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &CompleteGameQuestResponse::Result);
    v.Field("Reward", &CompleteGameQuestResponse::Reward);
    v.Field("MetaData", &CompleteGameQuestResponse::MetaData);
    v.Field("GameQuests", &CompleteGameQuestResponse::GameQuests);
  }
};
TORVANE_RECORD(CompleteGameQuestResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.CompleteGameQuestResponse", "Torvane.CommonsEntity");

class UpdateGameQuestStatusRequest : public BaseRequest {
 public:
  // The request sends player statuses, while the reply returns quest parameters: the two lists
  // have different element types, so the reply cannot be compared with the request entry by entry
  // as the same data.
  std::optional<std::vector<Ptr<ServerClientDataEntities::GameQuestPlayerStatus>>> PlayerStatusGameQuest;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("PlayerStatusGameQuest", &UpdateGameQuestStatusRequest::PlayerStatusGameQuest);
  }
};
TORVANE_RECORD(UpdateGameQuestStatusRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.UpdateGameQuestStatusRequest", "Torvane.CommonsEntity");

// Has no result field of its own; the only thing it adds to the base reply is the list.
class UpdateGameQuestStatusResponse : public BaseMetaResponse {
 public:
  std::optional<std::vector<Ptr<ServerClientDataEntities::GameQuestParameters>>> GameQuests;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("GameQuests", &UpdateGameQuestStatusResponse::GameQuests);
  }
};
TORVANE_RECORD(UpdateGameQuestStatusResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.UpdateGameQuestStatusResponse", "Torvane.CommonsEntity");

// Adds no fields: the class itself says what is asked for, and the data visited is that of the
// base request. A parameter added later needs both a member and a Field line after the base call.
class ClearAndUpdateGameQuestsRequest : public BaseRequest {
 public:
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
  }
};
TORVANE_RECORD(ClearAndUpdateGameQuestsRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.ClearAndUpdateGameQuestsRequest", "Torvane.CommonsEntity");

class ClearAndUpdateGameQuestsResponse : public BaseMetaResponse {
 public:
  // A bool, where most of the neighbouring replies have an enum. It starts as false, so an
  // unfilled reply reads as a failure, but no reason for it can be given.
  bool Result = false;
  std::optional<std::vector<Ptr<ServerClientDataEntities::GameQuestParameters>>> GameQuests;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &ClearAndUpdateGameQuestsResponse::Result);
    v.Field("GameQuests", &ClearAndUpdateGameQuestsResponse::GameQuests);
  }
};
TORVANE_RECORD(ClearAndUpdateGameQuestsResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.ClearAndUpdateGameQuestsResponse", "Torvane.CommonsEntity");

class StartResearchMetaTechnologyRequest : public BaseRequest {
 public:
  // Despite its name this member is the technology to research, not a nested request. None is
  // written out instead of empty braces, so the starting value does not depend on None being the
  // zero enumerator.
  ServerClientDataEntities::TechnologyEnum Request = ServerClientDataEntities::TechnologyEnum::None;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Request", &StartResearchMetaTechnologyRequest::Request);
  }
};
TORVANE_RECORD(StartResearchMetaTechnologyRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.StartResearchMetaTechnologyRequest", "Torvane.CommonsEntity");

// Combines the outcome, the research that was started and the updated profile. Because an unset
// Result equals Ok, the code that builds a refusal must set it before sending.
class StartResearchMetaTechnologyResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::StartResearchMetaTechnologyResultEnum Result{};
  Ptr<ServerClientDataEntities::ResearchTechnology> TargetResearchTechnology;
  // A point in time, not a remaining duration, so a countdown has to be worked out against a
  // clock. It is not optional and is visited for a refused start too, so look at Result before
  // using it.
  Common::DateTime EndDate;
  Ptr<ServerClientDataEntities::PlayerMeta> PlayerMeta;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &StartResearchMetaTechnologyResponse::Result);
    v.Field("TargetResearchTechnology", &StartResearchMetaTechnologyResponse::TargetResearchTechnology);
    v.Field("EndDate", &StartResearchMetaTechnologyResponse::EndDate);
    v.Field("PlayerMeta", &StartResearchMetaTechnologyResponse::PlayerMeta);
  }
};
TORVANE_RECORD(StartResearchMetaTechnologyResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.StartResearchMetaTechnologyResponse", "Torvane.CommonsEntity");

class SpeedUpResearchMetaTechnologyRequest : public BaseRequest {
 public:
  // The same kind of value as StartResearchMetaTechnologyRequest::Request but under the name
  // "Technology"; the two requests cannot share one field name.
  ServerClientDataEntities::TechnologyEnum Technology = ServerClientDataEntities::TechnologyEnum::None;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Technology", &SpeedUpResearchMetaTechnologyRequest::Technology);
  }
};
TORVANE_RECORD(SpeedUpResearchMetaTechnologyRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SpeedUpResearchMetaTechnologyRequest", "Torvane.CommonsEntity");

class SpeedUpResearchMetaTechnologyResponse : public BaseMetaResponse {
 public:
  // The profile under the short name "PM". The reply adds no result of its own, so a null pointer
  // here says only that no profile was sent, not why.
  Ptr<ServerClientDataEntities::PlayerMeta> PM;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("PM", &SpeedUpResearchMetaTechnologyResponse::PM);
  }
};
TORVANE_RECORD(SpeedUpResearchMetaTechnologyResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SpeedUpResearchMetaTechnologyResponse", "Torvane.CommonsEntity");

// A response that stands without a request of the same name. It tells which technology it concerns
// but carries no profile, so a client that needs the updated one has to get it from another reply.
class OnEndResearchMetaTechnologyResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::TechnologyEnum Technology = ServerClientDataEntities::TechnologyEnum::None;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Technology", &OnEndResearchMetaTechnologyResponse::Technology);
  }
};
TORVANE_RECORD(OnEndResearchMetaTechnologyResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.OnEndResearchMetaTechnologyResponse", "Torvane.CommonsEntity");

class UpgradeMetaBuildingRequest : public BaseRequest {
 public:
  // None marks a request whose building was not chosen. The name is "TypeBuild" here but
  // "TypeBuilding" in the speed-up request, so the two are not interchangeable for a visitor that
  // goes by names.
  ServerClientDataEntities::MetaBuildingTypeEnum TypeBuild = ServerClientDataEntities::MetaBuildingTypeEnum::None;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("TypeBuild", &UpgradeMetaBuildingRequest::TypeBuild);
  }
};
TORVANE_RECORD(UpgradeMetaBuildingRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.UpgradeMetaBuildingRequest", "Torvane.CommonsEntity");

// Holds an outcome and the profile but no finishing time, unlike the reply that starts research;
// anything about a running upgrade has to be read from the profile.
class UpgradeMetaBuildingResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultCommonEnum Result{};
  Ptr<ServerClientDataEntities::PlayerMeta> Meta;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &UpgradeMetaBuildingResponse::Result);
    v.Field("Meta", &UpgradeMetaBuildingResponse::Meta);
  }
};
TORVANE_RECORD(UpgradeMetaBuildingResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.UpgradeMetaBuildingResponse", "Torvane.CommonsEntity");

// Names the building alone and no price. Mind the spelling: "Speedup" here and "SpeedUp" in the
// research records, both in the class names and in the strings passed to TORVANE_RECORD.
class SpeedupUpgradeMetaBuildingRequest : public BaseRequest {
 public:
  ServerClientDataEntities::MetaBuildingTypeEnum TypeBuilding = ServerClientDataEntities::MetaBuildingTypeEnum::None;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("TypeBuilding", &SpeedupUpgradeMetaBuildingRequest::TypeBuilding);
  }
};
TORVANE_RECORD(SpeedupUpgradeMetaBuildingRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SpeedupUpgradeMetaBuildingRequest", "Torvane.CommonsEntity");

class SpeedupUpgradeMetaBuildingResponse : public BaseMetaResponse {
 public:
  // Tells the outcome directly, where the reply that speeds up research leaves the caller with the
  // profile only. The two speed-up replies therefore cannot be handled by the same code.
  ServerClientDataEntities::ResultCommonEnum Result{};
  Ptr<ServerClientDataEntities::PlayerMeta> Meta;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &SpeedupUpgradeMetaBuildingResponse::Result);
    v.Field("Meta", &SpeedupUpgradeMetaBuildingResponse::Meta);
  }
};
TORVANE_RECORD(SpeedupUpgradeMetaBuildingResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SpeedupUpgradeMetaBuildingResponse", "Torvane.CommonsEntity");

class UnlockContentRequest : public BaseRequest {
 public:
  // Starts at the value 0 through empty braces, not at a named None as the technology and building
  // requests do, so a sender that forgets to set it is not told apart by a named value.
  ServerClientDataEntities::UnlockContentTypeEnum Type{};
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Type", &UnlockContentRequest::Type);
  }
};
TORVANE_RECORD(UnlockContentRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.UnlockContentRequest", "Torvane.CommonsEntity");

class UnlockContentResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultCommonEnum Result{};
  // The profile is named "Meta" here, as in the building and timer replies. The pointer may be
  // null whatever Result says, so test it before replacing the profile held by the client.
  Ptr<ServerClientDataEntities::PlayerMeta> Meta;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &UnlockContentResponse::Result);
    v.Field("Meta", &UnlockContentResponse::Meta);
  }
};
TORVANE_RECORD(UnlockContentResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.UnlockContentResponse", "Torvane.CommonsEntity");

// Sends no list of timers and no client time of its own; which timers are looked at is left to the
// receiver. The explicit Reflect keeps the class in the same form as the requests that do have
// fields.
class CheckMetaTimersRequest : public BaseRequest {
 public:
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
  }
};
TORVANE_RECORD(CheckMetaTimersRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.CheckMetaTimersRequest", "Torvane.CommonsEntity");

// Carries no list of what has finished: a caller learns of changes by comparing this profile with
// the one it held before.
class CheckMetaTimersResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultCommonEnum Result{};
  Ptr<ServerClientDataEntities::PlayerMeta> Meta;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &CheckMetaTimersResponse::Result);
    v.Field("Meta", &CheckMetaTimersResponse::Meta);
  }
};
TORVANE_RECORD(CheckMetaTimersResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.CheckMetaTimersResponse", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities
