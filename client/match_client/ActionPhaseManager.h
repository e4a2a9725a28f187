#pragma once
// The playback of the second half of a turn: other players' range attacks and wild swings, the
// melee battles on the map, and the upkeep. Each starts when CorePlay::State reaches its phase
// and ends by requesting the next client state on the following frame (range: melee, melee:
// upkeep); the upkeep answers the transport or catches up with the phase the server is on. The
// steps are paced by the camera's arrivals (CameraCinematic), by fixed pauses on the match's
// task list and, for a shot, by the map scene's ProjectileAttackComplete. Damage is applied to
// the client's copy: range damage from the round result's events, melee by running the melee
// rules strike by strike. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "match_client/CorePlay.h"
#include "match_client/UnitEventHandlers.h"
#include "rules/combat/BattleEntity.h"

namespace Torvane::CommonsEntity::PhaseEvents {
class UnitPhaseEvent;
namespace Items {
class RangeAttackPhaseEvent;
class WildSwingPhaseEvent;
class WildSwingDamage;
}  // namespace Items
}  // namespace Torvane::CommonsEntity::PhaseEvents
namespace Torvane::CommonsEntity::RangeAttack {
class RangeDamage;
}
namespace Torvane::CommonsEntity::MeleeBattle {
class StrikeEntity;
}

namespace Torvane::MatchClient {

class RangePhaseManager {
 public:
  using UnitPhaseEvent = CommonsEntity::PhaseEvents::UnitPhaseEvent;
  using Unit = CommonsEntity::CoreGame::Unit;

  explicit RangePhaseManager(CorePlay& corePlay);

  float delayBeforeSwitchNextUnitAfterProjectile = 0.5f;
  float delayBeforeSwitchNextUnitAfterWildSwing = 0.7f;

  void OnStartGame(Subscriptions& subs);
  void HandleRangeAttackPhase();
  void OnMapEvent(MapEventType type);

  const std::vector<std::shared_ptr<UnitPhaseEvent>>& Events() const { return rangeEvents_; }
  std::int32_t CurrentIndex() const { return currentIndex_; }
  bool WaitsForProjectile() const { return waitProjectileToSwitch_; }

  // Range damage: each hit unit of the copy loses health; one at 0 dies at once (credited to the
  // attacker when it is known). `attacker` may be null.
  void ApplyDamages(const std::vector<std::shared_ptr<CommonsEntity::RangeAttack::RangeDamage>>& damages,
                    const std::shared_ptr<Unit>& attacker);
  // Wild-swing damage: health never below 0; the dead wait for the sweep at the phase's end.
  void ApplyDamages(const std::vector<std::shared_ptr<CommonsEntity::PhaseEvents::Items::WildSwingDamage>>& damages);

 private:
  void MoveCameraToRangeUnit();
  void ShowRangeAttack();
  void ShowWildSwing(const CommonsEntity::PhaseEvents::Items::WildSwingPhaseEvent& event);
  void RangeAttackFinish();
  void SwitchToMelee();
  void CompleteRangePhases();
  std::shared_ptr<Unit> FindUnit(const CommonsEntity::CoreGame::PlayerId& player, const Common::Guid& unit) const;
  // Marks the unit of the copy as in the ranged battle and takes the damage off its health (0 at
  // the lowest); null when the copy lacks the unit.
  std::shared_ptr<Unit> Hit(const CommonsEntity::CoreGame::PlayerId& player, const Common::Guid& unit, std::int32_t damage);

  CorePlay& corePlay_;
  RangeAttackActionHandler rangeAttackActionHandler_;
  std::vector<std::shared_ptr<UnitPhaseEvent>> rangeEvents_;
  std::int32_t currentIndex_ = 0;
  bool waitProjectileToSwitch_ = false;
};

class MeleePhaseManager {
 public:
  using BattleEntity = CoreGameLogic::CoreRules::BattleEntity;

  explicit MeleePhaseManager(CorePlay& corePlay) : corePlay_(corePlay) {}

  float delayBetweenStrikes = 0.3f;
  float delayAfterStrikes = 0.8f;

  void HandleMeleeAttackPhase();

  // -1 while the phase has no battle.
  std::int32_t FocusMeleeBattleIndex() const { return focusMeleeBattleIndex_; }
  std::int32_t CurrentStrike() const { return currentStrike_; }
  const std::vector<BattleEntity>& Battles() const { return meleeBattles_; }
  // The battle being played, with its units' strike counts.
  const BattleEntity& Battle() const { return meleeBattle_; }

 private:
  void FocusMeleeBattle();
  void StartMeleeBattle();
  void HandleStrike();
  void AfterStrikeAnimation();
  void OnFinishStrikes();
  void OnBattlesFinished();

  CorePlay& corePlay_;
  std::int32_t focusMeleeBattleIndex_ = -1;
  std::int32_t currentStrike_ = 0;
  std::vector<BattleEntity> meleeBattles_;
  BattleEntity meleeBattle_;
  std::shared_ptr<CommonsEntity::MeleeBattle::StrikeEntity> currentStrikeEntity_;
};

class ActionPhaseManager final : public ListeningImplementer {
 public:
  explicit ActionPhaseManager(class CorePlay& corePlay);

  void OnStartGame() override;
  // The local player's inspiration and coins of the turn, on the client's copy.
  void CalculateUpkeepRules();

  RangePhaseManager& Range() { return rangePhaseManager_; }
  MeleePhaseManager& Melee() { return meleePhaseManager_; }

 private:
  void OnStateChanged(CorePlayState state);

  MeleePhaseManager meleePhaseManager_;
  RangePhaseManager rangePhaseManager_;
};

}  // namespace Torvane::MatchClient
