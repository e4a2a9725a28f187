// Weighted unit and tier draws, raid pools, shard splits and container rewards.
#include <gtest/gtest.h>

#include <map>

#include "app_base/RandomGenerator.h"
#include "meta/rules/RewardContainerRules.h"

namespace Torvane::Meta::Rules {
namespace {

using Common::IO::Serialize::MakeRecord;
using CommonsEntity::CoreGame::TribesEnum;
using CommonsEntity::GameSettings::TableRangedAttribute;
namespace GSU = CommonsEntity::GameSettings::Units;
namespace GSC = CommonsEntity::GameSettings::ContainerRewards;
namespace RS = CommonsEntity::RankSystem::Settings;

// Both ends of the range are v, so a roll from it can only give v and the tests below can expect
// exact amounts.
std::shared_ptr<TableRangedAttribute> Fixed(std::int32_t v) { return std::make_shared<TableRangedAttribute>(v, v); }

// A unit kind of the tier with one level row: land path, available to the player.
void AddUnit(UnitsGameSettings& units, UnitTypeEnum type, std::int32_t tier, std::vector<TribesEnum> tribes = {},
             bool land = true) {
  auto u = MakeRecord<GSU::UnitSettings>();
  u->MetaSettings->Tier = tier;
  u->MetaSettings->AvailablePlayer = true;
  u->MetaSettings->Group = CommonsEntity::CoreGame::CoreGameEnums::UnitGroupEnum::Common;
  u->MetaSettings->Tribes = std::move(tribes);
  auto row = MakeRecord<GSU::UnitLevelSettings>();
  row->Core->TypePath = land ? CommonsEntity::CoreGame::UnitPathTypeEnum::Land : CommonsEntity::CoreGame::UnitPathTypeEnum::Water;
  // Both entries hold the same row, so the land or water path is the same whichever of the two is
  // read.
  u->InitSettings = {row, row};
  units.Settings.Set(type, u);
}

// Checks the edges of the weighted draw: a zero weight beside a positive one, all weights zero,
// and no entries.
TEST(UnitDraws, WeightsZeroAndEmpty) {
  Core::RandomGenerator::Reinit(11);
  UnitWeights weights;
  weights.Set(UnitTypeEnum::Archer, 0);
  weights.Set(UnitTypeEnum::Spearman, 5);
  // The weights total 5 and all of it belongs to Spearman. Fifty draws give a wrongly chosen
  // Archer many chances to show up.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(UnitDistribution::GetRandomUnit(weights), UnitTypeEnum::Spearman);
  UnitWeights zero;
  zero.Set(UnitTypeEnum::Archer, 0);
  EXPECT_EQ(UnitDistribution::GetRandomUnit(zero), UnitTypeEnum::Archer) << "the last unit walked";
  // An empty table gives None and does not throw, so callers can meet None as a drawn unit.
  EXPECT_EQ(UnitDistribution::GetRandomUnit(UnitWeights()), UnitTypeEnum::None);
  // Each draw takes one sample of the seeded sequence, whatever the weights.
  for (const UnitWeights& drawn : {zero, UnitWeights(), weights}) {
    Core::RandomGenerator::Reinit(5);
    // This discarded draw stands in for the one sample GetRandomUnit must use up; the number after
    // it is the one to compare.
    Core::RandomGenerator::GetRandom(7);
    const std::int32_t expected = Core::RandomGenerator::GetRandom(1000);
    Core::RandomGenerator::Reinit(5);
    UnitDistribution::GetRandomUnit(drawn);
    // If a zero or empty table returned early without drawing, this call would give the first
    // number of the sequence, not the second, and later seeded results would shift. The slot count
    // in the message tells which table failed.
    EXPECT_EQ(Core::RandomGenerator::GetRandom(1000), expected) << drawn.SlotCount();
  }

  TierDistribution tiers;
  // The second argument is the probability of tier 2, the only one above zero here.
  tiers.SetTypeProbabilities(0.0f, 1.0f, 0.0f, 0.0f);
  EXPECT_EQ(tiers.GetRandomAvailableTier({1, 2, 3}), 2);
  // Tier 5 is outside the four probabilities, so the whole call is refused even though tier 1 is
  // valid.
  EXPECT_THROW(tiers.GetRandomAvailableTier({1, 5}), std::invalid_argument);
  EXPECT_ANY_THROW(tiers.GetRandomAvailableTier({1, 3})) << "every probability 0";
}

TEST(RaidPools, OnlyCommonLandUnitsOfOwnedTribesWeightedByTier) {
  Core::RandomGenerator::Reinit(3);
  GameStateSettings settings;
  AddUnit(*settings.Units, UnitTypeEnum::Spearman, 1, {TribesEnum::Europeans});
  AddUnit(*settings.Units, UnitTypeEnum::Archer, 4, {TribesEnum::Japanese});
  AddUnit(*settings.Units, UnitTypeEnum::Warrior, 4, {TribesEnum::Europeans});
  // Differs from Spearman only in its water path, so its absence below is due to the path.
  AddUnit(*settings.Units, UnitTypeEnum::Boat, 1, {TribesEnum::Europeans}, false);
  // Set up exactly like Spearman, so its absence below can only come from its kind.
  AddUnit(*settings.Units, UnitTypeEnum::Mercenary, 1, {TribesEnum::Europeans});
  PlayerMeta meta;
  meta.Tribes = {TribesEnum::Europeans};
  // Only the legendary Warrior has weight (tier 4 takes tier0Weight), and the Japanese Archer is
  // left out without the tribe (as is a unit of no tribe).
  RaidUnitDistribution raid(settings, meta);
  // With false, the pool is limited to the player's tribes. Spearman passes that filter but is
  // tier 1, whose weight is 0 here, so all 20 units must be Warrior.
  const auto own = raid.Perform(20, false, 1, 0, 0, 0);
  ASSERT_EQ(own.size(), 20u);
  for (const auto& u : own) {
    EXPECT_EQ(u->TypeUnit, UnitTypeEnum::Warrior);
    EXPECT_EQ(u->Level, 0);
    EXPECT_FALSE(u->Id.IsEmpty());
  }
  std::map<UnitTypeEnum, int> seen;
  // With true the tribe filter is off, and the second weight now lets tier 1 in. Over 200 draws,
  // both Archer and Spearman are practically certain to appear.
  for (const auto& u : raid.Perform(200, true, 1, 1, 0, 0)) ++seen[u->TypeUnit];
  EXPECT_GT(seen[UnitTypeEnum::Archer], 0) << "tribal units of any tribe";
  EXPECT_GT(seen[UnitTypeEnum::Spearman], 0);
  // Uses count because operator[] would insert the missing key.
  EXPECT_EQ(seen.count(UnitTypeEnum::Boat), 0u);
  EXPECT_EQ(seen.count(UnitTypeEnum::Mercenary), 0u);
}

// Gives one unit kind for each of tiers 1 to 3, all with rarity 1, and a rank whose amounts are
// fixed. Tests change rank first and then build a new ShardDistribution from it.
class ShardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Core::RandomGenerator::Reinit(5);
    AddUnit(*settings.Units, UnitTypeEnum::Spearman, 1);
    AddUnit(*settings.Units, UnitTypeEnum::Archer, 2);
    AddUnit(*settings.Units, UnitTypeEnum::Warrior, 3);
    for (UnitTypeEnum u : {UnitTypeEnum::Spearman, UnitTypeEnum::Archer, UnitTypeEnum::Warrior}) rarity.Rarity.Set(u, 1);
    // Warrior here is the rank, not the unit. The settings get a copy of rarity, so a later change
    // to the member would not reach them.
    settings.RewardsContainers->UnitsRarity->Ranks.Set(RankIdEnum::Warrior,
                                                       std::make_shared<GSC::ContainerRewardRankUnitsRarity>(rarity));
    rank.TotalUnitShards = Fixed(10);
    rank.GuaranteedRare = Fixed(3);
    rank.GuaranteedEpic = Fixed(2);
    rank.GuaranteedLegendary = Fixed(0);
    rank.UnitShardTypes = Fixed(1);
    rank.Gold = Fixed(5);
    rank.Gems = Fixed(7);
    rank.Experience = Fixed(4);
    rank.Hammer = Fixed(3);
  }
  std::map<UnitTypeEnum, int> Count(const std::vector<UnitTypeEnum>& shards) {
    std::map<UnitTypeEnum, int> n;
    for (UnitTypeEnum u : shards) ++n[u];
    return n;
  }
  GameStateSettings settings;
  GSC::ContainerRewardRankSettings rank;
  GSC::ContainerRewardRankUnitsRarity rarity;
};

// Of 10 shards, 3 are guaranteed rare (tier 2) and 2 epic (tier 3), which leaves 10 - 3 - 2 = 5
// for tier 1.
TEST_F(ShardsTest, GuaranteedTiersGetTheirShardsAndOneTypeEach) {
  ShardDistribution shards(settings, rank, &rarity);
  const auto n = Count(shards.Perform());
  EXPECT_EQ(n.at(UnitTypeEnum::Spearman), 5);
  EXPECT_EQ(n.at(UnitTypeEnum::Archer), 3);
  EXPECT_EQ(n.at(UnitTypeEnum::Warrior), 2);

  // Seven shards over three types: 2, 2 and 3 (a tier of one unit kind takes them all).
  rank.TotalUnitShards = Fixed(7);
  rank.GuaranteedRare = Fixed(0);
  rank.GuaranteedEpic = Fixed(0);
  rank.UnitShardTypes = Fixed(3);
  ShardDistribution seven(settings, rank, &rarity);
  // 7 / 3 is 2 with 1 left over; the total of 7 shows that the leftover shard is not lost.
  EXPECT_EQ(seven.Perform().size(), 7u);
  // A tier without unit kinds drops its shards.
  rank.GuaranteedLegendary = Fixed(4);
  // The total equals the legendary guarantee, so nothing is left for the other tiers, and the
  // fixture has no tier 4 unit to take the 4 shards.
  rank.TotalUnitShards = Fixed(4);
  rank.UnitShardTypes = Fixed(1);
  ShardDistribution dropped(settings, rank, &rarity);
  EXPECT_TRUE(dropped.Perform().empty());
}

TEST_F(ShardsTest, ContainerRewardsScaleHalfToEvenAndAddThePredefinedReward) {
  // Built before the chest and rank entries are added below, so FillChestReward has to see
  // settings as they are when it is called.
  RewardContainerRules rules(settings);
  CommonsEntity::RewardContainers::Chest chest;
  // A starting value that must vanish: FillReward replaces the gold, since adding would give 1001.
  chest.Reward->Gold = 999;
  rules.FillReward(chest, RankIdEnum::Warrior, rank, 0.5);
  EXPECT_EQ(chest.Reward->Gold, 2) << "2.5 to even";
  EXPECT_EQ(chest.Reward->Gems, 4) << "3.5 to even";
  EXPECT_EQ(chest.Reward->Experience, 2);
  EXPECT_EQ(chest.Reward->Hammers, 2) << "1.5 to even";
  EXPECT_EQ(chest.Reward->UnitShards.size(), 10u) << "the factor does not scale shards";

  rank.PreDefinedReward = MakeRecord<CommonsEntity::MetaGame::MetaReward>();
  rank.PreDefinedReward->Gold = 100;
  rank.PreDefinedReward->Champion = UnitTypeEnum::Hellion;
  auto box = MakeRecord<GSC::ContainerRewardSettings>();
  // The box stores a copy of rank, so the predefined reward has to be set before this line.
  box->Ranks.Set(RankIdEnum::Warrior, std::make_shared<GSC::ContainerRewardRankSettings>(rank));
  settings.RewardsContainers->ChestSettings.Set(CommonsEntity::RewardContainers::ChestType::GreatChest, box);
  auto warrior = MakeRecord<RS::RankSettings>();
  warrior->Id = RankIdEnum::Warrior;
  settings.Meta->Ranks->Ranks.Set(RankIdEnum::Warrior, warrior);
  PlayerMeta meta;
  CommonsEntity::RewardContainers::Chest great;
  rules.FillChestReward(great, meta, CommonsEntity::RewardContainers::ChestType::GreatChest);
  // The rolled 5, unscaled, plus the predefined 100.
  EXPECT_EQ(great.Reward->Gold, 105) << "Elo 0 takes the first rank";
  EXPECT_EQ(great.Reward->Champion, UnitTypeEnum::None) << "adding keeps the reward's own champion";
  // ArcaneChest has no entry in ChestSettings, and that lookup throws instead of leaving the
  // reward empty.
  EXPECT_THROW(rules.FillChestReward(great, meta, CommonsEntity::RewardContainers::ChestType::ArcaneChest), std::out_of_range);
}

}  // namespace
}  // namespace Torvane::Meta::Rules
