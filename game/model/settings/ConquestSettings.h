/*
 * Holds the difficulty levels of the conquest mode and maps a player's rating to one of them.
 * ConquestSettings owns the list, and its lookups walk that list in order, so the order of the
 * entries decides the result. Both classes describe their members to a visitor through a static
 * Reflect, which is how the values are filled in, and TORVANE_RECORD registers each class under a
 * dotted name.
 */
#pragma once
// The conquest part: difficulty levels by rating, ordered by rising RequiredExp.
#include <cstdint>
#include <memory>
#include <vector>

#include "data_keepers/serialize/Record.h"
#include "model/enums/SingleGameDifficultyEnum.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/settings/TableRangedAttribute.h"
#include "model/settings/VersionSettingsData.h"

namespace Torvane::CommonsEntity::GameSettings {

using CoreGame::CoreGameEnums::SingleGameDifficultyEnum;

// One difficulty level of the conquest mode; the ranges stay empty until a file sets them.
class ConquestDiffLevelSettings {
 public:
  // The lookup treats this as the highest rating the level covers. With levels at 100 and 200, a
  // rating of 100 gets the first level and 101 already gets the second.
  std::int32_t RequiredExp = 0;
  // A range that was not set is a null pointer, so check it before use. Copying a level copies the
  // pointers, and both copies then share the same range objects.
  std::shared_ptr<TableRangedAttribute> PlayersCount;
  std::vector<CoreGame::CoreGameEnums::UnitTypeEnum> AILeadersPool;
  std::vector<CoreGame::CoreGameEnums::TechnologyEnum> AITechs;
  std::shared_ptr<TableRangedAttribute> AISummonsCount;
  std::vector<CoreGame::CoreGameEnums::UnitTypeEnum> AISummonsPool;
  std::shared_ptr<TableRangedAttribute> UnitLevels;
  std::shared_ptr<TableRangedAttribute> ChampionLevels;
  std::shared_ptr<TableRangedAttribute> StartGold;
  std::shared_ptr<TableRangedAttribute> ExtraGPT;
  std::shared_ptr<TableRangedAttribute> GPTincreaseamt;
  std::shared_ptr<TableRangedAttribute> GPTincreasestep;
  std::shared_ptr<TableRangedAttribute> StartUnitFreeze;
  std::shared_ptr<TableRangedAttribute> Deployskip;
  SingleGameDifficultyEnum BotComplexity = SingleGameDifficultyEnum::None;

  // A member that is not listed here stays unseen by visitors, so a new field needs a line here as
  // well as its declaration.
  template <class V>
  static void Reflect(V& v) {
    v.Field("RequiredExp", &ConquestDiffLevelSettings::RequiredExp);
    v.Field("PlayersCount", &ConquestDiffLevelSettings::PlayersCount);
    v.Field("AILeadersPool", &ConquestDiffLevelSettings::AILeadersPool);
    v.Field("AITechs", &ConquestDiffLevelSettings::AITechs);
    v.Field("AISummonsCount", &ConquestDiffLevelSettings::AISummonsCount);
    v.Field("AISummonsPool", &ConquestDiffLevelSettings::AISummonsPool);
    v.Field("UnitLevels", &ConquestDiffLevelSettings::UnitLevels);
    v.Field("ChampionLevels", &ConquestDiffLevelSettings::ChampionLevels);
    v.Field("StartGold", &ConquestDiffLevelSettings::StartGold);
    v.Field("ExtraGPT", &ConquestDiffLevelSettings::ExtraGPT);
    v.Field("GPTincreaseamt", &ConquestDiffLevelSettings::GPTincreaseamt);
    v.Field("GPTincreasestep", &ConquestDiffLevelSettings::GPTincreasestep);
    v.Field("StartUnitFreeze", &ConquestDiffLevelSettings::StartUnitFreeze);
    v.Field("Deployskip", &ConquestDiffLevelSettings::Deployskip);
    v.Field("BotComplexity", &ConquestDiffLevelSettings::BotComplexity);
  }
};
// The second argument is the base record, or void where there is none. The dotted name is plain
// text and does not follow a rename of the class.
TORVANE_RECORD(ConquestDiffLevelSettings, void, "Torvane.CommonsEntity.GameSettings.ConquestDiffLevelSettings", "Torvane.CommonsEntity");

class ConquestSettings : public BaseGameSettings {
 public:
  // Keep the entries in rising RequiredExp: the first match wins, so a 300 placed before a 100
  // would also take the ratings up to 100.
  std::vector<std::shared_ptr<ConquestDiffLevelSettings>> conquestDiffsLevels;
  // The index of the first level whose RequiredExp is at least exp; the last index when none.
  std::int32_t GetDifficultLevelIndex(std::int32_t exp) const;
  // The level at that index; std::out_of_range on an empty list.
  const std::shared_ptr<ConquestDiffLevelSettings>& GetDifficultLevelSettings(std::int32_t exp) const;

  template <class V>
  static void Reflect(V& v) {
    BaseGameSettings::Reflect(v);
    // ReadOnly is the flag for members that are filled in place instead of being replaced by a new
    // value.
    v.Field("conquestDiffsLevels", &ConquestSettings::conquestDiffsLevels, Common::IO::Serialize::Member::ReadOnly);
  }
};
TORVANE_RECORD(ConquestSettings, BaseGameSettings, "Torvane.CommonsEntity.GameSettings.ConquestSettings", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::GameSettings
