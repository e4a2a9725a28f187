#pragma once
// The projectile layer: on `ProjectileAttack` it flies the projectile of the shooter's kind from
// the attacker's tile to the target (an arc, `Speed` seconds), sends splash projectiles on from
// the target to the other affected tiles, tells each damaged unit to show its damage, and fires
// `ProjectileAttackComplete` with the detail: once per attack, also when its projectiles are
// destroyed early (an `Init` clears the layer; a killed flight still lands).
//
// The layer works on its own copy of the detail: the listeners of the map event share the
// original, which the splash step would otherwise change under them.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "map_scene/MapCommonRenderer.h"
#include "platform/ObjectRef.h"
#include "model/enums/UnitTypeEnum.h"
#include "rules/combat/RangeAttackDetail.h"

namespace Torvane::Quarn::Game::MapRender::Units {

using RangeAttackDetail = CoreGameLogic::CoreRules::RangeAttack::RangeAttackDetail;

enum class ProjectileAttackType : std::int32_t { MeleeRange = 0, Bomb = 1, FireBall = 2, Arrow = 3, SupportRange = 4 };

struct ProjectileConfig {
  std::string Prefab;
  std::string PrefabHitPFX;
  float Scale = 1.3f;
  float Speed = 0.2f;
  float TrajectoryHeight = 5;
};

struct ProjectilesConfig {
  ProjectileConfig meleePFX{"Units/Projectiles/MeleeRange", "Units/Effects/HitMelee"};
  ProjectileConfig bomb{"Units/Projectiles/Bomb", "Units/Effects/HitBomb"};
  ProjectileConfig fireball{"Units/Projectiles/FireBall", "Units/Effects/HitFire"};
  ProjectileConfig arrow{"Units/Projectiles/Arrow", "Units/Effects/HitArrow"};
  ProjectileConfig meleePFXrange1{"Units/Projectiles/SupportRange", "Units/Effects/HitSupport"};
  float RangeAttackStartShiftY = 2;
  float RangeAttackHitShiftY = 0.3f;
  // Throws "unsupported effect type".
  const ProjectileConfig& GetRangeAttackEffectData(ProjectileAttackType type) const;
};

class ProjectileAnimation {
 public:
  ProjectileAnimation(Platform::Transform& parent, const ProjectilesConfig& config, ProjectileAttackType type,
                      std::function<void()> onHit);
  void RangeAttackUnit(Vector3 start, Vector3 destination);

  ProjectileAttackType effectType;
  const ProjectileConfig& config;
  const ProjectilesConfig& commonConfig;
  Vector3 hitPosition{0, 0, 0};
  Platform::Transform& transform;
  std::function<void()> onHitCallback;
  // The parent's life: a landing after the layer is gone makes no hit effect.
  Platform::ObjectRef<Platform::SceneObject> parentObject;

 private:
  static void OnHit(const std::shared_ptr<ProjectileAnimation>& self);
};

class ProjectilesRender final : public MapLayer {
 public:
  ProjectilesConfig projectilesConfig;

  void OnMapEventType(MapEventType type, const std::any& parameter);
  void Clear();
  void StartProjectile(const std::shared_ptr<RangeAttackDetail>& detail);
  ProjectileAttackType GetEffectTypeForUnit(CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type) const;
  void RunProjectileToAffectedTiles(const std::shared_ptr<RangeAttackDetail>& detail);
  void ShowDamagesForUnit(const std::shared_ptr<RangeAttackDetail>& detail);
  // Projectiles in flight.
  int InFlight() const;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::MapRender::Units
