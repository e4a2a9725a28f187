/*
 * Reads one long tab, section after section, into a MetaGameSettings record. ParseTab owns the row
 * counter numberLine and passes it by reference through the section functions; each starts where
 * the one before left it, so the order of the calls must match the sheet. Quest kinds and ranks
 * run until a row with "&" in column 0, while the golden age and difficulty sections have a fixed
 * height. Parse then adds the lands tab through LandSettingParser and keeps the finished record.
 */
#include "settings_sheets/MetaSettingParser.h"

#include "data_keepers/Guid.h"
#include "settings_sheets/LandSettingParser.h"

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

using namespace CommonsEntity::GameSettings::Meta;
using namespace CommonsEntity::RankSystem::Settings;
using namespace CommonsEntity::GameQuests;
using CommonsEntity::CoreGame::TribesEnum;
using CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum;
using CommonsEntity::CoreGame::CoreGameEnums::ResourceGatheringTypeEnum;
using CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum;
using CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using CommonsEntity::CoreGame::CoreGameEnums::TerraformingTypeEnum;
using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using CommonsEntity::FtueTaskEntities::FtueTaskEnum;
using CommonsEntity::GameSettings::BaseGameSettings;
using CommonsEntity::GameSettings::TypeGameSettingsEnum;
using CommonsEntity::RankSystem::RankIdEnum;
using Common::IO::Serialize::MakeRecord;
using Utils = ParseGameSettingsUtils;

namespace {

// The choice between these two helpers carries the unit: golden age and start quest durations are
// in seconds, the quest update times in hours.
Common::TimeSpan Seconds(const std::string& cell) { return Common::TimeSpan::FromSeconds(Utils::StrToInt(cell)); }
Common::TimeSpan Hours(const std::string& cell) { return Common::TimeSpan::FromHours(Utils::StrToInt(cell)); }
// The whole cell has to be "&"; any other text in column 0 counts as data.
bool IsEndRow(const SheetTab& tab, std::size_t row) { return tab.Cell(row, 0) == "&"; }

void ParseTechnologies(const SheetTab& tab, std::size_t& numberLine, MetaGameSettings& meta) {
  // ParseTab comes here with the counter at 5, so the first technology is row 7.
  numberLine += 2;
  tab.UpToEndRow(numberLine, [&](std::size_t r) {
    auto tech = MakeRecord<MetaTechnologySettings>();
    tech->Id = Utils::StrToEnum<TechnologyEnum>(tab.Cell(r, 0));
    tech->IsOpenInNewPlayer = Utils::StrToBool(tab.Cell(r, 1));
    tech->IsOpenPerBuyTribe = Utils::StrToBool(tab.Cell(r, 2));
    tech->OpenTribes = Utils::StrToEnumArray<TribesEnum>(tab.Cell(r, 3), false);
    tech->Cost = Utils::StrToInt(tab.Cell(r, 4));
    tech->ResearchingTechnologyTimeSeconds = Utils::StrToInt(tab.Cell(r, 5));
    // Cells 6 to 9 are passed over; the fields go on from cell 10.
    tech->X = Utils::StrToFloat(tab.Cell(r, 10));
    tech->Y = Utils::StrToFloat(tab.Cell(r, 11));
    tech->Tier = Utils::StrToInt(tab.Cell(r, 12));
    tech->Parents = Utils::StrToEnumArray<TechnologyEnum>(tab.Cell(r, 13), false);
    tech->AdditionalUnlockConditions = Utils::StrToEnumArray<TechnologyEnum>(tab.Cell(r, 14), false);
    tech->NameKey = tab.Cell(r, 15);
    tech->DescriptionKey = tab.Cell(r, 16);
    tech->IconKey = tab.Cell(r, 17);
    tech->Fame = Utils::StrToInt(tab.Cell(r, 18));
    // The key read again: a second row of it names its own cell.
    meta.Technologies.Add(Utils::StrToEnum<TechnologyEnum>(tab.Cell(r, 0)), std::move(tech));
  });
}

void ParseChampionsAndTribes(const SheetTab& tab, std::size_t& numberLine, MetaGameSettings& meta) {
  // The price stands alone, two rows above the first champion, and is read before numberLine moves
  // on.
  meta.PriceChampion = Utils::StrToInt(tab.Cell(numberLine + 1, 1));
  numberLine += 1 + 2;
  tab.UpToEndRow(numberLine, [&](std::size_t r) {
    auto champion = MakeRecord<MetaUnitSettings>();
    champion->TypeUnit = Utils::StrToEnum<UnitTypeEnum>(tab.Cell(r, 0));
    champion->Cost = Utils::StrToInt(tab.Cell(r, 1));
    champion->Fame = Utils::StrToInt(tab.Cell(r, 2));
    champion->SellType = Utils::StrToEnum<TypeSellTypeMetaObject>(tab.Cell(r, 3));
    meta.Champions.Add(Utils::StrToEnum<UnitTypeEnum>(tab.Cell(r, 0)), std::move(champion));
  });
  // The tribes follow one row on from where the champions' walk stopped.
  numberLine += 1;
  tab.UpToEndRow(numberLine, [&](std::size_t r) {
    const auto key = Utils::EnumByName<TribesEnum>(tab.Cell(r, 0));
    auto tribe = MakeRecord<MetaTribesSettings>();
    tribe->Cost = Utils::StrToInt(tab.Cell(r, 1));
    tribe->Fame = Utils::StrToInt(tab.Cell(r, 2));
    tribe->EmpireBonus = Utils::StrToFloat(tab.Cell(r, 3));
    tribe->SellType = Utils::StrToEnum<TypeSellTypeMetaObject>(tab.Cell(r, 4));
    meta.Tribes.Add(key, std::move(tribe));
  });
}

// Both blocks have a fixed height and no end row. From the starting counter s, the golden age
// values lie in rows s + 2 to s + 8 and the difficulties in rows s + 11 to s + 16; the counter
// leaves at s + 17. A row added to either block in the sheet needs these offsets changed.
void ParseGoldenAgeAndDifficulties(const SheetTab& tab, std::size_t& numberLine, MetaGameSettings& meta) {
  auto& age = *meta.GoldenAge;
  const std::size_t s = numberLine;
  age.DurationMain = Seconds(tab.Cell(s + 2, 1));
  age.DurationSpecialOffer = Seconds(tab.Cell(s + 3, 1));
  age.MaxReserchTechnology = Utils::StrToInt(tab.Cell(s + 4, 1));
  age.PercentBonusQuestReward = Utils::StrToFloat(tab.Cell(s + 5, 1));
  age.BonusBattleRewardScrolls = Utils::StrToFloat(tab.Cell(s + 6, 1));
  age.BonusBattleRewardFame = Utils::StrToFloat(tab.Cell(s + 7, 1));
  age.ReductionTechnologyTime = Utils::StrToFloat(tab.Cell(s + 8, 1));
  numberLine += 10;

  using Item = SingleGameDifficultyDataItem;
  // Eighteen integers in sheet order, cells 5 to 22. The position in the list is all that ties a
  // field to its cell: StartCoins is 5, SP2PRewardScrolls1st 11 and SP4PSurvivalBonus 22.
  static std::int32_t Item::*const kInts[] = {
      &Item::StartCoins,           &Item::ExtraCoinsPerTurn,    &Item::ExtraCoinsPerTurnIncreaseAmount,
      &Item::IncreaseCoinsStepLength, &Item::ExtraCityUnitLimitCityLevelup, &Item::ExtraCityUnitLimitStepLength,
      &Item::SP2PRewardScrolls1st, &Item::SP2PRewardScrolls2nd, &Item::SP2PSurvivalbonus,
      &Item::SP3PRewardScrolls1st, &Item::SP3PRewardScrolls2nd, &Item::SP3PRewardScrolls3rd,
      &Item::SP3PSurvivalBonus,    &Item::SP4PRewardScrolls1st, &Item::SP4PRewardScrolls2nd,
      &Item::SP4PRewardScrolls3rd, &Item::SP4PRewardScrolls4th, &Item::SP4PSurvivalBonus,
  };
  std::size_t r = numberLine + 1;
  // Rows are matched to difficulties by position, as column 0 isn't read. The list must keep the
  // sheet's order, with Harder before Hard.
  for (const auto type : {SingleGameDifficultyEnum::Trainer, SingleGameDifficultyEnum::Easy, SingleGameDifficultyEnum::Medium,
                          SingleGameDifficultyEnum::Harder, SingleGameDifficultyEnum::Hard, SingleGameDifficultyEnum::VeryHard}) {
    auto item = MakeRecord<Item>();
    item->Type = type;
    item->Fame = Utils::StrToInt(tab.Cell(r, 1));
    item->MaxPlayerFame = Utils::StrToInt(tab.Cell(r, 2));
    std::tie(item->TechnologyFameMin, item->TechnologyFameMax) = Utils::StrToIntRange(tab.Cell(r, 3));
    std::tie(item->ChampionsFameMin, item->ChampionsFameMax) = Utils::StrToIntRange(tab.Cell(r, 4));
    std::size_t c = 5;
    for (const auto field : kInts) (*item).*field = Utils::StrToInt(tab.Cell(r, c++));
    // The cell after the last of kInts, 5 + 18 = 23. A field added to that list moves this column
    // too.
    item->ScoreModifier = Utils::StrToFloat(tab.Cell(r, 23));
    meta.SingleGameDifficulty->DifficultyData.Add(type, std::move(item));
    ++r;
  }
  // One row ahead of the difficulties plus the six of them.
  numberLine += 7;
}

void ParseGameQuests(const SheetTab& tab, std::size_t& numberLine, MetaGameSettings& meta) {
  auto& quests = *meta.GameQuestSettings;
  quests.TimeUpdateCompleteQuest = Hours(tab.Cell(numberLine + 3, 1));
  quests.TimeUpdateEndQuest = Hours(tab.Cell(numberLine + 4, 1));
  std::size_t r = numberLine + 7;
  // A quest kind takes three rows, so the end row is looked for only where a block would start. A
  // kind at row 40 uses rows 40 to 42, and the next test is at row 43.
  for (; !IsEndRow(tab, r); r += 3) {
    auto item = MakeRecord<QuestItemGeneratorSettings>();
    const auto type = Utils::EnumByName<TypeGameQuestEnum>(tab.Cell(r, 0));
    item->Probability = Utils::StrToFloat(tab.Cell(r, 1));
    std::size_t row = r;
    // The difficulty comes from the row's place in the block, not from a cell. Kind and
    // probability were read from the first of the three rows only.
    for (const auto difficulty : {TypeDifficultyGameQuest::Low, TypeDifficultyGameQuest::Medium, TypeDifficultyGameQuest::Hard}) {
      auto entry = MakeRecord<QuestItemDifficultyGeneratorSettings>();
      entry->HourDuration = Utils::StrToListInt(tab.Cell(row, 3));
      entry->TargetCountValue = Utils::StrToListInt(tab.Cell(row, 4));
      entry->GemsRewards = Utils::StrToListInt(tab.Cell(row, 5));
      entry->GoldRewards = Utils::StrToListInt(tab.Cell(row, 6));
      item->Difficulty.Add(difficulty, std::move(entry));
      ++row;
    }
    quests.Quests.Add(type, std::move(item));
  }
  // Has to wait until the loop has added every kind, because the last one is treated differently.
  MetaSettingParser::SetSummProbabilityForGameQuest(quests);
  // The loop stopped with r on the end row; the start quests begin three rows below it.
  numberLine = r + 3;
  tab.UpToEndRow(numberLine, [&](std::size_t row) {
    auto quest = MakeRecord<GameQuestParameters>();
    const std::string& id = tab.Cell(row, 0);
    // Trimmed first, so that spaces around the id in the sheet don't reach Guid::Parse.
    quest->IdQuest = Common::Guid::Parse(Utils::Trim(id));
    quest->TypeGameQuest = Utils::StrToEnum<TypeGameQuestEnum>(tab.Cell(row, 1));
    quest->Duration = Seconds(tab.Cell(row, 2));
    quest->TargetValue = Utils::StrToInt(tab.Cell(row, 3));
    quest->Reward = MakeRecord<CommonsEntity::MetaGame::MetaReward>();
    quest->Reward->Gems = Utils::StrToInt(tab.Cell(row, 4));
    quest->Reward->Gold = Utils::StrToInt(tab.Cell(row, 5));
    quests.StartQuests.push_back(std::move(quest));
  });
}

void ParseFtueTasks(const SheetTab& tab, std::size_t& numberLine, MetaGameSettings& meta) {
  numberLine += 2;
  tab.UpToEndRow(numberLine, [&](std::size_t r) {
    const auto key = Utils::StrToEnum<FtueTaskEnum>(tab.Cell(r, 0));
    auto task = MakeRecord<FtueTaskRewardSettings>();
    task->Scrolls = Utils::StrToInt(tab.Cell(r, 1));
    task->Fames = Utils::StrToInt(tab.Cell(r, 2));
    task->IsAddChampion = Utils::StrToBool(tab.Cell(r, 3));
    meta.FtueTaskSettings.Add(key, std::move(task));
  });
}

// An item row of a rank: column 1 its kind, column 2 what it gives; a reward's own numbers from
// column 7 on.
std::shared_ptr<BaseRankItemSettings> ParseRankItem(const SheetTab& tab, std::size_t r) {
  // Column 1 chooses the derived type. The branches fill what is special to it, and the fields
  // shared by all four kinds are set once at the end, through the base pointer.
  const std::string& kind = tab.Cell(r, 1);
  std::shared_ptr<BaseRankItemSettings> item;
  if (kind == "Technology") {
    auto t = MakeRecord<TechnologyRankItemSettings>();
    t->Technology = Utils::StrToEnum<TechnologyEnum>(tab.Cell(r, 2));
    item = t;
  } else if (kind == "Champion") {
    auto c = MakeRecord<ChampionRankItemSettings>();
    c->Champion = Utils::StrToEnum<UnitTypeEnum>(tab.Cell(r, 2));
    item = c;
  } else if (kind == "Tribe") {
    auto t = MakeRecord<TribeRankItemSettings>();
    t->Tribe = Utils::StrToEnum<TribesEnum>(tab.Cell(r, 2));
    item = t;
  } else if (kind == "Reward") {
    auto w = MakeRecord<RewardRankItemSettings>();
    // For a reward column 2 is an id kept as text, where the other kinds turn it into an enum
    // value.
    w->Id = tab.Cell(r, 2);
    w->Cost = Utils::StrToInt(tab.Cell(r, 7));
    w->ScrollsReward = Utils::StrToInt(tab.Cell(r, 8));
    w->FameReward = Utils::StrToInt(tab.Cell(r, 9));
    w->Tribe = Utils::StrToEnum<TribesEnum>(tab.Cell(r, 10), "Non");
    w->Technology = Utils::StrToEnum<TechnologyEnum>(tab.Cell(r, 11));
    w->Champion = Utils::StrToEnum<UnitTypeEnum>(tab.Cell(r, 12));
    item = w;
  } else {
    // A blank kind ends here as well, so a row inside a rank with columns 0 and 1 both empty is an
    // error and isn't skipped.
    throw std::runtime_error("Unknown rank type");
  }
  item->Position = Utils::StrToInt(tab.Cell(r, 3));
  item->IsGoldenAge = Utils::StrToBool(tab.Cell(r, 4));
  item->FTUEObjectNumber = Utils::StrToInt(tab.Cell(r, 6));
  return item;
}

// Ranks and their items share one run of rows: a filled column 0 starts a rank, a blank one marks
// an item of the rank above. With ranks in rows 60 and 63, rows 61 and 62 are items of the first.
void ParseRanks(const SheetTab& tab, std::size_t& numberLine, MetaGameSettings& meta) {
  std::size_t r = numberLine + 4;
  while (!IsEndRow(tab, r)) {
    // By the time the rank is added, r has moved past its items, so the rank's own row is kept for
    // reading the key.
    const std::size_t rankRow = r;
    auto rank = MakeRecord<RankSettings>();
    rank->Id = Utils::StrToEnum<RankIdEnum>(tab.Cell(r, 0));
    rank->Name = tab.Cell(r, 1);
    rank->Description = tab.Cell(r, 2);
    rank->Experience = Utils::StrToInt(tab.Cell(r, 3));
    rank->DifficultyGameQuest = tab.Cell(r, 4);
    rank->IconKey = tab.Cell(r, 5);
    rank->RewardPowerScrolls = Utils::StrToFloat(tab.Cell(r, 6));
    rank->FTUEActiveFlag = Utils::StrToBool(tab.Cell(r, 7));
    rank->ExperienceMax = Utils::StrToInt(tab.Cell(r, 8));
    // No cell of the rank's rows supplies a challenge battle, so each rank starts with the empty
    // one.
    rank->ChallengeBattle = RankChallengeBattleSettings::Empty();
    // Stops at the next filled column 0, be it a rank or "&", and leaves r there, so the outer
    // loop needs no step of its own. A rank followed directly by another gets no items.
    for (++r; tab.Cell(r, 0).empty(); ++r) rank->Items.push_back(ParseRankItem(tab, r));
    meta.Ranks->Ranks.Add(Utils::StrToEnum<RankIdEnum>(tab.Cell(rankRow, 0)), std::move(rank));
  }
  // Left on the "&" row itself; the offset of three in ParseTechnologyDependency counts from
  // there.
  numberLine = r;
}

void ParseTechnologyDependency(const SheetTab& tab, std::size_t& numberLine, MetaGameSettings& meta) {
  numberLine += 3;
  tab.UpToEndRow(numberLine, [&](std::size_t r) {
    const auto key = Utils::StrToEnum<TechnologyEnum>(tab.Cell(r, 0));
    auto item = MakeRecord<TechnologyDependencyItem>();
    item->Units = Utils::StrToEnumArray<UnitTypeEnum>(tab.Cell(r, 1), false);
    item->Buildings = Utils::StrToEnumArray<BuildingTypeEnum>(tab.Cell(r, 2), false);
    item->Terraforming = Utils::StrToEnumArray<TerraformingTypeEnum>(tab.Cell(r, 3), false);
    item->ResourceGathering = Utils::StrToEnumArray<ResourceGatheringTypeEnum>(tab.Cell(r, 4), false);
    meta.TechnologyDependency.Add(key, std::move(item));
  });
}

// The last section, so numberLine is a copy and its moves don't reach ParseTab. The search stays
// put if the counter is already on an end row.
void ParseGemsConversionRate(const SheetTab& tab, std::size_t numberLine, MetaGameSettings& meta) {
  while (!IsEndRow(tab, numberLine)) ++numberLine;
  // The rates are placed from the end row: with it at row 200, three come from row 202, cells 1 to
  // 3, and the chest rate from row 203.
  auto& rates = *meta.MetaGemsConversionRates;
  rates.MinutesForGems = Utils::StrToFloat(tab.Cell(numberLine + 2, 1));
  rates.GemsForGold = Utils::StrToFloat(tab.Cell(numberLine + 2, 2));
  rates.GemsForHammer = Utils::StrToFloat(tab.Cell(numberLine + 2, 3));
  rates.GemsForInstanceOpenChest = Utils::StrToFloat(tab.Cell(numberLine + 3, 1));
}

}  // namespace

// Turns the probabilities into running sums in the dictionary's order, so that one number between
// 0 and 1 can pick a quest kind: 0.2, 0.3 and 0.5 give 0.2, 0.5 and 1.0. Probability itself stays
// as read.
void MetaSettingParser::SetSummProbabilityForGameQuest(QuestGeneratorSettings& settings) {
  // No quest kinds: nothing to draw from, and nothing to sum.
  if (settings.Quests.empty()) return;
  float sum = 0;
  std::size_t i = 0;
  for (auto& [type, item] : settings.Quests) {
    sum += item->Probability;
    // The last kind gets exactly 1.0 in place of its sum, so rounding in the float additions can't
    // leave a gap at the top. 0.2, 0.3 and 0.4 also end in 1.0. The counter goes up before the
    // comparison, so it equals the size only at the last kind.
    item->SummProbability = ++i == settings.Quests.size() ? 1.0f : sum;
  }
}

std::shared_ptr<MetaGameSettings> MetaSettingParser::ParseTab(const SheetTab& tab) {
  return tab.Located([&] {
    auto meta = MakeRecord<MetaGameSettings>();
    meta->Version->Set(TypeGameSettingsEnum::Meta, tab.Cell(0, 2));
    // The two scroll amounts are in rows 2 and 3; adding 4 then gives the technologies their
    // starting counter.
    std::size_t numberLine = 1;
    meta->MetaParameters = MakeRecord<MetaSettingsParametersEntity>();
    meta->MetaParameters->ScrollsPerBuyChampion = Utils::StrToInt(tab.Cell(numberLine + 1, 1));
    meta->MetaParameters->ScrollsPerBuyTribe = Utils::StrToInt(tab.Cell(numberLine + 2, 1));
    numberLine += 4;
    ParseTechnologies(tab, numberLine, *meta);
    ParseChampionsAndTribes(tab, numberLine, *meta);
    ParseGoldenAgeAndDifficulties(tab, numberLine, *meta);
    ParseGameQuests(tab, numberLine, *meta);
    ParseFtueTasks(tab, numberLine, *meta);
    ParseRanks(tab, numberLine, *meta);
    ParseTechnologyDependency(tab, numberLine, *meta);
    ParseGemsConversionRate(tab, numberLine, *meta);
    return meta;
  });
}

std::shared_ptr<BaseGameSettings> MetaSettingParser::Parse(GoogleDocsSettingsType settingsType) {
  const auto set = GoogleDocsSettingsFactory::GetSettings(settingsType);
  auto meta = ParseTab(ReadTab(set->CommonGDoc(), GoogleDocsSettings::IdPageMetaSettings));
  // The meta part carries the lands part too: the lands tab of the same document.
  meta->LandsSetting = LandSettingParser::ParseTab(ReadTab(set->CommonGDoc(), GoogleDocsSettings::IdPageLandSettings));
  // Set only after both tabs are parsed, so a failure in the lands tab also leaves the former
  // settings in place. The field and the caller share one record.
  metaGameSettings = meta;
  return metaGameSettings;
}

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
