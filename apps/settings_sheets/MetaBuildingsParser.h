#pragma once
// The meta buildings document: an index tab naming one tab per building (fortress, harbour,
// ship), each tab one level per row up to its end row. The buildings' tabs are read at the same
// time. Level numbers in the sheet count from 1; the record counts them from 0.
#include <memory>
#include <string>

#include "data_keepers/OrderedDictionary.h"
#include "model/meta_types/MetaBuilding.h"
#include "model/settings/MetaBuildingsSettings.h"
#include "settings_sheets/BaseSettingsParser.h"

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

class MetaBuildingsParser final
    : public PartParser<CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsSettings,
                        CommonsEntity::GameSettings::TypeGameSettingsEnum::MetaBuildings> {
 public:
  static constexpr std::size_t BuildingsRowStart = 3;
  static constexpr std::size_t FortressLevelsRowStart = 5;
  static constexpr std::size_t SecondaryLevelsRowStart = 3;

  std::shared_ptr<CommonsEntity::GameSettings::BaseGameSettings> Parse(GoogleDocsSettingsType settingsType) override;

  // Sets the version of `settings` and gives the building -> tab table, in row order.
  static Common::DataKeepers::OrderedDictionary<CommonsEntity::MetaGame::MetaBuildings::MetaBuildingTypeEnum, std::string>
  ParseIndexTab(const SheetTab& tab, CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsSettings& settings);
  static std::shared_ptr<CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsFortressSettings> ParseFortressSettings(const SheetTab& tab);
  static std::shared_ptr<CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsHarborSettings> ParseHarborSettings(const SheetTab& tab);
  static std::shared_ptr<CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsShipSettings> ParseShipSettings(const SheetTab& tab);

 private:
  std::shared_ptr<CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsSettings> settings;
};

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
