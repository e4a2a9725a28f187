// Player queries (roads, kills, scores) and building yields.
#include <gtest/gtest.h>

#include <stdexcept>

#include "model/queries/BuildingExtention.h"
#include "model/queries/PlayerExtention.h"
#include "model/settings/BuildingAttribute.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/city/City.h"
#include "model/state/end_game/PlayerScores.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/testing/TestStateBuilder.h"

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::CoreGame;
using CoreGameEnums::BuildingTypeEnum;
using CoreGameEnums::TechnologyEnum;
using CoreGameEnums::UnitGroupEnum;
using CoreGameEnums::UnitTypeEnum;
using Map::ResourceTypeEnum;
using PhaseEvents::Items::TypeTargetEndRoad;
using Testing::TestStateBuilder;
using P = PlayerExtention;

// Each tribe adds its own units in turn, and nothing is sorted or made unique across tribes.
TEST(QueriesPlayer, ReinforcementsOfEveryTribeInOrder) {
  TestStateBuilder b(2, 2);
  auto a = b.AddPlayer("A");
  // The repeated tribe is deliberate input: each Persians entry gives Mercenary and Corsair,
  // Tribal gives Mercenary and SoulSniper, so three entries make six units with Mercenary in the
  // list three times.
  a->PlayerStartData->Tribes = {TribesEnum::Persians, TribesEnum::Tribal, TribesEnum::Persians};
  EXPECT_EQ(P::GetAvailableReinforcementUnits(*a),
            (std::vector<UnitTypeEnum>{UnitTypeEnum::Mercenary, UnitTypeEnum::Corsair, UnitTypeEnum::Mercenary,
                                       UnitTypeEnum::SoulSniper, UnitTypeEnum::Mercenary, UnitTypeEnum::Corsair}));
  // With no tribes the answer is an empty list, not an error.
  a->PlayerStartData->Tribes.clear();
  EXPECT_TRUE(P::GetAvailableReinforcementUnits(*a).empty());
}

TEST(QueriesPlayer, CityAndBuildingLookups) {
  TestStateBuilder b(8, 8);
  auto a = b.AddPlayer("A");
  auto first = b.AddCity(*a, {1, 1});
  auto second = b.AddCity(*a, {5, 5});
  // The farm is created before the mine but belongs to the second city. That makes the order of
  // the list at the end of the test depend on the cities and not on the time of building.
  auto farm = b.AddBuilding(*second, BuildingTypeEnum::Farm, {5, 6});
  auto mine = b.AddBuilding(*first, BuildingTypeEnum::Mine, {2, 1});

  EXPECT_EQ(P::GetCityForBuilding(*a, farm->Id), second);
  // The two lookups answer a miss in different ways: an unknown building gives a null pointer,
  // while a tile outside every city gives the shared City::None() object. A null check after the
  // tile lookup would miss that case.
  EXPECT_EQ(P::GetCityForBuilding(*a, Common::Guid::NewGuid()), nullptr);
  EXPECT_EQ(P::GetCityForTile(*a, {6, 6}), second);
  EXPECT_EQ(P::GetCityForTile(*a, {3, 3}), City::None());
  // The first city's mine comes before the second city's farm, so the list follows the order of
  // the cities.
  EXPECT_EQ(P::GetAllBuilding(*a), (std::vector<std::shared_ptr<Building>>{mine, farm}));
}

// The checks build on each other: roads are added to the same player, and each total includes what
// the earlier steps earned.
TEST(QueriesPlayer, CoinsPerRoadsAndPorts) {
  TestStateBuilder b(10, 10);
  auto a = b.AddPlayer("A");
  auto other = b.AddPlayer("B");
  auto c1 = b.AddCity(*a, {2, 2}, 2);
  auto c2 = b.AddCity(*a, {7, 2});
  auto foreign = b.AddCity(*other, {7, 7});
  b.AddBuilding(*c1, BuildingTypeEnum::Port, {3, 3});   // diagonal to the city: 1 coin
  b.AddBuilding(*c1, BuildingTypeEnum::Port, {4, 2});   // two tiles away: none
  b.AddBuilding(*c1, BuildingTypeEnum::Farm, {2, 3});   // not a port
  // Of the three buildings only the port that touches the city pays, diagonal contact included, so
  // the total is 1 before there is any road.
  EXPECT_EQ(P::GetCoinsPerRoads(*a), 1);

  // A road between two own cities counts once, where it starts, even when both list it.
  auto between = std::make_shared<CityRoad>(c1->Id(), c2->Id(), TypeTargetEndRoad::City, std::vector<Tile>{});
  c1->Roads.push_back(between);
  c2->Roads.push_back(between);
  // One coin from the port and one from the road. Counting the shared road in both cities would
  // give 3.
  EXPECT_EQ(P::GetCoinsPerRoads(*a), 2);

  // A road to a port counts in every city that lists it.
  auto toPort = std::make_shared<CityRoad>(c1->Id(), Common::Guid::NewGuid(), TypeTargetEndRoad::Port,
                                           std::vector<Tile>{});
  c1->Roads.push_back(toPort);
  c2->Roads.push_back(toPort);
  // Two more coins on top of the 2, one for each city that lists the port road. The rule against
  // double counting applies only to roads between cities.
  EXPECT_EQ(P::GetCoinsPerRoads(*a), 4);

  // A road to another player's city earns nothing.
  c2->Roads.push_back(std::make_shared<CityRoad>(c2->Id(), foreign->Id(), TypeTargetEndRoad::City,
                                                 std::vector<Tile>{}));
  EXPECT_EQ(P::GetCoinsPerRoads(*a), 4);
}

TEST(QueriesPlayer, KillsCountOnceAndFillTheSummonCounter) {
  TestStateBuilder b(6, 6);
  // A threshold of 3 lets the test see the counter below the limit and at it.
  b.Settings().Core->CommandCoreParameters->CountKilledForAddSummon = 3;
  auto me = b.AddPlayer("ME");
  auto enemy = b.AddPlayer("EN");
  auto victim = b.AddUnit(*enemy, UnitTypeEnum::Warrior, {1, 1});
  auto second = b.AddUnit(*enemy, UnitTypeEnum::Warrior, {1, 2});
  auto& s = b.State();

  P::OnKilledEnemy(*me, *victim, s);
  // Reporting the same unit again must change nothing. The victim's id is already among the
  // recorded kills, so both the counter and the list stay at one.
  P::OnKilledEnemy(*me, *victim, s);
  EXPECT_EQ(me->UnitKillCounterForSummon.Get(), 1);
  ASSERT_EQ(me->StatisticsManager->KilledUnits.size(), 1u);
  EXPECT_EQ(me->StatisticsManager->KilledUnits[0]->IdUnit, victim->Id);
  EXPECT_EQ(me->StatisticsManager->KilledUnits[0]->IdPlayer, PlayerId("EN"));

  P::OnKilledEnemy(*me, *second, s);
  // Two kills are below the threshold of 3, so no token is given yet.
  EXPECT_EQ(me->UnitKillCounterForSummon.Get(), 2);
  EXPECT_EQ(me->SummonToken.Get(), 0);
  auto third = b.AddUnit(*enemy, UnitTypeEnum::Warrior, {1, 3});
  P::OnKilledEnemy(*me, *third, s);
  // The third kill reaches the threshold: the counter goes back to 0 and one token is added. The
  // next token again needs three new kills.
  EXPECT_EQ(me->UnitKillCounterForSummon.Get(), 0);
  EXPECT_EQ(me->SummonToken.Get(), 1);

  // This unit belongs to a player who is not in the game state. The owner lookup throws, so
  // callers must pass a unit whose player is still listed.
  Unit stray;
  stray.Id = Common::Guid::NewGuid();
  stray.PlayerId = PlayerId("GONE");
  EXPECT_THROW(P::OnKilledEnemy(*me, stray, s), std::out_of_range);
}

TEST(QueriesPlayer, DeleteAllDeadUnitsRemovesAndRecordsThem) {
  TestStateBuilder b(6, 6);
  auto a = b.AddPlayer("A");
  auto city = b.AddCity(*a, {2, 2});
  auto dead = b.AddUnit(*a, UnitTypeEnum::Warrior, {2, 2});
  auto wounded = b.AddUnit(*a, UnitTypeEnum::Warrior, {2, 3});
  // Shares its tile with the wounded unit, so the removal has to go by the unit and not by the
  // place it stands on.
  auto belowZero = b.AddUnit(*a, UnitTypeEnum::Warrior, {2, 3});
  // Covers both sides of the limit: 0 and -4 count as dead, 1 counts as alive.
  dead->RealAttribute->Health = 0;
  wounded->RealAttribute->Health = 1;
  belowZero->RealAttribute->Health = -4;

  P::DeleteAllDeadUnits(*a);
  EXPECT_EQ(a->Units.Count(), 1);
  EXPECT_TRUE(a->Units.ContainsKey(wounded->Id));
  // The lost units are recorded by id in the order they were added, with the survivor left out.
  EXPECT_EQ(a->StatisticsManager->LostUnits, (std::vector<Common::Guid>{dead->Id, belowZero->Id}));
  // The city holds a unit list of its own. Dead units must leave it as well, or the city would
  // keep entries the player no longer has.
  EXPECT_EQ(city->Units.Count(), 1);
}

// Gives every scoring factor its own value, so that a sheet line which used the wrong factor would
// show a wrong product.
TEST(QueriesPlayer, ScoreSheet) {
  TestStateBuilder b(10, 10);
  auto& core = *b.Settings().Core;
  auto& f = *core.Scores;
  f.KillingRegularUnitsPerCoinCost = 2;
  f.KillingChampionsPerCount = 50;
  f.OwningBuildingsPerCoinCost = 3;
  f.OwningCitiesPerCount = 10;
  f.OwningMonumentsPerCount = 7;
  f.TechsUnlockedPerCoinCost = 4;
  f.RevealingTilesPerCount = 1;
  f.EliminatingSide = 100;
  f.EarlyFinishBonus = 5;
  b.BuildingKind(BuildingTypeEnum::Farm).Cost = 5;
  auto& temple = b.BuildingKind(BuildingTypeEnum::WaterTemple);
  temple.Cost = 20;
  temple.ScorePerRound = 2;
  core.TechnologySettingsList->Add(TechnologyEnum::Hunting,
                                   std::make_shared<GameSettings::Core::TechnologySettings>(
                                       TechnologyEnum::Hunting, 1, std::vector<TechnologyEnum>{},
                                       std::vector<TechnologyEnum>{}, 6, std::nullopt, std::nullopt, std::nullopt,
                                       0.0f, 0.0f));
  // Unit costs differ by level: kills are valued at the scoring player's own levels.
  b.UnitKind(UnitTypeEnum::Warrior, {.Cost = 3});
  // Adds a second level to the Warrior, at index 1, with a cost of 8 against 3 at index 0. The
  // scores show which level was used.
  b.Settings().Units->Settings.At(UnitTypeEnum::Warrior)->InitSettings.push_back(
      std::make_shared<GameSettings::Units::UnitLevelSettings>());
  b.Settings().Units->Settings.At(UnitTypeEnum::Warrior)->InitSettings[1]->Core->Cost = 8;
  // Units of the champions group are scored per head. The cost of 40 must not enter the result,
  // which is 50 for one kill.
  b.UnitKind(UnitTypeEnum::Mercenary, {.Cost = 40, .Group = UnitGroupEnum::Champions});

  auto me = b.AddPlayer("ME");
  // The player's own Warrior level is set to 1, so each Warrior kill is valued at 8 and two of
  // them give 2 * 8 * 2 = 32. At level 0 it would be 12.
  b.UnitLevel(*me, UnitTypeEnum::Warrior, 1);
  auto capital = b.AddCity(*me, {2, 2});
  capital->HasMonument.Set(true);
  auto town = b.AddCity(*me, {7, 7});
  b.AddBuilding(*capital, BuildingTypeEnum::Farm, {2, 3});
  b.AddBuilding(*town, BuildingTypeEnum::WaterTemple, {7, 8});
  b.AddBuilding(*town, BuildingTypeEnum::Farm, {8, 8});
  me->Technologies.Add(TechnologyEnum::Hunting);
  me->Technologies.Add(TechnologyEnum::Fishing);  // not in the tree: skipped
  // The two territories have 9 tiles each and do not overlap, which gives the 18 explored tiles in
  // the sheet.
  me->ExploredTerritory.Add(TileSet::Compose(capital->Territory, town->Territory));

  auto& stats = *me->StatisticsManager;
  for (auto type : {UnitTypeEnum::Warrior, UnitTypeEnum::Warrior, UnitTypeEnum::Mercenary}) {
    auto kill = std::make_shared<KilledUnitStatistic>();
    kill->TypeUnit = type;
    stats.KilledUnits.push_back(kill);
  }
  // The temple line takes its score from this stored sum. The 2 points per round in the settings
  // are not multiplied again here, so the sheet shows 13 for one temple.
  stats.BuildingRoundScore = 13;
  stats.EliminationPlayers = {PlayerId("X"), PlayerId("Y")};
  // Ending in round 26 of 30 leaves 4 rounds, and at 5 points each the bonus is 20.
  stats.CountEndRound = 26;
  b.State().GameInfo->MaxCountStep = 30;

  const auto sheet = P::GetScores(*me, b.State());
  // The rows refer to the pairs inside the sheet and do not copy them, so the sheet has to outlive
  // the table.
  struct Row {
    const char* name;
    const EndGame::ScorePair& pair;
    std::int32_t count;
    std::int32_t score;
  };
  // The Buildings line counts all three buildings, the temple among them, so the temple adds to
  // that line through its cost and to the Temples line through its rounds.
  const Row rows[] = {
      {"KillUnits", *sheet->KillUnits, 2, 2 * 8 * 2},
      {"KillChampion", *sheet->KillChampion, 1, 50},
      {"Buildings", *sheet->Buildings, 3, (5 + 20 + 5) * 3},
      {"Technologies", *sheet->Technologies, 1, 6 * 4},
      {"ExploredTerritory", *sheet->ExploredTerritory, 18, 18},
      {"Cities", *sheet->Cities, 2, 20},
      {"Monuments", *sheet->Monuments, 1, 7},
      {"Temples", *sheet->Temples, 1, 13},
      {"Elimination", *sheet->Elimination, 2, 200},
      {"EarlyFinish", *sheet->EarlyFinish, 4, 20},
  };
  std::int32_t total = 0;
  for (const auto& r : rows) {
    EXPECT_EQ(r.pair.Count, r.count) << r.name;
    EXPECT_EQ(r.pair.Score, r.score) << r.name;
    total += r.score;
  }
  // The ten lines add up to 474. Summing the expected scores instead of writing the total keeps
  // this check right when a row changes.
  EXPECT_EQ(sheet->TotalScores(), total);

  // Played past the limit: the early-finish figures turn negative.
  stats.CountEndRound = 33;
  // The bonus is not cut off at zero: 30 - 33 gives -3 rounds and -15 points, which also lowers
  // the total.
  EXPECT_EQ(P::GetScores(*me, b.State())->EarlyFinish->Count, -3);
  EXPECT_EQ(P::GetScores(*me, b.State())->EarlyFinish->Score, -15);

  // A building kind without a settings row fails.
  b.AddBuilding(*town, BuildingTypeEnum::Bank, {6, 6});
  // Stands last because the Bank stays in the town, and each later call for this player would
  // throw as well.
  EXPECT_THROW(P::GetScores(*me, b.State()), std::out_of_range);
}

// Each yield is its base value plus the number of matches times its own bonus. Matching buildings
// and matching resources are counted together.
TEST(QueriesBuilding, YieldsAddTheBonusPerMatchingNeighbour) {
  TestStateBuilder b(4, 4);
  auto& mill = b.BuildingKind(BuildingTypeEnum::Windmill);
  mill.FoodForCreate = 2;
  mill.CoinForCreate = 3;
  mill.FoodForTurn = 1;
  mill.CoinForTurn = 4;
  mill.BonusAroundTypeBuilding = {BuildingTypeEnum::Farm};
  mill.BonusAroundResource = {ResourceTypeEnum::Crop};
  mill.BonusAroundCellFoodPerCreate = 10;
  mill.BonusAroundCellCoinPerCreate = 20;
  mill.BonusAroundCellFoodPerTurn = 30;
  mill.BonusAroundCellCoinPerTurn = 40;
  auto& cottage = b.BuildingKind(BuildingTypeEnum::Cottage);
  cottage.FoodForCreate = 5;
  // A large bonus on a kind whose bonus lists are empty. If it were ever applied, the result would
  // be far from the base of 5.
  cottage.BonusAroundCellFoodPerCreate = 99;

  auto farm = std::make_shared<Building>();
  farm->TypeBuilding = BuildingTypeEnum::Farm;
  auto market = std::make_shared<Building>();
  market->TypeBuilding = BuildingTypeEnum::Market;
  // The farm is listed twice and counts twice, the market is not in the bonus list, and the null
  // entry must be skipped without being read.
  const BuildingExtention::AroundBuildings around{farm, market, farm, nullptr};
  const BuildingExtention::AroundCells cells{ResourceTypeEnum::Crop, ResourceTypeEnum::Fish};
  const auto& s = b.Settings();
  using B = BuildingExtention;

  // Two farms and one crop: three matches.
  EXPECT_EQ(B::GetFoodForCreate(BuildingTypeEnum::Windmill, around, cells, s), 2 + 3 * 10);
  // The four yields share the three matches but have different bases and bonuses, so reading the
  // wrong setting cannot give the right sum: 63 here, then 91 and 124.
  EXPECT_EQ(B::GetCoinForCreate(BuildingTypeEnum::Windmill, around, cells, s), 3 + 3 * 20);
  EXPECT_EQ(B::GetFoodPerTurn(BuildingTypeEnum::Windmill, around, cells, s), 1 + 3 * 30);
  EXPECT_EQ(B::GetCoinPerRound(BuildingTypeEnum::Windmill, around, cells, s), 4 + 3 * 40);
  EXPECT_EQ(B::GetFoodForCreate(BuildingTypeEnum::Windmill, {}, {}, s), 2);
  Building placed;
  placed.TypeBuilding = BuildingTypeEnum::Windmill;
  // The form that takes a building uses the building's kind. No cells are passed, so only the two
  // farms match and the result is 22.
  EXPECT_EQ(B::GetFoodForCreate(placed, around, {}, s), 2 + 2 * 10);

  // Empty bonus lists: the base value whatever the neighbours.
  EXPECT_EQ(B::GetFoodForCreate(BuildingTypeEnum::Cottage, around, cells, s), 5);
  // Without a settings row there is no base value to start from, so the call throws instead of
  // returning 0.
  EXPECT_THROW(B::GetFoodForCreate(BuildingTypeEnum::Bank, around, cells, s), std::out_of_range);
}
