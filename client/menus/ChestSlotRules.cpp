/*
 * Works out a slot's view status from the pool, its chest and a given moment, and turns waits into
 * gem prices. Prices go through ConvertRules::SecondToGemsChest, fed either with the seconds left
 * or with the kind's full timeout. The caller supplies the moment and the settings; the one thing
 * written is the chest's Openned flag, in UpdateState.
 */
#include "menus/ChestSlotRules.h"

#include <cmath>
#include <limits>

#include "meta/rules/EconomyRules.h"

namespace Torvane::Quarn::View::Menus {

using CommonsEntity::RewardContainers::ChestType;
using CommonsEntity::RewardContainers::IsFreeFreeSpeedUpChest;
using Meta::Rules::ConvertRules;

ChestViewStatus ChestSlotRules::UpdateState(const ChestPool& pool, std::int32_t index, Chest& chest, Common::DateTime now) {
  // The order of the checks matters: a locked slot wins over whatever it holds, and an opened
  // chest over the pool's opening index.
  if (index >= pool.SlotCount.Get()) return ChestViewStatus::Locked;
  if (chest.Type == ChestType::EmptyChest) return ChestViewStatus::Empty;
  if (chest.Openned) return ChestViewStatus::ReadyToClaim;
  if (pool.OpeningChestIndex.Get() == index) {
    // Strict: at the exact unlock moment the chest is not yet marked.
    if (chest.UnlockTime < now) chest.Openned = true;
    return ChestViewStatus::Opening;
  }
  return pool.OpeningChestIndex.Get() == -1 ? ChestViewStatus::ReadyToOpen : ChestViewStatus::Waiting;
}

std::int32_t ChestSlotRules::SecondsLeft(const Chest& chest, Common::DateTime now) {
  const double seconds = (chest.UnlockTime - now).TotalSeconds();
  constexpr double kLow = static_cast<double>(std::numeric_limits<std::int32_t>::min());
  constexpr double kHigh = static_cast<double>(std::numeric_limits<std::int32_t>::max());
  // Written as a negation so that NaN also gives 0. A passed unlock time gives a negative count,
  // such as -5 when five seconds late.
  if (!(seconds > kLow && seconds < kHigh)) return 0;
  // The default rounding mode rounds halves to even.
  return static_cast<std::int32_t>(std::nearbyint(seconds));
}

std::int32_t ChestSlotRules::GetPriceForSpeedUpOpening(const Chest& chest, Common::DateTime now, const MetaGameSettings& meta) {
  if (IsFreeFreeSpeedUpChest(chest.Type)) return 0;
  return ConvertRules::SecondToGemsChest(SecondsLeft(chest, now), meta);
}

std::int32_t ChestSlotRules::GetPriceForForceOpening(const Chest& chest, const MetaGameSettings& meta,
                                                     const ContainerRewardsSettings& rewards) {
  if (IsFreeFreeSpeedUpChest(chest.Type)) return 0;
  return ConvertRules::SecondToGemsChest(rewards.GetChestTimeout(chest.Type), meta);
}

std::int32_t ChestSlotRules::GetPendingChestsCost(const ChestPool& pool, const MetaGameSettings& meta,
                                                  const ContainerRewardsSettings& rewards) {
  std::int32_t total = 0;
  for (const auto& chest : pool.PendingChests) {
    if (chest) total += ConvertRules::SecondToGemsChest(rewards.GetChestTimeout(chest->Type), meta);
  }
  return total;
}

}  // namespace Torvane::Quarn::View::Menus
