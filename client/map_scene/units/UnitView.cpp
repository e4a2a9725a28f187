/*
 * Shows one unit on the map: it turns the unit's events, the match state and map events into
 * walks, jumps, attacks, effects and materials. UnitView receives the events and hands them to
 * small animator helpers, which reach the unit, the match and the scene back through the view.
 * Walks, jumps and slot changes share one move timeline, whose closing steps report the arrival.
 * Firing an event can run listeners that unbind or replace the view, so the code holds the unit in
 * a shared pointer and checks the binding again after such calls. Bind must come before any event
 * handling, and Unbind ends the timeline before it drops the subscriptions.
 */
#include "map_scene/units/UnitView.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "map_scene/units/DamageNumber.h"
#include "map_scene/units/MaskHolder.h"
#include "map_scene/units/UnitAnimationController.h"
#include "map_scene/units/UnitsEffects.h"
#include "model/enums/EnviromentResourceTypeEnum.h"
#include "model/phase_events/items/WildSwingDamage.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/player/Player.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "rules/combat/RangeAttackRules.h"

namespace Torvane::Quarn::Game::MapRender::Units {

namespace Tw = Platform::Tweening;
using CommonsEntity::CoreGame::GameStateExtention;
using CommonsEntity::CoreGame::TileUnitPosition;
using CommonsEntity::Map::EnviromentResourceTypeEnum;
using MatchClient::CorePlayState;
using RangeAttackDetail = CoreGameLogic::CoreRules::RangeAttack::RangeAttackDetail;

namespace {

// A payload of a unit event: the value itself or a shared one; a payload of another kind is the
// sender's error.
template <class T>
const T& PayloadOf(const std::any& parameter, const char* what) {
  // The result refers into the parameter or the object it shares, so it is good only as long as
  // those live; a caller that keeps the payload must copy it.
  if (const auto* value = std::any_cast<T>(&parameter)) return *value;
  if (const auto* shared = std::any_cast<std::shared_ptr<T>>(&parameter); shared != nullptr && *shared != nullptr) return **shared;
  if (const auto* shared = std::any_cast<std::shared_ptr<const T>>(&parameter); shared != nullptr && *shared != nullptr) {
    return **shared;
  }
  // The player's own orders carry the path as an optional (empty when none was found).
  if (const auto* optional = std::any_cast<std::optional<T>>(&parameter); optional != nullptr && optional->has_value()) {
    return **optional;
  }
  throw std::invalid_argument(std::string("unit event parameter is not ") + what);
}

bool IsHill(const MapRender::MapDimension& dimension, int x, int y) {
  return dimension.CellAt(x, y).EnviromentResourceType == EnviromentResourceTypeEnum::Hill;
}

Tw::TweenManager& Tweens(const Platform::Component& c) { return c.Host().System<Tw::TweenManager>(); }

// Runs an action at most once, from whichever of its callers comes first.
struct Once {
  // The action is moved out and cleared before it runs, so a second call does nothing, even one
  // made from inside the action itself.
  std::function<void()> action;
  void operator()() {
    if (!action) return;
    auto run = std::move(action);
    action = nullptr;
    run();
  }
};

}  // namespace

// ---- UnitAnimator

UnitAnimationController& UnitAnimator::Animation() const { return *unitView.unitAnimation; }
CorePlay& UnitAnimator::Play() const { return unitView.Play(); }
// Dereferences the bound unit, so the helpers may call this only while the view is bound.
// Callbacks that can run later test IsBound first.
Unit& UnitAnimator::TheUnit() const { return *unitView.BoundUnit(); }
Platform::Transform& UnitAnimator::Holder() const { return unitView.Holder(); }

Vector3 UnitAnimator::GetWorldPosition(int x, int y) const {
  // The tile's y becomes the world's z; the world's y is the height of the tile's content, so a
  // unit's height follows the tile it stands on.
  const auto& d = *unitView.MapDimension;
  return {d.GetTilePosX(x), d.GetContentTileHeight(x, y), d.GetTilePosY(y)};
}

// ---- MoveUnitAnimator

Vector3 MoveUnitAnimator::GetShiftInTile(const CorePlay& play, int x, int y, TileUnitPosition slot) {
  // The shift is diagonal, with the same size on x and z, and hills use their own size. With s =
  // 0.3, Left gives (0.3, 0, -0.3) and Right the opposite corner; a slot outside the four cases
  // stays in the centre.
  float s = shiftFromCenterTile;
  if (play.GameState != nullptr && play.MapData() != nullptr) {
    const auto& cell = play.MapData()->MapCells.Get(x, y);
    if (cell != nullptr && cell->EnviromentResourceType == EnviromentResourceTypeEnum::Hill) s = shiftFromCenterHillTile;
  }
  switch (slot) {
    case TileUnitPosition::Left: return {s, 0, -s};
    case TileUnitPosition::Right: return {-s, 0, s};
    case TileUnitPosition::Bottom: return {s, 0, s};
    case TileUnitPosition::Top: return {-s, 0, -s};
    default: return {0, 0, 0};
  }
}

Vector3 MoveUnitAnimator::GetWorldPositionWithTilePartShift(int x, int y, TileUnitPosition slot) const {
  return GetWorldPosition(x, y) + GetShiftInTile(Play(), x, y, slot);
}

Vector3 MoveUnitAnimator::GetNextPosition(std::size_t step, const std::vector<Tile>& tiles) const {
  const Tile& t = tiles[step];
  // Only the last tile uses the unit's slot. On a path of three tiles, steps 0 and 1 go to the
  // tile centres and step 2 to the slot on the third.
  if (step + 1 == tiles.size()) return GetWorldPositionWithTilePartShift(t.X, t.Y, TheUnit().TileUnitPosition.Get());
  return GetWorldPosition(t.X, t.Y);
}

void MoveUnitAnimator::ShowUnitIfMoveFromFog(const Tile& tile) {
  auto& play = Play();
  if (play.GameState == nullptr) return;
  const auto& user = GameStateExtention::GetPlayer(*play.GameState, play.PlayerId);
  const std::shared_ptr<Unit> unit = unitView.BoundUnit();
  // The test is on the tile passed in, which is the end of the path, so a unit that will end in
  // sight is announced before it sets off.
  if (user != nullptr && user->VisibleTerritory.Contains(tile)) play.UnitEvents.Fire(UnitsEventType::SeenUnit, unit);
}

void MoveUnitAnimator::HideUnitIfGoneToFog(const Tile& tile) {
  auto& play = Play();
  // The user's own units are never hidden by this; only another player's unit can vanish into the
  // fog.
  if (play.GameState == nullptr || TheUnit().PlayerId == play.PlayerId) return;
  const auto& user = GameStateExtention::GetPlayer(*play.GameState, play.PlayerId);
  const std::shared_ptr<Unit> unit = unitView.BoundUnit();
  if (user != nullptr && !user->VisibleTerritory.Contains(tile)) play.UnitEvents.Fire(UnitsEventType::HideUnit, unit);
}

void MoveUnitAnimator::NewTimeline() {
  if (unitView.AnimationSequenceMove != nullptr) {
    // Kill runs the old timeline's closing steps at once, and their listeners may ask for a slot
    // change. The flag makes ChangeTileUnitPosition ignore that request, which would otherwise
    // append to the timeline that is ending. It is reset on a throw too, or later slot changes
    // would be ignored.
    renewing_ = true;
    try {
      unitView.AnimationSequenceMove->Kill(false);
    } catch (...) {
      renewing_ = false;
      throw;
    }
    renewing_ = false;
  }
  // Starts paused, so that the caller can append its steps and closing work before calling Play.
  // The link ties the timeline to the view's object.
  auto seq = Tweens(unitView).NewSequence();
  seq->SetLink(unitView.Object());
  seq->Pause();
  // The timeline's end runs every closing step attached to it, in order, once.
  auto closing = std::make_shared<std::vector<std::function<void()>>>();
  seq->OnKill([closing] {
    // The list is moved out before the steps run, so a step that leads to another change of the
    // list cannot disturb the loop. The callback shares ownership of the list and does not need
    // the animator for it.
    auto steps = std::move(*closing);
    closing->clear();
    for (auto& step : steps) step();
  });
  unitView.AnimationSequenceMove = seq;
  closing_ = closing;
}

void MoveUnitAnimator::Move(const FoundPath& path) {
  // Comes before the old walk is ended, while the view is still known to be bound.
  ShowUnitIfMoveFromFog(path.EndPoint);
  NewTimeline();
  // Ending the walk still under way reports its finish, and a listener of that finish may have
  // replaced this view (an order that changes the unit's type): the new view stands where the
  // unit now is, and this one has nothing left to walk.
  if (!unitView.IsBound()) return;
  auto& seq = *unitView.AnimationSequenceMove;
  CorePlay* play = &Play();
  const std::shared_ptr<Unit> unit = unitView.BoundUnit();
  auto& anim = Animation();
  seq.SetEase(Tw::Ease::InOutCubic);
  // StartMoveAnimation, then UnitLeaveTile, when the timeline starts playing.
  seq.OnStart([unit, play] {
    unit->Events.Fire(UnitEventType::StartMoveAnimation, std::any());
    play->UnitEvents.Fire(UnitsEventType::UnitLeaveTile, unit);
  });
  speedMove_ = 0;
  const MapRender::MapDimension& dimension = *unitView.MapDimension;
  // A step jumps when it enters or leaves a hill: flat to hill to flat makes two jumps, and hill
  // to hill jumps as well. A unit with AllowJump off walks all of them.
  bool previousHill = IsHill(dimension, path.StartPoint.X, path.StartPoint.Y);
  const float viewY = unitView.GetTransform().Position().y;
  for (std::size_t i = 0; i < path.Path.size(); ++i) {
    const Vector3 target = GetNextPosition(i, path.Path);
    const bool hill = IsHill(dimension, path.Path[i].X, path.Path[i].Y);
    Tw::TweenPtr step;
    if (anim.AllowJump && (hill || previousHill)) {
      step = Tw::Tweens::JumpTo(Holder(), target, anim.JumpHeight, 1, anim.JumpSpeed);
      step->SetEase(jumpEase);
      step->OnUpdate([this, &anim] {
        // speedMove_ carries over from step to step, so the unit does not slow down at each tile.
        // Jumps let it grow to 2 and walks to 1: after a jump that ended at 1.6, the first update
        // of a walk brings it back to 1.
        speedMove_ = std::fmin(2.0f, speedMove_ + anim.SpeedAcceleration * unitView.Host().DeltaTime());
        anim.MoveSpeed(speedMove_);
      });
      step->OnStart([&anim] { anim.StartJumpAnimation(); });
      step->OnComplete([&anim] { anim.StopJumpAnimation(); });
    } else {
      step = Tw::Tweens::MoveTo(Holder(), target, anim.WalkSpeed);
      step->SetEase(Tw::Ease::Linear);
      step->OnUpdate([this, &anim] {
        speedMove_ = std::fmin(1.0f, speedMove_ + anim.SpeedAcceleration * unitView.Host().DeltaTime());
        anim.MoveSpeed(speedMove_);
      });
      step->OnStart([&anim] { anim.StartMovingAnimation(); });
    }
    seq.Append(step);
    // The turn acts on the view's own transform while the step moves the holder, so both can run
    // together without touching the same transform.
    auto turn = Tw::Tweens::LookAtY(unitView.GetTransform(), {target.x, viewY, target.z}, anim.SpeedLookAt);
    turn->SetEase(Tw::Ease::InSine);
    seq.Join(turn);
    // Appended after the step and its turn, so the tile's arrival is reported once per path tile,
    // in path order.
    seq.AppendCallback([unit, play] { play->UnitEvents.Fire(UnitsEventType::UnitArrivedToTile, unit); });
    previousHill = hill;
  }
  // The closing step: once, when the timeline completes or is killed (also with the view).
  const Tile end = path.EndPoint;
  // The closing step can run while the view is being destroyed, so it tests this reference before
  // it uses the animator. The unit is held by shared pointer and the match by plain pointer, which
  // lets the events below go out without a view.
  Platform::ObjectRef<Platform::SceneObject> alive(unitView.Object());
  closing_->push_back([this, alive, unit, play, end] {
    // A dead or unbound view skips the visual part, but the two arrival events are still fired,
    // since listeners wait for them.
    const bool viewAlive = alive.Get() != nullptr && !alive->PendingDestroy() && unitView.IsBound();
    if (viewAlive) {
      HideUnitIfGoneToFog(end);
      Animation().StopMovingAnimation();
      LookInCenterTileIfNeed();
    }
    // The layer hears of the arrival first. The unit's own event then reaches OnUnitEvents, which
    // marks the arrival, fires the layer's FinishMoveAnimation and updates the material.
    play->UnitEvents.Fire(UnitsEventType::UnitArrivedToDestination, unit);
    unit->Events.Fire(UnitEventType::FinishMoveAnimation, std::any());
    // A listener of the finish may have replaced the view (a type change).
    if (viewAlive && alive.Get() != nullptr && !alive->PendingDestroy() && unitView.IsBound()) {
      if (unit->RoundData != nullptr && unit->RoundData->IsMoved) {
        Animation().StartMovedAnimation();
      } else {
        Animation().StopMovedAnimation();
      }
    }
  });
  // Played only after the closing step is attached, so the timeline cannot end without reporting.
  seq.Play();
}

// Sets the place at once, without a timeline. The position is read from the unit, not from the
// path, so the unit must already stand on its new tile. The same two arrival events as in a walk
// are fired, so listeners need not tell the two apart.
void MoveUnitAnimator::Teleport(const FoundPath& path) {
  ShowUnitIfMoveFromFog(path.EndPoint);
  Unit& unit = TheUnit();
  Holder().SetPosition(GetWorldPositionWithTilePartShift(unit.Position.X, unit.Position.Y, unit.TileUnitPosition.Get()));
  if (unitView.UnitsEffects != nullptr) {
    unitView.UnitsEffects->ShowTeleportFX(path.StartPoint.X, path.StartPoint.Y, path.EndPoint.X, path.EndPoint.Y, unitView);
  }
  HideUnitIfGoneToFog(path.EndPoint);
  // Held here because a listener of the events may unbind the view, after which the view no longer
  // gives the unit.
  const std::shared_ptr<Unit> shared = unitView.BoundUnit();
  Play().UnitEvents.Fire(UnitsEventType::UnitArrivedToDestination, shared);
  shared->Events.Fire(UnitEventType::FinishMoveAnimation, std::any());
}

void MoveUnitAnimator::Jump(int x, int y) {
  NewTimeline();
  if (!unitView.IsBound()) return;  // replaced when the walk under way ended, as in Move
  Unit& unit = TheUnit();
  const Vector3 target = GetWorldPositionWithTilePartShift(x, y, unit.TileUnitPosition.Get());
  // The target comes from the x and y passed in, while the point to face afterwards is the centre
  // of the tile the unit's state names.
  const Vector3 centre = GetWorldPosition(unit.Position.X, unit.Position.Y);
  auto& anim = Animation();
  auto& seq = *unitView.AnimationSequenceMove;
  auto hop = Tw::Tweens::JumpTo(Holder(), target, anim.ChangeTilePositionJumpHeight, 1, anim.JumpSpeed);
  hop->SetEase(jumpEase);
  seq.Append(hop);
  seq.OnStart([&anim] { anim.StartJumpAnimation(); });
  Platform::ObjectRef<Platform::SceneObject> alive(unitView.Object());
  // Unlike Move, the end of a jump fires no arrival events; it only stops the animation and turns
  // the unit to the centre.
  closing_->push_back([this, alive, centre] {
    if (alive.Get() == nullptr || alive->PendingDestroy() || !unitView.IsBound()) return;
    Animation().StopJumpAnimation();
    AnimationLookAt(centre);
  });
  seq.Play();
}

void MoveUnitAnimator::ChangeTileUnitPosition() {
  // The timeline being made ends at the unit's place on its tile anyway.
  if (renewing_) return;
  Unit& unit = TheUnit();
  const Vector3 target = GetWorldPositionWithTilePartShift(unit.Position.X, unit.Position.Y, unit.TileUnitPosition.Get());
  // A squared distance below 1e-10 means less than 0.00001 apart: the unit is already in place and
  // no hop is made.
  if ((Holder().Position() - target).SqrMagnitude() < 1e-10f) return;
  const Vector3 centre = GetWorldPosition(unit.Position.X, unit.Position.Y);
  // An active timeline is kept and the step appended to it, so a slot change during a walk plays
  // after the walk instead of cutting it short.
  if (unitView.AnimationSequenceMove == nullptr || !unitView.AnimationSequenceMove->IsActive()) NewTimeline();
  auto& seq = unitView.AnimationSequenceMove;
  auto& anim = Animation();
  Tw::TweenPtr step;
  // Shared by the step's completion and the timeline's closing list. Whichever comes first runs
  // it, and the other finds it empty.
  auto finish = std::make_shared<Once>();
  Platform::ObjectRef<Platform::SceneObject> alive(unitView.Object());
  // Wraps a finishing action so that it is skipped when the view's object is gone or being
  // destroyed, or when the view has been unbound.
  const auto guard = [this, alive](auto&& f) {
    return [this, alive, f] {
      if (alive.Get() != nullptr && !alive->PendingDestroy() && unitView.IsBound()) f();
    };
  };
  if (anim.AllowJump) {
    step = Tw::Tweens::JumpTo(Holder(), target, anim.ChangeTilePositionJumpHeight, 1, anim.JumpSpeed);
    step->SetEase(jumpEase);
    finish->action = guard([this, centre] {
      Animation().StopJumpAnimation();
      AnimationLookAt(centre);
    });
  } else {
    step = Tw::Tweens::MoveTo(Holder(), target, anim.WalkSpeed);
    step->SetEase(Tw::Ease::InOutQuint);
    finish->action = guard([this, centre] {
      Animation().StopMovingAnimation();
      AnimationLookAt(centre);
    });
  }
  step->OnStart([&anim] { anim.StartJumpAnimation(); });
  step->OnComplete([finish] { (*finish)(); });
  seq->Append(step);
  // A step cut short by the timeline's end still finishes once.
  closing_->push_back([finish] { (*finish)(); });
  seq->Play();
}

void MoveUnitAnimator::AnimationLookAt(Vector3 point) {
  auto& play = Play();
  if (play.GameState == nullptr) return;
  const auto count = GameStateExtention::GetUnitsInTile(*play.GameState, TheUnit().Position).size();
  // Without phase data the match counts as being in planning.
  const auto phase = play.GameState->PhaseData != nullptr ? play.GameState->PhaseData->Phase
                                                          : CommonsEntity::CoreGame::PhaseBattleEnum::Planning;
  if (unitView.Object().PendingDestroy() || unitView.Object().Destroyed()) return;
  // A unit alone on its tile that has no turn of its own keeps facing as it does. In the gap
  // phase, with company on the tile, or when already turned, it does turn.
  if (phase != CommonsEntity::CoreGame::PhaseBattleEnum::Gap && count <= 1 &&
      unitView.GetTransform().LocalEulerAngles().SqrMagnitude() < 1e-10f) {
    return;
  }
  auto turn = Tw::Tweens::LookAtY(unitView.GetTransform(), {point.x, point.y + 1, point.z}, Animation().SpeedLookAt);
  turn->SetEase(Tw::Ease::Linear);
  turn->SetLink(unitView.Object());
  UnitAnimationController* anim = &Animation();
  Platform::ObjectRef<Platform::SceneObject> animObject(anim->Object());
  // The turn can outlive the animated object, so the plain pointer is used only while the
  // reference still finds that object. Ending on kill rather than on completion stops the dash
  // animation for a turn cut short as well.
  turn->OnKill([anim, animObject] {
    if (animObject.Get() != nullptr) anim->StopDashAnimation();
  });
  Animation().StartDashAnimation();
}

void MoveUnitAnimator::LookInCenterTileIfNeed() {
  Unit& unit = TheUnit();
  if (unit.TileUnitPosition.Get() != TileUnitPosition::Center) AnimationLookAt(GetWorldPosition(unit.Position.X, unit.Position.Y));
}

// ---- Combat, heal, death

void MeleeAttackAnimator::PlayAttackSound() {
  static constexpr Core::Audio::SoundType sounds[4] = {Core::Audio::SoundType::Melee01, Core::Audio::SoundType::Melee02,
                                                       Core::Audio::SoundType::Melee03, Core::Audio::SoundType::Melee04};
  // The draw indexes the table above, so it has to stay within 0 to 3. Without a random source the
  // first sound is used.
  const int i = unitView.Random != nullptr ? unitView.Random->GetRandom(4) : 0;
  if (auto* audio = Play().Services().Sounds) audio->PlaySound(sounds[i]);
}

void MeleeAttackAnimator::Attack() {
  PlayAttackSound();
  Animation().MeleeAttack(unitView.Random != nullptr ? unitView.Random->GetRandom(2) : 0);
  const Unit& unit = TheUnit();
  if (unitView.UnitsEffects != nullptr) unitView.UnitsEffects->ShowMeleeCombatFX(unit.Position.X, unit.Position.Y, unitView);
}

void MeleeAttackAnimator::ReceiveDamage(int damage) {
  // When the view has a DamageNumbers object, it shows the number and the template is not used.
  // Otherwise a number is made from the template under the holder, or none at all when the name is
  // empty or unknown to the engine.
  if (unitView.DamageNumbers != nullptr) {
    unitView.DamageNumbers->ShowDamage(Holder(), {0, damageIndicatorShift, 0}, TheUnit().PlayerId, damage);
    return;
  }
  if (unitView.DamagePrefabs.empty() || !unitView.Host().HasTemplate(unitView.DamagePrefabs)) return;
  auto& number = unitView.Host().Instantiate(unitView.DamagePrefabs, &Holder());
  number.GetTransform().SetLocalPosition({0, damageIndicatorShift, 0});
  // Stays -1 when there is no game state or the owner is not found in it.
  int playerIndex = -1;
  if (Play().GameState != nullptr) {
    if (const auto& owner = GameStateExtention::GetPlayer(*Play().GameState, TheUnit().PlayerId)) playerIndex = owner->Index;
  }
  if (auto* view = number.GetComponent<DamageNumber>()) view->Bind(damage, playerIndex);
}

void RangeUnitAnimations::RangeAttack(const std::any& parameter) {
  const RangeAttackDetail& detail = PayloadOf<RangeAttackDetail>(parameter, "a range attack detail");
  // Copied, because the payload belongs to the sender and the animator keeps the detail after this
  // call.
  rangeAttack = std::make_shared<RangeAttackDetail>(detail);
  const auto& d = *unitView.MapDimension;
  unitView.moveUnitAnimator->AnimationLookAt(d.GetTilePosition(detail.TargetTile.X, detail.TargetTile.Y));
  Animation().PlayRangeAttack(1);
  // The detail goes by value, as the match controller sends it when the shooter has no view.
  Play().MapEvents.Fire(MapEventType::ProjectileAttack, std::any(*rangeAttack));
  const std::shared_ptr<Unit> unit = unitView.BoundUnit();
  Play().UnitEvents.Fire(UnitsEventType::RangeAttack, unit);
}

void RangeUnitAnimations::WildSwing(const std::any& parameter) {
  using WildSwingDamage = CommonsEntity::PhaseEvents::Items::WildSwingDamage;
  // Takes a list of values or a list of shared pointers and brings both to values, dropping null
  // entries. An empty list is valid: the swing still plays and hits nobody.
  std::vector<WildSwingDamage> damages;
  if (const auto* list = std::any_cast<std::vector<WildSwingDamage>>(&parameter)) {
    damages = *list;
  } else if (const auto* shared = std::any_cast<std::vector<std::shared_ptr<WildSwingDamage>>>(&parameter)) {
    for (const auto& d : *shared) {
      if (d != nullptr) damages.push_back(*d);
    }
  } else {
    throw std::invalid_argument("unit event parameter is not a list of wild-swing damages");
  }
  Animation().PlayWildSwing();
  const Unit& self = TheUnit();
  if (unitView.UnitsEffects != nullptr) unitView.UnitsEffects->ShowSkirmishFX(self.Position.X, self.Position.Y, unitView);
  auto& play = Play();
  // Each victim gets its damage through its own events, so its own view shows the number and the
  // hit. A victim whose player or unit is no longer in the state is passed over.
  for (const auto& damage : damages) {
    if (play.GameState == nullptr) break;
    const auto& owner = GameStateExtention::GetPlayer(*play.GameState, damage.PlayerId);
    if (owner == nullptr) continue;
    const auto* hit = owner->Units.Find(damage.UnitId);
    if (hit == nullptr || *hit == nullptr) continue;
    (*hit)->Events.Fire(UnitEventType::ReceiveDamage, std::any(damage.Damage));
    (*hit)->Events.Fire(UnitEventType::ReceiveDamageAnimation, std::any());
  }
  const std::shared_ptr<Unit> unit = unitView.BoundUnit();
  CorePlay* p = &play;
  // The victims react at once, but the layer hears of the swing only after WildSwingDelay. The
  // task captures the match and the unit, not the view, so it does not depend on the view still
  // being there.
  play.Tasks().ScheduleAfterSec([p, unit] { p->UnitEvents.Fire(UnitsEventType::WildSwing, unit); }, Animation().WildSwingDelay);
}

void HealAnimator::Heal() {
  const Unit& unit = TheUnit();
  if (unitView.UnitsEffects != nullptr) unitView.UnitsEffects->ShowHealFX(unit.Position.X, unit.Position.Y, unitView);
}

void DieUnitAnimations::Die() {
  Animation().Die();
  // Without a mesh there is nothing to sink, so the unit leaves the layer at once.
  if (unitView.meshRenderers.empty()) {
    DestroyDeadUnit();
    return;
  }
  // Only the first renderer's transform sinks, to a height of -1; the holder stays, so the shadow
  // and tomb are placed from an unmoved view.
  auto& body = unitView.meshRenderers.front()->GetTransform();
  auto sink = Tw::Tweens::MoveYTo(body, -1, Animation().DelayBeforeDeadDissapere);
  Platform::ObjectRef<Platform::SceneObject> alive(unitView.Object());
  CorePlay* play = &Play();
  const std::shared_ptr<Unit> unit = unitView.BoundUnit();
  // Once, when the sink ends or is cut short: the unit must leave the layer either way.
  sink->OnKill([this, alive, play, unit] {
    // With the view still bound, the full ending with shadow and tomb runs. Otherwise only the
    // event is sent, since the effects need the view.
    if (alive.Get() != nullptr && !alive->PendingDestroy() && unitView.IsBound()) {
      DestroyDeadUnit();
    } else {
      play->UnitEvents.Fire(UnitsEventType::DestroyUnit, unit);
    }
  });
}

void DieUnitAnimations::DestroyDeadUnit() {
  // The effects come before the event, because they are placed from the view and the event makes
  // it let go of its unit.
  if (unitView.UnitsEffects != nullptr) {
    unitView.UnitsEffects->PlaceDeathShadow(unitView);
    if (unitView.DropTombStone) unitView.UnitsEffects->PlaceTomb(unitView);
  }
  const std::shared_ptr<Unit> unit = unitView.BoundUnit();  // the view unbinds during the event
  Play().UnitEvents.Fire(UnitsEventType::DestroyUnit, unit);
}

// ---- UnitView

Platform::Transform& UnitView::Holder() const {
  // Moves act on the parent, while turns and the selection pulse act on the view's own transform.
  // A view without a parent does both on itself.
  Platform::Transform* parent = GetTransform().Parent();
  return parent != nullptr ? *parent : GetTransform();
}

void UnitView::Bind(CorePlay& play, std::shared_ptr<Unit> unit) {
  // Ends any earlier binding first, with its timeline and subscriptions, so a view can be bound
  // again. The new unit must not be null, as its events are used right away.
  Unbind();
  play_ = &play;
  unit_ = std::move(unit);
  subs_.Add(unit_->Events, [this](const UnitEventType& type, const std::any& p) { OnUnitEvents(type, p); });
  moveUnitAnimator = std::make_unique<MoveUnitAnimator>(*this);
  moveUnitAnimator->jumpEase = Platform::Tweening::Ease::InBack;
  rangeUnitAnimations = std::make_unique<RangeUnitAnimations>(*this);
  meleeAttackAnimator = std::make_unique<MeleeAttackAnimator>(*this);
  meleeAttackAnimator->damageIndicatorShift = 3;
  dieUnitAnimations = std::make_unique<DieUnitAnimations>(*this);
  healAnimator = std::make_unique<HealAnimator>(*this);
  // Unbind has cleared the earlier timeline, so this makes a fresh one with nothing to report.
  moveUnitAnimator->NewTimeline();
  subs_.Add(play.State, [this](auto&, const CorePlayState& now, const CorePlayState&) { OnStateChange(now); });
  subs_.Add(play.MapEvents, [this](const MapEventType& type, const std::any& p) { OnMapEventType(type, p); });
  UpdateMaterial();
}

void UnitView::Unbind() {
  if (unit_ == nullptr) return;
  // The move timeline dies first, while the view still hears its unit: a walk cut short still
  // reports its destination and its finish, on both channels.
  if (AnimationSequenceMove != nullptr) AnimationSequenceMove->Kill(false);
  AnimationSequenceMove = nullptr;
  // Dropped before unit_ is released, because one of the subscriptions is on the unit's own
  // events.
  subs_.Clear();
  unit_ = nullptr;
  play_ = nullptr;
}

void UnitView::CloseMask() {
  if (maskHolder != nullptr) maskHolder->PlayMaskClose();
}
void UnitView::OpenMask() {
  if (maskHolder != nullptr) maskHolder->PlayMaskOpen();
}

void UnitView::OnUnitEvents(UnitEventType type, const std::any& parameter) {
  if (unit_ == nullptr) return;
  // Also keeps the unit alive for the events fired after a handler has run.
  const std::shared_ptr<Unit> unit = unit_;  // a handler may unbind the view
  switch (type) {
    case UnitEventType::Move:
      // An order back to the start tile has no path: nothing walks.
      if (const auto* none = std::any_cast<std::optional<FoundPath>>(&parameter); none != nullptr && !none->has_value()) break;
      isArrivedDestination = false;
      moveUnitAnimator->Move(PayloadOf<FoundPath>(parameter, "a found path"));
      UpdateMaterial();
      CloseMask();
      break;
    case UnitEventType::Teleport:
      if (const auto* none = std::any_cast<std::optional<FoundPath>>(&parameter); none != nullptr && !none->has_value()) break;
      moveUnitAnimator->Teleport(PayloadOf<FoundPath>(parameter, "a found path"));
      // A teleport reports its finish before it returns, and a listener may have unbound the view
      // by then.
      if (unit_ != nullptr) {
        UpdateMaterial();
        CloseMask();
      }
      break;
    case UnitEventType::PushedBack: {
      const Tile tile = PayloadOf<Tile>(parameter, "a tile");
      moveUnitAnimator->Jump(tile.X, tile.Y);
      break;
    }
    case UnitEventType::Attack: meleeAttackAnimator->Attack(); break;
    case UnitEventType::RangeAttack:
      rangeUnitAnimations->RangeAttack(parameter);
      UpdateMaterial();
      break;
    case UnitEventType::ReceiveDamage: {
      const int damage = PayloadOf<int>(parameter, "an int");
      meleeAttackAnimator->ReceiveDamage(damage);
      // Sent only when the unit still has at least 1 health after the hit: at 5 it is, at 0 it is
      // not.
      if (unit->RealAttribute != nullptr && unit->RealAttribute->Health >= 1) {
        play_->UnitEvents.Fire(UnitsEventType::ReceiveSafeDamage, unit);
      }
      break;
    }
    case UnitEventType::ReceiveDamageAnimation: unitAnimation->PlayLightHit(); break;
    case UnitEventType::Heal: healAnimator->Heal(); break;
    case UnitEventType::Die: dieUnitAnimations->Die(); break;
    case UnitEventType::Selected:
      if (auto* audio = play_->Services().Sounds) audio->PlaySound(Core::Audio::SoundType::UnitSelected);
      unitAnimation->StartSelectAnimation();
      selected = true;
      UpdateMaterial();
      // Selecting lifts the moved pose of a unit that has already moved; Unselected puts it back.
      if (unit->RoundData != nullptr && unit->RoundData->IsMoved) unitAnimation->StopMovedAnimation();
      {
        // A short pulse: the scale grows by 0.1 on each axis and returns to where it was, each way
        // taking 0.12.
        auto& t = GetTransform();
        const Vector3 base = t.LocalScale();
        auto pulse = Tweens(*this).NewSequence();
        pulse->SetLink(Object());
        pulse->Append(Tw::Tweens::ScaleTo(t, base + Vector3{0.1f, 0.1f, 0.1f}, 0.12f));
        pulse->Append(Tw::Tweens::ScaleTo(t, base, 0.12f));
      }
      TurnToPlayer();
      break;
    case UnitEventType::Unselected:
      unitAnimation->StartUnSelectAnimation();
      selected = false;
      UpdateMaterial();
      if (unit->RoundData != nullptr && unit->RoundData->IsMoved) unitAnimation->StartMovedAnimation();
      break;
    case UnitEventType::StartMoveAnimation: play_->UnitEvents.Fire(UnitsEventType::StartMoveAnimation, unit); break;
    case UnitEventType::FinishMoveAnimation:
      // Set before the event goes out, because UpdateMaterial gives the moved look only to a unit
      // that has arrived.
      isArrivedDestination = true;
      play_->UnitEvents.Fire(UnitsEventType::FinishMoveAnimation, unit);
      if (unit_ != nullptr) UpdateMaterial();
      break;
    case UnitEventType::DestroyBuilding:
      CloseMask();
      play_->UnitEvents.Fire(UnitsEventType::DestroyBuilding, unit);
      break;
    case UnitEventType::CaptureCity: CloseMask(); break;
    case UnitEventType::ExploreRuins:
      UpdateMaterial();
      play_->UnitEvents.Fire(UnitsEventType::ExploreRuins, unit);
      break;
    case UnitEventType::WildSwing:
      rangeUnitAnimations->WildSwing(parameter);
      UpdateMaterial();
      break;
    default: break;  // FinishRangeAnimation, DestroyCity, PrepareRangeAttack, Rested
  }
}

void UnitView::OnStateChange(CorePlayState state) {
  if (unit_ == nullptr) return;
  switch (state) {
    case CorePlayState::PlaningPhase:
      OpenMask();
      unitAnimation->StopMovedAnimation();
      // A unit in a melee battle keeps its facing; the others turn to the player when planning
      // starts.
      if (play_->GameState == nullptr || !GameStateExtention::IsUnitOnMeleeBattle(*play_->GameState, *unit_)) TurnToPlayer();
      break;
    case CorePlayState::MovePhase:
      CloseMask();
      UpdateMaterial();
      break;
    case CorePlayState::GapPhase:
    case CorePlayState::RangePhase: UpdateMaterial(); break;
    default: break;
  }
}

void UnitView::OnMapEventType(MapEventType type, const std::any& parameter) {
  if (unit_ == nullptr || moveUnitAnimator == nullptr) return;
  if (type != MapEventType::UpdateUnitAnglePosition && type != MapEventType::ChangeHill) return;
  const auto tiles = TilesOf(parameter);
  // Every bound view hears every map event, so each picks out its own by comparing the first tile
  // with its unit's position. Further tiles in the payload are not looked at.
  if (tiles.empty() || !(tiles.front() == static_cast<const Tile&>(unit_->Position))) return;
  if (type == MapEventType::UpdateUnitAnglePosition) {
    moveUnitAnimator->ChangeTileUnitPosition();
  } else {
    // The target is the same tile, but its height and slot shift are read anew, so the hop brings
    // the unit onto the changed ground.
    moveUnitAnimator->Jump(tiles.front().X, tiles.front().Y);
  }
}

bool OwnerLevelsKnown(const CommonsEntity::CoreGame::GameState& state, const CommonsEntity::CoreGame::Unit& unit) {
  const auto& owner = CommonsEntity::CoreGame::GameStateExtention::GetPlayer(state, unit.PlayerId);
  // Each link may be missing, so all three are tested before the shooting rules are asked.
  return owner != nullptr && owner->PlayerStartData != nullptr && owner->PlayerStartData->UnitsLevels != nullptr;
}

void UnitView::UpdateMaterial() {
  if (unit_ == nullptr || play_ == nullptr || play_->GameState == nullptr) return;
  const CorePlayState state = play_->State.Get();
  // Born, selected and moved looks apply only in these two states. In the move phase, for example,
  // a moved unit has its usual material.
  const bool acting = state == CorePlayState::WaitingOtherPlayer || state == CorePlayState::PlaningPhase;
  // Stands in for missing round data, so the tests below need no null checks.
  static const CommonsEntity::CoreGame::UnitRoundData none;
  const auto& round = unit_->RoundData != nullptr ? *unit_->RoundData : none;
  const Platform::Render::Material* choice = &material;
  if (state == CorePlayState::GapPhase && !OwnerLevelsKnown(*play_->GameState, *unit_)) {
    // The client's copy holds the unit levels only of the players whose start data it was
    // given (the user's): another player's shots cannot be counted, so its unit looks as usual.
    choice = &material;
  } else if (state == CorePlayState::GapPhase) {
    CoreGameLogic::CoreRules::RangeAttack::RangeAttackReasonBlock reason{};
    const bool canShoot = CoreGameLogic::CoreRules::RangeAttack::RangeAttackRules::IsUnitCanRangeAttack(*play_->GameState, *unit_, reason);
    choice = canShoot ? (selected ? &selectedMaterial : &material) : &movedMaterial;
  } else if (round.IsBorn && acting) {
    // A newly born unit gets the moved look and a closed mask, even when selected, and the later
    // cases are skipped.
    SetMaterial(movedMaterial);
    CloseMask();
    return;
  } else if (selected && !round.IsBorn && !round.IsCaptureCity && acting) {
    // Selection is tested before movement: a moved, arrived unit shows the selected look in
    // planning, and the moved look once it is unselected.
    choice = &selectedMaterial;
  } else if (round.IsMoved && isArrivedDestination && acting) {
    choice = &movedMaterial;
  } else if ((round.IsExploreRuins || round.IsCaptureCity) && acting) {
    choice = &movedMaterial;
  }
  SetMaterial(*choice);
}

void UnitView::SetMaterial(const Platform::Render::Material& m) {
  // The body, the additional renderers and the mask all get the same material, so no part of the
  // unit keeps an earlier look.
  for (auto* r : meshRenderers) r->Material = m;
  for (auto* r : additionalMeshRenderers) r->Material = m;
  if (maskHolder != nullptr) {
    if (auto* mask = maskHolder->GetMeshRenderer()) mask->Material = m;
  }
}

const Platform::Render::Material* UnitView::CurrentMaterial() const {
  // The first renderer speaks for all of them, since SetMaterial gives them the same; null means
  // the view has no mesh.
  return meshRenderers.empty() ? nullptr : &meshRenderers.front()->Material;
}

void UnitView::TurnToPlayer() {
  if (Host().MainCamera() == nullptr || moveUnitAnimator == nullptr) return;
  // The vector is added to the unit's present position, so it sets a direction to face rather than
  // a fixed point on the map. Without a main camera no turn is made.
  fullLookAtPlayerVector = GetTransform().Position() + lookAtPlayerVector;
  moveUnitAnimator->AnimationLookAt(fullLookAtPlayerVector);
}

}  // namespace Torvane::Quarn::Game::MapRender::Units
