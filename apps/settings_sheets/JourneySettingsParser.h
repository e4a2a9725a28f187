#pragma once
// The journey document: a main tab naming one tab per chapter, each chapter tab with its head
// rows and one level per row from row 8 on. The chapter tabs are read at the same time.
#include <memory>
#include <string>

#include "model/settings/JourneyGameSettings.h"
#include "settings_sheets/BaseSettingsParser.h"

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

class JourneySettingsParser final
    : public PartParser<CommonsEntity::GameSettings::Journey::JourneyGameSettings, CommonsEntity::GameSettings::TypeGameSettingsEnum::Journey> {
 public:
  static constexpr const char* StartPageId = "0";
  static constexpr std::size_t CharapterIdsRowStart = 3;
  static constexpr std::size_t PageIdColumn = 1;
  static constexpr std::size_t LevelsRowStart = 8;

  std::shared_ptr<CommonsEntity::GameSettings::BaseGameSettings> Parse(GoogleDocsSettingsType settingsType) override;
  static std::shared_ptr<CommonsEntity::GameSettings::Journey::JourneyChapterSettings> ParseChapter(const SheetTab& tab);

 private:
  std::shared_ptr<CommonsEntity::GameSettings::Journey::JourneyGameSettings> journayGameSettings;
};

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
