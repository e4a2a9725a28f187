/*
 * Parses three kinds of settings: ad rewards from a document of their own, and rating and battle
 * rewards from tabs of the common document. In each case Parse finds the document for the settings
 * type, reads the tab and passes it to a static page parser, then keeps the result in a member
 * that is replaced only on success. The rating and battle tabs are laid out by counting rows from
 * the rank enum, so adding a rank to the enum shifts where their later tables are expected.
 */
#include "settings_sheets/RewardsRatingParsers.h"

#include <charconv>

#include "model/enums/RankIdEnum.h"
#include "settings_sheets/ParseMetaReward.h"

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

using CommonsEntity::RankSystem::RankIdEnum;
using Utils = ParseGameSettingsUtils;
namespace Ads = Settings::AdsRewards;
namespace Elo = Settings::EloRating;
namespace Battle = Settings::BattleReward;

// The number of rank rows in a table: the enum's entries less None, which has no row.
std::size_t RankRows() { return Common::IO::Serialize::EnumTypeOf<RankIdEnum>().Entries.size() - 1; }

// ---- ad rewards ---------------------------------------------------------------------------------

namespace {

// A decimal integer; an empty cell fails.
std::int32_t AdsInt(const SheetTab& tab, std::size_t row, std::size_t column) {
  const std::string& cell = tab.Cell(row, column);
  std::int32_t value = 0;
  const std::string t = Utils::Trim(cell);
  // from_chars doesn't accept a plus sign, so a leading one is stepped over. A lone "+" still
  // fails, because no digits are left.
  const char* first = t.data() + (!t.empty() && t[0] == '+' ? 1 : 0);
  const auto [ptr, ec] = std::from_chars(first, t.data() + t.size(), value);
  if (t.empty() || ec != std::errc() || ptr != t.data() + t.size()) {
    throw std::runtime_error("Can't parse int from column " + std::to_string(column) + "Input string '" + cell +
                             "' was not in a correct format.");
  }
  return value;
}

// A decimal number with "." or "," as its separator; no cell or an empty one is 0.
float AdsFactor(const SheetTab& tab, std::size_t row, std::size_t column) {
  // A row that ends before this column counts as having no factor. The size is tested first so
  // that the missing cell is not asked for.
  if (tab.RowAt(row).Size() <= column) return 0;
  std::string cell = tab.Cell(row, column);
  if (cell.empty()) return 0;
  for (char& c : cell) {
    // Works on a copy of the cell, so "1,5" is read as 1.5 and the tab keeps its own text.
    if (c == ',') c = '.';
  }
  try {
    return Utils::StrToFloat(cell);
  } catch (const std::exception& e) {
    throw std::runtime_error("Can't parse factor in column [" + std::to_string(column) + "] .\n" + e.what());
  }
}

}  // namespace

std::shared_ptr<Ads::AdsRewardsSettings> AdsRewardsSettingParser::ParsePage(const SheetTab& tab) {
  return tab.Located([&] {
    try {
      auto settings = Common::IO::Serialize::MakeRecord<Ads::AdsRewardsSettings>();
      settings->Version->Set(Settings::TypeGameSettingsEnum::AdsRewards, tab.Cell(0, 1));
      // Data starts at the fourth row; the rows above hold the version and headings. Rank, day
      // count and cooldown must be filled in, so a blank row among the data fails the page.
      for (std::size_t r = 3; r < tab.RowCount(); ++r) {
        auto item = Common::IO::Serialize::MakeRecord<Ads::AdsRewardRankedItem>();
        try {
          item->PlacementId = tab.Cell(r, 0);
          item->Rank = AdsInt(tab, r, 1);
          item->Reward = ParseMetaReward::Parse(tab.Cell(r, 2));
          item->Factor = AdsFactor(tab, r, 3);
          item->MaxDayCount = AdsInt(tab, r, 4);
          item->CooldownInMin = AdsInt(tab, r, 5);
        } catch (const std::exception& e) {
          throw std::runtime_error("Can't parse ads settings in row " + std::to_string(r) + " \n" + e.what());
        }
        // Rows are grouped by placement id, and a placement gets its entry at its first row. Rows
        // of different placements may be mixed, because the rank check looks only at the last item
        // of the same placement.
        auto* entry = settings->AdsSettings.Find(item->PlacementId);
        if (entry == nullptr) {
          settings->AdsSettings.Add(item->PlacementId, Common::IO::Serialize::MakeRecord<Ads::AdsRewardItem>());
          // Looked up again because entry is still null after the Add, and the code below needs
          // the stored record.
          entry = settings->AdsSettings.Find(item->PlacementId);
        }
        auto& items = (*entry)->Items;
        tab.Cell(r, 1);  // a rank out of its sequence names its cell
        // The first rank of a placement may be any number; after it each must be one higher. Ranks
        // 1, 2, 4 fail at 4, and a repeated 2 fails as well. This check stands outside the row's
        // try block, so its message has no row number of its own.
        if (!items.empty() && item->Rank != items.back()->Rank + 1) {
          throw std::runtime_error("It seems skipped reward rank element. Element with rank " +
                                   std::to_string(item->Rank) + " goes after element with rank " +
                                   std::to_string(items.back()->Rank));
        }
        items.push_back(std::move(item));
      }
      return settings;
    } catch (const std::exception& e) {
      throw std::runtime_error(std::string("Can't parse adsRewardsSettings \n") + e.what());
    }
  });
}

std::shared_ptr<Settings::BaseGameSettings> AdsRewardsSettingParser::Parse(GoogleDocsSettingsType settingsType) {
  const auto set = GoogleDocsSettingsFactory::GetSettings(settingsType);
  try {
    adsRewardsSettings = ParsePage(ReadTab(set->AdsGDoc(), GoogleDocsSettings::StartPageId));
  } catch (const std::exception& e) {
    // A failed download is wrapped the same way as a failed row.
    const std::string what = e.what();
    // ParsePage has already put this prefix on its own errors, so they are rethrown unchanged and
    // don't get it twice. The text is searched for anywhere, since something may stand before it.
    if (what.find("Can't parse adsRewardsSettings") != std::string::npos) throw;
    throw std::runtime_error("Can't parse adsRewardsSettings \n" + what);
  }
  return adsRewardsSettings;
}

// ---- rating -----------------------------------------------------------------------------------

std::shared_ptr<Elo::EloRatingSettings> EloRatingSettingParser::ParseTab(const SheetTab& tab) {
  return tab.Located([&] {
    auto settings = Common::IO::Serialize::MakeRecord<Elo::EloRatingSettings>();
    settings->Version->Set(Settings::TypeGameSettingsEnum::EloRating, tab.Cell(0, 2));
    // League rows start at index 3 and are matched to ranks by position alone, in the enum's
    // order; the rank column is not read. Reordering the sheet or the enum would give leagues to
    // the wrong ranks.
    std::size_t numberLine = 1 + 2;
    for (const auto& rank : Common::IO::Serialize::EnumTypeOf<RankIdEnum>().Entries) {
      if (rank.Value == RankIdEnum::None) continue;
      settings->Leagues.Add(rank.Value, Utils::StrToInt(tab.Cell(numberLine, 2)));
      ++numberLine;
    }
    // Three rows separate the two tables. With 10 ranks the leagues take rows 3 to 12, numberLine
    // ends at 13 and the factors start at 16. From there they run to the end of the tab, with rows
    // that have an empty key skipped.
    for (std::size_t r = numberLine + 3; r < tab.RowCount(); ++r) {
      if (tab.Cell(r, 0).empty()) continue;
      // Read before the key, as a separate step: the order in which call arguments are evaluated
      // is not fixed, and the key's cell should be the last one touched if Add fails.
      const float factor = Utils::StrToFloat(tab.Cell(r, 1));
      settings->Factors.Add(Utils::StrToInt(tab.Cell(r, 0)), factor);
    }
    return settings;
  });
}

std::shared_ptr<Settings::BaseGameSettings> EloRatingSettingParser::Parse(GoogleDocsSettingsType settingsType) {
  const auto set = GoogleDocsSettingsFactory::GetSettings(settingsType);
  eloRatingSettings = ParseTab(ReadTab(set->CommonGDoc(), GoogleDocsSettings::IdPageELOSettings));
  return eloRatingSettings;
}

// ---- battle rewards ---------------------------------------------------------------------------

std::shared_ptr<Battle::BattleRewardSettings> BattleRewardSettingParser::ParseTab(const SheetTab& tab) {
  return tab.Located([&] {
    auto settings = Common::IO::Serialize::MakeRecord<Battle::BattleRewardSettings>();
    settings->Version->Set(Settings::TypeGameSettingsEnum::BattleReward, tab.Cell(0, 2));
    const std::size_t ranks = RankRows();
    std::size_t numberLine = 1 + 2;
    // Here the rank is taken from the first column, unlike in the rating tab, so the rows may come
    // in any order. Their number is still fixed: exactly one row per rank is read.
    for (std::size_t i = 0; i < ranks; ++i) {
      const std::size_t r = numberLine + i;
      auto item = Common::IO::Serialize::MakeRecord<Battle::SingleBattleRewardSettingsItem>();
      item->Experience = Utils::StrToRange(tab.Cell(r, 1));
      item->BPP = Utils::StrToRange(tab.Cell(r, 2));
      // The key last, so that a repeated rank names its own cell.
      const auto key = static_cast<RankIdEnum>(Utils::StrToInt(tab.Cell(r, 0)));
      settings->SingleBattleReward->Ranks.Add(key, std::move(item));
    }
    // Steps over the first table and the three rows between the tables. With 10 ranks the single
    // battle rows are 3 to 12 and the multiplayer rows 16 to 25.
    numberLine += ranks + 1 + 2;
    for (std::size_t i = 0; i < ranks; ++i) {
      const std::size_t r = numberLine + i;
      auto item = Common::IO::Serialize::MakeRecord<Battle::MultiplayerBattleRewardSettingsItem>();
      item->Experience = Utils::StrToRange(tab.Cell(r, 1));
      item->BPP = Utils::StrToRange(tab.Cell(r, 2));
      item->PercentChampionShard = Utils::StrToInt(tab.Cell(r, 3));
      item->TotalRaidUnits = Utils::StrToRange(tab.Cell(r, 4));
      item->PercentOfT1RaidUnits = Utils::StrToInt(tab.Cell(r, 5));
      item->PercentOfT2RaidUnits = Utils::StrToInt(tab.Cell(r, 6));
      item->PercentOfT3RaidUnits = Utils::StrToInt(tab.Cell(r, 7));
      // Read after the seven value columns for the same reason as in the first table.
      const auto key = static_cast<RankIdEnum>(Utils::StrToInt(tab.Cell(r, 0)));
      settings->MultiplayerBattleReward->Ranks.Add(key, std::move(item));
    }
    return settings;
  });
}

std::shared_ptr<Settings::BaseGameSettings> BattleRewardSettingParser::Parse(GoogleDocsSettingsType settingsType) {
  const auto set = GoogleDocsSettingsFactory::GetSettings(settingsType);
  battleRewardSettings = ParseTab(ReadTab(set->CommonGDoc(), GoogleDocsSettings::IdPageBattleRewardSettings));
  return battleRewardSettings;
}

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
