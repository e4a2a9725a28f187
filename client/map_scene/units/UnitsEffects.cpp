/*
 * Creates the short-lived effects for melee, healing, skirmish, teleport and death, plus the
 * tombstone a dead unit leaves. The effects go through `Spawn`, which places an object under a
 * parent and books its removal, while the tomb is instantiated directly and gets no timed removal
 * here. Positions come either from the map's tile coordinates or, for the death pieces, from where
 * the view stands at that moment.
 */
#include "map_scene/units/UnitsEffects.h"

#include "map_scene/units/UnitView.h"
#include "platform/Engine.h"
#include "platform/Quaternion.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"

namespace Torvane::Quarn::Game::MapRender::Units {

namespace Tw = Platform::Tweening;
using Platform::Quaternion;

namespace {
// The height is that of the tile's content, so effects follow hills; the view's `MapDimension`
// must be set first.
Vector3 TilePosition(const UnitView& view, int x, int y) {
  const auto& d = *view.MapDimension;
  return {d.GetTilePosX(x), d.GetContentTileHeight(x, y), d.GetTilePosY(y)};
}
}  // namespace

Platform::SceneObject& UnitsEffects::Spawn(const std::string& name, Vector3 at, Quaternion rotation, Platform::Transform& parent,
                                           float lifetime) {
  auto& o = Host().Instantiate(name, at, rotation, &parent);
  // A lifetime of zero or less books no removal. The weak reference covers an object already
  // destroyed when the delay ends.
  if (lifetime > 0) {
    Platform::ObjectRef<Platform::SceneObject> ref(o);
    Host().System<Tw::TweenManager>().DelayedCall(lifetime, [ref] {
      if (auto* x = ref.Get(); x != nullptr && !x->PendingDestroy()) x->Host().Destroy(*x);
    }, &o);
  }
  return o;
}

float UnitsEffects::Uniform(float a, float b) {
  // Without a stream the step is the midpoint, so `Uniform(0.4f, 1.0f)` gives 0.7.
  const int step = Random != nullptr ? Random->GetRandom(10001) : 5000;
  return a + (b - a) * static_cast<float>(step) / 10000.0f;
}

void UnitsEffects::ShowMeleeCombatFX(int x, int y, UnitView& view) {
  Vector3 at = TilePosition(view, x, y);
  at.y += effectShiftY;
  // The position is fixed now, but the view may die during the delay, so it is looked up again
  // before it serves as parent.
  Platform::ObjectRef<Platform::SceneObject> owner(view.Object());
  Host().System<Tw::TweenManager>().DelayedCall(delayBeforeMelee, [this, owner, at] {
    if (auto* o = owner.Get(); o != nullptr && !o->PendingDestroy()) Spawn(swordHitPFX, at, Quaternion::Identity(), o->GetTransform(), effectLifetime);
  }, &view.Object());
}

void UnitsEffects::ShowHealFX(int x, int y, UnitView& view) {
  Vector3 at = TilePosition(view, x, y);
  at.y += effectShiftY;
  Spawn(healPFX, at, Quaternion::Identity(), view.GetTransform(), effectLifetime);
}

void UnitsEffects::ShowSkirmishFX(int x, int y, UnitView& view) {
  Vector3 at = TilePosition(view, x, y);
  at.y += effectShiftY;
  Spawn(skirmishPFX, at, Quaternion::Identity(), view.GetTransform(), effectLifetime);
}

void UnitsEffects::ShowTeleportFX(int oldX, int oldY, int newX, int newY, UnitView& view) {
  for (const auto& [x, y] : {std::pair{oldX, oldY}, std::pair{newX, newY}}) {
    Vector3 at = TilePosition(view, x, y);
    at.y += teleportShiftY;
    Spawn(teleport, at, Quaternion::Euler(-90, 0, 0), view.GetTransform(), effectLifetime);
  }
}

Platform::SceneObject* UnitsEffects::PlaceDeathShadow(UnitView& view) {
  Vector3 at = view.GetTransform().Position();
  at.y -= deathShiftY;
  // Parented beside the unit's holder, not under it, so destroying the holder does not take the
  // shadow along.
  auto& shadow = Spawn(deathPFX, at, Quaternion::Identity(), *view.Holder().Parent(), shadowLifetime);
  shadow.GetTransform().SetLocalScale({1.85f, 1.85f, 1.85f});
  return &shadow;
}

Platform::SceneObject* UnitsEffects::PlaceTomb(UnitView& view) {
  const float d = Uniform(0.4f, 1.0f);
  const float a = Uniform(0, 360);
  const Vector3 direction = Quaternion::Euler(0, a, 0) * Vector3{1, 0, 0};
  const Vector3 body = view.GetTransform().Position();
  const Vector3 start{body.x, body.y - tombShiftY, body.z};
  const Vector3 end = start + direction * d;
  auto& tomb = Host().Instantiate(tompPrefab, start, Quaternion::Euler(0, Uniform(0, 360), 0), view.Holder().Parent());
  auto& tweens = Host().System<Tw::TweenManager>();
  auto throwing = tweens.NewSequence();
  throwing->SetLink(tomb);
  auto arc = Tw::Tweens::JumpTo(tomb.GetTransform(), end, 3, 1, 1);
  arc->SetEase(Tw::Ease::Linear);
  // The second hop continues 0.2 in the same direction: with d = 0.7 the tomb lands at 0.7, then
  // rests at 0.9 from its start.
  auto hop = Tw::Tweens::JumpTo(tomb.GetTransform(), end + direction * 0.2f, 1, 1, 1);
  throwing->Append(arc).Append(hop);
  return &tomb;
}

}  // namespace Torvane::Quarn::Game::MapRender::Units
