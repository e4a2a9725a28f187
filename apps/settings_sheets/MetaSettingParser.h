#pragma once
// The meta tab of the common document: thirteen sections read top to bottom (meta parameters,
// technologies, champions and tribes for sale, the golden age, single-player difficulties, quest
// generation, first-time tasks, ranks, technology dependencies and gem rates), each section
// starting where the one before it left the row counter. The lands part inside the meta part is
// the lands tab, read by the lands parser.
#include <memory>

#include "model/settings/MetaGameSettings.h"
#include "settings_sheets/BaseSettingsParser.h"

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

class MetaSettingParser final
    : public PartParser<CommonsEntity::GameSettings::Meta::MetaGameSettings, CommonsEntity::GameSettings::TypeGameSettingsEnum::Meta> {
 public:
  std::shared_ptr<CommonsEntity::GameSettings::BaseGameSettings> Parse(GoogleDocsSettingsType settingsType) override;
  static std::shared_ptr<CommonsEntity::GameSettings::Meta::MetaGameSettings> ParseTab(const SheetTab& tab);

  // The running sums of the quest kinds' probabilities in table order; the last kind's is 1.
  static void SetSummProbabilityForGameQuest(CommonsEntity::GameQuests::QuestGeneratorSettings& settings);

 private:
  std::shared_ptr<CommonsEntity::GameSettings::Meta::MetaGameSettings> metaGameSettings;
};

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
