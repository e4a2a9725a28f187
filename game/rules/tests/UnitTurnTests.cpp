/*
 * Checks the unit rules for teleporting, healing, choosing a first unit, starting a turn and
 * picking the nearest unit, each on a small map built in memory. Every test makes its own scene,
 * sets positions, flags and settings directly, calls the static rule functions and then reads the
 * reason, the return value or the changed state. Within a test the steps depend on each other:
 * flags, health and coins carry over from one check to the next unless a line resets them, so
 * reordering lines can change the expected reason.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <vector>

#include "model/enums/EnviromentResourceTypeEnum.h"
#include "model/enums/GameTypeEnum.h"
#include "model/enums/TerrainTypeEnum.h"
#include "model/settings/CoreGameSettings.h"
#include "model/state/city/City.h"
#include "rules/tests/UnitScene.h"
#include "rules/units/HealUnitRules.h"
#include "rules/units/PreparePlayerForTurn.h"
#include "rules/units/SelectClosestUnitForTile.h"
#include "rules/units/SelectFirstUnitRules.h"
#include "rules/units/TeleportUnitRules.h"

namespace Torvane::CoreGameLogic::CoreRules::Testing {
namespace {

using Map::EnviromentResourceTypeEnum;
using Map::TerrainTypeEnum;

// Keeps the order of the paths, so a comparison with a plain vector checks the order of the target
// list as well as its content.
std::vector<Tile> Ends(const std::vector<PathFinder::FoundPath>& paths) {
  std::vector<Tile> ends;
  for (const auto& p : paths) ends.push_back(p.EndPoint);
  return ends;
}

// A jumper with teleport range 2 at (2, 2) on a 5 x 5 map.
struct Jump : UnitScene {
  Jump() : UnitScene(5, 5) {
    // The kind has to be defined before Row is called, because Row fills in default stats for a
    // kind it does not find. Speed 1 differs from the teleport range 2, so a rule that used the
    // walking speed would give a shorter target list.
    b.UnitKind(UnitTypeEnum::JumpMage, {.Speed = 1});
    Row(UnitTypeEnum::JumpMage).Core->Teleportaion = true;
    Row(UnitTypeEnum::JumpMage).Ability->TeleportSpeed = 2;
    jumper = Add(*red, UnitTypeEnum::JumpMage, {2, 2});
  }
  // Null arguments stand for the red player and the jumper, so a test names only what it varies.
  // The reason starts as Ok and must agree with the returned bool: a rule that refuses without
  // setting a reason fails here, whatever the caller expects.
  MoveUnitBlockReason Validate(const Tile& target, const PlayerId* player = nullptr, const Common::Guid* unit = nullptr) {
    MoveUnitBlockReason reason = MoveUnitBlockReason::Ok;
    const bool ok = TeleportUnitRules::ValidateTeleport(S(), player ? *player : red->Id, unit ? *unit : jumper->Id,
                                                        target, reason);
    EXPECT_EQ(ok, reason == MoveUnitBlockReason::Ok);
    return reason;
  }
  std::shared_ptr<Unit> jumper;
};

TEST(TeleportUnitRules, TargetsAreVisibleGroundWithoutOwnUnitsOrForeignCities) {
  Jump s;
  s.b.Terrain({0, 0}, TerrainTypeEnum::ShallowWater);
  s.b.EnvResource({1, 0}, EnviromentResourceTypeEnum::Mountain);
  s.b.EnvResource({2, 0}, EnviromentResourceTypeEnum::GreatTree);
  s.b.EnvResource({2, 1}, EnviromentResourceTypeEnum::Mountain);  // no obstacle for a jump
  s.Add(*s.red, UnitTypeEnum::Warrior, {3, 0});
  s.Add(*s.blue, UnitTypeEnum::Warrior, {4, 0});  // enemies do not prevent a landing
  s.b.AddCity(*s.blue, {0, 1}, 0);
  s.b.AddCity(*s.red, {0, 2}, 0);
  s.red->VisibleTerritory.Remove(Tile(4, 4));

  // With range 2 from (2, 2) the whole 5 x 5 map is in reach, so the 25 tiles less the 8 skipped
  // below leave 17 targets. The loops run x first, then y, and the list must come in that same
  // order.
  std::vector<Tile> expected;
  for (int x = 0; x <= 4; ++x) {
    for (int y = 0; y <= 4; ++y) {
      const Tile t(x, y);
      // In turn: the jumper's own tile, water, mountain, great tree, own warrior, foreign city,
      // hidden tile and the second mountain. The enemy warrior's tile (4, 0) and the own city's
      // tile (0, 2) stay in the list.
      if (t == Tile(2, 2) || t == Tile(0, 0) || t == Tile(1, 0) || t == Tile(2, 0) || t == Tile(3, 0) ||
          t == Tile(0, 1) || t == Tile(4, 4) || t == Tile(2, 1)) {
        continue;
      }
      expected.push_back(t);
    }
  }
  const auto targets = TeleportUnitRules::GetAvaliableTeleportPosForUnit(s.S(), *s.jumper);
  EXPECT_EQ(Ends(targets), expected);
  EXPECT_EQ(targets.front().StartPoint, Tile(2, 2));
  // (0, 0) and (0, 1) are excluded, so (0, 2) comes first. The path holds the landing tile alone,
  // with no tiles in between, although the target is two steps away.
  EXPECT_EQ(targets.front().Path, std::vector<Tile>{Tile(0, 2)});
  // The optional start tile replaces the unit's position for the range. From the corner (0, 4) the
  // range covers x 0 to 2 and y 2 to 4, which is 9 tiles; the start itself and (2, 2), where the
  // jumper still stands, drop out and leave 7.
  EXPECT_EQ(Ends(TeleportUnitRules::GetAvaliableTeleportPosForUnit(s.S(), *s.jumper, {0, 4})).size(), 7u);

  EXPECT_EQ(s.Validate({4, 0}), MoveUnitBlockReason::Ok);
  EXPECT_EQ(s.Validate({3, 0}), MoveUnitBlockReason::NoExistPath);
  EXPECT_EQ(s.Validate({0, 1}), MoveUnitBlockReason::NoExistPath);
  EXPECT_EQ(s.Validate({2, 1}), MoveUnitBlockReason::NoExistPath);
}

// The validation asks the target alone; it must accept exactly the ends of the target list, for
// every tile on and around the map, from the middle, an edge and a corner, next to own units,
// foreign cities, hidden tiles and blocked ground.
TEST(TeleportUnitRules, ValidationAcceptsExactlyTheTargetList) {
  Jump s;
  s.b.Terrain({0, 0}, TerrainTypeEnum::ShallowWater);
  s.b.EnvResource({1, 3}, EnviromentResourceTypeEnum::Mountain);
  s.Add(*s.red, UnitTypeEnum::Warrior, {3, 1});
  s.Add(*s.blue, UnitTypeEnum::Warrior, {1, 1});
  s.b.AddCity(*s.blue, {4, 2}, 0);
  s.b.AddCity(*s.red, {2, 4}, 0);
  s.red->VisibleTerritory.Remove(Tile(0, 3));
  for (const Tile from : {Tile(2, 2), Tile(4, 3), Tile(0, 4)}) {
    // Moving the unit directly skips the round flags that a real teleport would set, so the same
    // jumper can be tried from all three starts.
    s.jumper->Position = from;
    const auto ends = Ends(TeleportUnitRules::GetAvaliableTeleportPosForUnit(s.S(), *s.jumper));
    int accepted = 0;
    // The scan reaches three tiles beyond each side of the map, one more than the teleport range,
    // so targets off the map are tried too, with negative coordinates among them.
    for (int x = -3; x <= 7; ++x) {
      for (int y = -3; y <= 7; ++y) {
        const Tile t(x, y);
        const bool listed = std::find(ends.begin(), ends.end(), t) != ends.end();
        accepted += s.Validate(t) == MoveUnitBlockReason::Ok;
        EXPECT_EQ(s.Validate(t), listed ? MoveUnitBlockReason::Ok : MoveUnitBlockReason::NoExistPath)
            << "from " << from.ToString() << " to " << t.ToString();
      }
    }
    // The count catches what the tile by tile check cannot: a target listed twice, or one outside
    // the scanned square.
    EXPECT_EQ(accepted, static_cast<int>(ends.size()));
    // Without this, an empty list and a validation that refuses everything would agree and pass.
    EXPECT_FALSE(ends.empty());
  }
}

TEST(TeleportUnitRules, ValidationOrderAndTheJumpItself) {
  Jump s;
  auto walker = s.Add(*s.red, UnitTypeEnum::Warrior, {0, 0});
  const PlayerId nobody("C");
  const Common::Guid unknown = Common::Guid::NewGuid();
  // The target is a legal one in these first checks, so the reason can only come from the player,
  // the unit or its kind.
  EXPECT_EQ(s.Validate({4, 4}, &nobody), MoveUnitBlockReason::NoPlayer);
  EXPECT_EQ(s.Validate({4, 4}, nullptr, &unknown), MoveUnitBlockReason::NoUnit);
  EXPECT_EQ(s.Validate({1, 1}, nullptr, &walker->Id), MoveUnitBlockReason::NotTeleportationUnit);
  EXPECT_EQ(s.Validate({0, 4}), MoveUnitBlockReason::Ok);
  // No exemption for pushed-back units, unlike a walk.
  s.jumper->RoundData->IsWasPushedBack = true;
  // The map ends at y = 4, so this target lies outside it. The pushed-back flag stays set for the
  // rest of the test and does not block the jump at the end.
  EXPECT_EQ(s.Validate({4, 5}), MoveUnitBlockReason::NoExistPath);
  s.jumper->RoundData->IsBorn = true;
  EXPECT_EQ(s.Validate({0, 4}), MoveUnitBlockReason::UnitIsBorn);
  s.jumper->RoundData->IsMoved = true;
  // Both flags are set at this point, which fixes the order: having moved is reported before being
  // born.
  EXPECT_EQ(s.Validate({0, 4}), MoveUnitBlockReason::UnitIsMoved);
  s.jumper->RoundData->IsMoved = s.jumper->RoundData->IsBorn = false;
  s.jumper->RoundData->IsDestroyBuilding = true;
  EXPECT_EQ(s.Validate({0, 4}), MoveUnitBlockReason::UnitIsDestroyBuilding);

  s.jumper->RoundData->IsDestroyBuilding = false;
  // The blocking flags must be cleared first, so that this is a valid jump. It changes the
  // position and marks the unit as moved, which would block a second jump in the same round.
  const UnitMoveDetail detail = TeleportUnitRules::Teleport(s.S(), s.red->Id, s.jumper->Id, {0, 4});
  EXPECT_EQ(detail.StartPos, Tile(2, 2));
  EXPECT_EQ(s.jumper->Position, Tile(0, 4));
  EXPECT_TRUE(s.jumper->RoundData->IsMoved);
}

TEST(HealUnitRules, ReasonsAndAmounts) {
  UnitScene s;
  s.b.Settings().Core->CommandCoreParameters->CountAddHPHeal = 5;
  auto unit = s.Add(*s.red, UnitTypeEnum::Warrior, {1, 1});  // 10 hit points at most
  auto reason = [&] {
    ActionBlockReasonHealUnit r = ActionBlockReasonHealUnit::None;
    const bool ok = HealUnitRules::IsValid(s.S(), *unit, r);
    EXPECT_EQ(ok, r == ActionBlockReasonHealUnit::None);
    return r;
  };
  unit->RealAttribute->Health = 7;
  // The unit is hurt and has not fought, so the missing rest flag is the one thing that holds the
  // heal back.
  EXPECT_EQ(reason(), ActionBlockReasonHealUnit::IsNotCalled);
  unit->RoundData->IsRested = true;
  EXPECT_EQ(reason(), ActionBlockReasonHealUnit::None);

  std::vector<int> fired;
  unit->Events.AddListener([&](UnitEventType type, const std::any& arg) {
    // The event carries the points really gained as an int; any_cast throws if the argument has
    // another type.
    if (type == UnitEventType::Heal) fired.push_back(std::any_cast<int>(arg));
  });
  // The heal is cut at the maximum: 7 + 5 would be 12, so health stops at 10 and the event reports
  // 3. The second call starts from 2, has room for all 5 and ends at 7.
  HealUnitRules::HealUnit(s.S(), *unit);
  EXPECT_EQ(unit->RealAttribute->Health, 10);
  EXPECT_TRUE(unit->RoundData->IsHealed);
  unit->RealAttribute->Health = 2;
  HealUnitRules::HealUnit(s.S(), *unit);
  EXPECT_EQ(unit->RealAttribute->Health, 7);
  EXPECT_EQ(fired, (std::vector<int>{3, 5}));

  unit->RealAttribute->Health = 10;
  // The rest flag is still set, so the check gets as far as the full health.
  EXPECT_EQ(reason(), ActionBlockReasonHealUnit::NoNeedHeal);
  unit->RoundData->IsTakingDamageInRangedBattle = true;  // before the full-health test
  EXPECT_EQ(reason(), ActionBlockReasonHealUnit::WasOnBattle);
  unit->RoundData->IsTakingDamageInRangedBattle = false;
  unit->RoundData->IsTakingPartInMeleeBattle = true;
  EXPECT_EQ(reason(), ActionBlockReasonHealUnit::WasOnBattle);
  // The battle flags are cleared before health drops to 0, since a set one could be reported in
  // place of the death.
  unit->RoundData->IsTakingPartInMeleeBattle = false;
  unit->RealAttribute->Health = 0;
  EXPECT_EQ(reason(), ActionBlockReasonHealUnit::DeadBeforeHeal);
}

TEST(SelectFirstUnitRules, OnlyWithoutUnitsOutsideMultiplayerAndOnTheCityGround) {
  UnitScene s;
  s.b.EnvResource({2, 1}, EnviromentResourceTypeEnum::Mountain);
  auto city = s.b.AddCity(*s.red, {1, 1});
  s.red->Coins.SetValue(5);
  s.b.UnitKind(UnitTypeEnum::Warrior, {.Cost = 3});
  EXPECT_TRUE(SelectFirstUnitRules::IsValid(s.S(), *s.red, *city, UnitTypeEnum::Warrior));
  // Only the game type changes between these two checks, so the refusal is due to multiplayer
  // alone.
  s.S().GameInfo->TypeGame = Enums::GameTypeEnum::Multiplayer;
  EXPECT_FALSE(SelectFirstUnitRules::IsValid(s.S(), *s.red, *city, UnitTypeEnum::Warrior));
  s.S().GameInfo->TypeGame = Enums::GameTypeEnum::Sandbox;

  s.Add(*s.blue, UnitTypeEnum::Warrior, {0, 0});
  // The city's own tile is a valid place, as is a free tile at the corner of its territory.
  EXPECT_TRUE(SelectFirstUnitRules::IsValidPosition(s.S(), *city, {1, 1}));
  EXPECT_TRUE(SelectFirstUnitRules::IsValidPosition(s.S(), *city, {2, 2}));
  EXPECT_FALSE(SelectFirstUnitRules::IsValidPosition(s.S(), *city, {2, 1}));  // mountain
  EXPECT_FALSE(SelectFirstUnitRules::IsValidPosition(s.S(), *city, {0, 0}));  // held
  EXPECT_FALSE(SelectFirstUnitRules::IsValidPosition(s.S(), *city, {3, 3}));  // outside the territory

  auto unit = SelectFirstUnitRules::SelectFirstUnit(s.S(), *s.red, *city, {2, 2}, UnitTypeEnum::Warrior,
                                                    Common::Guid::NewGuid());
  EXPECT_EQ(unit->Position, Tile(2, 2));
  EXPECT_EQ(unit->RoundData->StartRoundPosition, Tile(2, 2));
  // The new unit does not carry the born flag, which would block a teleport in its first round.
  EXPECT_FALSE(unit->RoundData->IsBorn);
  EXPECT_EQ(s.red->Coins.GetValue(), 2);
  // Red now owns a unit, and its 2 remaining coins are also below the cost of 3.
  EXPECT_FALSE(SelectFirstUnitRules::IsValid(s.S(), *s.red, *city, UnitTypeEnum::Warrior));
}

TEST(PreparePlayerForTurn, ClearsTheRoundAndTakesTheNewStart) {
  UnitScene s;
  auto city = s.b.AddCity(*s.red, {1, 1});
  auto unit = s.Add(*s.red, UnitTypeEnum::Warrior, {1, 1});
  auto other = s.Add(*s.blue, UnitTypeEnum::Warrior, {5, 5});
  // Position and type now differ from the start values that Add recorded, (1, 1) and Warrior, so
  // the test can tell whether the new start is taken from the current state.
  unit->Position = {2, 2};
  unit->UnitType = UnitTypeEnum::Boat;
  unit->RoundData->IsMoved = unit->RoundData->IsWasPushedBack = unit->RoundData->IsRested = true;
  unit->RoundData->RangeAttackCount = 2;
  other->RoundData->IsMoved = true;
  city->RoundData->UnitCreated.Set(true);
  city->RoundData->RoundAction.Set(3);
  s.red->RoundData->IsInspiration = true;
  auto noRoundData = s.b.AddCity(*s.red, {4, 4});
  // A city without round data must be given a new object, not be dereferenced or skipped.
  noRoundData->RoundData = nullptr;

  PreparePlayerForTurn::PreparePlayer(s.S(), *s.red);
  EXPECT_FALSE(unit->RoundData->IsMoved || unit->RoundData->IsWasPushedBack || unit->RoundData->IsRested);
  EXPECT_EQ(unit->RoundData->RangeAttackCount, 0);
  EXPECT_EQ(unit->RoundData->StartRoundPosition, Tile(2, 2));
  EXPECT_EQ(unit->RoundData->StartRoundTypeUnit, UnitTypeEnum::Boat);
  EXPECT_FALSE(city->RoundData->UnitCreated.Get());
  EXPECT_EQ(city->RoundData->RoundAction.Get(), 0);
  ASSERT_TRUE(noRoundData->RoundData);
  EXPECT_FALSE(s.red->RoundData->IsInspiration);
  EXPECT_TRUE(other->RoundData->IsMoved);  // another player's units wait for their own turn start
}

TEST(SelectClosestUnitForTile, NearestThenHealthiestThenFirst) {
  UnitScene s;
  auto far = s.Add(*s.red, UnitTypeEnum::Warrior, {6, 6});
  auto diagonal = s.Add(*s.red, UnitTypeEnum::Warrior, {2, 2});
  auto straight = s.Add(*s.red, UnitTypeEnum::Warrior, {3, 2});
  auto healthy = s.Add(*s.red, UnitTypeEnum::Warrior, {1, 1});
  const Tile target(3, 3);
  // A diagonal step counts as 1, so (2, 2) and (3, 2) are equally near to (3, 3). Their health is
  // equal too, and the earlier one in the list wins. The far unit stands first in the list and
  // still loses, as distance is compared before anything else.
  EXPECT_EQ(SelectClosestUnitForTile::SelectWithLargestHp({far, diagonal, straight}, target), diagonal);
  straight->RealAttribute->Health = 11;
  // One more hit point decides between the two equally near units, against the list order.
  EXPECT_EQ(SelectClosestUnitForTile::SelectWithLargestHp({far, diagonal, straight}, target), straight);
  healthy->RealAttribute->Health = 20;  // two tiles away: distance 2
  EXPECT_EQ(SelectClosestUnitForTile::SelectWithLargestHp({healthy, diagonal}, target), diagonal);
  // An empty list gives the shared Unit::None() value.
  EXPECT_EQ(SelectClosestUnitForTile::SelectWithLargestHp({}, target), Unit::None());
}

}  // namespace
}  // namespace Torvane::CoreGameLogic::CoreRules::Testing
