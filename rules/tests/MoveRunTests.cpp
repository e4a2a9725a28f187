#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app_base/RandomExtension.h"
#include "model/enums/TerrainTypeEnum.h"
#include "model/state/map/MapData.h"
#include "rules/tests/UnitScene.h"
#include "rules/units/MoveUnitRules.h"
#include "rules/units/UnitAvailablePaths.h"
#include "rules/units/MoveRun.h"

namespace Torvane::CoreGameLogic::CoreRules::Testing {
namespace {

using Map::TerrainTypeEnum;

// Three players' units crowded on a few tiles of a map with water, void and roads, where the
// players own land and do not see every tile; some units started the round elsewhere, some
// have melee, a few may not move.
struct CrowdedRun {
  explicit CrowdedRun(Core::RandomExtension& r) : s(10, 10) {
    s.b.UnitKind(UnitTypeEnum::Warrior, {.Speed = 3});
    players = {s.red, s.blue, s.AddPlayer("C")};
    auto& map = *s.S().Map;
    for (std::int32_t x = 0; x < map.Width; ++x) {
      for (std::int32_t y = 0; y < map.Height; ++y) {
        const std::int32_t roll = r.GetRandom(100);
        if (roll < 6) map.MapCells.Get(x, y)->TerrainTypeCell = TerrainTypeEnum::ShallowWater;
        else if (roll < 9) map.MapCells.Get(x, y)->TerrainTypeCell = TerrainTypeEnum::Void;
        map.MapCells.Get(x, y)->HaveRoad = r.GotChance(60);
        const std::int32_t owner = r.GetRandom(5);
        if (owner < 3) players[static_cast<std::size_t>(owner)]->OwnedTerritory.Add(Tile(x, y));
        if (r.GotChance(10)) players[static_cast<std::size_t>(r.GetRandom(3))]->OwnedTerritory.Add(Tile(x, y));
        for (const auto& p : players) {
          if (r.GotChance(15)) p->VisibleTerritory.Remove(Tile(x, y));
        }
      }
    }
    // Few distinct tiles, so that units share them.
    const auto near = [&] { return Tile(2 + r.GetRandom(6), 2 + r.GetRandom(6)); };
    for (int k = 12 + r.GetRandom(14); k > 0; --k) {
      auto unit = s.Add(*players[static_cast<std::size_t>(r.GetRandom(3))], UnitTypeEnum::Warrior, near());
      unit->RealAttribute->Speed = 1 + r.GetRandom(3);
      unit->RealAttribute->MeleeDamage = r.GetRandom(3) == 0 ? 1 : 0;
      if (r.GotChance(30)) unit->RoundData->StartRoundPosition = near();
      unit->RoundData->IsBorn = r.GotChance(5);
      unit->RoundData->IsWasPushedBack = r.GotChance(5);
      units.push_back(unit);
    }
  }

  UnitScene s;
  std::vector<std::shared_ptr<Player>> players;
  std::vector<std::shared_ptr<Unit>> units;
};

// A run of moves sharing one index (moved along by each move) and one set of territory grids
// answers every validation as the walk over all units and the territories' sets do: the
// verdict, its reason and the units seen on the two tiles (in walk order); after each move the
// index holds what a new index holds.
TEST(MoveRun, ARunOfMovesValidatesAsTheWalk) {
  Core::RandomExtension r(19);
  std::size_t moved = 0, refused = 0, shared = 0;
  for (int round = 0; round < 40; ++round) {
    CrowdedRun run(r);
    MoveRun index;
    for (int step = 0; step < 40; ++step) {
      if (r.GotChance(10)) index.Clear();  // as when another handler ran: built again, reusing its lists
      const auto& unit = run.units[static_cast<std::size_t>(r.GetRandom(static_cast<std::int32_t>(run.units.size())))];
      const Tile target = unit->Position + Tile(r.GetRandom(7) - 3, r.GetRandom(7) - 3);
      const std::string at = "round " + std::to_string(round) + " step " + std::to_string(step);
      MoveUnitRules::MoveSight walked, indexed;
      MoveUnitBlockReason walkedReason = MoveUnitBlockReason::Ok, indexedReason = MoveUnitBlockReason::Ok;
      const bool expected =
          MoveUnitRules::ValidateMove(run.s.S(), unit->PlayerId, unit->Id, target, walkedReason, &walked);
      ASSERT_EQ(MoveUnitRules::ValidateMove(run.s.S(), unit->PlayerId, unit->Id, target, indexedReason, &indexed, &index),
                expected)
          << at;
      ASSERT_EQ(indexedReason, walkedReason) << at;
      ASSERT_EQ(indexed.walked, walked.walked) << at;
      ASSERT_EQ(indexed.standing, walked.standing) << at;
      if (!expected || !indexed.walked) {
        ++refused;
        continue;
      }
      shared += indexed.standing.size() > 1 ? 1 : 0;
      const Tile from = unit->Position;
      MoveUnitRules::Move(run.s.S(), unit->PlayerId, unit->Id, target, &indexed);
      ASSERT_TRUE(index.Units.Indexes(run.s.S())) << at;
      index.Units.Moved(*unit, from);
      UnitsByTile now;
      now.Build(run.s.S());
      ASSERT_TRUE(index.Units.SameAs(now)) << at;
      ++moved;
    }
  }
  EXPECT_GT(moved, 200u);
  EXPECT_GT(refused, 300u);
  EXPECT_GT(shared, 50u);
}

// A run is trusted only between the moves it is told of: a unit moved, added or begun elsewhere,
// a tile seen or owned behind its back fails the next question in checked builds.
TEST(MoveRun, ChangesBehindTheRunFailInCheckedBuilds) {
#ifdef NDEBUG
  GTEST_SKIP() << "other builds trust the index";
#endif
  enum class Breach { Moved, Added, Started, Seen, Owned, Port };
  for (const Breach breach :
       {Breach::Moved, Breach::Added, Breach::Started, Breach::Seen, Breach::Owned, Breach::Port}) {
    UnitScene s;
    s.b.UnitKind(UnitTypeEnum::Warrior, {.Speed = 2});
    s.S().Map->MapCells.Get(1, 1)->HaveRoad = true;  // road prices read who owns the tiles
    auto mover = s.Add(*s.red, UnitTypeEnum::Warrior, {1, 1});
    auto other = s.Add(*s.blue, UnitTypeEnum::Warrior, {4, 4});
    const auto city = breach == Breach::Port ? s.b.AddCity(*s.red, {0, 0}, 1) : nullptr;
    MoveRun index;
    MoveUnitBlockReason reason = MoveUnitBlockReason::Ok;
    ASSERT_TRUE(MoveUnitRules::ValidateMove(s.S(), s.red->Id, mover->Id, {2, 2}, reason, nullptr, &index));
    if (breach == Breach::Moved) other->Position = Tile(5, 5);
    if (breach == Breach::Added) s.Add(*s.blue, UnitTypeEnum::Warrior, {2, 2});
    if (breach == Breach::Started) other->RoundData->StartRoundPosition = Tile(2, 1);
    if (breach == Breach::Seen) s.red->VisibleTerritory.Remove(Tile(3, 3));
    if (breach == Breach::Owned) s.blue->OwnedTerritory.Add(Tile(0, 0));
    if (breach == Breach::Port) s.b.AddBuilding(*city, CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum::Port, {0, 1});
    EXPECT_THROW(UnitAvailablePaths().CanReach(s.S(), *mover, {2, 2}, nullptr, &index), std::logic_error)
        << static_cast<int>(breach);
  }
}

}  // namespace
}  // namespace Torvane::CoreGameLogic::CoreRules::Testing
