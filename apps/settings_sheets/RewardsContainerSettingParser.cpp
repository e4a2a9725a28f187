/*
 * Reads the reward containers document into one settings record. Parse first reads the main tab
 * alone, because it holds the ids of the other pages, then starts one task per page. The tasks
 * fill local slots through ParseRankPage, ParseChestSequence and ParseRarity, and the record is
 * assembled on the calling thread after AwaitAll. The tables of columns and rows fix where values
 * sit in the sheets, so a moved column or row has to be changed there.
 */
#include "settings_sheets/RewardsContainerSettingParser.h"

#include <charconv>
#include <functional>
#include <future>

#include "settings_sheets/ParseMetaReward.h"

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

using namespace CommonsEntity::GameSettings::ContainerRewards;
using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using CommonsEntity::GameSettings::BaseGameSettings;
using CommonsEntity::GameSettings::TableRangedAttribute;
using CommonsEntity::GameSettings::TypeGameSettingsEnum;
using Common::IO::Serialize::MakeRecord;
using Utils = ParseGameSettingsUtils;

namespace ContainerSheet {

// Pairs a sheet column with the member it fills, so ParseRankPage can handle the ranges in one
// loop. The static is built on first use; the language makes that initialisation thread-safe,
// which matters because rank pages are parsed on several threads.
const std::vector<std::pair<std::size_t, RangeField>>& RangeColumns() {
  static const std::vector<std::pair<std::size_t, RangeField>> columns{
      {1, &ContainerRewardRankSettings::Gold},
      {2, &ContainerRewardRankSettings::Hammer},
      {3, &ContainerRewardRankSettings::Gems},
      {4, &ContainerRewardRankSettings::Experience},
      {5, &ContainerRewardRankSettings::TotalUnitShards},
      {6, &ContainerRewardRankSettings::UnitShardTypes},
      {7, &ContainerRewardRankSettings::GuaranteedRare},
      {8, &ContainerRewardRankSettings::GuaranteedEpic},
      {9, &ContainerRewardRankSettings::GuaranteedLegendary},
      {13, &ContainerRewardRankSettings::CommonShardProbability},
      {14, &ContainerRewardRankSettings::RareShardProbability},
      {15, &ContainerRewardRankSettings::EpicShardProbability},
      {16, &ContainerRewardRankSettings::LegendaryShardProbability},
  };
  return columns;
}

const std::vector<std::pair<std::size_t, ChestType>>& ChestRows() {
  static const std::vector<std::pair<std::size_t, ChestType>> rows{
      {6, ChestType::BattleChest},  {7, ChestType::GreatChest},      {8, ChestType::ArcaneChest},
      {9, ChestType::JourneyChest}, {10, ChestType::TutorialChest1}, {11, ChestType::TutorialChest2}};
  return rows;
}

// Crate rows start at 13, after the chest rows 6 to 11. Unlike the chests, they have no opening
// time read for them.
const std::vector<std::pair<std::size_t, CrateTypeEnum>>& CrateRows() {
  static const std::vector<std::pair<std::size_t, CrateTypeEnum>> rows{{13, CrateTypeEnum::SuperTrove},
                                                                       {14, CrateTypeEnum::MegaTrove},
                                                                       {15, CrateTypeEnum::EpicTrove},
                                                                       {16, CrateTypeEnum::LegendaryTrove},
                                                                       {17, CrateTypeEnum::RawPvpBattle}};
  return rows;
}

}  // namespace ContainerSheet

namespace {

// Strict on purpose of format: from_chars takes no leading blank and no plus sign, and the end
// pointer must reach the end of the cell. "15" and "-5" pass, while " 15", "+15", "15.0", an empty
// cell and a value beyond 32 bits fail.
std::int32_t PlainInt(const std::string& cell) {
  std::int32_t value = 0;
  const auto [ptr, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  if (cell.empty() || ec != std::errc() || ptr != cell.data() + cell.size()) {
    throw std::runtime_error("Input string '" + cell + "' was not in a correct format.");
  }
  return value;
}

}  // namespace

std::shared_ptr<ContainerRewardSettings> RewardsContainerSettingParser::ParseRankPage(const SheetTab& tab) {
  return tab.Located([&] {
    auto page = MakeRecord<ContainerRewardSettings>();
    // Row 0 is skipped as the heading. The rank comes from the row's position and not from a cell,
    // so row 1 fills rank value 1 and the page's rows must stay in rank order without gaps.
    for (std::size_t r = 1; r < tab.RowCount(); ++r) {
      try {
        auto rank = MakeRecord<ContainerRewardRankSettings>();
        const Row& row = tab.RowAt(r);
        for (const auto& [column, field] : ContainerSheet::RangeColumns()) {
          // The value is dropped. ParseRangedCell works on the row and not through the tab, so
          // this call makes the tab note the cell that an error should name.
          tab.Cell(r, column);
          const auto [min, max] = ParseMethods::ParseRangedCell(row, column);
          (*rank).*field = std::make_shared<TableRangedAttribute>(min, max);
        }
        // A row may end before the reward column; it needs at least 18 cells to have one. Without
        // it the reward is left unset.
        if (row.Size() > ContainerSheet::kRewardColumn) {
          rank->PreDefinedReward = ParseMetaReward::Parse(tab.Cell(r, ContainerSheet::kRewardColumn));
        }
        page->Ranks[static_cast<RankIdEnum>(r)] = std::move(rank);
      } catch (const std::exception& e) {
        // The row in this message counts from one, as the sheet shows it, whereas the sequence and
        // rarity pages report the index counted from zero.
        throw std::runtime_error("Can't parse container Reward Rank Settings in row " + std::to_string(r + 1) + " \n" +
                                 e.what());
      }
    }
    return page;
  });
}

std::vector<ChestType> RewardsContainerSettingParser::ParseChestSequence(const SheetTab& tab) {
  return tab.Located([&] {
    try {
      // The sequence keeps sheet order and repeats, since the position of a chest is part of the
      // data.
      std::vector<ChestType> sequence;
      for (std::size_t r = 1; r < tab.RowCount(); ++r) {
        const std::string& cell = tab.Cell(r, 1);
        try {
          sequence.push_back(Utils::EnumByName<ChestType>(cell));
        } catch (const std::exception& e) {
          throw std::runtime_error("can't parse chesttype in \"" + cell + " \"rowIndex = " + std::to_string(r) + " \n" +
                                   e.what());
        }
      }
      return sequence;
    } catch (const std::exception& e) {
      throw std::runtime_error(std::string("can't parse chest sequence at page \n") + e.what());
    }
  });
}

std::shared_ptr<ContainerRewardUnitsRarity> RewardsContainerSettingParser::ParseRarity(const SheetTab& tab) {
  return tab.Located([&] {
    auto rarity = MakeRecord<ContainerRewardUnitsRarity>();
    // The heading row sets how many ranks are read for the whole page: four heading cells, one
    // over the unit names and three over ranks, give 3.
    const std::size_t rankCount = tab.RowAt(0).Size() - 1;
    for (std::size_t r = 1; r < tab.RowCount(); ++r) {
      try {
        const auto unit = Utils::EnumByName<UnitTypeEnum>(tab.Cell(r, 0));
        for (std::size_t column = 1; column <= rankCount; ++column) {
          try {
            const std::string& cell = tab.Cell(r, column);
            // An empty cell means 0 here, so the test has to come before PlainInt, which rejects
            // empty text.
            const std::int32_t value = cell.empty() ? 0 : PlainInt(cell);
            const auto rank = static_cast<RankIdEnum>(column);
            // The sheet has one row per unit, but the result is grouped by rank. The first unit
            // row therefore creates the rank records, and later rows add their unit to them.
            if (rarity->Ranks.Find(rank) == nullptr) rarity->Ranks.Add(rank, MakeRecord<ContainerRewardRankUnitsRarity>());
            (*rarity->Ranks.Find(rank))->Rarity[unit] = value;
          } catch (const std::exception& e) {
            throw std::runtime_error("can't parse cell at column " + std::to_string(column) + " \n" + e.what());
          }
        }
      } catch (const std::exception& e) {
        throw std::runtime_error("can't parse row at " + std::to_string(r) + " \n" + e.what());
      }
    }
    return rarity;
  });
}

std::shared_ptr<BaseGameSettings> RewardsContainerSettingParser::Parse(GoogleDocsSettingsType settingsType) {
  const auto set = GoogleDocsSettingsFactory::GetSettings(settingsType);
  const std::string googleDocUrl = set->RewardContainersGDoc();
  auto result = MakeRecord<ContainerRewardsSettings>();
  const SheetTab main = ReadTab(googleDocUrl, StartPageId);
  std::string chestsSequenceTabId, unitsRarityTableId, championRarityTableId;
  std::vector<std::pair<ChestType, std::string>> chestPages;
  std::vector<std::pair<CrateTypeEnum, std::string>> cratePages;
  // The ids are copied into locals declared outside, because the tasks below use them after this
  // step has ended.
  main.Located([&] {
    result->Version->Set(TypeGameSettingsEnum::RewardContainer, main.Cell(0, 1));
    chestsSequenceTabId = main.Cell(1, PageIdColumn);
    unitsRarityTableId = main.Cell(2, PageIdColumn);
    championRarityTableId = main.Cell(3, PageIdColumn);
    for (const auto& [row, chest] : ContainerSheet::ChestRows()) {
      chestPages.emplace_back(chest, main.Cell(row, PageIdColumn));
      // The opening time is mandatory: an empty or malformed cell fails the whole document.
      result->ChestTimeouts[chest] = PlainInt(main.Cell(row, PageTimeColumn));
    }
    for (const auto& [row, crate] : ContainerSheet::CrateRows()) cratePages.emplace_back(crate, main.Cell(row, PageIdColumn));
  });

  // Every page at once; each is stored in start order once all have ended.
  std::vector<std::future<void>> parserTasks;
  // The async policy makes a task run on its own thread at once; without it the library could
  // defer the work until the future is waited on.
  const auto start = [&](std::function<void()> task) { parserTasks.push_back(std::async(std::launch::async, std::move(task))); };
  std::vector<ChestType> sequence;
  std::shared_ptr<ContainerRewardUnitsRarity> units, champions;
  // Sized before any task starts and not resized later, so the references handed to tasks stay
  // valid. Each task writes a different slot, so no lock is needed.
  std::vector<std::shared_ptr<ContainerRewardSettings>> chests(chestPages.size()), crates(cratePages.size());
  start([&] { sequence = ParseChestSequence(ReadTab(googleDocUrl, chestsSequenceTabId)); });
  const auto rarityPage = [&](const std::string& tab, std::shared_ptr<ContainerRewardUnitsRarity>& into) {
    try {
      into = ParseRarity(ReadTab(googleDocUrl, tab));
    } catch (const std::exception& e) {
      throw std::runtime_error("can't parse unit rarity at page " + tab + " \n" + e.what());
    }
  };
  start([&] { rarityPage(unitsRarityTableId, units); });
  start([&] { rarityPage(championRarityTableId, champions); });
  // Serves crate pages as well as chest pages, so a failed crate also reads "Can't parse chest in
  // tab"; the tab id tells them apart.
  const auto rankPage = [&](const std::string& tab, std::shared_ptr<ContainerRewardSettings>& into) {
    try {
      into = ParseRankPage(ReadTab(googleDocUrl, tab));
    } catch (const std::exception& e) {
      throw std::runtime_error("Can't parse chest in tab " + tab + " \n" + e.what());
    }
  };
  // i is captured by value because the loop goes on changing it while tasks run; the other names
  // are locals captured by reference.
  for (std::size_t i = 0; i < chestPages.size(); ++i) start([&, i] { rankPage(chestPages[i].second, chests[i]); });
  for (std::size_t i = 0; i < cratePages.size(); ++i) start([&, i] { rankPage(cratePages[i].second, crates[i]); });
  // No result may be read before this point, because the tasks are still writing the locals.
  AwaitAll(parserTasks);

  result->ChestsSequence = std::move(sequence);
  result->UnitsRarity = units;
  result->ChampionsRarity = champions;
  for (std::size_t i = 0; i < chestPages.size(); ++i) result->ChestSettings[chestPages[i].first] = chests[i];
  for (std::size_t i = 0; i < cratePages.size(); ++i) result->CrateSettings[cratePages[i].first] = crates[i];
  // Reached only when the pages have all been parsed, so a failure leaves the member as it was
  // before the call.
  containerRewardsSettings = result;
  return containerRewardsSettings;
}

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
