#pragma once
// Shop purchases, in-app purchases, selections and unit levels.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta_wire/WireBase.h"

namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities {

enum class TypeIAPShopEnum : std::int32_t { None = 0, GooglePlay = 1, AppleStore = 2 };
enum class BuyChampionResultEnum : std::int32_t { None = 0, Ok = 1, NetworkError = 2, NoScrolls = 3, CheckIAPError = 4, AllChampionsPurchased = 5, UnitNotChampion = 6, ChampionPurchased = 7, NonTypeChampion = 8, ExistFirstChampion = 9 };
enum class ResultSetChampionMetaDeckEnum : std::int32_t { None = 0, Ok = 1, ManyUnits = 2 };
enum class BuyRankChampionResultEnum : std::int32_t { None = 0, Ok = 1, NoneChampion = 2, UnitNoChampion = 3, NoScrolls = 4, ExistChampion = 5 };
enum class BuyRankRewardResultEnum : std::int32_t { None = 0, Ok = 1, ExistReward = 2, NoRankReward = 3, Error = 4 };
enum class BuyRankTribeResultEnum : std::int32_t { None = 0, Ok = 1, NoneTribe = 2, NoScrolls = 3, ExistTribe = 4 };
enum class BuyGoldenAgeResultEnum : std::int32_t { None = 0, Ok = 1, PlayfabError = 2, IAPError = 3 };

class BuyTribeRequest : public BaseRequest {
 public:
  ServerClientDataEntities::TribesEnum TypeTribe = ServerClientDataEntities::TribesEnum::Non;
  bool AllowSpendGems = false;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("TypeTribe", &BuyTribeRequest::TypeTribe);
    v.Field("AllowSpendGems", &BuyTribeRequest::AllowSpendGems);
  }
};
TORVANE_RECORD(BuyTribeRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.BuyTribeRequest", "Torvane.CommonsEntity");

class BuyTribeResponse : public BaseMetaResponse {
 public:
  Ptr<ServerClientDataEntities::PlayerMeta> PM;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("PM", &BuyTribeResponse::PM);
  }
};
TORVANE_RECORD(BuyTribeResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.BuyTribeResponse", "Torvane.CommonsEntity");

class PurchaseCrateRequest : public BaseRequest {
 public:
  ServerClientDataEntities::CrateTypeEnum CrateType{};
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("CrateType", &PurchaseCrateRequest::CrateType);
  }
};
TORVANE_RECORD(PurchaseCrateRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.PurchaseCrateRequest", "Torvane.CommonsEntity");

class PurchaseCrateResponse : public BaseMetaResponse {
 public:
  Ptr<ServerClientDataEntities::PlayerMeta> PM;
  Ptr<ServerClientDataEntities::AppliedMetaReward> AMR;
  Ptr<ServerClientDataEntities::Crate> IssuedCrate;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("PM", &PurchaseCrateResponse::PM);
    v.Field("AMR", &PurchaseCrateResponse::AMR);
    v.Field("IssuedCrate", &PurchaseCrateResponse::IssuedCrate);
  }
};
TORVANE_RECORD(PurchaseCrateResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.PurchaseCrateResponse", "Torvane.CommonsEntity");

class PurchaseCurrenciesRequest : public BaseRequest {
 public:
  std::string IdCurrencies;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("IdCurrencies", &PurchaseCurrenciesRequest::IdCurrencies);
  }
};
TORVANE_RECORD(PurchaseCurrenciesRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.PurchaseCurrenciesRequest", "Torvane.CommonsEntity");

class PurchaseCurrenciesResponse : public BaseMetaResponse {
 public:
  Ptr<ServerClientDataEntities::PlayerMeta> PM;
  Ptr<ServerClientDataEntities::AppliedMetaReward> AMR;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("PM", &PurchaseCurrenciesResponse::PM);
    v.Field("AMR", &PurchaseCurrenciesResponse::AMR);
  }
};
TORVANE_RECORD(PurchaseCurrenciesResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.PurchaseCurrenciesResponse", "Torvane.CommonsEntity");

class PurchaseDailyDealsRequest : public BaseRequest {
 public:
  Common::Guid IdDD;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("IdDD", &PurchaseDailyDealsRequest::IdDD);
  }
};
TORVANE_RECORD(PurchaseDailyDealsRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.PurchaseDailyDealsRequest", "Torvane.CommonsEntity");

class PurchaseDailyDealsResponse : public BaseMetaResponse {
 public:
  Ptr<ServerClientDataEntities::PlayerMeta> PM;
  Ptr<ServerClientDataEntities::AppliedMetaReward> AMR;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("PM", &PurchaseDailyDealsResponse::PM);
    v.Field("AMR", &PurchaseDailyDealsResponse::AMR);
  }
};
TORVANE_RECORD(PurchaseDailyDealsResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.PurchaseDailyDealsResponse", "Torvane.CommonsEntity");

class BuySpecialOfferRequest : public BaseRequest {
 public:
  std::string IdSpecialOffer;
  // The store's signed receipt of the offer's purchase, checked by the server as for
  // PurchaseIAP.
  std::string SignStr;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("IdSpecialOffer", &BuySpecialOfferRequest::IdSpecialOffer);
    v.Field("SignStr", &BuySpecialOfferRequest::SignStr);
  }
};
TORVANE_RECORD(BuySpecialOfferRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.BuySpecialOfferRequest", "Torvane.CommonsEntity");

class BuySpecialOfferResponse : public BaseMetaResponse {
 public:
  Ptr<ServerClientDataEntities::PlayerMeta> PlayerMeta;
  Ptr<ServerClientDataEntities::MetaReward> Reward;
  Ptr<ServerClientDataEntities::AppliedMetaReward> AppliedMetaReward;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("PlayerMeta", &BuySpecialOfferResponse::PlayerMeta);
    v.Field("Reward", &BuySpecialOfferResponse::Reward);
    v.Field("AppliedMetaReward", &BuySpecialOfferResponse::AppliedMetaReward);
  }
};
TORVANE_RECORD(BuySpecialOfferResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.BuySpecialOfferResponse", "Torvane.CommonsEntity");

class PurchaseIAPRequest : public BaseRequest {
 public:
  std::string IdIAP;
  ServerClientDataEntities::TypeIAPShopEnum TypeStore{};
  std::string SignStr;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("IdIAP", &PurchaseIAPRequest::IdIAP);
    v.Field("TypeStore", &PurchaseIAPRequest::TypeStore);
    v.Field("SignStr", &PurchaseIAPRequest::SignStr);
  }
};
TORVANE_RECORD(PurchaseIAPRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.PurchaseIAPRequest", "Torvane.CommonsEntity");

class PurchaseIAPResponse : public BaseMetaResponse {
 public:
  Ptr<ServerClientDataEntities::PlayerMeta> PM;
  Ptr<ServerClientDataEntities::AppliedMetaReward> MainReward;
  Ptr<ServerClientDataEntities::AppliedMetaReward> BonusReward;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("PM", &PurchaseIAPResponse::PM);
    v.Field("MainReward", &PurchaseIAPResponse::MainReward);
    v.Field("BonusReward", &PurchaseIAPResponse::BonusReward);
  }
};
TORVANE_RECORD(PurchaseIAPResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.PurchaseIAPResponse", "Torvane.CommonsEntity");

class TestGetDailyDealsRequest : public BaseRequest {
 public:
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
  }
};
TORVANE_RECORD(TestGetDailyDealsRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.TestGetDailyDealsRequest", "Torvane.CommonsEntity");

class TestGetDailyDealsResponse : public BaseMetaResponse {
 public:
  Ptr<ServerClientDataEntities::DailyDealsEntity> Result;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &TestGetDailyDealsResponse::Result);
  }
};
TORVANE_RECORD(TestGetDailyDealsResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.TestGetDailyDealsResponse", "Torvane.CommonsEntity");

class SelectDefaultTribeRequest : public BaseRequest {
 public:
  ServerClientDataEntities::TribesEnum TypeTribe = ServerClientDataEntities::TribesEnum::Non;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("TypeTribe", &SelectDefaultTribeRequest::TypeTribe);
  }
};
TORVANE_RECORD(SelectDefaultTribeRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SelectDefaultTribeRequest", "Torvane.CommonsEntity");

class SelectDefaultTribeResponse : public BaseMetaResponse {
 public:
  bool Result = false;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &SelectDefaultTribeResponse::Result);
  }
};
TORVANE_RECORD(SelectDefaultTribeResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SelectDefaultTribeResponse", "Torvane.CommonsEntity");

class UpgradeUnitLevelRequest : public BaseRequest {
 public:
  ServerClientDataEntities::UnitTypeEnum TypeUnit = ServerClientDataEntities::UnitTypeEnum::None;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("TypeUnit", &UpgradeUnitLevelRequest::TypeUnit);
  }
};
TORVANE_RECORD(UpgradeUnitLevelRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.UpgradeUnitLevelRequest", "Torvane.CommonsEntity");

class UpgradeUnitLevelResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultCommonEnum Result{};
  Ptr<ServerClientDataEntities::PlayerMeta> MetaData;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &UpgradeUnitLevelResponse::Result);
    v.Field("MetaData", &UpgradeUnitLevelResponse::MetaData);
  }
};
TORVANE_RECORD(UpgradeUnitLevelResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.UpgradeUnitLevelResponse", "Torvane.CommonsEntity");

class UpgradeUnitLevelDebugRequest : public BaseRequest {
 public:
  ServerClientDataEntities::UnitTypeEnum TypeUnit = ServerClientDataEntities::UnitTypeEnum::None;
  bool DebugDowngrade = false;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("TypeUnit", &UpgradeUnitLevelDebugRequest::TypeUnit);
    v.Field("DebugDowngrade", &UpgradeUnitLevelDebugRequest::DebugDowngrade);
  }
};
TORVANE_RECORD(UpgradeUnitLevelDebugRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.UpgradeUnitLevelDebugRequest", "Torvane.CommonsEntity");

class UpgradeUnitLevelDebugResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultCommonEnum Result{};
  Ptr<ServerClientDataEntities::PlayerMeta> MetaData;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &UpgradeUnitLevelDebugResponse::Result);
    v.Field("MetaData", &UpgradeUnitLevelDebugResponse::MetaData);
  }
};
TORVANE_RECORD(UpgradeUnitLevelDebugResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.UpgradeUnitLevelDebugResponse", "Torvane.CommonsEntity");

class SetUnitLevelRequest : public BaseRequest {
 public:
  std::int32_t Level = 0;
  ServerClientDataEntities::UnitTypeEnum UnitType = ServerClientDataEntities::UnitTypeEnum::None;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("Level", &SetUnitLevelRequest::Level);
    v.Field("UnitType", &SetUnitLevelRequest::UnitType);
  }
};
TORVANE_RECORD(SetUnitLevelRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.NetworkEntities.SetUnitLevelRequest", "Torvane.CommonsEntity");

class SetUnitLevelResponse : public BaseMetaResponse {
 public:
  Ptr<ServerClientDataEntities::PlayerMeta> PlayerMeta;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("PlayerMeta", &SetUnitLevelResponse::PlayerMeta);
  }
};
TORVANE_RECORD(SetUnitLevelResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.NetworkEntities.SetUnitLevelResponse", "Torvane.CommonsEntity");

class SelectDefaultChampionRequest : public BaseRequest {
 public:
  ServerClientDataEntities::UnitTypeEnum TypeChampion = ServerClientDataEntities::UnitTypeEnum::None;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("TypeChampion", &SelectDefaultChampionRequest::TypeChampion);
  }
};
TORVANE_RECORD(SelectDefaultChampionRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SelectDefaultChampionRequest", "Torvane.CommonsEntity");

class SelectDefaultChampionResponse : public BaseMetaResponse {
 public:
  bool Result = false;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &SelectDefaultChampionResponse::Result);
  }
};
TORVANE_RECORD(SelectDefaultChampionResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SelectDefaultChampionResponse", "Torvane.CommonsEntity");

class SelectFirstChampionRequest : public BaseRequest {
 public:
  ServerClientDataEntities::UnitTypeEnum TypeChampion = ServerClientDataEntities::UnitTypeEnum::None;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("TypeChampion", &SelectFirstChampionRequest::TypeChampion);
  }
};
TORVANE_RECORD(SelectFirstChampionRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SelectFirstChampionRequest", "Torvane.CommonsEntity");

class SelectFirstChampionResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::BuyChampionResultEnum Result{};
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &SelectFirstChampionResponse::Result);
  }
};
TORVANE_RECORD(SelectFirstChampionResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SelectFirstChampionResponse", "Torvane.CommonsEntity");

class SetChampionMetaDeckRequest : public BaseRequest {
 public:
  std::optional<std::vector<ServerClientDataEntities::UnitTypeEnum>> ListChampions;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("ListChampions", &SetChampionMetaDeckRequest::ListChampions);
  }
};
TORVANE_RECORD(SetChampionMetaDeckRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SetChampionMetaDeckRequest", "Torvane.CommonsEntity");

class SetChampionMetaDeckResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::ResultSetChampionMetaDeckEnum Result{};
  Ptr<ServerClientDataEntities::PlayerMeta> PlayerMeta;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &SetChampionMetaDeckResponse::Result);
    v.Field("PlayerMeta", &SetChampionMetaDeckResponse::PlayerMeta);
  }
};
TORVANE_RECORD(SetChampionMetaDeckResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SetChampionMetaDeckResponse", "Torvane.CommonsEntity");

class SelectFirstTribeRequest : public BaseRequest {
 public:
  ServerClientDataEntities::TribesEnum TypeTribe = ServerClientDataEntities::TribesEnum::Non;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("TypeTribe", &SelectFirstTribeRequest::TypeTribe);
  }
};
TORVANE_RECORD(SelectFirstTribeRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SelectFirstTribeRequest", "Torvane.CommonsEntity");

class SelectFirstTribeResponse : public BaseMetaResponse {
 public:
  Ptr<ServerClientDataEntities::PlayerMeta> PM;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("PM", &SelectFirstTribeResponse::PM);
  }
};
TORVANE_RECORD(SelectFirstTribeResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.SelectFirstTribeResponse", "Torvane.CommonsEntity");

class BuyChampionRequest : public BaseRequest {
 public:
  ServerClientDataEntities::UnitTypeEnum TypeChampion = ServerClientDataEntities::UnitTypeEnum::None;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("TypeChampion", &BuyChampionRequest::TypeChampion);
  }
};
TORVANE_RECORD(BuyChampionRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.BuyChampionRequest", "Torvane.CommonsEntity");

class BuyChampionResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::BuyChampionResultEnum Result{};
  ServerClientDataEntities::UnitTypeEnum TypeChampion = ServerClientDataEntities::UnitTypeEnum::None;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &BuyChampionResponse::Result);
    v.Field("TypeChampion", &BuyChampionResponse::TypeChampion);
  }
};
TORVANE_RECORD(BuyChampionResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.BuyChampionResponse", "Torvane.CommonsEntity");

class BuyRankChampionRequest : public BaseRequest {
 public:
  ServerClientDataEntities::UnitTypeEnum TypeChampion = ServerClientDataEntities::UnitTypeEnum::None;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("TypeChampion", &BuyRankChampionRequest::TypeChampion);
  }
};
TORVANE_RECORD(BuyRankChampionRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.BuyRankChampionRequest", "Torvane.CommonsEntity");

class BuyRankChampionResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::BuyRankChampionResultEnum Result{};
  Ptr<ServerClientDataEntities::PlayerMeta> PM;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &BuyRankChampionResponse::Result);
    v.Field("PM", &BuyRankChampionResponse::PM);
  }
};
TORVANE_RECORD(BuyRankChampionResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.BuyRankChampionResponse", "Torvane.CommonsEntity");

class BuyRankRewardRequest : public BaseRequest {
 public:
  std::string KeyReward;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("KeyReward", &BuyRankRewardRequest::KeyReward);
  }
};
TORVANE_RECORD(BuyRankRewardRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.BuyRankRewardRequest", "Torvane.CommonsEntity");

class BuyRankRewardResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::BuyRankRewardResultEnum Result{};
  Ptr<ServerClientDataEntities::MetaReward> Reward;
  Ptr<ServerClientDataEntities::PlayerMeta> PM;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &BuyRankRewardResponse::Result);
    v.Field("Reward", &BuyRankRewardResponse::Reward);
    v.Field("PM", &BuyRankRewardResponse::PM);
  }
};
TORVANE_RECORD(BuyRankRewardResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.BuyRankRewardResponse", "Torvane.CommonsEntity");

class BuyRankTribeRequest : public BaseRequest {
 public:
  ServerClientDataEntities::TribesEnum TypeTribe = ServerClientDataEntities::TribesEnum::Non;
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
    v.Field("TypeTribe", &BuyRankTribeRequest::TypeTribe);
  }
};
TORVANE_RECORD(BuyRankTribeRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.BuyRankTribeRequest", "Torvane.CommonsEntity");

class BuyRankTribeResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::BuyRankTribeResultEnum Result{};
  Ptr<ServerClientDataEntities::PlayerMeta> PM;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &BuyRankTribeResponse::Result);
    v.Field("PM", &BuyRankTribeResponse::PM);
  }
};
TORVANE_RECORD(BuyRankTribeResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.BuyRankTribeResponse", "Torvane.CommonsEntity");

class BuyGoldenAgeRequest : public BaseRequest {
 public:
  template <class V>
  static void Reflect(V& v) {
    BaseRequest::Reflect(v);
  }
};
TORVANE_RECORD(BuyGoldenAgeRequest, BaseRequest, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.BuyGoldenAgeRequest", "Torvane.CommonsEntity");

class BuyGoldenAgeResponse : public BaseMetaResponse {
 public:
  ServerClientDataEntities::BuyGoldenAgeResultEnum Result{};
  Common::DateTime DateStart;
  template <class V>
  static void Reflect(V& v) {
    BaseMetaResponse::Reflect(v);
    v.Field("Result", &BuyGoldenAgeResponse::Result);
    v.Field("DateStart", &BuyGoldenAgeResponse::DateStart);
  }
};
TORVANE_RECORD(BuyGoldenAgeResponse, BaseMetaResponse, "Torvane.CommonsEntity.NetworkCommunication.ServerClientDataEntities.BuyGoldenAgeResponse", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities
