/*
 * Describes what a reward can give and the containers that wrap such a reward. The two refer to
 * each other: a MetaReward may list crates, and a crate, through its base RewardContainer, owns a
 * MetaReward. That cycle sets the order of the code: Crate is declared by name, MetaReward is
 * defined, the containers follow, and the registrations come at the end.
 */
#pragma once
// A reward bundle of the meta game, and the reward containers (chests are the meta game's; crates
// appear inside rewards) that a reward may carry.
#include <cstdint>
#include <memory>
#include <vector>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/RankIdEnum.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/ChestType.h"
#include "model/meta_types/CrateTypeEnum.h"
#include "model/meta_types/UnitTypeWithLevel.h"

namespace Torvane::CommonsEntity::RewardContainers {
// The name alone is enough for MetaReward, which holds crates through shared pointers; the full
// class can come only later because its base creates a MetaReward.
class Crate;
}  // namespace Torvane::CommonsEntity::RewardContainers

namespace Torvane::CommonsEntity::MetaGame {

class MetaReward {
 public:
  // The defaults of all fields together mean an empty reward: enums at their none value (spelled
  // Non for tribes), numbers at 0 and lists empty.
  RankSystem::RankIdEnum RankId = RankSystem::RankIdEnum::None;
  std::int32_t Fames = 0;
  std::int32_t Scrolls = 0;
  CoreGame::CoreGameEnums::UnitTypeEnum Champion = CoreGame::CoreGameEnums::UnitTypeEnum::None;
  CoreGame::TribesEnum Tribe = CoreGame::TribesEnum::Non;
  CoreGame::CoreGameEnums::TechnologyEnum Technology = CoreGame::CoreGameEnums::TechnologyEnum::None;
  std::int32_t Gold = 0;
  std::int32_t Gems = 0;
  std::int32_t Experience = 0;
  std::int32_t Hammers = 0;
  std::int32_t BattlePoints = 0;
  std::int32_t TribalCoins = 0;
  std::int32_t EloRating = 0;
  // A vector keeps order and duplicates, so the same unit kind can be listed more than once.
  std::vector<CoreGame::CoreGameEnums::UnitTypeEnum> UnitShards;
  std::vector<CoreGame::CoreGameEnums::UnitTypeEnum> ChampionShards;
  std::vector<std::shared_ptr<UnitInstance>> RaidUnits;
  std::vector<RewardContainers::ChestType> Chests;
  // Stored apart from Chests and not derived from its size, so filling the list leaves this number
  // unchanged.
  std::int32_t ChestsCount = 0;
  std::vector<std::shared_ptr<RewardContainers::Crate>> Crates;
  std::vector<RewardContainers::CrateTypeEnum> FixedCrate;

  MetaReward() = default;
  // Explicit, so a bare rank id never turns into a reward by implicit conversion; the other fields
  // keep their empty defaults.
  explicit MetaReward(RankSystem::RankIdEnum rankId) : RankId(rankId) {}

  template <class V>
  static void Reflect(V& v) {
    v.Field("RankId", &MetaReward::RankId);
    v.Field("Fames", &MetaReward::Fames);
    v.Field("Scrolls", &MetaReward::Scrolls);
    v.Field("Champion", &MetaReward::Champion);
    v.Field("Tribe", &MetaReward::Tribe);
    v.Field("Technology", &MetaReward::Technology);
    v.Field("Gold", &MetaReward::Gold);
    v.Field("Gems", &MetaReward::Gems);
    v.Field("Experience", &MetaReward::Experience);
    v.Field("Hammers", &MetaReward::Hammers);
    v.Field("BattlePoints", &MetaReward::BattlePoints);
    v.Field("TribalCoins", &MetaReward::TribalCoins);
    v.Field("EloRating", &MetaReward::EloRating);
    v.Field("UnitShards", &MetaReward::UnitShards);
    v.Field("ChampionShards", &MetaReward::ChampionShards);
    v.Field("RaidUnits", &MetaReward::RaidUnits);
    v.Field("Chests", &MetaReward::Chests);
    v.Field("ChestsCount", &MetaReward::ChestsCount);
    v.Field("Crates", &MetaReward::Crates);
    v.Field("FixedCrate", &MetaReward::FixedCrate);
  }
};

}  // namespace Torvane::CommonsEntity::MetaGame

namespace Torvane::CommonsEntity::RewardContainers {

// Base of the reward containers: an id and the reward inside.
class RewardContainer {
 public:
  Common::Guid Id;
  // A new container has its own empty reward rather than null. The nesting stops there, because
  // the Crates list of a new reward is empty.
  std::shared_ptr<MetaGame::MetaReward> Reward = Common::IO::Serialize::MakeRecord<MetaGame::MetaReward>();

  virtual ~RewardContainer() = default;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &RewardContainer::Id);
    v.Field("Reward", &RewardContainer::Reward);
  }
};

class Crate : public RewardContainer {
 public:
  CrateTypeEnum CrateType = CrateTypeEnum::None;

  template <class V>
  static void Reflect(V& v) {
    // The base fields go first, so a crate is visited as Id, Reward, CrateType; without this call
    // a crate would lose its id and reward when serialized.
    RewardContainer::Reflect(v);
    v.Field("CrateType", &Crate::CrateType);
  }
};

TORVANE_RECORD(RewardContainer, void, "Torvane.CommonsEntity.RewardContainers.RewardContainer",
               "Torvane.CommonsEntity");
TORVANE_RECORD(Crate, RewardContainer, "Torvane.CommonsEntity.RewardContainers.Crate",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::RewardContainers

namespace Torvane::CommonsEntity::MetaGame {
TORVANE_RECORD(MetaReward, void, "Torvane.CommonsEntity.MetaGame.MetaReward", "Torvane.CommonsEntity");
}  // namespace Torvane::CommonsEntity::MetaGame
