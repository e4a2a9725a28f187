#pragma once
// The units document: an index tab naming one tab per unit type (its level rows and ability
// rows) and a meta tab (one row per type), read three unit tabs at a time, the meta tab last.
#include <memory>
#include <utility>
#include <vector>

#include "model/settings/UnitsGameSettings.h"
#include "settings_sheets/BaseSettingsParser.h"

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

namespace UnitSheet {
using namespace CommonsEntity::GameSettings::Units;
// The integer and switch columns of a level row and of an ability row.
const std::vector<std::pair<std::size_t, std::int32_t CoreUnitSettings::*>>& CoreInts();
const std::vector<std::pair<std::size_t, bool AbilityUnitSettings::*>>& AbilitySwitches();
const std::vector<std::pair<std::size_t, std::int32_t AbilityUnitSettings::*>>& AbilityInts();
constexpr std::size_t kCoreColumns = 23;
constexpr std::size_t kAbilityColumns = 25;
constexpr std::size_t kMetaColumns = 12;
}  // namespace UnitSheet

class UnitsSettingParser final
    : public PartParser<CommonsEntity::GameSettings::Units::UnitsGameSettings, CommonsEntity::GameSettings::TypeGameSettingsEnum::Units> {
 public:
  static constexpr std::size_t sameTimeCount = 3;
  std::shared_ptr<CommonsEntity::GameSettings::BaseGameSettings> Parse(GoogleDocsSettingsType settingsType) override;
  static std::shared_ptr<CommonsEntity::GameSettings::Units::UnitSettings> ParseUnitData(
      CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type, const SheetTab& tab);
  static void ParseMetaPage(CommonsEntity::GameSettings::Units::UnitsGameSettings& settings, const SheetTab& tab);

 private:
  std::shared_ptr<CommonsEntity::GameSettings::Units::UnitsGameSettings> unitsSettings;
};

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
