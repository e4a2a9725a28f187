/*
 * Holds the default tuning of bot players as plain data that can be walked by field name.
 * AISettingsEntity is the root: it holds the economy, recruiting and behaviour records through
 * shared pointers, and the recruiting record in turn holds two sets of weights. Copying a root
 * copies those pointers, so both copies then share the nested records. Reflect is static and hands
 * a visitor names and member pointers, not values; the visitor has to apply them to an object
 * itself. AiStartSettings stands apart from this tree and starts with zeros and empty lists.
 */
#pragma once
// The tuning of bot players, held by every core set, and the start package of a journey bot.
#include <cstdint>
#include <vector>

#include "data_keepers/serialize/Record.h"
#include "model/enums/SingleGameDifficultyEnum.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/UnitTypeWithLevel.h"

namespace Torvane::CommonsEntity::GameSettings::Core {

using CoreGame::CoreGameEnums::SingleGameDifficultyEnum;
using CoreGame::CoreGameEnums::TechnologyEnum;
using CoreGame::CoreGameEnums::UnitTypeEnum;

// The city economy of bots.
class AiEconomicSettings {
 public:
  // The three Chance values are plain integers with no range check, so whatever is put in them is
  // kept as it is.
  std::int32_t ChanceKeepAllFishForTrawlersPerOne = 10;
  std::int32_t ChanceKeepAllFruitsForOrchardsPerOne = 10;
  std::int32_t ChanceKeepAllAnimalsForPasturesPerOne = 10;
  std::int32_t ThresholdDistanceToEnemiesCities = 4;
  std::int32_t WalkableCitiesFromCapitalForSailing = 2;
  std::int32_t RaidsStartGoldCount = 3;

  // Passes every field as a name and a member pointer. The quoted name is a separate string:
  // renaming a member does not change what the visitor sees, and a member added above stays unseen
  // until it gets a line here.
  template <class V>
  static void Reflect(V& v) {
    v.Field("ChanceKeepAllFishForTrawlersPerOne", &AiEconomicSettings::ChanceKeepAllFishForTrawlersPerOne);
    v.Field("ChanceKeepAllFruitsForOrchardsPerOne", &AiEconomicSettings::ChanceKeepAllFruitsForOrchardsPerOne);
    v.Field("ChanceKeepAllAnimalsForPasturesPerOne", &AiEconomicSettings::ChanceKeepAllAnimalsForPasturesPerOne);
    v.Field("ThresholdDistanceToEnemiesCities", &AiEconomicSettings::ThresholdDistanceToEnemiesCities);
    v.Field("WalkableCitiesFromCapitalForSailing", &AiEconomicSettings::WalkableCitiesFromCapitalForSailing);
    v.Field("RaidsStartGoldCount", &AiEconomicSettings::RaidsStartGoldCount);
  }
};
// The second argument names the base record; void stands for a class without one.
TORVANE_RECORD(AiEconomicSettings, void, "Torvane.CommonsEntity.GameSettings.Core.AiEconomicSettings",
               "Torvane.CommonsEntity");

// Relative weights of the three recruiting groups.
class AiChancesToRecruteUnits {
 public:
  // The defaults 40, 30 and 30 add up to 100, as do both sets in AiRecrutingSettings, so each
  // weight reads directly as a percentage. Nothing enforces that sum.
  std::int32_t ChanceAggressiveLandUnit = 40;
  std::int32_t ChanceSupportLandUnit = 30;
  std::int32_t ChanceWarship = 30;

  AiChancesToRecruteUnits() = default;
  // Takes the weights in field order; all three have the same type, so swapped arguments compile
  // unnoticed.
  AiChancesToRecruteUnits(std::int32_t aggressive, std::int32_t support, std::int32_t warship)
      : ChanceAggressiveLandUnit(aggressive), ChanceSupportLandUnit(support), ChanceWarship(warship) {}

  template <class V>
  static void Reflect(V& v) {
    v.Field("ChanceAggressiveLandUnit", &AiChancesToRecruteUnits::ChanceAggressiveLandUnit);
    v.Field("ChanceSupportLandUnit", &AiChancesToRecruteUnits::ChanceSupportLandUnit);
    v.Field("ChanceWarship", &AiChancesToRecruteUnits::ChanceWarship);
  }
};
TORVANE_RECORD(AiChancesToRecruteUnits, void, "Torvane.CommonsEntity.GameSettings.Core.AiChancesToRecruteUnits",
               "Torvane.CommonsEntity");

// Recruiting of bots.
class AiRecrutingSettings {
 public:
  AiRecrutingSettings();  // out of line: its owned records are made in one source, not in every caller
  // The default is negative, so it cannot be read as a plain count.
  std::int32_t MaxSummonCount = -1;
  // Explicit weights replace the type's own 40, 30 and 30. With 80, 20 and 0 the warship group has
  // no share, and aggressive land units outweigh support units four to one.
  std::shared_ptr<AiChancesToRecruteUnits> RecrutingChancesInDangers = std::make_shared<AiChancesToRecruteUnits>(80, 20, 0);
  // Support leads here with 50 of 100, and warships get a share of 20.
  std::shared_ptr<AiChancesToRecruteUnits> RecrutingChancesInSafety = std::make_shared<AiChancesToRecruteUnits>(30, 50, 20);

  template <class V>
  static void Reflect(V& v) {
    v.Field("MaxSummonCount", &AiRecrutingSettings::MaxSummonCount);
    v.Field("RecrutingChancesInDangers", &AiRecrutingSettings::RecrutingChancesInDangers);
    v.Field("RecrutingChancesInSafety", &AiRecrutingSettings::RecrutingChancesInSafety);
  }
};
TORVANE_RECORD(AiRecrutingSettings, void, "Torvane.CommonsEntity.GameSettings.Core.AiRecrutingSettings",
               "Torvane.CommonsEntity");

// Unit behaviour of bots: the coward test.
class AiUnitsBehaviourSettings {
 public:
  std::int32_t CowardDetectUnitsSquares = 3;
  // Fractional, unlike the squares setting above, so a superiority such as 1.5 can be expressed.
  float CowardEnemiesSuperiority = 2.0f;

  template <class V>
  static void Reflect(V& v) {
    v.Field("CowardDetectUnitsSquares", &AiUnitsBehaviourSettings::CowardDetectUnitsSquares);
    v.Field("CowardEnemiesSuperiority", &AiUnitsBehaviourSettings::CowardEnemiesSuperiority);
  }
};
TORVANE_RECORD(AiUnitsBehaviourSettings, void, "Torvane.CommonsEntity.GameSettings.Core.AiUnitsBehaviourSettings",
               "Torvane.CommonsEntity");

// The root record of the bot tuning. Its three nested members bear the names of their own types,
// so the types are written with Core:: in front; inside this class the bare name means the member.
class AISettingsEntity {
 public:
  AISettingsEntity();  // out of line: its owned records are made in one source, not in every caller
  std::shared_ptr<Core::AiEconomicSettings> AiEconomicSettings =
      Common::IO::Serialize::MakeRecord<Core::AiEconomicSettings>();
  std::shared_ptr<Core::AiRecrutingSettings> AiRecrutingSettings =
      Common::IO::Serialize::MakeRecord<Core::AiRecrutingSettings>();
  std::int32_t AgressiveUnitMeleeThreshold = 3;
  std::int32_t TurnBeforeActiveHomeGuard = 5;
  // Easy and medium values come in pairs with the larger number for easy: 5 against 3 for moves, 3
  // against 2 for unit creation. This class has no such pair for a harder mode.
  std::int32_t DisableUnitMoveBeforTurnOnEasyMode = 5;
  std::int32_t SkipCreateUnitsTurnsOnEasyMode = 3;
  std::int32_t DisableUnitMoveBeforTurnOnMediumMode = 3;
  std::int32_t SkipCreateUnitsTurnsOnMediumMode = 2;
  // Belongs together with the list below, which starts empty: setting the flag alone leaves a list
  // that names no type.
  bool BuildOnlyAllowedTypes = false;
  std::vector<UnitTypeEnum> AllowedUnitTypes;
  // Raids keep their own move limits. They start at the same 5 and 3 as the ordinary ones, but
  // changing one set leaves the other as it was.
  std::int32_t DisableUnitMoveBeforTurnOnEasyModeRaids = 5;
  std::int32_t DisableUnitMoveBeforTurnOnMediumModeRaids = 3;
  SingleGameDifficultyEnum AiComplexityForRaids = SingleGameDifficultyEnum::Medium;
  // One value for all difficulties, unlike the move limits for raids.
  std::int32_t SkipCreateUnitsOnRaids = 3;
  std::int32_t SkipCreateUnitsPerTurnsOnRaids = 5;
  std::shared_ptr<Core::AiUnitsBehaviourSettings> AiUnitsBehaviourSettings =
      Common::IO::Serialize::MakeRecord<Core::AiUnitsBehaviourSettings>();

  template <class V>
  static void Reflect(V& v) {
    v.Field("AiEconomicSettings", &AISettingsEntity::AiEconomicSettings);
    v.Field("AiRecrutingSettings", &AISettingsEntity::AiRecrutingSettings);
    v.Field("AgressiveUnitMeleeThreshold", &AISettingsEntity::AgressiveUnitMeleeThreshold);
    v.Field("TurnBeforeActiveHomeGuard", &AISettingsEntity::TurnBeforeActiveHomeGuard);
    // The strings repeat the members' spelling, Befor included; a visitor that matches by name
    // needs exactly this form.
    v.Field("DisableUnitMoveBeforTurnOnEasyMode", &AISettingsEntity::DisableUnitMoveBeforTurnOnEasyMode);
    v.Field("SkipCreateUnitsTurnsOnEasyMode", &AISettingsEntity::SkipCreateUnitsTurnsOnEasyMode);
    v.Field("DisableUnitMoveBeforTurnOnMediumMode", &AISettingsEntity::DisableUnitMoveBeforTurnOnMediumMode);
    v.Field("SkipCreateUnitsTurnsOnMediumMode", &AISettingsEntity::SkipCreateUnitsTurnsOnMediumMode);
    v.Field("BuildOnlyAllowedTypes", &AISettingsEntity::BuildOnlyAllowedTypes);
    v.Field("AllowedUnitTypes", &AISettingsEntity::AllowedUnitTypes);
    v.Field("DisableUnitMoveBeforTurnOnEasyModeRaids", &AISettingsEntity::DisableUnitMoveBeforTurnOnEasyModeRaids);
    v.Field("DisableUnitMoveBeforTurnOnMediumModeRaids", &AISettingsEntity::DisableUnitMoveBeforTurnOnMediumModeRaids);
    v.Field("AiComplexityForRaids", &AISettingsEntity::AiComplexityForRaids);
    v.Field("SkipCreateUnitsOnRaids", &AISettingsEntity::SkipCreateUnitsOnRaids);
    v.Field("SkipCreateUnitsPerTurnsOnRaids", &AISettingsEntity::SkipCreateUnitsPerTurnsOnRaids);
    v.Field("AiUnitsBehaviourSettings", &AISettingsEntity::AiUnitsBehaviourSettings);
  }
};
TORVANE_RECORD(AISettingsEntity, void, "Torvane.CommonsEntity.GameSettings.Core.AISettingsEntity",
               "Torvane.CommonsEntity");

// The start package of a journey level's bot.
class AiStartSettings {
 public:
  std::int32_t AiStartGold = 0;
  std::int32_t AiGPT = 0;
  std::vector<TechnologyEnum> AiTechStack;
  // Holds shared pointers, so a copy of the package refers to the same unit entries, while the
  // technologies above are copied by value.
  std::vector<std::shared_ptr<Lands::Army::UnitTypeWithLevel>> AiUnitsList;
  std::int32_t AiStartMove = 0;
  std::int32_t AiDelayUnitSkip = 0;

  template <class V>
  static void Reflect(V& v) {
    v.Field("AiStartGold", &AiStartSettings::AiStartGold);
    v.Field("AiGPT", &AiStartSettings::AiGPT);
    v.Field("AiTechStack", &AiStartSettings::AiTechStack);
    v.Field("AiUnitsList", &AiStartSettings::AiUnitsList);
    v.Field("AiStartMove", &AiStartSettings::AiStartMove);
    v.Field("AiDelayUnitSkip", &AiStartSettings::AiDelayUnitSkip);
  }
};
TORVANE_RECORD(AiStartSettings, void, "Torvane.CommonsEntity.GameSettings.Core.AiStartSettings",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::GameSettings::Core
