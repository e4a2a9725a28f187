#pragma once
// The lands screen's questions about one land model: where a raid land position sits on the
// 3 by 3 lands board (the city is the middle tile), the model of a land at a position, and the
// land's status, rank, hourly earnings and whether what it accrued is worth collecting.
#include <cstdint>
#include <memory>

#include "data_keepers/serialize/DateTime.h"
#include "meta_files/LandsFile.h"
#include "model/meta_types/MetaReward.h"
#include "model/settings/LandsGameSettings.h"

namespace Torvane::Core::Adapters {

struct LandsHelper {
  using LandModel = CommonsEntity::Lands::LandModel;
  using Position = CommonsEntity::Lands::Enums::PlayerRaidLandPositionEnum;
  using Status = CommonsEntity::Lands::Enums::PlayerRaidLandStatusEnum;
  using Settings = CommonsEntity::GameSettings::Land::LandsGameSettings;

  // A reward is worth collecting when one of its currencies is above this.
  static constexpr std::int32_t COUNT_FOR_COLLECT = 3;

  // The board tile of a position; the none tile for None and any unknown value.
  static CommonsEntity::CoreGame::Tile GetPositionLandByType(Position position);
  static std::shared_ptr<LandModel> GetModelLand(Position position, std::shared_ptr<CommonsEntity::MetaGame::PlayerLand> land);

  // None without data.
  static Status GetLandStatus(const LandModel& model);
  // The saved base statistic's rank; 0 without one.
  static std::int32_t GetRankInt(const LandModel& model);
  // Hourly gold plus hammers of the saved base.
  static std::int32_t GetStatsSum(const LandModel& model, const Settings& settings);
  // What a Normal land accrued by `now`; an empty reward otherwise.
  static std::shared_ptr<CommonsEntity::MetaGame::MetaReward> GetReward(const LandModel& model, const Settings& settings,
                                                                      Common::DateTime now);
  // False without data or for a land kept only on this device.
  static bool IsAvailableCollectRes(const LandModel& model, const Settings& settings, Common::DateTime now);
};

}  // namespace Torvane::Core::Adapters
