#pragma once
// The meta server's calls: operation name, path (case-sensitive, no leading slash), request and
// reply records, and whether the call needs the bearer token. Client and server are both built
// from this one table, so a path or a record can never differ between them.
//
// TORVANE_META_ENDPOINTS(X) expands X(Operation, "Path", Request, Response, Auth) per call. The
// five lobby calls (StartQuickPvpGame, GetLobbyStatus, GetRoomStatus, JoinToPvpRoom,
// CreatePvpRoom) carry the lobby records.
#include "meta_wire/AccountRecords.h"
#include "meta_wire/AdjustmentRecords.h"
#include "meta_wire/ChestRecords.h"
#include "meta_wire/LandRecords.h"
#include "meta_wire/LobbyRecords.h"
#include "meta_wire/ProgressRecords.h"
#include "meta_wire/ShopRecords.h"

// clang-format off
// The table in four parts of about twenty calls: the client defines the calls of each part in a
// source of its own, since every call compiles the JSON writer and reader of its two records.
#define TORVANE_META_ENDPOINTS(X) \
  TORVANE_META_ENDPOINTS_1(X) TORVANE_META_ENDPOINTS_2(X) TORVANE_META_ENDPOINTS_3(X) TORVANE_META_ENDPOINTS_4(X)
#define TORVANE_META_ENDPOINTS_1(X) \
  X(UnlockContent, "UnlockContent", UnlockContentRequest, UnlockContentResponse, true) \
  X(UpgradeMetaBuilding, "UpgradeMetaBuilding", UpgradeMetaBuildingRequest, UpgradeMetaBuildingResponse, true) \
  X(SyncPlayerMeta, "SyncPlayerMeta", GetPlayerMetaDataRequest, GetPlayerMetaDataResponse, true) \
  X(PlayerEndSingleGame, "PlayerEndSingleGame", PlayerEndSingleGameRequest, PlayerEndSingleGameResponse, true) \
  X(SpeedUpChestOpening, "SpeedUpChestOpening", SpeedUpChestOpeningRequest, SpeedUpChestOpeningResponse, true) \
  X(OpenCrate, "OpenCrate", OpenCrateRequest, OpenCrateResponse, true) \
  X(OpenChestInSlot, "OpenChestInSlot", OpenChestInSlotRequest, OpenChestInSlotResponse, true) \
  X(ClaimChestInSlot, "ClaimChestInSlot", ClaimChestInSlotRequest, ClaimChestInSlotResponse, true) \
  X(Cheat, "RunCheat", CheatRequest, CheatResponse, true) \
  X(AddToRaidUnitsCollection, "AddToRaidUnitsCollection", AddToRaidUnitsCollectionRequest, AddToRaidUnitsCollectionResponse, true) \
  X(SubFromRaidUnitsCollection, "SubFromRaidUnitsCollection", SubFromRaidUnitsCollectionRequest, SubFromRaidUnitsCollectionResponse, true) \
  X(AddToChampionShardsCollection, "AddToChampionShardsCollection", AddToChampionShardsCollectionRequest, AddToChampionShardsCollectionResponse, true) \
  X(SubFromChampionShardsCollection, "SubFromChampionShardsCollection", SubFromChampionShardsCollectionRequest, SubFromChampionShardsCollectionResponse, true) \
  X(AddToUnitShardsCollection, "AddToUnitShardsCollection", AddToUnitShardsCollectionRequest, AddToUnitShardsCollectionResponse, true) \
  X(SubFromUnitShardsCollection, "SubFromUnitShardsCollection", SubFromUnitShardsCollectionRequest, SubFromUnitShardsCollectionResponse, true) \
  X(GetServerTimer, "GetServerTimer", GetServerTimerRequest, GetServerTimerResponse, true) \
  X(SendBattleLogData, "SendBattleLogData", SendBattleLogDataRequest, SendBattleLogDataResponse, true) \
  X(TutorialCompleted, "TutorialCompleted", TutorialCompletedRequest, TutorialCompletedResponse, true) \
  X(SaveRaidLandData, "SaveLand", SaveRaidLandDataRequest, SaveRaidLandDataResponse, true) \
  X(UnLockRaidLand, "UnLockRaidLand", UnLockRaidLandRequest, UnLockRaidLandResponse, true) \
  X(RestoreLand, "RestoreLand", RestoreLandRequest, RestoreLandResponse, true)
#define TORVANE_META_ENDPOINTS_2(X) \
  X(RemoveRaidLand, "RemoveRaidLand", RemoveRaidLandRequest, RemoveRaidLandResponse, true) \
  X(CollectLandProfit, "CollectLandProfit", CollectProfitRaidLandRequest, CollectProfitRaidLandResponse, true) \
  X(SyncLandsData, "SyncLandsData", GetRaidLandsDataRequest, GetRaidLandsDataResponse, true) \
  X(FindLandsByRank, "FindLandsByRank", FindRaidLandsForAttackRequest, FindRaidLandsForAttackResponse, true) \
  X(FindPlayerLands, "FindPlayerLands", FindRaidLandsCurrentPlayerForAttackRequest, FindRaidLandsCurrentPlayerForAttackResponse, true) \
  X(StartAttackLand, "StartAttackLand", AttackRaidLandRequest, AttackRaidLandResponse, true) \
  X(FinishAttackLand, "FinishAttackLand", ResultAttackRaidLandRequest, ResultAttackRaidLandResponse, true) \
  X(AddToCrateCollection, "AddToCrateCollection", AddToCrateCollectionRequest, AddToCrateCollectionResponse, true) \
  X(AddNextChest, "AddNextChest", AddNextChestRequest, AddNextChestResponse, true) \
  X(AddChest, "AddChest", AddChestRequest, AddChestResponse, true) \
  X(AddExperience, "AddExp", AddExperienceRequest, AddExperienceResponse, true) \
  X(SubExperience, "SubExp", SubExperienceRequest, SubExperienceResponse, true) \
  X(AddHammers, "AddHammers", AddHammersRequest, AddHammersResponse, true) \
  X(SubHammers, "SubHammers", SubHammersRequest, SubHammersResponse, true) \
  X(AddBattlePoints, "AddBattlePoints", AddBattlePointsRequest, AddBattlePointsResponse, true) \
  X(SubBattlePoints, "SubBattlePoints", SubBattlePointsRequest, SubBattlePointsResponse, true) \
  X(AddTribalCoins, "AddTribalCoins", AddTribalCoinsRequest, AddTribalCoinsResponse, true) \
  X(AddEloRating, "AddEloRating", AddEloRatingRequest, AddEloRatingResponse, true) \
  X(SubTribalCoins, "SubTribalCoins", SubTribalCoinsRequest, SubTribalCoinsResponse, true) \
  X(AddGold, "AddGold", AddGoldRequest, AddGoldResponse, true) \
  X(SubGold, "SubGold", SubGoldRequest, SubGoldResponse, true)
#define TORVANE_META_ENDPOINTS_3(X) \
  X(AddGems, "AddGems", AddGemsRequest, AddGemsResponse, true) \
  X(SubGems, "SubGems", SubGemsRequest, SubGemsResponse, true) \
  X(SetChampionMetaDeck, "SetChampionMetaDeck", SetChampionMetaDeckRequest, SetChampionMetaDeckResponse, true) \
  X(SelectDefaultChampion, "SelectDefaultChampion", SelectDefaultChampionRequest, SelectDefaultChampionResponse, true) \
  X(UpgradeUnitLevel, "UpLevelUnit", UpgradeUnitLevelRequest, UpgradeUnitLevelResponse, true) \
  X(PurchaseDailyDeals, "PurchaseDailyDeals", PurchaseDailyDealsRequest, PurchaseDailyDealsResponse, true) \
  X(PurchaseSpecialOffer, "PurchaseSpecialOffer", BuySpecialOfferRequest, BuySpecialOfferResponse, true) \
  X(PurchaseCurrencies, "PurchaseCurrencies", PurchaseCurrenciesRequest, PurchaseCurrenciesResponse, true) \
  X(PurchaseCrate, "PurchaseCrate", PurchaseCrateRequest, PurchaseCrateResponse, true) \
  X(PurchaseIAP, "PurchaseIAP", PurchaseIAPRequest, PurchaseIAPResponse, true) \
  X(SelectFirstChampion, "SelectFirstChampion", SelectFirstChampionRequest, SelectFirstChampionResponse, true) \
  X(PlayerStartJourney, "PlayerStartJourney", PlayerStartJourneyRequest, PlayerStartJourneyResponse, true) \
  X(PlayerEndJourney, "PlayerEndJourney", PlayerEndJourneyRequest, PlayerEndJourneyResponse, true) \
  X(ClaimJourneyReward, "ClaimJourneyReward", ClaimJourneyRewardRequest, ClaimJourneyRewardResponse, true) \
  X(RegisterUser, "RegisterUser", RegisterUserRequest, RegisterUserResponse, false) \
  X(Login, "Login", LoginRequest, LoginResponse, false) \
  X(GetJourneyLeaderboards, "GetFullJourneyLeaderboard", JourneyLeaderboardRequest, JourneyLeaderboardResponse, true) \
  X(BuyTribe, "BuyTribe", BuyTribeRequest, BuyTribeResponse, true) \
  X(BuyPendingChest, "BuyPendingChest", BuyPendingChestRequest, BuyPendingChestResponse, true) \
  X(DeniedPendingChest, "DeniedPendingChests", DeniedPendingChestRequest, DeniedPendingChestResponse, true) \
  X(TestGetDailyDeals, "TestGetDailyDeals", TestGetDailyDealsRequest, TestGetDailyDealsResponse, true)
#define TORVANE_META_ENDPOINTS_4(X) \
  X(SelectDefaultTribe, "SelectDefaultTribe", SelectDefaultTribeRequest, SelectDefaultTribeResponse, true) \
  X(UpgradeUnitLevelDebug, "UpgradeUnitLevelDebug", UpgradeUnitLevelDebugRequest, UpgradeUnitLevelDebugResponse, true) \
  X(CompleteGameQuest, "CompleteGameQuest", CompleteGameQuestRequest, CompleteGameQuestResponse, true) \
  X(ChangePlayerName, "ChangePlayerName", ChangePlayerNameRequest, ChangePlayerNameResponse, true) \
  X(SpeedUpResearchMetaTechnology, "SpeedupResearch", SpeedUpResearchMetaTechnologyRequest, SpeedUpResearchMetaTechnologyResponse, true) \
  X(StartResearchMetaTechnology, "StartResearchMetaTechnology", StartResearchMetaTechnologyRequest, StartResearchMetaTechnologyResponse, true) \
  X(SpeedupUpgradeMetaBuilding, "SpeedupUpgradeMetaBuilding", SpeedupUpgradeMetaBuildingRequest, SpeedupUpgradeMetaBuildingResponse, true) \
  X(ForceUpdateGameQuest, "ForceUpdateGameQuest", ClearAndUpdateGameQuestsRequest, ClearAndUpdateGameQuestsResponse, true) \
  X(UpdateGameQuestStatus, "UpdateGameQuestStatus", UpdateGameQuestStatusRequest, UpdateGameQuestStatusResponse, true) \
  X(RetributionLandAttack, "RetributionLandAttack", RetributionLandAttackRequest, RetributionLandAttackResponse, true) \
  X(SynchronizedPlayerMessage, "SynchronizedPlayerMessage", SynchronizedPlayerMessageRequest, SynchronizedPlayerMessageResponse, true) \
  X(CheatUpgradeMetaBuilding, "CheatUpgradeMetaBuilding", UpgradeMetaBuildingRequest, UpgradeMetaBuildingResponse, true) \
  X(SetTestAttackButton, "SetTestAttackLand", SetTestAttackLandRequest, SetTestAttackLandResponse, true) \
  X(ClaimAdsRewardRequest, "ClaimAdsRewardRequest", ClaimAdsRewardRequest, ClaimAdsRewardResponse, true) \
  X(SetUnitLevel, "SetUnitLevel", SetUnitLevelRequest, SetUnitLevelResponse, true) \
  X(StartQuickPvpGame, "StartQuickPvpGame", StartQuickGameRequest, StartQuickGameResponse, true) \
  X(GetLobbyStatus, "GetLobbyStatus", GetLobbyStatusRequest, GetLobbyStatusResponse, true) \
  X(GetRoomStatus, "GetRoomStatus", GetRoomStatusRequest, GetRoomStatusResponse, true) \
  X(JoinToRoom, "JoinToPvpRoom", JoinToRoomRequest, JoinToRoomPvpResponse, true) \
  X(CreateRoom, "CreatePvpRoom", CreatePvpRoomRequest, CreatePvpRoomResponse, true)
// clang-format on
