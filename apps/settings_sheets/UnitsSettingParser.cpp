/*
 * Builds the settings of the units from one document. Parse reads the index tab for the version,
 * the meta tab's id and one tab id per unit type, then runs ParseUnitData on up to three tabs at
 * once and adds the results in index order. ParseMetaPage comes last because it fills records that
 * must already be in the settings. The column tables in UnitSheet tie cells to member pointers, so
 * the row readers loop over them and name just the columns that need another conversion.
 */
#include "settings_sheets/UnitsSettingParser.h"

#include <future>

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

using namespace CommonsEntity::GameSettings::Units;
using CommonsEntity::GameSettings::BaseGameSettings;
using CommonsEntity::GameSettings::TypeGameSettingsEnum;
using Common::IO::Serialize::MakeRecord;
using Utils = ParseGameSettingsUtils;

namespace UnitSheet {

// Column numbers and the integer fields they fill. The gaps at 10, 12 and 18 to 21 are the text,
// range, switch and enum cells that ParseUnitData reads itself. The table is a function static,
// which C++ builds once even if several unit threads make the first call together.
const std::vector<std::pair<std::size_t, std::int32_t CoreUnitSettings::*>>& CoreInts() {
  static const std::vector<std::pair<std::size_t, std::int32_t CoreUnitSettings::*>> columns{
      {0, &CoreUnitSettings::Level},          {1, &CoreUnitSettings::ShardsPrice},
      {2, &CoreUnitSettings::GoldBarsPrice},  {3, &CoreUnitSettings::HammersPrice},
      {4, &CoreUnitSettings::PlayerExperienceGain}, {5, &CoreUnitSettings::Speed},
      {6, &CoreUnitSettings::Health},         {7, &CoreUnitSettings::Cost},
      {8, &CoreUnitSettings::StrikeCount},    {9, &CoreUnitSettings::MeleeDamage},
      {11, &CoreUnitSettings::RangedManualDamage}, {13, &CoreUnitSettings::HasMask},
      {14, &CoreUnitSettings::DropMask},      {15, &CoreUnitSettings::CityLevel},
      {16, &CoreUnitSettings::Explore},       {17, &CoreUnitSettings::PopulationCost},
      {22, &CoreUnitSettings::SummonCost},
  };
  return columns;
}

// These columns interleave with those of AbilityInts, often a switch followed by its number: 5
// fills WildSwing and 6 WildSwingAdjacentDamage. A column put into the wrong table would go
// through the wrong conversion.
const std::vector<std::pair<std::size_t, bool AbilityUnitSettings::*>>& AbilitySwitches() {
  static const std::vector<std::pair<std::size_t, bool AbilityUnitSettings::*>> columns{
      {1, &AbilityUnitSettings::PirateA},     {2, &AbilityUnitSettings::PirateB},
      {3, &AbilityUnitSettings::Barrage},     {4, &AbilityUnitSettings::RapidFire},
      {5, &AbilityUnitSettings::WildSwing},   {7, &AbilityUnitSettings::Volley},
      {8, &AbilityUnitSettings::Thrust},      {9, &AbilityUnitSettings::Charge},
      {10, &AbilityUnitSettings::Fortify},    {11, &AbilityUnitSettings::Dodge},
      {13, &AbilityUnitSettings::Explosive},  {15, &AbilityUnitSettings::MoveOrFire},
      {17, &AbilityUnitSettings::StealCoinsPerKill}, {20, &AbilityUnitSettings::Siege},
      {22, &AbilityUnitSettings::UrbanAssault},
  };
  return columns;
}

// Together with AbilitySwitches and the cells 12, 14 and 24 read in ParseUnitData this covers
// columns 1 to 24; column 0 is not read.
const std::vector<std::pair<std::size_t, std::int32_t AbilityUnitSettings::*>>& AbilityInts() {
  static const std::vector<std::pair<std::size_t, std::int32_t AbilityUnitSettings::*>> columns{
      {6, &AbilityUnitSettings::WildSwingAdjacentDamage}, {16, &AbilityUnitSettings::CountRangeAttack},
      {18, &AbilityUnitSettings::CountStealCoinsPerKill}, {19, &AbilityUnitSettings::TeleportSpeed},
      {21, &AbilityUnitSettings::SiegeValue},             {23, &AbilityUnitSettings::UrbanAssaultValue},
  };
  return columns;
}

}  // namespace UnitSheet

std::shared_ptr<UnitSettings> UnitsSettingParser::ParseUnitData(UnitTypeEnum type, const SheetTab& tab) {
  return tab.Located([&] {
    std::vector<std::shared_ptr<CoreUnitSettings>> levels;
    std::size_t numberLine = 4;
    tab.UpToEndRow(numberLine, [&](std::size_t r) {
      try {
        auto core = MakeRecord<CoreUnitSettings>();
        for (const auto& [cell, field] : UnitSheet::CoreInts()) (*core).*field = Utils::StrToInt(tab.Cell(r, cell));
        core->TypeRangeAttack = tab.Cell(r, 10);
        core->RangedManualDistance = Utils::ParseRangeEntity(tab.Cell(r, 12));
        core->Teleportaion = Utils::StrToBool(tab.Cell(r, 18));
        core->IconName = tab.Cell(r, 19);
        core->ModelName = tab.Cell(r, 20);
        core->TypePath = Utils::StrToEnum<CommonsEntity::CoreGame::UnitPathTypeEnum>(tab.Cell(r, 21));
        levels.push_back(std::move(core));
      } catch (const std::exception&) {
        // The level's own text; the place in front of it names the cell.
        throw std::runtime_error("can't parse page for type " + Common::IO::Serialize::EnumName(type) +
                                 " numberLine=" + std::to_string(r));
      }
    });
    // numberLine now stands where the level rows stopped; two rows are stepped over to reach the
    // ability rows.
    numberLine += 2;
    std::vector<std::shared_ptr<AbilityUnitSettings>> abilities;
    tab.UpToEndRow(numberLine, [&](std::size_t r) {
      auto ability = MakeRecord<AbilityUnitSettings>();
      // The switches are read before the integers, so a row with bad cells in columns 6 and 22
      // fails on column 22.
      for (const auto& [cell, field] : UnitSheet::AbilitySwitches()) (*ability).*field = Utils::StrToBool(tab.Cell(r, cell));
      for (const auto& [cell, field] : UnitSheet::AbilityInts()) (*ability).*field = Utils::StrToInt(tab.Cell(r, cell));
      ability->DodgeVal = Utils::StrToFloat(tab.Cell(r, 12));
      ability->DamagePattern = Utils::StrToEnum<CommonsEntity::CoreGame::Enums::DamagePatternEnum>(tab.Cell(r, 14));
      // Column 24 may be absent: a row of 24 cells or fewer leaves the flag as MakeRecord made it.
      if (tab.RowAt(r).Size() > 24) ability->AvoidFriendlyFire = Utils::StrToBool(tab.Cell(r, 24));
      abilities.push_back(std::move(ability));
    });
    // Level k is paired with ability row k by position, so both tables need the same number of
    // rows.
    if (levels.size() != abilities.size()) {
      throw std::runtime_error("Mismatch count core and ability - " + Common::IO::Serialize::EnumName(type));
    }
    auto unit = MakeRecord<UnitSettings>();
    for (std::size_t k = 0; k < levels.size(); ++k) {
      auto level = MakeRecord<UnitLevelSettings>();
      level->Core = levels[k];
      level->Ability = abilities[k];
      unit->InitSettings.push_back(std::move(level));
    }
    return unit;
  });
}

void UnitsSettingParser::ParseMetaPage(UnitsGameSettings& settings, const SheetTab& tab) {
  tab.Located([&] {
    std::size_t numberLine = 2;
    tab.UpToEndRow(numberLine, [&](std::size_t r) {
      const auto type = Utils::StrToEnum<UnitTypeEnum>(tab.Cell(r, 0));
      if (type == UnitTypeEnum::None) return;
      const auto* unit = settings.Settings.Find(type);
      if (unit == nullptr) throw std::out_of_range("The given key '" + tab.Cell(r, 0) + "' was not present in the dictionary.");
      // Writes into the unit's existing record, so a type listed twice ends with the values of its
      // last row, and a type without a row keeps what its record was made with.
      auto& meta = *(*unit)->MetaSettings;
      meta.Tier = Utils::StrToInt(tab.Cell(r, 1));
      meta.MaxLevel = Utils::StrToInt(tab.Cell(r, 2));
      meta.DescriptionID = tab.Cell(r, 3);
      meta.DefaultIconName = tab.Cell(r, 4);
      meta.DefualtModelName = tab.Cell(r, 5);
      meta.AvailablePlayer = Utils::StrToBool(tab.Cell(r, 6));
      meta.AvailableAI = Utils::StrToBool(tab.Cell(r, 7));
      meta.Class = Utils::StrToEnum<CommonsEntity::CoreGame::CoreGameEnums::UnitClassEnum>(tab.Cell(r, 8));
      meta.TechnologyType = Utils::StrToEnum<CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum>(tab.Cell(r, 9));
      meta.Group = Utils::StrToEnum<CommonsEntity::CoreGame::CoreGameEnums::UnitGroupEnum>(tab.Cell(r, 10));
      meta.Tribes = Utils::StrToEnumArray<CommonsEntity::CoreGame::TribesEnum>(tab.Cell(r, 11), false);
    });
  });
}

std::shared_ptr<BaseGameSettings> UnitsSettingParser::Parse(GoogleDocsSettingsType settingsType) {
  const auto set = GoogleDocsSettingsFactory::GetSettings(settingsType);
  const std::string unitDocUrl = set->UnitsDoc();
  auto result = MakeRecord<UnitsGameSettings>();
  const SheetTab index = ReadTab(unitDocUrl, GoogleDocsSettings::IdPageUnitsDocIndex);
  std::string metaTab;
  std::vector<std::pair<UnitTypeEnum, std::string>> pages;
  index.Located([&] {
    result->Version->Set(TypeGameSettingsEnum::Units, index.Cell(0, 1));
    metaTab = index.Cell(1, 1);
    Common::DataKeepers::OrderedDictionary<UnitTypeEnum, std::string> table;
    std::size_t numberLine = 5;
    index.UpToEndRow(numberLine, [&](std::size_t r) { table.Add(Utils::StrToEnum<UnitTypeEnum>(index.Cell(r, 0)), index.Cell(r, 1)); });
    for (const auto& [type, tab] : table) pages.emplace_back(type, tab);
  });
  // Three unit tabs at a time; each batch ends before the next starts.
  for (std::size_t first = 0; first < pages.size(); first += sameTimeCount) {
    // With seven pages the batches hold 3, 3 and 1; with none the loop does not run.
    const std::size_t count = std::min(sameTimeCount, pages.size() - first);
    std::vector<std::shared_ptr<UnitSettings>> units(count);
    std::vector<std::future<void>> batch;
    for (std::size_t i = 0; i < count; ++i) {
      // i is captured by value because the loop changes it while the thread runs. Each thread
      // writes its own slot of units, which has its full size beforehand, so no lock is needed.
      // Should something throw here, batch is destroyed before units, and a future from std::async
      // waits for its thread, so the references stay valid.
      batch.push_back(std::async(std::launch::async, [&, i] {
        const auto& [type, tab] = pages[first + i];
        units[i] = ParseUnitData(type, ReadTab(unitDocUrl, tab));
      }));
    }
    AwaitAll(batch);
    // Filled on this thread after the batch ends, so the units go in by index order whichever tab
    // finished first.
    for (std::size_t i = 0; i < count; ++i) result->Settings.Add(pages[first + i].first, units[i]);
  }
  ParseMetaPage(*result, ReadTab(unitDocUrl, metaTab));
  unitsSettings = result;
  return unitsSettings;
}

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
