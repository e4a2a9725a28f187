/*
 * Pins down the wild swing rules on small boards: who may swing, whom a swing hits and in what
 * order, and what a swing changes beyond health. The shared field gives the Berserker the ability,
 * and the tests place units around one, then either ask the eligibility check or run Apply and
 * read the returned events. Apply changes the units and players of the state it is given, so the
 * checks after it read those same objects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CombatFixture.h"
#include "model/phase_events/items/WildSwingDamage.h"
#include "model/phase_events/items/WildSwingPhaseEvent.h"
#include "rules/combat/WildSwingAbility.h"
#include "rules/utils/CalculateLog.h"

namespace CombatTests {
namespace {

using Torvane::CoreGameLogic::CoreRules::CalculateLog;
using Torvane::CoreGameLogic::CoreRules::Abilities::WildSwingAbility;

// The 4 damage set here carries the later expectations: it is the amount of each hit and decides
// which of the weakened targets die.
struct SwingField : Battlefield {
  SwingField() {
    b.UnitKind(UnitTypeEnum::Berserker);
    Ability(UnitTypeEnum::Berserker).WildSwing = true;
    Ability(UnitTypeEnum::Berserker).WildSwingAdjacentDamage = 4;
  }
};

TEST(WildSwingAbility, SwingsOnlyAloneAndNextToAnEnemy) {
  SwingField f;
  auto swinger = f.Add(*f.red, UnitTypeEnum::Berserker, {3, 3});
  f.Add(*f.red, UnitTypeEnum::Warrior, {4, 3});
  EXPECT_FALSE(WildSwingAbility::IsUnitCanWildSwing(f.State(), *swinger));  // own neighbours only
  auto enemy = f.Add(*f.blue, UnitTypeEnum::Warrior, {2, 4});               // diagonal enemy
  EXPECT_TRUE(WildSwingAbility::IsUnitCanWildSwing(f.State(), *swinger));
  auto partner = f.Add(*f.red, UnitTypeEnum::Warrior, {3, 3});  // not alone any more
  EXPECT_FALSE(WildSwingAbility::IsUnitCanWildSwing(f.State(), *swinger));
  // Writing the position is enough to make the swinger alone again, so the check goes by where
  // units stand at the moment of the call.
  partner->Position = Tile(0, 0);
  enemy->RealAttribute->Health = -3;  // health is not looked at
  swinger->RealAttribute->Health = 0;
  EXPECT_TRUE(WildSwingAbility::IsUnitCanWildSwing(f.State(), *swinger));
  // Stands alone beside the enemy at (2, 4) and still may not swing, because the Warrior type was
  // not given the ability.
  auto plain = f.Add(*f.red, UnitTypeEnum::Warrior, {1, 4});
  EXPECT_FALSE(WildSwingAbility::IsUnitCanWildSwing(f.State(), *plain));
}

TEST(WildSwingAbility, OneEventPerSwingerWithHitsInRingOrder) {
  SwingField f;
  auto swinger = f.Add(*f.red, UnitTypeEnum::Berserker, {3, 3});
  auto east = f.Add(*f.blue, UnitTypeEnum::Warrior, {4, 3});
  auto westEnemy = f.Add(*f.blue, UnitTypeEnum::Warrior, {2, 2});
  auto westOwn = f.Add(*f.red, UnitTypeEnum::Warrior, {2, 2});   // shares the enemy's tile: hit too
  auto ownAlone = f.Add(*f.red, UnitTypeEnum::Warrior, {3, 4});  // a tile of own units only
  CalculateLog log(Guid(), 1, "test");
  const auto events = WildSwingAbility::Apply(f.State(), &log);
  // The enemy at (2, 2) shares its tile, so it does not swing itself; nor does anyone else.
  ASSERT_EQ(events.size(), 1u);
  const auto& event = *events[0];
  EXPECT_EQ(event.UnitId, swinger->Id);
  EXPECT_EQ(event.PlayerId, f.red->Id);
  ASSERT_TRUE(event.Damages.has_value());
  std::vector<Guid> hit;
  for (const auto& d : *event.Damages) {
    hit.push_back(d->UnitId);
    EXPECT_EQ(d->Damage, 4);
  }
  // The tile (2, 2) comes before (4, 3) although the unit on (4, 3) was placed first, and on (2,
  // 2) red's unit precedes blue's although it was added later.
  EXPECT_EQ(hit, (std::vector<Guid>{westOwn->Id, westEnemy->Id, east->Id}));  // players in table order
  // A neighbouring tile without an enemy is not struck, even though friendly fire is on here.
  EXPECT_EQ(ownAlone->RealAttribute->Health, 10);
  EXPECT_EQ(swinger->RoundData->RangeAttackCount, 0);
  EXPECT_TRUE(swinger->RoundData->IsTakingPartWildSwing);
  EXPECT_TRUE(swinger->RoundData->IsTakingPartInRangedBattle);
  EXPECT_TRUE(east->RoundData->IsTakingDamageInRangedBattle);
  const std::string text = log.GetLog();
  EXPECT_NE(text.find("#Calculate WildSwingAbility\n\tWildSwingAbility count unit 1\n\tStart unit calculate\n"),
            std::string::npos);

  // With friendly fire avoided the own unit on the enemy's tile is spared.
  SwingField g;
  g.Ability(UnitTypeEnum::Berserker).AvoidFriendlyFire = true;
  g.Add(*g.red, UnitTypeEnum::Berserker, {3, 3});
  g.Add(*g.blue, UnitTypeEnum::Warrior, {2, 2});
  auto spared = g.Add(*g.red, UnitTypeEnum::Warrior, {2, 2});
  const auto careful = WildSwingAbility::Apply(g.State(), nullptr);
  ASSERT_EQ(careful.size(), 1u);
  // The same shared tile gave two hits above; now blue's Warrior is the one target left.
  EXPECT_EQ(careful[0]->Damages->size(), 1u);
  EXPECT_EQ(spared->RealAttribute->Health, 10);
}

TEST(WildSwingAbility, KillsPayTheCoinAbility) {
  SwingField f;
  auto& a = f.Ability(UnitTypeEnum::Berserker);
  a.StealCoinsPerKill = true;
  a.CountStealCoinsPerKill = 2;
  f.Add(*f.red, UnitTypeEnum::Berserker, {3, 3});
  // The last argument is the health: against 4 damage the units with 3 and 4 die and the one with
  // 5 keeps 1, so damage equal to health counts as a kill.
  f.Add(*f.blue, UnitTypeEnum::Warrior, {4, 4}, 3);
  f.Add(*f.blue, UnitTypeEnum::Warrior, {2, 4}, 4);
  f.Add(*f.blue, UnitTypeEnum::Warrior, {2, 3}, 5);
  WildSwingAbility::Apply(f.State(), nullptr);
  EXPECT_EQ(f.red->Coins.GetValue(), 4);  // two kills of 2 coins
  EXPECT_EQ(f.blue->Coins.GetValue(), 0);
}

}  // namespace
}  // namespace CombatTests
