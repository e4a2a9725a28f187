/*
 * Reads an index tab first, then starts one task for each building it names. ParseIndexTab sets
 * the version and returns the table of tabs; each task parses one tab and fills one field of the
 * shared MetaBuildingsSettings record. The three building readers work alike: a row becomes a
 * level, Upgrade reads its time, prices and experience, and Level shifts the level numbers. The
 * record is kept and returned only once AwaitAll has come back.
 */
#include "settings_sheets/MetaBuildingsParser.h"

#include <future>

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

using namespace CommonsEntity::GameSettings::MetaBuildings;
using CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using CommonsEntity::GameSettings::BaseGameSettings;
using CommonsEntity::GameSettings::TypeGameSettingsEnum;
using CommonsEntity::MetaGame::Enums::UnlockContentTypeEnum;
using CommonsEntity::MetaGame::MetaBuildings::MetaBuildingTypeEnum;
using Common::IO::Serialize::MakeRecord;
using Utils = ParseGameSettingsUtils;

namespace {

// A level number of the sheet (from 1) as the record's (from 0).
std::int32_t Level(const SheetTab& tab, std::size_t row, std::size_t column) { return Utils::StrToInt(tab.Cell(row, column)) - 1; }

// The upgrade's time, prices and experience from four cells starting at `column`.
std::shared_ptr<MetaBuildingsUpgradeSettings> Upgrade(const SheetTab& tab, std::size_t row, std::size_t column) {
  // The first cell differs by tab: the fortress passes 3 and uses cells 3 to 6, harbour and ship
  // pass 1 and use cells 1 to 4. The requirements are left to the caller, as they differ by
  // building.
  auto upgrade = MakeRecord<MetaBuildingsUpgradeSettings>();
  upgrade->TimeUpgrade = Common::TimeSpan::FromSeconds(Utils::StrToInt(tab.Cell(row, column)));
  upgrade->GoldPrice = Utils::StrToInt(tab.Cell(row, column + 1));
  upgrade->HammersPrice = Utils::StrToInt(tab.Cell(row, column + 2));
  upgrade->Experience = Utils::StrToInt(tab.Cell(row, column + 3));
  return upgrade;
}

}  // namespace

// The version goes straight into the caller's record; the table of tabs is returned apart from it,
// since Parse needs it only to start the tasks.
Common::DataKeepers::OrderedDictionary<MetaBuildingTypeEnum, std::string> MetaBuildingsParser::ParseIndexTab(
    const SheetTab& tab, MetaBuildingsSettings& settings) {
  return tab.Located([&] {
    settings.Version->Set(TypeGameSettingsEnum::MetaBuildings, tab.Cell(0, 1));
    Common::DataKeepers::OrderedDictionary<MetaBuildingTypeEnum, std::string> pages;
    // The walk moves its row counter, so the constant is copied into a local first.
    std::size_t numberLine = BuildingsRowStart;
    tab.UpToEndRow(numberLine, [&](std::size_t r) {
      const std::string& page = tab.Cell(r, 1);
      pages.Add(Utils::StrToEnum<MetaBuildingTypeEnum>(tab.Cell(r, 0)), page);
    });
    return pages;
  });
}

// Levels are stored in row order: row 5 becomes index 0, row 6 index 1. No level number is read
// from the row, so swapping two rows swaps two levels.
std::shared_ptr<MetaBuildingsFortressSettings> MetaBuildingsParser::ParseFortressSettings(const SheetTab& tab) {
  return tab.Located([&] {
    auto fortress = MakeRecord<MetaBuildingsFortressSettings>();
    std::size_t numberLine = FortressLevelsRowStart;
    tab.UpToEndRow(numberLine, [&](std::size_t r) {
      auto level = MakeRecord<MetaBuildingsFortressLevelSettings>();
      // Slots and gold are amounts and are taken as they stand; only level numbers go through
      // Level, which takes 1 off.
      level->TerritorySlots = Utils::StrToInt(tab.Cell(r, 1));
      level->StartGold = Utils::StrToInt(tab.Cell(r, 2));
      level->UpgradeSettings = Upgrade(tab, r, 3);
      level->UpgradeSettings->RequirementTechnologies = Utils::StrToEnumArray<TechnologyEnum>(tab.Cell(r, 7), false);
      // A 3 in the sheet is stored as 2, and a 0 would be stored as -1.
      level->UpgradeSettings->RequirementShipLevel = Level(tab, r, 8);
      level->UpgradeSettings->RequirementHarborLevel = Level(tab, r, 9);
      // The upgrade's harbour level is the harbour level it requires.
      level->UpgradeSettings->HarborLevel = level->UpgradeSettings->RequirementHarborLevel;
      level->UpgradeSettings->RequirementUnlockedContents = Utils::StrToEnumArray<UnlockContentTypeEnum>(tab.Cell(r, 10), false);
      level->UnlockMaxLevelUnit = Level(tab, r, 11);
      level->UnlockMaxLevelChampion = Level(tab, r, 12);
      level->UnlockChampDeckSlots = Utils::StrToInt(tab.Cell(r, 13));
      // The last column may be left out of a row (a line ending in a comma has no cell after it).
      if (tab.RowAt(r).Size() > 14) {
        // Cell 14 exists only in a row of at least 15 cells. In a shorter row the list stays as
        // MakeRecord left it.
        level->UnlockAvailableTechnologies = Utils::StrToEnumArray<TechnologyEnum>(tab.Cell(r, 14), false);
      }
      fortress->Levels.push_back(std::move(level));
    });
    return fortress;
  });
}

std::shared_ptr<MetaBuildingsHarborSettings> MetaBuildingsParser::ParseHarborSettings(const SheetTab& tab) {
  return tab.Located([&] {
    auto harbor = MakeRecord<MetaBuildingsHarborSettings>();
    std::size_t numberLine = SecondaryLevelsRowStart;
    tab.UpToEndRow(numberLine, [&](std::size_t r) {
      auto level = MakeRecord<MetaBuildingsHarborLevelSettings>();
      level->UpgradeSettings = Upgrade(tab, r, 1);
      // The one requirement of the harbour stands right after the four upgrade cells.
      level->UpgradeSettings->RequirementFortressLevel = Level(tab, r, 5);
      level->UnlockPowerValue = Utils::StrToInt(tab.Cell(r, 6));
      harbor->Levels.push_back(std::move(level));
    });
    return harbor;
  });
}

std::shared_ptr<MetaBuildingsShipSettings> MetaBuildingsParser::ParseShipSettings(const SheetTab& tab) {
  return tab.Located([&] {
    auto ship = MakeRecord<MetaBuildingsShipSettings>();
    std::size_t numberLine = SecondaryLevelsRowStart;
    tab.UpToEndRow(numberLine, [&](std::size_t r) {
      auto level = MakeRecord<MetaBuildingsShipLevelSettings>();
      level->UpgradeSettings = Upgrade(tab, r, 1);
      level->UpgradeSettings->RequirementFortressLevel = Level(tab, r, 5);
      level->UpgradeSettings->RequirementHarborLevel = Level(tab, r, 6);
      // Copied, not read again, so the two can't differ. The level's own HarborLevel below is a
      // separate number, from cell 8.
      level->UpgradeSettings->HarborLevel = level->UpgradeSettings->RequirementHarborLevel;
      level->UnlockSlotsCount = Utils::StrToInt(tab.Cell(r, 7));
      // The harbour level the ship's level belongs to.
      level->HarborLevel = Level(tab, r, 8);
      ship->Levels.push_back(std::move(level));
    });
    return ship;
  });
}

std::shared_ptr<BaseGameSettings> MetaBuildingsParser::Parse(GoogleDocsSettingsType settingsType) {
  const auto set = GoogleDocsSettingsFactory::GetSettings(settingsType);
  const std::string document = set->MetaBuildingsDoc();
  auto result = MakeRecord<MetaBuildingsSettings>();
  const auto pages = ParseIndexTab(ReadTab(document, GoogleDocsSettings::IdPageMetaBuildingsDocIndex), *result);
  // Every building at once; each task writes only its own building's field.
  std::vector<std::future<void>> tasks;
  // The tasks use result and this, which must outlive them. If an exception leaves this method
  // early, the futures of std::async wait for their tasks when destroyed, and tasks, declared
  // after result, is destroyed before it.
  for (const auto& [building, page] : pages) {
    // The tasks share the result pointer by reference and only write through it, while document,
    // building and page are copied for each task because the loop moves on. With
    // std::launch::async a task doesn't wait until its future is asked for.
    tasks.push_back(std::async(std::launch::async, [this, &result, document, building = building, page = page] {
      switch (building) {
        case MetaBuildingTypeEnum::Fortress: result->Fortress = ParseFortressSettings(ReadTab(document, page)); break;
        case MetaBuildingTypeEnum::Harbor: result->Harbor = ParseHarborSettings(ReadTab(document, page)); break;
        case MetaBuildingTypeEnum::Ship: result->Ship = ParseShipSettings(ReadTab(document, page)); break;
        default:
          // Thrown inside a task, so the exception is held in its future and doesn't stop the loop
          // that starts the others.
          throw std::out_of_range("building: " + Common::IO::Serialize::EnumName(building) + " has no page reader");
      }
    }));
  }
  // The tasks are still writing into result until this returns, so the record must not be handed
  // out earlier.
  AwaitAll(tasks);
  settings = result;
  return settings;
}

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
