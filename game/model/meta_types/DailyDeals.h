#pragma once
// Today's shop deals and the rewarded-ad views per placement, as the profile carries them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/DateTime.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/RankIdEnum.h"
#include "model/meta_types/MetaReward.h"
#include "model/meta_types/Price.h"

namespace Torvane::CommonsEntity::MetaGame::DailyDeals {

class DailyDealsEntityItem {
 public:
  Common::Guid Id;
  std::shared_ptr<MetaReward> Reward = Common::IO::Serialize::MakeRecord<MetaReward>();
  std::shared_ptr<Price> PriceDeal = Common::IO::Serialize::MakeRecord<Price>();
  bool IsBought = false;
  // The ad placement that pays for the deal; none or empty for a deal not paid by an ad.
  std::optional<std::string> PlacementId;

  // The deal is paid by watching the rewarded ad of its placement.
  bool IsFreeForAds() const { return PlacementId.has_value() && !PlacementId->empty(); }

  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &DailyDealsEntityItem::Id);
    v.Field("Reward", &DailyDealsEntityItem::Reward);
    v.Field("PriceDeal", &DailyDealsEntityItem::PriceDeal);
    v.Field("IsBought", &DailyDealsEntityItem::IsBought);
    v.Field("PlacementId", &DailyDealsEntityItem::PlacementId);
  }
};
TORVANE_RECORD(DailyDealsEntityItem, void, "Torvane.CommonsEntity.MetaGame.DailyDeals.DailyDealsEntityItem",
               "Torvane.CommonsEntity");

class DailyDealsEntity {
 public:
  Common::DateTime DateStart;
  Common::DateTime DateEnd;
  std::shared_ptr<DailyDealsEntityItem> FreeDeal = Common::IO::Serialize::MakeRecord<DailyDealsEntityItem>();
  std::vector<std::shared_ptr<DailyDealsEntityItem>> AdsDeals;
  std::vector<std::shared_ptr<DailyDealsEntityItem>> Deals;
  RankSystem::RankIdEnum PlayerRank = RankSystem::RankIdEnum::None;

  template <class V>
  static void Reflect(V& v) {
    v.Field("DateStart", &DailyDealsEntity::DateStart);
    v.Field("DateEnd", &DailyDealsEntity::DateEnd);
    v.Field("FreeDeal", &DailyDealsEntity::FreeDeal);
    v.Field("AdsDeals", &DailyDealsEntity::AdsDeals);
    v.Field("Deals", &DailyDealsEntity::Deals);
    v.Field("PlayerRank", &DailyDealsEntity::PlayerRank);
  }
};
TORVANE_RECORD(DailyDealsEntity, void, "Torvane.CommonsEntity.MetaGame.DailyDeals.DailyDealsEntity",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::MetaGame::DailyDeals

namespace Torvane::CommonsEntity::MetaGame::AdsViewed {

// The views of one rewarded-ad placement.
class PlacementViewedInfo {
 public:
  std::int32_t TotalViewedCount = 0;
  // Views on the day of the last view.
  std::int32_t LastDayViewed = 0;
  Common::DateTime LastTimeViewed;

  template <class V>
  static void Reflect(V& v) {
    v.Field("TotalViewedCount", &PlacementViewedInfo::TotalViewedCount);
    v.Field("LastDayViewed", &PlacementViewedInfo::LastDayViewed);
    v.Field("LastTimeViewed", &PlacementViewedInfo::LastTimeViewed);
  }
};
TORVANE_RECORD(PlacementViewedInfo, void, "Torvane.CommonsEntity.MetaGame.AdsViewed.PlacementViewedInfo",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::MetaGame::AdsViewed
