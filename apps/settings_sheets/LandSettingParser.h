#pragma once
// The lands tab of the common document: raid parameters, difficulties, defender tiers by place,
// pillage bonuses by city level, loot, completion bonuses, sacks and raid bots by rank, the units
// of each tier and the land reward by rank, every section at a fixed row.
#include <memory>

#include "model/settings/LandsGameSettings.h"
#include "settings_sheets/BaseSettingsParser.h"

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

namespace LandSheet {
// Ranks Warrior (column 1) to TorvaneIV (column 15) in the rank sections; the sacks to TorvaneI.
constexpr std::int32_t kRanks = 15;
constexpr std::int32_t kSackRanks = 12;
// City levels 0 to 5 of the pillage bonuses, one column each from column 1.
constexpr std::size_t kPillageLevels = 6;
// The rows of the sections that sit at fixed rows.
constexpr std::size_t kStateConversionRow = 25;
constexpr std::size_t kUnitTierRow = 59;
constexpr std::size_t kLandRewardRow = 66;
using StateTable = Common::DataKeepers::OrderedDictionary<CommonsEntity::GameSettings::Land::LandUnitTire, float>;
// The state conversion rows, from row 25, in order.
const std::vector<StateTable CommonsEntity::GameSettings::Land::LandStateConversionValuesSettings::*>& StateRows();
}  // namespace LandSheet

class LandSettingParser final
    : public PartParser<CommonsEntity::GameSettings::Land::LandsGameSettings, CommonsEntity::GameSettings::TypeGameSettingsEnum::Land> {
 public:
  std::shared_ptr<CommonsEntity::GameSettings::BaseGameSettings> Parse(GoogleDocsSettingsType settingsType) override;
  static std::shared_ptr<CommonsEntity::GameSettings::Land::LandsGameSettings> ParseTab(const SheetTab& tab);

 private:
  std::shared_ptr<CommonsEntity::GameSettings::Land::LandsGameSettings> settings;
};

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
