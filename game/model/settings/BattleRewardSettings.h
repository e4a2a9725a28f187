#pragma once
// What a finished match pays out by rank (read by the room server).
#include <cstdint>
#include <memory>

#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/RankIdEnum.h"
#include "model/settings/RangeEntity.h"
#include "model/settings/VersionSettingsData.h"

namespace Torvane::CommonsEntity::GameSettings::BattleReward {

using RankSystem::RankIdEnum;

// The reward of a single-player match at one rank.
class SingleBattleRewardSettingsItem {
 public:
  SingleBattleRewardSettingsItem();  // out of line: its owned records are made in one source, not in every caller
  std::shared_ptr<RangeEntity> Experience = std::make_shared<RangeEntity>(0, 0);
  std::shared_ptr<RangeEntity> BPP = std::make_shared<RangeEntity>(0, 0);

  template <class V>
  static void Reflect(V& v) {
    v.Field("Experience", &SingleBattleRewardSettingsItem::Experience);
    v.Field("BPP", &SingleBattleRewardSettingsItem::BPP);
  }
};
TORVANE_RECORD(SingleBattleRewardSettingsItem, void, "Torvane.CommonsEntity.GameSettings.BattleReward.SingleBattleRewardSettingsItem", "Torvane.CommonsEntity");

class SingleBattleRewardSettings {
 public:
  Common::DataKeepers::OrderedDictionary<RankIdEnum, std::shared_ptr<SingleBattleRewardSettingsItem>> Ranks;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Ranks", &SingleBattleRewardSettings::Ranks);
  }
};
TORVANE_RECORD(SingleBattleRewardSettings, void, "Torvane.CommonsEntity.GameSettings.BattleReward.SingleBattleRewardSettings", "Torvane.CommonsEntity");

// The reward of a multiplayer match at one rank.
class MultiplayerBattleRewardSettingsItem {
 public:
  MultiplayerBattleRewardSettingsItem();  // out of line: its owned records are made in one source, not in every caller
  std::shared_ptr<RangeEntity> Experience = std::make_shared<RangeEntity>(0, 0);
  std::shared_ptr<RangeEntity> BPP = std::make_shared<RangeEntity>(0, 0);
  std::int32_t PercentChampionShard = 0;
  std::shared_ptr<RangeEntity> TotalRaidUnits = std::make_shared<RangeEntity>(0, 0);
  std::int32_t PercentOfT1RaidUnits = 0;
  std::int32_t PercentOfT2RaidUnits = 0;
  std::int32_t PercentOfT3RaidUnits = 0;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Experience", &MultiplayerBattleRewardSettingsItem::Experience);
    v.Field("BPP", &MultiplayerBattleRewardSettingsItem::BPP);
    v.Field("PercentChampionShard", &MultiplayerBattleRewardSettingsItem::PercentChampionShard);
    v.Field("TotalRaidUnits", &MultiplayerBattleRewardSettingsItem::TotalRaidUnits);
    v.Field("PercentOfT1RaidUnits", &MultiplayerBattleRewardSettingsItem::PercentOfT1RaidUnits);
    v.Field("PercentOfT2RaidUnits", &MultiplayerBattleRewardSettingsItem::PercentOfT2RaidUnits);
    v.Field("PercentOfT3RaidUnits", &MultiplayerBattleRewardSettingsItem::PercentOfT3RaidUnits);
  }
};
TORVANE_RECORD(MultiplayerBattleRewardSettingsItem, void, "Torvane.CommonsEntity.GameSettings.BattleReward.MultiplayerBattleRewardSettingsItem", "Torvane.CommonsEntity");

class MultiplayerBattleRewardSettings {
 public:
  Common::DataKeepers::OrderedDictionary<RankIdEnum, std::shared_ptr<MultiplayerBattleRewardSettingsItem>> Ranks;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Ranks", &MultiplayerBattleRewardSettings::Ranks);
  }
};
TORVANE_RECORD(MultiplayerBattleRewardSettings, void, "Torvane.CommonsEntity.GameSettings.BattleReward.MultiplayerBattleRewardSettings", "Torvane.CommonsEntity");

// The battle reward part.
class BattleRewardSettings : public BaseGameSettings {
 public:
  BattleRewardSettings();  // out of line: its owned records are made in one source, not in every caller
  std::shared_ptr<BattleReward::SingleBattleRewardSettings> SingleBattleReward =
      Common::IO::Serialize::MakeRecord<BattleReward::SingleBattleRewardSettings>();
  std::shared_ptr<BattleReward::MultiplayerBattleRewardSettings> MultiplayerBattleReward =
      Common::IO::Serialize::MakeRecord<BattleReward::MultiplayerBattleRewardSettings>();

  template <class V>
  static void Reflect(V& v) {
    BaseGameSettings::Reflect(v);
    v.Field("SingleBattleReward", &BattleRewardSettings::SingleBattleReward);
    v.Field("MultiplayerBattleReward", &BattleRewardSettings::MultiplayerBattleReward);
  }
};
TORVANE_RECORD(BattleRewardSettings, BaseGameSettings, "Torvane.CommonsEntity.GameSettings.BattleReward.BattleRewardSettings", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::GameSettings::BattleReward

namespace Torvane::CommonsEntity::GameSettings::EloRating {

// How ratings move: rating factors and the league rating of each rank.
class EloRatingSettings : public BaseGameSettings {
 public:
  Common::DataKeepers::OrderedDictionary<std::int32_t, float> Factors;
  Common::DataKeepers::OrderedDictionary<RankSystem::RankIdEnum, std::int32_t> Leagues;

  template <class V>
  static void Reflect(V& v) {
    BaseGameSettings::Reflect(v);
    v.Field("Factors", &EloRatingSettings::Factors);
    v.Field("Leagues", &EloRatingSettings::Leagues);
  }
};
TORVANE_RECORD(EloRatingSettings, BaseGameSettings, "Torvane.CommonsEntity.GameSettings.EloRating.EloRatingSettings", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::GameSettings::EloRating
