#pragma once
// What the lands board and its popups read from one land model besides what the lands adapter
// already answers (meta_adapters/LandsHelper.h: status, accrued reward, whether it is worth
// collecting): the saved base's rank and hourly earnings, its army camps and forts, the attack's
// countdown, and the facts of the land's history (who destroyed it, a raid beaten off, whether a
// revenge is still open, the destroyer's report).
#include <cstdint>
#include <memory>
#include <string>

#include "data_keepers/serialize/DateTime.h"
#include "meta_files/LandsFile.h"
#include "model/meta_types/MetaReward.h"
#include "model/settings/LandsGameSettings.h"

namespace Torvane::Quarn::View::Menu::Lands {

struct LandModelFacts {
  using LandModel = CommonsEntity::Lands::LandModel;
  using Settings = CommonsEntity::GameSettings::Land::LandsGameSettings;

  // The saved base's rank (its core data); 0 without one.
  static std::int32_t GetRankInt(const LandModel& model);
  // The saved base's hourly production; null without data.
  static std::shared_ptr<CommonsEntity::MetaGame::MetaReward> RewardPerHour(const LandModel& model, const Settings& settings);
  // Hourly gold plus hammers of the saved base; 0 without a reward.
  static std::int32_t GetStatsSum(const LandModel& model, const Settings& settings);
  // Armory and Fort buildings of the land as it stands; 0 when absent.
  static std::int32_t GetArmyCamp(const LandModel& model);
  static std::int32_t GetCastles(const LandModel& model);
  static bool IsAttackedState(const LandModel& model);
  // An attacked land's time left (negative once past); zero for any other land.
  static Common::TimeSpan GetTimeToEndAttack(const LandModel& model, const Settings& settings, Common::DateTime now);
  // The player of the last DestroyLand entry; empty when there is none.
  static std::string GetPlayerIdAttacked(const LandModel& model);
  // The last entry is a raid that started (and was not finished).
  static bool IsWasFailedAttacked(const LandModel& model);
  // The last entry's report: null without data or history, an empty record when the entry has no
  // data or it cannot be read (logged).
  static std::shared_ptr<CommonsEntity::Lands::DestroyLandResultData> GetDestroyLandResultData(const LandModel& model);
  // The last DestroyLand entry comes after the last RetributionAttack one.
  static bool IsAvailableRevenge(const LandModel& model);
};

}  // namespace Torvane::Quarn::View::Menu::Lands
