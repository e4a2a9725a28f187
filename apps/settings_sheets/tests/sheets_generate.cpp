// Writes the settings sheets of settings-sheets/ from the settings files of resources/ConfigFiles,
// in the layout the sheet parsers read. It was run once to move the balance from the files into
// the sheets, which are the source from then on; it stays for a part whose sheets are first
// authored the same way:
//   build/<dir>/apps/settings_sheets/settings_sheets_tests --gtest_also_run_disabled_tests \
//       --gtest_filter='SheetsGenerate.DISABLED_WritesTheSheetsFromTheSettingsFiles'
// (from the repository root).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data_keepers/serialize/JsonOut.h"
#include "model/enums/RankIdEnum.h"
#include "model/settings/SettingsLoader.h"
#include "settings_sheets/ConquestsSettingsParser.h"
#include "settings_sheets/CoreSettingParser.h"
#include "settings_sheets/JourneySettingsParser.h"
#include "settings_sheets/LandSettingParser.h"
#include "settings_sheets/MapSettingParser.h"
#include "settings_sheets/MetaBuildingsParser.h"
#include "settings_sheets/MetaSettingParser.h"
#include "settings_sheets/ParseMetaReward.h"
#include "settings_sheets/RewardsContainerSettingParser.h"
#include "settings_sheets/SheetRows.h"
#include "settings_sheets/ShopSettingParser.h"
#include "settings_sheets/UnitsSettingParser.h"
#include "settings_sheets/SheetSources.h"

namespace {

using namespace Torvane::CoreGameLogic::GameSettingsUpdater;
using Torvane::CommonsEntity::GameSettings::SettingsLoader;
using Common::IO::Serialize::JsonOut;

// Joins the cells into one CSV record ended by a newline; this and LineWithBlankEnd, which calls
// it, build every row of the sheets. Each cell goes through CsvField, so callers pass raw text,
// also text that holds commas, such as the lists from Names. An empty vector gives a bare newline.
std::string Line(const std::vector<std::string>& cells) {
  std::string line;
  // The comma goes before a cell and is left out for cell 0, so {"a", "b"} becomes a,b with no
  // comma at the end. The parentheses matter: without them the + would belong to the "" branch
  // alone, and every cell after the first would come out as a bare comma.
  for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + CsvField(cells[i]);
  return line + "\n";
}

// A line whose last cell is blank and still a cell (a line ending in a comma has no cell after it).
std::string LineWithBlankEnd(const std::vector<std::string>& cells) {
  // For {"Unit", ""} Line gives "Unit," and the newline; the insert at size() - 1 puts one more
  // comma just before that newline, so the blank cell is closed by a comma of its own. The empty()
  // test comes first because back() on an empty vector is undefined.
  std::string line = Line(cells);
  if (!cells.empty() && cells.back().empty()) line.insert(line.size() - 1, ",");
  return line;
}

// Puts a list of enum values into one cell, their names joined by commas; an empty list gives an
// empty cell. The cell must still pass through Line, whose CsvField call is what has to keep the
// inner commas from splitting it into columns. Works for any enum that EnumName accepts.
template <class E>
std::string Names(const std::vector<E>& values) {
  std::string names;
  for (const auto v : values) names += (names.empty() ? "" : ",") + Common::IO::Serialize::EnumName(v);
  return names;
}

// A range takes one cell: 3 and 7 give "3-7", while 5 and 5 collapse to "5". A single number in a
// sheet therefore means that both ends are equal, not that one end is left out.
std::string Ranged(const Torvane::CommonsEntity::GameSettings::TableRangedAttribute& r) {
  return r.MinValue == r.MaxValue ? std::to_string(r.MinValue) : std::to_string(r.MinValue) + "-" + std::to_string(r.MaxValue);
}

// The same notation as Ranged, for the entity type whose ends are called Min and Max: 10 and 20
// give "10-20", 10 and 10 give "10".
std::string Range(const Torvane::CommonsEntity::GameSettings::RangeEntity& r) {
  return r.Min == r.Max ? std::to_string(r.Min) : std::to_string(r.Min) + "-" + std::to_string(r.Max);
}

// Each document is a folder and each tab a CSV file in it, under the working directory. Existing
// folders are kept and an existing file of the same name is replaced as a whole, so the text must
// be the complete tab. The temporary stream flushes and closes at the end of its statement.
void Write(const std::string& document, const std::string& tab, const std::string& text) {
  const auto folder = std::filesystem::path("settings-sheets") / document;
  std::filesystem::create_directories(folder);
  // Binary mode keeps the newlines as Line wrote them; in text mode Windows would turn each into a
  // carriage return and a newline, and the files would differ between platforms.
  std::ofstream(folder / (tab + ".csv"), std::ios::binary) << text;
}

// The DISABLED_ prefix makes GoogleTest skip this in a normal run, which matters because a run
// overwrites the sheets. It asserts nothing: it fails only when something throws, and tabs written
// before that point stay on disk. The settings are loaded once, then each block builds the tabs of
// one part and can be changed without touching the others.
TEST(SheetsGenerate, DISABLED_WritesTheSheetsFromTheSettingsFiles) {
  const auto settings = SettingsLoader::LoadFromFolder("resources/ConfigFiles");
  // The settings objects name the target documents. The production set is used for every part but
  // the ad rewards, which go to the document named by the MiniMeta set.
  const auto live = GoogleDocsSettingsFactory::GetSettings(GoogleDocsSettingsType::ProdSettings);
  const auto miniMeta = GoogleDocsSettingsFactory::GetSettings(GoogleDocsSettingsType::MiniMetaSettings);

  {
    // The rating tab has two tables in a row. The "&" row closes the leagues so that the factors
    // can follow however many ranks there are; the factors run to the end of the file and have no
    // "&" row after them.
    const auto& elo = *settings->EloRatingSettings;
    std::string text = Line({"Rating", "version", elo.Version->VersionPage.value_or("")});
    text += Line({"Leagues: the rating at which each rank starts"});
    text += Line({"Rank number", "Rank", "Rating"});
    for (const auto& [rank, rating] : elo.Leagues) {
      // The rank is written twice, as its number and as its name. The number comes first under
      // "Rank number"; the name makes the row readable for whoever edits the sheet.
      text += Line({std::to_string(static_cast<int>(rank)), Common::IO::Serialize::EnumName(rank), std::to_string(rating)});
    }
    text += Line({"&"});
    text += Line({"Factors: how far a match moves the rating, from a rating on"});
    text += Line({"From rating", "Factor"});
    // Floats go through FormatFloat because std::to_string prints six decimals, so that 0.5 would
    // become 0.500000. Integers use std::to_string throughout.
    for (const auto& [from, factor] : elo.Factors) text += Line({std::to_string(from), JsonOut::FormatFloat(factor)});
    Write(live->CommonGDoc(), GoogleDocsSettings::IdPageELOSettings, text);
  }
  {
    const auto& battle = *settings->BattleRewardSettings;
    std::string text = Line({"Battle rewards", "version", battle.Version->VersionPage.value_or("")});
    text += Line({"Single player: the reward of a match by rank"});
    text += Line({"Rank number", "Experience", "Battle points", "Rank"});
    // In both battle tables the rank's name is the last cell, after the numbers, whereas in the
    // rating tab it is the second. The cell order here must follow the header above it, since
    // nothing but position ties a value to its column.
    for (const auto& [rank, item] : battle.SingleBattleReward->Ranks) {
      text += Line({std::to_string(static_cast<int>(rank)), Range(*item->Experience), Range(*item->BPP),
                    Common::IO::Serialize::EnumName(rank)});
    }
    text += Line({"&"});
    text += Line({"Multiplayer: the reward of a match by rank"});
    text += Line({"Rank number", "Experience", "Battle points", "Champion shard %", "Raid units", "Tier 1 %", "Tier 2 %",
                  "Tier 3 %", "Rank"});
    // The multiplayer rows share the first three columns with the single-player ones and then add
    // the shard and raid unit columns. Experience, battle points and raid units are ranges and may
    // come out as "5-9"; the percentages are plain numbers.
    for (const auto& [rank, item] : battle.MultiplayerBattleReward->Ranks) {
      text += Line({std::to_string(static_cast<int>(rank)), Range(*item->Experience), Range(*item->BPP),
                    std::to_string(item->PercentChampionShard), Range(*item->TotalRaidUnits),
                    std::to_string(item->PercentOfT1RaidUnits), std::to_string(item->PercentOfT2RaidUnits),
                    std::to_string(item->PercentOfT3RaidUnits), Common::IO::Serialize::EnumName(rank)});
    }
    text += Line({"&"});
    Write(live->CommonGDoc(), GoogleDocsSettings::IdPageBattleRewardSettings, text);
  }
  {
    const auto& map = *settings->MapSettings;
    std::string text = Line({"Map", "version", map.Version->VersionPage.value_or("")});
    text += Line({"Map sizes by the number of players"});
    text += Line({"Players", "Sizes"});
    // The sizes allowed for a player count share one cell as a comma-separated list, so the table
    // keeps two columns however many sizes there are.
    for (const auto& [players, sizes] : *map.AllowedMapSizeByPlayerCount) text += Line({std::to_string(players), Names(sizes)});
    text += Line({"&"});
    text += Line({"Map sizes: tiles a side and distances"});
    text += Line({"Size", "Min", "Max", "Between cities", "Between capitals", "Capital to edge min", "Capital to edge max",
                  "City to edge min", "City to edge max"});
    for (const auto& [size, range] : *map.Size) {
      std::vector<std::string> cells{Common::IO::Serialize::EnumName(size)};
      // SizeColumns() yields pointers to members, and the cells follow in its order after the
      // size's name. The titles above are typed by hand, so a field added to or moved in
      // SizeColumns() needs the same change in that header, or the numbers stand under the wrong
      // titles.
      for (const auto field : MapSheet::SizeColumns()) cells.push_back(std::to_string((*range).*field));
      text += Line(cells);
    }
    text += Line({"&"});
    text += Line({"Presets of the map generator"});
    // Unlike the size table, the presets take both titles and positions from the column tables: a
    // column with Cell 5 writes its name to header[5] and its value to cells[5], so header and
    // rows can't drift apart. Each Cell must be below kPresetColumns and must avoid 0 and 1, which
    // are filled by hand; a position no table names stays blank.
    std::vector<std::string> header(MapSheet::kPresetColumns);
    header[0] = "Preset";
    header[1] = "FractalMap";
    for (const auto& column : MapSheet::PresetIntColumns()) header[column.Cell] = column.Name;
    for (const auto& column : MapSheet::PresetBoolColumns()) header[column.Cell] = column.Name;
    text += Line(header);
    for (const auto& [name, preset] : *map.Presets) {
      std::vector<std::string> cells(MapSheet::kPresetColumns);
      cells[0] = name;
      cells[1] = Common::IO::Serialize::EnumName(preset->FractalMap);
      for (const auto& column : MapSheet::PresetIntColumns()) cells[column.Cell] = std::to_string((*preset).*column.Field);
      // The member access binds tighter than the ?: here, so the field is read first and then
      // turned into the words true or false.
      for (const auto& column : MapSheet::PresetBoolColumns()) cells[column.Cell] = (*preset).*column.Field ? "true" : "false";
      text += Line(cells);
    }
    text += Line({"&"});
    Write(live->CommonGDoc(), GoogleDocsSettings::IdPageMapConfig, text);
  }
  {
    // The version stands in the second cell here, straight after the title, while the rating,
    // battle and map tabs put the word "version" between them. The two forms aren't
    // interchangeable, as a reader finds the version by its position.
    const auto& conquest = *settings->ConquestSettings;
    std::string text = Line({"Conquest", conquest.Version->VersionPage.value_or("")});
    text += Line({"Difficulty levels, from the easiest"});
    text += Line({"Level", "RequiredExp", "PlayersCount", "AILeadersPool", "AITechs", "AISummonsCount", "AISummonsPool",
                  "UnitLevels", "ChampionLevels", "StartGold", "ExtraGPT", "GPTincreaseamt", "GPTincreasestep",
                  "StartUnitFreeze", "Deployskip", "BotComplexity"});
    // The level number isn't stored in the settings: it is the position in conquestDiffsLevels,
    // counted from 0. The vector's order is therefore the order of difficulty, and moving an entry
    // renumbers the levels.
    for (std::size_t i = 0; i < conquest.conquestDiffsLevels.size(); ++i) {
      const auto& level = *conquest.conquestDiffsLevels[i];
      // Sixteen cells match the sixteen titles. Cells 0, 1, 3, 4, 6 and 15 are set by hand; 2, 5
      // and 7 to 14 are left for RangeColumns(), and one that it doesn't name stays blank. Its
      // Cell values must stay below 16, since the vector isn't grown.
      std::vector<std::string> cells(16);
      cells[0] = std::to_string(i);
      cells[1] = std::to_string(level.RequiredExp);
      cells[3] = Names(level.AILeadersPool);
      cells[4] = Names(level.AITechs);
      cells[6] = Names(level.AISummonsPool);
      for (const auto& column : ConquestSheet::RangeColumns()) cells[column.Cell] = Ranged(*(level.*column.Field));
      cells[15] = Common::IO::Serialize::EnumName(level.BotComplexity);
      text += Line(cells);
    }
    const auto live = GoogleDocsSettingsFactory::GetSettings(GoogleDocsSettingsType::ProdSettings);
    Write(live->ConquestGDoc(), ConquestsSettingsParser::StartPageId, text);
  }
  {
    using namespace ShopSheet;
    const auto& shop = *settings->ShopSettings;
    const std::string document = live->ShopGDoc();
    // These ids tie the shop's index page to its tabs: the same string is written beside the
    // content's name and used as the file name, so tabs[0] leads from "Daily deals" to 1101.csv.
    // The contents array runs parallel to this one, and the loop over both assumes five entries in
    // each.
    const char* tabs[] = {"1101", "1102", "1103", "1104", "1105"};
    std::string title = Line({"Shop", shop.Version->VersionPage.value_or("")});
    title += Line({"The shop's tabs"});
    title += Line({"Content", "Tab id"});
    const char* contents[] = {"Daily deals", "Currency packs", "Crates", "In-app purchases", "Offers"};
    for (std::size_t i = 0; i < 5; ++i) title += Line({contents[i], tabs[i]});
    Write(document, GoogleDocsSettings::ShopGDocIdIndexPage, title);

    // The daily deals tab has the version in its very first cell, with no title before it. The
    // currency, crate and in-app purchase tabs have a title there and the version second, and the
    // offers tab has no version row at all.
    std::string deals = Line({shop.DailyDeals->Version.value_or("")});
    deals += Line({"Daily deals by rank"});
    // A row of captions over the real header. The blanks put each caption above the first column
    // of its group: the free deal at column 1, the shard chances at 3, then the tiers at 7, 13, 19
    // and 25, six columns apart.
    deals += Line({"", "Free deal", "", "Shard deal chances by tier", "", "", "", "Common tier", "", "", "", "", "",
                   "Rare tier", "", "", "", "", "", "Epic tier", "", "", "", "", "", "Legendary tier"});
    std::vector<std::string> header{"Rank", "Chest", "ChestChance", "Common", "Rare", "Epic", "Legendary"};
    // Repeats the six price columns for the four tiers. With the seven columns before them that
    // makes 31, and the captions above are spaced for exactly this width, so another column per
    // tier means more blanks there too.
    for (int g = 0; g < 4; ++g) {
      for (const char* c : {"Quantity", "Tier", "GoldPrice", "GoldPriceProbability", "GemsPrice", "GemsPriceProbability"}) {
        header.push_back(c);
      }
    }
    deals += Line(header);
    for (const auto& [rank, item] : shop.DailyDeals->Items) {
      std::vector<std::string> cells{std::to_string(static_cast<int>(rank)), Common::IO::Serialize::EnumName(item->FreeDeals->Chest),
                                     std::to_string(item->FreeDeals->ChestChance)};
      // The order of kChances and kTierGroups decides which column a value lands in. It has to be
      // common, rare, epic, legendary to agree with the header, because the cells are only
      // appended and carry no position.
      for (const auto chance : kChances) cells.push_back(Ranged(*((*item->ShardsDeals).*chance)));
      for (const auto group : kTierGroups) {
        const auto& tier = *((*item).*group);
        cells.insert(cells.end(), {Ranged(*tier.Quantity), std::to_string(tier.Tier), Ranged(*tier.GoldPrice),
                                   Ranged(*tier.GoldPriceProbability), Ranged(*tier.GemsPrice), Ranged(*tier.GemsPriceProbability)});
      }
      deals += Line(cells);
    }
    Write(document, tabs[0], deals);

    std::string currencies = Line({"Currency packs", shop.Currencies->Version.value_or("")});
    currencies += Line({"Id", "Title", "Description", "Currency (gbr gold, hmr hammers)", "Amount", "Gems", "DealBadge"});
    for (const auto& [id, item] : shop.Currencies->Items) {
      // A pack has one currency and one amount. A nonzero Gold decides: Gold 500 gives "gbr" and
      // 500, while Gold 0 with Hammers 20 gives "hmr" and 20. When Gold is set, Hammers isn't
      // looked at.
      const bool gold = item->Reward->Gold != 0;
      currencies += Line({id, TextCell(item->Title), TextCell(item->Description), gold ? "gbr" : "hmr",
                          std::to_string(gold ? item->Reward->Gold : item->Reward->Hammers), std::to_string(item->Price->Gems),
                          TextCell(item->DealBadge)});
    }
    currencies += Line({"&"});
    Write(document, tabs[1], currencies);

    std::string crates = Line({"Crates", shop.Crates->Version.value_or("")});
    crates += Line({"Rank", "Crate", "Gems", "Hammers", "Gold"});
    for (const auto& [rank, table] : shop.Crates->Crates) {
      // Only the first crate of a rank carries the rank's number; the rows after it leave the cell
      // blank and belong to the last number above them. The flag is reset for each rank, and the
      // rows of a rank must stay together, since a sorted sheet would lose the link.
      bool first = true;
      for (const auto& [type, item] : table) {
        crates += Line({first ? std::to_string(static_cast<int>(rank)) : "", Common::IO::Serialize::EnumName(type),
                        std::to_string(item->Price->Gems), std::to_string(item->Price->Hammers), std::to_string(item->Price->Gold)});
        first = false;
      }
    }
    Write(document, tabs[2], crates);

    std::string iaps = Line({"In-app purchases", shop.Iap->Version.value_or("")});
    iaps += Line({"Id", "Title", "Description", "Currency", "Gems", "Bonus gems", "Image", "DealBonusBadge", "IAPAndroid",
                  "IAPiOS", "IAPuwp"});
    for (const auto& [id, item] : shop.Iap->Items) {
      // The currency cell is the fixed word "gems": these purchases hold their amounts in the Gems
      // of Value and Bonus, so there is nothing to choose as there is for the currency packs.
      iaps += Line({id, TextCell(item->Title), TextCell(item->Description), "gems", std::to_string(item->Value->Gems),
                    std::to_string(item->Bonus->Gems), TextCell(item->Image), TextCell(item->DealBonusBadge),
                    TextCell(item->IAPAndroid), TextCell(item->IAPiOS), TextCell(item->IAPuwp)});
    }
    iaps += Line({"&"});
    Write(document, tabs[3], iaps);

    std::vector<std::string> offerHeader{"Id", "IAPAndroid", "IAPiOS", "IAPuwp", "ValueRibbon", "Title", "Description",
                                         "TitleImage", "TimeLimit (s)"};
    // Nine fixed columns are followed by five for each of three items, so item 1 starts at column
    // 9, item 2 at 14 and item 3 at 19. The offer rows append whatever items they have: fewer than
    // three give a shorter row, and a fourth would stand beyond the header.
    for (int i = 1; i <= 3; ++i) {
      for (const char* c : {"Type", "Count", "Icon", "HeaderKey", "DescriptionKey"}) {
        offerHeader.push_back("Item " + std::to_string(i) + " " + c);
      }
    }
    std::string offers = Line(offerHeader);
    for (const auto& offer : shop.Offers->Items) {
      std::vector<std::string> cells{TextCell(offer->Id),    TextCell(offer->IAPAndroid),  TextCell(offer->IAPiOS),
                                     TextCell(offer->IAPuwp), TextCell(offer->ValueRibbon), TextCell(offer->Title),
                                     TextCell(offer->Description), TextCell(offer->TitleImage),
                                     std::to_string(static_cast<long long>(offer->TimeLimit.TotalSeconds()))};
      for (const auto& item : offer->ContentItems) {
        // Champion shards need a unit as well as a count, so both share the cell in braces: ten
        // shards of a unit give "{" + its name + ",10}". Every other type writes the bare number.
        // The comma inside the braces depends on Line to keep it within one cell.
        const bool shard = item->Type == TypeOfferContentItemEnum::ChampionShards;
        cells.insert(cells.end(),
                     {Common::IO::Serialize::EnumName(item->Type),
                      shard ? "{" + Common::IO::Serialize::EnumName(item->TypeShardUnit) + "," + std::to_string(item->Value) + "}"
                            : std::to_string(item->Value),
                      TextCell(item->Icon), TextCell(item->HeaderKey), TextCell(item->DescriptionKey)});
      }
      offers += Line(cells);
    }
    offers += Line({"&"});
    Write(document, tabs[4], offers);
  }
  {
    const auto& journey = *settings->JourneySettings;
    const std::string document = live->JournayGDoc();
    std::string main = Line({"Journey", journey.Version->VersionPage.value_or("")});
    main += Line({"The chapters, each on its own tab"});
    main += Line({"Chapter", "Tab id"});
    // Chapter tabs are numbered from 2001 in the order in which the chapters are visited. The ids
    // aren't part of the settings, so adding a chapter in the middle renumbers the later ones;
    // index and files still agree because both use the same id string.
    int tab = 2001;
    // A level may have fewer than three rewards. A null pointer becomes an empty cell, which keeps
    // the columns after it in place.
    const auto rewardCell = [](const std::shared_ptr<Torvane::CommonsEntity::MetaGame::MetaReward>& r) {
      return r ? ParseMetaReward::Write(*r) : std::string();
    };
    for (const auto& [key, chapter] : journey.Chapters) {
      const std::string id = std::to_string(tab++);
      main += Line({key, id});
      // The chapter's own values come first, one per row with the name in the first cell and the
      // value in the second. The level table follows under its captions and header and runs to the
      // end of the tab.
      std::string text = Line({"Id", chapter->Id.value_or("")});
      text += Line({"ExpRequirement", std::to_string(chapter->ExpRequirement)});
      text += Line({"FortressRequirement", std::to_string(chapter->FortressRequirement)});
      text += Line({"ReqiurementUnlockContent", Common::IO::Serialize::EnumName(chapter->ReqiurementUnlockContent)});
      text += Line({"UnlockContent", Common::IO::Serialize::EnumName(chapter->UnlockContent)});
      text += Line({"Levels, one per row"});
      // The captions stand above the first column of their group: the scores at column 6, the
      // rewards at 9 and the bots' settings at 12.
      text += Line({"", "", "", "", "", "", "Scores", "", "", "Rewards", "", "", "Bots"});
      text += Line({"Id", "ExpRequirement", "LevelCompletedRequirement", "FortressRequirement", "StatePath", "LevelType",
                    "Score1", "Score2", "Score3", "Reward1", "Reward2", "Reward3", "AiStartGold", "AiGPT", "AiTechStack",
                    "AiUnitsList", "AiStartMove", "AiDelayUnitSkip", "TurnsLimit", "", "MaxUnitLevel", "MaxChamptionLevel"});
      for (const auto& [levelId, level] : chapter->Levels) {
        std::string required;
        // A level can depend on several others; their ids are joined by commas in one cell. A
        // level with no requirement leaves the cell empty.
        for (const auto& r : level->LevelCompletedRequirement) required += (required.empty() ? "" : ",") + r;
        const auto& ai = *level->AiStartSettings;
        std::string units;
        for (const auto& u : ai.AiUnitsList) {
          // Each unit becomes {name:level}, and the units are separated by commas, so two units
          // read {A:2},{B:3}. The colon keeps name and level apart from the comma that separates
          // the list, unlike the shard cell of the shop, which uses a comma inside the braces.
          units += (units.empty() ? "" : ",") + ("{" + Common::IO::Serialize::EnumName(u->TypeUnit) + ":" + std::to_string(u->Level) + "}");
        }
        // The cells must follow the header one for one. The empty string after TurnsLimit fills
        // the untitled column 19; without it both maximum levels would move one column to the
        // left.
        text += Line({level->Id.value_or(""), std::to_string(level->ExpRequirement), required,
                      std::to_string(level->FortressRequirement), level->StatePath.value_or(""),
                      Common::IO::Serialize::EnumName(level->LevelType), std::to_string(level->Score1),
                      std::to_string(level->Score2), std::to_string(level->Score3), rewardCell(level->Reward1),
                      rewardCell(level->Reward2), rewardCell(level->Reward3), std::to_string(ai.AiStartGold),
                      std::to_string(ai.AiGPT), Names(ai.AiTechStack), units, std::to_string(ai.AiStartMove),
                      std::to_string(ai.AiDelayUnitSkip), std::to_string(level->TurnsLimit), "",
                      std::to_string(level->MaxUnitLevel), std::to_string(level->MaxChamptionLevel)});
      }
      Write(document, id, text);
    }
    // The index is written after the loop because its rows are added as the chapters get their
    // ids.
    Write(document, JourneySettingsParser::StartPageId, main);
  }
  {
    using namespace Torvane::CommonsEntity::GameSettings::ContainerRewards;
    const auto& containers = *settings->RewardsContainersSettings;
    const std::string document = live->RewardContainersGDoc();
    std::string main = Line({"Reward containers", containers.Version->VersionPage.value_or("")});
    // These three ids are written out again where the sequence and rarity tabs are saved at the
    // end of the block. A change here has to be made there as well, or the index points to a tab
    // that doesn't exist.
    main += Line({"Chest sequence", "3001"});
    main += Line({"Unit rarity", "3002"});
    main += Line({"Champion rarity", "3003"});
    main += Line({"Chests"});
    main += Line({"Chest", "Tab id", "Opening time (s)"});
    int tab = 3101;
    // Collects the id and settings of every chest and crate, so that one loop below can write them
    // all in the same layout. The pointers don't own anything: they stay valid because the loaded
    // settings live until the test ends.
    std::vector<std::pair<std::string, const ContainerRewardSettings*>> pages;
    // The index lists the chests in the order of ChestRows(); row itself isn't used. What Find
    // returns is dereferenced at once, so each chest named there needs an entry in both
    // ChestSettings and ChestTimeouts.
    for (const auto& [row, chest] : ContainerSheet::ChestRows()) {
      pages.emplace_back(std::to_string(tab++), containers.ChestSettings.Find(chest)->get());
      main += Line({Common::IO::Serialize::EnumName(chest), pages.back().first,
                    std::to_string(*containers.ChestTimeouts.Find(chest))});
    }
    main += Line({"Crates", "Tab id"});
    // Crates start at 3201, which leaves 3101 to 3200 for chests. More than a hundred chests would
    // run into the crates' ids, and the later file would replace the earlier one.
    tab = 3201;
    for (const auto& [row, crate] : ContainerSheet::CrateRows()) {
      pages.emplace_back(std::to_string(tab++), containers.CrateSettings.Find(crate)->get());
      main += Line({Common::IO::Serialize::EnumName(crate), pages.back().first});
    }
    Write(document, RewardsContainerSettingParser::StartPageId, main);

    for (const auto& [id, page] : pages) {
      std::vector<std::string> header(ContainerSheet::kRewardColumn + 1);
      header[0] = "Rank";
      // The titles are paired with RangeColumns() by order alone: the first name goes to the
      // column of the first entry, and so on. There are thirteen, so that table may not have more
      // entries, and a new field needs its title inserted at the same position.
      const char* names[] = {"Gold", "Hammer", "Gems", "Experience", "TotalUnitShards", "UnitShardTypes", "GuaranteedRare",
                             "GuaranteedEpic", "GuaranteedLegendary", "CommonShardProbability", "RareShardProbability",
                             "EpicShardProbability", "LegendaryShardProbability"};
      std::size_t n = 0;
      for (const auto& [column, field] : ContainerSheet::RangeColumns()) header[column] = names[n++];
      header[ContainerSheet::kRewardColumn] = "PreDefinedReward";
      std::string text = Line(header);
      for (const auto& [rank, settingsOfRank] : page->Ranks) {
        std::vector<std::string> cells(ContainerSheet::kRewardColumn + 1);
        cells[0] = Common::IO::Serialize::EnumName(rank);
        for (const auto& [column, field] : ContainerSheet::RangeColumns()) cells[column] = Ranged(*((*settingsOfRank).*field));
        // The fixed reward is optional, and a rank without one leaves the last column blank. That
        // column is the widest position in use, which is why header and rows are sized
        // kRewardColumn + 1.
        cells[ContainerSheet::kRewardColumn] =
            settingsOfRank->PreDefinedReward ? ParseMetaReward::Write(*settingsOfRank->PreDefinedReward) : "";
        text += Line(cells);
      }
      Write(document, id, text);
    }

    std::string sequence = Line({"Position", "Chest"});
    // Positions count from 1 in the sheet and from 0 in the vector, so the first chest of the
    // sequence is written as position 1.
    for (std::size_t i = 0; i < containers.ChestsSequence.size(); ++i) {
      sequence += Line({std::to_string(i + 1), Common::IO::Serialize::EnumName(containers.ChestsSequence[i])});
    }
    Write(document, "3001", sequence);
    // Turns the table round: the settings hold a table of units for each rank, and the sheet has a
    // row for each unit and a column for each rank. Header and rows walk table.Ranks in the same
    // order, which keeps the columns aligned.
    const auto rarity = [&](const ContainerRewardUnitsRarity& table, const std::string& id) {
      std::vector<std::string> header{"Unit"};
      for (const auto& [rank, row] : table.Ranks) header.push_back(Common::IO::Serialize::EnumName(rank));
      std::string text = Line(header);
      // The first rank supplies the list of units, so there must be at least one rank, and all
      // ranks must list the same units: the value of each unit is looked up in every rank and
      // dereferenced directly.
      const auto& first = *table.Ranks.begin()->second;
      for (const auto& [unit, value] : first.Rarity) {
        std::vector<std::string> cells{Common::IO::Serialize::EnumName(unit)};
        for (const auto& [rank, row] : table.Ranks) cells.push_back(std::to_string(*row->Rarity.Find(unit)));
        text += Line(cells);
      }
      Write(document, id, text);
    };
    rarity(*containers.UnitsRarity, "3002");
    rarity(*containers.ChampionsRarity, "3003");
  }
  {
    using namespace UnitSheet;
    const auto& units = *settings->UnitSettings;
    const std::string document = live->UnitsDoc();
    const auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    std::string index = Line({"Units", units.Version->VersionPage.value_or("")});
    index += Line({"Meta tab", "4000"});
    index += Line({"Unit types"});
    index += Line({"Each unit type's levels and abilities are on its own tab"});
    index += Line({"Unit", "Tab id"});
    // Two shared tabs grow alongside the unit tabs: each pass of the loop adds a row to the index
    // and a row to this one, and both are saved only after the loop. The unit tabs are numbered
    // from 4001, as 4000 is taken by this tab.
    std::string meta = Line({"Unit types: what the meta game knows of them"});
    meta += Line({"Unit", "Tier", "MaxLevel", "DescriptionID", "DefaultIconName", "DefualtModelName", "AvailablePlayer",
                  "AvailableAI", "Class", "TechnologyType", "Group", "Tribes"});
    int tab = 4001;
    for (const auto& [type, unit] : units.Settings) {
      const std::string id = std::to_string(tab++);
      index += Line({Common::IO::Serialize::EnumName(type), id});
      std::string text = Line({Common::IO::Serialize::EnumName(type)});
      text += Line({"Levels"});
      text += Line({"", "Upgrade", "", "", "", "Match"});
      text += Line({"Level", "ShardsPrice", "GoldBarsPrice", "HammersPrice", "PlayerExperienceGain", "Speed", "Health", "Cost",
                    "StrikeCount", "MeleeDamage", "TypeRangeAttack", "RangedManualDamage", "RangedManualDistance", "HasMask",
                    "DropMask", "CityLevel", "Explore", "PopulationCost", "Teleportaion", "IconName", "ModelName", "TypePath",
                    "SummonCost"});
      for (const auto& level : unit->InitSettings) {
        const auto& core = *level->Core;
        // Most columns are integers and come from CoreInts() with their position. The ones set by
        // hand below, 10, 12 and 18 to 21, hold text, a flag or a pair, and their numbers must
        // match the titles above. Inserting a column means shifting these numbers, the header and
        // the CoreInts() entries together.
        std::vector<std::string> cells(kCoreColumns);
        for (const auto& [cell, field] : CoreInts()) cells[cell] = std::to_string(core.*field);
        cells[10] = core.TypeRangeAttack.value_or("");
        // The shooting distance uses a slash and keeps both ends even when they are equal: 1 and 3
        // give "1/3", 2 and 2 give "2/2". It is a different notation from the dash of Ranged.
        cells[12] = std::to_string(core.RangedManualDistance->Min) + "/" + std::to_string(core.RangedManualDistance->Max);
        cells[18] = flag(core.Teleportaion);
        cells[19] = core.IconName.value_or("");
        cells[20] = core.ModelName.value_or("");
        cells[21] = Common::IO::Serialize::EnumName(core.TypePath);
        text += Line(cells);
      }
      text += Line({"&"});
      text += Line({"Abilities"});
      text += Line({"Level", "PirateA", "PirateB", "Barrage", "RapidFire", "WildSwing", "WildSwingAdjacentDamage", "Volley",
                    "Thrust", "Charge", "Fortify", "Dodge", "DodgeVal", "Explosive", "DamagePattern", "MoveOrFire",
                    "CountRangeAttack", "StealCoinsPerKill", "CountStealCoinsPerKill", "TeleportSpeed", "Siege", "SiegeValue",
                    "UrbanAssault", "UrbanAssaultValue", "AvoidFriendlyFire"});
      // The levels are walked a second time, because the abilities form a table of their own below
      // the first "&" row. Each row repeats the level number from Core, so that it can be matched
      // with its row in the upper table.
      for (const auto& level : unit->InitSettings) {
        const auto& ability = *level->Ability;
        std::vector<std::string> cells(kAbilityColumns);
        cells[0] = std::to_string(level->Core->Level);
        for (const auto& [cell, field] : AbilitySwitches()) cells[cell] = flag(ability.*field);
        for (const auto& [cell, field] : AbilityInts()) cells[cell] = std::to_string(ability.*field);
        cells[12] = JsonOut::FormatFloat(ability.DodgeVal);
        cells[14] = Common::IO::Serialize::EnumName(ability.DamagePattern);
        cells[24] = flag(ability.AvoidFriendlyFire);
        text += Line(cells);
      }
      text += Line({"&"});
      Write(document, id, text);
      // The meta row is added in the same pass as the unit's tab, so the index and the meta tab
      // list the units in the same order.
      const auto& m = *unit->MetaSettings;
      meta += Line({Common::IO::Serialize::EnumName(type), std::to_string(m.Tier), std::to_string(m.MaxLevel),
                    m.DescriptionID.value_or(""), m.DefaultIconName.value_or(""), m.DefualtModelName.value_or(""),
                    flag(m.AvailablePlayer), flag(m.AvailableAI), Common::IO::Serialize::EnumName(m.Class),
                    Common::IO::Serialize::EnumName(m.TechnologyType), Common::IO::Serialize::EnumName(m.Group), Names(m.Tribes)});
    }
    index += Line({"&"});
    meta += Line({"&"});
    Write(document, GoogleDocsSettings::IdPageUnitsDocIndex, index);
    Write(document, "4000", meta);
  }
  {
    const auto& ads = *settings->AdsRewardsSettings;
    std::string text = Line({"Ad rewards", ads.Version->VersionPage.value_or("")});
    text += Line({"What one view of a placement gives, by rank"});
    text += Line({"Placement", "Rank", "Reward", "Factor", "Views a day", "Cooldown (min)"});
    for (const auto& [placement, entry] : ads.AdsSettings) {
      // The key of AdsSettings isn't written; the placement in the first cell is the PlacementId
      // of the item itself. It is repeated on every row, unlike the shop's crates, where the rank
      // stands only on the first row of its group.
      for (const auto& item : entry->Items) {
        text += Line({item->PlacementId, std::to_string(item->Rank), item->Reward ? ParseMetaReward::Write(*item->Reward) : "",
                      JsonOut::FormatFloat(item->Factor), std::to_string(item->MaxDayCount),
                      std::to_string(item->CooldownInMin)});
      }
    }
    Write(miniMeta->AdsGDoc(), GoogleDocsSettings::StartPageId, text);
  }
  {
    const auto& buildings = *settings->MetaBuildings;
    const std::string document = live->MetaBuildingsDoc();
    // Durations are written as whole seconds; the cast drops any fraction.
    const auto seconds = [](const Common::TimeSpan& t) { return std::to_string(static_cast<long long>(t.TotalSeconds())); };
    // Levels are stored from 0 and shown from 1, so a stored 0 is written as 1 and a stored 4 as
    // 5. It is meant for level numbers only: counts such as slots, gold or experience are written
    // as they are, and passing one through here would make it one too high.
    const auto level = [](std::int32_t l) { return std::to_string(l + 1); };
    std::string index = Line({"Meta buildings", buildings.Version->VersionPage.value_or("")});
    index += Line({"The buildings' tabs"});
    index += Line({"Building", "Tab id"});
    index += Line({"Fortress", "5001"});
    index += Line({"Harbor", "5002"});
    index += Line({"Ship", "5003"});
    index += Line({"&"});
    Write(document, GoogleDocsSettings::IdPageMetaBuildingsDocIndex, index);

    std::string fortress = Line({"Fortress"});
    fortress += Line({"One level per row, from level 1; level numbers count from 1"});
    // The captions mark where the groups begin: the upgrade at column 3, the requirements at 7 and
    // the unlocks at 11. The title "Technologies" appears twice in the row below, and the group
    // tells them apart: column 7 is what the upgrade needs, column 14 what the level opens.
    fortress += Line({"", "", "", "Upgrade to the level", "", "", "", "Requires", "", "", "", "Unlocks"});
    fortress += Line({"Level", "Territory slots", "Start gold", "Time", "Gold", "Hammers", "Experience", "Technologies",
                      "Ship level", "Harbor level", "Content", "Unit level", "Champion level", "Champion deck slots",
                      "Technologies"});
    // A third header row, with the unit of the time column. Only the fortress tab has it; the
    // harbor and the ship name the unit in the title, so their levels begin one row sooner after
    // the titles.
    fortress += Line({"", "", "", "seconds"});
    for (std::size_t i = 0; i < buildings.Fortress->Levels.size(); ++i) {
      const auto& l = *buildings.Fortress->Levels[i];
      const auto& u = *l.UpgradeSettings;
      fortress += Line({std::to_string(i + 1), std::to_string(l.TerritorySlots), std::to_string(l.StartGold), seconds(u.TimeUpgrade),
                        std::to_string(u.GoldPrice), std::to_string(u.HammersPrice), std::to_string(u.Experience),
                        Names(u.RequirementTechnologies), level(u.RequirementShipLevel), level(u.RequirementHarborLevel),
                        Names(u.RequirementUnlockedContents), level(l.UnlockMaxLevelUnit), level(l.UnlockMaxLevelChampion),
                        std::to_string(l.UnlockChampDeckSlots), Names(l.UnlockAvailableTechnologies)});
    }
    fortress += Line({"&"});
    Write(document, "5001", fortress);

    std::string harbor = Line({"Harbor"});
    harbor += Line({"One level per row, from level 1; level numbers count from 1"});
    harbor += Line({"Level", "Time (seconds)", "Gold", "Hammers", "Experience", "Fortress level", "Power"});
    for (std::size_t i = 0; i < buildings.Harbor->Levels.size(); ++i) {
      const auto& l = *buildings.Harbor->Levels[i];
      const auto& u = *l.UpgradeSettings;
      harbor += Line({std::to_string(i + 1), seconds(u.TimeUpgrade), std::to_string(u.GoldPrice), std::to_string(u.HammersPrice),
                      std::to_string(u.Experience), level(u.RequirementFortressLevel), std::to_string(l.UnlockPowerValue)});
    }
    harbor += Line({"&"});
    Write(document, "5002", harbor);

    std::string ship = Line({"Ship"});
    ship += Line({"One level per row, from level 1; level numbers count from 1"});
    ship += Line({"Level", "Time (seconds)", "Gold", "Hammers", "Experience", "Fortress level", "Harbor level required",
                  "Slots", "Harbor level"});
    // Two columns deal with the harbor: "Harbor level required" is the condition for the upgrade
    // and comes from UpgradeSettings, while the last column is the HarborLevel of the ship level
    // itself. Both are level numbers and are shifted by one, but UnlockSlotsCount between them is
    // a count and isn't.
    for (std::size_t i = 0; i < buildings.Ship->Levels.size(); ++i) {
      const auto& l = *buildings.Ship->Levels[i];
      const auto& u = *l.UpgradeSettings;
      ship += Line({std::to_string(i + 1), seconds(u.TimeUpgrade), std::to_string(u.GoldPrice), std::to_string(u.HammersPrice),
                    std::to_string(u.Experience), level(u.RequirementFortressLevel), level(u.RequirementHarborLevel),
                    std::to_string(l.UnlockSlotsCount), level(l.HarborLevel)});
    }
    ship += Line({"&"});
    Write(document, "5003", ship);
  }
  {
    using namespace Torvane::CommonsEntity::GameSettings::Land;
    const auto& land = *settings->LandsSettings;
    const auto f = [](float v) { return JsonOut::FormatFloat(v); };
    // Follows the rule of Ranged for the pairs of the land settings: 100 and 200 give "100-200",
    // and equal ends give one number.
    const auto pair = [](const IntPair& p) {
      return p.Item1 == p.Item2 ? std::to_string(p.Item1) : std::to_string(p.Item1) + "-" + std::to_string(p.Item2);
    };
    // Builds the header of a table with a column group for each rank, from rank value 1 up to
    // ranks. With width 1 a rank takes one cell; with width 2 a "%" cell follows it, so two ranks
    // give first, rank 1, %, rank 2, %. A larger width is filled with blanks.
    const auto rankHeader = [](const std::string& first, std::int32_t ranks, std::int32_t width) {
      std::vector<std::string> cells{first};
      for (std::int32_t k = 1; k <= ranks; ++k) {
        cells.push_back(Common::IO::Serialize::EnumName(static_cast<Torvane::CommonsEntity::RankSystem::RankIdEnum>(k)));
        for (std::int32_t w = 1; w < width; ++w) cells.push_back(w == 1 && width == 2 ? "%" : "");
      }
      return Line(cells);
    };
    // The version is in the fourth cell here, after a blank second one. The blocks of this tab
    // follow each other without "&" rows; the only one closes the tab, so an added or dropped row
    // moves everything below it.
    std::string text = Line({"Lands", "", "version", land.Version->VersionPage.value_or("")});
    text += Line({"Raid parameters"});
    text += Line({"Lands found by a search", std::to_string(land.Parameters->MaxCountResultsFindLands)});
    text += Line({"Attacked for (seconds)", std::to_string(static_cast<long long>(land.Parameters->TimeDelayAttacked.TotalSeconds()))});
    text += Line({"Difficulty"});
    text += Line({"The power range of a land of each difficulty"});
    text += Line({"Difficulty", "Power"});
    text += Line({"Easy", pair(*land.Difficulty->Easy)});
    text += Line({"Medium", pair(*land.Difficulty->Medium)});
    text += Line({"Hard", pair(*land.Difficulty->Hard)});
    text += Line({"VeryHard", pair(*land.Difficulty->VeryHard)});
    text += Line({"Difficulty coefficients"});
    text += Line({"Weight", "Value"});
    const auto& c = *land.LandsDifficultyCoefficient;
    // The names and their order are fixed by this list rather than by the settings, so a
    // coefficient added to the settings is written only once it is listed here.
    for (const auto& [name, v] : std::vector<std::pair<const char*, float>>{
             {"DK", c.DK}, {"Rank", c.Rank}, {"City", c.City}, {"Castle", c.Castle}, {"Units", c.Units}, {"Gold", c.Gold}}) {
      text += Line({name, f(v)});
    }
    text += Line({"Currency generation"});
    text += Line({"Constant", "Value"});
    text += Line({"X", f(land.LandsCurrencyGeneration->X)});
    text += Line({"Y", f(land.LandsCurrencyGeneration->Y)});
    text += Line({"State conversion: the share of defenders of each tier by place"});
    text += Line({"Place", "T0", "T1", "T2", "T3", "TM", "No defender"});
    // Labels for the rows of LandSheet::StateRows(), paired by order. There are eight, so
    // StateRows() may have at most eight entries, and an entry added there needs its label at the
    // same place.
    const char* places[] = {"City level 0", "City level 1", "City level 2", "City level 3", "City level 4",
                            "City level 5 and above", "Fort", "Armory"};
    std::size_t place = 0;
    for (const auto field : LandSheet::StateRows()) {
      const auto& table = (*land.LandStateConversionValues).*field;
      text += Line({places[place++], f(table.At(LandUnitTire::T0)), f(table.At(LandUnitTire::T1)), f(table.At(LandUnitTire::T2)),
                    f(table.At(LandUnitTire::T3)), f(table.At(LandUnitTire::TM)), f(table.At(LandUnitTire::None))});
    }
    text += Line({"Pillage bonuses: what destroying a city gives, by city level"});
    // Here the city levels are columns and the values are rows, so five rows are filled side by
    // side. Each pass adds one cell to every row: level 0 fills column 1, level 1 column 2.
    // Skipping a push for one value would shift the rest of that row.
    std::vector<std::string> pillage[5] = {{"City level"}, {"Sacks"}, {"Unit"}, {"Tokens"}, {"Summons"}};
    for (std::size_t i = 0; i < land.LandRaidsPillageBonuses->CityLevels.size(); ++i) {
      const auto& level = *land.LandRaidsPillageBonuses->CityLevels[i];
      std::string units;
      for (const float u : level.Unit) units += (units.empty() ? "" : ",") + f(u);
      pillage[0].push_back(std::to_string(i));
      pillage[1].push_back(f(level.AddSack));
      pillage[2].push_back(units);
      pillage[3].push_back(std::to_string(level.Tokens));
      pillage[4].push_back(std::to_string(level.Summon));
    }
    // The unit cell is blank for a level with no unit values. If that is the last level, the row
    // ends in a blank cell, which LineWithBlankEnd keeps; a plain Line would leave the row one
    // cell short.
    for (const auto& row : pillage) text += LineWithBlankEnd(row);
    text += Line({"Raiding loot by the land's rank"});
    text += rankHeader("Sacks", LandSheet::kRanks, 1);
    std::vector<std::string> loot[3] = {{"Sacks"}, {"Sacks per building"}, {"Sacks per pillaged city"}};
    // The header comes from the rank numbers 1 to kRanks, but the values come from the ranks found
    // in the settings. They line up only if the settings hold each of these ranks, in the same
    // order; the completion bonus and the bots' turns below depend on this too.
    for (const auto& [rank, item] : land.RaidingLootConfiguration->Ranks) {
      loot[0].push_back(std::to_string(item->Default));
      loot[1].push_back(f(item->SackPerBuilding));
      loot[2].push_back(f(item->SackPerPillaged));
    }
    for (const auto& row : loot) text += Line(row);
    text += rankHeader("Completion bonus by rank", LandSheet::kRanks, 1);  // a row of its own: the loot ends a row earlier
    std::vector<std::string> completion[3] = {{"25 % of the cities"}, {"50 % of the cities"}, {"100 % of the cities"}};
    for (const auto& [rank, item] : land.CompletionBonus->Values) {
      completion[0].push_back(std::to_string(item->Completion25PercentCities));
      completion[1].push_back(std::to_string(item->Completion50PercentCities));
      completion[2].push_back(std::to_string(item->Completion100PercentCities));
    }
    for (const auto& row : completion) text += Line(row);
    text += Line({"Sack content by rank: a range and its share, twice"});
    text += rankHeader("Content", LandSheet::kSackRanks, 2);
    std::vector<std::string> sack[2] = {{"X"}, {"Y"}};
    // Each rank adds two cells to each row, the range and then its share, which is why the header
    // above is made with width 2. It spans kSackRanks ranks, not the kRanks of the other tables.
    for (const auto& [rank, item] : land.SackContent->Ranks) {
      sack[0].push_back(pair(*item->X));
      sack[0].push_back(f(item->XPercent));
      sack[1].push_back(pair(*item->Y));
      sack[1].push_back(f(item->YPercent));
    }
    for (const auto& row : sack) text += Line(row);
    text += Line({"Raid bots by rank"});
    text += Line({"The turns a raid's bots wait at the start and between deployments"});
    text += rankHeader("Turns", LandSheet::kRanks, 1);
    std::vector<std::string> bots[2] = {{"Start turns skipped"}, {"Deploy delay"}};
    for (const auto& [rank, item] : land.AiSettings->Ranks) {
      bots[0].push_back(std::to_string(item->StartingTurnSkip));
      bots[1].push_back(std::to_string(item->UnitDeployDelay));
    }
    for (const auto& row : bots) text += Line(row);
    text += Line({"Units of each defender tier"});
    text += Line({"Tier", "Units"});
    // Each unit gets a cell of its own, so the rows differ in length. The other lists of enum
    // names in these sheets are joined into one cell by Names.
    for (const auto& [tier, units] : land.AvailableUnitsByTier->Units) {
      std::vector<std::string> cells{Common::IO::Serialize::EnumName(tier)};
      for (const auto unit : units) cells.push_back(Common::IO::Serialize::EnumName(unit));
      text += Line(cells);
    }
    text += Line({"Land reward by the owner's rank, per hour"});
    text += Line({"Rank", "Gold factor", "Gold cap", "Gold an hour min", "Gold an hour max", "Hammers factor", "Hammers cap",
                  "Hammers an hour min", "Hammers an hour max"});
    // This table has a row for each rank, unlike the rank tables above it, where the ranks are
    // columns.
    for (const auto& [rank, r] : land.GenerationLandReward->Values) {
      text += Line({Common::IO::Serialize::EnumName(rank), f(r->GoldCoof), std::to_string(r->MaxGoldValue),
                    std::to_string(r->MinHourGoldValue), std::to_string(r->MaxHourGoldValue), f(r->HammersCoof),
                    std::to_string(r->MaxHammersValue), std::to_string(r->MinHourHammersValue),
                    std::to_string(r->MaxHourHammersValue)});
    }
    text += Line({"&"});
    Write(live->CommonGDoc(), GoogleDocsSettings::IdPageLandSettings, text);
  }
  {
    using namespace Torvane::CommonsEntity::RankSystem::Settings;
    const auto& meta = *settings->MetaSettings;
    using Common::IO::Serialize::EnumName;
    const auto f = [](float v) { return JsonOut::FormatFloat(v); };
    const auto i = [](std::int32_t v) { return std::to_string(v); };
    const auto seconds = [](const Common::TimeSpan& t) { return std::to_string(static_cast<long long>(t.TotalSeconds())); };
    // The range notation again, for values kept as two separate fields instead of a range object:
    // 0 and 50 give "0-50", 50 and 50 give "50".
    const auto range = [](std::int32_t min, std::int32_t max) {
      return min == max ? std::to_string(min) : std::to_string(min) + "-" + std::to_string(max);
    };
    std::string text = Line({"Meta", "version", meta.Version->VersionPage.value_or("")});
    text += Line({"Meta parameters"});
    text += Line({"Scrolls per champion bought", i(meta.MetaParameters->ScrollsPerBuyChampion)});
    text += Line({"Scrolls per tribe bought", i(meta.MetaParameters->ScrollsPerBuyTribe)});
    text += Line({"Technologies"});
    text += Line({"One per row up to the end row; columns 6-9 are for the authors"});
    text += Line({"Technology", "Open for new players", "Open with a tribe", "Tribes", "Cost", "Research seconds", "", "", "",
                  "", "X", "Y", "Tier", "Parents", "Also needs", "Name key", "Description key", "Icon key", "Fame"});
    // The four empty strings after the research time hold columns 6 to 9, which are left to the
    // authors. Without them X would land in column 6 instead of 10, and everything after it would
    // be four columns off.
    for (const auto& [id, t] : meta.Technologies) {
      text += Line({EnumName(t->Id), t->IsOpenInNewPlayer ? "true" : "false", t->IsOpenPerBuyTribe ? "true" : "false",
                    Names(t->OpenTribes), i(t->Cost), i(t->ResearchingTechnologyTimeSeconds), "", "", "", "", f(t->X), f(t->Y),
                    i(t->Tier), Names(t->Parents), Names(t->AdditionalUnlockConditions), t->NameKey.value_or(""),
                    t->DescriptionKey.value_or(""), t->IconKey.value_or(""), i(t->Fame)});
    }
    text += Line({"&"});
    text += Line({"Champions"});
    text += Line({"Price of a champion", i(meta.PriceChampion)});
    text += Line({"Champion", "Cost", "Fame", "Sold for"});
    for (const auto& [unit, c] : meta.Champions) text += Line({EnumName(c->TypeUnit), i(c->Cost), i(c->Fame), EnumName(c->SellType)});
    text += Line({"&"});
    text += Line({"Tribe", "Cost", "Fame", "Empire bonus", "Sold for"});
    for (const auto& [tribe, t] : meta.Tribes) text += Line({EnumName(tribe), i(t->Cost), i(t->Fame), f(t->EmpireBonus), EnumName(t->SellType)});
    text += Line({"&"});
    const auto& age = *meta.GoldenAge;
    text += Line({"Golden age"});
    text += Line({"Setting", "Value"});
    text += Line({"Duration (seconds)", seconds(age.DurationMain)});
    text += Line({"Special offer duration (seconds)", seconds(age.DurationSpecialOffer)});
    text += Line({"Technologies researched at once", i(age.MaxReserchTechnology)});
    text += Line({"Quest reward bonus", f(age.PercentBonusQuestReward)});
    text += Line({"Battle scrolls bonus", f(age.BonusBattleRewardScrolls)});
    text += Line({"Battle fame bonus", f(age.BonusBattleRewardFame)});
    text += Line({"Research time factor", f(age.ReductionTechnologyTime)});
    text += Line({"Single-player difficulties"});
    text += Line({"Difficulty", "Fame", "Max player fame", "Technology fame", "Champions fame", "Start coins", "Extra coins",
                  "Extra coins increase", "Increase step", "Extra city units", "Extra city units step", "2P 1st", "2P 2nd",
                  "2P survival", "3P 1st", "3P 2nd", "3P 3rd", "3P survival", "4P 1st", "4P 2nd", "4P 3rd", "4P 4th",
                  "4P survival", "Score factor"});
    // The minimum and maximum of the technology fame, and those of the champions fame, are folded
    // into one cell each; the rest is one field per column. The twelve reward columns run from the
    // two-player to the four-player game, each group ending in its survival bonus.
    for (const auto& [type, d] : meta.SingleGameDifficulty->DifficultyData) {
      text += Line({EnumName(type), i(d->Fame), i(d->MaxPlayerFame), range(d->TechnologyFameMin, d->TechnologyFameMax),
                    range(d->ChampionsFameMin, d->ChampionsFameMax), i(d->StartCoins), i(d->ExtraCoinsPerTurn),
                    i(d->ExtraCoinsPerTurnIncreaseAmount), i(d->IncreaseCoinsStepLength), i(d->ExtraCityUnitLimitCityLevelup),
                    i(d->ExtraCityUnitLimitStepLength), i(d->SP2PRewardScrolls1st), i(d->SP2PRewardScrolls2nd),
                    i(d->SP2PSurvivalbonus), i(d->SP3PRewardScrolls1st), i(d->SP3PRewardScrolls2nd), i(d->SP3PRewardScrolls3rd),
                    i(d->SP3PSurvivalBonus), i(d->SP4PRewardScrolls1st), i(d->SP4PRewardScrolls2nd), i(d->SP4PRewardScrolls3rd),
                    i(d->SP4PRewardScrolls4th), i(d->SP4PSurvivalBonus), f(d->ScoreModifier)});
    }
    const auto& quests = *meta.GameQuestSettings;
    // Only whole hours survive: 7200 seconds give 2, and 5400 seconds give 1. Times meant for this
    // cell should be full hours.
    const auto hours = [](const Common::TimeSpan& t) { return std::to_string(static_cast<long long>(t.TotalSeconds() / 3600)); };
    text += Line({"Game quests"});
    text += Line({"Refresh times in hours"});
    text += Line({"Setting", "Hours"});
    text += Line({"Completed quests refresh", hours(quests.TimeUpdateCompleteQuest)});
    text += Line({"Ended quests refresh", hours(quests.TimeUpdateEndQuest)});
    text += Line({"Quest kinds: three rows each (low, medium, hard)"});
    text += Line({"Quest", "Probability", "Difficulty", "Hours", "Target", "Gems", "Gold"});
    const auto ints = [](const std::vector<std::int32_t>& v) {
      std::string s;
      for (const auto x : v) s += (s.empty() ? "" : ",") + std::to_string(x);
      return s;
    };
    // The quest's name and probability stand on the first row of its group, and the rows after it
    // leave both cells blank. The title speaks of three rows, but the loop writes as many as the
    // quest has difficulties, so the settings must hold all three for that layout.
    for (const auto& [type, q] : quests.Quests) {
      bool first = true;
      for (const auto& [difficulty, d] : q->Difficulty) {
        text += Line({first ? EnumName(type) : "", first ? f(q->Probability) : "", EnumName(difficulty), ints(d->HourDuration),
                      ints(d->TargetCountValue), ints(d->GemsRewards), ints(d->GoldRewards)});
        first = false;
      }
    }
    text += Line({"&"});
    text += Line({"Start quests"});
    text += Line({"Id", "Quest", "Seconds", "Target", "Gems", "Gold"});
    for (const auto& q : quests.StartQuests) {
      text += Line({q->IdQuest.ToString(), EnumName(q->TypeGameQuest), seconds(q->Duration), i(q->TargetValue),
                    i(q->Reward->Gems), i(q->Reward->Gold)});
    }
    text += Line({"&"});
    text += Line({"First-time tasks"});
    text += Line({"Task", "Scrolls", "Fame", "Gives a champion"});
    for (const auto& [task, t] : meta.FtueTaskSettings) {
      text += Line({EnumName(task), i(t->Scrolls), i(t->Fames), t->IsAddChampion ? "true" : "false"});
    }
    text += Line({"&"});
    text += Line({"Ranks"});
    text += Line({"A rank row, then its items: Technology, Champion, Tribe or Reward (a reward's id in column 2)"});
    // Two header rows, as two kinds of row share the table: this one names the columns of the
    // items, the next one those of the ranks. An item row leaves the first cell blank, and that is
    // how it is told from a rank row; it belongs to the nearest rank above it.
    text += Line({"", "Item", "Gives", "Position", "Golden age", "", "FTUE object", "Cost", "Scrolls", "Fame", "Tribe",
                  "Technology", "Champion"});
    text += Line({"Rank", "Name", "Description", "Experience", "Quest difficulty", "Icon", "Scroll factor", "FTUE", "Experience max"});
    for (const auto& [id, rank] : meta.Ranks->Ranks) {
      text += Line({EnumName(rank->Id), rank->Name.value_or(""), rank->Description.value_or(""), i(rank->Experience),
                    rank->DifficultyGameQuest.value_or(""), rank->IconKey.value_or(""), f(rank->RewardPowerScrolls),
                    rank->FTUEActiveFlag ? "true" : "false", i(rank->ExperienceMax)});
      for (const auto& item : rank->Items) {
        // The common part of an item: position, golden age flag and FTUE object go to columns 3, 4
        // and 6. Columns 1 and 2 are left empty here and filled below, once the kind of item is
        // known.
        std::vector<std::string> cells{"", "", "", i(item->Position), item->IsGoldenAge ? "true" : "false", "",
                                       i(item->FTUEObjectNumber)};
        // The item's class decides the word in column 1 and what column 2 means. An item of
        // another class would keep both cells blank, so a new kind of rank item needs a branch
        // here.
        if (const auto* t = dynamic_cast<const TechnologyRankItemSettings*>(item.get())) {
          cells[1] = "Technology";
          cells[2] = EnumName(t->Technology);
        } else if (const auto* c = dynamic_cast<const ChampionRankItemSettings*>(item.get())) {
          cells[1] = "Champion";
          cells[2] = EnumName(c->Champion);
        } else if (const auto* b = dynamic_cast<const TribeRankItemSettings*>(item.get())) {
          cells[1] = "Tribe";
          cells[2] = EnumName(b->Tribe);
        } else if (const auto* w = dynamic_cast<const RewardRankItemSettings*>(item.get())) {
          cells[1] = "Reward";
          cells[2] = w->Id.value_or("");
          // A reward has six more values, appended as columns 7 to 12 in the order of the item
          // header. The row must have exactly seven cells at this point for them to land there;
          // the rows of the other kinds end at column 6.
          for (const auto& cell : {i(w->Cost), i(w->ScrollsReward), i(w->FameReward), EnumName(w->Tribe),
                                   EnumName(w->Technology), EnumName(w->Champion)}) {
            cells.push_back(cell);
          }
        }
        text += Line(cells);
      }
    }
    text += Line({"&"});
    text += Line({"Technology dependencies"});
    text += Line({"Technology", "Units", "Buildings", "Terraforming", "Gathering"});
    for (const auto& [tech, d] : meta.TechnologyDependency) {
      // Many lists can be empty, and the last one, the gathering, would then leave a blank cell at
      // the end of the row. LineWithBlankEnd keeps it, so the row still has five cells.
      text += LineWithBlankEnd({EnumName(tech), Names(d->Units), Names(d->Buildings), Names(d->Terraforming),
                                Names(d->ResourceGathering)});
    }
    text += Line({"&"});
    // This block has an "&" row straight after its title, before the header and the rates. It
    // isn't the end of the table, and the tab itself ends without one.
    text += Line({"Gem conversion rates"});
    text += Line({"&"});
    text += Line({"", "Minutes for a gem", "Gems for gold", "Gems for a hammer"});
    const auto& rates = *meta.MetaGemsConversionRates;
    text += Line({"Rates", f(rates.MinutesForGems), f(rates.GemsForGold), f(rates.GemsForHammer)});
    text += Line({"Gems to open a chest at once", f(rates.GemsForInstanceOpenChest)});
    Write(live->CommonGDoc(), GoogleDocsSettings::IdPageMetaSettings, text);
  }
  {
    using Common::IO::Serialize::EnumName;
    const auto f = [](float v) { return JsonOut::FormatFloat(v); };
    const auto i = [](std::int32_t v) { return std::to_string(v); };
    const auto b = [](bool v) { return std::string(v ? "true" : "false"); };
    const auto& container = *settings->CoreSettings;
    // The first cell is left blank because the first column of this index is for tab ids. The
    // set's name comes second, the reverse of the other indexes, where the name is first and the
    // id follows.
    std::string index = Line({"", "Core rule sets: one tab id per line in the first cell and the set's name after it"});
    // Rule sets are numbered from 7001 in the order of the container, and their tabs are saved in
    // the common document beside the rating, battle, map, land and meta tabs, so the ids must not
    // meet the ids of those pages.
    std::int32_t tabId = 7001;
    for (const auto& [name, core] : container.Settings) {
      const std::string tab = std::to_string(tabId++);
      index += Line({tab, name});
      std::string text = Line({"Core", core->Version->NameSettings.value_or(""), "version", core->Version->VersionPage.value_or("")});
      const auto& cp = *core->CommandCoreParameters;
      // In this block and the next the value comes first and its description after it, the other
      // way round from most blocks. The description is there for the reader of the sheet.
      text += Line({"Command parameters: the value in the first cell"});
      text += Line({i(cp.CountAddHPHeal), "Health healed"});
      text += Line({i(cp.CountKilledForAddSummon), "Kills for a summon"});
      text += Line({i(cp.ExploreCity), "Sight of a city"});
      text += Line({i(cp.ExploreHill), "Extra sight on a hill"});
      text += Line({i(cp.MaxLenghtPlayerUIName), "Longest player name"});
      // Holds the place of a parameter that isn't used. Like the spare rows below, it counts as a
      // row, so leaving it out would move every later row up by one.
      text += Line({"-", "Not used"});
      text += Line({i(cp.CoinPerKillCityAi), "Coins for a village defender killed"});
      text += Line({EnumName(cp.VillageAiTypeUnit), "Village defender unit"});
      text += Line({i(cp.RoadCost), "Road cost"});
      // Nine rows of parameters and six spare ones give the block fifteen rows under its title. A
      // new parameter put in place of a spare row leaves the rest of the tab where it is.
      for (int k = 0; k < 6; ++k) text += Line({"", "(spare)"});
      const auto& urls = *core->SocialsUrls;
      text += Line({"Social links: the address in the first cell (empty: no link)"});
      // The list holds pointers to the optional addresses, so nothing is copied until a row is
      // written. An absent address gives a blank first cell and keeps its row; seven links and the
      // spare row make eight.
      for (const auto& [url, label] : std::vector<std::pair<const std::optional<std::string>*, const char*>>{
               {&urls.FeedbackUrl, "Feedback"}, {&urls.DiscordUrl, "Discord"}, {&urls.SkarnUrl, "Skarn"},
               {&urls.TwitterUrl, "Twitter"}, {&urls.RedditUrl, "Reddit"}, {&urls.InstagramUrl, "Instagram"},
               {&urls.TiktokUrl, "Tiktok"}}) {
        text += Line({url->value_or(""), label});
      }
      text += Line({"", "(spare)"});
      const auto& defence = *cp.DefenceAttributes;
      text += Line({"Defence: the ranged defence bonus"});
      text += Line({"City", f(defence.City->Ranged)});
      text += Line({"Fort", f(defence.Fort->Ranged)});
      text += Line({"WallCity", f(defence.WallCity->Ranged)});
      text += Line({"Forest", f(defence.Forest->Ranged)});
      text += Line({"", "(spare)"});
      text += Line({"Building", "Cost", "Food to build", "Coins to build", "Food a turn", "Coins a turn", "City level",
                    "Resources", "Environment", "On water", "Bonus around (b or r, then the kinds)", "Around: food to build",
                    "Around: coins to build", "Around: food a turn", "Around: coins a turn", "Limit per city", "Needs around",
                    "Blocked around", "Removes resource", "Removes environment", "Disassembly cost", "Disassembly bonus",
                    "Population", "Technology", "Score a turn"});
      for (const auto& [type, a] : *core->BuildingAttributes) {
        // One cell holds both the kind of neighbour and the list: "b " before building names, "r "
        // before resource names, nothing when both lists are empty. If both were filled, the
        // second test would overwrite the first, so a building is expected to have one of them.
        std::string bonus;
        if (!a->BonusAroundTypeBuilding.empty()) bonus = "b " + Names(a->BonusAroundTypeBuilding);
        if (!a->BonusAroundResource.empty()) bonus = "r " + Names(a->BonusAroundResource);
        text += Line({EnumName(type), i(a->Cost), i(a->FoodForCreate), i(a->CoinForCreate), i(a->FoodForTurn), i(a->CoinForTurn),
                      i(a->MinCityLevel), Names(a->RequredResourceOnTile), Names(a->RequredEnvResourceOnTile), b(a->IsWaterBuilding),
                      bonus, i(a->BonusAroundCellFoodPerCreate), i(a->BonusAroundCellCoinPerCreate),
                      i(a->BonusAroundCellFoodPerTurn), i(a->BonusAroundCellCoinPerTurn), i(a->LimitPerCity),
                      Names(a->RequredAroundBuilding), Names(a->BlockedAroundBuilding), b(a->IsRemoveResourceOnBuild),
                      b(a->IsRemoveEnvResourceOnBuild), i(a->DisassembleBuildingCost), i(a->DisassembleBuildingBonus),
                      i(a->Population), EnumName(a->Technology), i(a->ScorePerRound)});
      }
      for (int k = 0; k < 3; ++k) text += Line({"", "(spare)"});
      // The gathering rows have no title or header of their own; the three spare rows above them
      // are all that parts them from the buildings.
      for (const auto& [kind, g] : *core->ResourceGatheringSettings) text += Line({EnumName(kind), i(g->Cost), i(g->GiveFood), i(g->GiveCoin)});
      text += Line({"Terraforming"});
      text += Line({"Action", "Cost"});
      for (const auto& [kind, t] : *core->TerraformingSettings) text += Line({EnumName(kind), i(t->Cost)});
      text += Line({"", "(spare)"});
      std::string names;
      // Names may be absent as a whole, and then an empty list stands in and the cell is blank.
      // The temporary vector made by value_or lives until the loop ends, as the range-for holds on
      // to it.
      for (const auto& name : core->BotNames.value_or(std::vector<std::string>{})) names += (names.empty() ? "" : ",") + name;
      text += Line({"Bot names", names});
      text += Line({"The bots' block: the bots' settings are their own, none is read here"});
      // Nothing of the bots' settings is written, but the block keeps its size: five spare rows,
      // the "&" row and 29 more. The city levels after them have no title, so their place depends
      // on these counts.
      for (int k = 0; k < 5; ++k) text += Line({"", "(spare)"});
      text += Line({"&"});
      for (int k = 0; k < 29; ++k) text += Line({"", "(spare)"});
      // The level number comes from this counter, starting at 1, and not from the settings, so the
      // order of Levels is the order of the city levels. Levels has to be set, because value() on
      // an empty optional throws and would end the run before this tab and the index are saved.
      std::size_t level = 1;
      for (const auto& l : core->Cities->Levels.value()) {
        text += Line({i(static_cast<std::int32_t>(level++)), i(l->PopulationLimit), i(l->FoodForUp), i(l->CoinPerStep),
                      i(l->ActionsPerStep)});
      }
      text += Line({"&"});
      text += Line({"Technologies"});
      text += Line({"One per row up to the end row"});
      text += Line({"", "(spare)"});
      text += Line({"Technology", "Tier", "Parents", "Also needs", "Cost", "Name", "Description", "Icon", "X", "Y"});
      for (const auto& [id, t] : *core->TechnologySettingsList) {
        text += Line({EnumName(id), i(t->Tier), Names(t->Parents), Names(t->AdditionalUnlockConditions), i(t->Cost),
                      t->Name.value_or(""), t->Description.value_or(""), t->Icon.value_or(""), f(t->X), f(t->Y)});
      }
      text += Line({"&"});
      // Writes "max" for a time too large for a 32-bit integer. As a float the limit is rounded up
      // to 2147483648, which the cast could not represent; the next smaller float, 2147483520,
      // still fits. Other values lose their fraction, so 12.5 gives 12.
      const auto seconds = [](float v) {
        return v >= 2147483647.0f ? std::string("max") : std::to_string(static_cast<std::int32_t>(v));
      };
      text += Line({"Game type", "Turns", "Capital lost", "All cities lost", "Leader lost", "Turn limit", "All units lost",
                    "All cities destroyed", "", "Planning", "Gap", "Move and sync", "Gap, melee and upkeep", "Waiting in a room",
                    "Waiting in a test room", "World generation", "Empty room", "First seen bonus"});
      for (const auto& [type, r] : *core->GameRules) {
        const auto& e = *r->EndGameRules;
        const auto& t = *r->Timers;
        // The blank cell is column 8, which separates the conditions for the end of a game from
        // the timers. The timers start at column 9, so the blank has to stay.
        text += Line({EnumName(type), i(e.CountSteps), b(e.IsLostCapital), b(e.IsLostAllCities), b(e.IsLostLeader),
                      b(e.IsEndCountRounds), b(e.IsLostAllUnits), b(e.IsDestroyedAllCities), "", seconds(t.TimePlanningPhase),
                      seconds(t.TimeGapPhase), seconds(t.TimeMoveAndSyncPhase), seconds(t.TimeGapReceiveAndMeleeAndUpkeepPhase),
                      seconds(t.TimeWaitingPlayersNewRoom), seconds(t.TimeWaitingPlayersNewTestRoom),
                      seconds(t.TimeWaitingGenerateWorld), seconds(t.TimeoutEmptyRoom), i(r->FirstSeenPlayerBonus)});
      }
      text += Line({"&"});
      text += Line({"Map size", "Start coins"});
      for (const auto& [size, m] : *core->MapRules) text += Line({EnumName(size), i(m->StartCoins)});
      text += Line({"&"});
      const auto& sc = *core->Scores;
      text += Line({"Scores"});
      // Labels and values are listed together, so a row can't get the wrong label, but the order
      // of the rows is fixed here. A score added to the settings has to be added to this list to
      // reach the sheet.
      for (const auto& [label, v] : std::vector<std::pair<const char*, std::int32_t>>{
               {"Killing regular units, per coin of cost", sc.KillingRegularUnitsPerCoinCost},
               {"Killing champions, each", sc.KillingChampionsPerCount},
               {"Owning buildings, per coin of cost", sc.OwningBuildingsPerCoinCost},
               {"Owning cities, each", sc.OwningCitiesPerCount},
               {"Owning monuments, each", sc.OwningMonumentsPerCount},
               {"Technologies, per coin of cost", sc.TechsUnlockedPerCoinCost},
               {"Revealing tiles, each", sc.RevealingTilesPerCount},
               {"Eliminating a side", sc.EliminatingSide},
               {"Early finish bonus", sc.EarlyFinishBonus}}) {
        text += Line({label, i(v)});
      }
      text += Line({"", "(spare)"});
      text += Line({"Technology price powers, by tier"});
      // The two rows hold one value for each tier, from column 1 on. They are built cell by cell
      // because the number of tiers comes from the settings; nothing here requires both rows to
      // have the same length.
      std::vector<std::string> city{"City power"};
      for (const float v : core->CostTechnology->CityPower) city.push_back(f(v));
      std::vector<std::string> tech{"Technology power"};
      for (const float v : core->CostTechnology->TechnologyPower) tech.push_back(f(v));
      text += Line(city);
      text += Line(tech);
      const auto& ruins = *core->RuinsReward;
      text += Line({"Ruins reward"});
      text += Line({"Reward", "Value", "Weight"});
      text += Line({"Coins", i(ruins.CoinsVal), f(ruins.CoinsWeight)});
      // A technology has no amount, only a weight. The empty middle cell keeps the weight in the
      // third column with the others.
      text += Line({"Technology", "", f(ruins.TechnologyWeight)});
      text += Line({"Summon token", i(ruins.SummonTokenVal), f(ruins.SummonTokenWeight)});
      text += Line({"Food", i(ruins.FoodVal), f(ruins.FoodWeight)});
      text += Line({"Inspiration"});
      text += Line({"Prices of technologies by power, per game type"});
      text += Line({"Game type", "On", "Power condition", "Power target"});
      for (const auto& [type, r] : core->Inspiration->Rules) {
        text += Line({EnumName(type), b(r->IsOn), f(r->PowerPriceCondition1), f(r->PowerPriceTarget1)});
      }
      text += Line({"&"});
      text += Line({"Turn bonuses, from the turn on"});
      text += Line({"Turn", "Planning time", "Shooting timer", "Speed bonus", "Tutorial time factor"});
      for (const auto& [turn, t] : core->TurnBonuses->Items) {
        // Turns are stored from 0 and written from 1, so the entry with key 0 becomes turn 1. Each
        // row holds from its turn on, as the title says, so turns without a row of their own need
        // none.
        text += Line({i(turn + 1), f(t->PlanningTime), f(t->ShootingTimer), i(t->SpeedBonus), f(t->TutorialTimeMultiplier)});
      }
      text += Line({"&"});
      Write(live->CommonGDoc(), tab, text);
    }
    // Saved last, when every rule set has its id. If a rule set throws in the loop, its tab and
    // this index aren't written, and an index from an earlier run stays as it was.
    Write(live->CommonGDoc(), GoogleDocsSettings::IdPageCoreIndexSettings, index);
  }
}

}  // namespace
