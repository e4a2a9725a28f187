#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_base/RandomExtension.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "model/queries/GameStateExtention.h"
#include "model/enums/TerrainTypeEnum.h"
#include "model/state/map/MapData.h"
#include "rules/tests/UnitScene.h"
#include "rules/units/MoveUnitRules.h"
#include "rules/units/UnitAvailablePaths.h"

namespace Torvane::CoreGameLogic::CoreRules::Testing {
namespace {

using Map::TerrainTypeEnum;
using Torvane::Utils::Serializable::BinarySerialization;
using CommonsEntity::CoreGame::GameStateExtention;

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

// A run of moves on one state, whose indexes of units by tile follow every move and every new
// round-start tile, validates every move as a fresh copy of the state does (indexes built from
// its tables): the verdict and its reason; each move sets the slots that the copy's move sets.
TEST(RunOfMoves, ValidatesAndMovesAsAFreshCopyOfTheState) {
  Core::RandomExtension r(19);
  std::size_t moved = 0, refused = 0, shared = 0;
  for (int round = 0; round < 40; ++round) {
    CrowdedRun run(r);
    for (int step = 0; step < 40; ++step) {
      if (r.GotChance(10)) {
        // A unit's round begins elsewhere behind the moves.
        const auto& unit = run.units[static_cast<std::size_t>(r.GetRandom(static_cast<std::int32_t>(run.units.size())))];
        unit->RoundData->StartRoundPosition = Tile(2 + r.GetRandom(6), 2 + r.GetRandom(6));
      }
      const auto fresh = BinarySerialization::GetCopy(run.s.b.StatePtr());
      const auto& unit = run.units[static_cast<std::size_t>(r.GetRandom(static_cast<std::int32_t>(run.units.size())))];
      const Tile target = unit->Position + Tile(r.GetRandom(7) - 3, r.GetRandom(7) - 3);
      const std::string at = "round " + std::to_string(round) + " step " + std::to_string(step);
      MoveUnitBlockReason expectedReason = MoveUnitBlockReason::Ok, reason = MoveUnitBlockReason::Ok;
      const bool expected = MoveUnitRules::ValidateMove(*fresh, unit->PlayerId, unit->Id, target, expectedReason);
      ASSERT_EQ(MoveUnitRules::ValidateMove(run.s.S(), unit->PlayerId, unit->Id, target, reason), expected) << at;
      ASSERT_EQ(reason, expectedReason) << at;
      if (!expected || unit->RoundData->IsWasPushedBack) {
        ++refused;
        continue;
      }
      shared += GameStateExtention::GetUnitsInTile(run.s.S(), target).empty() ? 0 : 1;
      MoveUnitRules::Move(run.s.S(), unit->PlayerId, unit->Id, target);
      MoveUnitRules::Move(*fresh, unit->PlayerId, unit->Id, target);
      for (const auto& [id, player] : fresh->Players) {
        for (const auto& [unitId, copy] : player->Units) {
          ASSERT_EQ(run.s.S().Players.At(id)->Units.Get(unitId)->TileUnitPosition.Get(), copy->TileUnitPosition.Get()) << at;
        }
      }
      ++moved;
    }
  }
  EXPECT_GT(moved, 200u);
  EXPECT_GT(refused, 300u);
  EXPECT_GT(shared, 25u);
}

}  // namespace
}  // namespace Torvane::CoreGameLogic::CoreRules::Testing
