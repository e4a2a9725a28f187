/*
 * Rolls new chests and crates from the container settings and books a whole reward onto a profile.
 * Apply ties the rest together: currencies come first, then shards, owned things and raid units,
 * and last the chests and crates, so their contents are rolled against the profile as already
 * changed. What is skipped, already owned or cut off by a limit is missing from the returned
 * AppliedMetaReward. Only the profile in memory changes; storing it is left to the caller.
 */
#include "meta_server/ServerRewards.h"

#include <algorithm>
#include <limits>

#include "meta/rules/RewardContainerRules.h"

namespace Torvane::MetaServer {

using CommonsEntity::MetaGame::MetaReward;
using CommonsEntity::MetaGame::Rewards::AppliedMetaReward;

namespace {
// Adds in 64 bits, so the sum cannot overflow before it is clamped to 0 to 2147483647.
std::int32_t Plus(std::int32_t value, std::int64_t delta) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(static_cast<std::int64_t>(value) + delta, 0, std::numeric_limits<std::int32_t>::max()));
}
// Searches the list for an equal item before appending; the result tells Apply whether the player
// gained anything to report.
template <class List, class Item>
bool AddOnce(List& list, Item item) {
  if (std::find(list.begin(), list.end(), item) != list.end()) return false;
  list.push_back(item);
  return true;
}
// Lets 1 to 199 through; zero, negative and larger values are skipped by the callers.
bool ValidUnit(CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum unit) {
  auto v = static_cast<std::int32_t>(unit);
  return v > 0 && v < 200;
}
}  // namespace

std::shared_ptr<ServerRewards::Chest> ServerRewards::MakeChest(const PlayerMeta& meta, ChestType type) const {
  // The null travels on: PlaceChest answers false for it, and Apply then leaves the kind out of
  // its report.
  if (type == ChestType::EmptyChest || !settings_.RewardsContainers || !settings_.RewardsContainers->ChestSettings.Find(type))
    return nullptr;
  auto chest = std::make_shared<Chest>();
  chest->Id = Common::Guid::NewGuid();
  chest->Type = type;
  Meta::Rules::RewardContainerRules(settings_).FillChestReward(*chest, meta, type);
  return chest;
}

std::shared_ptr<ServerRewards::Crate> ServerRewards::MakeCrate(const PlayerMeta& meta, CrateTypeEnum type) const {
  if (type == CrateTypeEnum::None || !settings_.RewardsContainers || !settings_.RewardsContainers->CrateSettings.Find(type))
    return nullptr;
  auto crate = std::make_shared<Crate>();
  crate->Id = Common::Guid::NewGuid();
  crate->CrateType = type;
  Meta::Rules::RewardContainerRules(settings_).FillCrateReward(*crate, meta, type);
  return crate;
}

// A free slot holds a chest of type EmptyChest rather than null, so every index below SlotCount
// must yield an object.
std::int32_t ServerRewards::FreeSlot(const PlayerMeta& meta) {
  const auto& pool = *meta.Chests;
  for (std::int32_t slot = 0; slot < pool.SlotCount.Get(); ++slot)
    if (pool.GetChestAtIndex(slot)->Type == ChestType::EmptyChest) return slot;
  return -1;
}

bool ServerRewards::PlaceChest(PlayerMeta& meta, std::shared_ptr<Chest> chest, bool pendingWhenFull) {
  if (!chest) return false;
  std::int32_t slot = FreeSlot(meta);
  if (slot >= 0) return meta.Chests->SetChestAtIndex(slot, std::move(chest));
  if (!pendingWhenFull) return false;
  meta.Chests->PendingChests.Add(std::move(chest));
  return true;
}

std::int32_t ServerRewards::ChestSeconds(ChestType type) const {
  // A negative timeout, or settings without containers, counts as 0 seconds.
  return settings_.RewardsContainers ? std::max(0, settings_.RewardsContainers->GetChestTimeout(type)) : 0;
}

std::shared_ptr<AppliedMetaReward> ServerRewards::Apply(PlayerMeta& meta, const MetaReward& reward) const {
  auto applied = std::make_shared<AppliedMetaReward>();
  // Reports the real gain, not the offered one: a counter at 2147483600 offered 100 becomes
  // 2147483647 and reports 47. Zero and negative amounts are ignored, so a reward cannot take a
  // currency away.
  auto amount = [&](std::int32_t PlayerMeta::*member, std::int32_t AppliedMetaReward::*out, std::int32_t value) {
    if (value <= 0) return;
    std::int32_t before = meta.*member;
    meta.*member = Plus(before, value);
    // std::shared_ptr has no ->* operator, hence the plain pointer.
    applied.get()->*out = meta.*member - before;
  };
  amount(&PlayerMeta::Gold, &AppliedMetaReward::Gold, reward.Gold);
  amount(&PlayerMeta::Gems, &AppliedMetaReward::Gems, reward.Gems);
  amount(&PlayerMeta::Experience, &AppliedMetaReward::Experience, reward.Experience);
  amount(&PlayerMeta::Hammers, &AppliedMetaReward::Hammers, reward.Hammers);
  amount(&PlayerMeta::BattlePoints, &AppliedMetaReward::BattlePoints, reward.BattlePoints);
  amount(&PlayerMeta::TribalCoins, &AppliedMetaReward::TribalCoins, reward.TribalCoins);
  amount(&PlayerMeta::EloRating, &AppliedMetaReward::EloRating, reward.EloRating);
  // Each entry is one shard, so a unit listed twice gains two.
  for (auto unit : reward.UnitShards) {
    if (!ValidUnit(unit)) continue;
    meta.UnitShards->Add(unit, 1);
    meta.OnShardsAdd(unit);
    applied->UnitShards->push_back(unit);
  }
  for (auto unit : reward.ChampionShards) {
    if (!ValidUnit(unit)) continue;
    meta.ChampionShards->Add(unit, 1);
    applied->ChampionShards->push_back(unit);
  }
  if (ValidUnit(reward.Champion) && AddOnce(meta.Champions, reward.Champion)) applied->Champion = reward.Champion;
  if (reward.Tribe != CommonsEntity::CoreGame::TribesEnum::Non && AddOnce(meta.Tribes, reward.Tribe)) applied->Tribe = reward.Tribe;
  if (reward.Technology != CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum::None &&
      AddOnce(meta.Technologies, reward.Technology))
    applied->Technology = reward.Technology;
  if (!reward.RaidUnits.empty()) {
    std::vector<std::shared_ptr<CommonsEntity::UnitInstance>> units;
    for (const auto& unit : reward.RaidUnits) {
      if (!unit || !ValidUnit(unit->TypeUnit)) continue;
      // The reward's own units stay untouched; copies with new ids let the same reward be applied
      // again without two units sharing an id.
      auto copy = std::make_shared<CommonsEntity::UnitInstance>(*unit);
      copy->Id = Common::Guid::NewGuid();
      units.push_back(copy);
    }
    meta.RaidUnits->AddUnits(units);
    applied->RaidUnits->insert(applied->RaidUnits->end(), units.begin(), units.end());
  }
  for (auto type : reward.Chests) {
    // With pendingWhenFull set, a chest that finds the slots full goes to the pending ones and
    // still counts as applied.
    if (PlaceChest(meta, MakeChest(meta, type), true)) applied->ChestTypeList->push_back(type);
  }
  // A ready-made crate in the reward contributes only its kind; its contents are rolled anew by
  // MakeCrate.
  std::vector<CrateTypeEnum> crateTypes = reward.FixedCrate;
  for (const auto& crate : reward.Crates)
    if (crate) crateTypes.push_back(crate->CrateType);
  for (auto type : crateTypes) {
    if (auto crate = MakeCrate(meta, type)) {
      meta.Crates->Values.push_back(crate);
      // The list stays unset unless at least one crate was made.
      if (!applied->Crates) applied->Crates.emplace();
      applied->Crates->push_back(crate);
    }
  }
  return applied;
}

}  // namespace Torvane::MetaServer
