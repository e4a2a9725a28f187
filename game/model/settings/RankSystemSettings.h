/*
 * Holds the records of the rank ladder and shows their fields to a visitor through Reflect.
 * RankSystemSettings maps a rank id to a RankSettings, whose Items mix champion, technology, tribe
 * and reward entries behind one abstract base. The getters of RankSettings sort that mix by
 * runtime type, so the base must stay polymorphic. The lack of a challenge can be stored as a null
 * pointer or as a record with a marker Id, and IsChallengeBattle covers both.
 */
#pragma once
// The rank ladder: per rank its rating band, reward track and challenge battle.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/RankIdEnum.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/MetaReward.h"

namespace Torvane::CommonsEntity::RankSystem::Settings {

using CoreGame::TribesEnum;
using CoreGame::CoreGameEnums::TechnologyEnum;
using CoreGame::CoreGameEnums::UnitTypeEnum;

// One challenge battle of a rank.
class RankChallengeBattleSettings {
 public:
  RankChallengeBattleSettings();  // out of line: its owned records are made in one source, not in every caller
  // Marker shared by Empty(), which writes it, and RankSettings::IsChallengeBattle, which compares
  // against it; it is matched by content, including case.
  static constexpr const char* EmptyChallengeSettingsId = "Empty";

  std::optional<std::string> Id;
  std::optional<std::string> Name;
  std::optional<std::string> Description;
  std::optional<std::string> Scenario;
  std::int32_t FameReward = 0;
  std::int32_t ScrollsReward = 0;
  std::int32_t Star1 = 0;
  std::int32_t Star2 = 0;
  std::int32_t Star3 = 0;

  // A new challenge whose Id is "Empty"; each call makes a new one.
  static std::shared_ptr<RankChallengeBattleSettings> Empty() {
    auto challenge = Common::IO::Serialize::MakeRecord<RankChallengeBattleSettings>();
    challenge->Id = EmptyChallengeSettingsId;
    return challenge;
  }
  // Star1, Star2, Star3.
  std::vector<std::int32_t> GetStars() const { return {Star1, Star2, Star3}; }

  template <class V>
  static void Reflect(V& v) {
    // The string is the name the visitor gets and is independent of the C++ member, so renaming
    // the member does not change it unless the string is edited too.
    v.Field("Id", &RankChallengeBattleSettings::Id);
    v.Field("Name", &RankChallengeBattleSettings::Name);
    v.Field("Description", &RankChallengeBattleSettings::Description);
    v.Field("Scenario", &RankChallengeBattleSettings::Scenario);
    v.Field("FameReward", &RankChallengeBattleSettings::FameReward);
    v.Field("ScrollsReward", &RankChallengeBattleSettings::ScrollsReward);
    v.Field("Star1", &RankChallengeBattleSettings::Star1);
    v.Field("Star2", &RankChallengeBattleSettings::Star2);
    v.Field("Star3", &RankChallengeBattleSettings::Star3);
  }
};
TORVANE_RECORD(RankChallengeBattleSettings, void, "Torvane.CommonsEntity.RankSystem.Settings.RankChallengeBattleSettings",
               "Torvane.CommonsEntity");

// Base of the reward track items of a rank.
class BaseRankItemSettings {
 public:
  std::int32_t Position = 0;
  bool IsGoldenAge = false;
  std::int32_t FTUEObjectNumber = 0;

  // Pure virtual so that the base cannot be created on its own; having a virtual function is also
  // what lets Collect use dynamic_cast on the items.
  virtual ~BaseRankItemSettings() = 0;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Position", &BaseRankItemSettings::Position);
    v.Field("IsGoldenAge", &BaseRankItemSettings::IsGoldenAge);
    v.Field("FTUEObjectNumber", &BaseRankItemSettings::FTUEObjectNumber);
  }
};
// A pure virtual destructor still needs a body, because the destructor of each derived item calls
// it; inline allows that body in a header included by several sources.
inline BaseRankItemSettings::~BaseRankItemSettings() = default;
TORVANE_RECORD(BaseRankItemSettings, void, "Torvane.CommonsEntity.RankSystem.Settings.BaseRankItemSettings",
               "Torvane.CommonsEntity");

// A champion granted by the rank.
class ChampionRankItemSettings : public BaseRankItemSettings {
 public:
  // GetRankChampions adds this value even when it is None, unlike the Champion of a reward item.
  UnitTypeEnum Champion = UnitTypeEnum::None;

  template <class V>
  static void Reflect(V& v) {
    // Passing the same visitor to the base first puts Position, IsGoldenAge and FTUEObjectNumber
    // ahead of Champion; without this call the visitor would not see them.
    BaseRankItemSettings::Reflect(v);
    v.Field("Champion", &ChampionRankItemSettings::Champion);
  }
};
TORVANE_RECORD(ChampionRankItemSettings, BaseRankItemSettings, "Torvane.CommonsEntity.RankSystem.Settings.ChampionRankItemSettings", "Torvane.CommonsEntity");

// A technology granted by the rank.
class TechnologyRankItemSettings : public BaseRankItemSettings {
 public:
  TechnologyEnum Technology = TechnologyEnum::None;

  template <class V>
  static void Reflect(V& v) {
    BaseRankItemSettings::Reflect(v);
    v.Field("Technology", &TechnologyRankItemSettings::Technology);
  }
};
TORVANE_RECORD(TechnologyRankItemSettings, BaseRankItemSettings, "Torvane.CommonsEntity.RankSystem.Settings.TechnologyRankItemSettings", "Torvane.CommonsEntity");

// A tribe granted by the rank.
class TribeRankItemSettings : public BaseRankItemSettings {
 public:
  TribesEnum Tribe = TribesEnum::Non;

  template <class V>
  static void Reflect(V& v) {
    BaseRankItemSettings::Reflect(v);
    v.Field("Tribe", &TribeRankItemSettings::Tribe);
  }
};
TORVANE_RECORD(TribeRankItemSettings, BaseRankItemSettings, "Torvane.CommonsEntity.RankSystem.Settings.TribeRankItemSettings", "Torvane.CommonsEntity");

// A reward to claim or buy; a zero tribe, technology or champion means none.
class RewardRankItemSettings : public BaseRankItemSettings {
 public:
  std::optional<std::string> Id;
  // Not part of GetMetaReward, so a caller that needs the price must read it here.
  std::int32_t Cost = 0;
  std::int32_t ScrollsReward = 0;
  std::int32_t FameReward = 0;
  // Tribe, Technology and Champion are independent: one reward can set all three and then shows up
  // in all three lists of RankSettings.
  TribesEnum Tribe = TribesEnum::Non;
  TechnologyEnum Technology = TechnologyEnum::None;
  UnitTypeEnum Champion = UnitTypeEnum::None;
  // A new reward of the scrolls, fame, champion, tribe and technology.
  std::shared_ptr<MetaGame::MetaReward> GetMetaReward() const;

  template <class V>
  static void Reflect(V& v) {
    BaseRankItemSettings::Reflect(v);
    v.Field("Id", &RewardRankItemSettings::Id);
    v.Field("Cost", &RewardRankItemSettings::Cost);
    v.Field("ScrollsReward", &RewardRankItemSettings::ScrollsReward);
    v.Field("FameReward", &RewardRankItemSettings::FameReward);
    v.Field("Tribe", &RewardRankItemSettings::Tribe);
    v.Field("Technology", &RewardRankItemSettings::Technology);
    v.Field("Champion", &RewardRankItemSettings::Champion);
  }
};
TORVANE_RECORD(RewardRankItemSettings, BaseRankItemSettings, "Torvane.CommonsEntity.RankSystem.Settings.RewardRankItemSettings", "Torvane.CommonsEntity");

// One rank.
class RankSettings {
 public:
  RankIdEnum Id = RankIdEnum::None;
  std::optional<std::string> Name;
  std::optional<std::string> Description;
  std::int32_t Experience = 0;
  std::int32_t ExperienceMax = 0;
  std::vector<std::shared_ptr<BaseRankItemSettings>> Items;
  std::optional<std::string> DifficultyGameQuest;
  std::optional<std::string> IconKey;
  float RewardPowerScrolls = 0.0f;
  bool FTUEActiveFlag = false;
  // Null until set; a rank with no challenge may also hold the record made by
  // RankChallengeBattleSettings::Empty().
  std::shared_ptr<RankChallengeBattleSettings> ChallengeBattle;

  // The challenge's Id differs from "Empty"; false for a rank without a challenge record.
  bool IsChallengeBattle() const {
    // The null test must come first, as the Id is read through the pointer. An Id of "Empty" gives
    // false, "c1" gives true, and an unset Id also gives true because an empty optional differs
    // from any string.
    return ChallengeBattle != nullptr && ChallengeBattle->Id != RankChallengeBattleSettings::EmptyChallengeSettingsId;
  }
  // Walk Items in order: tribe items add their tribe, reward items a non-zero tribe.
  std::vector<TribesEnum> GetRankTribes() const;
  // Works as GetRankTribes does, with technology items in place of tribe items; tribe and champion
  // items are passed over.
  std::vector<TechnologyEnum> GetRankTechnologies() const;
  std::vector<UnitTypeEnum> GetRankChampions() const;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &RankSettings::Id);
    v.Field("Name", &RankSettings::Name);
    v.Field("Description", &RankSettings::Description);
    v.Field("Experience", &RankSettings::Experience);
    v.Field("ExperienceMax", &RankSettings::ExperienceMax);
    v.Field("Items", &RankSettings::Items);
    v.Field("DifficultyGameQuest", &RankSettings::DifficultyGameQuest);
    v.Field("IconKey", &RankSettings::IconKey);
    v.Field("RewardPowerScrolls", &RankSettings::RewardPowerScrolls);
    v.Field("FTUEActiveFlag", &RankSettings::FTUEActiveFlag);
    v.Field("ChallengeBattle", &RankSettings::ChallengeBattle);
    // Goes through Property, not Field, because the value is computed by a method and has no
    // member to store into.
    v.Property("IsChallengeBattle", &RankSettings::IsChallengeBattle);
  }
};
TORVANE_RECORD(RankSettings, void, "Torvane.CommonsEntity.RankSystem.Settings.RankSettings", "Torvane.CommonsEntity");

// The rank table.
class RankSystemSettings {
 public:
  // Values are shared pointers: whoever copies one sees later edits to that rank, so treat a
  // loaded table as shared.
  Common::DataKeepers::OrderedDictionary<RankIdEnum, std::shared_ptr<RankSettings>> Ranks;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Ranks", &RankSystemSettings::Ranks);
  }
};
TORVANE_RECORD(RankSystemSettings, void, "Torvane.CommonsEntity.RankSystem.Settings.RankSystemSettings", "Torvane.CommonsEntity");

// The accumulated rewards of all ranks up to one.
class AllRanksReward {
 public:
  // Element types match the results of the RankSettings getters, so those can be appended without
  // conversion; a vector keeps duplicates, for example a champion granted by two ranks.
  std::vector<UnitTypeEnum> Champions;
  std::vector<TribesEnum> Tribes;
  std::vector<TechnologyEnum> Technologies;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Champions", &AllRanksReward::Champions);
    v.Field("Tribes", &AllRanksReward::Tribes);
    v.Field("Technologies", &AllRanksReward::Technologies);
  }
};
TORVANE_RECORD(AllRanksReward, void, "Torvane.CommonsEntity.RankSystem.Settings.AllRanksReward", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::RankSystem::Settings
