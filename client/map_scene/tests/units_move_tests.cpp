// The unit move animation: the exact feedback order of a walk, interrupted walks, teleports,
// the walk blend value, jump steps over hills, slot offsets and the fog rules.
#include <gtest/gtest.h>

#include "UnitsFixture.h"
#include "map_scene/units/UnitAnimationController.h"
#include "model/results/FoundPath.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "platform_anim/Animator.h"

namespace MapSceneTests {
namespace {

using Torvane::CommonsEntity::CoreGame::TileUnitPosition;
using Torvane::CommonsEntity::Map::EnviromentResourceTypeEnum;
using Torvane::CommonsEntity::PathFinder::FoundPath;

// StraightPath supplies the tiles between the two ends, so this helper suits walks along a line;
// the teleport test builds its own path.
FoundPath PathOf(Tile from, Tile to) { return {from, to, StraightPath(from, to)}; }

// Moves the unit in the state (as the match does before it plays the move) and plays it.
void Walk(UnitScene&, const std::shared_ptr<Unit>& u, Tile to) {
  // The start has to be read before Position is overwritten, or the path would begin and end on
  // the destination.
  const Tile from = u->Position;
  u->Position = to;
  u->Events.Fire(UnitEventType::Move, std::any(PathOf(from, to)));
}

TEST(UnitMoveTest, AWalkReportsInOrderAndOnce) {
  UnitScene s;
  auto u = s.Add(*s.user, UnitTypeEnum::Warrior, {1, 1});
  s.Start();
  // Own, used below, counts events fired on the unit itself, while Of and Count read the feedback
  // recorded for the whole play.
  s.Watch(u);
  // Drops whatever Start reported, so that the exact comparison below sees the walk alone.
  s.answers.unit.clear();
  Walk(s, u, {4, 1});
  s.Frames(40);
  // Seen (the destination is in sight), start, leave, three tiles, destination, finish.
  const std::vector<std::string> expected = {"1", "18", "6", "4", "4", "4", "10", "19"};
  EXPECT_EQ(s.answers.Of(*u), expected);
  EXPECT_EQ(s.answers.Own(UnitEventType::FinishMoveAnimation, u.get()), 1);
  EXPECT_TRUE(s.ViewOf(*u)->isArrivedDestination);
  EXPECT_NEAR(s.HolderOf(*u)->Position().x, s.map->mapDimension.GetTilePosX(4), 1e-3);
}

TEST(UnitMoveTest, ASecondMoveEndsTheFirstAtOnce) {
  UnitScene s;
  auto u = s.Add(*s.user, UnitTypeEnum::Warrior, {1, 1});
  s.Start();
  s.answers.unit.clear();
  Walk(s, u, {5, 1});
  s.Frames(6);
  EXPECT_EQ(s.answers.Count(UnitsEventType::UnitArrivedToDestination, u.get()), 0);
  const float x = s.HolderOf(*u)->Position().x;
  // Walk takes the start from the state, which already says {5, 1}, while the holder is still on
  // its way there. The view must therefore carry on from its own position and not jump to the
  // start of the path.
  Walk(s, u, {5, 4});
  // The first walk's end came with the second's start.
  EXPECT_EQ(s.answers.Count(UnitsEventType::UnitArrivedToDestination, u.get()), 1);
  EXPECT_EQ(s.answers.Count(UnitsEventType::FinishMoveAnimation, u.get()), 1);
  s.Frames(1);
  EXPECT_NEAR(s.HolderOf(*u)->Position().x, x, 0.5f);  // from where it stood
  s.Frames(60);
  EXPECT_EQ(s.answers.Count(UnitsEventType::UnitArrivedToDestination, u.get()), 2);
  EXPECT_EQ(s.answers.Count(UnitsEventType::FinishMoveAnimation, u.get()), 2);
  // Two starts against two arrivals and two finishes: the interrupted walk is closed once and
  // isn't reported again when the second one ends.
  EXPECT_EQ(s.answers.Count(UnitsEventType::StartMoveAnimation, u.get()), 2);
}

TEST(UnitMoveTest, AViewDestroyedMidWalkStillReportsTheEnd) {
  UnitScene s;
  auto u = s.Add(*s.user, UnitTypeEnum::Warrior, {1, 1});
  s.Start();
  s.Watch(u);
  s.answers.unit.clear();
  Walk(s, u, {5, 1});
  s.Frames(5);
  // Removing the view must not swallow the end of the walk. The arrival and both finish reports
  // are still expected, once each.
  s.Play().UnitEvents.Fire(UnitsEventType::DestroyUnit, u);
  s.Frames(20);
  EXPECT_EQ(s.answers.Count(UnitsEventType::UnitArrivedToDestination, u.get()), 1);
  EXPECT_EQ(s.answers.Count(UnitsEventType::FinishMoveAnimation, u.get()), 1);
  EXPECT_EQ(s.answers.Own(UnitEventType::FinishMoveAnimation, u.get()), 1);
}

TEST(UnitMoveTest, ATeleportAnswersInTheSameCall) {
  UnitScene s;
  auto u = s.Add(*s.user, UnitTypeEnum::Warrior, {1, 1});
  s.Start();
  s.answers.unit.clear();
  u->Position = Tile(6, 6);
  // The path holds just the target tile. No frame runs before the checks, so the answers are those
  // of the walk without start, leave and tile steps: seen, destination, finish.
  u->Events.Fire(UnitEventType::Teleport, std::any(FoundPath{{1, 1}, {6, 6}, {{6, 6}}}));
  EXPECT_EQ(s.answers.Of(*u), (std::vector<std::string>{"1", "10", "19"}));
  EXPECT_NEAR(s.HolderOf(*u)->Position().z, s.map->mapDimension.GetTilePosY(6), 1e-4);
  EXPECT_EQ(HeadlessScene::Children(*s.map->unitsRender, "Unit_"), 1);
}

TEST(UnitMoveTest, WalkBlendRampsToOneAndJumpsToTwo) {
  UnitScene s;
  auto walker = s.Add(*s.user, UnitTypeEnum::Warrior, {0, 1});
  auto climber = s.Add(*s.user, UnitTypeEnum::Warrior, {0, 5});
  // Hills stand on x = 1, 3, 5 and 7 with flat tiles between them, so each step of the climber
  // goes up or down, while the walker's row stays flat.
  for (int x = 1; x < 8; ++x) {
    s.builder.EnvResource({x, 5}, x % 2 == 1 ? EnviromentResourceTypeEnum::Hill : EnviromentResourceTypeEnum::None);
  }
  s.Start();
  const auto blendOf = [&s](const Unit& u) { return s.ViewOf(u)->unitAnimation->animator->GetFloat("Input Z"); };
  Walk(s, walker, {7, 1});
  Walk(s, climber, {7, 5});
  // The blend is sampled after each frame and the peak is kept, since the test doesn't rely on the
  // frame in which it occurs.
  float maxWalk = 0, maxJump = 0;
  for (int i = 0; i < 30; ++i) {
    s.Frames(1);
    maxWalk = std::max(maxWalk, blendOf(*walker));
    maxJump = std::max(maxJump, blendOf(*climber));
  }
  EXPECT_FLOAT_EQ(maxWalk, 1.0f);
  EXPECT_GT(maxJump, 1.0f);
  EXPECT_LE(maxJump, 2.0f);
  s.Frames(40);
  EXPECT_FLOAT_EQ(blendOf(*walker), 0.0f);  // stopped at the end
}

TEST(UnitMoveTest, SlotOffsetsFlatAndOnHills) {
  UnitScene s;
  s.builder.EnvResource({2, 2}, EnviromentResourceTypeEnum::Hill);
  s.builder.EnvResource({3, 3}, EnviromentResourceTypeEnum::Mountain);
  s.Start();
  const struct {
    Tile tile;
    TileUnitPosition slot;
    Vector3 offset;
  } cases[] = {
      {{1, 1}, TileUnitPosition::Left, {1.8f, 0, -1.8f}},  {{1, 1}, TileUnitPosition::Right, {-1.8f, 0, 1.8f}},
      {{1, 1}, TileUnitPosition::Bottom, {1.8f, 0, 1.8f}}, {{1, 1}, TileUnitPosition::Top, {-1.8f, 0, -1.8f}},
      {{1, 1}, TileUnitPosition::Center, {0, 0, 0}},       {{2, 2}, TileUnitPosition::Left, {1, 0, -1}},
      {{3, 3}, TileUnitPosition::Left, {1.8f, 0, -1.8f}},
  };
  for (const auto& c : cases) {
    // The shift depends on the tile and the slot, not on a unit. Opposite slots mirror each other:
    // Left is (1.8, -1.8) and Right (-1.8, 1.8) on x and z. A hill pulls Left in to (1, -1), while
    // a mountain keeps the flat offset.
    const Vector3 o = Units::MoveUnitAnimator::GetShiftInTile(s.Play(), c.tile.X, c.tile.Y, c.slot);
    EXPECT_FLOAT_EQ(o.x, c.offset.x);
    EXPECT_FLOAT_EQ(o.z, c.offset.z);
  }
}

TEST(UnitMoveTest, EnemiesVanishIntoFogAndAppearFromIt) {
  UnitScene s;
  auto leaving = s.Add(*s.enemy, UnitTypeEnum::Warrior, {1, 1});
  auto coming = s.Add(*s.enemy, UnitTypeEnum::Warrior, {1, 6});
  // Takes the whole column x = 6 out of the player's sight, which makes it the fog for both walks.
  for (int y = 0; y < 8; ++y) s.user->VisibleTerritory.Remove(Tile(6, y));
  s.Start();
  s.answers.unit.clear();
  Walk(s, leaving, {6, 1});
  coming->Position = Tile(3, 6);
  // The path is built by hand because it has to start in the fog at {6, 6}; Walk would have
  // started it at the unit's place in the state, {1, 6}.
  coming->Events.Fire(UnitEventType::Move, std::any(FoundPath{{6, 6}, {3, 6}, StraightPath({6, 6}, {3, 6})}));
  EXPECT_EQ(s.answers.Of(*coming).front(), "1");  // seen before it starts
  // The destination is in fog, yet the unit must not vanish when the walk begins.
  EXPECT_EQ(s.answers.Count(UnitsEventType::HideUnit, leaving.get()), 0);
  s.Frames(50);
  auto order = s.answers.Of(*leaving);
  // Guards the index below: size() is unsigned, so subtracting 3 from a shorter list would wrap
  // around.
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ(order[order.size() - 3], "2");  // hidden at the end, before the destination
  EXPECT_FALSE(s.Layer().GroupOf(leaving->Id)->IsVisible());
  EXPECT_TRUE(s.Layer().GroupOf(coming->Id)->IsVisible());
}

TEST(UnitMoveTest, SlotChangesOnlyMoveTheUnitsOfThatTile) {
  UnitScene s;
  auto a = s.Add(*s.user, UnitTypeEnum::Warrior, {2, 2});
  auto other = s.Add(*s.user, UnitTypeEnum::Warrior, {5, 5});
  s.Start();
  const Vector3 before = s.HolderOf(*other)->Position();
  a->TileUnitPosition.Set(TileUnitPosition::Left);
  // Both units get a new slot, but the event names tile (2, 2) alone. Setting the slot by itself
  // must not move the other unit.
  other->TileUnitPosition.Set(TileUnitPosition::Left);
  s.Play().MapEvents.Fire(MapEventType::UpdateUnitAnglePosition, std::any(Tile(2, 2)));
  s.Frames(12);
  // Left on a flat tile shifts x by +1.8, the value checked in SlotOffsetsFlatAndOnHills.
  EXPECT_NEAR(s.HolderOf(*a)->Position().x, s.map->mapDimension.GetTilePosX(2) + 1.8f, 1e-3);
  EXPECT_FLOAT_EQ(s.HolderOf(*other)->Position().x, before.x);
  // Already in its slot: nothing moves, no hop starts.
  const Vector3 now = s.HolderOf(*a)->Position();
  s.Play().MapEvents.Fire(MapEventType::UpdateUnitAnglePosition, std::any(Tile(2, 2)));
  s.Frames(3);
  EXPECT_FLOAT_EQ(s.HolderOf(*a)->Position().x, now.x);
}

}  // namespace
}  // namespace MapSceneTests
