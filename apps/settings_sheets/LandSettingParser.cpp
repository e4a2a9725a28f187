/*
 * Turns the rows of one sheet tab into a LandsGameSettings record. Parse reads the tab and hands
 * it to ParseTab, which goes from top to bottom and finds each section by a fixed row number, so a
 * row added or removed in the sheet moves the sections below it away from the code. In the
 * sections by rank or tier one counter gives both the enum key and the place in the sheet.
 * StateRows ties the rows of the state conversion table to the record's fields.
 */
#include "settings_sheets/LandSettingParser.h"

#include <cmath>
#include <limits>

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

using namespace CommonsEntity::GameSettings::Land;
using CommonsEntity::GameSettings::BaseGameSettings;
using CommonsEntity::GameSettings::TypeGameSettingsEnum;
using Common::IO::Serialize::MakeRecord;
using Utils = ParseGameSettingsUtils;

namespace LandSheet {

// The position in this list is the offset from kStateConversionRow: CityLevel0 is row 25,
// CityLevelOther row 30, Fort row 31 and Armory row 32. A new field has to go in where its row
// stands in the sheet, or the rows after it land in the wrong fields.
const std::vector<StateTable LandStateConversionValuesSettings::*>& StateRows() {
  static const std::vector<StateTable LandStateConversionValuesSettings::*> rows{
      &LandStateConversionValuesSettings::CityLevel0, &LandStateConversionValuesSettings::CityLevel1,
      &LandStateConversionValuesSettings::CityLevel2, &LandStateConversionValuesSettings::CityLevel3,
      &LandStateConversionValuesSettings::CityLevel4, &LandStateConversionValuesSettings::CityLevelOther,
      &LandStateConversionValuesSettings::Fort,       &LandStateConversionValuesSettings::Armory,
  };
  return rows;
}

}  // namespace LandSheet

namespace {

std::shared_ptr<IntPair> Pair(const std::string& cell) {
  const auto [min, max] = Utils::StrToIntRange(cell);
  return std::make_shared<IntPair>(min, max);
}

// A number read as a float and cut toward zero, held within the integer's range.
std::int32_t Truncated(const std::string& cell) {
  const float value = Utils::StrToFloat(cell);
  // The largest integer has no exact float: 2147483647 becomes 2147483648. The test is therefore
  // >=, since a float equal to that bound no longer fits, while the next float below it,
  // 2147483520, does.
  if (value >= static_cast<float>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  if (value <= static_cast<float>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
  // 12.9 gives 12 and -12.9 gives -12. Above 16777216 a float can't hold every whole number, so
  // 16777217 arrives here as 16777216.
  return static_cast<std::int32_t>(std::trunc(value));
}

// The numbers between commas; a blank cell is no number.
std::vector<float> FloatList(const std::string& cell) {
  if (Utils::Trim(cell).empty()) return {};
  return Utils::StrToListFloat(cell);
}

// The cast takes k as it is, so the callers keep it between 1 and kRanks.
RankIdEnum Rank(std::int32_t k) { return static_cast<RankIdEnum>(k); }

}  // namespace

// Static, and the parser's own field isn't touched, which lets the meta parser use it without a
// LandSettingParser object.
std::shared_ptr<LandsGameSettings> LandSettingParser::ParseTab(const SheetTab& tab) {
  return tab.Located([&] {
    auto result = MakeRecord<LandsGameSettings>();
    result->Version->Set(TypeGameSettingsEnum::Land, tab.Cell(0, 3));

    result->Parameters->MaxCountResultsFindLands = Utils::StrToInt(tab.Cell(2, 1));
    result->Parameters->TimeDelayAttacked = Common::TimeSpan::FromSeconds(Utils::StrToInt(tab.Cell(3, 1)));

    auto& difficulty = *result->Difficulty;
    difficulty.Easy = Pair(tab.Cell(7, 1));
    difficulty.Medium = Pair(tab.Cell(8, 1));
    difficulty.Hard = Pair(tab.Cell(9, 1));
    difficulty.VeryHard = Pair(tab.Cell(10, 1));

    auto& coefficient = *result->LandsDifficultyCoefficient;
    std::size_t row = 13;
    // Rows 13 to 18, one number each, in the order of this list: DK is row 13 and Gold row 18.
    for (float* field : {&coefficient.DK, &coefficient.Rank, &coefficient.City, &coefficient.Castle, &coefficient.Units,
                         &coefficient.Gold}) {
      *field = Utils::StrToFloat(tab.Cell(row++, 1));
    }
    result->LandsCurrencyGeneration->X = Utils::StrToFloat(tab.Cell(21, 1));
    result->LandsCurrencyGeneration->Y = Utils::StrToFloat(tab.Cell(22, 1));

    // Cells 1-5 the tiers T0 to TM; cell 6 the share of no defender, first in the table.
    row = LandSheet::kStateConversionRow;
    for (const auto field : LandSheet::StateRows()) {
      auto& table = (*result->LandStateConversionValues).*field;
      table.Add(LandUnitTire::None, Utils::StrToFloat(tab.Cell(row, 6)));
      for (std::int32_t tier = 1; tier <= 5; ++tier) {
        // The tier's number is its cell as well: tier 3 of CityLevel2 comes from row 27, cell 3.
        table.Add(static_cast<LandUnitTire>(tier), Utils::StrToFloat(tab.Cell(row, static_cast<std::size_t>(tier))));
      }
      ++row;
    }

    // City level 0 stands in column 1, so column c ends up at index c - 1 of CityLevels; the order
    // of the push_back calls is all that records the level.
    for (std::size_t c = 1; c <= LandSheet::kPillageLevels; ++c) {
      auto level = MakeRecord<LandRaidsPillageBonusesSettingsItems>();
      level->AddSack = Utils::StrToFloat(tab.Cell(35, c));
      level->Unit = FloatList(tab.Cell(36, c));
      level->Tokens = Utils::StrToInt(tab.Cell(37, c));
      level->Summon = Utils::StrToInt(tab.Cell(38, c));
      result->LandRaidsPillageBonuses->CityLevels.push_back(std::move(level));
    }

    // The rank is the column: rank 4 reads column 4 of rows 41 to 43.
    for (std::int32_t k = 1; k <= LandSheet::kRanks; ++k) {
      const auto c = static_cast<std::size_t>(k);
      auto loot = MakeRecord<LandsRaidingLootConfigurationSettingsItem>();
      loot->Default = Utils::StrToInt(tab.Cell(41, c));
      loot->SackPerBuilding = Utils::StrToFloat(tab.Cell(42, c));
      loot->SackPerPillaged = Utils::StrToFloat(tab.Cell(43, c));
      result->RaidingLootConfiguration->Ranks.Add(Rank(k), std::move(loot));
    }
    for (std::int32_t k = 1; k <= LandSheet::kRanks; ++k) {
      const auto c = static_cast<std::size_t>(k);
      auto bonus = MakeRecord<LandsCompletionBonusSettingsItem>();
      bonus->Completion25PercentCities = Utils::StrToInt(tab.Cell(45, c));
      bonus->Completion50PercentCities = Utils::StrToInt(tab.Cell(46, c));
      bonus->Completion100PercentCities = Utils::StrToInt(tab.Cell(47, c));
      result->CompletionBonus->Values.Add(Rank(k), std::move(bonus));
    }
    for (std::int32_t k = 1; k <= LandSheet::kSackRanks; ++k) {
      // Each rank takes two columns, a range and its percent beside it: rank 1 uses 1 and 2, rank
      // 12 uses 23 and 24. Ranks 13 to 15 get no entry in SackContent.
      const auto c = static_cast<std::size_t>(2 * k - 1);
      auto sack = MakeRecord<LandsSackContentSettingsItem>();
      sack->X = Pair(tab.Cell(50, c));
      sack->XPercent = Utils::StrToFloat(tab.Cell(50, c + 1));
      sack->Y = Pair(tab.Cell(51, c));
      sack->YPercent = Utils::StrToFloat(tab.Cell(51, c + 1));
      result->SackContent->Ranks.Add(Rank(k), std::move(sack));
    }
    for (std::int32_t k = 1; k <= LandSheet::kRanks; ++k) {
      const auto c = static_cast<std::size_t>(k);
      auto bots = MakeRecord<LandsAiSettingsItem>();
      bots->StartingTurnSkip = Utils::StrToInt(tab.Cell(55, c));
      bots->UnitDeployDelay = Utils::StrToInt(tab.Cell(56, c));
      result->AiSettings->Ranks.Add(Rank(k), std::move(bots));
    }

    row = LandSheet::kUnitTierRow;
    for (std::int32_t tier = 1; tier <= 5; ++tier, ++row) {
      // The tier's units from cell 1 on; blank cells are skipped.
      std::vector<UnitTypeEnum> units;
      // The row's own size ends the loop, as tiers may list different numbers of units. A tier
      // without units still gets an entry, with an empty list.
      for (std::size_t c = 1; c < tab.RowAt(row).Size(); ++c) {
        if (!tab.Cell(row, c).empty()) units.push_back(Utils::StrToEnum<UnitTypeEnum>(tab.Cell(row, c)));
      }
      result->AvailableUnitsByTier->Units.Add(static_cast<LandUnitTire>(tier), std::move(units));
    }

    result->GenerationLandReward = MakeRecord<GenerationLandRewardSettings>();
    // Here a rank is a row, not a column: row 66 for rank 1, down to row 80 for rank 15.
    row = LandSheet::kLandRewardRow;
    for (std::int32_t k = 1; k <= LandSheet::kRanks; ++k, ++row) {
      auto reward = MakeRecord<GenerationLandRewardRankSettings>();
      reward->GoldCoof = Utils::StrToFloat(tab.Cell(row, 1));
      reward->MaxGoldValue = Utils::StrToInt(tab.Cell(row, 2));
      reward->MinHourGoldValue = Utils::StrToInt(tab.Cell(row, 3));
      reward->MaxHourGoldValue = Utils::StrToInt(tab.Cell(row, 4));
      reward->HammersCoof = Utils::StrToFloat(tab.Cell(row, 5));
      reward->MaxHammersValue = Utils::StrToInt(tab.Cell(row, 6));
      // The hourly hammers may be fractions in the sheet and are cut, 7.8 to 7; the hourly gold is
      // read straight as an integer.
      reward->MinHourHammersValue = Truncated(tab.Cell(row, 7));
      reward->MaxHourHammersValue = Truncated(tab.Cell(row, 8));
      result->GenerationLandReward->Values.Add(Rank(k), std::move(reward));
    }
    return result;
  });
}

std::shared_ptr<BaseGameSettings> LandSettingParser::Parse(GoogleDocsSettingsType settingsType) {
  const auto set = GoogleDocsSettingsFactory::GetSettings(settingsType);
  // The field is assigned only after reading and parsing have returned, so an exception leaves the
  // previous settings in place. The caller gets the same object the field keeps.
  settings = ParseTab(ReadTab(set->CommonGDoc(), GoogleDocsSettings::IdPageLandSettings));
  return settings;
}

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
