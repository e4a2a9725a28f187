/*
 * Bundles the amounts, single picks and lists of one applied reward into a record that Reflect
 * exposes field by field. In a default-built object the numbers are 0, the enums are None or Non
 * and four of the lists are present but empty. Crates alone starts absent, so a reader has to tell
 * a missing list from an empty one.
 */
#pragma once
// What a server operation actually added to the profile.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data_keepers/serialize/Record.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/ChestType.h"
#include "model/meta_types/MetaReward.h"
#include "model/meta_types/UnitTypeWithLevel.h"

namespace Torvane::CommonsEntity::MetaGame::Rewards {

class AppliedMetaReward {
 public:
  using UnitTypeEnum = CoreGame::CoreGameEnums::UnitTypeEnum;
  std::int32_t Fames = 0;
  std::int32_t Scrolls = 0;
  UnitTypeEnum Champion = UnitTypeEnum::None;
  CoreGame::TribesEnum Tribe = CoreGame::TribesEnum::Non;
  CoreGame::CoreGameEnums::TechnologyEnum Technology = CoreGame::CoreGameEnums::TechnologyEnum::None;
  std::int32_t Gold = 0;
  std::int32_t Gems = 0;
  std::int32_t Experience = 0;
  std::int32_t Hammers = 0;
  std::int32_t BattlePoints = 0;
  std::int32_t TribalCoins = 0;
  std::int32_t EloRating = 0;
  // Starts engaged with an empty vector, so it can be appended to at once; the type still allows
  // it to be absent, so check before reading.
  std::optional<std::vector<UnitTypeEnum>> UnitShards = std::vector<UnitTypeEnum>();
  std::optional<std::vector<UnitTypeEnum>> ChampionShards = std::vector<UnitTypeEnum>();
  // Holds shared pointers: copying the reward copies the pointers, and both copies then refer to
  // the same units.
  std::optional<std::vector<std::shared_ptr<UnitInstance>>> RaidUnits = std::vector<std::shared_ptr<UnitInstance>>();
  std::optional<std::vector<RewardContainers::ChestType>> ChestTypeList = std::vector<RewardContainers::ChestType>();
  // None until set.
  std::optional<std::vector<std::shared_ptr<RewardContainers::Crate>>> Crates;

  // The names are given as strings, apart from the members, so renaming a member leaves the
  // visited name as it was.
  template <class V>
  static void Reflect(V& v) {
    using A = AppliedMetaReward;
    v.Field("Fames", &A::Fames);
    v.Field("Scrolls", &A::Scrolls);
    v.Field("Champion", &A::Champion);
    v.Field("Tribe", &A::Tribe);
    v.Field("Technology", &A::Technology);
    v.Field("Gold", &A::Gold);
    v.Field("Gems", &A::Gems);
    v.Field("Experience", &A::Experience);
    v.Field("Hammers", &A::Hammers);
    v.Field("BattlePoints", &A::BattlePoints);
    v.Field("TribalCoins", &A::TribalCoins);
    v.Field("EloRating", &A::EloRating);
    v.Field("UnitShards", &A::UnitShards);
    v.Field("ChampionShards", &A::ChampionShards);
    v.Field("RaidUnits", &A::RaidUnits);
    v.Field("ChestTypeList", &A::ChestTypeList);
    v.Field("Crates", &A::Crates);
  }
};
TORVANE_RECORD(AppliedMetaReward, void, "Torvane.CommonsEntity.MetaGame.Rewards.AppliedMetaReward", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::MetaGame::Rewards
