/*
 * Checks how small player and reward records behave before anything fills them: their amounts are
 * zero, their lists empty and the sub-records they own already built. A level lookup on a sparse
 * table answers with a number even where there is no entry.
 */
#include <gtest/gtest.h>

#include "model/meta_types/LandStatistic.h"
#include "model/meta_types/MetaReward.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/meta_types/PlayerRaidLandPositionEnum.h"
#include "model/meta_types/Price.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "model/meta_types/UnlockContentTypeEnum.h"
#include "model/meta_types/FtueTaskEnum.h"
#include "model/meta_types/JourneyLevelType.h"

namespace {

using Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using namespace Torvane::CommonsEntity::MetaGame;

TEST(SettingsMetaTypes, UnitLevelsAnswerZeroForAMissingKind) {
  UnitsLevelEntity levels;
  levels.UnitsData.Add(UnitTypeEnum::Archer, 4);
  EXPECT_EQ(levels.GetLevelUnit(UnitTypeEnum::Archer), 4);
  // A kind without an entry counts as level 0, so the caller cannot tell it from one stored with
  // 0.
  EXPECT_EQ(levels.GetLevelUnit(UnitTypeEnum::Warrior), 0);
}

TEST(SettingsMetaTypes, FreshRecordsAreEmptyAndOwnTheirParts) {
  MetaReward reward(Torvane::CommonsEntity::RankSystem::RankIdEnum::ChieftainI);
  EXPECT_EQ(reward.RankId, Torvane::CommonsEntity::RankSystem::RankIdEnum::ChieftainI);
  EXPECT_EQ(reward.Gold, 0);
  EXPECT_TRUE(reward.ChampionShards.empty());
  EXPECT_TRUE(reward.Crates.empty());

  PlayerMeta meta;
  ASSERT_NE(meta.UnitsLevels, nullptr);
  ASSERT_NE(meta.ChampionsDeck, nullptr);
  // The Id stays unset until one is given, so a new player can be told from a known one.
  EXPECT_FALSE(meta.Id.has_value());
  Torvane::CommonsEntity::RewardContainers::Crate crate;
  ASSERT_NE(crate.Reward, nullptr);
}

}  // namespace
