/*
 * Checks ranged attacks: how many shots a unit has, which tiles it may aim at, why it is refused,
 * how much damage gets through, and what a preview reports. Each test sets the abilities and
 * values of a kind first and then adds the units, because a later change is meant for units added
 * after it. Validation, Attack and the preview are called separately, so a test can fire without
 * asking for permission first. The last test compares the target search and the wild swing check
 * with plain questions asked tile by tile on random crowds.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/EnviromentResourceTypeEnum.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/city/City.h"
#include "rules/combat/RangeAttackRules.h"
#include "rules/combat/WildSwingAbility.h"
#include "rules/geometry/AroundTilesRules.h"
#include "rules/utils/CalculateLog.h"

namespace CombatTests {
namespace {

using Torvane::CoreGameLogic::CoreRules::CalculateLog;
using Torvane::CoreGameLogic::CoreRules::RangeAttack::RangeAttackReasonBlock;
using Torvane::CoreGameLogic::CoreRules::RangeAttack::RangeAttackRules;
using Tiles = std::vector<Tile>;

TEST(RangeAttackRules, ShotsPerTurnFollowBarrageAndRapidFire) {
  struct Case {
    bool barrage, rapid, moved;
    int expected;
  };
  // RapidFire gives the 3 shots only to a unit that has not moved, while Barrage gives them either
  // way. With neither ability the count of 3 is ignored and one shot remains.
  for (const Case c : {Case{false, true, false, 3}, Case{false, true, true, 1}, Case{true, false, false, 3},
                       Case{true, false, true, 3}, Case{false, false, false, 1}}) {
    Battlefield f;
    f.Ability(UnitTypeEnum::Archer).Barrage = c.barrage;
    f.Ability(UnitTypeEnum::Archer).RapidFire = c.rapid;
    f.Ability(UnitTypeEnum::Archer).CountRangeAttack = 3;
    auto archer = f.Add(*f.red, UnitTypeEnum::Archer, {2, 2});
    archer->RoundData->IsMoved = c.moved;
    EXPECT_EQ(RangeAttackRules::GetMaxRangeAttackCount(f.State(), *archer), c.expected)
        << c.barrage << c.rapid << c.moved;
  }
}

TEST(RangeAttackRules, TargetsAreSeenEnemyTilesOfTheRangeRing) {
  Battlefield f;
  auto archer = f.Add(*f.red, UnitTypeEnum::Archer, {3, 3});
  f.Add(*f.blue, UnitTypeEnum::Warrior, {5, 3});  // distance 2
  f.Add(*f.blue, UnitTypeEnum::Warrior, {2, 2});  // distance 1
  f.Add(*f.blue, UnitTypeEnum::Warrior, {3, 6});  // out of range
  f.Add(*f.blue, UnitTypeEnum::Warrior, {4, 5});  // in range, not seen
  f.Add(*f.red, UnitTypeEnum::Warrior, {4, 4});   // own unit only
  f.red->VisibleTerritory.Remove(Tile(4, 5));
  // The tiles come column by column, not in the order the units were added, so 2,2 precedes 5,3.
  // Distance is the larger of the two axis differences, which makes the diagonal neighbour 2,2 a
  // distance of 1.
  EXPECT_EQ(RangeAttackRules::GetAvailableAttackTiles(f.State(), *archer).List(), Tiles({{2, 2}, {5, 3}}));

  // From 3,2 both seen enemies would still be within range, so the empty answer comes from the
  // damage pattern alone.
  f.Ability(UnitTypeEnum::Archer).DamagePattern = DamagePatternEnum::None;
  auto blind = f.Add(*f.red, UnitTypeEnum::Archer, {3, 2});
  EXPECT_EQ(RangeAttackRules::GetAvailableAttackTiles(f.State(), *blind).Count(), 0);
}

TEST(RangeAttackRules, ReasonsComeInTheirOrder) {
  Battlefield f;
  f.Ability(UnitTypeEnum::Archer).MoveOrFire = true;
  auto archer = f.Add(*f.red, UnitTypeEnum::Archer, {3, 3});
  auto enemy = f.Add(*f.blue, UnitTypeEnum::Warrior, {4, 4});
  auto& round = *archer->RoundData;
  // The verdict is dropped and only the reason is returned. Each step below adds a new obstacle
  // and leaves the earlier ones in place, so the reason that comes back is the one tested first.
  // Reordering the steps would hide some of the reasons.
  auto reason = [&] {
    RangeAttackReasonBlock r = RangeAttackReasonBlock::Ok;
    RangeAttackRules::IsUnitCanRangeAttack(f.State(), *archer, r);
    return r;
  };
  round.IsBorn = true;
  EXPECT_EQ(reason(), RangeAttackReasonBlock::IsBornAtTurn);
  // At distance 4 the enemy is out of range, and the missing target outranks being born this turn.
  enemy->Position = Tile(7, 7);
  EXPECT_EQ(reason(), RangeAttackReasonBlock::NoAvailableAttackTiles);
  // Without Barrage or RapidFire the limit is one shot, so a count of 1 already uses it up.
  round.RangeAttackCount = 1;
  EXPECT_EQ(reason(), RangeAttackReasonBlock::MaxRangeAttackCount);
  round.IsCaptureCity = true;
  EXPECT_EQ(reason(), RangeAttackReasonBlock::UnitIsCaptureCity);
  // An enemy on the archer's own tile means melee, which is reported ahead of the city capture.
  enemy->Position = Tile(3, 3);
  EXPECT_EQ(reason(), RangeAttackReasonBlock::UnitInMeleeBattle);
  round.IsMoved = true;
  EXPECT_EQ(reason(), RangeAttackReasonBlock::MoveOrFireAbility);
  // The change goes straight to this unit's attributes because it is already on the field.
  archer->RealAttribute->ManualRangedDamage = 0;
  EXPECT_EQ(reason(), RangeAttackReasonBlock::NotRangeUnit);

  // Validate: the unit first, then the unit's own tests, then the aimed tile.
  Battlefield g;
  auto shooter = g.Add(*g.red, UnitTypeEnum::Archer, {3, 3});
  g.Add(*g.blue, UnitTypeEnum::Warrior, {4, 4});
  RangeAttackReasonBlock r = RangeAttackReasonBlock::Ok;
  // The aimed tile is a good one, so only the unknown unit id can cause the refusal.
  EXPECT_FALSE(RangeAttackRules::Validate(g.State(), g.red->Id, Guid::NewGuid(), {4, 4}, r));
  EXPECT_EQ(r, RangeAttackReasonBlock::DeadAttackerUnit);
  EXPECT_FALSE(RangeAttackRules::Validate(g.State(), g.red->Id, shooter->Id, {2, 2}, r));
  EXPECT_EQ(r, RangeAttackReasonBlock::NoAvailableTile);
  // The variable still holds the last refusal, so reading Ok afterwards shows that a successful
  // check writes the reason too.
  EXPECT_TRUE(RangeAttackRules::Validate(g.State(), g.red->Id, shooter->Id, {4, 4}, r));
  EXPECT_EQ(r, RangeAttackReasonBlock::Ok);
}

TEST(RangeAttackRules, DefenceShareRoundsHalfToEven) {
  struct Case {
    float share;
    int base, defence;
  };
  // Exact halves go to the even neighbour: 0.25 x 10 = 2.5 gives 2, but 0.25 x 14 = 3.5 gives 4.
  // Ordinary rounding would give 3 for the first and change the damage in the tests below.
  for (const Case c : {Case{0.25f, 10, 2}, Case{0.25f, 14, 4}, Case{0.5f, 5, 2}, Case{0.5f, 7, 4}, Case{0.1f, 10, 1},
                       Case{0.0f, 9, 0}}) {
    EXPECT_EQ(RangeAttackRules::GetDefence(c.share, c.base), c.defence) << c.share << " x " << c.base;
  }
}

TEST(RangeAttackRules, BlockedShareByDodgeForestFortAndOwnCity) {
  Battlefield f;
  // Only Warriors get the dodge, so the Archers below show what the terrain, the fort and the
  // cities give by themselves.
  f.Ability(UnitTypeEnum::Warrior).Dodge = true;
  f.Ability(UnitTypeEnum::Warrior).DodgeVal = 0.75f;
  f.b.EnvResource({1, 1}, Map::EnviromentResourceTypeEnum::Forest);
  auto dodger = f.Add(*f.blue, UnitTypeEnum::Warrior, {1, 1});  // dodge wins over the forest
  auto inForest = f.Add(*f.blue, UnitTypeEnum::Archer, {1, 1});
  auto blueCity = f.b.AddCity(*f.blue, {5, 5});
  auto walled = f.b.AddCity(*f.blue, {2, 5});
  walled->HasWalls.Set(true);
  // The fort has a tile of its own, away from its city's centre, so its 0.3 is not mixed with the
  // city's 0.1.
  f.b.AddBuilding(*blueCity, CoreGameEnums::BuildingTypeEnum::Fort, {6, 6});
  auto inFort = f.Add(*f.blue, UnitTypeEnum::Archer, {6, 6});
  auto inCity = f.Add(*f.blue, UnitTypeEnum::Archer, {5, 5});
  auto inWalls = f.Add(*f.blue, UnitTypeEnum::Archer, {2, 5});
  auto intruder = f.Add(*f.red, UnitTypeEnum::Archer, {2, 5});  // in an enemy city: nothing
  auto open = f.Add(*f.red, UnitTypeEnum::Archer, {0, 7});
  CalculateLog log(Guid(), 1, "test");
  EXPECT_FLOAT_EQ(RangeAttackRules::GetDefencePercentUnit(*dodger, f.State(), &log), 0.75f);
  EXPECT_FLOAT_EQ(RangeAttackRules::GetDefencePercentUnit(*inForest, f.State(), &log), 0.25f);
  EXPECT_FLOAT_EQ(RangeAttackRules::GetDefencePercentUnit(*inFort, f.State(), &log), 0.3f);
  EXPECT_FLOAT_EQ(RangeAttackRules::GetDefencePercentUnit(*inCity, f.State(), &log), 0.1f);
  EXPECT_FLOAT_EQ(RangeAttackRules::GetDefencePercentUnit(*inWalls, f.State(), &log), 0.5f);
  EXPECT_FLOAT_EQ(RangeAttackRules::GetDefencePercentUnit(*intruder, f.State(), &log), 0.0f);
  EXPECT_FLOAT_EQ(RangeAttackRules::GetDefencePercentUnit(*open, f.State(), nullptr), 0.0f);
  const std::string text = log.GetLog();
  EXPECT_NE(text.find("\t\t\t\tGet defence percent\n\t\t\t\t\tIsDodge defence - 0.75\n"), std::string::npos);
  EXPECT_NE(text.find("\t\t\t\t\tCity wall defence - 0.5\n"), std::string::npos);
  // This line comes from the intruder; the unit in the open was asked without a log and wrote
  // nothing.
  EXPECT_NE(text.find("\t\t\t\t\tNo defence\n"), std::string::npos);
}

TEST(RangeAttackRules, ShotDamagesWithDefenceAndCountsTheShot) {
  Battlefield f;
  f.b.EnvResource({4, 4}, Map::EnviromentResourceTypeEnum::Forest);
  // A base of 14 makes the forest's quarter an exact half, 3.5, so the shot also depends on the
  // rounding to even.
  f.Row(UnitTypeEnum::Archer).Core->RangedManualDamage = 14;
  auto archer = f.Add(*f.red, UnitTypeEnum::Archer, {3, 3});
  auto target = f.Add(*f.blue, UnitTypeEnum::Warrior, {4, 4}, 20);
  CalculateLog log(Guid(), 1, "test");
  const auto detail = RangeAttackRules::Attack(f.State(), f.red->Id, archer->Id, {4, 4}, &log);
  EXPECT_EQ(target->RealAttribute->Health, 10);  // 14 - round(3.5) = 10
  ASSERT_EQ(detail.Damages.size(), 1u);
  EXPECT_EQ(detail.Damages[0]->Damage, 10);
  EXPECT_EQ(detail.Damages[0]->UnitId, target->Id);
  EXPECT_EQ(detail.Damages[0]->PlayerId, f.blue->Id);
  // The damage record names the victim by its id and player, but the unit type is that of the
  // shooter.
  EXPECT_EQ(detail.Damages[0]->UnitType, UnitTypeEnum::Archer);
  EXPECT_EQ(detail.AttakerPositon, Tile(3, 3));
  EXPECT_EQ(detail.AffectedTiles.List(), Tiles({{4, 4}}));
  EXPECT_EQ(archer->RoundData->RangeAttackCount, 1);
  EXPECT_TRUE(archer->RoundData->IsTakingPartInRangedBattle);
  EXPECT_TRUE(target->RoundData->IsTakingPartInRangedBattle);
  EXPECT_TRUE(target->RoundData->IsTakingDamageInRangedBattle);
  EXPECT_FALSE(archer->RoundData->IsTakingDamageInRangedBattle);
  EXPECT_NE(log.GetLog().find("\t\t\t\tResult attack: target damage 14, defencePercent 0.25, defence 4, result damage "
                              "10, result hp 10\n\t\t\t\t\tUnit live before danger\n"),
            std::string::npos);

  // A shot that hits nothing still counts.
  target->Position = Tile(7, 7);
  // Attack does not check the shot limit itself: this is the second shot of a unit that is allowed
  // one. A caller has to ask Validate first.
  RangeAttackRules::Attack(f.State(), f.red->Id, archer->Id, {4, 4}, nullptr);
  EXPECT_EQ(archer->RoundData->RangeAttackCount, 2);
}

TEST(RangeAttackRules, SiegeRaisesTheWholeAreaAndFriendlyFireSparesOnlyTheShooter) {
  Battlefield f;
  auto& ability = f.Ability(UnitTypeEnum::Archer);
  ability.Siege = true;
  ability.SiegeValue = 50;
  ability.DamagePattern = DamagePatternEnum::TileAround;
  f.Row(UnitTypeEnum::Archer).Core->RangedManualDamage = 5;
  auto archer = f.Add(*f.red, UnitTypeEnum::Archer, {3, 3});
  auto ownNear = f.Add(*f.red, UnitTypeEnum::Warrior, {4, 3});
  f.b.AddCity(*f.blue, {5, 3});
  auto inCity = f.Add(*f.blue, UnitTypeEnum::Warrior, {5, 3}, 20);
  auto beside = f.Add(*f.blue, UnitTypeEnum::Warrior, {5, 4}, 20);
  // The bonus is decided by the aimed tile: 50 % of 5 is 2.5, cut to 2, for the city tile, and
  // nothing for the tile next to it.
  EXPECT_EQ(RangeAttackRules::GetDamageWithAbilities(f.State(), *archer, {5, 3}), 7);  // 5 + trunc(2.5)
  EXPECT_EQ(RangeAttackRules::GetDamageWithAbilities(f.State(), *archer, {5, 4}), 5);

  // The block around 4,4 runs from 3,3 to 5,5, so it takes in the shooter, its own Warrior and
  // both blue units, one of them in the city.
  const auto detail = RangeAttackRules::Attack(f.State(), f.red->Id, archer->Id, {4, 4}, nullptr);
  // Aimed beside the city: no siege bonus; the shooter's tile is in the block but never hit.
  EXPECT_EQ(ownNear->RealAttribute->Health, 5);
  EXPECT_EQ(archer->RealAttribute->Health, 10);
  EXPECT_EQ(beside->RealAttribute->Health, 15);
  EXPECT_EQ(detail.AffectedTiles.Count(), 9);

  // The archer already on the field was added without this ability, so a new one is needed to show
  // it.
  f.Ability(UnitTypeEnum::Archer).AvoidFriendlyFire = true;
  auto careful = f.Add(*f.red, UnitTypeEnum::Archer, {3, 4});
  // The first shot took 5 from this unit; back at 10, any damage from the second shot would show.
  // Its tile 4,3 lies inside the block around 5,3.
  ownNear->RealAttribute->Health = 10;
  RangeAttackRules::Attack(f.State(), f.red->Id, careful->Id, {5, 3}, nullptr);
  EXPECT_EQ(ownNear->RealAttribute->Health, 10);
  // At the city tile: 7 for every hit tile, less the city's 10 % (0.7 rounds to 1) in the city;
  // the first shot dealt 5 there (0.5 rounds to 0).
  EXPECT_EQ(inCity->RealAttribute->Health, 20 - 5 - 6);
  EXPECT_EQ(beside->RealAttribute->Health, 15 - 7);
}

TEST(RangeAttackRules, AUnitBelowOneHealthIsNotShotAgainAndPaysOnce) {
  Battlefield f;
  auto bot = f.AddPlayer("CityBot", TypePlayerEnum::CityBot);
  f.Ability(UnitTypeEnum::Archer).StealCoinsPerKill = true;
  f.Ability(UnitTypeEnum::Archer).CountStealCoinsPerKill = 2;
  auto first = f.Add(*f.red, UnitTypeEnum::Archer, {3, 3});
  auto second = f.Add(*f.red, UnitTypeEnum::Archer, {3, 4});
  auto victim = f.Add(*bot, UnitTypeEnum::Warrior, {4, 4}, 6);
  RangeAttackRules::Attack(f.State(), f.red->Id, first->Id, {4, 4}, nullptr);
  // The default 10 damage against 6 health gives -4, so the overkill stays visible in the health.
  EXPECT_EQ(victim->RealAttribute->Health, -4);
  EXPECT_EQ(f.red->Coins.GetValue(), 2 + 5);  // the coin ability, the city bot's coins
  const auto again = RangeAttackRules::Attack(f.State(), f.red->Id, second->Id, {4, 4}, nullptr);
  // The dead unit is passed over, so the second shot brings no damage, coins or kill, yet it still
  // uses up the shooter's shot.
  EXPECT_TRUE(again.Damages.empty());
  EXPECT_EQ(victim->RealAttribute->Health, -4);
  EXPECT_EQ(f.red->Coins.GetValue(), 7);
  EXPECT_EQ(f.red->StatisticsManager->KilledUnits.size(), 1u);
  EXPECT_EQ(second->RoundData->RangeAttackCount, 1);
}

TEST(RangeAttackRules, PreviewSumsEnemyUnitsPerTileAndChangesNothing) {
  Battlefield f;
  f.Ability(UnitTypeEnum::Archer).DamagePattern = DamagePatternEnum::TileAround;
  auto archer = f.Add(*f.red, UnitTypeEnum::Archer, {3, 3});
  f.b.EnvResource({5, 5}, Map::EnviromentResourceTypeEnum::Forest);
  f.Add(*f.blue, UnitTypeEnum::Warrior, {5, 5});
  f.Add(*f.blue, UnitTypeEnum::Archer, {5, 5});
  f.Add(*f.blue, UnitTypeEnum::Warrior, {4, 4});
  f.Add(*f.red, UnitTypeEnum::Warrior, {4, 5});
  const auto preview = RangeAttackRules::GetRangeAttackDetails(f.State(), *archer, {4, 4});
  // The block also holds the archer and another red unit, but only the two tiles with enemies get
  // an entry, even though a real shot without AvoidFriendlyFire would hurt the friend.
  ASSERT_EQ(preview.Damages.size(), 2u);
  const auto& forest = *preview.Damages.Find(Tile(5, 5));
  EXPECT_EQ(forest.baseDamage, 20);
  EXPECT_EQ(forest.finalDamage, 16);  // 10 - round(2.5) twice
  // The two forest units have 25 % each, and the preview adds the shares up just as it adds up the
  // damage.
  EXPECT_EQ(forest.defence, 50);
  EXPECT_TRUE(forest.isAreaDamage);
  const auto& aimed = *preview.Damages.Find(Tile(4, 4));
  EXPECT_EQ(aimed.finalDamage, 10);
  // Only tiles other than the aimed one are marked as area damage.
  EXPECT_FALSE(aimed.isAreaDamage);
  EXPECT_EQ(preview.Damages.Find(Tile(4, 5)), nullptr);
  EXPECT_EQ(archer->RoundData->RangeAttackCount, 0);
}

}  // namespace
}  // namespace CombatTests

namespace CombatTests {
namespace {

// The target search and the swing test walk the units once instead of asking every ring tile;
// on random crowds they must answer what the tile-by-tile questions answer.
TEST(RangeAttackRules, TargetsAndSwingsMatchTheTileByTileQuestions) {
  // The fixed seed repeats the same crowds from run to run, so a failing scene number can be
  // looked at again.
  std::mt19937 draw(7);
  for (int scene = 0; scene < 40; ++scene) {
    Battlefield f;
    // The ring starts at 0 or 1 and ends at 1 to 3. A start of 0 takes in the archer's own tile,
    // where an enemy may be standing.
    f.Row(UnitTypeEnum::Archer).Core->RangedManualDistance =
        std::make_shared<GameSettings::RangeEntity>(static_cast<int>(draw() % 2), 1 + static_cast<int>(draw() % 3));
    f.Ability(UnitTypeEnum::Archer).WildSwing = true;
    auto green = f.AddPlayer("Green");
    std::vector<std::shared_ptr<Unit>> units;
    for (int i = 0; i < 14; ++i) {
      Player& owner = i % 3 == 0 ? *f.red : i % 3 == 1 ? *f.blue : *green;
      units.push_back(f.Add(owner, UnitTypeEnum::Archer, {static_cast<int>(draw() % 8), static_cast<int>(draw() % 8)}));
    }
    // Only red loses sight of tiles, at most 12 since a tile can be drawn twice. Targets of blue
    // and green units are tested without this fog.
    for (int i = 0; i < 12; ++i)
      f.red->VisibleTerritory.Remove(Tile(static_cast<int>(draw() % 8), static_cast<int>(draw() % 8)));
    const auto& map = *f.State().Map;
    for (const auto& unit : units) {
      const Player& owner = *f.State().Players.At(unit->PlayerId);
      std::vector<Tile> expected;
      std::shared_ptr<Unit> enemy;
      for (const Tile& tile : Torvane::CoreGameLogic::CoreRules::AroundTilesRules::GetAroundTiles(
               unit->Position, *unit->RealAttribute->ManualRangedDistance, map)) {
        if (GameStateExtention::HasEnemyUnitOnTile(f.State(), unit->PlayerId, tile, enemy, true) &&
            owner.VisibleTerritory.Contains(tile)) {
          expected.push_back(tile);
        }
      }
      // The lists are compared in order, so the search must return its tiles in the same order as
      // GetAroundTiles.
      EXPECT_EQ(RangeAttackRules::GetAvailableAttackTiles(f.State(), *unit).List(), expected) << scene;

      bool enemyNext = false;
      for (const Tile& tile : Torvane::CoreGameLogic::CoreRules::AroundTilesRules::GetAroundTiles(
               unit->Position, GameSettings::RangeEntity(1, 1), map)) {
        // Sight is left out here: an enemy next to the unit allows the swing even on a tile its
        // owner does not see.
        enemyNext = enemyNext || GameStateExtention::HasEnemyUnitOnTile(f.State(), unit->PlayerId, tile, enemy, true);
      }
      // The count includes the unit itself, so 1 means it is alone; a friend on the tile prevents
      // the swing just as an enemy does.
      const bool alone = GameStateExtention::GetUnitsInTile(f.State(), unit->Position).size() == 1;
      EXPECT_EQ(Torvane::CoreGameLogic::CoreRules::Abilities::WildSwingAbility::IsUnitCanWildSwing(f.State(), *unit),
                alone && enemyNext)
          << scene;
    }
  }
}

}  // namespace
}  // namespace CombatTests
