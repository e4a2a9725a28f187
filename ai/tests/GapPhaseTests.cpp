/*
 * Checks on small scenes which units fire in the gap phase, in what order and at which tile.
 * GapScene adds a rival and reduces a run to pairs of unit id and target tile, so one comparison
 * covers shooters, targets and order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AiScene.h"
#include "ai/AiPlayer.h"
#include "ai/core/AiGapPhase.h"
#include "model/intents/items/RangeAttackIntent.h"
#include "model/settings/UnitAttribute.h"

namespace AiTests {
namespace {

using Torvane::CoreGameLogic::AILogic::AiPlayer;
using Torvane::CoreGameLogic::AILogic::Core::AiGapPhase;
using Shot = std::pair<Common::Guid, Tile>;

struct GapScene : AiScene {
  std::shared_ptr<Player> rival = AddPlayer("Rival");

  // Makes a new phase on each call, so a test can change the scene and ask again.
  std::vector<Shot> Shots() {
    AiPlayer memory;
    memory.Player = bot;
    std::vector<Shot> out;
    for (const auto& intent : AiGapPhase(State(), memory).DoGapPhase()) {
      // The cast to a reference throws on any other kind of intent, which fails the test.
      const auto& shot = dynamic_cast<const Intents::Items::RangeAttackIntent&>(*intent);
      EXPECT_EQ(shot.PlayerId, PlayerId());  // the turn engine stamps the sender
      out.emplace_back(shot.UnitId, shot.TargetTile);
    }
    return out;
  }
  // Damage and the Champions group are set directly because they are what the firing order depends
  // on here.
  std::shared_ptr<Unit> Archer(Tile at, int damage, bool leader = false) {
    auto u = Add(*bot, UnitTypeEnum::Archer, at);
    u->RealAttribute->ManualRangedDamage = damage;
    if (leader) u->RealAttribute->UnitGroup = CoreGameEnums::UnitGroupEnum::Champions;
    return u;
  }
};

TEST(AiGapPhase, NoShotsWithoutRangedUnitsOrTargets) {
  GapScene s;
  s.Add(*s.bot, UnitTypeEnum::Warrior, {4, 4});
  s.Add(*s.rival, UnitTypeEnum::Warrior, {4, 5});
  EXPECT_TRUE(s.Shots().empty());
  // The rival at (4,5) is 5 tiles away, counting the larger offset.
  s.Archer({0, 0}, 4);  // the rival stands out of its reach
  EXPECT_TRUE(s.Shots().empty());
}

TEST(AiGapPhase, LeadersFirstThenTheWeakestShooterInTableOrder) {
  GapScene s;
  s.Add(*s.rival, UnitTypeEnum::Warrior, {5, 5});
  // All four archers stand 2 tiles from the rival, so only the sort decides the order. The
  // strongest is added before the weak ones to show that table order alone does not.
  const auto strong = s.Archer({5, 3}, 6);
  const auto weakA = s.Archer({3, 5}, 2);
  const auto leader = s.Archer({7, 5}, 9, true);
  const auto weakB = s.Archer({5, 7}, 2);
  const Tile t(5, 5);
  EXPECT_EQ(s.Shots(), (std::vector<Shot>{{leader->Id, t}, {weakA->Id, t}, {weakB->Id, t}, {strong->Id, t}}));
}

TEST(AiGapPhase, AnEnemyOnTheOwnCapitalIsShotFirstAndEveryShotCounts) {
  GapScene s;
  s.b.AddCity(*s.bot, {5, 5});
  // Both rivals are 1 tile from the archer at (4,4), so distance cannot explain the choice of
  // (5,5).
  s.Add(*s.rival, UnitTypeEnum::Warrior, {3, 3});  // first in ring order
  s.Add(*s.rival, UnitTypeEnum::Warrior, {5, 5});
  auto& ability = *s.b.Settings().Units->Settings.At(UnitTypeEnum::Archer)->InitSettings[0]->Ability;
  ability.Barrage = true;
  // Two shots are expected as two equal pairs, both on the capital.
  ability.CountRangeAttack = 2;
  const auto archer = s.Archer({4, 4}, 4);
  EXPECT_EQ(s.Shots(), (std::vector<Shot>{{archer->Id, {5, 5}}, {archer->Id, {5, 5}}}));
}

TEST(AiGapPhase, AUnitInAMeleeBattleHoldsItsFire) {
  GapScene s;
  s.Add(*s.rival, UnitTypeEnum::Warrior, {4, 5});
  const auto engaged = s.Archer({4, 4}, 4);
  // Shares the tile of the engaged archer, which still has (4,5) at distance 1: its silence comes
  // from the battle, not from a lack of targets.
  s.Add(*s.rival, UnitTypeEnum::Warrior, {4, 4});
  const auto free = s.Archer({4, 7}, 5);  // sees (4, 5) only
  EXPECT_EQ(s.Shots(), (std::vector<Shot>{{free->Id, {4, 5}}}));
  (void)engaged;
}

}  // namespace
}  // namespace AiTests
