// The journey level set-up and the raid set-up.
#include <gtest/gtest.h>

#include <cstdlib>

#include <map>

#include "SetupFixture.h"
#include "model/queries/GameStateExtention.h"
#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "model/meta_types/AttackRaidArmyData.h"
#include "model/meta_types/RaidLandCoreData.h"
#include "model/settings/AISettingsEntity.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/LandsGameSettings.h"
#include "model/start_data/InitialGameStateData.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "turn_engine/setup/RaidGameStateInitializer.h"

namespace SetupTests {
namespace {

using ChallengeBattle::BotInitialGameStateData;
using ChallengeBattle::InitialGameStateData;
using ChallengeBattle::UnitBotInitialGameStateData;

// Describes a level for one human and two bots. The human gets (1, 1), the first bot (10, 10) and
// (1, 10), the second bot (10, 1), and the one neutral city at (6, 6) is left for the city bot.
// Tests change the level or package first and then call Build.
class Journey : public ::testing::Test {
 protected:
  Journey() : stream_(31), scope_(stream_), builder(&clock) {
    // Territories are left out because the journey set-up creates them itself and refuses a map
    // that already has some.
    level.Map = SmallMap(12, 12, {{1, 1}, {10, 10}, {10, 1}, {1, 10}}, {{6, 6}}, false);
    level.PlayerData->Cities = {{1, 1}};
    auto first = std::make_shared<BotInitialGameStateData>();
    first->Name = "Raven";
    first->Tribe = TribesEnum::Non;
    first->Champion = UnitTypeEnum::Cesar;
    // Order counts: the first city in the list becomes the bot's capital, the second an ordinary
    // city.
    first->Cities = {{10, 10}, {1, 10}};
    auto scout = std::make_shared<UnitBotInitialGameStateData>();
    scout->TypeUnit = UnitTypeEnum::Warrior;
    scout->Position = Tile(9, 9);
    scout->Actions = {std::make_shared<UnitAction>(UnitAction::MoveTo(Tile(3, 4))),
                      std::make_shared<UnitAction>(UnitAction::IdleTurn())};
    first->Units = {scout};
    auto second = std::make_shared<BotInitialGameStateData>();
    second->Name = "Wolf";
    second->Tribe = TribesEnum::Japanese;
    second->Cities = {{10, 1}};
    level.BotsData = {first, second};
    package.AiStartGold = 5;
    package.AiStartMove = 3;
    package.AiDelayUnitSkip = 2;
    package.AiTechStack = {TechnologyEnum::Hunting};
    package.AiUnitsList = {std::make_shared<Lands::Army::UnitTypeWithLevel>(UnitTypeEnum::Warrior, 1),
                           std::make_shared<Lands::Army::UnitTypeWithLevel>(UnitTypeEnum::Archer, 2)};
  }
  // Passes the fixture's level by its current content, so edits made before the call take effect.
  // The value 17 comes back as the step limit, and the last two strings are joined with a colon
  // into the journey id.
  std::shared_ptr<ServerGameState> Build() {
    return builder.InitJourney(level, settings, Profile(), package, 17, false, "Chapter1", "level3");
  }

  Torvane::Core::RandomExtension stream_;
  Torvane::Core::MatchRandom::Scope scope_;
  FixedClock clock;
  std::shared_ptr<GameStateSettings> settings = FreshSettings();
  GameStateInitializer builder;
  InitialGameStateData level;
  GameSettings::Core::AiStartSettings package;
};

TEST_F(Journey, TheLevelsPlayersStandOnTheirListedCitiesWithTheirScriptedUnits) {
  const auto state = Build();
  EXPECT_EQ(state->GameInfo->TypeGame, Enums::GameTypeEnum::Journey);
  // Three means the human and the two bots. The map's four capitals do not raise the number, since
  // one bot holds two of them, and the city bot is not counted.
  EXPECT_EQ(state->GameInfo->MaxPlayers, 3);
  EXPECT_EQ(state->GameInfo->MaxCountStep, 17);
  EXPECT_EQ(state->GameInfo->JourneyId, "Chapter1:level3");
  // The state uses the level's own map object, not a copy. Territories created during the build
  // therefore end up in the level too, so the same level cannot be built twice without clearing
  // them.
  EXPECT_EQ(state->Map, level.Map);
  EXPECT_EQ(builder.GameState(), state);

  std::vector<std::int32_t> indices;
  for (const auto& [id, p] : state->Players) indices.push_back(p->Index);
  // Checks order as well as values: the city bot comes first, then the human, then the bots as the
  // level lists them. The checks below rely on this when they take the first bot to be Raven.
  EXPECT_EQ(indices, (std::vector<std::int32_t>{-1, 0, 1, 2}));
  EXPECT_EQ(state->Players.At(PlayerId::CityBot())->Cities.Count(), 1);

  const auto& human = state->Players.At(PlayerId("5A3F"));
  EXPECT_EQ(PlayersCitiesManagment::GetCapitalCity(*human)->Position, Tile(1, 1));
  EXPECT_EQ(human->Units.Get(human->IdLeaderUnit)->Position, Tile(1, 1));
  EXPECT_GT(human->OwnedTerritory.Count(), 0);

  std::vector<std::shared_ptr<Player>> bots;
  for (const auto& [id, p] : state->Players) {
    if (p->TypePlayer == TypePlayerEnum::Bot) bots.push_back(p);
  }
  ASSERT_EQ(bots.size(), 2u);
  const auto& raven = *bots[0];
  EXPECT_EQ(raven.PlayerName, "Raven");
  EXPECT_EQ(raven.BotData->BotComplexity, SingleGameDifficultyEnum::Hard);
  EXPECT_NE(raven.Tribe, TribesEnum::Non);  // a real tribe, while its start technologies were made for Non
  EXPECT_EQ(raven.PlayerStartData->StartCoreTechnologies.back(), TechnologyEnum::Hunting);
  EXPECT_EQ(raven.Cities.Count(), 2);
  EXPECT_EQ(PlayersCitiesManagment::GetCapitalCity(raven)->Position, Tile(10, 10));
  // A journey bot gets no leader, even though this one names a champion. Its only unit is the
  // scripted scout, so code handling such bots has to cope with an empty leader id.
  EXPECT_TRUE(raven.IdLeaderUnit.IsEmpty());
  ASSERT_EQ(raven.Units.Count(), 1);
  const auto& scout = raven.Units.begin()->second;
  EXPECT_EQ(scout->Position, Tile(9, 9));
  // The comparison is by value and in order, so the scout must keep both actions in the sequence
  // the level gave.
  EXPECT_EQ(scout->DefinedBehaviour->GetList(),
            (std::vector<UnitAction>{UnitAction::MoveTo(Tile(3, 4)), UnitAction::IdleTurn()}));
  EXPECT_EQ(raven.Coins.GetValue(), 5);
  EXPECT_EQ(bots[1]->Tribe, TribesEnum::Japanese);

  // The package's limits are written into the settings passed to the build, the same value for
  // easy and medium mode. The allowed unit types keep the package's order, while the levels paired
  // with them are not part of this list.
  const auto& ai = *settings->Core->AISettings;
  EXPECT_EQ(ai.DisableUnitMoveBeforTurnOnEasyMode, 3);
  EXPECT_EQ(ai.DisableUnitMoveBeforTurnOnMediumMode, 3);
  EXPECT_EQ(ai.SkipCreateUnitsTurnsOnEasyMode, 2);
  EXPECT_EQ(ai.SkipCreateUnitsTurnsOnMediumMode, 2);
  EXPECT_TRUE(ai.BuildOnlyAllowedTypes);
  EXPECT_EQ(ai.AllowedUnitTypes, (std::vector<UnitTypeEnum>{UnitTypeEnum::Warrior, UnitTypeEnum::Archer}));
}

// The three cases run on one level and one map, so each has to undo what the one before left
// behind. An exception does not roll back the territories already written to the map.
TEST_F(Journey, BrokenLevelsAreRefused) {
  {
    // Capture is an action a level script may not contain. It is added behind two valid ones, so a
    // script is refused for one bad entry, and it is removed afterwards so that the next case
    // fails for its own reason.
    level.BotsData[0]->Units[0]->Actions.push_back(std::make_shared<UnitAction>(UnitAction::Capture(Tile(2, 2))));
    EXPECT_THROW(Build(), std::out_of_range);
    level.BotsData[0]->Units[0]->Actions.pop_back();
  }
  {
    // Clears what the previous failed build may have left. Otherwise the check for existing
    // territories could raise std::invalid_argument before the unknown city at (5, 5) is looked
    // at.
    level.Map->AllCityTerritoryData.Clear();
    level.PlayerData->Cities = {{5, 5}};  // neither a capital nor a city of the map
    EXPECT_THROW(Build(), std::out_of_range);
  }
  {
    level.Map->AllCityTerritoryData.Clear();
    level.PlayerData->Cities.clear();
    EXPECT_THROW(Build(), std::invalid_argument);
  }
  {
    // A map that already holds territories.
    level.PlayerData->Cities = {{1, 1}};
    // Nothing was cleared after the last failure, so the territories come from that build: it
    // wrote them before it noticed the empty city list. Now the city list is valid, and the
    // leftover territories are the only reason to refuse.
    ASSERT_FALSE(level.Map->AllCityTerritoryData.empty());
    EXPECT_THROW(Build(), std::invalid_argument);
  }
}

// A 6 x 6 land with two cities (the first with an armory), two raid spots, one of them water.
struct Land {
  // The stored land and the attacking army are separate inputs to a raid. Tests change either of
  // them before starting one, for example by adding cells or a third unit.
  Lands::RaidLandCoreData core;
  Lands::Army::AttackRaidArmyData army;
  Land() {
    auto map = std::make_shared<Lands::MapLandData>();
    map->Width = 6;
    map->Height = 6;
    map->MaxPlayerCount = 2;
    for (std::int32_t x = 0; x < 6; ++x) {
      for (std::int32_t y = 0; y < 6; ++y) {
        auto cell = std::make_shared<Lands::LandCell>();
        cell->X = x;
        cell->Y = y;
        // The row y = 5 is water and the rest is grass. This puts the raid spot (0, 0) on land and
        // (0, 5) on water, so one army shows both ways of placing a unit.
        cell->TerrainTypeCell = y == 5 ? Map::TerrainTypeEnum::ShallowWater : Map::TerrainTypeEnum::Grassland;
        map->Tiles.push_back(cell);
      }
    }
    map->RaidsSpotTiles = {{0, 0}, {0, 5}};
    core.Map = map;
    for (auto [tile, level] : {std::pair{Tile(2, 2), 3}, std::pair{Tile(4, 3), 1}}) {
      auto city = std::make_shared<Lands::CityLandData>();
      city->Id = ::Common::Guid::NewGuid();
      city->RandomStartIndex = 77;
      city->Position = tile;
      city->Level = level;
      // The territory is the city's tile and its right neighbour. For the first city, at (2, 2),
      // that neighbour is (3, 2), the tile on which the armory is placed below.
      city->Territory = {tile, Tile(tile.X + 1, tile.Y)};
      city->UnReceivedRewardOnLevels = {2, 3};
      core.Cities.push_back(city);
    }
    auto armory = std::make_shared<Lands::BuildingLandData>();
    armory->Id = ::Common::Guid::NewGuid();
    armory->Position = Tile(3, 2);
    armory->TypeBuilding = CoreGameEnums::BuildingTypeEnum::Armory;
    core.Cities[0]->Buildings.push_back(armory);
    core.StateStatistic->PlayerTechnologies = {TechnologyEnum::Default, TechnologyEnum::Archer};
    army.AttackerId = PlayerId("5A3F");
    // The order decides who stands where: the Warrior takes the first spot, on grass, and the
    // Archer the second, on water.
    for (UnitTypeEnum type : {UnitTypeEnum::Warrior, UnitTypeEnum::Archer}) {
      auto unit = std::make_shared<UnitInstance>();
      unit->TypeUnit = type;
      army.Units.push_back(unit);
    }
  }
};

TEST(Raid, TheDefenderHoldsTheLandAndTheArmyStandsOnTheRaidSpots) {
  Torvane::Core::RandomExtension stream(41);
  Torvane::Core::MatchRandom::Scope scope(stream);
  FixedClock clock;
  Land land;
  auto settings = FreshSettings();
  // Returns an optional error text together with the state. The error is asserted first so that a
  // failed set-up prints its reason before anything reads the state.
  auto [error, state] = RaidGameStateInitializer::InitAttackLandMode(
      PlayerId("0B0B"), land.core, land.army, settings, Profile(), Lands::Enums::PlayerRaidLandPositionEnum::Left,
      ::Common::Guid::NewGuid(), false, &clock);
  ASSERT_FALSE(error.has_value()) << *error;
  ASSERT_TRUE(state);
  EXPECT_EQ(state->Players.size(), 2u);
  EXPECT_EQ(state->GameInfo->MaxPlayers, 2);
  EXPECT_EQ(state->GameInfo->MaxCountStep, 15);
  EXPECT_EQ(state->GameInfo->TypeGame, Enums::GameTypeEnum::AttackLand);
  EXPECT_EQ(state->GameInfo->Land->PlayerOwner, PlayerId("0B0B"));
  EXPECT_EQ(state->GameInfo->Land->LandStatistic, land.core.StateStatistic);

  // The defending player goes by the fixed id of the land bot, not by the owner's id 0B0B, which
  // is only recorded in the game info. Looking up the owner among the players would find nothing.
  const auto& defender = state->Players.At(PlayerId::LandBotPlayer());
  EXPECT_EQ(defender->Index, 0);
  EXPECT_EQ(defender->Tribe, TribesEnum::Europeans);
  EXPECT_EQ(defender->Coins.GetValue(), 0);
  EXPECT_EQ(defender->PlayerStartData->UnitsLevels, land.core.UnitsLevels);
  EXPECT_EQ(defender->Technologies.Count(), 2);
  const auto& first = land.core.Cities[0];
  // The city keeps its stored id, which lets the test find it again in the match. Level, random
  // start index and pending rewards are carried over from the stored land in the same way.
  EXPECT_EQ(defender->IdCapitalCity, first->Id);
  const auto& capital = defender->Cities.Get(first->Id);
  EXPECT_EQ(capital->RandomStartIndex, 77);
  EXPECT_EQ(capital->Level.Get(), 3);
  EXPECT_EQ(capital->UnReceivedRewardOnLevels.Count(), 2);
  EXPECT_EQ(capital->Buildings.Count(), 1);
  const auto& leader = defender->Units.Get(defender->IdLeaderUnit);
  EXPECT_EQ(leader->Position, first->Position);
  // Unlike a leader placed by the normal match set-up, this one belongs to the city it stands on.
  EXPECT_EQ(leader->CityId, first->Id);
  // Each city a garrison; the armory at most one more unit.
  EXPECT_GE(defender->Units.Count(), 2);
  EXPECT_LE(defender->Units.Count(), 3);

  const auto& attacker = state->Players.At(PlayerId("5A3F"));
  EXPECT_EQ(attacker->Index, 1);
  EXPECT_EQ(attacker->TypePlayer, TypePlayerEnum::User);
  EXPECT_EQ(attacker->Tribe, TribesEnum::Europeans);
  ASSERT_EQ(attacker->Units.Count(), 2);
  const auto& last = attacker->Units.Get(attacker->IdLeaderUnit);
  EXPECT_EQ(last->Position, Tile(0, 5));  // the last unit leads
  // On water the unit becomes another type while OriginType still remembers the Archer. Code that
  // needs the recruited type has to read OriginType, not UnitType.
  EXPECT_EQ(last->OriginType, UnitTypeEnum::Archer);
  EXPECT_NE(last->UnitType, UnitTypeEnum::Archer);  // a boat on the water spot
  EXPECT_GT(attacker->VisibleTerritory.Count(), 0);
}

// A stored land with cells off its grid (a damaged or forged base) is still raided, on the
// cells that fit.
TEST(Raid, ALandWithCellsOffItsGridIsPlayedOnTheCellsThatFit) {
  Torvane::Core::RandomExtension stream(47);
  Torvane::Core::MatchRandom::Scope scope(stream);
  Land land;
  // One cell too far in x, one too far in y and one with a negative coordinate. Rocky appears
  // nowhere else on this land, so a cell written to the wrong place would stand out.
  for (auto [x, y] : {std::pair{6, 1}, std::pair{0, 6}, std::pair{-1, 2}}) {
    auto cell = std::make_shared<Lands::LandCell>();
    cell->X = x;
    cell->Y = y;
    cell->TerrainTypeCell = Map::TerrainTypeEnum::Rocky;
    land.core.Map->Tiles.push_back(cell);
  }
  auto [error, state] = RaidGameStateInitializer::InitAttackLandMode(
      PlayerId("0B0B"), land.core, land.army, FreshSettings(), Profile(), Lands::Enums::PlayerRaidLandPositionEnum::Top,
      ::Common::Guid::NewGuid(), true);
  ASSERT_FALSE(error.has_value()) << *error;
  ASSERT_TRUE(state);
  // The grid keeps its 6 x 6 = 36 cells, so the three extra ones neither enlarge it nor replace
  // its storage.
  ASSERT_EQ(state->Map->MapCells.MapTile.size(), 36u);
  // Guards against wrapping. In a flat list stored column by column, (0, 6) would be 0 x 6 + 6 =
  // 6, the place of (1, 0). That tile must still be grass, so both coordinates have to be checked,
  // not just the combined index.
  EXPECT_EQ(state->Map->MapCells.Get(1, 0)->TerrainTypeCell, Map::TerrainTypeEnum::Grassland);
  EXPECT_EQ(state->Map->MapCells.Get(0, 5)->TerrainTypeCell, Map::TerrainTypeEnum::ShallowWater);
  EXPECT_EQ(state->Players.size(), 2u);
}

TEST(Raid, EmptyTierTablesAndOversizedArmies) {
  Torvane::Core::RandomExtension stream(43);
  Torvane::Core::MatchRandom::Scope scope(stream);
  auto settings = FreshSettings();
  auto& tables = *settings->Lands->LandStateConversionValues;
  // Sets each tier's chance to 0 in all city, armory and fort tables, so no draw can yield a tier.
  // The loop goes through pointers and references in order to change the settings themselves.
  for (auto* table : {&tables.CityLevel0, &tables.CityLevel1, &tables.CityLevel2, &tables.CityLevel3, &tables.CityLevel4,
                      &tables.CityLevelOther, &tables.Armory, &tables.Fort}) {
    for (auto& [tier, p] : *table) p = 0.0f;
  }
  Land land;
  auto [error, state] = RaidGameStateInitializer::InitAttackLandMode(
      PlayerId("0B0B"), land.core, land.army, settings, Profile(), Lands::Enums::PlayerRaidLandPositionEnum::Top,
      ::Common::Guid::NewGuid(), true);
  ASSERT_TRUE(state) << error.value_or("");
  const auto& defender = state->Players.At(PlayerId::LandBotPlayer());
  // With no tier drawn the two kinds of place differ: each city still gets a garrison, of the
  // default type Adept, while the armory adds nobody.
  ASSERT_EQ(defender->Units.Count(), 2);  // no armory unit
  for (const auto& [id, unit] : defender->Units) EXPECT_EQ(unit->UnitType, UnitTypeEnum::Adept);

  auto extra = std::make_shared<UnitInstance>();
  extra->TypeUnit = UnitTypeEnum::Warrior;
  land.army.Units.push_back(extra);
  // Three units meet two raid spots. The failure is reported through the returned text together
  // with an empty state, not as an exception, so callers must look at the result before using it.
  auto [tooMany, none] = RaidGameStateInitializer::InitAttackLandMode(
      PlayerId("0B0B"), land.core, land.army, settings, Profile(), Lands::Enums::PlayerRaidLandPositionEnum::Top,
      ::Common::Guid::NewGuid(), false);
  EXPECT_FALSE(none);
  ASSERT_TRUE(tooMany.has_value());
  EXPECT_NE(tooMany->find("Index was out of range"), std::string::npos);
}

TEST(Raid, APillagedCitysUnitRewardIsDrawnFromItsLevelsTierNextToIt) {
  Torvane::Core::RandomExtension stream(53);
  Torvane::Core::MatchRandom::Scope scope(stream);
  using Tier = GameSettings::Land::LandUnitTire;
  Land land;
  auto [error, state] = RaidGameStateInitializer::InitAttackLandMode(
      PlayerId("0B0B"), land.core, land.army, FreshSettings(), Profile(), Lands::Enums::PlayerRaidLandPositionEnum::Top,
      ::Common::Guid::NewGuid(), true);
  ASSERT_TRUE(state) << error.value_or("");
  // Takes the settings from the finished state, because the reward is drawn later from the match's
  // own tables. Changing them here affects the calls below but not the garrisons already placed.
  auto& lands = *state->GameSettings->Lands;
  auto& tables = *lands.LandStateConversionValues;
  // Leaves T1 as the only tier with a chance. With 1 it is certain to be drawn, with 0 no tier is,
  // so both outcomes can be tested without depending on the random stream.
  const auto setAll = [&](float t1) {
    for (auto* table : {&tables.CityLevel0, &tables.CityLevel1, &tables.CityLevel2, &tables.CityLevel3,
                        &tables.CityLevel4, &tables.CityLevelOther}) {
      for (auto& [tier, p] : *table) p = tier == Tier::T1 ? t1 : 0.0f;
    }
  };
  lands.AvailableUnitsByTier->Units.Set(Tier::T1, {UnitTypeEnum::Adept});
  const auto& defender = state->Players.At(PlayerId::LandBotPlayer());
  const PlayerId raider("5A3F");  // the profile's player
  ASSERT_GT(defender->Cities.Count(), 0);
  const auto& city = *defender->Cities.begin()->second;
  // Accepts the eight tiles around the city and rejects the city's own tile: with the city at (2,
  // 2), (3, 3) passes, (2, 2) and (4, 2) do not.
  const auto near = [&](const Tile& t) {
    return std::abs(t.X - city.Position.X) <= 1 && std::abs(t.Y - city.Position.Y) <= 1 && !(t == city.Position);
  };

  setAll(1.0f);
  const auto [type, tile] = RaidGameStateInitializer::CreateRandomUnit(*state, raider, city.Id());
  EXPECT_EQ(type, UnitTypeEnum::Adept);
  EXPECT_TRUE(near(tile)) << tile.X << "," << tile.Y;
  // The tile is still empty after the call, so the method only chooses a type and a place. Putting
  // the unit on the map is left to the caller.
  EXPECT_TRUE(GameStateExtention::GetUnitsInTile(*state, tile).empty());
  // No tier for the level, or an empty tier: the default type.
  setAll(0.0f);
  EXPECT_EQ(RaidGameStateInitializer::CreateRandomUnit(*state, raider, city.Id()).first, UnitTypeEnum::Archer);
  setAll(1.0f);
  lands.AvailableUnitsByTier->Units.Set(Tier::T1, {});
  // The tier is drawn but has no units, so the type passed as the last argument comes back.
  // Warrior is used here because it differs from the Archer that CreateRandomUnit falls back to.
  EXPECT_EQ(RaidGameStateInitializer::GetRandomUnitType(*state, city.Level.Get(), *defender, UnitTypeEnum::Warrior),
            UnitTypeEnum::Warrior);
  // An id that belongs to none of the cities is an error, not a reason to return the default unit.
  EXPECT_THROW(RaidGameStateInitializer::CreateRandomUnit(*state, raider, ::Common::Guid::NewGuid()),
               std::out_of_range);
}

TEST(Raid, TierProbabilitiesActAsThresholds) {
  Torvane::Core::RandomExtension stream(47);
  Torvane::Core::MatchRandom::Scope scope(stream);
  using Tier = GameSettings::Land::LandUnitTire;
  RaidGameStateInitializer::TierTable table;
  // The shares do not equal the listed numbers. T1 gets 0.3 - 0.2 = 0.1 because T2 takes the part
  // below 0.2, and T0 gets the remaining 0.7 rather than 0.5. Editing one entry therefore also
  // shifts the share of its neighbour.
  table.Add(Tier::T0, 0.5f);
  table.Add(Tier::T1, 0.3f);
  table.Add(Tier::T2, 0.2f);
  table.Add(Tier::T3, 0.0f);
  std::map<Tier, int> seen;
  constexpr int draws = 4000;
  for (int i = 0; i < draws; ++i) ++seen[RaidGameStateInitializer::GetRandomTire(table)];
  // T2 below 0.2, T1 in [0.2, 0.3), T0 otherwise; a probability of 0 is never drawn.
  EXPECT_EQ(seen.count(Tier::T3), 0u);
  EXPECT_EQ(seen.count(Tier::None), 0u);
  // The margin is 0.03 x 4000 = 120 draws, so T2 may lie between 680 and 920. That is over four
  // standard deviations, wide enough for random spread, yet it still tells 0.1 from 0.3 for T1.
  EXPECT_NEAR(seen[Tier::T2], draws * 0.2, draws * 0.03);
  EXPECT_NEAR(seen[Tier::T1], draws * 0.1, draws * 0.03);
  EXPECT_NEAR(seen[Tier::T0], draws * 0.7, draws * 0.03);
}

}  // namespace
}  // namespace SetupTests
