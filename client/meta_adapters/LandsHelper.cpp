/*
 * Stateless helpers that read one land model and leave the earnings arithmetic to the land rules.
 * The links from the model down to its statistic may be null, so each helper checks those it reads
 * itself and answers with a neutral value (None, 0, false or an empty reward). The collect check
 * builds on the reward, and the reward builds on the status.
 */
#include "meta_adapters/LandsHelper.h"

#include <stdexcept>

#include "meta/rules/LandRules.h"

namespace Torvane::Core::Adapters {

using CommonsEntity::CoreGame::Tile;

// On this board x grows to the left and y grows downward: TopRight is (0, 0), Right is (0, 1) and
// BottomLeft is (2, 2). No position maps to the middle (1, 1).
Tile LandsHelper::GetPositionLandByType(Position position) {
  switch (position) {
    case Position::Top: return Tile(1, 0);
    case Position::TopRight: return Tile(0, 0);
    case Position::Right: return Tile(0, 1);
    case Position::BottomRight: return Tile(0, 2);
    case Position::Bottom: return Tile(1, 2);
    case Position::BottomLeft: return Tile(2, 2);
    case Position::Left: return Tile(2, 1);
    case Position::TopLeft: return Tile(2, 0);
    default: return Tile::None;
  }
}

std::shared_ptr<LandsHelper::LandModel> LandsHelper::GetModelLand(Position position,
                                                                  std::shared_ptr<CommonsEntity::MetaGame::PlayerLand> land) {
  auto model = Common::IO::Serialize::MakeRecord<LandModel>();
  model->LandData = std::move(land);
  model->LandPositionEnum = position;
  model->LandPosition = GetPositionLandByType(position);
  return model;
}

LandsHelper::Status LandsHelper::GetLandStatus(const LandModel& model) {
  return model.LandData ? model.LandData->Status : Status::None;
}

std::int32_t LandsHelper::GetRankInt(const LandModel& model) {
  if (!model.LandData || !model.LandData->LandInfo || !model.LandData->LandInfo->StateStatistic) return 0;
  return static_cast<std::int32_t>(model.LandData->LandInfo->StateStatistic->PlayerRank);
}

std::int32_t LandsHelper::GetStatsSum(const LandModel& model, const Settings& settings) {
  if (!model.LandData || !model.LandData->LandInfo || !model.LandData->LandInfo->StateStatistic) return 0;
  // The rule may hand back no reward, which counts as 0 here.
  const auto reward = Meta::Rules::LandsRules::RewardPerHour(*model.LandData->LandInfo->StateStatistic, settings);
  return reward ? reward->Gold + reward->Hammers : 0;
}

std::shared_ptr<CommonsEntity::MetaGame::MetaReward> LandsHelper::GetReward(const LandModel& model, const Settings& settings,
                                                                            Common::DateTime now) {
  // A Normal status proves LandData is set, because GetLandStatus gives None without it; only
  // LandInfo still needs its own check.
  if (GetLandStatus(model) != Status::Normal || !model.LandData->LandInfo)
    return Common::IO::Serialize::MakeRecord<CommonsEntity::MetaGame::MetaReward>();
  try {
    return Meta::Rules::LandsRules::GetReward(*model.LandData->LandInfo, Status::Normal, settings, now);
  } catch (const std::out_of_range&) {
    // No reward row for the land's rank: nothing accrues.
    return Common::IO::Serialize::MakeRecord<CommonsEntity::MetaGame::MetaReward>();
  }
}

bool LandsHelper::IsAvailableCollectRes(const LandModel& model, const Settings& settings, Common::DateTime now) {
  if (!model.LandData || model.IsCacheLand) return false;
  const auto reward = GetReward(model, settings, now);
  // The limit is strict and applies to each currency alone: 3 gold with 3 gems is not enough, 4
  // gold is.
  return reward->Scrolls > COUNT_FOR_COLLECT || reward->Gold > COUNT_FOR_COLLECT || reward->Gems > COUNT_FOR_COLLECT ||
         reward->Hammers > COUNT_FOR_COLLECT;
}

}  // namespace Torvane::Core::Adapters
