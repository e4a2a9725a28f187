#pragma once
// The conquest tab: one difficulty level per row from row 3 to the last row.
#include <memory>
#include <vector>

#include "model/settings/ConquestSettings.h"
#include "settings_sheets/BaseSettingsParser.h"

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

namespace ConquestSheet {
using CommonsEntity::GameSettings::ConquestDiffLevelSettings;
using CommonsEntity::GameSettings::TableRangedAttribute;
// The range columns of a level row, with their cells.
struct RangeColumn {
  std::size_t Cell;
  std::shared_ptr<TableRangedAttribute> ConquestDiffLevelSettings::*Field;
};
const std::vector<RangeColumn>& RangeColumns();
}  // namespace ConquestSheet

class ConquestsSettingsParser final
    : public PartParser<CommonsEntity::GameSettings::ConquestSettings, CommonsEntity::GameSettings::TypeGameSettingsEnum::Conquest> {
 public:
  static constexpr const char* StartPageId = "0";
  std::shared_ptr<CommonsEntity::GameSettings::BaseGameSettings> Parse(GoogleDocsSettingsType settingsType) override;
  static std::shared_ptr<CommonsEntity::GameSettings::ConquestSettings> ParsePage(const SheetTab& tab);

 private:
  std::shared_ptr<CommonsEntity::GameSettings::ConquestSettings> conquestSettings;
};

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
