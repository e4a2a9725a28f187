/*
 * Turns the core settings document into a container with one record per tab listed in its index.
 * Parse downloads the index, takes the tab ids from it and hands each tab to ParseSettingsPage,
 * which runs the block parsers in sheet order. These share one cursor, numberLine: a block starts
 * from where the one before left it, so adding, moving or resizing a block shifts everything read
 * after it. Some blocks have a fixed length, others run to an end row with "&" in cell 0. Values
 * are read through the tab, so a failure carries the place of the cell read last.
 */
#include "settings_sheets/CoreSettingParser.h"

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

using namespace CommonsEntity::GameSettings::Core;
using CommonsEntity::CoreGame::BuildingAttribute;
using CommonsEntity::CoreGame::EndGameRulesEntity;
using CommonsEntity::CoreGame::GameMapRules;
using CommonsEntity::CoreGame::GameRulesEntity;
using CommonsEntity::CoreGame::ResourceGatheringAttribute;
using CommonsEntity::CoreGame::TerraformingAttribute;
using CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum;
using CommonsEntity::CoreGame::CoreGameEnums::ResourceGatheringTypeEnum;
using CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using CommonsEntity::CoreGame::CoreGameEnums::TerraformingTypeEnum;
using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using CommonsEntity::CoreGame::Enums::GameTypeEnum;
using CommonsEntity::GameSettings::BaseGameSettings;
using CommonsEntity::GameSettings::CoreContainerSettings;
using CommonsEntity::GameSettings::TypeGameSettingsEnum;
using CommonsEntity::GameSettings::VersionSettingsData;
using CommonsEntity::GameSettings::Map::MapSizeEnum;
using CommonsEntity::Map::EnviromentResourceTypeEnum;
using CommonsEntity::Map::ResourceTypeEnum;
using Common::IO::Serialize::MakeRecord;
using Utils = ParseGameSettingsUtils;

namespace {

// These three go through Cell, which moves the tab's remembered place, so a failed conversion is
// reported with its own row and column.
std::int32_t Int(const SheetTab& tab, std::size_t row, std::size_t column) { return Utils::StrToInt(tab.Cell(row, column)); }
float Float(const SheetTab& tab, std::size_t row, std::size_t column) { return Utils::StrToFloat(tab.Cell(row, column)); }
bool Bool(const SheetTab& tab, std::size_t row, std::size_t column) { return Utils::StrToBool(tab.Cell(row, column)); }

void ParseCommandCoreParameters(const SheetTab& tab, std::size_t& numberLine, CoreGameSettings& core) {
  // The cursor comes in at row 1, so the values start at row 2.
  numberLine += 1;
  auto command = MakeRecord<CommandCoreParameters>();
  command->CountAddHPHeal = Int(tab, numberLine, 0);
  command->CountKilledForAddSummon = Int(tab, numberLine + 1, 0);
  command->ExploreCity = Int(tab, numberLine + 2, 0);
  command->ExploreHill = Int(tab, numberLine + 3, 0);
  command->MaxLenghtPlayerUIName = Int(tab, numberLine + 4, 0);
  // The row at offset 5 is not read, hence the jump from 4 to 6.
  command->CoinPerKillCityAi = Int(tab, numberLine + 6, 0);
  command->VillageAiTypeUnit = Utils::EnumByName<UnitTypeEnum>(tab.Cell(numberLine + 7, 0));
  command->RoadCost = Int(tab, numberLine + 8, 0);
  core.CommandCoreParameters = std::move(command);
  // The block is 15 rows long from its first value, although the last one read is at offset 8. The
  // cursor goes from 2 to 17.
  numberLine += 15;
}

void ParseSocialsUrls(const SheetTab& tab, std::size_t& numberLine, CoreGameSettings& core) {
  auto urls = MakeRecord<SocialsUrl>();
  std::size_t r = numberLine + 1;
  // The fields stand in the order of the sheet's rows. The row number advances for empty cells
  // too, so a missing link does not shift the ones after it.
  for (auto* field : {&urls->FeedbackUrl, &urls->DiscordUrl, &urls->SkarnUrl, &urls->TwitterUrl, &urls->RedditUrl,
                      &urls->InstagramUrl, &urls->TiktokUrl}) {
    // An empty cell is no link.
    if (const std::string& cell = tab.Cell(r++, 0); !cell.empty()) *field = cell;
  }
  core.SocialsUrls = std::move(urls);
  numberLine += 9;
}

// Must run after ParseCommandCoreParameters, because the result is stored inside the record made
// there.
void ParseDefenceAttribute(const SheetTab& tab, std::size_t& numberLine, CoreGameSettings& core) {
  numberLine += 1;
  auto defence = MakeRecord<DefenceAttributesEntity>();
  std::size_t r = numberLine;
  // Four rows in this fixed order, with the value in cell 1; the names in the sheet are not
  // compared.
  for (auto* field : {&defence->City, &defence->Fort, &defence->WallCity, &defence->Forest}) {
    *field = MakeRecord<DefenceAttributesEntityItem>();
    (*field)->Ranged = Float(tab, r++, 1);
  }
  core.CommandCoreParameters->DefenceAttributes = std::move(defence);
  numberLine += 5;
}

// The bonus cell: "b" and a separator before building kinds, "r" and a separator before
// resources; anything else gives neither.
void BonusAround(const std::string& cell, BuildingAttribute& building) {
  if (cell.empty() || (cell[0] != 'b' && cell[0] != 'r')) return;
  // A lone letter is an error, since the kinds are taken from the third character on. With "b:X",
  // the kinds are "X".
  if (cell.size() < 2) throw std::out_of_range("the bonus cell '" + cell + "' names no kind after its letter");
  const std::string kinds = cell.substr(2);
  if (cell[0] == 'b') building.BonusAroundTypeBuilding = Utils::StrToEnumArray<BuildingTypeEnum>(kinds, false);
  else building.BonusAroundResource = Utils::StrToEnumArray<ResourceTypeEnum>(kinds, false);
}

void ParseBuildingAttributes(const SheetTab& tab, std::size_t& numberLine, CoreGameSettings& core) {
  numberLine += 1;
  const std::size_t first = numberLine;
  auto& buildings = core.BuildingAttributes.emplace();
  // The number of rows read follows the enum, not the sheet: a new building kind needs a new row
  // here, or the loop reads one row too many.
  const std::size_t kinds = Utils::GetAllEnumItemsWithOutNone<BuildingTypeEnum>().size();
  for (std::size_t r = first; r < first + kinds; ++r) {
    auto b = MakeRecord<BuildingAttribute>();
    b->Cost = Int(tab, r, 1);
    b->FoodForCreate = Int(tab, r, 2);
    b->CoinForCreate = Int(tab, r, 3);
    b->FoodForTurn = Int(tab, r, 4);
    b->CoinForTurn = Int(tab, r, 5);
    b->MinCityLevel = Int(tab, r, 6);
    // This cell and the similar ones below may name several kinds, so they become lists.
    b->RequredResourceOnTile = Utils::StrToEnumArray<ResourceTypeEnum>(tab.Cell(r, 7), false);
    b->RequredEnvResourceOnTile = Utils::StrToEnumArray<EnviromentResourceTypeEnum>(tab.Cell(r, 8), false);
    b->IsWaterBuilding = Bool(tab, r, 9);
    BonusAround(tab.Cell(r, 10), *b);
    b->BonusAroundCellFoodPerCreate = Int(tab, r, 11);
    b->BonusAroundCellCoinPerCreate = Int(tab, r, 12);
    b->BonusAroundCellFoodPerTurn = Int(tab, r, 13);
    b->BonusAroundCellCoinPerTurn = Int(tab, r, 14);
    b->LimitPerCity = Int(tab, r, 15);
    b->RequredAroundBuilding = Utils::StrToEnumArray<BuildingTypeEnum>(tab.Cell(r, 16), false);
    b->BlockedAroundBuilding = Utils::StrToEnumArray<BuildingTypeEnum>(tab.Cell(r, 17), false);
    b->IsRemoveResourceOnBuild = Bool(tab, r, 18);
    b->IsRemoveEnvResourceOnBuild = Bool(tab, r, 19);
    b->DisassembleBuildingCost = Int(tab, r, 20);
    b->DisassembleBuildingBonus = Int(tab, r, 21);
    b->Population = Int(tab, r, 22);
    b->Technology = Utils::StrToEnum<TechnologyEnum>(tab.Cell(r, 23));
    b->ScorePerRound = Int(tab, r, 24);
    // The kind last: a kind named twice names its own cell.
    b->TypeBuilding = Utils::EnumByName<BuildingTypeEnum>(tab.Cell(r, 0));
    // Copied out before the call, because the order in which arguments are made is not fixed and
    // the record may already have been moved from.
    const BuildingTypeEnum type = b->TypeBuilding;
    buildings.Add(type, std::move(b));
  }
  // The block has a fixed length whatever number of kinds was read. Starting from row 33, the
  // cursor ends at 57.
  numberLine = first + 24;
}

void ParseGatheringAndTerraforming(const SheetTab& tab, std::size_t& numberLine, CoreGameSettings& core) {
  // Steps back one row: the gathering rows begin right before the place where the building block
  // left the cursor, at row 56 after 57.
  numberLine -= 1;
  auto& gathering = core.ResourceGatheringSettings.emplace();
  std::size_t r = numberLine;
  // Rows are matched to kinds by position, so this order must be the sheet's. A kind put in the
  // middle would shift the costs of those after it.
  for (const auto kind : {ResourceGatheringTypeEnum::HarvestFruit, ResourceGatheringTypeEnum::HarvestFish,
                          ResourceGatheringTypeEnum::HarvestAnimals, ResourceGatheringTypeEnum::HarvestWhales,
                          ResourceGatheringTypeEnum::DemolishHill, ResourceGatheringTypeEnum::DemolishMountain,
                          ResourceGatheringTypeEnum::DemolishSpring, ResourceGatheringTypeEnum::ChopForest,
                          ResourceGatheringTypeEnum::ChopGreatTree, ResourceGatheringTypeEnum::ChopCrop,
                          ResourceGatheringTypeEnum::ChopReef}) {
    auto g = MakeRecord<ResourceGatheringAttribute>();
    g->Cost = Int(tab, r, 1);
    g->GiveFood = Int(tab, r, 2);
    g->GiveCoin = Int(tab, r, 3);
    gathering.Add(kind, std::move(g));
    ++r;
  }
  // Eleven gathering rows and one more are passed, which takes the cursor from 56 to 68; the
  // terraforming rows then start at 69.
  numberLine += 12;
  auto& terraforming = core.TerraformingSettings.emplace();
  r = numberLine + 1;
  // Again matched by position, eight rows with just a cost in cell 1.
  for (const auto kind : {TerraformingTypeEnum::GrowForest, TerraformingTypeEnum::GrowGreatTree, TerraformingTypeEnum::RaiseHill,
                          TerraformingTypeEnum::RaiseMountain, TerraformingTypeEnum::CreateReefOnShallowWater,
                          TerraformingTypeEnum::CreateReefOnDeepWater, TerraformingTypeEnum::PumpSpring,
                          TerraformingTypeEnum::SlashAndBurn}) {
    auto t = MakeRecord<TerraformingAttribute>();
    t->Cost = Int(tab, r++, 1);
    terraforming.Add(kind, std::move(t));
  }
  // Leaves the cursor on the row that holds the bots' names, which ParseSettingsPage reads before
  // the next block.
  numberLine += 10;
}

// The bots' block is not read (the bots' settings are their record's own); its end row is
// looked for every third row.
void SkipAiBlock(const SheetTab& tab, std::size_t& numberLine, CoreGameSettings& core) {
  // The page still gets a bots' record, with the values a new one starts with.
  core.AISettings = MakeRecord<AISettingsEntity>();
  // The end row must lie a multiple of three rows below this point. If it does not, the search
  // passes it by and goes on to a later match or fails at the end of the tab.
  numberLine += 3 + 4;
  while (tab.Cell(numberLine, 0) != "&") numberLine += 3;
  // From the end row it is a fixed 30 rows to the first city level.
  numberLine += 30;
}

void ParseCitiesAndTechnologies(const SheetTab& tab, std::size_t& numberLine, CoreGameSettings& core) {
  core.Cities = MakeRecord<CitySettings>();
  auto& levels = core.Cities->Levels.emplace();
  // The levels keep the sheet's order; cell 0 is only compared with the end mark, and its content
  // is not stored.
  tab.UpToEndRow(numberLine, [&](std::size_t r) {
    auto level = MakeRecord<CityLevelSettings>();
    level->PopulationLimit = Int(tab, r, 1);
    level->FoodForUp = Int(tab, r, 2);
    level->CoinPerStep = Int(tab, r, 3);
    level->ActionsPerStep = Int(tab, r, 4);
    levels.push_back(std::move(level));
  });
  // UpToEndRow has already stepped past the end row, so these four rows come on top of it.
  numberLine += 4;
  auto& techs = core.TechnologySettingsList.emplace();
  tab.UpToEndRow(numberLine, [&](std::size_t r) {
    auto t = MakeRecord<TechnologySettings>();
    t->Tier = Int(tab, r, 1);
    t->Parents = Utils::StrToEnumArray<TechnologyEnum>(tab.Cell(r, 2), false);
    t->AdditionalUnlockConditions = Utils::StrToEnumArray<TechnologyEnum>(tab.Cell(r, 3), false);
    t->Cost = Int(tab, r, 4);
    t->Name = tab.Cell(r, 5);
    t->Description = tab.Cell(r, 6);
    t->Icon = tab.Cell(r, 7);
    t->X = Float(tab, r, 8);
    t->Y = Float(tab, r, 9);
    // Read last, so that an error raised while adding the technology points at its id cell and not
    // at a coordinate.
    t->Id = Utils::StrToEnum<TechnologyEnum>(tab.Cell(r, 0));
    const TechnologyEnum id = t->Id;
    techs.Add(id, std::move(t));
  });
}

void ParseGameAndMapRules(const SheetTab& tab, std::size_t& numberLine, CoreGameSettings& core) {
  numberLine += 1;
  auto& rules = core.GameRules.emplace();
  tab.UpToEndRow(numberLine, [&](std::size_t r) {
    auto rule = MakeRecord<GameRulesEntity>();
    // The end rules and timers are not created here; a new rule record has to come with them.
    auto& end = *rule->EndGameRules;
    end.CountSteps = Int(tab, r, 1);
    end.IsLostCapital = Bool(tab, r, 2);
    end.IsLostAllCities = Bool(tab, r, 3);
    end.IsLostLeader = Bool(tab, r, 4);
    end.IsEndCountRounds = Bool(tab, r, 5);
    end.IsLostAllUnits = Bool(tab, r, 6);
    end.IsDestroyedAllCities = Bool(tab, r, 7);
    auto& timers = *rule->Timers;
    // The eight timers fill cells 9 to 16 in this order, and the bonus below follows in cell 17.
    // Cell 8 is not read.
    std::size_t c = 9;
    for (float* field : {&timers.TimePlanningPhase, &timers.TimeGapPhase, &timers.TimeMoveAndSyncPhase,
                         &timers.TimeGapReceiveAndMeleeAndUpkeepPhase, &timers.TimeWaitingPlayersNewRoom,
                         &timers.TimeWaitingPlayersNewTestRoom, &timers.TimeWaitingGenerateWorld, &timers.TimeoutEmptyRoom}) {
      *field = static_cast<float>(Int(tab, r, c++));
    }
    rule->FirstSeenPlayerBonus = Int(tab, r, 17);
    // The key comes from the sheet and not from the record, so no copy is needed before the move.
    rules.Add(Utils::StrToEnum<GameTypeEnum>(tab.Cell(r, 0)), std::move(rule));
  });
  // One row lies between the end row of the game rules and the first map size.
  numberLine += 1;
  auto& maps = core.MapRules.emplace();
  tab.UpToEndRow(numberLine, [&](std::size_t r) {
    auto map = MakeRecord<GameMapRules>();
    map->StartCoins = Int(tab, r, 1);
    maps.Add(Utils::StrToEnum<MapSizeEnum>(tab.Cell(r, 0)), std::move(map));
  });
}

void ParseScoresAndPrices(const SheetTab& tab, std::size_t& numberLine, CoreGameSettings& core) {
  auto scores = MakeRecord<ScoreSettings>();
  std::size_t r = numberLine + 1;
  // Nine rows matched by position, at offsets 1 to 9; the cursor then moves on by 11.
  for (auto* field : {&scores->KillingRegularUnitsPerCoinCost, &scores->KillingChampionsPerCount,
                      &scores->OwningBuildingsPerCoinCost, &scores->OwningCitiesPerCount, &scores->OwningMonumentsPerCount,
                      &scores->TechsUnlockedPerCoinCost, &scores->RevealingTilesPerCount, &scores->EliminatingSide,
                      &scores->EarlyFinishBonus}) {
    *field = Int(tab, r++, 1);
  }
  core.Scores = std::move(scores);
  numberLine += 11;

  auto& cost = *core.CostTechnology;
  // Two rows with the same layout, the first for cities and the second for technologies, go
  // through one loop.
  for (const auto& [row, powers] : {std::pair{numberLine + 1, &cost.CityPower}, std::pair{numberLine + 2, &cost.TechnologyPower}}) {
    // Drops the powers the record started with, so that the list holds just those from the sheet.
    powers->clear();
    const Row& cells = tab.RowAt(row);
    // The first empty cell ends the list, as do the end of the row and the limit of kPowerCells. A
    // row with 2, 3, an empty cell and 5 from cell 1 on gives 2 and 3.
    for (std::size_t c = 1; c <= CoreSheet::kPowerCells && c < cells.Size() && !cells.Cells[c].empty(); ++c) {
      // A power may be a fraction; "max" is the largest integer, as a float.
      const std::string& cell = tab.Cell(row, c);
      powers->push_back(Utils::Trim(cell) == "max" ? static_cast<float>(Utils::StrToInt(cell)) : Utils::StrToFloat(cell));
    }
  }
  numberLine += 3;

  auto& ruins = *core.RuinsReward;
  // Each reward has its amount in cell 1 and its weight in cell 2; the technology row gives a
  // weight only.
  ruins.CoinsVal = Int(tab, numberLine + 2, 1);
  ruins.CoinsWeight = Float(tab, numberLine + 2, 2);
  ruins.TechnologyWeight = Float(tab, numberLine + 3, 2);
  ruins.SummonTokenVal = Int(tab, numberLine + 4, 1);
  ruins.SummonTokenWeight = Float(tab, numberLine + 4, 2);
  ruins.FoodVal = Int(tab, numberLine + 5, 1);
  ruins.FoodWeight = Float(tab, numberLine + 5, 2);
  numberLine += 6;
}

void ParseInspirationAndTurnBonuses(const SheetTab& tab, std::size_t& numberLine, CoreGameSettings& core) {
  // No end row closes the ruins block, so the distance to the first inspiration row is fixed.
  numberLine += 3;
  tab.UpToEndRow(numberLine, [&](std::size_t r) {
    auto item = MakeRecord<InspirationParametersItem>();
    item->IsOn = Bool(tab, r, 1);
    item->PowerPriceCondition1 = Float(tab, r, 2);
    item->PowerPriceTarget1 = Float(tab, r, 3);
    // Adds to the rules the core record already holds, unlike the tables above, which are created
    // anew.
    core.Inspiration->Rules.Add(Utils::StrToEnum<GameTypeEnum>(tab.Cell(r, 0)), std::move(item));
  });
  numberLine += 2;
  tab.UpToEndRow(numberLine, [&](std::size_t r) {
    auto item = MakeRecord<TurnBonusesParametersItem>();
    item->PlanningTime = Float(tab, r, 1);
    item->ShootingTimer = Float(tab, r, 2);
    item->SpeedBonus = Int(tab, r, 3);
    item->TutorialTimeMultiplier = Float(tab, r, 4);
    // The sheet numbers turns from 1, the table from 0.
    core.TurnBonuses->Items.Add(Int(tab, r, 0) - 1, std::move(item));
  });
}

}  // namespace

// The id is the text before the first comma of a line. "12,main\r\n\r\n34" gives "12" and "34":
// carriage returns go first, so that a bare id does not keep one at its end, and empty lines are
// dropped. No heading line is skipped. Taking the front piece relies on SplitAt returning at least
// one, even for an empty line.
std::vector<std::string> CoreSettingParser::IndexTabIds(const std::string& text) {
  std::string lines = text;
  std::erase(lines, '\r');
  std::vector<std::string> ids;
  for (const auto& line : Utils::SplitAt(lines, '\n')) {
    std::string first = Utils::SplitAt(line, ',').front();
    if (!first.empty()) ids.push_back(std::move(first));
  }
  return ids;
}

std::shared_ptr<CoreGameSettings> CoreSettingParser::ParseSettingsPage(const SheetTab& tab) {
  return tab.Located([&] {
    auto core = MakeRecord<CoreGameSettings>();
    // Row 0 carries the version in cells 1 and 3; the cursor for the blocks starts on the row
    // below.
    core->Version->Set(TypeGameSettingsEnum::Core, tab.Cell(0, 1), tab.Cell(0, 3));
    std::size_t numberLine = 1;
    // The order of these calls is the order of the blocks in the sheet and must stay so. Up to the
    // bots' block the positions are fixed; from there on they depend on where the end rows are
    // found.
    ParseCommandCoreParameters(tab, numberLine, *core);
    ParseSocialsUrls(tab, numberLine, *core);
    ParseDefenceAttribute(tab, numberLine, *core);
    ParseBuildingAttributes(tab, numberLine, *core);
    ParseGatheringAndTerraforming(tab, numberLine, *core);
    // Takes the row the cursor stands on without moving it; SkipAiBlock counts its own offset from
    // the same row. The names are not trimmed here.
    core->BotNames = Utils::SplitAt(tab.Cell(numberLine, 1), ',');
    SkipAiBlock(tab, numberLine, *core);
    ParseCitiesAndTechnologies(tab, numberLine, *core);
    ParseGameAndMapRules(tab, numberLine, *core);
    ParseScoresAndPrices(tab, numberLine, *core);
    ParseInspirationAndTurnBonuses(tab, numberLine, *core);
    return core;
  });
}

std::shared_ptr<BaseGameSettings> CoreSettingParser::Parse(GoogleDocsSettingsType settingsType) {
  const auto set = GoogleDocsSettingsFactory::GetSettings(settingsType);
  coreSettingsUrl = set->CommonGDoc();
  auto container = MakeRecord<CoreContainerSettings>();
  // The member shares the container from the start, so after a failure on a later page it holds
  // the pages added before it.
  settings = container;
  const std::string index = settingsDownloader.DownloadConfig(coreSettingsUrl, GoogleDocsSettings::IdPageCoreIndexSettings);
  // One page after another.
  for (const auto& id : IndexTabIds(index)) {
    auto page = ParseSettingsPage(ReadTab(coreSettingsUrl, id));
    // The name is read before the page is handed over: the order in which a call's arguments
    // are made is the compiler's, and GCC moves the page out first.
    std::string name = page->Version->FullNameSettings();
    container->Settings.Add(std::move(name), std::move(page));
  }
  // The container has no version cell of its own, so it gets a fixed text, and its version page
  // lists the full names of all the pages, one to a line after a tab character.
  auto version = MakeRecord<VersionSettingsData>();
  version->Set(TypeGameSettingsEnum::CoreContainer, "VERSION NOT SET");
  std::string pages;
  for (const auto& [name, page] : container->Settings) pages += "\t" + page->Version->FullNameSettings() + "\n";
  version->VersionPage = pages;
  container->Version = version;
  return settings;
}

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
