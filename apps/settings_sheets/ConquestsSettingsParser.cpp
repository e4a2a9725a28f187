/*
 * Reads the conquest tab into a settings record with one difficulty level per row. Parse downloads
 * the tab and passes it to ParsePage, which fills each level through the cell parsers below and
 * the table of range columns. The first bad cell ends the whole parse. Each layer puts its own
 * line in front of the error, so the message goes from the place and the page down to the row, the
 * column and the cause.
 */
#include "settings_sheets/ConquestsSettingsParser.h"

#include <charconv>

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

using namespace CommonsEntity::GameSettings;
using CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum;
using CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using Utils = ParseGameSettingsUtils;

namespace ConquestSheet {

// Pairs a cell number with the member it fills, so ParsePage can read these columns in one loop.
// The numbers missing between 2 and 14 (3, 4 and 6) hold lists and are read separately.
const std::vector<RangeColumn>& RangeColumns() {
  static const std::vector<RangeColumn> columns{
      {2, &ConquestDiffLevelSettings::PlayersCount},     {5, &ConquestDiffLevelSettings::AISummonsCount},
      {7, &ConquestDiffLevelSettings::UnitLevels},       {8, &ConquestDiffLevelSettings::ChampionLevels},
      {9, &ConquestDiffLevelSettings::StartGold},        {10, &ConquestDiffLevelSettings::ExtraGPT},
      {11, &ConquestDiffLevelSettings::GPTincreaseamt},  {12, &ConquestDiffLevelSettings::GPTincreasestep},
      {13, &ConquestDiffLevelSettings::StartUnitFreeze}, {14, &ConquestDiffLevelSettings::Deployskip},
  };
  return columns;
}

}  // namespace ConquestSheet

namespace {

std::string ColumnText(std::size_t column) { return "in column [" + std::to_string(column) + "] .\n"; }

std::int32_t ParseIntCell(const SheetTab& tab, std::size_t row, std::size_t column) {
  try {
    const std::string& cell = tab.Cell(row, column);
    // An empty cell counts as 0, but a cell of blanks is an error.
    if (cell.empty()) return 0;
    std::int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // The number must fill the whole cell: "12a" stops at the "a" and fails, and so do " 12",
    // "+12" and a value too large for 32 bits.
    if (ec != std::errc() || ptr != cell.data() + cell.size()) {
      throw std::runtime_error("Input string '" + cell + "' was not in a correct format.");
    }
    return value;
  } catch (const std::exception& e) {
    throw std::runtime_error("Can't parse int " + ColumnText(column) + e.what());
  }
}

std::shared_ptr<TableRangedAttribute> ParseAttributeCell(const SheetTab& tab, std::size_t row, std::size_t column) {
  try {
    const std::string& cell = tab.Cell(row, column);
    // An empty cell gives the range from 0 to 0, not a null pointer.
    if (cell.empty()) return std::make_shared<TableRangedAttribute>(0, 0);
    return TableRangedAttribute::ParseFromString(cell);
  } catch (const std::exception& e) {
    throw std::runtime_error("Can't parse attribute " + ColumnText(column) + e.what());
  }
}

// Serves both the leaders' and the summons' column. Blank items are skipped, so a trailing comma
// does no harm and an empty cell gives an empty list. The inner catch names the item, the outer
// one the column.
std::vector<UnitTypeEnum> ParseAISummonsPool(const SheetTab& tab, std::size_t row, std::size_t column) {
  try {
    std::vector<UnitTypeEnum> units;
    for (const auto& item : Utils::SplitAt(tab.Cell(row, column), ',')) {
      const std::string part = Utils::Trim(item);
      if (part.empty()) continue;
      try {
        units.push_back(Utils::EnumByName<UnitTypeEnum>(part));
      } catch (const std::exception& e) {
        throw std::runtime_error("Can't parse UnitTypeEnum in [" + part + "] .\n" + e.what());
      }
    }
    return units;
  } catch (const std::exception& e) {
    throw std::runtime_error("Can't parse array of UnitTypeEnum  " + ColumnText(column) + e.what());
  }
}

std::vector<TechnologyEnum> ParseAITechs(const SheetTab& tab, std::size_t row, std::size_t column) {
  const std::string& cell = tab.Cell(row, column);
  std::vector<TechnologyEnum> techs;
  // Only a completely empty cell means no technologies; otherwise each item between commas is
  // trimmed and looked up, blank or not.
  if (cell.empty()) return techs;
  for (const auto& item : Utils::SplitAt(cell, ',')) techs.push_back(Utils::EnumByName<TechnologyEnum>(Utils::Trim(item)));
  return techs;
}

SingleGameDifficultyEnum ParseBotComplexity(const SheetTab& tab, std::size_t row, std::size_t column) {
  // Read outside the try block because the handler quotes the cell's text.
  const std::string& cell = tab.Cell(row, column);
  try {
    // A level must name its difficulty; there is no default as there is for the numbers and
    // ranges.
    if (Utils::Trim(cell).empty()) throw std::runtime_error("an empty cell names no difficulty");
    return Utils::EnumByName<SingleGameDifficultyEnum>(cell);
  } catch (const std::exception& e) {
    throw std::runtime_error("Can't parse Bot \xD0\xA1omplexity in [" + cell + "] .\n" + e.what());
  }
}

}  // namespace

std::shared_ptr<ConquestSettings> ConquestsSettingsParser::ParsePage(const SheetTab& tab) {
  return tab.Located([&] {
    try {
      auto settings = Common::IO::Serialize::MakeRecord<ConquestSettings>();
      settings->Version->Set(TypeGameSettingsEnum::Conquest, tab.Cell(0, 1));
      // Row 0 gives the version, and rows 1 and 2 are not read. No end row is looked for, so every
      // row from 3 on must be a complete level; a tab of three rows gives none.
      for (std::size_t r = 3; r < tab.RowCount(); ++r) {
        try {
          auto level = Common::IO::Serialize::MakeRecord<ConquestDiffLevelSettings>();
          level->RequiredExp = ParseIntCell(tab, r, 1);
          level->AILeadersPool = ParseAISummonsPool(tab, r, 3);
          level->AITechs = ParseAITechs(tab, r, 4);
          level->AISummonsPool = ParseAISummonsPool(tab, r, 6);
          for (const auto& column : ConquestSheet::RangeColumns()) {
            (*level).*column.Field = ParseAttributeCell(tab, r, column.Cell);
          }
          level->BotComplexity = ParseBotComplexity(tab, r, 15);
          settings->conquestDiffsLevels.push_back(std::move(level));
        } catch (const std::exception& e) {
          throw std::runtime_error("Can't parse conquest in row " + std::to_string(r) + " \n" + e.what());
        }
      }
      return settings;
    } catch (const std::exception& e) {
      throw std::runtime_error(std::string("Can't parse conquestSettings \n") + e.what());
    }
  });
}

std::shared_ptr<BaseGameSettings> ConquestsSettingsParser::Parse(GoogleDocsSettingsType settingsType) {
  const auto set = GoogleDocsSettingsFactory::GetSettings(settingsType);
  std::string text;
  try {
    // Only the download is wrapped here, as ParsePage puts the same heading on its own errors.
    text = settingsDownloader.DownloadConfig(set->ConquestGDoc(), StartPageId);
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("Can't parse conquestSettings \n") + e.what());
  }
  // Assigned once the page has parsed, so a failure leaves the earlier result in place.
  conquestSettings = ParsePage(SheetTab(set->ConquestGDoc(), StartPageId, text));
  return conquestSettings;
}

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
