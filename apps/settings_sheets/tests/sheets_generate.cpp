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
#include "settings_sheets/JourneySettingsParser.h"
#include "settings_sheets/MapSettingParser.h"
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

std::string Line(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "," : "") + CsvField(cells[i]);
  return line + "\n";
}

template <class E>
std::string Names(const std::vector<E>& values) {
  std::string names;
  for (const auto v : values) names += (names.empty() ? "" : ",") + Common::IO::Serialize::EnumName(v);
  return names;
}

std::string Ranged(const Torvane::CommonsEntity::GameSettings::TableRangedAttribute& r) {
  return r.MinValue == r.MaxValue ? std::to_string(r.MinValue) : std::to_string(r.MinValue) + "-" + std::to_string(r.MaxValue);
}

std::string Range(const Torvane::CommonsEntity::GameSettings::RangeEntity& r) {
  return r.Min == r.Max ? std::to_string(r.Min) : std::to_string(r.Min) + "-" + std::to_string(r.Max);
}

void Write(const std::string& document, const std::string& tab, const std::string& text) {
  const auto folder = std::filesystem::path("settings-sheets") / document;
  std::filesystem::create_directories(folder);
  std::ofstream(folder / (tab + ".csv"), std::ios::binary) << text;
}

TEST(SheetsGenerate, DISABLED_WritesTheSheetsFromTheSettingsFiles) {
  const auto settings = SettingsLoader::LoadFromFolder("resources/ConfigFiles");
  const auto live = GoogleDocsSettingsFactory::GetSettings(GoogleDocsSettingsType::ProdSettings);
  const auto miniMeta = GoogleDocsSettingsFactory::GetSettings(GoogleDocsSettingsType::MiniMetaSettings);

  {
    const auto& elo = *settings->EloRatingSettings;
    std::string text = Line({"Rating", "version", elo.Version->VersionPage.value_or("")});
    text += Line({"Leagues: the rating at which each rank starts"});
    text += Line({"Rank number", "Rank", "Rating"});
    for (const auto& [rank, rating] : elo.Leagues) {
      text += Line({std::to_string(static_cast<int>(rank)), Common::IO::Serialize::EnumName(rank), std::to_string(rating)});
    }
    text += Line({"&"});
    text += Line({"Factors: how far a match moves the rating, from a rating on"});
    text += Line({"From rating", "Factor"});
    for (const auto& [from, factor] : elo.Factors) text += Line({std::to_string(from), JsonOut::FormatFloat(factor)});
    Write(live->CommonGDoc(), GoogleDocsSettings::IdPageELOSettings, text);
  }
  {
    const auto& battle = *settings->BattleRewardSettings;
    std::string text = Line({"Battle rewards", "version", battle.Version->VersionPage.value_or("")});
    text += Line({"Single player: the reward of a match by rank"});
    text += Line({"Rank number", "Experience", "Battle points", "Rank"});
    for (const auto& [rank, item] : battle.SingleBattleReward->Ranks) {
      text += Line({std::to_string(static_cast<int>(rank)), Range(*item->Experience), Range(*item->BPP),
                    Common::IO::Serialize::EnumName(rank)});
    }
    text += Line({"&"});
    text += Line({"Multiplayer: the reward of a match by rank"});
    text += Line({"Rank number", "Experience", "Battle points", "Champion shard %", "Raid units", "Tier 1 %", "Tier 2 %",
                  "Tier 3 %", "Rank"});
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
    for (const auto& [players, sizes] : *map.AllowedMapSizeByPlayerCount) text += Line({std::to_string(players), Names(sizes)});
    text += Line({"&"});
    text += Line({"Map sizes: tiles a side and distances"});
    text += Line({"Size", "Min", "Max", "Between cities", "Between capitals", "Capital to edge min", "Capital to edge max",
                  "City to edge min", "City to edge max"});
    for (const auto& [size, range] : *map.Size) {
      std::vector<std::string> cells{Common::IO::Serialize::EnumName(size)};
      for (const auto field : MapSheet::SizeColumns()) cells.push_back(std::to_string((*range).*field));
      text += Line(cells);
    }
    text += Line({"&"});
    text += Line({"Presets of the map generator"});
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
      for (const auto& column : MapSheet::PresetBoolColumns()) cells[column.Cell] = (*preset).*column.Field ? "true" : "false";
      text += Line(cells);
    }
    text += Line({"&"});
    Write(live->CommonGDoc(), GoogleDocsSettings::IdPageMapConfig, text);
  }
  {
    const auto& conquest = *settings->ConquestSettings;
    std::string text = Line({"Conquest", conquest.Version->VersionPage.value_or("")});
    text += Line({"Difficulty levels, from the easiest"});
    text += Line({"Level", "RequiredExp", "PlayersCount", "AILeadersPool", "AITechs", "AISummonsCount", "AISummonsPool",
                  "UnitLevels", "ChampionLevels", "StartGold", "ExtraGPT", "GPTincreaseamt", "GPTincreasestep",
                  "StartUnitFreeze", "Deployskip", "BotComplexity"});
    for (std::size_t i = 0; i < conquest.conquestDiffsLevels.size(); ++i) {
      const auto& level = *conquest.conquestDiffsLevels[i];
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
    const char* tabs[] = {"1101", "1102", "1103", "1104", "1105"};
    std::string title = Line({"Shop", shop.Version->VersionPage.value_or("")});
    title += Line({"The shop's tabs"});
    title += Line({"Content", "Tab id"});
    const char* contents[] = {"Daily deals", "Currency packs", "Crates", "In-app purchases", "Offers"};
    for (std::size_t i = 0; i < 5; ++i) title += Line({contents[i], tabs[i]});
    Write(document, GoogleDocsSettings::ShopGDocIdIndexPage, title);

    std::string deals = Line({shop.DailyDeals->Version.value_or("")});
    deals += Line({"Daily deals by rank"});
    deals += Line({"", "Free deal", "", "Shard deal chances by tier", "", "", "", "Common tier", "", "", "", "", "",
                   "Rare tier", "", "", "", "", "", "Epic tier", "", "", "", "", "", "Legendary tier"});
    std::vector<std::string> header{"Rank", "Chest", "ChestChance", "Common", "Rare", "Epic", "Legendary"};
    for (int g = 0; g < 4; ++g) {
      for (const char* c : {"Quantity", "Tier", "GoldPrice", "GoldPriceProbability", "GemsPrice", "GemsPriceProbability"}) {
        header.push_back(c);
      }
    }
    deals += Line(header);
    for (const auto& [rank, item] : shop.DailyDeals->Items) {
      std::vector<std::string> cells{std::to_string(static_cast<int>(rank)), Common::IO::Serialize::EnumName(item->FreeDeals->Chest),
                                     std::to_string(item->FreeDeals->ChestChance)};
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
      iaps += Line({id, TextCell(item->Title), TextCell(item->Description), "gems", std::to_string(item->Value->Gems),
                    std::to_string(item->Bonus->Gems), TextCell(item->Image), TextCell(item->DealBonusBadge),
                    TextCell(item->IAPAndroid), TextCell(item->IAPiOS), TextCell(item->IAPuwp)});
    }
    iaps += Line({"&"});
    Write(document, tabs[3], iaps);

    std::vector<std::string> offerHeader{"Id", "IAPAndroid", "IAPiOS", "IAPuwp", "ValueRibbon", "Title", "Description",
                                         "TitleImage", "TimeLimit (s)"};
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
    int tab = 2001;
    const auto rewardCell = [](const std::shared_ptr<Torvane::CommonsEntity::MetaGame::MetaReward>& r) {
      return r ? ParseMetaReward::Write(*r) : std::string();
    };
    for (const auto& [key, chapter] : journey.Chapters) {
      const std::string id = std::to_string(tab++);
      main += Line({key, id});
      std::string text = Line({"Id", chapter->Id.value_or("")});
      text += Line({"ExpRequirement", std::to_string(chapter->ExpRequirement)});
      text += Line({"FortressRequirement", std::to_string(chapter->FortressRequirement)});
      text += Line({"ReqiurementUnlockContent", Common::IO::Serialize::EnumName(chapter->ReqiurementUnlockContent)});
      text += Line({"UnlockContent", Common::IO::Serialize::EnumName(chapter->UnlockContent)});
      text += Line({"Levels, one per row"});
      text += Line({"", "", "", "", "", "", "Scores", "", "", "Rewards", "", "", "Bots"});
      text += Line({"Id", "ExpRequirement", "LevelCompletedRequirement", "FortressRequirement", "StatePath", "LevelType",
                    "Score1", "Score2", "Score3", "Reward1", "Reward2", "Reward3", "AiStartGold", "AiGPT", "AiTechStack",
                    "AiUnitsList", "AiStartMove", "AiDelayUnitSkip", "TurnsLimit", "", "MaxUnitLevel", "MaxChamptionLevel"});
      for (const auto& [levelId, level] : chapter->Levels) {
        std::string required;
        for (const auto& r : level->LevelCompletedRequirement) required += (required.empty() ? "" : ",") + r;
        const auto& ai = *level->AiStartSettings;
        std::string units;
        for (const auto& u : ai.AiUnitsList) {
          units += (units.empty() ? "" : ",") + ("{" + Common::IO::Serialize::EnumName(u->TypeUnit) + ":" + std::to_string(u->Level) + "}");
        }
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
    Write(document, JourneySettingsParser::StartPageId, main);
  }
  {
    using namespace Torvane::CommonsEntity::GameSettings::ContainerRewards;
    const auto& containers = *settings->RewardsContainersSettings;
    const std::string document = live->RewardContainersGDoc();
    std::string main = Line({"Reward containers", containers.Version->VersionPage.value_or("")});
    main += Line({"Chest sequence", "3001"});
    main += Line({"Unit rarity", "3002"});
    main += Line({"Champion rarity", "3003"});
    main += Line({"Chests"});
    main += Line({"Chest", "Tab id", "Opening time (s)"});
    int tab = 3101;
    std::vector<std::pair<std::string, const ContainerRewardSettings*>> pages;
    for (const auto& [row, chest] : ContainerSheet::ChestRows()) {
      pages.emplace_back(std::to_string(tab++), containers.ChestSettings.Find(chest)->get());
      main += Line({Common::IO::Serialize::EnumName(chest), pages.back().first,
                    std::to_string(*containers.ChestTimeouts.Find(chest))});
    }
    main += Line({"Crates", "Tab id"});
    tab = 3201;
    for (const auto& [row, crate] : ContainerSheet::CrateRows()) {
      pages.emplace_back(std::to_string(tab++), containers.CrateSettings.Find(crate)->get());
      main += Line({Common::IO::Serialize::EnumName(crate), pages.back().first});
    }
    Write(document, RewardsContainerSettingParser::StartPageId, main);

    for (const auto& [id, page] : pages) {
      std::vector<std::string> header(ContainerSheet::kRewardColumn + 1);
      header[0] = "Rank";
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
        cells[ContainerSheet::kRewardColumn] =
            settingsOfRank->PreDefinedReward ? ParseMetaReward::Write(*settingsOfRank->PreDefinedReward) : "";
        text += Line(cells);
      }
      Write(document, id, text);
    }

    std::string sequence = Line({"Position", "Chest"});
    for (std::size_t i = 0; i < containers.ChestsSequence.size(); ++i) {
      sequence += Line({std::to_string(i + 1), Common::IO::Serialize::EnumName(containers.ChestsSequence[i])});
    }
    Write(document, "3001", sequence);
    const auto rarity = [&](const ContainerRewardUnitsRarity& table, const std::string& id) {
      std::vector<std::string> header{"Unit"};
      for (const auto& [rank, row] : table.Ranks) header.push_back(Common::IO::Serialize::EnumName(rank));
      std::string text = Line(header);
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
        std::vector<std::string> cells(kCoreColumns);
        for (const auto& [cell, field] : CoreInts()) cells[cell] = std::to_string(core.*field);
        cells[10] = core.TypeRangeAttack.value_or("");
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
      for (const auto& item : entry->Items) {
        text += Line({item->PlacementId, std::to_string(item->Rank), item->Reward ? ParseMetaReward::Write(*item->Reward) : "",
                      JsonOut::FormatFloat(item->Factor), std::to_string(item->MaxDayCount),
                      std::to_string(item->CooldownInMin)});
      }
    }
    Write(miniMeta->AdsGDoc(), GoogleDocsSettings::StartPageId, text);
  }
}

}  // namespace
