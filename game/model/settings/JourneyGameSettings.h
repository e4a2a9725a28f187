/*
 * Models the journey as a tree: the journey part holds chapters by text id, and a chapter holds
 * its levels by text id. Levels carry the entry requirements, the start setup and three score and
 * reward pairs, which GetScore and GetReward address by a star index from 0 to 2. The Reflect
 * methods pass the members to a visitor, with the version data of the base class ahead of the
 * chapters.
 */
#pragma once
// The journey part: chapters of prepared single-player levels, keyed by text ids.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/Record.h"
#include "model/meta_types/JourneyLevelType.h"
#include "model/meta_types/MetaReward.h"
#include "model/meta_types/UnlockContentTypeEnum.h"
#include "model/settings/AISettingsEntity.h"
#include "model/settings/VersionSettingsData.h"

namespace Torvane::CommonsEntity::GameSettings::Journey {

using MetaGame::JourneyLevelType;
using MetaGame::MetaReward;
using MetaGame::Enums::UnlockContentTypeEnum;

// One journey level: a prepared match against a bot, with three star thresholds and rewards.
class JourneyLevelSettings {
 public:
  // No value and an empty text are two different states here. Nothing in this class ties Id to the
  // key under which a chapter stores the level.
  std::optional<std::string> Id;
  std::int32_t ExpRequirement = 0;
  // Holds the raw entries, possibly blank or padded with spaces. Compare ids against the result of
  // GetLevelCompletedRequirement, since a padded entry would not match a level key.
  std::vector<std::string> LevelCompletedRequirement;
  std::int32_t FortressRequirement = 0;
  std::optional<std::string> StatePath;
  JourneyLevelType LevelType = JourneyLevelType::Tutorial;
  // Nothing checks that the three thresholds rise, and all start at 0.
  std::int32_t Score1 = 0;
  std::int32_t Score2 = 0;
  std::int32_t Score3 = 0;
  // The rewards are null until set, so a caller of GetReward tests the pointer even when the index
  // is valid.
  std::shared_ptr<MetaReward> Reward1;
  std::shared_ptr<MetaReward> Reward2;
  std::shared_ptr<MetaReward> Reward3;
  // Null until set, unlike parts that are created together with their owner.
  std::shared_ptr<Core::AiStartSettings> AiStartSettings;
  std::int32_t TurnsLimit = 0;
  std::int32_t MaxUnitLevel = 0;
  std::int32_t MaxChamptionLevel = 0;
  // Score1, Score2, Score3 for the star index 0, 1, 2; std::out_of_range otherwise.
  std::int32_t GetScore(std::int32_t index) const;
  // Reward1, Reward2, Reward3 for the star index 0, 1, 2; std::out_of_range otherwise.
  const std::shared_ptr<MetaReward>& GetReward(std::int32_t index) const;
  // The level ids that must have been passed: blank entries dropped, the others trimmed.
  std::vector<std::string> GetLevelCompletedRequirement() const;

  template <class V>
  static void Reflect(V& v) {
    // The order and texts here are what a visitor sees. A new member that is not added to this
    // list stays unknown to it.
    v.Field("Id", &JourneyLevelSettings::Id);
    v.Field("ExpRequirement", &JourneyLevelSettings::ExpRequirement);
    v.Field("LevelCompletedRequirement", &JourneyLevelSettings::LevelCompletedRequirement);
    v.Field("FortressRequirement", &JourneyLevelSettings::FortressRequirement);
    v.Field("StatePath", &JourneyLevelSettings::StatePath);
    v.Field("LevelType", &JourneyLevelSettings::LevelType);
    v.Field("Score1", &JourneyLevelSettings::Score1);
    v.Field("Score2", &JourneyLevelSettings::Score2);
    v.Field("Score3", &JourneyLevelSettings::Score3);
    v.Field("Reward1", &JourneyLevelSettings::Reward1);
    v.Field("Reward2", &JourneyLevelSettings::Reward2);
    v.Field("Reward3", &JourneyLevelSettings::Reward3);
    v.Field("AiStartSettings", &JourneyLevelSettings::AiStartSettings);
    v.Field("TurnsLimit", &JourneyLevelSettings::TurnsLimit);
    v.Field("MaxUnitLevel", &JourneyLevelSettings::MaxUnitLevel);
    v.Field("MaxChamptionLevel", &JourneyLevelSettings::MaxChamptionLevel);
  }
};
TORVANE_RECORD(JourneyLevelSettings, void, "Torvane.CommonsEntity.GameSettings.Journey.JourneyLevelSettings", "Torvane.CommonsEntity");

// One chapter.
class JourneyChapterSettings {
 public:
  std::optional<std::string> Id;
  std::int32_t ExpRequirement = 0;
  std::int32_t FortressRequirement = 0;
  UnlockContentTypeEnum ReqiurementUnlockContent = UnlockContentTypeEnum::None;
  // A missing key and a key with a null level are separate cases, and a reader has to handle both.
  Common::DataKeepers::OrderedDictionary<std::string, std::shared_ptr<JourneyLevelSettings>> Levels;
  UnlockContentTypeEnum UnlockContent = UnlockContentTypeEnum::None;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &JourneyChapterSettings::Id);
    v.Field("ExpRequirement", &JourneyChapterSettings::ExpRequirement);
    v.Field("FortressRequirement", &JourneyChapterSettings::FortressRequirement);
    v.Field("ReqiurementUnlockContent", &JourneyChapterSettings::ReqiurementUnlockContent);
    v.Field("Levels", &JourneyChapterSettings::Levels);
    v.Field("UnlockContent", &JourneyChapterSettings::UnlockContent);
  }
};
TORVANE_RECORD(JourneyChapterSettings, void, "Torvane.CommonsEntity.GameSettings.Journey.JourneyChapterSettings", "Torvane.CommonsEntity");

// The journey part.
class JourneyGameSettings : public BaseGameSettings {
 public:
  // Starts empty, so a new journey part has no chapters rather than default ones.
  Common::DataKeepers::OrderedDictionary<std::string, std::shared_ptr<JourneyChapterSettings>> Chapters;

  template <class V>
  static void Reflect(V& v) {
    // The base fields go first, so a visitor meets them before Chapters; without this call it
    // would not see them at all.
    BaseGameSettings::Reflect(v);
    v.Field("Chapters", &JourneyGameSettings::Chapters);
  }
};
// The second argument names the base class, where records without a base pass void. It has to
// agree with the class declaration.
TORVANE_RECORD(JourneyGameSettings, BaseGameSettings, "Torvane.CommonsEntity.GameSettings.Journey.JourneyGameSettings", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::GameSettings::Journey
