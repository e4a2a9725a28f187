#pragma once
// The map tab of the common document: the map sizes each number of players may use, the size
// rows and the map generator's named presets, each section up to its end row.
#include <memory>
#include <utility>
#include <vector>

#include "model/settings/MapSettings.h"
#include "settings_sheets/BaseSettingsParser.h"

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

namespace MapSheet {
using CommonsEntity::GameSettings::Map::MapPreset;
using CommonsEntity::GameSettings::Map::MapRangeSettings;
// The integer columns of a size row, from cell 1 on.
const std::vector<std::int32_t MapRangeSettings::*>& SizeColumns();
// The columns of a preset row (cell 1 is the fractal map kind), with the fields' names.
template <class T>
struct PresetColumn {
  std::size_t Cell;
  const char* Name;
  T MapPreset::*Field;
};
const std::vector<PresetColumn<std::int32_t>>& PresetIntColumns();
const std::vector<PresetColumn<bool>>& PresetBoolColumns();
constexpr std::size_t kPresetColumns = 34;
}  // namespace MapSheet

class MapSettingParser final
    : public PartParser<CommonsEntity::GameSettings::Map::MapSettings, CommonsEntity::GameSettings::TypeGameSettingsEnum::Map> {
 public:
  std::shared_ptr<CommonsEntity::GameSettings::BaseGameSettings> Parse(GoogleDocsSettingsType settingsType) override;
  static std::shared_ptr<CommonsEntity::GameSettings::Map::MapSettings> ParseTab(const SheetTab& tab);

 private:
  std::shared_ptr<CommonsEntity::GameSettings::Map::MapSettings> settings;
};

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
