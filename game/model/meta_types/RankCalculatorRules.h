#pragma once
// The rank an Elo rating reaches on the rank ladder, and the rewards of the ranks up to one.
#include <memory>

#include "model/enums/RankIdEnum.h"

namespace Torvane::CommonsEntity::RankSystem::Settings {
class AllRanksReward;
class RankSettings;
class RankSystemSettings;
}  // namespace Torvane::CommonsEntity::RankSystem::Settings

namespace Torvane::MetaGame {

struct RankCalculatorRules {
  using RankIdEnum = CommonsEntity::RankSystem::RankIdEnum;
  using RankSystemSettings = CommonsEntity::RankSystem::Settings::RankSystemSettings;

  // An Elo of 0 gives the first rank of the table; one at or above the last rank's Experience
  // that last rank; otherwise the key before the first key (1, 2, ... below 16) whose rank's
  // Experience exceeds the Elo; None when no key qualifies (a negative Elo, or one below the
  // first threshold). An empty table gives None.
  static RankIdEnum GetRankLevelForELO(std::int32_t elo, const RankSystemSettings& settings);
  // The settings of GetRankLevelForELO's rank; std::out_of_range when the table lacks it.
  static const std::shared_ptr<CommonsEntity::RankSystem::Settings::RankSettings>& GetRankSettingsForELO(
      std::int32_t elo, const RankSystemSettings& settings);
  // The champion, technology and tribe items of every rank from Warrior up to and including
  // `rank`, in rank order and item order; ranks missing from the table are skipped.
  static std::shared_ptr<CommonsEntity::RankSystem::Settings::AllRanksReward> GetAllRewardsForRanksBelow(
      RankIdEnum rank, const RankSystemSettings& settings);
};

}  // namespace Torvane::MetaGame
