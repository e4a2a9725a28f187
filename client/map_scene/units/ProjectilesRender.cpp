/*
 * Turns a ProjectileAttack event into flights and then into damage. The event's detail is copied,
 * StartProjectile sends one projectile to the target, and its landing either starts splash flights
 * or goes straight to ShowDamagesForUnit, which fires ProjectileAttackComplete. The detail travels
 * from step to step in the landing callbacks. Projectiles and hit effects share the layer's root
 * as their parent, so clearing the root's children removes both.
 */
#include "map_scene/units/ProjectilesRender.h"

#include <cmath>
#include <stdexcept>

#include "map_scene/units/UnitKit.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/unit/Unit.h"
#include "platform/Engine.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"

namespace Torvane::Quarn::Game::MapRender::Units {

namespace Tw = Platform::Tweening;
using CommonsEntity::CoreGame::GameStateExtention;
using CommonsEntity::CoreGame::UnitEventType;
using CommonsEntity::CoreGame::CoreGameEnums::UnitClassEnum;
using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

const ProjectileConfig& ProjectilesConfig::GetRangeAttackEffectData(ProjectileAttackType type) const {
  switch (type) {
    case ProjectileAttackType::MeleeRange: return meleePFX;
    case ProjectileAttackType::Bomb: return bomb;
    case ProjectileAttackType::FireBall: return fireball;
    case ProjectileAttackType::Arrow: return arrow;
    case ProjectileAttackType::SupportRange: return meleePFXrange1;
  }
  throw std::invalid_argument("unsupported effect type");
}

// config and commonConfig are kept as references, so the ProjectilesConfig passed in must still
// exist whenever they are read. OnHit reads config only after it has found the parent object
// alive.
ProjectileAnimation::ProjectileAnimation(Platform::Transform& parent, const ProjectilesConfig& common, ProjectileAttackType type,
                                         std::function<void()> onHit)
    : effectType(type),
      config(common.GetRangeAttackEffectData(type)),
      commonConfig(common),
      transform(parent),
      onHitCallback(std::move(onHit)),
      parentObject(parent.Object()) {}

void ProjectileAnimation::RangeAttackUnit(Vector3 start, Vector3 destination) {
  Platform::Engine& engine = transform.Object().Host();
  start.y += commonConfig.RangeAttackStartShiftY;
  auto& projectile = engine.Instantiate(config.Prefab, start, Platform::Quaternion::Identity(), &transform);
  projectile.GetTransform().SetLocalScale(projectile.GetTransform().LocalScale() * config.Scale);
  hitPosition = destination;
  hitPosition.y += commonConfig.RangeAttackHitShiftY;
  // Nose along the flight.
  const Vector3 d = hitPosition - start;
  // Only the ground distance sets the heading: a flight towards +x gives atan2(1, 0), 90 degrees,
  // and one towards +z gives 0. When start and target share a tile there is no heading, and the
  // projectile keeps the identity rotation.
  if (d.x * d.x + d.z * d.z > 1e-6f) {
    projectile.GetTransform().SetRotation(Platform::Quaternion::Euler(0, std::atan2(d.x, d.z) * 57.2957795f, 0));
  }
  auto& tweens = engine.System<Tw::TweenManager>();
  auto flight = tweens.NewSequence();
  flight->SetLink(projectile);
  // Held until the kill callback is attached below, so the flight can't end before there is
  // something to deliver its hit.
  flight->Pause();
  // config.Speed is the flight's duration, so a larger value makes a slower projectile, and a long
  // shot takes as long as a short one.
  auto arc = Tw::Tweens::JumpTo(projectile.GetTransform(), hitPosition, config.TrajectoryHeight, 1, config.Speed);
  arc->SetEase(Tw::Ease::Linear);
  flight->Append(arc);
  flight->AppendCallback([] {});
  // The flight owns the animation until it lands; the hit runs once, on landing or on a kill.
  auto self = std::make_shared<ProjectileAnimation>(*this);
  Platform::ObjectRef<Platform::SceneObject> object(projectile);
  // The animation this was called on may be a local that is gone before the landing, so the
  // callback holds a shared copy. The projectile is held weakly: if its own destruction ended the
  // flight, it is already gone or pending and must not be destroyed again.
  flight->OnKill([self, object] {
    OnHit(self);
    if (auto* o = object.Get(); o != nullptr && !o->PendingDestroy()) o->Host().Destroy(*o);
  });
  flight->Play();
}

// The hit effect needs a living parent, but the callback runs either way; it is up to the callback
// to check that its layer still exists.
void ProjectileAnimation::OnHit(const std::shared_ptr<ProjectileAnimation>& self) {
  Platform::SceneObject* parentObject = self->parentObject.Get();
  if (parentObject != nullptr && !parentObject->PendingDestroy()) {
    Platform::Transform& parent = parentObject->GetTransform();
    auto& hit = parentObject->Host().Instantiate(self->config.PrefabHitPFX, self->hitPosition, Platform::Quaternion::Identity(), &parent);
    hit.GetTransform().SetLocalScale(hit.GetTransform().LocalScale() * 2.0f);
  }
  if (self->onHitCallback) self->onHitCallback();
}

void ProjectilesRender::OnBind() {
  Subs().Add(Play().MapEvents, [this](const MapEventType& type, const std::any& p) { OnMapEventType(type, p); });
}

void ProjectilesRender::OnMapEventType(MapEventType type, const std::any& parameter) {
  if (type == MapEventType::Init) {
    Clear();
    return;
  }
  if (type != MapEventType::ProjectileAttack) return;
  std::shared_ptr<RangeAttackDetail> detail;
  if (const auto* shared = std::any_cast<std::shared_ptr<RangeAttackDetail>>(&parameter); shared != nullptr && *shared != nullptr) {
    detail = std::make_shared<RangeAttackDetail>(**shared);
  } else if (const auto* value = std::any_cast<RangeAttackDetail>(&parameter)) {
    detail = std::make_shared<RangeAttackDetail>(*value);
  } else {
    // Any other payload, a null pointer included, is dropped: no projectile flies and no
    // ProjectileAttackComplete follows.
    return;
  }
  StartProjectile(detail);
}

void ProjectilesRender::Clear() {
  // Killing a flight lands it: its damages and its completion are still delivered.
  for (Platform::Transform* child : Root().Children()) {
    if (!child->Object().PendingDestroy()) Host().Destroy(child->Object());
  }
}

int ProjectilesRender::InFlight() const {
  int n = 0;
  // A starts-with test on the object's name. The root also holds hit effects, whose prefabs begin
  // with "Units/Effects/", so a projectile prefab outside this prefix would not be counted.
  for (Platform::Transform* child : Root().Children()) n += child->Object().Name().rfind("Units/Projectiles/", 0) == 0 ? 1 : 0;
  return n;
}

// A few types have a fixed projectile; the others are decided by the unit class in their
// attribute. With no attribute the class counts as Soldier, which ends as MeleeRange.
ProjectileAttackType ProjectilesRender::GetEffectTypeForUnit(UnitTypeEnum type) const {
  switch (type) {
    case UnitTypeEnum::None: return ProjectileAttackType::Arrow;
    case UnitTypeEnum::Pyromaniac: return ProjectileAttackType::FireBall;
    case UnitTypeEnum::Bombard: return ProjectileAttackType::Bomb;
    case UnitTypeEnum::Grenadier:
    case UnitTypeEnum::JumpMage: return ProjectileAttackType::FireBall;
    default: break;
  }
  // Stands in when the game state, the player or the start data is missing, so `levels` can be
  // dereferenced below without a check.
  static const CommonsEntity::MetaGame::UnitsLevelEntity none;
  const CommonsEntity::MetaGame::UnitsLevelEntity* levels = &none;
  if (Play().GameState != nullptr) {
    const auto& user = GameStateExtention::GetPlayer(*Play().GameState, Play().PlayerId);
    if (user != nullptr && user->PlayerStartData != nullptr && user->PlayerStartData->UnitsLevels != nullptr) {
      levels = user->PlayerStartData->UnitsLevels.get();
    }
  }
  const auto attribute = Play().Settings().Units->GetUnitAttribute(type, *levels);
  const auto unitClass = attribute != nullptr ? attribute->UnitClass : UnitClassEnum::Soldier;
  if (unitClass == UnitClassEnum::Ranged) return ProjectileAttackType::Arrow;
  if (unitClass == UnitClassEnum::Support) return ProjectileAttackType::SupportRange;
  return ProjectileAttackType::MeleeRange;
}

void ProjectilesRender::StartProjectile(const std::shared_ptr<RangeAttackDetail>& detail) {
  // The arrow stands for all projectile and effect templates, since UnitKit::Register makes them
  // together.
  if (!Host().HasTemplate(projectilesConfig.arrow.Prefab)) UnitKit::Register(Host(), Play().Settings());
  const Vector3 destination = Dimension().GetTilePosition(detail->TargetTile.X, detail->TargetTile.Y);
  const Vector3 start = Dimension().GetTilePosition(detail->AttakerPositon.X, detail->AttakerPositon.Y);
  const ProjectileAttackType kind = GetEffectTypeForUnit(detail->UnitType);
  Platform::ObjectRef<Platform::SceneObject> layer(Object());
  // The layer may be gone when the projectile lands, so the weak reference is tested before
  // IsBound() touches `this`. One affected tile at most means no splash: the damage is shown at
  // once.
  ProjectileAnimation animation(Root(), projectilesConfig, kind, [this, layer, detail] {
    if (layer.Get() == nullptr || !IsBound()) return;
    if (detail->AffectedTiles.Count() > 1) {
      RunProjectileToAffectedTiles(detail);
    } else {
      ShowDamagesForUnit(detail);
    }
  });
  animation.RangeAttackUnit(start, destination);
}

void ProjectilesRender::RunProjectileToAffectedTiles(const std::shared_ptr<RangeAttackDetail>& detail) {
  // The first projectile has already hit the target tile. With three affected tiles, the target
  // among them, two splash flights remain, and the completion event later carries the shortened
  // list.
  detail->AffectedTiles.Remove(detail->TargetTile);
  const auto tiles = detail->AffectedTiles.RawList();
  const int n = static_cast<int>(tiles.size());
  if (n < 1) {
    // Nothing left to splash: the attack still completes.
    ShowDamagesForUnit(detail);
    return;
  }
  const ProjectileAttackType kind = GetEffectTypeForUnit(detail->UnitType);
  const Vector3 from = Dimension().GetTilePosition(detail->TargetTile.X, detail->TargetTile.Y);
  Platform::ObjectRef<Platform::SceneObject> layer(Object());
  for (int i = 0; i < n; ++i) {
    std::function<void()> onHit;
    // Only the last splash carries the callback; otherwise three splashes would show every damage
    // and complete the attack three times. They share one kind and so one flight time.
    if (i == n - 1) {
      onHit = [this, layer, detail] {
        if (layer.Get() != nullptr && IsBound()) ShowDamagesForUnit(detail);
      };
    }
    ProjectileAnimation splash(Root(), projectilesConfig, kind, std::move(onHit));
    splash.RangeAttackUnit(from, Dimension().GetTilePosition(tiles[static_cast<std::size_t>(i)].X, tiles[static_cast<std::size_t>(i)].Y));
  }
}

void ProjectilesRender::ShowDamagesForUnit(const std::shared_ptr<RangeAttackDetail>& detail) {
  auto& play = Play();
  for (const auto& damage : detail->Damages) {
    // A damage whose player or unit can no longer be found is skipped, and the others are still
    // shown.
    if (damage == nullptr || play.GameState == nullptr) continue;
    const auto& owner = GameStateExtention::GetPlayer(*play.GameState, damage->PlayerId);
    if (owner == nullptr) continue;
    const auto* unit = owner->Units.Find(damage->UnitId);
    if (unit == nullptr || *unit == nullptr) continue;
    (*unit)->Events.Fire(UnitEventType::ReceiveDamage, std::any(static_cast<int>(damage->Damage)));
    (*unit)->Events.Fire(UnitEventType::ReceiveDamageAnimation, std::any());
  }
  // Fired even if every damage was skipped, so whoever waits for the attack isn't left hanging.
  // The event carries a RangeAttackDetail by value, not the shared pointer.
  play.MapEvents.Fire(MapEventType::ProjectileAttackComplete, std::any(RangeAttackDetail(*detail)));
}

}  // namespace Torvane::Quarn::Game::MapRender::Units
