/*
 * Describes what reward containers hold and how long chests take to open. The contents are nested
 * tables: a container kind leads to its settings, those lead to a rank, and the rank leads to the
 * ranges for each reward. Unit rarity follows a similar path, from rank to unit kind to a number.
 * ContainerRewardsSettings ties these together, and the two rarity records are created with it so
 * that they can be filled without being allocated first.
 */
#pragma once
// The reward containers part: the contents of chests and crates by rank, the order in which
// chests are handed out, their opening times and the rarity of unit kinds by rank.
#include <cstdint>
#include <memory>
#include <vector>

#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/RankIdEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/ChestType.h"
#include "model/meta_types/CrateTypeEnum.h"
#include "model/meta_types/MetaReward.h"
#include "model/settings/TableRangedAttribute.h"
#include "model/settings/VersionSettingsData.h"

namespace Torvane::CommonsEntity::GameSettings::ContainerRewards {

using RankSystem::RankIdEnum;
using RewardContainers::ChestType;
using RewardContainers::CrateTypeEnum;
// This is an alias and not a new type, so a Table can be passed wherever the matching
// OrderedDictionary is expected.
template <class K, class V>
using Table = Common::DataKeepers::OrderedDictionary<K, V>;
// Gives the ReadOnly flag a name that says what it means for the reader: keep the existing member
// and add the values to it.
constexpr auto kFillInPlace = Common::IO::Serialize::Member::ReadOnly;

// The contents of a container for one rank; every range stays empty until the file sets it.
class ContainerRewardRankSettings {
 public:
  // An unset range is a null pointer, which is different from a range that is present and yields
  // zero. Code that hands out rewards has to test each pointer first.
  std::shared_ptr<TableRangedAttribute> Experience;
  std::shared_ptr<TableRangedAttribute> Gems;
  std::shared_ptr<TableRangedAttribute> Gold;
  std::shared_ptr<TableRangedAttribute> Hammer;
  std::shared_ptr<TableRangedAttribute> TotalUnitShards;
  std::shared_ptr<TableRangedAttribute> UnitShardTypes;
  std::shared_ptr<TableRangedAttribute> GuaranteedRare;
  std::shared_ptr<TableRangedAttribute> GuaranteedEpic;
  std::shared_ptr<TableRangedAttribute> GuaranteedLegendary;
  std::shared_ptr<TableRangedAttribute> CommonShardProbability;
  std::shared_ptr<TableRangedAttribute> RareShardProbability;
  std::shared_ptr<TableRangedAttribute> EpicShardProbability;
  std::shared_ptr<TableRangedAttribute> LegendaryShardProbability;
  // Unlike the members above, this is a whole reward and not a range; it too is null when it was
  // not set.
  std::shared_ptr<MetaGame::MetaReward> PreDefinedReward;

  // These members are passed without kFillInPlace because they start as null pointers, so there is
  // no object to fill until one is assigned.
  template <class V>
  static void Reflect(V& v) {
    v.Field("Experience", &ContainerRewardRankSettings::Experience);
    v.Field("Gems", &ContainerRewardRankSettings::Gems);
    v.Field("Gold", &ContainerRewardRankSettings::Gold);
    v.Field("Hammer", &ContainerRewardRankSettings::Hammer);
    v.Field("TotalUnitShards", &ContainerRewardRankSettings::TotalUnitShards);
    v.Field("UnitShardTypes", &ContainerRewardRankSettings::UnitShardTypes);
    v.Field("GuaranteedRare", &ContainerRewardRankSettings::GuaranteedRare);
    v.Field("GuaranteedEpic", &ContainerRewardRankSettings::GuaranteedEpic);
    v.Field("GuaranteedLegendary", &ContainerRewardRankSettings::GuaranteedLegendary);
    v.Field("CommonShardProbability", &ContainerRewardRankSettings::CommonShardProbability);
    v.Field("RareShardProbability", &ContainerRewardRankSettings::RareShardProbability);
    v.Field("EpicShardProbability", &ContainerRewardRankSettings::EpicShardProbability);
    v.Field("LegendaryShardProbability", &ContainerRewardRankSettings::LegendaryShardProbability);
    v.Field("PreDefinedReward", &ContainerRewardRankSettings::PreDefinedReward);
  }
};
TORVANE_RECORD(ContainerRewardRankSettings, void, "Torvane.CommonsEntity.GameSettings.ContainerRewards.ContainerRewardRankSettings", "Torvane.CommonsEntity");

// The contents of one container kind by rank.
class ContainerRewardSettings {
 public:
  // The values are pointers, so a lookup has two steps to check: whether the rank has an entry,
  // and whether that entry holds a record.
  Table<RankIdEnum, std::shared_ptr<ContainerRewardRankSettings>> Ranks;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Ranks", &ContainerRewardSettings::Ranks, kFillInPlace);
  }
};
TORVANE_RECORD(ContainerRewardSettings, void, "Torvane.CommonsEntity.GameSettings.ContainerRewards.ContainerRewardSettings", "Torvane.CommonsEntity");

// The rarity class of each unit kind at one rank.
class ContainerRewardRankUnitsRarity {
 public:
  // The rarity is stored as a bare number and nothing in this class limits its range.
  Table<CoreGame::CoreGameEnums::UnitTypeEnum, std::int32_t> Rarity;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Rarity", &ContainerRewardRankUnitsRarity::Rarity, kFillInPlace);
  }
};
TORVANE_RECORD(ContainerRewardRankUnitsRarity, void, "Torvane.CommonsEntity.GameSettings.ContainerRewards.ContainerRewardRankUnitsRarity", "Torvane.CommonsEntity");

// Unit rarity by rank.
class ContainerRewardUnitsRarity {
 public:
  // Has the same shape as Ranks in ContainerRewardSettings, but leads to rarity numbers and not to
  // contents; the two types are not interchangeable.
  Table<RankIdEnum, std::shared_ptr<ContainerRewardRankUnitsRarity>> Ranks;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Ranks", &ContainerRewardUnitsRarity::Ranks, kFillInPlace);
  }
};
TORVANE_RECORD(ContainerRewardUnitsRarity, void, "Torvane.CommonsEntity.GameSettings.ContainerRewards.ContainerRewardUnitsRarity", "Torvane.CommonsEntity");

// The reward containers part; the reader fills the members in place.
class ContainerRewardsSettings : public BaseGameSettings {
 public:
  ContainerRewardsSettings();  // out of line: its owned records are made in one source, not in every caller
  Table<std::int32_t, std::shared_ptr<ContainerRewardSettings>> CampaignContainersSettings;
  // Created up front because Reflect passes it with kFillInPlace, and filling in place needs an
  // object behind the pointer. UnitsRarity is made the same way as a separate object, so changing
  // one leaves the other alone.
  std::shared_ptr<ContainerRewardUnitsRarity> ChampionsRarity =
      Common::IO::Serialize::MakeRecord<ContainerRewardUnitsRarity>();
  Table<ChestType, std::shared_ptr<ContainerRewardSettings>> ChestSettings;
  // A vector and not a table, because the position matters and the same chest kind may appear more
  // than once.
  std::vector<ChestType> ChestsSequence;
  Table<ChestType, std::int32_t> ChestTimeouts;
  Table<CrateTypeEnum, std::shared_ptr<ContainerRewardSettings>> CrateSettings;
  std::shared_ptr<ContainerRewardUnitsRarity> UnitsRarity =
      Common::IO::Serialize::MakeRecord<ContainerRewardUnitsRarity>();
  // Opening time of a chest kind in seconds; 0 for a kind without an entry.
  std::int32_t GetChestTimeout(ChestType type) const {
    // Find gives a null pointer for a missing key, so asking for an unknown kind adds nothing to
    // the table. With an entry of 3600 the result is 3600, an hour. A stored 0 and a missing entry
    // look the same to the caller; use ChestTimeouts.Find directly where that difference matters.
    const std::int32_t* seconds = ChestTimeouts.Find(type);
    return seconds != nullptr ? *seconds : 0;
  }

  template <class V>
  static void Reflect(V& v) {
    // The base members are visited first, followed by the ones declared here.
    BaseGameSettings::Reflect(v);
    v.Field("CampaignContainersSettings", &ContainerRewardsSettings::CampaignContainersSettings, kFillInPlace);
    v.Field("ChampionsRarity", &ContainerRewardsSettings::ChampionsRarity, kFillInPlace);
    v.Field("ChestSettings", &ContainerRewardsSettings::ChestSettings, kFillInPlace);
    v.Field("ChestsSequence", &ContainerRewardsSettings::ChestsSequence, kFillInPlace);
    v.Field("ChestTimeouts", &ContainerRewardsSettings::ChestTimeouts, kFillInPlace);
    v.Field("CrateSettings", &ContainerRewardsSettings::CrateSettings, kFillInPlace);
    v.Field("UnitsRarity", &ContainerRewardsSettings::UnitsRarity, kFillInPlace);
  }
};
// The base named here has to agree with the C++ base class and with the call to
// BaseGameSettings::Reflect above.
TORVANE_RECORD(ContainerRewardsSettings, BaseGameSettings, "Torvane.CommonsEntity.GameSettings.ContainerRewards.ContainerRewardsSettings", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::GameSettings::ContainerRewards
