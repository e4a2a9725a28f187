#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "AiScene.h"
#include "ai/AiContoroller.h"
#include "ai/core/AiGapPhase.h"
#include "ai/core/UnchangedStateCheck.h"
#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "model/intents/items/RangeAttackIntent.h"
#include "model/settings/RangeEntity.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/game/WorkingCopy.h"
#include "rules/combat/RangeAttackRules.h"

namespace AiTests {
namespace {

using Torvane::CoreGameLogic::AILogic::AiContoroller;
using Torvane::CoreGameLogic::AILogic::Core::AiGapPhase;
using Torvane::CoreGameLogic::AILogic::Core::IntentList;
using Torvane::CoreGameLogic::AILogic::Core::UnchangedStateCheck;
using Torvane::Core::MatchRandom;
using Torvane::Core::RandomExtension;
using Shot = std::pair<Common::Guid, Tile>;

struct GapScene : AiScene {
  std::shared_ptr<Player> rival = AddPlayer("Rival");

  std::vector<Shot> Shots() { return ShotsOf(AiGapPhase(State(), *bot).DoGapPhase()); }
  static std::vector<Shot> ShotsOf(const IntentList& intents) {
    std::vector<Shot> out;
    for (const auto& intent : intents) {
      const auto& shot = dynamic_cast<const Intents::Items::RangeAttackIntent&>(*intent);
      EXPECT_EQ(shot.PlayerId, PlayerId());  // the turn engine stamps the sender
      out.emplace_back(shot.UnitId, shot.TargetTile);
    }
    return out;
  }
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
  s.Archer({0, 0}, 4);  // the rival stands out of its reach
  EXPECT_TRUE(s.Shots().empty());
}

TEST(AiGapPhase, LeadersFirstThenTheWeakestShooterInTableOrder) {
  GapScene s;
  s.Add(*s.rival, UnitTypeEnum::Warrior, {5, 5});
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
  s.Add(*s.rival, UnitTypeEnum::Warrior, {3, 3});  // first in ring order
  s.Add(*s.rival, UnitTypeEnum::Warrior, {5, 5});
  auto& ability = *s.b.Settings().Units->Settings.At(UnitTypeEnum::Archer)->InitSettings[0]->Ability;
  ability.Barrage = true;
  ability.CountRangeAttack = 2;
  const auto archer = s.Archer({4, 4}, 4);
  EXPECT_EQ(s.Shots(), (std::vector<Shot>{{archer->Id, {5, 5}}, {archer->Id, {5, 5}}}));
}

TEST(AiGapPhase, AUnitInAMeleeBattleHoldsItsFire) {
  GapScene s;
  s.Add(*s.rival, UnitTypeEnum::Warrior, {4, 5});
  const auto engaged = s.Archer({4, 4}, 4);
  s.Add(*s.rival, UnitTypeEnum::Warrior, {4, 4});
  const auto free = s.Archer({4, 7}, 5);  // sees (4, 5) only
  EXPECT_EQ(s.Shots(), (std::vector<Shot>{{free->Id, {4, 5}}}));
  (void)engaged;
}

// A shooter with no other player's unit in its ring is not asked of the rules: on random crowds
// (rings of several widths, units off the map, on the shooters' tiles, of a second rival) every
// shooter fires exactly the shots the rules allow it, at the first tile the rules offer it.
TEST(AiGapPhase, EveryShooterFiresAsTheRulesJudgeIt) {
  using Torvane::CoreGameLogic::CoreRules::RangeAttack::RangeAttackReasonBlock;
  using Torvane::CoreGameLogic::CoreRules::RangeAttack::RangeAttackRules;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    GapScene s;
    const auto second = s.AddPlayer("Second");
    std::mt19937 draw(seed);
    if (seed % 2 == 0) {  // several shots each, all at the same tile
      auto& ability = *s.b.Settings().Units->Settings.At(UnitTypeEnum::Archer)->InitSettings[0]->Ability;
      ability.Barrage = true;
      ability.CountRangeAttack = 2 + static_cast<int>(seed % 3);
    }
    const auto any = [&](int margin) {
      return Tile(static_cast<int>(draw() % (GapScene::Size + 2 * margin)) - margin,
                  static_cast<int>(draw() % (GapScene::Size + 2 * margin)) - margin);
    };
    std::vector<std::shared_ptr<Unit>> shooters;
    for (int i = 0; i < 6; ++i) {
      auto archer = s.Archer(any(0), 2 + static_cast<int>(draw() % 5));
      const int min = static_cast<int>(draw() % 3), max = min + static_cast<int>(draw() % 3);
      archer->RealAttribute->ManualRangedDistance = std::make_shared<Torvane::CommonsEntity::GameSettings::RangeEntity>(min, max);
      shooters.push_back(archer);
    }
    for (int i = 0; i < 1 + static_cast<int>(seed % 4); ++i) {
      s.Add(i % 2 ? *second : *s.rival, UnitTypeEnum::Warrior, i == 0 && seed % 3 == 0 ? shooters[0]->Position : any(2));
    }
    // Every shot of a unit at the first of its target tiles (there is no capital here).
    std::map<Common::Guid, std::vector<Tile>> expected, fired;
    for (const auto& shooter : shooters) {
      RangeAttackReasonBlock reason{};
      if (RangeAttackRules::IsUnitCanRangeAttack(s.State(), *shooter, reason)) {
        const auto targets = RangeAttackRules::GetAvailableAttackTiles(s.State(), *shooter);
        ASSERT_GT(targets.Count(), 0);
        expected[shooter->Id].assign(static_cast<std::size_t>(RangeAttackRules::GetMaxRangeAttackCount(s.State(), *shooter)),
                                     *targets.begin());
      }
    }
    for (const auto& [unit, target] : s.Shots()) fired[unit].push_back(target);
    EXPECT_EQ(fired, expected) << "seed " << seed;
  }
}

// The controller's gap call reads the source itself: it answers the shots of the gap phase on a
// working copy, intent ids included, leaves the id stream where that copy leaves it, and keeps
// the bot's memory of its planning copy.
TEST(AiGapPhase, TheGapCallAnswersAsOnAWorkingCopyAndLeavesTheIdsWhereTheCopyDoes) {
  GapScene s;
  s.Add(*s.rival, UnitTypeEnum::Warrior, {5, 5});
  s.Add(*s.rival, UnitTypeEnum::Warrior, {2, 2});
  s.Archer({4, 4}, 4);
  s.Archer({3, 3}, 2);
  s.Archer({8, 8}, 3);  // out of reach
  AiContoroller controller(s.State(), s.bot->Id);
  RandomExtension copied(5), direct(5);
  IntentList expected, answered;
  Common::Guid afterCopy, afterDirect;
  {
    MatchRandom::Scope scope(copied);
    const auto copy = Torvane::CommonsEntity::CoreGame::WorkingCopy::Make(s.State());
    expected = AiGapPhase(*copy, *copy->Players.At(s.bot->Id)).DoGapPhase();
    afterCopy = Common::Guid::NewGuid();
  }
  {
    MatchRandom::Scope scope(direct);
    answered = controller.DoGapPhase(s.State(), s.bot->Id);
    afterDirect = Common::Guid::NewGuid();
  }
  ASSERT_EQ(GapScene::ShotsOf(answered).size(), 2u);
  EXPECT_EQ(GapScene::ShotsOf(answered), GapScene::ShotsOf(expected));
  for (std::size_t i = 0; i < answered.size(); ++i) EXPECT_EQ(answered[i]->Id, expected[i]->Id);
  EXPECT_EQ(afterDirect, afterCopy);
  EXPECT_FALSE(controller.aiPlayer.Player);
}

// A calculation that was only to read a state and wrote it fails loudly, whatever it wrote.
TEST(AiGapPhase, AWriteToAStateThatWasOnlyToBeReadIsCaught) {
  const std::vector<std::pair<const char*, std::function<void(GapScene&)>>> writes{
      {"a unit's health", [](GapScene& s) { s.bot->Units.begin()->second->RealAttribute->Health = 3; }},
      {"a unit's tile", [](GapScene& s) { s.bot->Units.begin()->second->Position = Tile(0, 9); }},
      {"a player's coins", [](GapScene& s) { s.rival->Coins.SetValue(99); }},
      {"a unit killed", [](GapScene& s) { s.rival->Units.Clear(); }},
      {"a queued intent",
       [](GapScene& s) {
         s.State().StepIntents->Items.Add(s.bot->Id, {std::make_shared<Intents::Items::RangeAttackIntent>(
                                                           s.bot->Units.begin()->first, Tile(5, 5))});
       }},
  };
  for (const auto& [name, write] : writes) {
    SCOPED_TRACE(name);
    GapScene s;
    s.Archer({4, 4}, 4);
    s.Add(*s.rival, UnitTypeEnum::Warrior, {5, 5});
    const UnchangedStateCheck check(s.State());
    EXPECT_NO_THROW(check.Verify("reading"));
    write(s);
    EXPECT_THROW(check.Verify("reading"), std::logic_error);
  }
}

}  // namespace
}  // namespace AiTests
