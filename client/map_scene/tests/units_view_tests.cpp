// The unit view's material and pose rules across the phases, and the events it leaves alone.
#include <gtest/gtest.h>

#include "UnitsFixture.h"
#include "map_scene/units/UnitAnimationController.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "platform_anim/Animator.h"
#include "rules/combat/RangeAttackRules.h"

namespace MapSceneTests {
namespace {

using Torvane::MatchClient::CorePlayState;
using Torvane::Platform::Render::Material;

enum class Look { Normal, Selected, Moved };

Look LookOf(const Units::UnitView& v) {
  const auto tint = v.CurrentMaterial()->Tint();
  if (tint == v.selectedMaterial.Tint()) return Look::Selected;
  if (tint == v.movedMaterial.Tint()) return Look::Moved;
  EXPECT_EQ(tint, v.material.Tint());
  return Look::Normal;
}

TEST(UnitViewTest, MaterialsFollowThePhaseAndTheRound) {
  UnitScene s;
  auto u = s.Add(*s.user, UnitTypeEnum::Warrior, {2, 2});
  s.Start();
  auto& view = *s.ViewOf(*u);
  auto& animator = *view.unitAnimation->animator;
  auto& state = s.Play().State;
  state.Set(CorePlayState::PlaningPhase);

  // A unit that has moved this round shows the moved look only once its walk has ended.
  u->RoundData->IsMoved = true;
  view.isArrivedDestination = false;
  view.UpdateMaterial();
  EXPECT_EQ(LookOf(view), Look::Normal);
  u->Events.Fire(UnitEventType::FinishMoveAnimation, std::any());
  EXPECT_EQ(LookOf(view), Look::Moved);
  animator.SetBool("MoveFinish", true);
  u->Events.Fire(UnitEventType::Selected, std::any());
  EXPECT_EQ(LookOf(view), Look::Selected);
  EXPECT_FALSE(animator.GetBool("MoveFinish"));
  u->Events.Fire(UnitEventType::Unselected, std::any());
  EXPECT_EQ(LookOf(view), Look::Moved);
  EXPECT_TRUE(animator.GetBool("MoveFinish"));

  // Outside the acting states every unit shows its normal look...
  state.Set(CorePlayState::MovePhase);
  EXPECT_EQ(LookOf(view), Look::Normal);
  // ...except in the gap phase, where a unit that cannot shoot is marked, selected or not.
  view.selected = true;
  state.Set(CorePlayState::GapPhase);
  EXPECT_EQ(LookOf(view), Look::Moved);

  // Born this round: moved look in planning.
  state.Set(CorePlayState::PlaningPhase);
  u->RoundData->IsBorn = true;
  view.UpdateMaterial();
  EXPECT_EQ(LookOf(view), Look::Moved);
}

// A client's copy lacks the unit levels of the other players: their ranged units are shown as
// usual in the gap phase instead of asking the rules for shots they cannot count.
TEST(UnitViewTest, AnotherPlayersRangedUnitWithoutItsLevelsLooksNormalInTheGap) {
  UnitScene s;
  auto archer = s.Add(*s.enemy, UnitTypeEnum::Archer, {6, 6});
  s.Start();
  s.enemy->PlayerStartData->UnitsLevels = nullptr;
  auto& view = *s.ViewOf(*archer);
  archer->RoundData->IsMoved = true;
  s.Play().State.Set(CorePlayState::GapPhase);
  EXPECT_EQ(LookOf(view), Look::Normal);
}

TEST(UnitViewTest, PlanningTurnsUnitsButNotThoseInAMelee) {
  UnitScene s;
  auto a = s.Add(*s.user, UnitTypeEnum::Warrior, {2, 2});
  s.Add(*s.user, UnitTypeEnum::Archer, {2, 2});
  auto fighting = s.Add(*s.user, UnitTypeEnum::Warrior, {5, 5});
  s.Add(*s.enemy, UnitTypeEnum::Warrior, {5, 5});  // an enemy on its tile: a melee battle
  s.Start();
  s.Frames(12);  // the pairs have taken their slots and turned
  auto& turning = *s.ViewOf(*a)->unitAnimation->animator;
  auto& fighter = *s.ViewOf(*fighting)->unitAnimation->animator;
  s.Play().State.Set(CorePlayState::PlaningPhase);
  EXPECT_EQ(turning.GetInteger("Dash"), 2);  // turning to the player
  EXPECT_EQ(fighter.GetInteger("Dash"), 0);
  s.Frames(6);
  EXPECT_EQ(turning.GetInteger("Dash"), 0);
}

TEST(UnitViewTest, IgnoredEventsAndWrongPayloads) {
  UnitScene s;
  auto u = s.Add(*s.user, UnitTypeEnum::Warrior, {2, 2});
  s.Start();
  auto& view = *s.ViewOf(*u);
  const Vector3 at = view.Holder().Position();
  const std::size_t heard = s.answers.unit.size();
  for (auto ignored : {UnitEventType::FinishRangeAnimation, UnitEventType::DestroyCity, UnitEventType::PrepareRangeAttack,
                       UnitEventType::Rested}) {
    u->Events.Fire(ignored, std::any());
  }
  s.Frames(5);
  EXPECT_EQ(s.answers.unit.size(), heard);
  EXPECT_FLOAT_EQ(view.Holder().Position().x, at.x);
  EXPECT_THROW(u->Events.Fire(UnitEventType::Move, std::any(3)), std::invalid_argument);
  EXPECT_THROW(u->Events.Fire(UnitEventType::PushedBack, std::any(std::string("x"))), std::invalid_argument);
  EXPECT_THROW(u->Events.Fire(UnitEventType::ReceiveDamage, std::any(Tile(1, 1))), std::invalid_argument);
  // A hill change elsewhere leaves the unit alone; on its own tile it hops.
  s.Play().MapEvents.Fire(MapEventType::ChangeHill, std::any(Tile(5, 5)));
  EXPECT_FALSE(view.unitAnimation->animator->GetBool("JumpTrigger"));
  s.Play().MapEvents.Fire(MapEventType::ChangeHill, std::any(Tile(2, 2)));
  s.Frames(1);
  EXPECT_TRUE(view.unitAnimation->animator->GetBool("JumpTrigger") ||
              view.unitAnimation->animator->CurrentState() == "Jump");
}

}  // namespace
}  // namespace MapSceneTests
