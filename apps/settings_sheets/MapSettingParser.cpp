/*
 * Fills a MapSettings record from three tables that follow one another in a single tab. Each table
 * is walked by UpToEndRow with the shared row counter numberLine, which moves on by two between
 * tables, so they must be read in sheet order. The column lists of MapSheet hold, as member
 * pointers, which field a cell feeds, and ParseTab loops over them instead of naming the fields.
 * Parse reads the tab, calls ParseTab and keeps the result.
 */
#include "settings_sheets/MapSettingParser.h"

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

using namespace CommonsEntity::GameSettings::Map;
using CommonsEntity::Map::FractalMapType;
using Utils = ParseGameSettingsUtils;

namespace MapSheet {

// Only the order ties these fields to the sheet: Min is cell 1 and
// MaximumDistanceBetweenCitiesAndEdge cell 8. A field put in the middle shifts those after it by
// one cell.
const std::vector<std::int32_t MapRangeSettings::*>& SizeColumns() {
  static const std::vector<std::int32_t MapRangeSettings::*> columns{
      &MapRangeSettings::Min,
      &MapRangeSettings::Max,
      &MapRangeSettings::MinimumDistanceBetweenCities,
      &MapRangeSettings::MinimumDistanceBetweenCapitals,
      &MapRangeSettings::MinimumDistanceBetweenCapitalsAndEdge,
      &MapRangeSettings::MaximumDistanceBetweenCapitalsAndEdge,
      &MapRangeSettings::MinimumDistanceBetweenCitiesAndEdge,
      &MapRangeSettings::MaximumDistanceBetweenCitiesAndEdge,
  };
  return columns;
}

// Each entry gives its own cell number because the integers don't sit side by side: cells 7, 18
// and 21 are flags. The 29 integers here and the 3 flags fill cells 2 to 33 once each; with the
// name in cell 0 and the map kind in cell 1 that makes the 34 of kPresetColumns.
const std::vector<PresetColumn<std::int32_t>>& PresetIntColumns() {
  static const std::vector<PresetColumn<std::int32_t>> columns{
      {2, "MinContinentCount", &MapPreset::MinContinentCount},
      {3, "MaxContinentCount", &MapPreset::MaxContinentCount},
      {4, "LandArea", &MapPreset::LandArea},
      {5, "MaximumContinentSizeDispersion", &MapPreset::MaximumContinentSizeDispersion},
      {6, "ChangeShallowWaterFarOfCoast", &MapPreset::ChangeShallowWaterFarOfCoast},
      {8, "MaximumIslandsCount", &MapPreset::MaximumIslandsCount},
      {9, "MinimalIslandsCount", &MapPreset::MinimalIslandsCount},
      {10, "MinIslandSquare", &MapPreset::MinIslandSquare},
      {11, "MaxIslandSquare", &MapPreset::MaxIslandSquare},
      {12, "ChanceLakesInContinents", &MapPreset::ChanceLakesInContinents},
      {13, "MinimalLakesSize", &MapPreset::MinimalLakesSize},
      {14, "MaximumLakesSize", &MapPreset::MaximumLakesSize},
      {15, "MinimumContinentSizeForCapital", &MapPreset::MinimumContinentSizeForCapital},
      {16, "MinimumTilesPerClimateZone", &MapPreset::MinimumTilesPerClimateZone},
      {17, "MaximumTilesPerClimateZone", &MapPreset::MaximumTilesPerClimateZone},
      {19, "MinimumResources", &MapPreset::MinimumResources},
      {20, "MaximumResources", &MapPreset::MaximumResources},
      {22, "MinimumEnvResources", &MapPreset::MinimumEnvResources},
      {23, "MaximumEnvResources", &MapPreset::MaximumEnvResources},
      {24, "MinDistanceBetweenCitiesAndRuins", &MapPreset::MinDistanceBetweenCitiesAndRuins},
      {25, "MinDistanceBetweenRuins", &MapPreset::MinDistanceBetweenRuins},
      {26, "RuinsProbability", &MapPreset::RuinsProbability},
      {27, "PlaneWeight", &MapPreset::PlaneWeight},
      {28, "ForestWeight", &MapPreset::ForestWeight},
      {29, "GreatTreeWeight", &MapPreset::GreatTreeWeight},
      {30, "HillWeight", &MapPreset::HillWeight},
      {31, "MountainWeight", &MapPreset::MountainWeight},
      {32, "PlaneWaterWeight", &MapPreset::PlaneWaterWeight},
      {33, "ReefWeight", &MapPreset::ReefWeight},
  };
  return columns;
}

// A member pointer's type includes the type of the field, so the bool fields need a list apart
// from the integers. A cell number used here must not appear in the integer list too.
const std::vector<PresetColumn<bool>>& PresetBoolColumns() {
  static const std::vector<PresetColumn<bool>> columns{
      {7, "AllowContinentsTouchingMapEdges", &MapPreset::AllowContinentsTouchingMapEdges},
      {18, "SameResourcesCountForAllCity", &MapPreset::SameResourcesCountForAllCity},
      {21, "SameEnvResourcesCountForAllCity", &MapPreset::SameEnvResourcesCountForAllCity},
  };
  return columns;
}

}  // namespace MapSheet

std::shared_ptr<MapSettings> MapSettingParser::ParseTab(const SheetTab& tab) {
  return tab.Located([&] {
    auto result = Common::IO::Serialize::MakeRecord<MapSettings>();
    result->Version->Set(CommonsEntity::GameSettings::TypeGameSettingsEnum::Map, tab.Cell(0, 2));
    // The first table's rows start at row 3.
    std::size_t numberLine = 1 + 2;

    // The field gets a new, empty table before the walk, so a section without rows leaves an empty
    // table there.
    auto& allowed = result->AllowedMapSizeByPlayerCount.emplace();
    tab.UpToEndRow(numberLine, [&](std::size_t r) {
      auto sizes = Utils::StrToEnumArray<MapSizeEnum>(tab.Cell(r, 1), false);
      allowed.Add(Utils::StrToInt(tab.Cell(r, 0)), std::move(sizes));
    });

    // Counts from where the walk above left numberLine, so this section can't be moved ahead of
    // it.
    numberLine += 2;
    auto& sizes = result->Size.emplace();
    tab.UpToEndRow(numberLine, [&](std::size_t r) {
      auto size = Common::IO::Serialize::MakeRecord<MapRangeSettings>();
      std::size_t cell = 1;
      // The cell number goes up in step with the list, from 1 to 8.
      for (const auto field : MapSheet::SizeColumns()) (*size).*field = Utils::StrToInt(tab.Cell(r, cell++));
      sizes.Add(Utils::StrToEnum<MapSizeEnum>(tab.Cell(r, 0)), std::move(size));
    });

    numberLine += 2;
    auto& presets = result->Presets.emplace();
    tab.UpToEndRow(numberLine, [&](std::size_t r) {
      auto preset = Common::IO::Serialize::MakeRecord<MapPreset>();
      preset->FractalMap = Utils::StrToEnum<FractalMapType>(tab.Cell(r, 1));
      // Presets are read by the cell number in each entry, so the order of the entries doesn't
      // matter here, unlike in the size rows.
      for (const auto& [cell, name, field] : MapSheet::PresetIntColumns()) (*preset).*field = Utils::StrToInt(tab.Cell(r, cell));
      for (const auto& [cell, name, field] : MapSheet::PresetBoolColumns()) (*preset).*field = Utils::StrToBool(tab.Cell(r, cell));
      // The preset is filed under the text of cell 0 as it stands, so a lookup needs the same
      // spelling.
      presets.Add(tab.Cell(r, 0), std::move(preset));
    });
    return result;
  });
}

std::shared_ptr<CommonsEntity::GameSettings::BaseGameSettings> MapSettingParser::Parse(GoogleDocsSettingsType settingsType) {
  const auto set = GoogleDocsSettingsFactory::GetSettings(settingsType);
  // An exception while reading or parsing skips the assignment, and the settings of the last
  // successful call stay.
  settings = ParseTab(ReadTab(set->CommonGDoc(), GoogleDocsSettings::IdPageMapConfig));
  return settings;
}

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
