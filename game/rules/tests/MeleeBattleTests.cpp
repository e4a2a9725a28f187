/*
 * Checks melee battles from the grouping of units by tile, through the strikes and their damage,
 * to the removal of the dead and the credit for kills. The scenes are built from Warriors that
 * each get their own strike count, damage and health, so every expected number can be worked out
 * by hand. Full runs go through CalculateAllMelee and are read back from the returned battles, the
 * units, the players' tables and the log. Grouping, strike counting and clearing the dead are also
 * called on their own. Abilities belong to the kind and are set before the units that should have
 * them are added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CombatFixture.h"
#include "model/enums/BuildingTypeEnum.h"
#include "rules/combat/BattleEntity.h"
#include "rules/combat/MeleeBattlesRules.h"
#include "rules/combat/StrikeCountRules.h"
#include "rules/utils/CalculateLog.h"

namespace CombatTests {
namespace {

using Torvane::CoreGameLogic::CoreRules::BattleEntity;
using Torvane::CoreGameLogic::CoreRules::CalculateLog;
using Torvane::CoreGameLogic::CoreRules::MeleeBattle::MeleeBattlesRules;
using Torvane::CoreGameLogic::CoreRules::MeleeBattle::StrikeCountRules;

struct MeleeField : Battlefield {
  // A unit of the kind with these melee values, added after every earlier one.
  std::shared_ptr<Unit> Fighter(Player& owner, Tile at, int strikes, float damage, int health) {
    auto u = Add(owner, UnitTypeEnum::Warrior, at, health);
    // These values go on the unit's own attributes, so two Warriors in one battle can differ in
    // strikes and damage while sharing the abilities of their kind.
    u->RealAttribute->StrikeCount = strikes;
    u->RealAttribute->MeleeDamage = damage;
    return u;
  }
};

TEST(MeleeBattlesRules, LongerStrikerHitsAloneFirstAndTheDyingStillStrikeBack) {
  MeleeField f;
  // With one strike more, a gets a blow of its own before the shared one. So b goes 4 - 3 = 1 and
  // then 1 - 3 = -2, while a is hit once, 10 - 5 = 5.
  auto a = f.Fighter(*f.red, {2, 2}, 2, 3.0f, 10);
  auto b = f.Fighter(*f.blue, {2, 2}, 1, 5.0f, 4);
  // Starting off centre gives the later check for Center its meaning: only the battle can have
  // moved the unit there.
  a->TileUnitPosition.Set(TileUnitPosition::Left);
  CalculateLog log(Guid(), 1, "test");
  MeleeBattlesRules rules(f.State(), &log);
  const auto results = rules.CalculateAllMelee();
  ASSERT_EQ(results.size(), 1u);
  const auto& battle = *results[0];
  EXPECT_EQ(battle.Position, Tile(2, 2));
  ASSERT_EQ(battle.Strikes.size(), 2u);
  const auto& first = *battle.Strikes[0];
  ASSERT_EQ(first.Attackers.size(), 1u);
  EXPECT_EQ(first.Attackers[0], a);
  EXPECT_EQ(*first.ReceivedDamages.Find(b), 3);
  const auto& last = *battle.Strikes[1];
  EXPECT_EQ(last.Attackers.size(), 2u);
  EXPECT_EQ(*last.ReceivedDamages.Find(b), 1);  // only what it had left
  EXPECT_EQ(*last.ReceivedDamages.Find(a), 5);
  // Health is not held at zero, although the recorded damage stops at the one point that was left.
  EXPECT_EQ(b->RealAttribute->Health, -2);
  EXPECT_EQ(a->RealAttribute->Health, 5);
  // The owner's table has dropped b, but the local shared_ptr keeps the object alive, so its
  // health and round data can still be read.
  EXPECT_FALSE(f.blue->Units.ContainsKey(b->Id));
  EXPECT_TRUE(f.red->Units.ContainsKey(a->Id));
  EXPECT_EQ(a->TileUnitPosition.Get(), TileUnitPosition::Center);  // the survivor has the tile alone
  ASSERT_EQ(f.red->StatisticsManager->KilledUnits.size(), 1u);
  EXPECT_EQ(f.red->StatisticsManager->KilledUnits[0]->IdUnit, b->Id);
  EXPECT_TRUE(a->RoundData->IsTakingPartInMeleeBattle);
  EXPECT_TRUE(b->RoundData->IsTakingPartInMeleeBattle);
  const std::string text = log.GetLog();
  EXPECT_NE(text.find("#[Handler:MeleeBattlesRules]Calculate MeleeBattle\nBattles count = 1\n"
                      "\tCalculate battle in Tile 2,2\n\tCalculate count strike\n"),
            std::string::npos);
  // Strikes are numbered downwards: the first one fought carries the number 2, and a still has its
  // full 10 health in it.
  EXPECT_NE(text.find("\t\tStrike 2\n\t\tAttacker " + a->Id.ToString() + "; hp 10; enemy count 1\n\t\t\tEnemy " +
                      b->Id.ToString() + " new hp 1\n"),
            std::string::npos);
  EXPECT_NE(text.find("Unit " + b->Id.ToString() + " is dead\nRemove unit " + b->Id.ToString() + " Tile 2,2\n"),
            std::string::npos);
}

TEST(MeleeBattlesRules, MutualKillsAreBothCredited) {
  MeleeField f;
  // Each has one strike and both land together: b ends at 6 - 6 = 0, which already counts as dead,
  // and a at 5 - 9 = -4. Settling one blow before the other would leave one player without a kill.
  auto a = f.Fighter(*f.red, {1, 1}, 1, 6.0f, 5);
  auto b = f.Fighter(*f.blue, {1, 1}, 1, 9.0f, 6);
  MeleeBattlesRules(f.State(), nullptr).CalculateAllMelee();
  EXPECT_TRUE(f.red->Units.Count() == 0 && f.blue->Units.Count() == 0);
  EXPECT_EQ(f.red->StatisticsManager->KilledUnits.size(), 1u);
  EXPECT_EQ(f.blue->StatisticsManager->KilledUnits.size(), 1u);
  (void)a;
  (void)b;
}

TEST(MeleeBattlesRules, DamageTruncatesAndUrbanAssaultNeedsCityOrFort) {
  struct Case {
    int value;
    bool city, fort;
    int dealt;
  };
  // The damage of 2.9 is cut to 2 before the bonus, and the bonus counts in whole hundreds: 50
  // adds nothing, 100 gives 2 + 2 = 4, and 250 counts as 2, giving 2 + 2 * 2 = 6. The last case
  // has the ability but neither city nor fort, so it stays at 2.
  for (const Case c : {Case{0, false, false, 2}, Case{50, true, false, 2}, Case{100, true, false, 4},
                       Case{250, true, false, 6}, Case{100, false, true, 4}, Case{100, false, false, 2}}) {
    MeleeField f;
    f.Ability(UnitTypeEnum::Warrior).UrbanAssault = c.value > 0;
    f.Ability(UnitTypeEnum::Warrior).UrbanAssaultValue = c.value;
    if (c.city) f.b.AddCity(*f.blue, {3, 3});
    // The fort stands on the battle tile while its city is at 6,6, so here the bonus comes from
    // the fort alone.
    if (c.fort) f.b.AddBuilding(*f.b.AddCity(*f.blue, {6, 6}), CoreGameEnums::BuildingTypeEnum::Fort, {3, 3});
    auto striker = f.Fighter(*f.red, {3, 3}, 1, 2.9f, 10);
    auto target = f.Fighter(*f.blue, {3, 3}, 0, 0.0f, 20);
    MeleeBattlesRules(f.State(), nullptr).CalculateAllMelee();
    EXPECT_EQ(target->RealAttribute->Health, 20 - c.dealt) << c.value << c.city << c.fort;
    EXPECT_EQ(striker->RealAttribute->Health, 10);  // no strikes: never attacks
  }
}

TEST(StrikeCountRules, ChargeAndFortifyAddOneStrikeEach) {
  struct Case {
    bool charge, fortify, moved, pushed;
    int strikes, expected;
  };
  // Charge needs a unit that moved and Fortify one that did not, so having both still adds only
  // one strike. Being pushed back counts as moving for Charge, and a negative strike count comes
  // out as 0.
  for (const Case c : {Case{true, false, true, false, 1, 2}, Case{true, false, false, false, 1, 1},
                       Case{false, true, false, false, 1, 2}, Case{false, true, true, false, 1, 1},
                       Case{true, true, true, false, 1, 2}, Case{true, true, false, false, 1, 2},
                       Case{true, false, false, true, 1, 2}, Case{false, false, false, false, -3, 0}}) {
    MeleeField f;
    f.Ability(UnitTypeEnum::Warrior).Charge = c.charge;
    f.Ability(UnitTypeEnum::Warrior).Fortify = c.fortify;
    auto u = f.Fighter(*f.red, {0, 0}, c.strikes, 1.0f, 10);
    u->RoundData->IsMoved = c.moved;
    u->RoundData->IsWasPushedBack = c.pushed;
    EXPECT_EQ(StrikeCountRules::GetCountStrikeForUnit(*u, nullptr), c.expected)
        << c.charge << c.fortify << c.moved << c.pushed;
  }
}

TEST(MeleeBattlesRules, StrikesWithoutLivingTargetsAreDropped) {
  MeleeField f;
  // The single strike of b would fall in the last of the three rounds, and by then it is dead, so
  // a keeps its full health.
  auto a = f.Fighter(*f.red, {4, 4}, 3, 10.0f, 10);
  auto b = f.Fighter(*f.blue, {4, 4}, 1, 1.0f, 10);
  const auto results = MeleeBattlesRules(f.State(), nullptr).CalculateAllMelee();
  // The first strike kills b; the other two find no one left.
  ASSERT_EQ(results[0]->Strikes.size(), 1u);
  EXPECT_EQ(*results[0]->Strikes[0]->ReceivedDamages.Find(b), 10);
  EXPECT_EQ(a->RealAttribute->Health, 10);

  MeleeField g;
  g.Fighter(*g.red, {0, 0}, 1, 1.0f, 10);
  CalculateLog log(Guid(), 1, "test");
  // A lone unit has no enemy on its tile, so no battle is made, but the log still gets its count
  // line.
  EXPECT_TRUE(MeleeBattlesRules(g.State(), &log).CalculateAllMelee().empty());
  EXPECT_NE(log.GetLog().find("Battles count = 0\n"), std::string::npos);
}

TEST(MeleeBattlesRules, BattlesGroupByTileInFirstOccurrenceOrder) {
  MeleeField f;
  // Tile 5,5 must come first because a stands there, even though the pair on 1,1 is completed
  // earlier, by d before e.
  auto a = f.Fighter(*f.red, {5, 5}, 1, 1.0f, 10);
  auto b = f.Fighter(*f.red, {1, 1}, 1, 1.0f, 10);
  auto c = f.Fighter(*f.red, {3, 3}, 1, 1.0f, 10);
  auto d = f.Fighter(*f.blue, {1, 1}, 1, 1.0f, 10);
  auto e = f.Fighter(*f.blue, {5, 5}, 1, 1.0f, 10);
  // Zero health leaves c without a living enemy, so tile 3,3 gives no battle.
  auto dead = f.Fighter(*f.blue, {3, 3}, 1, 1.0f, 0);
  const auto battles = MeleeBattlesRules(f.State(), nullptr).GetAllBattleOnMap();
  ASSERT_EQ(battles.size(), 2u);
  EXPECT_EQ(battles[0].Tile, Tile(5, 5));
  EXPECT_EQ(battles[0].Units[0].Unit, a);
  EXPECT_EQ(battles[0].Units[1].Unit, e);
  EXPECT_EQ(battles[1].Tile, Tile(1, 1));
  EXPECT_EQ(battles[1].Units[0].Unit, b);
  EXPECT_EQ(battles[1].Units[1].Unit, d);
  (void)c;
  (void)dead;
}

TEST(MeleeBattlesRules, ACityBotKillPaysEveryOtherUnitOfTheTile) {
  MeleeField f;
  auto bot = f.AddPlayer("CityBot", TypePlayerEnum::CityBot);
  // One blow of 3 would leave the bot's unit at 2, so both red fighters are needed to bring down
  // its 5 health.
  f.Fighter(*f.red, {2, 2}, 1, 3.0f, 10);
  f.Fighter(*f.red, {2, 2}, 1, 3.0f, 10);
  // Set after the red fighters were added, so they earn no ability coins and only the blue unit
  // below does.
  f.Ability(UnitTypeEnum::Warrior).StealCoinsPerKill = true;
  f.Ability(UnitTypeEnum::Warrior).CountStealCoinsPerKill = 2;
  f.Fighter(*f.blue, {2, 2}, 0, 0.0f, 10);  // the coin ability, no blow
  f.Fighter(*bot, {2, 2}, 0, 0.0f, 5);
  MeleeBattlesRules(f.State(), nullptr).CalculateAllMelee();
  EXPECT_EQ(bot->Units.Count(), 0);
  // Each of the two red units brings 5 for the bot's death. Blue gets the same 5 for its one unit,
  // plus 2 from the ability, without having struck.
  EXPECT_EQ(f.red->Coins.GetValue(), 2 * 5);
  EXPECT_EQ(f.blue->Coins.GetValue(), 5 + 2);
  // Two units struck the victim, but the player is credited with one kill.
  EXPECT_EQ(f.red->StatisticsManager->KilledUnits.size(), 1u);
}

TEST(BattleEntity, ClearDeadKeepsTheLivingAndAnnouncesEachDeath) {
  MeleeField f;
  BattleEntity battle;
  battle.Tile = Tile(1, 2);
  int deaths = 0;
  // Zero and negative health both count as dead, so only the first of the three stays.
  for (int health : {3, 0, -2}) {
    auto u = f.Fighter(*f.red, {1, 2}, 1, 1.0f, health);
    u->Events.AddListener([&](const UnitEventType& kind, const std::any&) { deaths += kind == UnitEventType::Die; });
    battle.Units.push_back({u, 1});
  }
  CalculateLog log(Guid(), 1, "test");
  battle.ClearDead(&log);
  ASSERT_EQ(battle.Units.size(), 1u);
  EXPECT_EQ(battle.Units[0].Unit->RealAttribute->Health, 3);
  EXPECT_EQ(deaths, 2);
  const std::string text = log.GetLog();
  std::size_t lines = 0;
  // Searching on from at + 1 steps past the match just counted; starting at the same place again
  // would never end.
  for (std::size_t at = text.find("Remove unit "); at != std::string::npos; at = text.find("Remove unit ", at + 1))
    ++lines;
  EXPECT_EQ(lines, 2u);
}

}  // namespace
}  // namespace CombatTests
