#pragma once
// The core pages of the common document: an index tab naming one tab per core rule set (its id in
// the first cell of a line), each page read with a moving row cursor through its sections
// (command parameters, social links, defence, buildings, gathering, terraforming, bot names, the
// bots' block, city levels, technologies, game rules, map rules, scores, technology price powers,
// the ruins reward, inspiration and turn bonuses). Pages are read one after another.
#include <memory>
#include <string>

#include "model/settings/CoreContainerSettings.h"
#include "settings_sheets/BaseSettingsParser.h"

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

namespace CoreSheet {
// The building rows of a page, one per building kind but None, from the section's first row.
constexpr std::size_t kFirstBuildingRow = 33;
// The technology price powers: up to five cells from cell 1; a blank or missing cell ends them.
constexpr std::size_t kPowerCells = 5;
}  // namespace CoreSheet

class CoreSettingParser final
    : public PartParser<CommonsEntity::GameSettings::CoreContainerSettings,
                        CommonsEntity::GameSettings::TypeGameSettingsEnum::CoreContainer> {
 public:
  std::shared_ptr<CommonsEntity::GameSettings::BaseGameSettings> Parse(GoogleDocsSettingsType settingsType) override;
  // The tab ids of the index tab's text: the first cell of every line whose first cell is not
  // empty, unquoted and untrimmed.
  static std::vector<std::string> IndexTabIds(const std::string& text);
  static std::shared_ptr<CommonsEntity::GameSettings::Core::CoreGameSettings> ParseSettingsPage(const SheetTab& tab);

 private:
  std::shared_ptr<CommonsEntity::GameSettings::CoreContainerSettings> settings;
  std::string coreSettingsUrl;
};

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
