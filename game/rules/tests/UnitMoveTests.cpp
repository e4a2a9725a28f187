/*
 * Checks how a unit's move is validated and carried out, which slot each unit takes on a shared
 * tile, and when a move turns a land unit into a vessel or back. Each test builds a small board,
 * changes unit fields directly, then calls the static rules on the scene's state and reads the
 * same unit objects again. Validation and movement are separate calls, and several tests call Move
 * without validating first. The slot tests arrange the same crowd in two ways and compare the
 * results. The last tests move units across a shoreline and follow their type and stats.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "model/enums/EnviromentResourceTypeEnum.h"
#include "model/enums/TerrainTypeEnum.h"
#include "model/state/unit/UnitExt.h"
#include "rules/tests/UnitScene.h"
#include "rules/units/ChangeTypeUnitAfterMoveRules.h"
#include "rules/units/MoveUnitRules.h"

namespace Torvane::CoreGameLogic::CoreRules::Testing {
namespace {

using Map::EnviromentResourceTypeEnum;
using Map::TerrainTypeEnum;
using MoveReason = MoveUnitBlockReason;

// Starts from Ok and requires the returned bool to agree with the reason, so a refusal that leaves
// the reason unset fails here, whichever test made the call.
MoveReason Validate(const UnitScene& s, const PlayerId& player, const Common::Guid& unit, const Tile& target) {
  MoveReason reason = MoveReason::Ok;
  const bool ok = MoveUnitRules::ValidateMove(s.S(), player, unit, target, reason);
  EXPECT_EQ(ok, reason == MoveReason::Ok);
  return reason;
}

// Units of the tile in ascending id order.
std::vector<std::shared_ptr<Unit>> ById(std::vector<std::shared_ptr<Unit>> units) {
  // Sorts the by-value copy, so the caller's vector keeps the order in which the units were added.
  std::sort(units.begin(), units.end(),
            [](const auto& a, const auto& b) { return UnitExt::ComparerForBattleTilePosition(*a, *b) < 0; });
  return units;
}

TEST(MoveUnitRules, ValidationGivesTheFirstFailingReason) {
  UnitScene s;
  s.b.UnitKind(UnitTypeEnum::Warrior, {.Speed = 1});
  auto unit = s.Add(*s.red, UnitTypeEnum::Warrior, {3, 3});
  auto friendUnit = s.Add(*s.red, UnitTypeEnum::Warrior, {6, 6});
  s.Add(*s.blue, UnitTypeEnum::Warrior, {4, 3});

  EXPECT_EQ(Validate(s, PlayerId("C"), unit->Id, {3, 4}), MoveReason::NoPlayer);
  // The unit exists but belongs to red, so asking for it as blue gives NoUnit: the lookup goes by
  // owner as well as by id.
  EXPECT_EQ(Validate(s, s.blue->Id, unit->Id, {3, 4}), MoveReason::NoUnit);
  EXPECT_EQ(Validate(s, s.red->Id, unit->Id, {3, 4}), MoveReason::Ok);
  // An enemy's tile within reach is a valid target; the two fight there later.
  EXPECT_EQ(Validate(s, s.red->Id, unit->Id, {4, 3}), MoveReason::Ok);
  // A friend on the target is found before any path is searched, even out of reach.
  EXPECT_EQ(Validate(s, s.red->Id, unit->Id, friendUnit->Position), MoveReason::TileBlockedByFriendsUnit);
  // The mover's own tile is refused with the friend reason, so staying put is not a valid move.
  EXPECT_EQ(Validate(s, s.red->Id, unit->Id, unit->Position), MoveReason::TileBlockedByFriendsUnit);

  struct Flag {
    // A pointer to member lets one loop raise a different flag of the same round data on each
    // pass.
    bool UnitRoundData::*flag;
    MoveReason reason;
  };
  // Each flag is lowered again before the next is raised, so the expected reason comes from that
  // flag alone and not from one left over.
  for (const Flag f : {Flag{&UnitRoundData::IsMoved, MoveReason::UnitIsMoved}, Flag{&UnitRoundData::IsBorn, MoveReason::UnitIsBorn},
                       Flag{&UnitRoundData::IsDestroyBuilding, MoveReason::UnitIsDestroyBuilding}}) {
    (*unit->RoundData).*f.flag = true;
    EXPECT_EQ(Validate(s, s.red->Id, unit->Id, {3, 4}), f.reason);
    (*unit->RoundData).*f.flag = false;
  }
}

// Whatever tiles the sender had in mind, only the rules' own reachable tiles are accepted.
TEST(MoveUnitRules, TargetsOutsideTheReachableTilesAreRefused) {
  // With Speed 2, (3, 1) is reached through (4, 2), because the enemy's start tile (2, 2) ends a
  // walk. (1, 1) is also two steps away, but its only middle tile is (2, 2), so it is out of
  // reach. The Void row at y = 4 cuts off (3, 5) in the same way.
  UnitScene s;
  s.b.UnitKind(UnitTypeEnum::Warrior, {.Speed = 2});
  s.b.EnvResource({3, 2}, EnviromentResourceTypeEnum::Mountain);
  s.b.Terrain({0, 4}, {6, 4}, TerrainTypeEnum::Void);
  auto unit = s.Add(*s.red, UnitTypeEnum::Warrior, {3, 3});
  s.Add(*s.blue, UnitTypeEnum::Warrior, {2, 2});

  EXPECT_EQ(Validate(s, s.red->Id, unit->Id, {3, 1}), MoveReason::Ok);          // around the mountain
  EXPECT_EQ(Validate(s, s.red->Id, unit->Id, {3, 2}), MoveReason::NoExistPath);  // onto the mountain
  EXPECT_EQ(Validate(s, s.red->Id, unit->Id, {0, 3}), MoveReason::NoExistPath);  // three steps: too long
  EXPECT_EQ(Validate(s, s.red->Id, unit->Id, {3, 5}), MoveReason::NoExistPath);  // across the void
  EXPECT_EQ(Validate(s, s.red->Id, unit->Id, {1, 1}), MoveReason::NoExistPath);  // through the enemy's start
  EXPECT_EQ(Validate(s, s.red->Id, unit->Id, {-1, 3}), MoveReason::NoExistPath);  // off the map
  unit->RoundData->IsWasPushedBack = true;  // a pushed-back unit passes for any target
  // (0, 0) is three steps away, beyond Speed 2, so Ok here can come only from the pushed-back
  // flag.
  EXPECT_EQ(Validate(s, s.red->Id, unit->Id, {0, 0}), MoveReason::Ok);
}

TEST(MoveUnitRules, MoveUpdatesPositionFlagsAndSlotsOfBothTiles) {
  UnitScene s;
  auto a = s.Add(*s.red, UnitTypeEnum::Warrior, {2, 2});
  auto b = s.Add(*s.red, UnitTypeEnum::Warrior, {2, 2});
  auto enemy = s.Add(*s.blue, UnitTypeEnum::Warrior, {3, 2});
  // Passing one tile as both source and target arranges the pair where it stands, before b leaves
  // it.
  MoveUnitRules::SetUnitsTilePosition(s.S(), *b, {2, 2}, {2, 2});

  const UnitMoveDetail detail = MoveUnitRules::Move(s.S(), s.red->Id, b->Id, {3, 2});
  EXPECT_EQ(detail.Unit, b);
  EXPECT_EQ(detail.StartPos, Tile(2, 2));
  EXPECT_EQ(b->Position, Tile(3, 2));
  EXPECT_TRUE(b->RoundData->IsMoved);
  EXPECT_FALSE(b->RoundData->IsChangeType);
  EXPECT_EQ(a->TileUnitPosition.Get(), TileUnitPosition::Center);      // left alone
  EXPECT_EQ(enemy->TileUnitPosition.Get(), TileUnitPosition::Left);    // the one already there
  EXPECT_EQ(b->TileUnitPosition.Get(), TileUnitPosition::Right);       // the arriving one

  EXPECT_THROW(MoveUnitRules::Move(s.S(), s.red->Id, Common::Guid::NewGuid(), {1, 1}), std::out_of_range);
  EXPECT_THROW(MoveUnitRules::Move(s.S(), PlayerId("C"), b->Id, {1, 1}), std::out_of_range);
  // Both failed calls above must leave the unit where the earlier successful move put it.
  EXPECT_EQ(b->Position, Tile(3, 2));
}

TEST(MoveUnitRules, AThirdUnitTakesTheSlotOfItsDirection) {
  struct Case {
    Tile from;
    TileUnitPosition slot;
  };
  // The slot lies on the side the mover is heading to, not the side it came from: going from (4,
  // 3) to (3, 3) lowers x and gives Left. The last case is diagonal: from (2, 4), x rises and y
  // falls, and the expected Bottom shows that y decides.
  for (const Case c : {Case{{3, 4}, TileUnitPosition::Bottom}, Case{{3, 2}, TileUnitPosition::Top},
                       Case{{4, 3}, TileUnitPosition::Left}, Case{{2, 3}, TileUnitPosition::Right},
                       Case{{2, 4}, TileUnitPosition::Bottom}}) {
    UnitScene s;
    auto x = s.Add(*s.red, UnitTypeEnum::Warrior, {3, 3});
    auto y = s.Add(*s.blue, UnitTypeEnum::Warrior, {3, 3});
    auto mover = s.Add(*s.red, UnitTypeEnum::Warrior, c.from);
    MoveUnitRules::Move(s.S(), s.red->Id, mover->Id, {3, 3});
    EXPECT_EQ(mover->TileUnitPosition.Get(), c.slot) << c.from.ToString();
    std::vector<TileUnitPosition> rest;
    // The two units already there share the remaining slots in this fixed order. If the mover
    // takes Left, they get Right and Bottom; if it takes Top, they get Left and Right.
    for (auto slot : {TileUnitPosition::Left, TileUnitPosition::Right, TileUnitPosition::Bottom, TileUnitPosition::Top}) {
      if (slot != c.slot) rest.push_back(slot);
    }
    // Slots are handed out by id, which need not match the order of adding, so the pair is sorted
    // before the comparison.
    const auto others = ById({x, y});
    EXPECT_EQ(others[0]->TileUnitPosition.Get(), rest[0]);
    EXPECT_EQ(others[1]->TileUnitPosition.Get(), rest[1]);
  }
}

// SetUnitsTilePosition lists both tiles in one walk; it must set what the two updates set one
// after the other, for crowds of every size on either tile and for one tile given twice.
TEST(MoveUnitRules, BothTilesAtOnceSetWhatTheTwoUpdatesSet) {
  for (int left = 0; left <= 5; ++left) {
    // Starts at 1 because the mover is the last unit added and has to be one of those on the
    // target tile.
    for (int entering = 1; entering <= 5; ++entering) {
      for (const Tile to : {Tile(2, 1), Tile(1, 1)}) {
        UnitScene s;
        std::vector<std::shared_ptr<Unit>> units;
        for (int i = 0; i < left; ++i) units.push_back(s.Add(i % 2 ? *s.blue : *s.red, UnitTypeEnum::Warrior, {1, 1}));
        for (int i = 0; i < entering; ++i) units.push_back(s.Add(i % 2 ? *s.red : *s.blue, UnitTypeEnum::Warrior, to));
        Unit& mover = *units.back();
        // The mover is placed on the target directly, so its round-start tile is set by hand to
        // (1, 1). The new-tile update receives no source tile as an argument.
        mover.RoundData->StartRoundPosition = Tile(1, 1);
        // The old tile goes first. When both tiles are (1, 1), the two updates work on the same
        // units and the later one has the last word.
        MoveUnitRules::UpdateUnitsPositionInOldTile(s.S(), {1, 1});
        MoveUnitRules::UpdateUnitsPositionInNewTile(s.S(), to, mover);
        std::vector<TileUnitPosition> expected;
        for (const auto& u : units) {
          expected.push_back(u->TileUnitPosition.Get());
          // Resetting to Top keeps the first result from passing for the second: a unit that the
          // combined call skips stays at Top and fails wherever another slot is expected.
          u->TileUnitPosition.Set(TileUnitPosition::Top);
        }
        MoveUnitRules::SetUnitsTilePosition(s.S(), mover, {1, 1}, to);
        for (std::size_t i = 0; i < units.size(); ++i) {
          EXPECT_EQ(units[i]->TileUnitPosition.Get(), expected[i]) << left << " " << entering << " " << to.ToString() << " " << i;
        }
      }
    }
  }
}

// A move after its validation sets the slots that the arrangement of both tiles sets, for crowds
// of both players on either tile (none of them armed for melee, so the mover is free to go).
TEST(MoveUnitRules, AMoveAfterItsValidationSetsWhatTheArrangementSets) {
  for (int left = 0; left <= 4; ++left) {
    for (int entering = 0; entering <= 4; ++entering) {
      for (const Tile to : {Tile(2, 1), Tile(3, 2)}) {
        UnitScene s;
        // Speed 2 is needed for the target (3, 2), which is two steps from (1, 1).
        s.b.UnitKind(UnitTypeEnum::Warrior, {.Speed = 2, .MeleeDamage = 0});
        auto mover = s.Add(*s.red, UnitTypeEnum::Warrior, {1, 1});
        std::vector<std::shared_ptr<Unit>> units;
        for (int i = 0; i < left; ++i) units.push_back(s.Add(i % 2 ? *s.blue : *s.red, UnitTypeEnum::Warrior, {1, 1}));
        // Only blue units stand on the target, since a red one would make validation refuse the
        // move as blocked by a friend.
        for (int i = 0; i < entering; ++i) units.push_back(s.Add(*s.blue, UnitTypeEnum::Warrior, to));
        // A bystander on neither tile; its slot must come out the same both ways.
        units.push_back(s.Add(*s.blue, UnitTypeEnum::Warrior, {5, 5}));
        units.push_back(mover);
        for (const auto& u : units) u->TileUnitPosition.Set(TileUnitPosition::Top);
        MoveReason reason = MoveReason::Ok;
        // An assertion rather than an expectation, so Move does not run after a refused
        // validation.
        ASSERT_TRUE(MoveUnitRules::ValidateMove(s.S(), s.red->Id, mover->Id, to, reason)) << left << entering;
        MoveUnitRules::Move(s.S(), s.red->Id, mover->Id, to);
        std::vector<TileUnitPosition> seen;
        for (const auto& u : units) {
          seen.push_back(u->TileUnitPosition.Get());
          u->TileUnitPosition.Set(TileUnitPosition::Top);
        }
        // The mover already stands on the target, so this call recomputes slots for the same
        // positions and gives the reference for what Move set.
        MoveUnitRules::SetUnitsTilePosition(s.S(), *mover, {1, 1}, to);
        for (std::size_t i = 0; i < units.size(); ++i) {
          EXPECT_EQ(seen[i], units[i]->TileUnitPosition.Get()) << left << " " << entering << " " << to.ToString() << " " << i;
        }
      }
    }
  }
}

TEST(MoveUnitRules, SlotsOfTheTileLeftBehindFollowIdOrder) {
  UnitScene s;
  std::vector<std::shared_ptr<Unit>> units;
  for (int i = 0; i < 6; ++i) units.push_back(s.Add(i % 2 ? *s.blue : *s.red, UnitTypeEnum::Warrior, {1, 1}));
  MoveUnitRules::UpdateUnitsPositionInOldTile(s.S(), {1, 1});
  const auto sorted = ById(units);
  // The first four ids fill the four sides and any further units share Center. Owners alternate in
  // this crowd, yet only id order counts.
  const TileUnitPosition expected[] = {TileUnitPosition::Left, TileUnitPosition::Right, TileUnitPosition::Bottom,
                                       TileUnitPosition::Top, TileUnitPosition::Center, TileUnitPosition::Center};
  for (std::size_t i = 0; i < sorted.size(); ++i) EXPECT_EQ(sorted[i]->TileUnitPosition.Get(), expected[i]) << i;

  EXPECT_EQ(MoveUnitRules::GetOppositePosition(TileUnitPosition::Left), TileUnitPosition::Right);
  EXPECT_EQ(MoveUnitRules::GetOppositePosition(TileUnitPosition::Top), TileUnitPosition::Bottom);
  EXPECT_EQ(MoveUnitRules::GetOppositePosition(TileUnitPosition::Center), TileUnitPosition::Center);
}

// Land units and their vessels: Boat and ArrowShip are water kinds with their own stats.
struct Harbour : UnitScene {
  Harbour() {
    b.Terrain({4, 0}, {6, 6}, TerrainTypeEnum::ShallowWater);
    b.UnitKind(UnitTypeEnum::Boat, {.Health = 4, .Speed = 3, .Path = UnitPathTypeEnum::Water});
    b.UnitKind(UnitTypeEnum::ArrowShip, {.Health = 5, .Speed = 2, .Path = UnitPathTypeEnum::Water});
    b.UnitKind(UnitTypeEnum::Warrior, {.Health = 10, .Speed = 1});
    Row(UnitTypeEnum::Warrior).Core->PopulationCost = 2;
  }
};

TEST(ChangeTypeUnitAfterMoveRules, ALandUnitBoardsAndLandsWithTheHitPointsItHas) {
  Harbour s;
  auto unit = s.Add(*s.red, UnitTypeEnum::Warrior, {3, 3});
  // 7 matches neither the Warrior's full 10 nor the Boat's 4, so a reset to either kind's health
  // would show.
  unit->RealAttribute->Health = 7;

  MoveUnitRules::Move(s.S(), s.red->Id, unit->Id, {4, 3});
  EXPECT_EQ(unit->UnitType, UnitTypeEnum::Boat);
  EXPECT_EQ(unit->OriginType, UnitTypeEnum::Warrior);
  EXPECT_TRUE(unit->RoundData->IsChangeType);
  EXPECT_EQ(unit->RealAttribute->Speed, 3);  // the boat's own stats
  // Hit points carry over uncapped: 7 stays 7 although the boat's own Health is 4.
  EXPECT_EQ(unit->RealAttribute->Health, 7);
  EXPECT_EQ(unit->RealAttribute->PopulationCost, 2);
  // The land stats are kept aside while the unit is afloat.
  EXPECT_EQ(unit->OriginTypeRealAttribute->Speed, 1);

  unit->RealAttribute->Health = 5;  // hit while afloat
  // Lowered by hand so that the check after landing proves the second move raised it again.
  unit->RoundData->IsChangeType = false;
  MoveUnitRules::Move(s.S(), s.red->Id, unit->Id, {3, 3});
  EXPECT_EQ(unit->UnitType, UnitTypeEnum::Warrior);
  EXPECT_TRUE(unit->RoundData->IsChangeType);
  EXPECT_EQ(unit->RealAttribute->Speed, 1);
  EXPECT_EQ(unit->RealAttribute->Health, 5);
  // These must be separate objects; if they were shared, later damage to the unit would also alter
  // its stored land stats.
  EXPECT_NE(unit->RealAttribute, unit->OriginTypeRealAttribute);
  EXPECT_FALSE(ChangeTypeUnitAfterMoveRules::IsChangeTypeAfterMove(s.S(), *unit));
}

TEST(ChangeTypeUnitAfterMoveRules, PiratesSailArrowShipsAndVesselsOfTheRoundStartComeBack) {
  Harbour s;
  auto pirate = s.Add(*s.red, UnitTypeEnum::Warrior, {3, 3});
  pirate->RealAttribute->Ability->IsPirateB = true;
  pirate->RealAttribute->Health = 6;
  MoveUnitRules::Move(s.S(), s.red->Id, pirate->Id, {4, 4});
  EXPECT_EQ(pirate->UnitType, UnitTypeEnum::ArrowShip);
  // A pirate keeps its own values afloat (speed of the land kind), hit points included.
  EXPECT_EQ(pirate->RealAttribute->Speed, 1);
  EXPECT_EQ(pirate->RealAttribute->Health, 6);

  // A unit that began the round as an arrow ship gets exactly that vessel back.
  auto sailor = s.Add(*s.red, UnitTypeEnum::Warrior, {2, 2});
  sailor->RoundData->StartRoundTypeUnit = UnitTypeEnum::ArrowShip;
  // The water type by itself is still Boat, so the ArrowShip after the move comes from the
  // round-start type.
  EXPECT_EQ(ChangeTypeUnitAfterMoveRules::GetUnitWaterType(s.S(), *sailor), UnitTypeEnum::Boat);
  MoveUnitRules::Move(s.S(), s.red->Id, sailor->Id, {4, 2});
  EXPECT_EQ(sailor->UnitType, UnitTypeEnum::ArrowShip);
  // Unlike the pirate, which kept Speed 1, this unit takes the vessel's own Speed of 2.
  EXPECT_EQ(sailor->RealAttribute->Speed, 2);

  // A plain unit that began the round as a boat and stands on water as an arrow ship.
  auto boat = s.Add(*s.blue, UnitTypeEnum::ArrowShip, {5, 5});
  boat->OriginType = UnitTypeEnum::Warrior;
  boat->RoundData->StartRoundTypeUnit = UnitTypeEnum::Warrior;
  // The same unit on the same tile gets both answers: a change is due while the round-start type
  // is Warrior, and none once it matches the ArrowShip it already is.
  EXPECT_TRUE(ChangeTypeUnitAfterMoveRules::IsChangeTypeAfterMove(s.S(), *boat));
  boat->RoundData->StartRoundTypeUnit = UnitTypeEnum::ArrowShip;
  EXPECT_FALSE(ChangeTypeUnitAfterMoveRules::IsChangeTypeAfterMove(s.S(), *boat));
}

}  // namespace
}  // namespace Torvane::CoreGameLogic::CoreRules::Testing
