// Lookups over a match state: players, cities, buildings and units by id and by tile.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/queries/GameStateExtention.h"
#include "model/queries/TileLookupScope.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/TileSet.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/testing/TestStateBuilder.h"

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::CoreGame;
using CoreGameEnums::BuildingTypeEnum;
using CoreGameEnums::UnitTypeEnum;
using Testing::TestStateBuilder;
using Q = GameStateExtention;

namespace {

std::string MessageOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "<no failure>";
}

}  // namespace

TEST(QueriesGameState, GetPlayerFindsByTextAndNamesAllIdsWhenMissing) {
  TestStateBuilder b(4, 4);
  auto p1 = b.AddPlayer("1B");
  b.AddPlayer("1C");
  // Ids compare by text: a PlayerId with another number but the same text finds the player.
  EXPECT_EQ(Q::GetPlayer(b.State(), PlayerId(std::optional<std::string>("1B"), 99)), p1);
  EXPECT_EQ(MessageOf([&] { Q::GetPlayer(b.State(), "1A"); }), "can't find player 1A in 1B,1C");
  EXPECT_THROW(Q::GetPlayer(b.State(), "1A"), std::out_of_range);

  TestStateBuilder empty(2, 2);
  EXPECT_EQ(MessageOf([&] { Q::GetPlayer(empty.State(), "7"); }), "can't find player 7 in ");
}

TEST(QueriesGameState, GetFreePlayerIndex) {
  struct Case {
    std::vector<int> taken;
    int maxPlayers;
    int expected;
  };
  const Case cases[] = {
      {{}, 4, 0}, {{0, 2}, 4, 1}, {{1, 0}, 4, 2}, {{0, 1, 2, 3}, 4, 0}, {{0, 1}, 2, 0}, {{3}, 4, 0},
  };
  for (const auto& c : cases) {
    TestStateBuilder b(2, 2);
    b.State().GameInfo->MaxPlayers = c.maxPlayers;
    for (std::size_t i = 0; i < c.taken.size(); ++i) b.AddPlayer(PlayerId(static_cast<int>(i) + 1))->Index = c.taken[i];
    EXPECT_EQ(Q::GetFreePlayerIndex(b.State()), c.expected) << "case with max " << c.maxPlayers;
  }
}

TEST(QueriesGameState, CityLookupsAndTheirEmptyAnswers) {
  TestStateBuilder b(8, 8);
  auto a = b.AddPlayer("A");
  auto bb = b.AddPlayer("B");
  auto capital = b.AddCity(*a, {1, 1});
  auto ruin = b.AddCity(*bb, {5, 5});
  ruin->IsDestroy.Set(true);
  auto& s = b.State();

  // A destroyed city is found by the plain lookups only.
  EXPECT_EQ(Q::GetCityInTile(s, {5, 5}), ruin);
  EXPECT_TRUE(Q::HasCityOnTile(s, {5, 5}));
  EXPECT_EQ(Q::GetCityInTileForAI(s, {5, 5}), nullptr);
  EXPECT_EQ(Q::GetPlayerCityInTile(*bb, {5, 5}), ruin);
  EXPECT_EQ(Q::GetPlayerCityInTileForAI(*bb, {5, 5}), City::None());
  EXPECT_EQ(Q::GetCityInTileForAI(s, {1, 1}), capital);

  // Empty answers: null for the state-wide lookups, City::None() for the per-player ones.
  EXPECT_EQ(Q::GetCityInTile(s, {3, 3}), nullptr);
  EXPECT_FALSE(Q::HasCityOnTile(s, {3, 3}));
  EXPECT_EQ(Q::GetPlayerCityInTile(*a, {3, 3}), City::None());
  EXPECT_EQ(Q::GetPlayerCityInTile(*a, {5, 5}), City::None());
  EXPECT_EQ(Q::GetCityForId(s, ruin->Id()), ruin);
  EXPECT_EQ(Q::GetCityForId(s, Common::Guid::NewGuid()), nullptr);

  EXPECT_EQ(Q::GetCityByCityTerritoryTile(s, "A", {2, 2}), capital);
  EXPECT_EQ(Q::GetCityByCityTerritoryTile(s, "A", {5, 5}), City::None());
  EXPECT_THROW(Q::GetCityByCityTerritoryTile(s, "Z", {1, 1}), std::out_of_range);
}

TEST(QueriesGameState, DeadUnitsAreListedOnTheTileButNotAmongTheLiving) {
  TestStateBuilder b(6, 6);
  auto a = b.AddPlayer("A");
  auto bb = b.AddPlayer("B");
  b.AddCity(*a, {1, 1});
  auto alive = b.AddUnit(*a, UnitTypeEnum::Warrior, {2, 2});
  auto dead = b.AddUnit(*a, UnitTypeEnum::Warrior, {2, 2});
  auto other = b.AddUnit(*bb, UnitTypeEnum::Archer, {4, 4});
  dead->RealAttribute->Health = 0;
  auto& s = b.State();

  EXPECT_EQ(Q::GetAllUnits(s), (std::vector<std::shared_ptr<Unit>>{alive, other}));
  EXPECT_EQ(Q::GetUnitsInTile(s, {2, 2}), (std::vector<std::shared_ptr<Unit>>{alive, dead}));
  EXPECT_TRUE(Q::GetUnitsInTile(s, {0, 0}).empty());

  Q::ClearDeadUnits(s);
  EXPECT_EQ(Q::GetUnitsInTile(s, {2, 2}), (std::vector<std::shared_ptr<Unit>>{alive}));
  EXPECT_EQ(a->StatisticsManager->LostUnits, (std::vector<Common::Guid>{dead->Id}));
  auto capital = PlayersCitiesManagment::GetCapitalCity(*a);
  EXPECT_FALSE(capital->Units.Contains(dead->Id));
  EXPECT_TRUE(capital->Units.Contains(alive->Id));
}

TEST(QueriesGameState, EnemyOnTileHonoursMovedUnitsAndCityBots) {
  TestStateBuilder b(6, 6);
  auto me = b.AddPlayer("ME");
  auto enemy = b.AddPlayer("EN", TypePlayerEnum::Bot);
  auto villages = b.AddPlayer("CB", TypePlayerEnum::CityBot);
  auto mine = b.AddUnit(*me, UnitTypeEnum::Warrior, {1, 1});
  auto moved = b.AddUnit(*enemy, UnitTypeEnum::Warrior, {1, 1});
  moved->RoundData->IsMoved = true;
  auto still = b.AddUnit(*enemy, UnitTypeEnum::Warrior, {3, 3});
  auto village = b.AddUnit(*villages, UnitTypeEnum::Warrior, {4, 4});
  b.AddUnit(*me, UnitTypeEnum::Warrior, {4, 4});
  auto& s = b.State();

  struct Case {
    Tile tile;
    bool movedTakesTile;
    bool expected;
    std::shared_ptr<Unit> unit;
  };
  const Case cases[] = {
      {{1, 1}, false, false, Unit::None()},  // the enemy moved away in this round
      {{1, 1}, true, true, moved},
      {{3, 3}, false, true, still},
      {{4, 4}, true, true, village},
      {{0, 0}, true, false, Unit::None()},
  };
  for (const auto& c : cases) {
    std::shared_ptr<Unit> found;
    EXPECT_EQ(Q::HasEnemyUnitOnTile(s, "ME", c.tile, found, c.movedTakesTile), c.expected) << c.tile.ToString();
    EXPECT_EQ(found, c.unit) << c.tile.ToString();
  }

  std::shared_ptr<Unit> found;
  // Only the asking player's own unit and a city bot's unit: not an enemy for this test.
  EXPECT_FALSE(Q::HasEnemyUnitOnTileExcludeCityBot(s, "ME", {4, 4}, found));
  EXPECT_TRUE(Q::HasEnemyUnitOnTileExcludeCityBot(s, "ME", {1, 1}, found));
  EXPECT_EQ(found, moved);
  EXPECT_FALSE(Q::HasEnemyUnitOnTileExcludeCityBot(s, "ME", {0, 0}, found));
  EXPECT_EQ(found, Unit::None());

  EXPECT_TRUE(Q::IsUnitOnMeleeBattle(s, *mine));
  EXPECT_FALSE(Q::IsUnitOnMeleeBattle(s, *still));
  EXPECT_TRUE(Q::HasUnitOnTile(s, {1, 1}, found));
  EXPECT_EQ(found, mine);
  EXPECT_FALSE(Q::HasUnitOnTile(s, {5, 5}, found));
  EXPECT_EQ(found, Unit::None());

  EXPECT_TRUE(Q::HasFriendlyUnitOnTile(s, "ME", {4, 4}));
  EXPECT_FALSE(Q::HasFriendlyUnitOnTile(s, "ME", {3, 3}));
  EXPECT_THROW(Q::HasFriendlyUnitOnTile(s, "NOBODY", {3, 3}), std::out_of_range);
}

TEST(QueriesGameState, TileOwnership) {
  TestStateBuilder b(10, 4);
  auto a = b.AddPlayer("A");
  auto bb = b.AddPlayer("B");
  b.AddCity(*a, {1, 1});
  b.AddCity(*bb, {7, 1});
  // The first owner in walk order decides a tile claimed twice.
  bb->OwnedTerritory.Add(Tile(2, 2));
  auto& s = b.State();

  struct Case {
    Tile tile;
    std::shared_ptr<Player> owner;
    bool forA;
    bool forB;
  };
  const Case cases[] = {
      {{0, 0}, a, true, false},
      {{2, 2}, a, true, false},
      {{8, 2}, bb, false, true},
      {{4, 1}, Player::None(), true, true},  // nobody's tile is everybody's own
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Q::GetPlayerByOwnerTerritory(s, c.tile), c.owner) << c.tile.ToString();
    EXPECT_EQ(Q::IsMeOrNeutralTile(s, "A", c.tile), c.forA) << c.tile.ToString();
    EXPECT_EQ(Q::IsMeOrNeutralTile(s, *bb, c.tile), c.forB) << c.tile.ToString();
  }
}

TEST(QueriesGameState, BuildingLookupsAndCells) {
  TestStateBuilder b(6, 6);
  b.EnvResource({3, 3}, Map::EnviromentResourceTypeEnum::Forest);
  auto a = b.AddPlayer("A");
  auto bb = b.AddPlayer("B");
  b.AddCity(*a, {1, 1});
  auto city = b.AddCity(*bb, {4, 4});
  auto farm = b.AddBuilding(*city, BuildingTypeEnum::Farm, {4, 5});
  auto& s = b.State();

  std::shared_ptr<Player> owner;
  EXPECT_EQ(Q::GetBuildingInTile(s, {4, 5}, owner), farm);
  EXPECT_EQ(owner, bb);
  EXPECT_EQ(Q::GetBuildingInTile(s, {4, 5}), farm);
  EXPECT_EQ(Q::GetBuildingInTile(s, {0, 0}, owner), nullptr);
  EXPECT_EQ(owner, Player::None());
  EXPECT_EQ(Q::GetBuilding(s, farm->Id, owner), farm);
  EXPECT_EQ(owner, bb);
  EXPECT_EQ(Q::GetBuilding(s, Common::Guid::NewGuid(), owner), nullptr);
  EXPECT_EQ(owner, Player::None());
  EXPECT_EQ(Q::GetBuildingTypeInTile(s, {4, 5}), BuildingTypeEnum::Farm);
  EXPECT_EQ(Q::GetBuildingTypeInTile(s, {4, 4}), BuildingTypeEnum::None);

  EXPECT_TRUE(Q::IsCellHaveEnvResourceType(s, {3, 3}, Map::EnviromentResourceTypeEnum::Forest));
  EXPECT_FALSE(Q::IsCellHaveEnvResourceType(s, {3, 2}, Map::EnviromentResourceTypeEnum::Forest));
  EXPECT_TRUE(Q::IsCellHaveEnvResourceType(s, {3, 2}, Map::EnviromentResourceTypeEnum::None));
}

namespace {

// Every tile lookup of buildings and cities on the map and a frame around it.
struct TileAnswers {
  std::vector<const Building*> buildings;
  std::vector<const Player*> owners;
  std::vector<const City*> cities, standing;
  bool operator==(const TileAnswers&) const = default;
};
TileAnswers AskEveryTile(const GameState& s) {
  TileAnswers a;
  for (int x = -2; x < 10; ++x) {
    for (int y = -2; y < 10; ++y) {
      std::shared_ptr<Player> owner;
      a.buildings.push_back(Q::GetBuildingInTile(s, {x, y}, owner).get());
      a.owners.push_back(owner.get());
      a.cities.push_back(Q::GetCityInTile(s, {x, y}).get());
      a.standing.push_back(Q::GetCityInTileForAI(s, {x, y}).get());
      EXPECT_EQ(Q::HasCityOnTile(s, {x, y}), a.cities.back() != nullptr);
    }
  }
  return a;
}

}  // namespace

// Inside a scope the lookups answer from its index exactly as the walks do: cities and buildings
// of three players stacked on shared tiles, destroyed cities, things off the map, and a second
// state with a scope of its own nested inside, and one after the other. Once the scope closes,
// changes show again; a change inside one is caught by checked builds.
TEST(QueriesGameState, TileLookupScopeAnswersAsTheWalks) {
  const auto crowd = [](TestStateBuilder& b, unsigned seed) {
    std::uint32_t next = seed;
    const auto draw = [&](int n) { return static_cast<int>((next = next * 1103515245u + 12345u) >> 16) % n; };
    std::vector<std::shared_ptr<Player>> players{b.AddPlayer("A"), b.AddPlayer("B"), b.AddPlayer("C")};
    for (int i = 0; i < 14; ++i) {
      auto city = b.AddCity(*players[static_cast<std::size_t>(draw(3))], {draw(11) - 1, draw(11) - 1}, 0);
      if (draw(4) == 0) city->IsDestroy.Set(true);
      for (int k = draw(4); k > 0; --k) b.AddBuilding(*city, BuildingTypeEnum::Port, {draw(11) - 1, draw(11) - 1});
    }
    return players;
  };
  TestStateBuilder one(8, 8), two(8, 8);
  const auto players = crowd(one, 7);
  crowd(two, 8);
  const TileAnswers walkedOne = AskEveryTile(one.State()), walkedTwo = AskEveryTile(two.State());
  ASSERT_NE(walkedOne, walkedTwo);
  {
    const TileLookupScope scope(one.State());
    EXPECT_EQ(AskEveryTile(one.State()), walkedOne);
    EXPECT_EQ(AskEveryTile(two.State()), walkedTwo);  // no scope over it: walked
    {
      const TileLookupScope inner(two.State());
      EXPECT_EQ(AskEveryTile(one.State()), walkedOne);
      EXPECT_EQ(AskEveryTile(two.State()), walkedTwo);
    }
    EXPECT_EQ(AskEveryTile(one.State()), walkedOne);
  }
  {  // A scope opened where another one was leaves nothing of the other's index behind.
    { const TileLookupScope before(two.State()); }
    const TileLookupScope after(one.State());
    EXPECT_EQ(AskEveryTile(one.State()), walkedOne);
  }
  // Scopes over a few tiles (off the map too) answer the same, covered or not: alone, inside a
  // full one and around one, and one after the other over other tiles.
  for (unsigned seed = 1; seed <= 6; ++seed) {
    std::uint32_t next = seed;
    const auto pick = [&] { return ((next = next * 1103515245u + 12345u) >> 16) % 3 == 0; };
    TileSet few;
    for (int x = -1; x < 9; ++x) {
      for (int y = -1; y < 9; ++y) {
        if (pick()) few.Add(Tile(x, y));
      }
    }
    const TileLookupScope part(one.State(), few);
    EXPECT_EQ(AskEveryTile(one.State()), walkedOne) << seed;
    {
      const TileLookupScope full(one.State());
      const TileLookupScope inner(one.State(), few);
      EXPECT_EQ(AskEveryTile(one.State()), walkedOne) << seed;
      EXPECT_EQ(AskEveryTile(two.State()), walkedTwo) << seed;
    }
    const TileLookupScope other(two.State(), few);
    EXPECT_EQ(AskEveryTile(two.State()), walkedTwo) << seed;
    EXPECT_EQ(AskEveryTile(one.State()), walkedOne) << seed;
  }
  // Two map tiles with no building at first: one gets a building after the scope closed, the
  // other inside a new one.
  std::vector<Tile> empty;
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 8; ++y) {
      if (walkedOne.buildings[static_cast<std::size_t>((x + 2) * 12 + y + 2)] == nullptr) empty.emplace_back(x, y);
    }
  }
  ASSERT_GE(empty.size(), 2u);
  auto city = players[0]->Cities.begin()->second;
  auto added = one.AddBuilding(*city, BuildingTypeEnum::Port, empty[0]);
  EXPECT_EQ(Q::GetBuildingInTile(one.State(), empty[0]), added);
  const TileLookupScope scope(one.State());
  one.AddBuilding(*city, BuildingTypeEnum::Port, empty[1]);
#ifdef NDEBUG
  EXPECT_EQ(Q::GetBuildingInTile(one.State(), empty[1]), nullptr);  // the index, as promised
#else
  EXPECT_THROW(Q::GetBuildingInTile(one.State(), empty[1]), std::logic_error);
#endif
}
