#pragma once
// One unit on the map: `UnitView` is the component on the copy of the unit's model. Bound to its
// unit, it turns the unit's own event channel into animations, sounds, effects and reports on
// the match's unit channel, keeps the body material in step with the phase and with what the
// unit has done this round, and turns the unit to face the player when planning starts. Each
// kind of animation is played by one animator object:
//
// - `MoveUnitAnimator`: walks (tile by tile, jumping onto and off hills), teleports, hops
//   (push-backs, hill changes, slot changes inside a tile) and turns. Every `Move` produces one
//   `UnitArrivedToDestination` and one `FinishMoveAnimation`, whether its timeline completes,
//   is replaced by the next move or dies with the view: the closing step is the timeline's
//   once-only kill callback.
// - `MeleeAttackAnimator`: the attack (sound, state "Attack1" or "Attack2", sword hit) and the
//   damage numbers.
// - `RangeUnitAnimations`: the shot (turn, "RangeAttack1", then `ProjectileAttack` for the
//   projectile layer) and the wild swing.
// - `HealAnimator`, `DieUnitAnimations` (sink, shadow, tombstone, then `DestroyUnit`).
//
// A type change after a move is announced by match_client's `ChangeTypeHandler`, once the
// unit's move animation has ended; the unit layer then rebuilds the view with the new type.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "map_scene/MapCommonRenderer.h"
#include "match_client/CorePlay.h"
#include "match_client/Subscriptions.h"
#include "model/results/FoundPath.h"
#include "model/state/game/GameState.h"
#include "model/state/unit/Unit.h"
#include "platform/Component.h"
#include "platform_render/Material.h"
#include "platform_render/MeshRenderer.h"
#include "platform_tween/Ease.h"
#include "platform_tween/Sequence.h"
#include "rules/combat/RangeAttackDetail.h"
#include "ui_toolkit/ISounds.h"

namespace Torvane::Quarn::Game::MapRender::Units {

using CommonsEntity::CoreGame::Unit;
using CommonsEntity::CoreGame::UnitEventType;
using CommonsEntity::PathFinder::FoundPath;
using MatchClient::UnitsEventType;

class UnitView;
class UnitAnimationController;
class MaskHolder;
class UnitsEffects;

class UnitAnimator {
 public:
  explicit UnitAnimator(UnitView& view) : unitView(view) {}
  virtual ~UnitAnimator() = default;
  UnitAnimator(const UnitAnimator&) = delete;
  UnitAnimator& operator=(const UnitAnimator&) = delete;

  Vector3 GetWorldPosition(int x, int y) const;

 protected:
  UnitAnimationController& Animation() const;
  CorePlay& Play() const;
  Unit& TheUnit() const;
  Platform::Transform& Holder() const;
  UnitView& unitView;
};

class MoveUnitAnimator final : public UnitAnimator {
 public:
  static constexpr float shiftFromCenterTile = 1.8f;
  static constexpr float shiftFromCenterHillTile = 1.0f;
  Platform::Tweening::Ease jumpEase = Platform::Tweening::Ease::InBack;

  using UnitAnimator::UnitAnimator;
  void Move(const FoundPath& path);
  void Teleport(const FoundPath& path);
  void Jump(int x, int y);
  void ChangeTileUnitPosition();
  void AnimationLookAt(Vector3 point);
  void LookInCenterTileIfNeed();
  // The in-tile offset of a slot: (s, 0, -s) Left, (-s, 0, s) Right, (s, 0, s) Bottom,
  // (-s, 0, -s) Top, zero otherwise; s is 1.0 on hills and 1.8 elsewhere.
  static Vector3 GetShiftInTile(const CorePlay& play, int x, int y, CommonsEntity::CoreGame::TileUnitPosition slot);
  Vector3 GetWorldPositionWithTilePartShift(int x, int y, CommonsEntity::CoreGame::TileUnitPosition slot) const;
  Vector3 GetNextPosition(std::size_t step, const std::vector<Tile>& tiles) const;
  void ShowUnitIfMoveFromFog(const Tile& tile);
  void HideUnitIfGoneToFog(const Tile& tile);
  // Replaces the movement timeline (the old one is killed, running its closing steps).
  void NewTimeline();

 private:
  float speedMove_ = 0;
  std::shared_ptr<std::vector<std::function<void()>>> closing_;
  // The old timeline is being killed: what its closing steps cause (the arrival of a walk cut
  // short, and the re-slotting that the arrival asks for) must not start a timeline of its own
  // under the one being made.
  bool renewing_ = false;
};

class MeleeAttackAnimator final : public UnitAnimator {
 public:
  float damageIndicatorShift = 3;
  using UnitAnimator::UnitAnimator;
  void Attack();
  void ReceiveDamage(int damage);
  void PlayAttackSound();
};

class RangeUnitAnimations final : public UnitAnimator {
 public:
  using UnitAnimator::UnitAnimator;
  std::shared_ptr<CoreGameLogic::CoreRules::RangeAttack::RangeAttackDetail> rangeAttack;  // the last detail
  void RangeAttack(const std::any& detail);
  void WildSwing(const std::any& damages);
};

class HealAnimator final : public UnitAnimator {
 public:
  using UnitAnimator::UnitAnimator;
  void Heal();
};

class DieUnitAnimations final : public UnitAnimator {
 public:
  using UnitAnimator::UnitAnimator;
  void Die();
  void DestroyDeadUnit();
};

// Where a unit hit in melee shows its damage. The screen over the map may set one to show the
// numbers its own way; without one the unit layer makes its own from `DamagePrefabs`.
class IDamageNumbers {
 public:
  virtual ~IDamageNumbers() = default;
  // A number for `damage` taken by a unit of `owner`, made under `holder` at `localPosition`.
  virtual void ShowDamage(Platform::Transform& holder, const Vector3& localPosition, const CommonsEntity::CoreGame::PlayerId& owner,
                          int damage) = 0;
};

// Whether the match's copy holds the unit levels of the unit's owner, which the rules need to
// count its shots. A client's copy holds them only for the players whose start data it was
// given (its own); another player's ranged unit cannot be asked.
bool OwnerLevelsKnown(const CommonsEntity::CoreGame::GameState& state, const CommonsEntity::CoreGame::Unit& unit);

class UnitView : public Platform::Component {
 public:
  UnitAnimationController* unitAnimation = nullptr;
  MaskHolder* maskHolder = nullptr;
  std::vector<Platform::Render::MeshRenderer*> meshRenderers;
  std::vector<Platform::Render::MeshRenderer*> additionalMeshRenderers;
  bool DropTombStone = true;
  Vector3 lookAtPlayerVector{1, 1, 1};

  MapRender::MapDimension* MapDimension = nullptr;
  // The template the damage numbers are made from, unless `DamageNumbers` shows them.
  std::string DamagePrefabs;
  IDamageNumbers* DamageNumbers = nullptr;
  Units::UnitsEffects* UnitsEffects = nullptr;
  // The scene's stream for cosmetic draws (attack variant, melee sound).
  SceneRandom* Random = nullptr;

  std::unique_ptr<MoveUnitAnimator> moveUnitAnimator;
  std::unique_ptr<RangeUnitAnimations> rangeUnitAnimations;
  std::unique_ptr<MeleeAttackAnimator> meleeAttackAnimator;
  std::unique_ptr<DieUnitAnimations> dieUnitAnimations;
  std::unique_ptr<HealAnimator> healAnimator;
  std::shared_ptr<Platform::Tweening::Sequence> AnimationSequenceMove;

  Platform::Render::Material material;
  Platform::Render::Material movedMaterial;
  Platform::Render::Material selectedMaterial;
  Vector3 fullLookAtPlayerVector{0, 0, 0};
  bool selected = false;
  bool isArrivedDestination = false;

  void Bind(CorePlay& play, std::shared_ptr<Unit> unit);
  void Unbind();
  bool IsBound() const { return unit_ != nullptr; }
  const std::shared_ptr<Unit>& BoundUnit() const { return unit_; }
  CorePlay& Play() const { return *play_; }
  // The unit's holder (the parent of the view).
  Platform::Transform& Holder() const;

  void OnUnitEvents(UnitEventType type, const std::any& parameter);
  void OnStateChange(MatchClient::CorePlayState state);
  void OnMapEventType(MapEventType type, const std::any& parameter);
  void UpdateMaterial();
  void SetMaterial(const Platform::Render::Material& m);
  void TurnToPlayer();
  void SetNormalMaterial(const Platform::Render::Material& m) { material = m; }
  void SetSelectedMaterial(const Platform::Render::Material& m) { selectedMaterial = m; }
  void SetMovedMaterial(const Platform::Render::Material& m) { movedMaterial = m; }
  void CloseMask();
  void OpenMask();
  // The material on the body meshes now.
  const Platform::Render::Material* CurrentMaterial() const;

  void OnDestroy() override { Unbind(); }

 private:
  CorePlay* play_ = nullptr;
  std::shared_ptr<Unit> unit_;
  MatchClient::Subscriptions subs_;
};

}  // namespace Torvane::Quarn::Game::MapRender::Units
