#include <gtest/gtest.h>

#include <random>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "rules/combat/RangeAttackRules.h"
#include "rules/utils/CalculateLog.h"

namespace CombatTests {
namespace {

using Torvane::CoreGameLogic::CoreRules::CalculateLog;
using Torvane::CoreGameLogic::CoreRules::RangeAttack::RangeAttackReasonBlock;
using Torvane::CoreGameLogic::CoreRules::RangeAttack::RangeAttackRules;
using Torvane::Utils::Serializable::BinarySerialization;

// The other players' units in the archer's firing ring that its owner sees, column by column:
// the target tiles from a walk over every unit.
std::vector<Tile> WalkedAims(const GameState& gs, const Unit& archer) {
  std::vector<Tile> aims;
  const auto& range = *archer.RealAttribute->ManualRangedDistance;
  const Player& owner = *gs.Players.At(archer.PlayerId);
  for (std::int32_t x = 0; x < gs.Map->Width; ++x) {
    for (std::int32_t y = 0; y < gs.Map->Height; ++y) {
      const std::int32_t d = std::max(std::abs(x - archer.Position.X), std::abs(y - archer.Position.Y));
      if (d < range.Min || d > range.Max || !owner.VisibleTerritory.Contains(Tile(x, y))) continue;
      bool held = false;
      for (const auto& [id, player] : gs.Players) {
        if (player->Id == archer.PlayerId) continue;
        for (const auto& [unitId, unit] : player->Units) held = held || unit->Position == Tile(x, y);
      }
      if (held) aims.push_back(Tile(x, y));
    }
  }
  return aims;
}

// A run of shots and moves on one state, whose indexes of units by tile follow every move,
// answers as a fresh copy of the state (indexes built from its tables) on random crowds of three
// players' archers and warriors (rings from 0 or 1 to 1..3, every damage pattern, fog, wounded and
// dead units, shooters standing with enemies): each archer's target tiles as the walk over every
// unit finds them, each validation's verdict and reason, and each shot's log and damages.
TEST(RangeAttackRules, ARunOfShotsAndMovesAnswersAsAFreshCopyAndTheWalk) {
  std::mt19937 draw(23);
  const auto below = [&](int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); };
  std::size_t shots = 0, refused = 0, hits = 0;
  for (int scene = 0; scene < 30; ++scene) {
    Battlefield f;
    f.Row(UnitTypeEnum::Archer).Core->RangedManualDistance =
        std::make_shared<GameSettings::RangeEntity>(below(2), 1 + below(3));
    f.Ability(UnitTypeEnum::Archer).DamagePattern = static_cast<DamagePatternEnum>(below(4));
    f.Ability(UnitTypeEnum::Archer).CountRangeAttack = 3;
    f.Ability(UnitTypeEnum::Archer).RapidFire = true;
    std::vector<std::shared_ptr<Player>> players = {f.red, f.blue, f.AddPlayer("Green")};
    std::vector<std::shared_ptr<Unit>> archers, all;
    for (int i = 0; i < 18; ++i) {
      Player& owner = *players[static_cast<std::size_t>(below(3))];
      const bool archer = below(3) != 0;
      auto unit = f.Add(owner, archer ? UnitTypeEnum::Archer : UnitTypeEnum::Warrior, {below(8), below(8)},
                        below(10) == 0 ? 0 : 1 + below(12));
      all.push_back(unit);
      if (archer) archers.push_back(unit);
    }
    for (int i = 0; i < 12; ++i) players[static_cast<std::size_t>(below(3))]->VisibleTerritory.Remove(Tile(below(8), below(8)));
    for (int step = 0; step < 30; ++step) {
      if (below(3) == 0) all[static_cast<std::size_t>(below(static_cast<int>(all.size())))]->Position = Tile(below(8), below(8));
      auto shadow = BinarySerialization::GetCopy(f.State());
      const Unit& archer = *archers[static_cast<std::size_t>(below(static_cast<int>(archers.size())))];
      const std::string at = "scene " + std::to_string(scene) + " step " + std::to_string(step);
      // Mostly a tile it may aim at, else any tile near it.
      const TileSet aims = RangeAttackRules::GetAvailableAttackTiles(f.State(), archer);
      if (f.State().Players.At(archer.PlayerId)->Units.Get(archer.Id)->RealAttribute->Ability->DamagePattern !=
          DamagePatternEnum::None) {
        ASSERT_EQ(aims.List(), WalkedAims(f.State(), archer)) << at;
      }
      const Tile target = aims.Count() > 0 && below(5) != 0 ? aims.List()[static_cast<std::size_t>(below(aims.Count()))]
                                                             : archer.Position + Tile(below(7) - 3, below(7) - 3);
      RangeAttackReasonBlock expected = RangeAttackReasonBlock::Ok, reason = RangeAttackReasonBlock::Ok;
      const bool valid = RangeAttackRules::Validate(shadow, archer.PlayerId, archer.Id, target, expected);
      ASSERT_EQ(RangeAttackRules::Validate(f.State(), archer.PlayerId, archer.Id, target, reason), valid) << at;
      ASSERT_EQ(reason, expected) << at;
      if (!valid) {
        ++refused;
        continue;
      }
      CalculateLog shadowLog(Guid(), 1, "test"), log(Guid(), 1, "test");
      const auto want = RangeAttackRules::Attack(shadow, archer.PlayerId, archer.Id, target, &shadowLog);
      const auto actual = RangeAttackRules::Attack(f.State(), archer.PlayerId, archer.Id, target, &log);
      ASSERT_EQ(log.GetLog(), shadowLog.GetLog()) << at;
      ASSERT_EQ(actual.Damages.size(), want.Damages.size()) << at;
      for (std::size_t i = 0; i < actual.Damages.size(); ++i) {
        EXPECT_EQ(actual.Damages[i]->UnitId, want.Damages[i]->UnitId) << at;
        EXPECT_EQ(actual.Damages[i]->Damage, want.Damages[i]->Damage) << at;
      }
      ++shots;
      hits += actual.Damages.size();
    }
  }
  EXPECT_GT(shots, 200u);
  EXPECT_GT(refused, 200u);
  EXPECT_GT(hits, 200u);
}

}  // namespace
}  // namespace CombatTests
