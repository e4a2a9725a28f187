#pragma once
// What the server grants: new chests and crates with their contents rolled by the shared
// container rules for the player's rank, their placing in the chest slots, and the whole of a
// reward applied to a stored profile (currencies clamped, shards counted, owned things added
// once, containers made by the server with ids of its own). Internal to meta_server.
#include <memory>

#include "model/meta_types/AppliedMetaReward.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/settings/GameStateSettings.h"

namespace Torvane::MetaServer {

class ServerRewards {
 public:
  using Chest = CommonsEntity::RewardContainers::Chest;
  using Crate = CommonsEntity::RewardContainers::Crate;
  using ChestType = CommonsEntity::RewardContainers::ChestType;
  using CrateTypeEnum = CommonsEntity::RewardContainers::CrateTypeEnum;
  using PlayerMeta = CommonsEntity::MetaGame::PlayerMeta;

  explicit ServerRewards(const CommonsEntity::GameSettings::GameStateSettings& settings) : settings_(settings) {}

  // A chest or crate of the kind with a fresh id and its rolled contents; null for a kind the
  // settings do not fill.
  std::shared_ptr<Chest> MakeChest(const PlayerMeta& meta, ChestType type) const;
  std::shared_ptr<Crate> MakeCrate(const PlayerMeta& meta, CrateTypeEnum type) const;
  // The first empty slot, or -1.
  static std::int32_t FreeSlot(const PlayerMeta& meta);
  // Into the first empty slot, or else (when `pendingWhenFull`) to the pending chests; false
  // when it found no place.
  static bool PlaceChest(PlayerMeta& meta, std::shared_ptr<Chest> chest, bool pendingWhenFull);
  // The chest kind's opening time in seconds (at least 0).
  std::int32_t ChestSeconds(ChestType type) const;
  // Applies every part of the reward to the profile and answers what was applied.
  std::shared_ptr<CommonsEntity::MetaGame::Rewards::AppliedMetaReward> Apply(PlayerMeta& meta,
                                                                           const CommonsEntity::MetaGame::MetaReward& reward) const;

 private:
  const CommonsEntity::GameSettings::GameStateSettings& settings_;
};

}  // namespace Torvane::MetaServer
