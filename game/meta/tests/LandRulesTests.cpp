// Land records, raid reports and sacks, land rewards and a new player's lands.
#include <gtest/gtest.h>

#include "data_keepers/serialize/JsonSerialization.h"
#include "meta/rules/LandRules.h"
#include "model/state/city/City.h"
#include "model/state/player/Player.h"

namespace Torvane::Meta::Rules {
namespace {

using Common::DateTime;
using Common::TimeSpan;
using Common::IO::Serialize::MakeRecord;
using CommonsEntity::RankSystem::RankIdEnum;
namespace L = CommonsEntity::Lands;
namespace GSL = CommonsEntity::GameSettings::Land;
using Building = CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum;

TEST(LandRecords, HistoryAppendsAndFreshRecords) {
  L::LandHistory history;
  history.SaveLand();
  const Common::Guid battle = Common::Guid::NewGuid();
  // A retribution attack is recorded with the battle but without a player, so readers of the
  // history must allow for an empty PlayerId.
  history.RetributionAttack(battle);
  L::ResultAttackRaidRewards rewards;
  rewards.CountReceivedSacks = 4;
  rewards.CityDestroyed = 2;
  history.DestroyLand(CommonsEntity::CoreGame::PlayerId("A1"), std::string("Ann"), battle, rewards);
  ASSERT_EQ(history.Items.size(), 3u);
  EXPECT_EQ(history.Items[1]->TypeItem, L::TypeLandHistoryEnum::RetributionAttack);
  EXPECT_FALSE(history.Items[1]->PlayerId.has_value());
  EXPECT_EQ(history.Items[1]->IdBattle, battle);
  const auto& destroyed = *history.Items[2];
  EXPECT_EQ(destroyed.PlayerId, "A1");
  ASSERT_TRUE(destroyed.Data.has_value());
  // The result data is stored as text in a packed form, not as plain JSON, which would open with a
  // brace. Deserialization unpacks it by itself, so the reader below passes the text on unchanged.
  EXPECT_NE(destroyed.Data->front(), '{') << "packed";
  const auto shown = Utils::Serializable::JsonSerialization::Deserialization<std::shared_ptr<L::DestroyLandResultData>>(*destroyed.Data);
  EXPECT_EQ(shown->PlayerName, "Ann");
  EXPECT_EQ(shown->CountReceivedSacks, 4);
  EXPECT_EQ(shown->CityDestroyed, 2);

  // A fresh RaidLandCoreData has no map and must be checked for null, while a fresh RaidLandInfo
  // already owns an empty history and a zeroed statistic.
  EXPECT_EQ(L::RaidLandCoreData().Map, nullptr);
  L::RaidLandInfo info;
  EXPECT_TRUE(info.History->Items.empty());
  EXPECT_EQ(info.StateStatistic->CountCity, 0);

  CommonsEntity::MetaGame::PlayerLands lands;
  // Asking for an absent land gives a new record, not null. Since it stays outside the collection,
  // changes made to it are lost unless the caller stores it.
  const auto missing = lands.GetLand(LandPosition::Top);
  ASSERT_TRUE(missing);
  EXPECT_EQ(lands.Lands.size(), 0u) << "the new land is not stored";
}

// Fills rows for the Warrior rank alone, which lets the tests use other ranks to reach the case
// without a row. With these values the sack maximum is 2 + 0.5 per building + 1 per city, and an
// hour yields half a hammer per coin, held between 8 and 60, with at most 40 collected.
GSL::LandsGameSettings Settings() {
  GSL::LandsGameSettings s;
  auto loot = MakeRecord<GSL::LandsRaidingLootConfigurationSettingsItem>();
  loot->Default = 2;
  loot->SackPerBuilding = 0.5f;
  loot->SackPerPillaged = 1.0f;
  s.RaidingLootConfiguration->Ranks.Set(RankIdEnum::Warrior, loot);
  // This part gets a new record before its Values are filled, unlike RaidingLootConfiguration and
  // Parameters, which are used as the default settings provide them.
  s.GenerationLandReward = MakeRecord<GSL::GenerationLandRewardSettings>();
  auto row = MakeRecord<GSL::GenerationLandRewardRankSettings>();
  row->HammersCoof = 0.5f;
  row->MinHourHammersValue = 8;
  row->MaxHourHammersValue = 60;
  row->MaxHammersValue = 40;
  s.GenerationLandReward->Values.Set(RankIdEnum::Warrior, row);
  s.Parameters->TimeDelayAttacked = TimeSpan(2, 0, 0);
  return s;
}

TEST(LandSacks, ReportFromTheMatchAndTheCappedCount) {
  CommonsEntity::CoreGame::GameState state;
  state.GameInfo = MakeRecord<CommonsEntity::CoreGame::GameInfoEntity>();
  auto attacker = MakeRecord<CommonsEntity::CoreGame::Player>();
  // The two sides are told apart by TypePlayer: the User is the attacker whose statistics are
  // read, and the Bot stands for the base being raided.
  attacker->TypePlayer = CommonsEntity::CoreGame::TypePlayerEnum::User;
  // The list has one entry per destroyed building, so five farms appear as five equal entries
  // rather than as a kind with a count.
  attacker->StatisticsManager->ListTypeDestroyedBuilding = {Building::Farm, Building::Farm, Building::Farm, Building::Farm, Building::Farm};
  attacker->StatisticsManager->ListLevelsDestroyedCities = {2, 3};
  auto defender = MakeRecord<CommonsEntity::CoreGame::Player>();
  defender->TypePlayer = CommonsEntity::CoreGame::TypePlayerEnum::Bot;
  auto city = MakeRecord<CommonsEntity::CoreGame::City>();
  city->Level.Set(3);
  defender->Cities.Set(Common::Guid::NewGuid(), city);
  state.Players.Set(CommonsEntity::CoreGame::PlayerId("U"), attacker);
  state.Players.Set(CommonsEntity::CoreGame::PlayerId("B"), defender);
  auto& land = *state.GameInfo->Land;
  land.LandResultBonus = 1.5f;
  land.LandStatistic = MakeRecord<L::LandStatistic>();
  // The rank stored with the land picks the loot row, so it must be one that Settings() fills.
  land.LandStatistic->PlayerRank = RankIdEnum::Warrior;
  land.LandStatistic->CountCity = 2;
  land.LandStatistic->Buildings.Set(Building::Farm, 5);

  const auto report = CalculateCountSackRules::ParseStateToResultAttackRaidLandData(state, true);
  EXPECT_TRUE(report->IsDestoyedLand);
  // The bot's city was given no buildings, so this 5 does not come from counting what stands in it
  // at the end of the match.
  EXPECT_EQ(report->AllCountBuildingsOnBot, 5) << "every building of the base, as every destroyed one counts";
  EXPECT_EQ(report->AllCitiesOnBotLevels, std::vector<std::int32_t>{3});
  const auto sacks = CalculateCountSackRules::CalculateCountSack(*report, Settings());
  // The maximum is the default of 2, plus 0.5 for each of 5 buildings, plus 1 for each of 2
  // cities: 6.5. The land bonus of 1.5 has no share in it and counts only towards the sacks won.
  EXPECT_FLOAT_EQ(sacks.MaxCount, 2 + 0.5f * 5 + 1.0f * 2);
  EXPECT_FLOAT_EQ(sacks.CountNow, sacks.MaxCount) << "1.5 + 2 + 2.5 + 2 = 8 is capped at the maximum 6.5";
  // Whole sacks are cut, not rounded: 6.5 gives 6 and 2.99 gives 2. A count of -0.5 gives 0.
  EXPECT_EQ(sacks.MaxCountInt(), 6);
  EXPECT_EQ(CountSacksEntity(2.99f, 0).CountNowInt(), 2);
  EXPECT_EQ(CountSacksEntity(-0.5f, 0).CountNowInt(), 0);

  report->LandRank = RankIdEnum::GeneralI;
  // A rank without a loot row is an error here, whereas the hourly land reward answers a rank
  // without a row with zero.
  EXPECT_THROW(CalculateCountSackRules::CalculateCountSack(*report, Settings()), std::out_of_range);
  state.Players.Remove(CommonsEntity::CoreGame::PlayerId("B"));
  // Without a bot there is no base to report on, so the parser throws instead of returning an
  // empty report.
  EXPECT_THROW(CalculateCountSackRules::ParseStateToResultAttackRaidLandData(state, false), std::invalid_argument);
}

TEST(LandRewards, HourlyBoundsAccrualAndDefaults) {
  const auto settings = Settings();
  L::LandStatistic stat;
  stat.PlayerRank = RankIdEnum::Warrior;
  stat.CoinPerRound = 10;
  // 10 coins at 0.5 make 5 hammers, below the minimum of 8; 1000 coins make 500, above the maximum
  // of 60.
  EXPECT_EQ(LandsRules::RewardPerHour(stat, settings)->Hammers, 8) << "raised to the minimum";
  stat.CoinPerRound = 1000;
  EXPECT_EQ(LandsRules::RewardPerHour(stat, settings)->Hammers, 60) << "lowered to the maximum";
  stat.PlayerRank = RankIdEnum::TorvaneIV;
  EXPECT_EQ(LandsRules::RewardPerHour(stat, settings)->Hammers, 0) << "no row";

  L::RaidLandInfo info;
  info.StateStatistic->PlayerRank = RankIdEnum::Warrior;
  info.StateStatistic->CoinPerRound = 120;  // 60 hammers an hour
  info.DateStartAccumulationReward = DateTime(2024, 1, 1, 10, 0, 0);
  const DateTime almostHour = DateTime(2024, 1, 1, 10, 59, 59);
  // 30 minutes and 59 seconds at 60 an hour come to 30.98, and the fraction is dropped. The total
  // has its own cap of 40, separate from the hourly bounds.
  auto r = LandsRules::GetReward(info, LandStatus::Normal, settings, DateTime(2024, 1, 1, 10, 30, 59));
  EXPECT_EQ(r->Hammers, 30);
  EXPECT_EQ(LandsRules::GetReward(info, LandStatus::Normal, settings, almostHour)->Hammers, 40) << "59, capped at 40";
  EXPECT_EQ(LandsRules::GetReward(info, LandStatus::Normal, settings, DateTime(2024, 1, 1, 9, 0, 0))->Hammers, 0)
      << "a start after now accrues nothing";
  // The same moment pays 40 to a Normal land, so the zero comes from the status and not from the
  // time passed.
  for (LandStatus s : {LandStatus::Empty, LandStatus::Attacked, LandStatus::Destroyed}) {
    EXPECT_EQ(LandsRules::GetReward(info, s, settings, almostHour)->Hammers, 0);
  }

  // A new player starts with two land places, Bottom and BottomLeft. The bottom one is empty, has
  // rank 1 and carries the player's own id.
  const auto lands = LandsRules::GetDefaultLands("P1");
  ASSERT_EQ(lands.size(), 2u);
  const auto& bottom = *lands.Find(LandPosition::Bottom);
  EXPECT_EQ(bottom->Status, LandStatus::Empty);
  EXPECT_EQ(bottom->Rank, 1);
  EXPECT_EQ(bottom->Id, "P1");
  EXPECT_TRUE(lands.ContainsKey(LandPosition::BottomLeft));

  CommonsEntity::MetaGame::PlayerLand land;
  land.Status = LandStatus::Normal;
  // A land that is not under attack gives a zero span, whatever its dates say.
  EXPECT_EQ(LandsRules::TimeToEndAttack(land, settings, almostHour), TimeSpan());
  land.Status = LandStatus::Attacked;
  land.LandInfo->DateStartAttack = DateTime(2024, 1, 1, 10, 0, 0);
  EXPECT_EQ(LandsRules::TimeToEndAttack(land, settings, DateTime(2024, 1, 1, 11, 0, 0)), TimeSpan(1, 0, 0));
  // The attack began at 10:00 and lasts 2 hours, so at 11:00 one hour is left and at 13:00 the
  // result is minus one hour. The value is not held at zero, and callers must expect a negative
  // span once the time is over.
  EXPECT_EQ(LandsRules::TimeToEndAttack(land, settings, DateTime(2024, 1, 1, 13, 0, 0)), -TimeSpan(1, 0, 0));
}

}  // namespace
}  // namespace Torvane::Meta::Rules

#include "rules/lands/LandStateConvertor.h"

namespace Torvane::Meta::Rules {
namespace {

using CoreGameLogic::LandsRules::LandStateConvertor;

using CommonsEntity::CoreGame::Tile;
namespace Map = CommonsEntity::Map;

// Builds a 3 x 2 map whose cells can be told apart: the height is x * 10 + y, so the cell at (2,
// 1) has 21, and a swapped or shifted cell shows up as a wrong height. The ruin sits in the last
// cell, and the mine and road share (1, 0).
std::shared_ptr<Map::MapData> SmallMap() {
  auto map = Common::IO::Serialize::MakeRecord<Map::MapData>();
  map->Width = 3;
  map->Height = 2;
  map->Preset = "Default";
  map->MaxPlayerCount = 2;
  // The grid gets its size before any cell is set.
  map->MapCells.Init(3, 2);
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 2; ++y) {
      auto cell = Common::IO::Serialize::MakeRecord<Map::Cell>();
      cell->TerrainTypeCell = Map::TerrainTypeEnum::Grassland;
      cell->Height = static_cast<float>(x * 10 + y);
      cell->DecorationAngle = 90;
      map->MapCells.SetCell(x, y, cell);
    }
  }
  map->MapCells.Get(2, 1)->ResourceType = Map::ResourceTypeEnum::Ruins;
  map->MapCells.Get(1, 0)->ResourceType = Map::ResourceTypeEnum::Mine;
  map->MapCells.Get(1, 0)->HaveRoad = true;
  map->PathTiles.Add(Tile(0, 0));
  map->PathTiles.Add(Tile(1, 1));
  map->RaidsSpotTiles = {Tile(2, 0)};
  return map;
}

TEST(LandStateConvertor, AMapSavedAsABaseAndRebuiltKeepsItsCellsButNoRuins) {
  const auto map = SmallMap();
  const auto land = LandStateConvertor::GameMapToLandMap(*map);
  ASSERT_EQ(land->Tiles.size(), 6u);
  EXPECT_EQ(land->Tiles[1]->X, 0) << "column by column";
  // The index of a tile is x * height + y. With a height of 2, index 1 is (0, 1) and index 5 is
  // (2, 1), the cell that holds the ruin.
  EXPECT_EQ(land->Tiles[1]->Y, 1);
  EXPECT_EQ(land->Tiles[5]->ResourceType, Map::ResourceTypeEnum::None) << "no ruin in a base";
  // The ruin is removed from a copy of the cell. Changing the map's own cell would take the ruin
  // out of the running match.
  EXPECT_EQ(map->MapCells.Get(2, 1)->ResourceType, Map::ResourceTypeEnum::Ruins) << "the match keeps its ruin";
  EXPECT_EQ(land->RaidsSpotTiles, std::vector<Tile>{Tile(2, 0)});

  // The land keeps its path tiles in a plain list, which can hold duplicates, while the map's
  // collection keeps one of each; two tiles and a repeat come back as two.
  land->PathTiles.push_back(Tile(0, 0));
  const auto rebuilt = LandStateConvertor::LandMapToGameMap(*land);
  EXPECT_EQ(rebuilt->Width, 3);
  EXPECT_EQ(rebuilt->Preset, std::optional<std::string>("Default"));
  EXPECT_EQ(rebuilt->PathTiles.Count(), 2) << "a path tile listed twice is kept once";
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 2; ++y) {
      SCOPED_TRACE(x * 10 + y);
      const auto& cell = *rebuilt->MapCells.Get(x, y);
      EXPECT_EQ(cell.Height, static_cast<float>(x * 10 + y));
      EXPECT_EQ(cell.DecorationAngle, 90);
      EXPECT_EQ(cell.TerrainTypeCell, Map::TerrainTypeEnum::Grassland);
    }
  }
  EXPECT_EQ(rebuilt->MapCells.Get(1, 0)->ResourceType, Map::ResourceTypeEnum::Mine);
  EXPECT_TRUE(rebuilt->MapCells.Get(1, 0)->HaveRoad);
}

// A base comes from another player's device: a cell it lists off the grid is left out, and
// neither fails the rebuild nor lands on a cell of the grid (a cell one past the last row must
// not wrap into the next column).
TEST(LandStateConvertor, ALandsCellsOffTheGridAreLeftOut) {
  // Several of these would hit a real cell if only the index were checked: (0, 2) gives 0 * 2 + 2
  // = 2, which is (1, 0), and (0, 3) gives 3, which is (1, 1). Both (3, 0) and (2, 2) give 6, one
  // past the end. Each coordinate therefore needs its own range check.
  const struct {
    int x, y;
  } strays[] = {{5, 1}, {3, 0}, {0, 2}, {0, 3}, {-1, 0}, {0, -1}, {2, 2}};
  for (const auto& stray : strays) {
    SCOPED_TRACE(testing::Message() << "(" << stray.x << ", " << stray.y << ")");
    const auto land = LandStateConvertor::GameMapToLandMap(*SmallMap());  // 3 x 2
    land->Tiles.erase(land->Tiles.begin());                               // (0, 0) not listed
    auto cell = MakeRecord<L::LandCell>();
    cell->X = stray.x;
    cell->Y = stray.y;
    // Rocky occurs nowhere else in this test, so a stray written over any cell would be seen in
    // the checks below. The null entry after it must be skipped as well.
    cell->TerrainTypeCell = Map::TerrainTypeEnum::Rocky;
    land->Tiles.push_back(cell);
    land->Tiles.push_back(nullptr);
    const auto map = LandStateConvertor::LandMapToGameMap(*land);
    ASSERT_EQ(map->MapCells.MapTile.size(), 6u);
    // A cell the land does not list still exists in the rebuilt grid, with the default terrain.
    EXPECT_EQ(map->MapCells.Get(0, 0)->TerrainTypeCell, Map::TerrainTypeEnum::DeepWater) << "not listed";
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 2; ++y)
        if (x != 0 || y != 0) EXPECT_EQ(map->MapCells.Get(x, y)->TerrainTypeCell, Map::TerrainTypeEnum::Grassland);
  }

  auto negative = LandStateConvertor::GameMapToLandMap(*SmallMap());
  // A negative width is taken as 0, and the six tiles still listed then all lie off the grid.
  negative->Width = -3;
  const auto empty = LandStateConvertor::LandMapToGameMap(*negative);
  EXPECT_EQ(empty->Width, 0);
  EXPECT_TRUE(empty->MapCells.MapTile.empty());
}

TEST(LandStateConvertor, CitiesKeepTheirValuesAndBuildingsInOrder) {
  auto city = Common::IO::Serialize::MakeRecord<CommonsEntity::CoreGame::City>();
  city->SetId(Common::Guid::NewGuid());
  city->Position = Tile(4, 5);
  city->Territory.Add(Tile(4, 5));
  city->Level.Set(3);
  city->Food.Set(7);
  city->HasWalls.Set(true);
  city->UnReceivedRewardOnLevels.Add(2);
  // The ids are random, so a collection ordered by id would return Farm before Mine only by
  // chance; the order checked below is the order of insertion.
  for (auto type : {Building::Farm, Building::Mine}) {
    auto building = Common::IO::Serialize::MakeRecord<CommonsEntity::CoreGame::Building>();
    building->Id = Common::Guid::NewGuid();
    building->TypeBuilding = type;
    building->FoodPerCreate = 2;
    city->Buildings.Set(building->Id, building);
  }
  // The null city is dropped, so the result can be shorter than the input and positions in the two
  // lists need not match.
  const auto cities = LandStateConvertor::ConvertCities({city, nullptr});
  ASSERT_EQ(cities.size(), 1u);
  const auto& saved = *cities[0];
  EXPECT_EQ(saved.Id, city->Id());
  EXPECT_EQ(saved.RandomStartIndex, city->RandomStartIndex);
  EXPECT_EQ(saved.Position, Tile(4, 5));
  EXPECT_EQ(saved.Territory, std::vector<Tile>{Tile(4, 5)});
  EXPECT_EQ(saved.Level, 3);
  EXPECT_EQ(saved.Food, 7);
  EXPECT_TRUE(saved.HasWalls);
  EXPECT_EQ(saved.UnReceivedRewardOnLevels, std::vector<std::int32_t>{2});
  ASSERT_EQ(saved.Buildings.size(), 2u);
  EXPECT_EQ(saved.Buildings[0]->TypeBuilding, Building::Farm);
  EXPECT_EQ(saved.Buildings[1]->TypeBuilding, Building::Mine);
  EXPECT_EQ(saved.Buildings[1]->FoodPerCreate, 2);
}

}  // namespace
}  // namespace Torvane::Meta::Rules

#include "model/settings/CoreGameSettings.h"
#include "model/testing/TestStateBuilder.h"

namespace Torvane::Meta::Rules {
namespace {

TEST(LandStateConvertor, AFinishedMatchBecomesTheHumanPlayersBase) {
  CommonsEntity::Testing::TestStateBuilder b(4, 3);
  // The ruin is put on the last tile: on a map 3 high, (3, 2) has index 3 * 3 + 2 = 11, which is
  // the back() checked below.
  b.Resource({3, 2}, CommonsEntity::Map::ResourceTypeEnum::Ruins);
  auto& core = *b.Settings().Core;
  core.Cities = std::make_shared<CommonsEntity::GameSettings::Core::CitySettings>();
  core.Cities->Levels.emplace();
  // Limits are looked up with the city level as the index, so a city of level 1 gets the second
  // entry, 6, and not the first.
  for (int limit : {4, 6, 9}) {
    auto level = std::make_shared<CommonsEntity::GameSettings::Core::CityLevelSettings>();
    level->PopulationLimit = limit;
    core.Cities->Levels->push_back(level);
  }
  auto ranks = std::make_shared<CommonsEntity::RankSystem::Settings::RankSystemSettings>();
  // The ranks begin at 0, 100 and 200. A rating of 150 passes the second and not the third, so the
  // player's rank is the one with id 2.
  for (int i = 1; i <= 3; ++i) {
    auto r = MakeRecord<CommonsEntity::RankSystem::Settings::RankSettings>();
    r->Id = static_cast<RankIdEnum>(i);
    r->Experience = (i - 1) * 100;
    ranks->Ranks.Set(r->Id, r);
  }
  b.Settings().Meta->Ranks = ranks;
  // The bot joins before the user, so the converter must choose the player by type; taking the
  // first one would save the bot's city.
  auto bot = b.AddPlayer("B", CommonsEntity::CoreGame::TypePlayerEnum::Bot);
  b.AddCity(*bot, {3, 0});
  auto user = b.AddPlayer("U");
  user->PlayerStartData = MakeRecord<CommonsEntity::CoreGame::PlayerStartBattleData>();
  user->PlayerStartData->EloRating = 150;
  user->PlayerStartData->UnitsLevels = MakeRecord<CommonsEntity::MetaGame::UnitsLevelEntity>();
  user->PlayerStartData->UnitsLevels->SetLevelUnit(CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum::Archer, 2);
  user->StatisticsManager->AccumulatedCoins = 77;
  auto capital = b.AddCity(*user, {1, 1});
  capital->Level.Set(1);
  capital->BonusPopulation.Set(2);
  b.BuildingKind(Building::Farm);
  b.AddBuilding(*capital, Building::Farm, {0, 1});
  b.AddBuilding(*capital, Building::Farm, {2, 1});
  auto& state = b.State();

  const auto base = LandStateConvertor::GameStateConvertor(state);
  ASSERT_EQ(base->Map->Tiles.size(), 12u);
  EXPECT_EQ(state.Map->MapCells.Get(3, 2)->ResourceType, CommonsEntity::Map::ResourceTypeEnum::Ruins);
  EXPECT_EQ(base->Map->Tiles.back()->ResourceType, CommonsEntity::Map::ResourceTypeEnum::None);
  ASSERT_EQ(base->Cities.size(), 1u) << "the human player's cities only";
  EXPECT_EQ(base->Cities[0]->Position, CommonsEntity::CoreGame::Tile(1, 1));
  EXPECT_EQ(base->UnitsLevels->GetLevelUnit(CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum::Archer), 2);
  const auto& s = *base->StateStatistic;
  EXPECT_EQ(s.PlayerRank, RankIdEnum::ChieftainI);
  EXPECT_EQ(s.CountCity, 1);
  EXPECT_EQ(s.AllCoinPerGame, 77);
  EXPECT_EQ(s.MapWidth, 4);
  EXPECT_EQ(s.MapHeight, 3);
  ASSERT_NE(s.CitiesLevel.Find(1), nullptr);
  // CitiesLevel maps a level to the number of cities at that level: one city, of level 1.
  // Buildings counts by kind in the same way.
  EXPECT_EQ(*s.CitiesLevel.Find(1), 1);
  EXPECT_EQ(s.TotalUnitLimitCount, 6 + 2) << "the level's limit and the bonus";
  ASSERT_NE(s.Buildings.Find(Building::Farm), nullptr);
  EXPECT_EQ(*s.Buildings.Find(Building::Farm), 2);

  user->TypePlayer = CommonsEntity::CoreGame::TypePlayerEnum::Bot;
  // With both players marked as bots there is no owner for the base, and the conversion throws.
  EXPECT_THROW(LandStateConvertor::GameStateConvertor(state), std::invalid_argument);
}

}  // namespace
}  // namespace Torvane::Meta::Rules
