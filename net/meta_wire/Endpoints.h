/*
 * Holds the game's meta server calls as macro rows and turns each row into a compile-time type. A
 * row is inert text until code hands a table a macro taking five arguments; that macro is then
 * expanded once per row, in row order, with no lookup at run time. Player calls and room server
 * reports sit in separate tables, so code that needs both must expand both, as the end of the
 * header does. There each row becomes a struct in MetaCalls that carries the path, both record
 * types and the access, so a changed row reaches its users at their next compile.
 */
#pragma once
// The meta server's calls: operation name, path (case-sensitive, no leading slash), request and
// reply records, and who may make the call. The client, the room server's reports and the meta
// server are all built from this one table, so a path, a record or the access of a call can
// never differ between them.
//
// TORVANE_META_ENDPOINTS(X) expands X(Operation, "Path", Request, Response, Access) per call a
// player's client makes; TORVANE_META_ROOM_REPORTS(X) the same for the calls only room servers
// make. Access names a MetaCallAccess. The five lobby calls (StartQuickPvpGame, GetLobbyStatus,
// GetRoomStatus, JoinToPvpRoom, CreatePvpRoom) carry the lobby records.
#include "meta_wire/AccountRecords.h"
#include "meta_wire/AdRecords.h"
#include "meta_wire/AdjustmentRecords.h"
#include "meta_wire/ChestRecords.h"
#include "meta_wire/LandRecords.h"
#include "meta_wire/LobbyRecords.h"
#include "meta_wire/ProgressRecords.h"
#include "meta_wire/RoomReportRecords.h"
#include "meta_wire/ShopRecords.h"
#include "meta_wire/TelemetryRecords.h"
#include "meta_wire/StoreRecords.h"

namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities {

// Who may make a call. Open: anyone (registration and login). Player: the bearer token of a live
// session. Developer: that, of an account with the developer role in the server's store.
// RoomServer: a report signed with the room key for its own path and body (room_wire/RoomTicket.h),
// never a player's token.
enum class MetaCallAccess { Open, Player, Developer, RoomServer };

}  // namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities

// clang-format off
// The table in four parts of about twenty calls: the client defines the calls of each part in a
// source of its own, since every call compiles the JSON writer and reader of its two records.
#define TORVANE_META_ENDPOINTS(X) \
  TORVANE_META_ENDPOINTS_1(X) TORVANE_META_ENDPOINTS_2(X) TORVANE_META_ENDPOINTS_3(X) TORVANE_META_ENDPOINTS_4(X)
// The macro above names its four parts before they are defined, which works because a macro body
// is expanded only where it is used. Each row but a part's last ends in a backslash. A // comment
// between rows would swallow the rest of the part, since lines are joined before comments are
// removed. The string is what names the call on the wire, not the operation: Cheat goes to
// "RunCheat" and SaveRaidLandData to "SaveLand". Records need not match the operation either:
// SyncPlayerMeta carries the GetPlayerMetaData pair.
#define TORVANE_META_ENDPOINTS_1(X) \
  X(UnlockContent, "UnlockContent", UnlockContentRequest, UnlockContentResponse, Developer) \
  X(UpgradeMetaBuilding, "UpgradeMetaBuilding", UpgradeMetaBuildingRequest, UpgradeMetaBuildingResponse, Player) \
  X(SyncPlayerMeta, "SyncPlayerMeta", GetPlayerMetaDataRequest, GetPlayerMetaDataResponse, Player) \
  X(PlayerStartSingleGame, "PlayerStartSingleGame", PlayerStartSingleGameRequest, PlayerStartSingleGameResponse, Player) \
  X(PlayerEndSingleGame, "PlayerEndSingleGame", PlayerEndSingleGameRequest, PlayerEndSingleGameResponse, Player) \
  X(SpeedUpChestOpening, "SpeedUpChestOpening", SpeedUpChestOpeningRequest, SpeedUpChestOpeningResponse, Player) \
  X(OpenCrate, "OpenCrate", OpenCrateRequest, OpenCrateResponse, Player) \
  X(OpenChestInSlot, "OpenChestInSlot", OpenChestInSlotRequest, OpenChestInSlotResponse, Player) \
  X(ClaimChestInSlot, "ClaimChestInSlot", ClaimChestInSlotRequest, ClaimChestInSlotResponse, Player) \
  X(Cheat, "RunCheat", CheatRequest, CheatResponse, Developer) \
  X(AddToRaidUnitsCollection, "AddToRaidUnitsCollection", AddToRaidUnitsCollectionRequest, AddToRaidUnitsCollectionResponse, Developer) \
  X(SubFromRaidUnitsCollection, "SubFromRaidUnitsCollection", SubFromRaidUnitsCollectionRequest, SubFromRaidUnitsCollectionResponse, Developer) \
  X(AddToChampionShardsCollection, "AddToChampionShardsCollection", AddToChampionShardsCollectionRequest, AddToChampionShardsCollectionResponse, Developer) \
  X(SubFromChampionShardsCollection, "SubFromChampionShardsCollection", SubFromChampionShardsCollectionRequest, SubFromChampionShardsCollectionResponse, Developer) \
  X(AddToUnitShardsCollection, "AddToUnitShardsCollection", AddToUnitShardsCollectionRequest, AddToUnitShardsCollectionResponse, Developer) \
  X(SubFromUnitShardsCollection, "SubFromUnitShardsCollection", SubFromUnitShardsCollectionRequest, SubFromUnitShardsCollectionResponse, Developer) \
  X(GetServerTimer, "GetServerTimer", GetServerTimerRequest, GetServerTimerResponse, Player) \
  X(SendBattleLogData, "SendBattleLogData", SendBattleLogDataRequest, SendBattleLogDataResponse, Player) \
  X(TutorialCompleted, "TutorialCompleted", TutorialCompletedRequest, TutorialCompletedResponse, Player) \
  X(SaveRaidLandData, "SaveLand", SaveRaidLandDataRequest, SaveRaidLandDataResponse, Player) \
  X(UnLockRaidLand, "UnLockRaidLand", UnLockRaidLandRequest, UnLockRaidLandResponse, Player) \
  X(RestoreLand, "RestoreLand", RestoreLandRequest, RestoreLandResponse, Player)
// The land calls are named differently from their records, so a search for the operation does not
// find the record: StartAttackLand sends AttackRaidLandRequest, FinishAttackLand sends
// ResultAttackRaidLandRequest and CollectLandProfit sends CollectProfitRaidLandRequest.
// AddExperience and SubExperience have the shortened paths "AddExp" and "SubExp". The rows from
// AddToCrateCollection through SubGold are Developer, while the land calls before them and the two
// store calls after them are Player. The last argument alone marks that border, so a row copied
// across it needs its access set again.
#define TORVANE_META_ENDPOINTS_2(X) \
  X(RemoveRaidLand, "RemoveRaidLand", RemoveRaidLandRequest, RemoveRaidLandResponse, Player) \
  X(CollectLandProfit, "CollectLandProfit", CollectProfitRaidLandRequest, CollectProfitRaidLandResponse, Player) \
  X(SyncLandsData, "SyncLandsData", GetRaidLandsDataRequest, GetRaidLandsDataResponse, Player) \
  X(FindLandsByRank, "FindLandsByRank", FindRaidLandsForAttackRequest, FindRaidLandsForAttackResponse, Player) \
  X(FindPlayerLands, "FindPlayerLands", FindRaidLandsCurrentPlayerForAttackRequest, FindRaidLandsCurrentPlayerForAttackResponse, Player) \
  X(StartAttackLand, "StartAttackLand", AttackRaidLandRequest, AttackRaidLandResponse, Player) \
  X(FinishAttackLand, "FinishAttackLand", ResultAttackRaidLandRequest, ResultAttackRaidLandResponse, Player) \
  X(AddToCrateCollection, "AddToCrateCollection", AddToCrateCollectionRequest, AddToCrateCollectionResponse, Developer) \
  X(AddNextChest, "AddNextChest", AddNextChestRequest, AddNextChestResponse, Developer) \
  X(AddChest, "AddChest", AddChestRequest, AddChestResponse, Developer) \
  X(AddExperience, "AddExp", AddExperienceRequest, AddExperienceResponse, Developer) \
  X(SubExperience, "SubExp", SubExperienceRequest, SubExperienceResponse, Developer) \
  X(AddHammers, "AddHammers", AddHammersRequest, AddHammersResponse, Developer) \
  X(SubHammers, "SubHammers", SubHammersRequest, SubHammersResponse, Developer) \
  X(AddBattlePoints, "AddBattlePoints", AddBattlePointsRequest, AddBattlePointsResponse, Developer) \
  X(SubBattlePoints, "SubBattlePoints", SubBattlePointsRequest, SubBattlePointsResponse, Developer) \
  X(AddTribalCoins, "AddTribalCoins", AddTribalCoinsRequest, AddTribalCoinsResponse, Developer) \
  X(AddEloRating, "AddEloRating", AddEloRatingRequest, AddEloRatingResponse, Developer) \
  X(SubTribalCoins, "SubTribalCoins", SubTribalCoinsRequest, SubTribalCoinsResponse, Developer) \
  X(AddGold, "AddGold", AddGoldRequest, AddGoldResponse, Developer) \
  X(SubGold, "SubGold", SubGoldRequest, SubGoldResponse, Developer) \
  X(StoreProducts, "StoreProducts", StoreProductsRequest, StoreProductsResponse, Player) \
  X(StorePurchase, "StorePurchase", StorePurchaseRequest, StorePurchaseResponse, Player)
// RegisterUser and Login are the only Open rows of all the tables, because a caller has no session
// token before one of them has succeeded. Three paths here differ from their operations:
// UpgradeUnitLevel goes to "UpLevelUnit", GetJourneyLeaderboards to "GetFullJourneyLeaderboard",
// and DeniedPendingChest to "DeniedPendingChests" with a final s. PurchaseSpecialOffer carries the
// BuySpecialOffer records. AddGems, SubGems and TestGetDailyDeals are the Developer rows of this
// part; the other rows that are not Open need a player's session.
#define TORVANE_META_ENDPOINTS_3(X) \
  X(AddGems, "AddGems", AddGemsRequest, AddGemsResponse, Developer) \
  X(SubGems, "SubGems", SubGemsRequest, SubGemsResponse, Developer) \
  X(SetChampionMetaDeck, "SetChampionMetaDeck", SetChampionMetaDeckRequest, SetChampionMetaDeckResponse, Player) \
  X(SelectDefaultChampion, "SelectDefaultChampion", SelectDefaultChampionRequest, SelectDefaultChampionResponse, Player) \
  X(UpgradeUnitLevel, "UpLevelUnit", UpgradeUnitLevelRequest, UpgradeUnitLevelResponse, Player) \
  X(PurchaseDailyDeals, "PurchaseDailyDeals", PurchaseDailyDealsRequest, PurchaseDailyDealsResponse, Player) \
  X(PurchaseSpecialOffer, "PurchaseSpecialOffer", BuySpecialOfferRequest, BuySpecialOfferResponse, Player) \
  X(PurchaseCurrencies, "PurchaseCurrencies", PurchaseCurrenciesRequest, PurchaseCurrenciesResponse, Player) \
  X(PurchaseCrate, "PurchaseCrate", PurchaseCrateRequest, PurchaseCrateResponse, Player) \
  X(PurchaseIAP, "PurchaseIAP", PurchaseIAPRequest, PurchaseIAPResponse, Player) \
  X(SelectFirstChampion, "SelectFirstChampion", SelectFirstChampionRequest, SelectFirstChampionResponse, Player) \
  X(PlayerStartJourney, "PlayerStartJourney", PlayerStartJourneyRequest, PlayerStartJourneyResponse, Player) \
  X(PlayerEndJourney, "PlayerEndJourney", PlayerEndJourneyRequest, PlayerEndJourneyResponse, Player) \
  X(ClaimJourneyReward, "ClaimJourneyReward", ClaimJourneyRewardRequest, ClaimJourneyRewardResponse, Player) \
  X(RegisterUser, "RegisterUser", RegisterUserRequest, RegisterUserResponse, Open) \
  X(Login, "Login", LoginRequest, LoginResponse, Open) \
  X(GetJourneyLeaderboards, "GetFullJourneyLeaderboard", JourneyLeaderboardRequest, JourneyLeaderboardResponse, Player) \
  X(GetLeaderboard, "GetLeaderboard", LeaderboardRequest, LeaderboardResponse, Player) \
  X(BuyTribe, "BuyTribe", BuyTribeRequest, BuyTribeResponse, Player) \
  X(BuyPendingChest, "BuyPendingChest", BuyPendingChestRequest, BuyPendingChestResponse, Player) \
  X(DeniedPendingChest, "DeniedPendingChests", DeniedPendingChestRequest, DeniedPendingChestResponse, Player) \
  X(TestGetDailyDeals, "TestGetDailyDeals", TestGetDailyDealsRequest, TestGetDailyDealsResponse, Developer)
// Two rows may share records: CheatUpgradeMetaBuilding carries the same pair as
// UpgradeMetaBuilding in the first part and differs in path and access, so the record type alone
// does not identify a call. The operation ClaimAdsRewardRequest has the very name of its request
// record, which matters to any macro that declares something named by the operation. JoinToRoom
// and CreateRoom are the operations behind "JoinToPvpRoom" and "CreatePvpRoom", and the two ad
// view calls have paths that begin with "AdProvider". SendCrashReport is a Player row, so it too
// needs a live session.
#define TORVANE_META_ENDPOINTS_4(X) \
  X(SelectDefaultTribe, "SelectDefaultTribe", SelectDefaultTribeRequest, SelectDefaultTribeResponse, Player) \
  X(UpgradeUnitLevelDebug, "UpgradeUnitLevelDebug", UpgradeUnitLevelDebugRequest, UpgradeUnitLevelDebugResponse, Developer) \
  X(CompleteGameQuest, "CompleteGameQuest", CompleteGameQuestRequest, CompleteGameQuestResponse, Player) \
  X(ChangePlayerName, "ChangePlayerName", ChangePlayerNameRequest, ChangePlayerNameResponse, Player) \
  X(SpeedUpResearchMetaTechnology, "SpeedupResearch", SpeedUpResearchMetaTechnologyRequest, SpeedUpResearchMetaTechnologyResponse, Player) \
  X(StartResearchMetaTechnology, "StartResearchMetaTechnology", StartResearchMetaTechnologyRequest, StartResearchMetaTechnologyResponse, Player) \
  X(SpeedupUpgradeMetaBuilding, "SpeedupUpgradeMetaBuilding", SpeedupUpgradeMetaBuildingRequest, SpeedupUpgradeMetaBuildingResponse, Player) \
  X(ForceUpdateGameQuest, "ForceUpdateGameQuest", ClearAndUpdateGameQuestsRequest, ClearAndUpdateGameQuestsResponse, Player) \
  X(UpdateGameQuestStatus, "UpdateGameQuestStatus", UpdateGameQuestStatusRequest, UpdateGameQuestStatusResponse, Player) \
  X(RetributionLandAttack, "RetributionLandAttack", RetributionLandAttackRequest, RetributionLandAttackResponse, Player) \
  X(SynchronizedPlayerMessage, "SynchronizedPlayerMessage", SynchronizedPlayerMessageRequest, SynchronizedPlayerMessageResponse, Player) \
  X(CheatUpgradeMetaBuilding, "CheatUpgradeMetaBuilding", UpgradeMetaBuildingRequest, UpgradeMetaBuildingResponse, Developer) \
  X(SetTestAttackButton, "SetTestAttackLand", SetTestAttackLandRequest, SetTestAttackLandResponse, Developer) \
  X(ClaimAdsRewardRequest, "ClaimAdsRewardRequest", ClaimAdsRewardRequest, ClaimAdsRewardResponse, Player) \
  X(SetUnitLevel, "SetUnitLevel", SetUnitLevelRequest, SetUnitLevelResponse, Developer) \
  X(StartQuickPvpGame, "StartQuickPvpGame", StartQuickGameRequest, StartQuickGameResponse, Player) \
  X(GetLobbyStatus, "GetLobbyStatus", GetLobbyStatusRequest, GetLobbyStatusResponse, Player) \
  X(GetRoomStatus, "GetRoomStatus", GetRoomStatusRequest, GetRoomStatusResponse, Player) \
  X(JoinToRoom, "JoinToPvpRoom", JoinToRoomRequest, JoinToRoomPvpResponse, Player) \
  X(CreateRoom, "CreatePvpRoom", CreatePvpRoomRequest, CreatePvpRoomResponse, Player) \
  X(SendAnalyticsEvents, "SendAnalyticsEvents", SendAnalyticsEventsRequest, SendAnalyticsEventsResponse, Player) \
  X(SendCrashReport, "SendCrashReport", SendCrashReportRequest, SendCrashReportResponse, Player) \
  X(StartAdView, "AdProviderStartView", StartAdViewRequest, StartAdViewResponse, Player) \
  X(FinishAdView, "AdProviderFinishView", FinishAdViewRequest, FinishAdViewResponse, Player)
// These rows have the same five columns as the player tables, so one macro can expand both. They
// are not reached through TORVANE_META_ENDPOINTS: code that expands only that table gets no type,
// method or handler for them, and a server that expands only that table would not serve them.
// RoomServer appears in no row of the player tables, and both rows here have it. A report moved
// into a player part would therefore also be generated into whatever the client builds from those
// parts.
#define TORVANE_META_ROOM_REPORTS(X) \
  X(SetPvpRoomStatus, "SetPvpRoomStatus", SetPvpRoomStatusRequest, SetPvpRoomStatusResponse, RoomServer) \
  X(SendPvpResult, "SendPvpResult", SendPvpResultRequest, SendPvpResultResponse, RoomServer)
// clang-format on

namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities::MetaCalls {

// One type per call of both tables, named by its operation: its path, records and access, for
// code that serves or sends a call by its type.
#define TORVANE_META_CALL_TYPE(OP, PATH, REQ, RES, ACCESS)                                         \
  struct OP {                                                                                      \
    static constexpr const char* Path = PATH;                                                      \
    using Request = ::Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities::REQ; \
    using Reply = ::Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities::RES;   \
    static constexpr MetaCallAccess Access = MetaCallAccess::ACCESS;                               \
  };
// For example, the SaveRaidLandData row becomes a struct of that name with Path "SaveLand", the
// SaveRaidLandData records as Request and Reply, and Access Player. The records are spelled out
// from the global namespace because the struct ClaimAdsRewardRequest would otherwise find itself
// instead of its record. The nested namespace keeps that struct apart from the record as well.
// Both tables expand into this one namespace, so an operation name used twice, even once in each
// table, fails to compile; a path used twice does not.
TORVANE_META_ENDPOINTS(TORVANE_META_CALL_TYPE)
TORVANE_META_ROOM_REPORTS(TORVANE_META_CALL_TYPE)
#undef TORVANE_META_CALL_TYPE

}  // namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities::MetaCalls
