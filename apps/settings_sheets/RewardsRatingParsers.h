#pragma once
// The three one-tab parsers: ad rewards per placement and rank, the rating leagues and factors,
// and the battle rewards per rank.
#include <memory>

#include "model/settings/AdsRewardsSettings.h"
#include "model/settings/BattleRewardSettings.h"
#include "settings_sheets/BaseSettingsParser.h"

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

namespace Settings = CommonsEntity::GameSettings;

class AdsRewardsSettingParser final
    : public PartParser<Settings::AdsRewards::AdsRewardsSettings, Settings::TypeGameSettingsEnum::AdsRewards> {
 public:
  std::shared_ptr<Settings::BaseGameSettings> Parse(GoogleDocsSettingsType settingsType) override;
  // The part read from one tab's rows (the first row of items is row 3; no end row).
  static std::shared_ptr<Settings::AdsRewards::AdsRewardsSettings> ParsePage(const SheetTab& tab);

 private:
  std::shared_ptr<Settings::AdsRewards::AdsRewardsSettings> adsRewardsSettings;
};

class EloRatingSettingParser final
    : public PartParser<Settings::EloRating::EloRatingSettings, Settings::TypeGameSettingsEnum::EloRating> {
 public:
  std::shared_ptr<Settings::BaseGameSettings> Parse(GoogleDocsSettingsType settingsType) override;
  static std::shared_ptr<Settings::EloRating::EloRatingSettings> ParseTab(const SheetTab& tab);

 private:
  std::shared_ptr<Settings::EloRating::EloRatingSettings> eloRatingSettings;
};

class BattleRewardSettingParser final
    : public PartParser<Settings::BattleReward::BattleRewardSettings, Settings::TypeGameSettingsEnum::BattleReward> {
 public:
  std::shared_ptr<Settings::BaseGameSettings> Parse(GoogleDocsSettingsType settingsType) override;
  static std::shared_ptr<Settings::BattleReward::BattleRewardSettings> ParseTab(const SheetTab& tab);

 private:
  std::shared_ptr<Settings::BattleReward::BattleRewardSettings> battleRewardSettings;
};

// The number of rank sections' data rows: every rank but None.
std::size_t RankRows();

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
