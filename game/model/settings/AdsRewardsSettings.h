#pragma once
// The ads reward part: per ad placement one entry per player rank level.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/Record.h"
#include "model/meta_types/MetaReward.h"
#include "model/settings/VersionSettingsData.h"

namespace Torvane::CommonsEntity::GameSettings::AdsRewards {

// What one view of a placement gives at one rank level, and how often it may be watched.
class AdsRewardRankedItem {
 public:
  std::string PlacementId;
  std::shared_ptr<MetaGame::MetaReward> Reward;
  float Factor = 0.0f;
  std::int32_t MaxDayCount = 0;
  std::int32_t CooldownInMin = 0;
  std::int32_t Rank = 0;

  template <class V>
  static void Reflect(V& v) {
    v.Field("PlacementId", &AdsRewardRankedItem::PlacementId);
    v.Field("Reward", &AdsRewardRankedItem::Reward);
    v.Field("Factor", &AdsRewardRankedItem::Factor);
    v.Field("MaxDayCount", &AdsRewardRankedItem::MaxDayCount);
    v.Field("CooldownInMin", &AdsRewardRankedItem::CooldownInMin);
    v.Field("Rank", &AdsRewardRankedItem::Rank);
  }
};
TORVANE_RECORD(AdsRewardRankedItem, void, "Torvane.CommonsEntity.GameSettings.AdsRewards.AdsRewardRankedItem", "Torvane.CommonsEntity");

// The entries of one placement; rank level n (from 1) is at position n - 1.
class AdsRewardItem {
 public:
  std::vector<std::shared_ptr<AdsRewardRankedItem>> Items;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Items", &AdsRewardItem::Items);
  }
};
TORVANE_RECORD(AdsRewardItem, void, "Torvane.CommonsEntity.GameSettings.AdsRewards.AdsRewardItem", "Torvane.CommonsEntity");

// The ads reward part.
class AdsRewardsSettings : public BaseGameSettings {
 public:
  Common::DataKeepers::OrderedDictionary<std::string, std::shared_ptr<AdsRewardItem>> AdsSettings;

  template <class V>
  static void Reflect(V& v) {
    BaseGameSettings::Reflect(v);
    v.Field("AdsSettings", &AdsRewardsSettings::AdsSettings);
  }
};
TORVANE_RECORD(AdsRewardsSettings, BaseGameSettings, "Torvane.CommonsEntity.GameSettings.AdsRewards.AdsRewardsSettings", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::GameSettings::AdsRewards
