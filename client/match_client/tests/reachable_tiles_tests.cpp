/*
 * Checks what a selected unit is offered: tiles to walk to, tiles to jump to, targets to shoot at,
 * and the rest button. Selecting a unit triggers the computation, and its results stay in the
 * tiles object until the selection or the technologies change, so tests that need a fresh result
 * call DeSelectAll first. The first offer of a planning phase is remembered and limits later ones
 * in that phase. Expected sets are built geometrically with Around and then corrected tile by
 * tile.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <set>
#include <vector>

#include "ActionsFixture.h"
#include "model/enums/TerrainTypeEnum.h"

namespace MatchClientTests {
namespace {

using Torvane::CommonsEntity::CoreGame::TileSet;
using Torvane::CommonsEntity::Map::TerrainTypeEnum;

// Orders tiles by X and then by Y for std::set. std::includes below must be given the same
// comparator, since it relies on both ranges being sorted that way.
struct ByXY {
  bool operator()(const Tile& a, const Tile& b) const { return std::pair(a.X, a.Y) < std::pair(b.X, b.Y); }
};
using Tiles = std::set<Tile, ByXY>;
Tiles AsSet(const TileSet& tiles) { return {tiles.begin(), tiles.end()}; }
// The square of tiles within radius, without its centre and cut off at the edges of a board of the
// given size. Around({4, 4}, 1) has 8 tiles, but around (0, 0) just 3 remain.
Tiles Around(const Tile& at, int radius, int size = 10) {
  Tiles tiles;
  for (int x = at.X - radius; x <= at.X + radius; ++x) {
    for (int y = at.Y - radius; y <= at.Y + radius; ++y) {
      if (x >= 0 && y >= 0 && x < size && y < size && Tile(x, y) != at) tiles.insert(Tile(x, y));
    }
  }
  return tiles;
}

TEST(ReachableTiles, ARivalsUnitIsOfferedNothingAndAUnitBornThisRoundOnlyItsToast) {
  ActionMatch m;
  auto theirs = m.Theirs(UnitTypeEnum::Warrior, {2, 2});
  auto born = m.Mine(UnitTypeEnum::Warrior, {6, 6});
  born->RoundData->IsBorn = true;
  m.Start();
  UnitEventLog theirEvents(*theirs);
  m.Selection().SelectUnit(theirs);
  EXPECT_EQ(m.Tiles().SelectedUnitAvailableMoveTiles.Count(), 0);
  EXPECT_FALSE(m.Tiles().CurrentUnitPaths.has_value());
  // Not even Selected is raised for a rival's unit. Its first event is Unselected, when the
  // selection moves on to the next unit.
  EXPECT_TRUE(theirEvents.Types.empty());

  m.Selection().SelectUnit(born);
  EXPECT_EQ(m.Tiles().SelectedUnitAvailableMoveTiles.Count(), 0);
  EXPECT_EQ(m.services.Toasts.Shown, std::vector<std::string>{"text 1913906854"});
  EXPECT_EQ(theirEvents.Types, std::vector<UnitEventType>{UnitEventType::Unselected});
}

TEST(ReachableTiles, AJumpersTargetsAreInTheJumpAndTheMoveSetsAndNeitherHoldsAnOwnUnit) {
  ActionMatch m;
  m.b.UnitKind(UnitTypeEnum::Warrior);
  m.b.Settings().Units->Settings.At(UnitTypeEnum::Warrior)->InitSettings[0]->Ability->TeleportSpeed = 2;
  auto jumper = m.Mine(UnitTypeEnum::Warrior, {4, 4});
  jumper->RealAttribute->IsTeleportation = true;
  m.Mine(UnitTypeEnum::Warrior, {6, 6});
  m.Mine(UnitTypeEnum::Warrior, {5, 4});
  m.Start();
  m.Selection().SelectUnit(jumper);
  const auto jumps = AsSet(m.Tiles().SelectedUnitAvailableTeleportTiles);
  // 24 tiles lie within two steps of (4, 4); the two own units take that down to 22.
  auto expected = Around({4, 4}, 2);
  expected.erase({6, 6});
  expected.erase({5, 4});
  EXPECT_EQ(jumps, expected);
  const auto moves = AsSet(m.Tiles().SelectedUnitAvailableMoveTiles);
  EXPECT_TRUE(std::includes(moves.begin(), moves.end(), jumps.begin(), jumps.end(), ByXY()));
  EXPECT_FALSE(moves.contains({6, 6}));
  EXPECT_FALSE(moves.contains({5, 4}));
  // Walking and jumping reach some of the same tiles. The std::set hides duplicates, so equal
  // counts prove that the offer itself has none.
  EXPECT_EQ(static_cast<std::size_t>(m.Tiles().SelectedUnitAvailableMoveTiles.Count()), moves.size());  // each once
}

TEST(ReachableTiles, AfterItsFirstOrderAUnitIsOfferedOnlyWhatItsFirstOfferAndItsReachNowShare) {
  ActionMatch m;
  auto unit = m.Mine(UnitTypeEnum::Warrior, {4, 4});
  m.Start();
  m.Selection().SelectUnit(unit);
  const auto firstOffer = AsSet(m.Tiles().SelectedUnitAvailableMoveTiles);
  EXPECT_EQ(firstOffer, Around({4, 4}, 1));
  m.Act().MoveUnit(unit, {5, 4});
  // Meanwhile the state changed: a tile of the first offer is water now, and the unit is faster.
  m.b.Terrain({3, 3}, TerrainTypeEnum::DeepWater);
  // Speed 3 reaches far beyond the first offer, so a result that stays inside it shows that the
  // offer is a limit and not just a starting point.
  unit->RealAttribute->Speed = 3;
  // Needed because selecting the unit that is already selected computes nothing.
  m.Selection().DeSelectAll();
  m.Selection().SelectUnit(unit);
  // 8 tiles, less the flooded one, plus the start tile, less the one it stands on: 7.
  auto expected = firstOffer;
  expected.erase({3, 3});
  expected.insert({4, 4});  // the start tile, now free, takes the order back
  expected.erase({5, 4});   // where it stands now
  EXPECT_EQ(AsSet(m.Tiles().SelectedUnitAvailableMoveTiles), expected);

  // The next planning phase starts from an empty cache.
  m.play.State.Set(CorePlayState::MovePhase);
  m.play.State.Set(CorePlayState::PlaningPhase);
  m.Selection().DeSelectAll();
  m.Selection().SelectUnit(unit);
  // With the limit gone, speed 3 counts in full and the offer exceeds those 7 tiles.
  EXPECT_GT(AsSet(m.Tiles().SelectedUnitAvailableMoveTiles).size(), expected.size());
}

// Three selections of the same archer in one gap phase: the first swings, the second offers
// targets, the third finds no shots left.
TEST(ReachableTiles, InTheGapAFirstSelectionSwingsAndTheNextOffersTargetsUntilTheShotsAreSpent) {
  ActionMatch m;
  m.ArcherKind();
  m.ArcherRow()->Ability->WildSwing = true;
  m.ArcherRow()->Ability->WildSwingAdjacentDamage = 2;
  auto archer = m.Mine(UnitTypeEnum::Archer, {4, 4});
  auto near = m.Theirs(UnitTypeEnum::Warrior, {5, 5});
  m.Start(CorePlayState::GapPhase);
  std::vector<UnitsEventType> sent;
  UnitEventLog events(*archer);
  m.Selection().SelectUnit(archer);
  EXPECT_EQ(events.Types, (std::vector<UnitEventType>{UnitEventType::Selected, UnitEventType::WildSwing}));
  EXPECT_TRUE(archer->RoundData->IsTakingPartWildSwing);
  // The damage is shown in the client's copy straight away, although no intent goes out for it.
  EXPECT_LT(near->RealAttribute->Health, 10);
  EXPECT_TRUE(m.transport->Sent.empty());  // the engine swings by itself

  m.Selection().DeSelectAll();
  events.Types.clear();
  m.Theirs(UnitTypeEnum::Warrior, {6, 4});
  m.Selection().SelectUnit(archer);
  EXPECT_TRUE(m.Tiles().SelectedUnitAvailableRangeTiles.Contains(Tile(6, 4)));
  // One attack detail for each offered tile, so the two collections have to be filled together.
  EXPECT_EQ(m.Tiles().SelectedUnitDetailAttacks.size(), static_cast<std::size_t>(m.Tiles().SelectedUnitAvailableRangeTiles.Count()));
  EXPECT_EQ(events.Types, (std::vector<UnitEventType>{UnitEventType::Selected, UnitEventType::PrepareRangeAttack}));

  archer->RoundData->RangeAttackCount = 1;  // its shot of the round is spent
  m.Selection().DeSelectAll();
  events.Types.clear();
  m.Selection().SelectUnit(archer);
  EXPECT_EQ(m.Tiles().SelectedUnitAvailableRangeTiles.Count(), 0);
  EXPECT_EQ(std::count(events.Types.begin(), events.Types.end(), UnitEventType::PrepareRangeAttack), 0);
}

TEST(ReachableTiles, NothingIsComputedAgainUntilTheSelectionOrTheTechnologiesChange) {
  ActionMatch m;
  auto unit = m.Mine(UnitTypeEnum::Warrior, {4, 4});
  m.Start();
  m.Selection().SelectUnit(unit);
  // The baseline is read after the first selection; how many computations that took doesn't
  // matter, just that the count stands still from here.
  const auto computed = m.Tiles().Computations();
  for (int frame = 0; frame < 10; ++frame) {
    m.services.Frames.NextFrame();
    m.Selection().SelectUnit(unit);  // a tap on the unit already selected
  }
  EXPECT_EQ(m.Tiles().Computations(), computed);
  m.me->Technologies.Add(Torvane::CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum::Fishing);
  EXPECT_EQ(m.Tiles().Computations(), computed + 1);  // once for the change, not for its two notices
}

TEST(UnitActionsOffered, RestIsOfferedOnlyToAnOwnIdleUnitInAMeleeWithNothingElseToDo) {
  struct Case {
    bool own, melee, moved, rested;
    CorePlayState state;
    bool offered;
  };
  // The first two rows are offered a rest. Each later row changes one field of the first row, so a
  // failure points to the condition that was lost.
  for (const Case c : {Case{true, true, false, false, CorePlayState::PlaningPhase, true},
                       Case{true, true, false, false, CorePlayState::WaitingOtherPlayer, true},
                       Case{true, true, false, false, CorePlayState::GapPhase, false},
                       Case{false, true, false, false, CorePlayState::PlaningPhase, false},
                       Case{true, false, false, false, CorePlayState::PlaningPhase, false},
                       Case{true, true, true, false, CorePlayState::PlaningPhase, false},
                       Case{true, true, false, true, CorePlayState::PlaningPhase, false}}) {
    ActionMatch m;
    auto unit = c.own ? m.Mine(UnitTypeEnum::Warrior, {4, 4}) : m.Theirs(UnitTypeEnum::Warrior, {4, 4});
    unit->RoundData->IsTakingPartInMeleeBattle = c.melee;
    unit->RoundData->IsMoved = c.moved;
    unit->RoundData->IsRested = c.rested;
    m.Start(c.state);
    const auto allowed = UnitAvailableAction(m.play).CalculationAvailableAction(unit);
    // The rest is the fifth flag. The other four must be false in all the rows, which is the
    // "nothing else to do" of the test's name.
    EXPECT_EQ(allowed, (UnitAvailableAction::Allowed{false, false, false, false, c.offered}))
        << c.own << c.melee << c.moved << c.rested << static_cast<int>(c.state);
  }
  ActionMatch m;
  m.Start();
  // The sentinel is a valid argument and yields the default value, with no need for a null check
  // by the caller.
  EXPECT_EQ(UnitAvailableAction(m.play).CalculationAvailableAction(Unit::None()), UnitAvailableAction::Allowed{});
}

}  // namespace
}  // namespace MatchClientTests
