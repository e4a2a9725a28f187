#pragma once
// Weighted random choices of the meta rules (units by weight, units of a tier, tiers by
// probability, a raid's unit pool, the shards of a container) and the filling of chest and crate
// rewards from the container-reward settings of the player's rank. Every draw comes from the
// shared random source, in the order written here, so that the client and the meta server
// agree on a seeded stream.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "data_keepers/OrderedDictionary.h"
#include "model/meta_types/MetaReward.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/settings/ContainerRewardsSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitsGameSettings.h"

namespace Torvane::Meta::Rules {

using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using CommonsEntity::GameSettings::GameStateSettings;
using CommonsEntity::GameSettings::ContainerRewards::ContainerRewardRankSettings;
using CommonsEntity::GameSettings::ContainerRewards::ContainerRewardRankUnitsRarity;
using CommonsEntity::GameSettings::Units::UnitsGameSettings;
using CommonsEntity::MetaGame::PlayerMeta;
using CommonsEntity::RankSystem::RankIdEnum;
using UnitWeights = Common::DataKeepers::OrderedDictionary<UnitTypeEnum, std::int32_t>;

class UnitDistribution {
 public:
  explicit UnitDistribution(UnitWeights weights = {}) : unitsWithWeight_(std::move(weights)) {}
  UnitTypeEnum GetRandomUnit() const { return GetRandomUnit(unitsWithWeight_); }
  // r in 0..total-1, then the first unit whose running sum exceeds r; with no positive weight the
  // last unit walked (no draw); None for no units.
  static UnitTypeEnum GetRandomUnit(const UnitWeights& weights);
  static std::int64_t GetTotalWeight(const UnitWeights& weights);

 protected:
  UnitWeights unitsWithWeight_;
};

// The weights split by tier, keeping only units available to the player at level 1.
class UnitTieredDistribution : public UnitDistribution {
 public:
  UnitTieredDistribution(UnitWeights weights, const UnitsGameSettings& units);
  // A unit of the tier by weight; None when the tier has none.
  UnitTypeEnum GetRandomUnit(std::int32_t tier) const;
  std::int32_t GetTierUnitsCount(std::int32_t tier) const;

 private:
  Common::DataKeepers::OrderedDictionary<std::int32_t, UnitWeights> tiersRarity_;
};

class TierDistribution {
 public:
  void SetTypeProbabilities(float common, float rare, float epic, float legendary);
  // One of the tiers (1 to 4) by probability; another tier fails with "Unsupported tier N",
  // all-zero probabilities with "Wrong items probabilities.".
  std::int32_t GetRandomAvailableTier(const std::vector<std::int32_t>& tiers) const;

 private:
  std::array<float, 5> probabilities_{};
};

class RaidUnitDistribution {
 public:
  RaidUnitDistribution(const GameStateSettings& settings, const PlayerMeta& meta) : settings_(settings), meta_(meta) {}
  // `totalCount` level-0 units with new ids, drawn from the land units of the common group
  // (tribal units only of owned tribes unless `tribalUnitsForOwnTribe`).
  std::vector<std::shared_ptr<CommonsEntity::UnitInstance>> Perform(std::int32_t totalCount, bool tribalUnitsForOwnTribe,
                                                                  std::int32_t tier0Weight, std::int32_t tier1Weight,
                                                                  std::int32_t tier2Weight, std::int32_t tier3Weight);

 private:
  const GameStateSettings& settings_;
  const PlayerMeta& meta_;
};

class ShardDistribution {
 public:
  ShardDistribution(const GameStateSettings& settings, const ContainerRewardRankSettings& reward,
                    const ContainerRewardRankUnitsRarity* rarity);
  // One unit kind per shard.
  std::vector<UnitTypeEnum> Perform();

 private:
  const ContainerRewardRankSettings& reward_;
  UnitTieredDistribution units_;
};

class RewardContainerRules {
 public:
  explicit RewardContainerRules(const GameStateSettings& settings) : settings_(settings) {}
  // The rank of the player's rating, then the chest or crate kind's settings of that rank, with
  // factor 1; std::out_of_range when the settings lack the kind or the rank.
  void FillChestReward(CommonsEntity::RewardContainers::RewardContainer& container, const PlayerMeta& meta,
                       CommonsEntity::RewardContainers::ChestType type) const;
  void FillCrateReward(CommonsEntity::RewardContainers::RewardContainer& container, const PlayerMeta& meta,
                       CommonsEntity::RewardContainers::CrateTypeEnum type) const;
  // Gold, gems, experience and hammers drawn and scaled (half to even), the predefined reward
  // added, then the unit shards.
  void FillReward(CommonsEntity::RewardContainers::RewardContainer& container, RankIdEnum rank,
                  const ContainerRewardRankSettings& rankSettings, double factor) const;

 private:
  const GameStateSettings& settings_;
};

}  // namespace Torvane::Meta::Rules
