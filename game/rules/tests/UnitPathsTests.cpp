#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app_base/RandomExtension.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapQueries.h"
#include "model/testing/TestStateBuilder.h"
#include "rules/geometry/AroundTilesRules.h"
#include "rules/geometry/TempFoundPath.h"
#include "rules/units/UnitAvailablePaths.h"
#include "rules/utils/CalculateUtils.h"

namespace Torvane::CoreGameLogic::CoreRules {
namespace {

using namespace CommonsEntity;
using CoreGame::Tile;
using CoreGame::UnitPathTypeEnum;
using CoreGame::CoreGameEnums::TechnologyEnum;
using CoreGame::CoreGameEnums::UnitTypeEnum;
using Map::EnviromentResourceTypeEnum;
using Map::TerrainTypeEnum;
using Testing::TestStateBuilder;
using Tiles = std::vector<Tile>;
using PathReason = ReasonBlockingMoveToCell;

Tiles EndTiles(const UnitPaths& paths) {
  Tiles ends;
  for (const auto& p : paths.AvailablePaths) ends.push_back(p.EndPoint);
  return ends;
}

Tiles PathTo(const UnitPaths& paths, const Tile& t) {
  const auto* p = paths.GetPathToTile(t);
  return p == nullptr ? Tiles() : p->Path;
}

// A map, a player "A" who sees everything and a player "B"; units by kind, speed and path type.
struct Scene {
  explicit Scene(std::int32_t w = 7, std::int32_t h = 7) : b(w, h) {
    red = b.AddPlayer("A");
    blue = b.AddPlayer("B");
    red->VisibleTerritory = CalculateUtils::GetAllTilesForMap(*b.State().Map);
  }
  std::shared_ptr<CoreGame::Unit> Add(CoreGame::Player& owner, UnitTypeEnum type, const Tile& at, std::int32_t speed,
                                      UnitPathTypeEnum path = UnitPathTypeEnum::Land) {
    b.UnitKind(type, {.Speed = speed, .Path = path});
    auto unit = b.AddUnit(owner, type, at);
    unit->RoundData->StartRoundPosition = at;
    return unit;
  }
  // A one-row corridor along y = 1 between two rows of Void.
  void Corridor() {
    const std::int32_t w = b.State().Map->Width;
    b.Terrain({0, 0}, {w - 1, 0}, TerrainTypeEnum::Void).Terrain({0, 2}, {w - 1, 2}, TerrainTypeEnum::Void);
  }
  Map::Cell& Cell(const Tile& t) { return *b.State().Map->MapCells.Get(t); }
  UnitPaths Paths(const CoreGame::Unit& unit) { return UnitAvailablePaths().GetAllPathsForUnit(b.State(), unit); }

  TestStateBuilder b;
  std::shared_ptr<CoreGame::Player> red, blue;
};

// The walk as an exhaustive enumeration of step sequences, written straight from the rules:
// every candidate kept, grouped by end tile, each group sorted stably by length, straight
// candidates preferred on the start's row or column. Passability comes from the calculator
// under test, after its own query has set its lists.
UnitPaths Exhaustive(const CoreGame::GameState& gs, const CoreGame::Unit& unit, const Tile& start) {
  UnitAvailablePaths calc;
  calc.GetAllPathsForUnit(gs, unit, unit.UnitType, start);
  calc.BlockWaterTiles.clear();
  calc.BlockDeepWaterTiles.clear();
  const Map::MapData& map = *gs.Map;
  const Map::Cell& startCell = *map.MapCells.Get(start);
  const auto& owner = *gs.Players.At(unit.PlayerId);
  auto mine = [&](const Tile& t) { return CoreGame::GameStateExtention::IsMeOrNeutralTile(gs, owner, t); };
  std::vector<TempFoundPath> candidates;
  std::function<void(const TempFoundPath&, float, const Tile&)> visit = [&](const TempFoundPath& c, float budget,
                                                                               const Tile& reference) {
    const Tile t = c.EndPoint;
    PathReason reason;
    if (!calc.IsTilePassability(*unit.RealAttribute, t, budget, reason)) return;
    candidates.push_back(c);
    const Map::Cell& cell = *map.MapCells.Get(t);
    float cost = cell.EnviromentResourceType == EnviromentResourceTypeEnum::Forest ||
                         cell.EnviromentResourceType == EnviromentResourceTypeEnum::Hill
                     ? 2.0f
                     : 1.0f;
    if (startCell.HaveRoad && cell.HaveRoad && mine(reference) && mine(t)) cost = 0.75f;
    float left = budget;
    if ((CoreGame::CellExtention::IsWater(startCell) && calc.IsCoastTile(t)) ||
        (CoreGame::CellExtention::IsLand(startCell) && CoreGame::CellExtention::IsWater(cell))) {
      left = 0;
    }
    left -= cost;
    if (std::find(calc.ListStartPositionEnemyUnit.begin(), calc.ListStartPositionEnemyUnit.end(), t) !=
        calc.ListStartPositionEnemyUnit.end()) {
      left = 0;
    }
    if (left > 0) {
      AroundTilesRules::ForEachAroundTile(t.X, t.Y, 1, 1, map.Width, map.Height, [&](std::int32_t x, std::int32_t y) {
        TempFoundPath next{start, Tile(x, y), c.Path};
        next.Path.emplace_back(x, y);
        visit(next, left, Tile(x, y));
      });
    }
  };
  AroundTilesRules::ForEachAroundTile(start.X, start.Y, 1, 1, map.Width, map.Height, [&](std::int32_t x, std::int32_t y) {
    visit(TempFoundPath{start, Tile(x, y), {Tile(x, y)}}, static_cast<float>(unit.RealAttribute->Speed), start);
  });
  std::erase_if(candidates, [&](const TempFoundPath& c) { return c.EndPoint == start; });

  UnitPaths result;
  const bool stays = unit.RoundData->IsCaptureCity || unit.RoundData->IsDestroyBuilding;
  Tiles order;
  for (const auto& c : candidates) {
    if (std::find(order.begin(), order.end(), c.EndPoint) == order.end()) order.push_back(c.EndPoint);
  }
  for (const Tile& end : order) {
    if (stays) break;
    std::vector<TempFoundPath> group;
    for (const auto& c : candidates) {
      if (c.EndPoint == end) group.push_back(c);
    }
    std::stable_sort(group.begin(), group.end(),
                     [](const auto& a, const auto& b) { return TempFoundPath::PathLenghtComparer(a, b) < 0; });
    const TempFoundPath* chosen = &group.front();
    auto straight = [&](auto onLine) {
      for (const auto& c : group) {
        if (std::all_of(c.Path.begin(), c.Path.end(), onLine)) return &c;
      }
      return static_cast<const TempFoundPath*>(nullptr);
    };
    if (end.X == start.X) {
      if (const auto* s = straight([&](const Tile& t) { return t.X == start.X; })) chosen = s;
    }
    if (end.Y == start.Y) {
      if (const auto* s = straight([&](const Tile& t) { return t.Y == start.Y; })) chosen = s;
    }
    result.AvailablePaths.push_back({chosen->StartPoint, chosen->EndPoint, chosen->Path});
  }
  if (!stays && start != unit.Position) result.AvailablePaths.push_back({unit.Position, start, {start}});
  auto hint = [&](const Tiles& tiles, TechnologyEnum tech) {
    if (tiles.empty()) return;
    NoAvailableTilesItem item{tech, {}};
    for (const Tile& t : tiles) {
      if (std::find(item.Tiles.begin(), item.Tiles.end(), t) == item.Tiles.end()) item.Tiles.push_back(t);
    }
    result.NoAvailableTiles.push_back(item);
  };
  hint(calc.BlockWaterTiles, TechnologyEnum::Fishing);
  hint(calc.BlockDeepWaterTiles, TechnologyEnum::Sailing);
  return result;
}

void ExpectSame(const UnitPaths& actual, const UnitPaths& expected, const std::string& what) {
  ASSERT_EQ(actual.AvailablePaths.size(), expected.AvailablePaths.size()) << what;
  for (std::size_t i = 0; i < actual.AvailablePaths.size(); ++i) {
    const auto& a = actual.AvailablePaths[i];
    const auto& e = expected.AvailablePaths[i];
    ASSERT_EQ(a.EndPoint, e.EndPoint) << what << " #" << i;
    ASSERT_EQ(a.StartPoint, e.StartPoint) << what << " #" << i;
    ASSERT_EQ(a.Path, e.Path) << what << " to " << e.EndPoint.ToString();
  }
  ASSERT_EQ(actual.NoAvailableTiles.size(), expected.NoAvailableTiles.size()) << what;
  for (std::size_t i = 0; i < actual.NoAvailableTiles.size(); ++i) {
    EXPECT_EQ(actual.NoAvailableTiles[i].NeedTechnology, expected.NoAvailableTiles[i].NeedTechnology) << what;
    EXPECT_EQ(actual.NoAvailableTiles[i].Tiles, expected.NoAvailableTiles[i].Tiles) << what;
  }
}

// ---- the walk ----

TEST(UnitAvailablePaths, SpeedOneOnOpenGroundReachesTheEightNeighboursInRingOrder) {
  Scene s;
  auto unit = s.Add(*s.red, UnitTypeEnum::Warrior, {3, 3}, 1);
  const UnitPaths paths = s.Paths(*unit);
  EXPECT_EQ(EndTiles(paths), Tiles({{2, 2}, {2, 3}, {2, 4}, {3, 2}, {3, 4}, {4, 2}, {4, 3}, {4, 4}}));
  for (const auto& p : paths.AvailablePaths) {
    EXPECT_EQ(p.StartPoint, Tile(3, 3));
    EXPECT_EQ(p.Path, Tiles({p.EndPoint}));
  }
  EXPECT_TRUE(paths.NoAvailableTiles.empty());
}

TEST(UnitAvailablePaths, TerrainRoadsAndEnemyStartTilesInACorridor) {
  enum Owner { Nobody, Mine, Theirs };
  struct Case {
    const char* what;
    std::int32_t speed;
    EnviromentResourceTypeEnum at1;  // environment of (1, 1)
    bool roads;                      // road on every corridor tile
    bool startRoad;                  // road on the start (0, 1)
    Owner owner;                     // territory of (1, 1) .. (5, 1)
    std::int32_t enemyStartX;        // an enemy unit started the round at (x, 1); -1 none
    Tiles reached;
  };
  using E = EnviromentResourceTypeEnum;
  const std::vector<Case> cases = {
      {"forest costs two", 2, E::Forest, false, false, Nobody, -1, {{1, 1}}},
      {"one step beyond the forest", 3, E::Forest, false, false, Nobody, -1, {{1, 1}, {2, 1}}},
      {"hill costs two", 3, E::Hill, false, false, Nobody, -1, {{1, 1}, {2, 1}}},
      {"plain", 2, E::None, false, false, Nobody, -1, {{1, 1}, {2, 1}}},
      {"road in own territory", 1, E::None, true, true, Mine, -1, {{1, 1}, {2, 1}}},
      {"road beats forest", 1, E::Forest, true, true, Nobody, -1, {{1, 1}, {2, 1}}},
      {"three road steps on speed 2", 2, E::None, true, true, Nobody, -1, {{1, 1}, {2, 1}, {3, 1}}},
      {"start off the road", 1, E::None, true, false, Mine, -1, {{1, 1}}},
      {"road in enemy territory", 1, E::None, true, true, Theirs, -1, {{1, 1}}},
      {"enemy start tile ends the walk", 3, E::None, false, false, Nobody, 2, {{1, 1}, {2, 1}}},
  };
  for (const Case& c : cases) {
    Scene s(7, 3);
    s.Corridor();
    s.Cell({1, 1}).EnviromentResourceType = c.at1;
    for (std::int32_t x = 0; x < 7; ++x) s.Cell({x, 1}).HaveRoad = c.roads && (x > 0 || c.startRoad);
    if (c.owner != Nobody) {
      auto city = s.b.AddCity(c.owner == Mine ? *s.red : *s.blue, {3, 1}, 2);
      static_cast<void>(city);
    }
    if (c.enemyStartX >= 0) {
      auto enemy = s.Add(*s.blue, UnitTypeEnum::Archer, {6, 1}, 1);
      enemy->RoundData->StartRoundPosition = Tile(c.enemyStartX, 1);
    }
    auto unit = s.Add(*s.red, UnitTypeEnum::Warrior, {0, 1}, c.speed);
    const UnitPaths paths = s.Paths(*unit);
    EXPECT_EQ(EndTiles(paths), c.reached) << c.what;
    ExpectSame(paths, Exhaustive(s.b.State(), *unit, {0, 1}), c.what);
  }
}

TEST(UnitAvailablePaths, WaterPortsAndTechnologyHints) {
  // Land in columns 0..2, shallow water in 3..4, deep water in 5..6.
  auto scene = [] {
    auto s = std::make_unique<Scene>(7, 5);
    s->b.Terrain({3, 0}, {4, 4}, TerrainTypeEnum::ShallowWater).Terrain({5, 0}, {6, 4}, TerrainTypeEnum::DeepWater);
    return s;
  };
  {
    auto s = scene();
    auto unit = s->Add(*s->red, UnitTypeEnum::Warrior, {2, 2}, 2);
    const UnitPaths paths = s->Paths(*unit);
    for (const Tile& t : EndTiles(paths)) EXPECT_LT(t.X, 3) << t.ToString();
    ASSERT_EQ(paths.NoAvailableTiles.size(), 1u);
    EXPECT_EQ(paths.NoAvailableTiles[0].NeedTechnology, TechnologyEnum::Fishing);
    // Each refused water tile once, in the order first refused.
    EXPECT_EQ(paths.NoAvailableTiles[0].Tiles, Tiles({{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}}));
    ExpectSame(paths, Exhaustive(s->b.State(), *unit, {2, 2}), "no fishing");
  }
  {
    // With Fishing the water is entered and every walk ends on it.
    auto s = scene();
    s->red->Technologies.Add(TechnologyEnum::Fishing);
    auto unit = s->Add(*s->red, UnitTypeEnum::Warrior, {2, 2}, 3);
    const UnitPaths paths = s->Paths(*unit);
    EXPECT_TRUE(paths.IsExistPathToTile({3, 2}));
    EXPECT_FALSE(paths.IsExistPathToTile({4, 2}));
    EXPECT_TRUE(paths.NoAvailableTiles.empty());
    ExpectSame(paths, Exhaustive(s->b.State(), *unit, {2, 2}), "fishing");
  }
  {
    // An own port lets a land unit onto its tile without Fishing, unless an enemy stands there.
    auto s = scene();
    auto city = s->b.AddCity(*s->red, {1, 2});
    s->b.AddBuilding(*city, CoreGame::CoreGameEnums::BuildingTypeEnum::Port, {3, 2});
    auto unit = s->Add(*s->red, UnitTypeEnum::Warrior, {2, 2}, 3);
    EXPECT_EQ(PathTo(s->Paths(*unit), {3, 2}), Tiles({{3, 2}}));
    EXPECT_FALSE(s->Paths(*unit).IsExistPathToTile({4, 2}));
    s->Add(*s->blue, UnitTypeEnum::Archer, {3, 2}, 1);
    UnitAvailablePaths calc;
    EXPECT_FALSE(calc.GetAllPathsForUnit(s->b.State(), *unit).IsExistPathToTile({3, 2}));
    PathReason reason;
    EXPECT_FALSE(calc.IsTilePassability(*unit->RealAttribute, {3, 2}, 3, reason));
    EXPECT_EQ(reason, PathReason::BusyPort);
  }
  {
    // A boat on shallow water: coast tiles yes (the walk ends there), land behind them no,
    // deep water only with Sailing.
    auto s = scene();
    auto boat = s->Add(*s->red, UnitTypeEnum::Boat, {3, 2}, 3, UnitPathTypeEnum::Water);
    UnitPaths paths = s->Paths(*boat);
    EXPECT_TRUE(paths.IsExistPathToTile({2, 2}));
    EXPECT_FALSE(paths.IsExistPathToTile({1, 2}));
    EXPECT_FALSE(paths.IsExistPathToTile({5, 2}));
    ASSERT_EQ(paths.NoAvailableTiles.size(), 1u);
    EXPECT_EQ(paths.NoAvailableTiles[0].NeedTechnology, TechnologyEnum::Sailing);
    ExpectSame(paths, Exhaustive(s->b.State(), *boat, {3, 2}), "boat");
    s->red->Technologies.Add(TechnologyEnum::Sailing);
    paths = s->Paths(*boat);
    EXPECT_TRUE(paths.IsExistPathToTile({5, 2}));
    EXPECT_TRUE(paths.NoAvailableTiles.empty());
  }
}

TEST(UnitAvailablePaths, PassabilityReasonsInTheirOrder) {
  Scene s(6, 6);
  s.b.Terrain({4, 0}, {5, 5}, TerrainTypeEnum::ShallowWater).Terrain({5, 5}, TerrainTypeEnum::DeepWater);
  s.b.Terrain({0, 0}, TerrainTypeEnum::Void);
  s.Cell({1, 0}).EnviromentResourceType = EnviromentResourceTypeEnum::GreatTree;
  s.Cell({2, 0}).EnviromentResourceType = EnviromentResourceTypeEnum::Mountain;
  s.Cell({0, 5}).EnviromentResourceType = EnviromentResourceTypeEnum::Mountain;
  s.red->VisibleTerritory.Remove(Tile(0, 4));
  s.red->VisibleTerritory.Remove(Tile(0, 5));
  auto land = s.Add(*s.red, UnitTypeEnum::Warrior, {2, 2}, 2);
  s.Add(*s.red, UnitTypeEnum::Archer, {2, 3}, 1);
  auto boat = s.Add(*s.red, UnitTypeEnum::Boat, {4, 2}, 2, UnitPathTypeEnum::Water);
  auto ship = s.Add(*s.red, UnitTypeEnum::ArrowShip, {4, 3}, 2, UnitPathTypeEnum::Water);
  auto galley = s.Add(*s.red, UnitTypeEnum::Juggernaut, {4, 4}, 2, UnitPathTypeEnum::Water);
  UnitAvailablePaths calc;
  calc.GetAllPathsForUnit(s.b.State(), *land);
  calc.BlockWaterTiles.clear();
  calc.BlockDeepWaterTiles.clear();
  struct Case {
    const CoreGame::Unit* unit;
    Tile tile;
    float budget;
    PathReason expected;
  };
  const std::vector<Case> cases = {
      {land.get(), {0, 0}, 2, PathReason::VoidCell},
      {land.get(), {1, 0}, 2, PathReason::GreatTreeCell},
      {land.get(), {2, 0}, 2, PathReason::Mountain},
      {land.get(), {0, 5}, 2, PathReason::Mountain},  // the terrain tests come before sight
      {land.get(), {0, 4}, 2, PathReason::InvisibleTerritory},
      {land.get(), {2, 3}, 0, PathReason::BlockTileMeUnit},
      {land.get(), {2, 3}, 0.25f, PathReason::None},  // with budget left own units never block
      {land.get(), {4, 1}, 2, PathReason::WaterCell},
      {boat.get(), {3, 2}, 2, PathReason::None},     // coast
      {boat.get(), {2, 2}, 2, PathReason::NotCoast},
      {boat.get(), {5, 5}, 2, PathReason::DeepWaterCell},
      {ship.get(), {3, 2}, 2, PathReason::ArrowShipNotPirate},
      {galley.get(), {3, 2}, 2, PathReason::WaterUnitCanGetOut},
      {galley.get(), {4, 0}, 2, PathReason::None},
  };
  for (const Case& c : cases) {
    PathReason reason = PathReason::BlockTile;
    const bool pass = calc.IsTilePassability(*c.unit->RealAttribute, c.tile, c.budget, reason);
    EXPECT_EQ(reason, c.expected) << c.tile.ToString() << " " << Common::IO::Serialize::EnumName(c.unit->UnitType);
    EXPECT_EQ(pass, c.expected == PathReason::None) << c.tile.ToString();
  }
  // One entry per refusal from the public test.
  EXPECT_EQ(calc.BlockWaterTiles, Tiles({{4, 1}}));
  EXPECT_EQ(calc.BlockDeepWaterTiles, Tiles({{5, 5}}));
  // Pirates: the arrow ship may land, and a land pirate may take to the water.
  ship->RealAttribute->Ability->IsPirateB = true;
  land->RealAttribute->Ability->IsPirateA = true;
  PathReason reason;
  EXPECT_TRUE(calc.IsTilePassability(*ship->RealAttribute, {3, 2}, 2, reason));
  EXPECT_TRUE(calc.IsTilePassability(*land->RealAttribute, {4, 1}, 2, reason));
  EXPECT_FALSE(calc.IsTilePassability(*boat->RealAttribute, {5, 5}, 2, reason));
}

TEST(UnitAvailablePaths, UnitsThatMayNotMove) {
  Scene s;
  auto unit = s.Add(*s.red, UnitTypeEnum::Warrior, {3, 3}, 2);
  unit->RoundData->IsMoved = true;
  EXPECT_TRUE(s.Paths(*unit).AvailablePaths.empty());
  unit->RoundData->IsMoved = false;
  unit->RoundData->IsBorn = true;
  EXPECT_TRUE(s.Paths(*unit).AvailablePaths.empty());
  unit->RoundData->IsBorn = false;
  EXPECT_FALSE(s.Paths(*unit).AvailablePaths.empty());

  // Two units on a tile, one with melee damage: both locked, whoever owns them.
  auto other = s.Add(*s.blue, UnitTypeEnum::Archer, {3, 3}, 2);
  EXPECT_TRUE(UnitAvailablePaths::IsUnitLockInFight(s.b.State(), *unit));
  EXPECT_TRUE(s.Paths(*unit).AvailablePaths.empty());
  EXPECT_TRUE(UnitAvailablePaths().GetAllPathsForUnit(s.b.State(), *other, other->UnitType, other->Position).AvailablePaths.empty());
  // Without melee damage on the tile nobody is locked; a unit that moved is never locked.
  unit->RealAttribute->MeleeDamage = 0;
  other->RealAttribute->MeleeDamage = 0;
  EXPECT_FALSE(UnitAvailablePaths::IsUnitLockInFight(s.b.State(), *unit));
  other->RealAttribute->MeleeDamage = 3;
  unit->RoundData->IsMoved = true;
  EXPECT_FALSE(UnitAvailablePaths::IsUnitLockInFight(s.b.State(), *unit));
}

TEST(UnitAvailablePaths, CaptureKeepsTheHintsAndBotsGetTheWayBack) {
  Scene s(7, 5);
  s.b.Terrain({4, 0}, {6, 4}, TerrainTypeEnum::ShallowWater);
  auto unit = s.Add(*s.red, UnitTypeEnum::Warrior, {3, 2}, 1);
  unit->RoundData->IsCaptureCity = true;
  UnitPaths paths = s.Paths(*unit);
  EXPECT_TRUE(paths.AvailablePaths.empty());
  ASSERT_EQ(paths.NoAvailableTiles.size(), 1u);
  EXPECT_EQ(paths.NoAvailableTiles[0].Tiles, Tiles({{4, 1}, {4, 2}, {4, 3}}));
  unit->RoundData->IsCaptureCity = false;

  // Planned from the round-start tile (2, 2) while the unit stands on (3, 2).
  paths = UnitAvailablePaths().GetAllPathsForUnit(s.b.State(), *unit, unit->UnitType, {2, 2});
  ASSERT_FALSE(paths.AvailablePaths.empty());
  const auto& back = paths.AvailablePaths.back();
  EXPECT_EQ(back.StartPoint, Tile(3, 2));
  EXPECT_EQ(back.EndPoint, Tile(2, 2));
  EXPECT_EQ(back.Path, Tiles({{2, 2}}));
  EXPECT_EQ(paths.AvailablePaths.front().StartPoint, Tile(2, 2));
}

TEST(UnitAvailablePaths, InvisibleTilesAreNeverReached) {
  Scene s;
  s.red->VisibleTerritory = AroundTilesRules::GetAroundTiles({3, 3}, GameSettings::RangeEntity(0, 1), *s.b.State().Map);
  auto unit = s.Add(*s.red, UnitTypeEnum::Warrior, {3, 3}, 3);
  const Tiles ends = EndTiles(s.Paths(*unit));
  EXPECT_EQ(ends.size(), 8u);
  for (const Tile& t : ends) EXPECT_TRUE(s.red->VisibleTerritory.Contains(t)) << t.ToString();
}

TEST(UnitAvailablePaths, StraightMovesFollowTheLine) {
  Scene s(5, 5);
  auto unit = s.Add(*s.red, UnitTypeEnum::Warrior, {2, 2}, 3);
  const UnitPaths paths = s.Paths(*unit);
  // The walk meets (2, 4) first through (1, 3), but a column move is drawn along the column.
  EXPECT_EQ(PathTo(paths, {2, 4}), Tiles({{2, 3}, {2, 4}}));
  EXPECT_EQ(PathTo(paths, {4, 2}), Tiles({{3, 2}, {4, 2}}));
  EXPECT_EQ(PathTo(paths, {3, 4}), Tiles({{2, 3}, {3, 4}}));
  ExpectSame(paths, Exhaustive(s.b.State(), *unit, {2, 2}), "open 5 x 5");
}

// Road prices where two territories meet (the first owner in player order decides), with
// territories both small and large against the searched window.
TEST(UnitAvailablePaths, RoadPricesAtATerritoryBorder) {
  for (const std::int32_t speed : {1, 2}) {
    Scene s(40, 9);
    for (auto& cell : s.b.State().Map->MapCells.MapTile) cell->HaveRoad = true;
    s.b.AddCity(*s.red, {10, 4}, 12);   // x 0..22
    s.b.AddCity(*s.blue, {30, 4}, 12);  // x 18..39: 18..22 stay red
    auto unit = s.Add(*s.red, UnitTypeEnum::Warrior, {22, 4}, speed);
    const UnitPaths paths = s.Paths(*unit);
    // Into red road tiles at 0.75 a step; the first blue tile costs a full point.
    EXPECT_TRUE(paths.IsExistPathToTile({20, 4})) << speed;
    EXPECT_EQ(paths.IsExistPathToTile({24, 4}), speed == 2) << speed;
    ExpectSame(paths, Exhaustive(s.b.State(), *unit, {22, 4}), "speed " + std::to_string(speed));
  }
}

// Mixed random scenes against the exhaustive walk: same end tiles in the same order, same
// paths and the same hints.
// Water, void, forests, hills, mountains and roads at random over the whole map.
void RandomTerrain(Scene& s, Core::RandomExtension& r) {
  using E = EnviromentResourceTypeEnum;
  const auto& map = *s.b.State().Map;
  for (std::int32_t x = 0; x < map.Width; ++x) {
    for (std::int32_t y = 0; y < map.Height; ++y) {
      auto& cell = s.Cell({x, y});
      const std::int32_t roll = r.GetRandom(100);
      if (roll < 8) cell.TerrainTypeCell = TerrainTypeEnum::ShallowWater;
      else if (roll < 11) cell.TerrainTypeCell = TerrainTypeEnum::DeepWater;
      else if (roll < 13) cell.TerrainTypeCell = TerrainTypeEnum::Void;
      const std::int32_t env = r.GetRandom(100);
      if (env < 15) cell.EnviromentResourceType = E::Forest;
      else if (env < 22) cell.EnviromentResourceType = E::Hill;
      else if (env < 25) cell.EnviromentResourceType = E::Mountain;
      cell.HaveRoad = r.GetRandom(100) < 55;
    }
  }
}

TEST(UnitAvailablePaths, PrunedWalkMatchesTheExhaustiveWalk) {
  Core::RandomExtension r(77);
  using E = EnviromentResourceTypeEnum;
  for (int round = 0; round < 60; ++round) {
    Scene s(9, 9);
    RandomTerrain(s, r);
    if (r.GotChance(60)) s.b.AddCity(*s.red, {4, 4}, 2);
    if (r.GotChance(50)) s.b.AddCity(*s.blue, {7, 2}, 1);
    if (r.GotChance(40)) s.red->Technologies.Add(TechnologyEnum::Fishing);
    auto anywhere = [&] {
      const std::int32_t x = r.GetRandom(9);
      return Tile(x, r.GetRandom(9));
    };
    if (r.GotChance(20)) s.red->VisibleTerritory.Remove(anywhere());
    if (r.GotChance(50)) s.Add(*s.blue, UnitTypeEnum::Archer, anywhere(), 1);
    if (r.GotChance(50)) s.Add(*s.red, UnitTypeEnum::Guard, anywhere(), 1)->RoundData->IsMoved = true;
    const bool water = r.GotChance(20);
    const Tile at(4, 4);
    s.b.Terrain(at, water ? TerrainTypeEnum::ShallowWater : TerrainTypeEnum::Grassland);
    s.Cell(at).EnviromentResourceType = E::None;
    if (r.GotChance(70)) s.Cell(at).HaveRoad = true;
    const std::int32_t speed = r.GetRandom(4);  // 0 to 3
    auto unit = water ? s.Add(*s.red, UnitTypeEnum::Boat, at, speed, UnitPathTypeEnum::Water)
                      : s.Add(*s.red, UnitTypeEnum::Warrior, at, speed);
    ExpectSame(s.Paths(*unit), Exhaustive(s.b.State(), *unit, at), "round " + std::to_string(round));
  }
}

// The search that stops at one tile answers as the full search's path list, on random boards
// crowded with three players' units: every tile of the map (the start and tiles out of reach
// included) for every unit, units that may not move, locked in a fight, that captured a city,
// boats, roads across territories, ports, enemy round-start tiles and fog. Calculators that keep
// the other players' units give the paths new ones give on the same boards, and the end-tiles
// query the ends of the paths.
TEST(UnitAvailablePaths, CanReachAnswersAsTheFullSearch) {
  Core::RandomExtension r(31);
  std::size_t reached = 0, unreached = 0;
  for (int round = 0; round < 40; ++round) {
    Scene s(12, 12);
    RandomTerrain(s, r);
    auto green = s.b.AddPlayer("C");
    auto anywhere = [&] {
      const std::int32_t x = r.GetRandom(12);
      return Tile(x, r.GetRandom(12));
    };
    std::vector<std::shared_ptr<CoreGame::Player>> players = {s.red, s.blue, green};
    for (const auto& p : players) {
      if (p != s.red) p->VisibleTerritory = CalculateUtils::GetAllTilesForMap(*s.b.State().Map);
      for (int k = r.GetRandom(4); k > 0; --k) p->VisibleTerritory.Remove(anywhere());
      if (r.GotChance(70)) {
        auto city = s.b.AddCity(*p, anywhere(), 1 + r.GetRandom(2));
        if (r.GotChance(50)) s.b.AddBuilding(*city, CoreGame::CoreGameEnums::BuildingTypeEnum::Port, anywhere());
      }
      if (r.GotChance(40)) p->Technologies.Add(TechnologyEnum::Fishing);
      if (r.GotChance(20)) p->Technologies.Add(TechnologyEnum::Sailing);
    }
    std::vector<std::shared_ptr<CoreGame::Unit>> units;
    for (int k = 6 + r.GetRandom(8); k > 0; --k) {
      auto& owner = *players[static_cast<std::size_t>(r.GetRandom(3))];
      const Tile at = anywhere();
      const bool boat = CoreGame::CellExtention::IsWater(s.Cell(at)) && r.GotChance(70);
      auto unit = boat ? s.Add(owner, UnitTypeEnum::Boat, at, r.GetRandom(5), UnitPathTypeEnum::Water)
                       : s.Add(owner, UnitTypeEnum::Warrior, at, r.GetRandom(5));
      unit->RealAttribute->MeleeDamage = r.GetRandom(2);
      if (r.GotChance(30)) unit->RoundData->StartRoundPosition = anywhere();
      auto& round = *unit->RoundData;
      const std::int32_t flag = r.GetRandom(20);
      round.IsMoved = flag == 0;
      round.IsBorn = flag == 1;
      round.IsCaptureCity = flag == 2;
      round.IsDestroyBuilding = flag == 3;
      units.push_back(unit);
    }
    const auto& gs = s.b.State();
    // One calculator per player, asked about its units in turn, answers as new ones.
    std::vector<UnitAvailablePaths> kept(players.size());
    for (const auto& unit : units) {
      const UnitPaths paths = UnitAvailablePaths().GetAllPathsForUnit(gs, *unit);
      auto& keeping = kept[static_cast<std::size_t>(
          std::find(players.begin(), players.end(), gs.Players.At(unit->PlayerId)) - players.begin())];
      keeping.BlockWaterTiles.clear();  // the refusals gather over a calculator's queries
      keeping.BlockDeepWaterTiles.clear();
      ExpectSame(keeping.GetAllPathsForUnit(gs, *unit, unit->UnitType, unit->Position),
                 UnitAvailablePaths().GetAllPathsForUnit(gs, *unit, unit->UnitType, unit->Position),
                 "kept, round " + std::to_string(round));
      // The end-tiles query gives the paths' ends and the same refusals, kept or new, from the
      // unit's tile and from its round-start tile (the bots' start).
      for (const Tile& from : {Tile(unit->Position), Tile(unit->RoundData->StartRoundPosition)}) {
        UnitAvailablePaths full, ends;
        const Tiles expected = EndTiles(full.GetAllPathsForUnit(gs, *unit, unit->UnitType, from));
        ASSERT_EQ(ends.ReachableEndTiles(gs, *unit, from), expected) << "round " << round << " from " << from.ToString();
        EXPECT_EQ(ends.BlockWaterTiles, full.BlockWaterTiles) << "round " << round;
        EXPECT_EQ(ends.BlockDeepWaterTiles, full.BlockDeepWaterTiles) << "round " << round;
        ASSERT_EQ(keeping.ReachableEndTiles(gs, *unit, from), expected) << "kept, round " << round;
      }
      for (std::int32_t x = -1; x <= 12; ++x) {
        for (std::int32_t y = -1; y <= 12; ++y) {
          const bool expected = paths.IsExistPathToTile(Tile(x, y));
          ASSERT_EQ(UnitAvailablePaths().CanReach(gs, *unit, Tile(x, y)), expected)
              << "round " << round << " unit at " << unit->Position.ToString() << " to " << Tile(x, y).ToString();
          ++(expected ? reached : unreached);
        }
      }
    }
  }
  EXPECT_GT(reached, 1000u);
  EXPECT_GT(unreached, 1000u);
}

}  // namespace
}  // namespace Torvane::CoreGameLogic::CoreRules

namespace Torvane::CoreGameLogic::CoreRules {
namespace {

// One calculator asked a run of queries for one player's units answers as new calculators do,
// while units of both players move, round-start tiles change and territories grow between the
// queries: ends, paths, units locked in a fight with another player's unit (by its melee), enemy
// start tiles that end a walk, and road prices by who owns each tile. Nothing of an earlier query
// lingers in the next.
TEST(UnitAvailablePaths, OneCalculatorAnswersARunOfQueriesAsNewOnes) {
  Scene s(9, 9);
  std::vector<std::shared_ptr<CoreGame::Unit>> mine;
  for (const Tile at : {Tile(1, 1), Tile(4, 4), Tile(6, 2), Tile(2, 7), Tile(7, 7)}) {
    mine.push_back(s.Add(*s.red, UnitTypeEnum::Warrior, at, 2));
  }
  mine[1]->RealAttribute->MeleeDamage = 0;  // locked only by the melee of the archer beside it
  auto archer = s.Add(*s.blue, UnitTypeEnum::Archer, {4, 4}, 2);
  archer->RealAttribute->MeleeDamage = 1;
  auto walker = s.Add(*s.blue, UnitTypeEnum::Warrior, {6, 4}, 2);
  walker->RoundData->StartRoundPosition = Tile(5, 2);  // ends walks there
  s.Add(*s.blue, UnitTypeEnum::Warrior, {2, 6}, 2)->RealAttribute->MeleeDamage = 0;
  // Roads everywhere and two territories: road prices depend on who owns each tile.
  for (std::int32_t x = 0; x < 9; ++x) {
    for (std::int32_t y = 0; y < 9; ++y) s.Cell({x, y}).HaveRoad = (x * 3 + y) % 5 != 0;
  }
  s.b.AddCity(*s.red, {2, 2}, 1);
  s.b.AddCity(*s.blue, {6, 5}, 2);
  UnitAvailablePaths calc;
  const Tile moves[] = {{1, 2}, {5, 5}, {6, 3}, {3, 6}, {8, 8}, {2, 2}, {5, 1}, {2, 6}};
  std::size_t locked = 0;
  for (std::size_t i = 0; i < 24; ++i) {
    auto& unit = *mine[i % mine.size()];
    calc.BlockWaterTiles.clear();
    calc.BlockDeepWaterTiles.clear();
    const auto answer = calc.GetAllPathsForUnit(s.b.State(), unit, unit.UnitType, unit.Position);
    const auto fresh = UnitAvailablePaths().GetAllPathsForUnit(s.b.State(), unit, unit.UnitType, unit.Position);
    ASSERT_EQ(EndTiles(answer), EndTiles(fresh)) << "query " << i;
    for (const auto& p : fresh.AvailablePaths) EXPECT_EQ(PathTo(answer, p.EndPoint), p.Path) << "query " << i;
    ASSERT_EQ(calc.ReachableEndTiles(s.b.State(), unit, unit.Position), EndTiles(fresh)) << "query " << i;
    if (i == 1) EXPECT_TRUE(answer.AvailablePaths.empty());  // beside the archer
    locked += answer.AvailablePaths.empty() ? 1 : 0;
    if (i % 3 == 2) unit.Position = moves[i % 8];  // the player's own move
    if (i % 4 == 1) walker->Position = moves[(i + 3) % 8];
    if (i % 5 == 3) walker->RoundData->StartRoundPosition = moves[(i + 5) % 8];
    if (i % 6 == 4) s.blue->OwnedTerritory.Add(unit.Position + Tile(0, 3));
    if (i == 9) archer->Position = mine[0]->Position;  // locks the next query of that unit
  }
  EXPECT_GE(locked, 2u);
}

}  // namespace
}  // namespace Torvane::CoreGameLogic::CoreRules
