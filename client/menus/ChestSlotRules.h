#pragma once
// What a chest slot shows and what its chests cost, reckoned from the pool, the settings and a
// moment on the server clock. The slot row and the chest popups share these rules; the meta
// server prices the same waits with the same conversion (ConvertRules::SecondToGemsChest), so
// what the screen offers is what the server asks.
#include <cstdint>
#include <memory>

#include "data_keepers/serialize/DateTime.h"
#include "model/meta_types/Chest.h"
#include "model/settings/ContainerRewardsSettings.h"
#include "model/settings/MetaGameSettings.h"

namespace Torvane::Quarn::View::Menus {

// The values are stored and compared elsewhere: never renumber.
enum class ChestViewStatus : std::int32_t { Locked = 0, Empty = 1, Waiting = 2, ReadyToOpen = 3, Opening = 4, ReadyToClaim = 5 };

struct ChestSlotRules {
  using Chest = CommonsEntity::RewardContainers::Chest;
  using ChestPool = CommonsEntity::MetaGame::ChestPool;
  using MetaGameSettings = CommonsEntity::GameSettings::Meta::MetaGameSettings;
  using ContainerRewardsSettings = CommonsEntity::GameSettings::ContainerRewards::ContainerRewardsSettings;

  // The state of slot `index` holding `chest`. An opening chest whose unlock time has passed is
  // marked opened here (the slot shows ReadyToClaim at its next reckoning); the pool's fixed-step
  // check clears the opening slot.
  static ChestViewStatus UpdateState(const ChestPool& pool, std::int32_t index, Chest& chest, Common::DateTime now);
  // Whole seconds until the chest unlocks, rounded to the nearest (halves to even); 0 when the
  // wait does not fit 32 bits.
  static std::int32_t SecondsLeft(const Chest& chest, Common::DateTime now);
  // Gems to open an opening chest now: free for journey and tutorial chests, else the rest of
  // its wait in gems.
  static std::int32_t GetPriceForSpeedUpOpening(const Chest& chest, Common::DateTime now, const MetaGameSettings& meta);
  // Gems to open a waiting chest at once: free for journey and tutorial chests, else its kind's
  // whole opening time in gems.
  static std::int32_t GetPriceForForceOpening(const Chest& chest, const MetaGameSettings& meta,
                                              const ContainerRewardsSettings& rewards);
  // Gems to buy every pending chest: each one's full opening time in gems, no chest free.
  static std::int32_t GetPendingChestsCost(const ChestPool& pool, const MetaGameSettings& meta,
                                           const ContainerRewardsSettings& rewards);
};

}  // namespace Torvane::Quarn::View::Menus
