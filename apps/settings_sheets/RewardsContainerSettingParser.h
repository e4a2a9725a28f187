#pragma once
// The reward containers document: a main tab naming the chest sequence page, the unit and
// champion rarity pages and one rank page per chest and crate (with the chests' opening times);
// the pages are read at the same time.
#include <memory>
#include <utility>
#include <vector>

#include "model/settings/ContainerRewardsSettings.h"
#include "settings_sheets/BaseSettingsParser.h"

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

namespace ContainerSheet {
using CommonsEntity::GameSettings::TableRangedAttribute;
using CommonsEntity::GameSettings::ContainerRewards::ContainerRewardRankSettings;
using RangeField = std::shared_ptr<TableRangedAttribute> ContainerRewardRankSettings::*;
// The range columns of a rank row and their cells (10 to 12 are not read; 17 is the reward).
const std::vector<std::pair<std::size_t, RangeField>>& RangeColumns();
constexpr std::size_t kRewardColumn = 17;
// The main tab's rows of the chests' and the crates' pages, in the order their pages are read.
const std::vector<std::pair<std::size_t, CommonsEntity::RewardContainers::ChestType>>& ChestRows();
const std::vector<std::pair<std::size_t, CommonsEntity::RewardContainers::CrateTypeEnum>>& CrateRows();
}  // namespace ContainerSheet

class RewardsContainerSettingParser final
    : public PartParser<CommonsEntity::GameSettings::ContainerRewards::ContainerRewardsSettings,
                        CommonsEntity::GameSettings::TypeGameSettingsEnum::RewardContainer> {
 public:
  static constexpr const char* StartPageId = "0";
  static constexpr std::size_t PageIdColumn = 1;
  static constexpr std::size_t PageTimeColumn = 2;

  std::shared_ptr<CommonsEntity::GameSettings::BaseGameSettings> Parse(GoogleDocsSettingsType settingsType) override;

  static std::shared_ptr<CommonsEntity::GameSettings::ContainerRewards::ContainerRewardSettings> ParseRankPage(const SheetTab& tab);
  static std::vector<CommonsEntity::RewardContainers::ChestType> ParseChestSequence(const SheetTab& tab);
  static std::shared_ptr<CommonsEntity::GameSettings::ContainerRewards::ContainerRewardUnitsRarity> ParseRarity(const SheetTab& tab);

 private:
  std::shared_ptr<CommonsEntity::GameSettings::ContainerRewards::ContainerRewardsSettings> containerRewardsSettings;
};

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
