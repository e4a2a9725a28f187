#pragma once
// The raid-land rules shared with the meta server: a raid's report read from the finished
// match, its loot sacks, a land's hourly and accrued reward, a new player's lands and the time
// left of an attack.
#include <cstdint>
#include <memory>

#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/DateTime.h"
#include "data_keepers/serialize/TimeSpan.h"
#include "model/meta_types/MetaReward.h"
#include "model/meta_types/PlayerLand.h"
#include "model/settings/LandsGameSettings.h"
#include "model/state/game/GameState.h"

namespace Torvane::Meta::Rules {

using LandsGameSettings = CommonsEntity::GameSettings::Land::LandsGameSettings;
using LandStatus = CommonsEntity::Lands::Enums::PlayerRaidLandStatusEnum;
using LandPosition = CommonsEntity::Lands::Enums::PlayerRaidLandPositionEnum;

struct CountSacksEntity {
  float CountNow = 0.0f;
  float MaxCount = 0.0f;
  CountSacksEntity() = default;
  CountSacksEntity(float countSack, float maxCountVal) : CountNow(countSack), MaxCount(maxCountVal) {}
  // Each truncated toward zero.
  std::int32_t CountNowInt() const { return static_cast<std::int32_t>(CountNow); }
  std::int32_t MaxCountInt() const { return static_cast<std::int32_t>(MaxCount); }
};

struct CalculateCountSackRules {
  // The attacker's (first user's) report of a raid on the defender (first bot) from the match
  // and its land information; std::invalid_argument without a user, a bot or the land.
  static std::shared_ptr<CommonsEntity::Lands::ResultAttackRaidLandData> ParseStateToResultAttackRaidLandData(
      const CommonsEntity::CoreGame::GameState& state, bool isDestroyedLand);
  // The maximum (the rank row's default plus the saved base's buildings and cities) and the
  // sacks taken so far (bonus plus default plus what was destroyed), the latter never above the
  // maximum; std::out_of_range without a row for the land's rank.
  static CountSacksEntity CalculateCountSack(const CommonsEntity::Lands::ResultAttackRaidLandData& report,
                                             const LandsGameSettings& settings);
  static CountSacksEntity CalculateCountSack(const CommonsEntity::CoreGame::GameState& state, bool isDestroyedLand);
};

struct LandsRules {
  // Hammers per hour: the rank row's factor times the coin income, within the hourly bounds
  // (the maximum wins); nothing without a row.
  static std::shared_ptr<CommonsEntity::MetaGame::MetaReward> RewardPerHour(const CommonsEntity::Lands::LandStatistic& statistic,
                                                                          const LandsGameSettings& settings);
  // The hammers accrued by a Normal land since its accrual start (whole minutes), at most the
  // row's maximum and never below 0; an empty reward for any other status; std::out_of_range
  // without a row for the land's rank.
  static std::shared_ptr<CommonsEntity::MetaGame::MetaReward> GetReward(const CommonsEntity::Lands::RaidLandInfo& info,
                                                                      LandStatus status, const LandsGameSettings& settings,
                                                                      Common::DateTime utcNow);
  // A new player's two empty lands, at Bottom and BottomLeft, rank 1.
  static Common::DataKeepers::OrderedDictionary<LandPosition, std::shared_ptr<CommonsEntity::MetaGame::PlayerLand>>
  GetDefaultLands(const std::string& id);
  // An attacked land's attack start plus the settings' delay minus now (negative once past);
  // zero for any other status.
  static Common::TimeSpan TimeToEndAttack(const CommonsEntity::MetaGame::PlayerLand& land, const LandsGameSettings& settings,
                                          Common::DateTime now);
};

}  // namespace Torvane::Meta::Rules
