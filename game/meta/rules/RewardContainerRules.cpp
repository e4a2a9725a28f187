/*
 * Makes weighted random choices and uses them to fill chest and crate rewards. A fill turns the
 * player's rating into a rank, looks up that rank's settings, draws the plain amounts, adds the
 * predefined reward and lets ShardDistribution choose the unit shards. That class first decides
 * how many shards and how many unit kinds each tier gets, then asks UnitTieredDistribution for the
 * units. Because the draws share one random source, adding, dropping or moving one shifts the
 * results of those after it.
 */
#include "meta/rules/RewardContainerRules.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "app_base/RandomGenerator.h"
#include "data_keepers/Guid.h"
#include "meta/rules/Lists.h"
#include "meta/rules/ProfileRules.h"
#include "model/meta_types/RankCalculatorRules.h"

namespace Torvane::Meta::Rules {

using Core::RandomGenerator;
using CommonsEntity::GameSettings::TableRangedAttribute;

namespace {
// An absent range counts as 0 and takes no sample, so whether a range is configured also affects
// the draws that follow.
std::int32_t Draw(const std::shared_ptr<TableRangedAttribute>& range) { return range ? range->GetCurrentRandomValue() : 0; }

// Ties go to the even number: 5 at factor 0.5 is 2.5 and gives 2, while 7 gives 3.5 and so 4.
std::int32_t Scaled(std::int32_t value, double factor) {
  // Half to the even neighbour (the default rounding mode), then into the 32-bit range.
  const double r = std::nearbyint(static_cast<double>(value) * factor);
  // Clamped before the cast, because converting a double outside the 32-bit range is undefined.
  return static_cast<std::int32_t>(std::clamp(r, -2147483648.0, 2147483647.0));
}

// A key that is present with an empty pointer fails like a missing one, so callers may dereference
// the result. The reference points into the table and lasts only as long as its entry.
template <class Table, class Key>
const auto& Required(const Table& table, const Key& key, const char* what) {
  const auto* found = table.Find(key);
  if (found == nullptr || !*found) throw std::out_of_range(std::string("The container settings lack the ") + what);
  return *found;
}
}  // namespace

UnitTypeEnum UnitDistribution::GetRandomUnit(const UnitWeights& weights) {
  const std::int64_t total = GetTotalWeight(weights);
  UnitTypeEnum last = UnitTypeEnum::None;
  // The draw takes its sample also when every weight is 0 or there is no unit (r is then 0 and
  // no unit qualifies), so the draws after it see the same seeded sequence whatever the weights.
  const auto r = static_cast<std::int64_t>(
      RandomGenerator::GetRandom(static_cast<std::int32_t>(std::clamp<std::int64_t>(total, 0, INT32_MAX))));
  std::int64_t sum = 0;
  for (const auto& [unit, weight] : weights) {
    sum += weight;
    last = unit;
    // With weights 2 and 3, r of 0 or 1 takes the first unit and 2 to 4 the second. The strict
    // comparison passes over a leading weight of 0, since r = 0 is not below a sum of 0.
    if (r < sum) return unit;
  }
  return last;
}

// Summed in 64 bits, as several 32-bit weights together can exceed their own type.
std::int64_t UnitDistribution::GetTotalWeight(const UnitWeights& weights) {
  std::int64_t total = 0;
  for (const auto& [unit, weight] : weights) total += weight;
  return total;
}

UnitTieredDistribution::UnitTieredDistribution(UnitWeights weights, const UnitsGameSettings& units)
    : UnitDistribution(std::move(weights)) {
  // Walks the base class's member, because the parameter has already been moved from. A unit
  // lacking settings, meta settings or a level 1 attribute is left out of the tier tables but
  // stays in the base weights.
  for (const auto& [unit, weight] : unitsWithWeight_) {
    const auto* settings = units.Settings.Find(unit);
    if (settings == nullptr || !*settings || !(*settings)->MetaSettings) continue;
    const auto attribute = units.GetUnitAttribute(unit, 1);
    if (!attribute || !attribute->IsAvailablePlayer) continue;
    const std::int32_t tier = (*settings)->MetaSettings->Tier;
    UnitWeights* table = tiersRarity_.Find(tier);
    if (table == nullptr) table = &tiersRarity_.Set(tier, UnitWeights());
    table->Set(unit, weight);
  }
}

UnitTypeEnum UnitTieredDistribution::GetRandomUnit(std::int32_t tier) const {
  const UnitWeights* table = tiersRarity_.Find(tier);
  // A tier without a table gives None without taking a sample. A table is created only when a unit
  // goes into it, so an existing one is not empty.
  return table != nullptr ? UnitDistribution::GetRandomUnit(*table) : UnitTypeEnum::None;
}

std::int32_t UnitTieredDistribution::GetTierUnitsCount(std::int32_t tier) const {
  const UnitWeights* table = tiersRarity_.Find(tier);
  return table != nullptr ? static_cast<std::int32_t>(table->size()) : 0;
}

void TierDistribution::SetTypeProbabilities(float common, float rare, float epic, float legendary) {
  // Slot 0 is a filler that lets the tier number serve directly as the index.
  probabilities_ = {0.0f, common, rare, epic, legendary};
}

std::int32_t TierDistribution::GetRandomAvailableTier(const std::vector<std::int32_t>& tiers) const {
  std::vector<std::pair<std::int32_t, float>> weights;
  for (std::int32_t tier : tiers) {
    // The tiers are checked while the weights are collected, so an unsupported one fails before a
    // random sample is taken.
    if (tier < 1 || tier > 4) throw std::invalid_argument("Unsupported tier " + std::to_string(tier));
    weights.emplace_back(tier, probabilities_[static_cast<std::size_t>(tier)]);
  }
  return RandomGenerator::SelectGroupUsingProbability(weights);
}

// Builds the weight table once and draws from it repeatedly without removing anything, so the same
// kind can come up several times. If no unit qualifies, the result still has totalCount entries,
// each of kind None.
std::vector<std::shared_ptr<CommonsEntity::UnitInstance>> RaidUnitDistribution::Perform(
    std::int32_t totalCount, bool tribalUnitsForOwnTribe, std::int32_t tier0Weight, std::int32_t tier1Weight,
    std::int32_t tier2Weight, std::int32_t tier3Weight) {
  using CommonsEntity::CoreGame::UnitPathTypeEnum;
  using CommonsEntity::CoreGame::CoreGameEnums::UnitGroupEnum;
  UnitWeights weights;
  const UnitsGameSettings& units = *settings_.Units;
  for (const auto& [unit, settings] : units.Settings) {
    if (unit == UnitTypeEnum::None || unit == UnitTypeEnum::Mercenary || !settings || !settings->MetaSettings) continue;
    const auto& meta = *settings->MetaSettings;
    if (meta.Group != UnitGroupEnum::Common || !meta.AvailablePlayer) continue;
    const auto attribute = units.GetUnitAttribute(unit, 0);
    if (!attribute || attribute->UnitPathType != UnitPathTypeEnum::Land) continue;
    const bool ownTribe = std::any_of(meta.Tribes.begin(), meta.Tribes.end(),
                                      [&](auto tribe) { return Has(meta_.Tribes, tribe); });
    if (!tribalUnitsForOwnTribe && !ownTribe) continue;
    // Tiers other than 1, 2 and 3 share tier0Weight.
    const std::int32_t weight = meta.Tier == 1 ? tier1Weight : meta.Tier == 2 ? tier2Weight : meta.Tier == 3 ? tier3Weight : tier0Weight;
    weights.Set(unit, weight);
  }
  std::vector<std::shared_ptr<CommonsEntity::UnitInstance>> drawn;
  for (std::int32_t i = 0; i < totalCount; ++i) {
    auto unit = Common::IO::Serialize::MakeRecord<CommonsEntity::UnitInstance>();
    unit->TypeUnit = UnitDistribution::GetRandomUnit(weights);
    unit->Level = 0;
    unit->Id = Common::Guid::NewGuid();
    drawn.push_back(std::move(unit));
  }
  return drawn;
}

// The reward settings are held by reference and must outlive this object. Without a rarity table
// the weights are empty, so each pick gives None and Perform returns no shards.
ShardDistribution::ShardDistribution(const GameStateSettings& settings, const ContainerRewardRankSettings& reward,
                                     const ContainerRewardRankUnitsRarity* rarity)
    : reward_(reward), units_(rarity != nullptr ? rarity->Rarity : UnitWeights(), *settings.Units) {}

// Works in four steps: shards per tier, a chance of one extra shard per tier, unit kinds per tier,
// then a unit for each kind with its part of the shards. Index 0 of both arrays stays unused so
// that tiers 1 to 4 index directly.
std::vector<UnitTypeEnum> ShardDistribution::Perform() {
  std::array<std::int32_t, 5> shards{};
  std::array<std::int32_t, 5> types{};
  const std::int32_t total = Draw(reward_.TotalUnitShards);
  const std::int32_t rare = Draw(reward_.GuaranteedRare);
  const std::int32_t epic = Draw(reward_.GuaranteedEpic);
  const std::int32_t legendary = Draw(reward_.GuaranteedLegendary);
  // Common shards are what the guaranteed ones leave over: a total of 10 with 3 rare and 1 epic
  // gives 6. Guarantees above the total are kept in full and common stops at 0.
  shards[1] = std::max(0, total - rare - epic - legendary);
  shards[2] = rare;
  shards[3] = epic;
  shards[4] = legendary;
  const std::shared_ptr<TableRangedAttribute>* probabilities[] = {
      &reward_.CommonShardProbability, &reward_.RareShardProbability, &reward_.EpicShardProbability,
      &reward_.LegendaryShardProbability};
  for (int tier = 1; tier <= 4; ++tier) {
    const std::int32_t percent = Draw(*probabilities[tier - 1]);
    if (RandomGenerator::GotChance(percent)) ++shards[static_cast<std::size_t>(tier)];
  }
  std::int32_t withShards = 0;
  for (int tier = 1; tier <= 4; ++tier) withShards += shards[static_cast<std::size_t>(tier)] > 0 ? 1 : 0;
  // Raised to the number of tiers that have shards, because each of them takes one kind in the
  // next loop; left therefore cannot fall below 0 there.
  std::int32_t left = std::max(Draw(reward_.UnitShardTypes), withShards);
  for (int tier = 1; tier <= 4; ++tier) {
    if (shards[static_cast<std::size_t>(tier)] > 0) {
      types[static_cast<std::size_t>(tier)] = 1;
      --left;
    }
  }
  for (; left > 0; --left) {
    std::vector<std::pair<std::int32_t, float>> weights;
    // Tiers holding shards weigh the same and the others weigh 0, so a spare kind does not land on
    // a tier with nothing to share out.
    for (int tier = 1; tier <= 4; ++tier) weights.emplace_back(tier, types[static_cast<std::size_t>(tier)] > 0 ? 1.0f : 0.0f);
    ++types[static_cast<std::size_t>(RandomGenerator::SelectGroupUsingProbability(weights))];
  }
  std::vector<UnitTypeEnum> result;
  for (int tier = 1; tier <= 4; ++tier) {
    const std::int32_t s = shards[static_cast<std::size_t>(tier)];
    const std::int32_t k = types[static_cast<std::size_t>(tier)];
    if (s <= 0 || k <= 0) continue;
    for (std::int32_t type = 0; type < k; ++type) {
      // The last kind takes the remainder: 7 shards over 3 kinds split into 2, 2 and 3, and 2
      // shards over 3 kinds into 0, 0 and 2.
      const std::int32_t count = type + 1 < k ? s / k : s - (s / k) * (k - 1);
      // Drawn even when the count is 0, which keeps the number of picks equal to the number of
      // kinds. Two picks may return the same unit, so fewer distinct units than k can result.
      const UnitTypeEnum unit = units_.GetRandomUnit(tier);
      if (unit == UnitTypeEnum::None) continue;
      result.insert(result.end(), static_cast<std::size_t>(std::max(0, count)), unit);
    }
  }
  return result;
}

void RewardContainerRules::FillChestReward(CommonsEntity::RewardContainers::RewardContainer& container,
                                           const PlayerMeta& meta, CommonsEntity::RewardContainers::ChestType type) const {
  const RankIdEnum rank = MetaGame::RankCalculatorRules::GetRankLevelForELO(meta.EloRating, *settings_.Meta->Ranks);
  const auto& kind = Required(settings_.RewardsContainers->ChestSettings, type, "chest kind");
  // Both lookups finish before FillReward starts, so a missing kind or rank leaves the container
  // as it was.
  FillReward(container, rank, *Required(kind->Ranks, rank, "rank of the chest kind"), 1.0);
}

void RewardContainerRules::FillCrateReward(CommonsEntity::RewardContainers::RewardContainer& container,
                                           const PlayerMeta& meta, CommonsEntity::RewardContainers::CrateTypeEnum type) const {
  const RankIdEnum rank = MetaGame::RankCalculatorRules::GetRankLevelForELO(meta.EloRating, *settings_.Meta->Ranks);
  const auto& kind = Required(settings_.RewardsContainers->CrateSettings, type, "crate kind");
  FillReward(container, rank, *Required(kind->Ranks, rank, "rank of the crate kind"), 1.0);
}

// The four amounts are overwritten while shards are appended, so filling the same container twice
// replaces the gold but accumulates the shards. The factor scales only the four drawn amounts.
void RewardContainerRules::FillReward(CommonsEntity::RewardContainers::RewardContainer& container, RankIdEnum rank,
                                      const ContainerRewardRankSettings& rankSettings, double factor) const {
  if (!container.Reward) container.Reward = Common::IO::Serialize::MakeRecord<CommonsEntity::MetaGame::MetaReward>();
  auto& reward = *container.Reward;
  reward.Gold = Scaled(Draw(rankSettings.Gold), factor);
  reward.Gems = Scaled(Draw(rankSettings.Gems), factor);
  reward.Experience = Scaled(Draw(rankSettings.Experience), factor);
  reward.Hammers = Scaled(Draw(rankSettings.Hammer), factor);
  // Has to follow the assignments above, which would otherwise wipe out what it adds.
  if (rankSettings.PreDefinedReward) AddReward(reward, *rankSettings.PreDefinedReward);
  // Stays null when the rarity settings or the rank's entry are absent, which ShardDistribution
  // accepts.
  const ContainerRewardRankUnitsRarity* rarity = nullptr;
  if (settings_.RewardsContainers && settings_.RewardsContainers->UnitsRarity) {
    if (const auto* found = settings_.RewardsContainers->UnitsRarity->Ranks.Find(rank)) rarity = found->get();
  }
  ShardDistribution shards(settings_, rankSettings, rarity);
  const auto drawn = shards.Perform();
  reward.UnitShards.insert(reward.UnitShards.end(), drawn.begin(), drawn.end());
}

}  // namespace Torvane::Meta::Rules
