#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "rules/combat/RangeAttackRules.h"
#include "rules/units/UnitsByTile.h"
#include "rules/utils/CalculateLog.h"

namespace CombatTests {
namespace {

using Torvane::CoreGameLogic::CoreRules::CalculateLog;
using Torvane::CoreGameLogic::CoreRules::UnitsByTile;
using Torvane::CoreGameLogic::CoreRules::RangeAttack::RangeAttackReasonBlock;
using Torvane::CoreGameLogic::CoreRules::RangeAttack::RangeAttackRules;
using Torvane::Utils::Serializable::BinarySerialization;

// A run of shots sharing one unit index answers as the walks over all units do, on random
// crowds of three players' archers and warriors (rings from 0 or 1 to 1..3, every damage
// pattern, fog, wounded and dead units, shooters standing with enemies): each validation's
// verdict and reason, and each shot's log and damages, against a copy of the state that is
// shot the same way without the index.
TEST(RangeAttackRules, ARunOfShotsSharingAUnitIndexAnswersAsTheWalks) {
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
    std::vector<std::shared_ptr<Unit>> archers;
    for (int i = 0; i < 18; ++i) {
      Player& owner = *players[static_cast<std::size_t>(below(3))];
      const bool archer = below(3) != 0;
      auto unit = f.Add(owner, archer ? UnitTypeEnum::Archer : UnitTypeEnum::Warrior, {below(8), below(8)},
                        below(10) == 0 ? 0 : 1 + below(12));
      if (archer) archers.push_back(unit);
    }
    for (int i = 0; i < 12; ++i) players[static_cast<std::size_t>(below(3))]->VisibleTerritory.Remove(Tile(below(8), below(8)));
    auto shadow = BinarySerialization::GetCopy(f.State());
    UnitsByTile index;
    for (int step = 0; step < 30; ++step) {
      const Unit& archer = *archers[static_cast<std::size_t>(below(static_cast<int>(archers.size())))];
      // Mostly a tile it may aim at, else any tile near it.
      const TileSet aims = RangeAttackRules::GetAvailableAttackTiles(shadow, archer);
      const Tile target = aims.Count() > 0 && below(5) != 0 ? aims.List()[static_cast<std::size_t>(below(aims.Count()))]
                                                             : archer.Position + Tile(below(7) - 3, below(7) - 3);
      const std::string at = "scene " + std::to_string(scene) + " step " + std::to_string(step);
      RangeAttackReasonBlock walked = RangeAttackReasonBlock::Ok, indexed = RangeAttackReasonBlock::Ok;
      const bool valid = RangeAttackRules::Validate(shadow, archer.PlayerId, archer.Id, target, walked);
      ASSERT_EQ(RangeAttackRules::Validate(f.State(), archer.PlayerId, archer.Id, target, indexed, &index), valid) << at;
      ASSERT_EQ(indexed, walked) << at;
      if (!valid) {
        ++refused;
        continue;
      }
      CalculateLog walkedLog(Guid(), 1, "test"), indexedLog(Guid(), 1, "test");
      const auto expected = RangeAttackRules::Attack(shadow, archer.PlayerId, archer.Id, target, &walkedLog);
      const auto actual = RangeAttackRules::Attack(f.State(), archer.PlayerId, archer.Id, target, &indexedLog, &index);
      ASSERT_EQ(indexedLog.GetLog(), walkedLog.GetLog()) << at;
      ASSERT_EQ(actual.Damages.size(), expected.Damages.size()) << at;
      for (std::size_t i = 0; i < actual.Damages.size(); ++i) {
        EXPECT_EQ(actual.Damages[i]->UnitId, expected.Damages[i]->UnitId) << at;
        EXPECT_EQ(actual.Damages[i]->Damage, expected.Damages[i]->Damage) << at;
      }
      ++shots;
      hits += actual.Damages.size();
    }
  }
  EXPECT_GT(shots, 200u);
  EXPECT_GT(refused, 200u);
  EXPECT_GT(hits, 200u);
}

// Shots trust the index only while no unit moves: checked builds catch a unit moved behind it.
TEST(RangeAttackRules, AUnitMovedBehindAKeptIndexFailsInCheckedBuilds) {
#ifdef NDEBUG
  GTEST_SKIP() << "other builds trust the index";
#endif
  Battlefield f;
  auto archer = f.Add(*f.red, UnitTypeEnum::Archer, {3, 3});
  auto enemy = f.Add(*f.blue, UnitTypeEnum::Warrior, {4, 4});
  UnitsByTile index;
  RangeAttackReasonBlock reason = RangeAttackReasonBlock::Ok;
  ASSERT_TRUE(RangeAttackRules::Validate(f.State(), f.red->Id, archer->Id, {4, 4}, reason, &index));
  enemy->Position = Tile(5, 4);
  EXPECT_THROW(RangeAttackRules::Validate(f.State(), f.red->Id, archer->Id, {5, 4}, reason, &index), std::logic_error);
}

}  // namespace
}  // namespace CombatTests
