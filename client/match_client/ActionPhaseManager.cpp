/*
 * Plays the range, melee and upkeep phases as a chain of callbacks that starts again at each
 * change of the client state. The range part walks its event list by one index: the camera moves,
 * the attack is shown, a pause follows and the index advances. The melee part walks its battles
 * the same way, with a countdown of strikes inside each one. Both parts change health in the
 * shared game state, sweep out the dead and rearrange the units left on the tile before they ask
 * for the next phase. The phase change itself waits for the next frame.
 */
#include "match_client/ActionPhaseManager.h"

#include <cstdlib>

#include "match_client/CameraCinematic.h"
#include "match_client/ICorePlayController.h"
#include "match_client/PhaseEventManager.h"
#include "match_client/PhaseSequencer.h"
#include "model/phase_events/UnitPhaseEvent.h"
#include "model/phase_events/items/RangeAttackPhaseEvent.h"
#include "model/phase_events/items/WildSwingDamage.h"
#include "model/phase_events/items/WildSwingPhaseEvent.h"
#include "model/queries/GameStateExtention.h"
#include "model/results/RangeDamage.h"
#include "model/results/StrikeEntity.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitRoundData.h"
#include "rules/combat/MeleeBattlesRules.h"
#include "rules/combat/StrikeCountRules.h"
#include "rules/economy/CoinRules.h"
#include "rules/technologies/InspirationRules.h"
#include "rules/units/MoveUnitRules.h"

namespace Torvane::MatchClient {

namespace Items = CommonsEntity::PhaseEvents::Items;
using CommonsEntity::CoreGame::GameStateExtention;
using CommonsEntity::CoreGame::PlayersUnitsManagment;
using CommonsEntity::CoreGame::Tile;
using CommonsEntity::CoreGame::UnitEventType;
using CoreGameLogic::CoreRules::MoveUnitRules;

// ---- RangePhaseManager ----

RangePhaseManager::RangePhaseManager(CorePlay& corePlay) : corePlay_(corePlay), rangeAttackActionHandler_(corePlay) {}

// Clears what an earlier match may have left and puts the map listener into the caller's
// subscriptions, so the listener lives as long as they do.
void RangePhaseManager::OnStartGame(Subscriptions& subs) {
  waitProjectileToSwitch_ = false;
  rangeEvents_.clear();
  currentIndex_ = 0;
  subs.Add(corePlay_.MapEvents, [this](const MapEventType& type, const std::any&) { OnMapEvent(type); });
}

// The player must be in the client's copy; only a missing unit gives null.
std::shared_ptr<RangePhaseManager::Unit> RangePhaseManager::FindUnit(const CommonsEntity::CoreGame::PlayerId& player,
                                                                     const Common::Guid& unit) const {
  const auto& owner = GameStateExtention::GetPlayer(*corePlay_.GameState, player);
  const auto* found = owner->Units.Find(unit);
  return found ? *found : nullptr;
}

void RangePhaseManager::HandleRangeAttackPhase() {
  waitProjectileToSwitch_ = false;
  rangeEvents_ = corePlay_.PhaseEvents->GetRangeEvents();
  currentIndex_ = 0;
  if (rangeEvents_.empty()) {
    // With no events the phase still goes through the same exit as a played one, including the
    // sweep of dead units.
    SwitchToMelee();
  } else {
    MoveCameraToRangeUnit();
  }
}

// Starts at the current index and either begins one camera move and returns, or runs out of events
// and leaves the phase. The camera's arrival calls ShowRangeAttack, and RangeAttackFinish later
// comes back here with the next index.
void RangePhaseManager::MoveCameraToRangeUnit() {
  // Events out of the user's sight are skipped in a loop, in list order.
  while (currentIndex_ < static_cast<std::int32_t>(rangeEvents_.size())) {
    const auto& entry = rangeEvents_[static_cast<std::size_t>(currentIndex_)];
    const auto& visible = corePlay_.UserPlayer().VisibleTerritory;
    auto& camera = *corePlay_.CameraCinematic;
    if (const auto* shot = dynamic_cast<const Items::RangeAttackPhaseEvent*>(entry.get())) {
      // A shot counts as seen when the attacker's tile or at least one affected tile is visible to
      // the user. A skipped shot goes no further, so its damage is not applied here.
      bool seen = visible.Contains(shot->AttakerPositon);
      if (!seen && shot->AffectedTiles) {
        for (const Tile& tile : *shot->AffectedTiles) {
          if (visible.Contains(tile)) {
            seen = true;
            break;
          }
        }
      }
      if (!seen) {
        ++currentIndex_;
        continue;
      }
      // The shared pointer keeps the attacker alive for the kill event even if units are removed
      // while the damage is applied.
      const auto attacker = FindUnit(shot->PlayerId, shot->UnitId);
      // Damage of other players' shots goes into the copy before the camera starts to move; the
      // local player's own shots are shown without taking health off here.
      if (shot->PlayerId != corePlay_.PlayerId) ApplyDamages(shot->SetDamages, attacker);
      // The distance between shooter and target on each axis goes to the camera: a shot from (2,5)
      // to (6,3) gives spans of 4 and 2.
      const float spanX = static_cast<float>(std::abs(shot->TargetTile.X - shot->AttakerPositon.X));
      const float spanY = static_cast<float>(std::abs(shot->TargetTile.Y - shot->AttakerPositon.Y));
      camera.MoveToRange(shot->AttakerPositon, [this] { ShowRangeAttack(); }, spanX, spanY);
      return;
    }
    if (const auto* swing = dynamic_cast<const Items::WildSwingPhaseEvent*>(entry.get())) {
      // Visibility is judged by where the unit stands in the copy now, so a swing is skipped when
      // its unit is already gone.
      const auto unit = FindUnit(swing->PlayerId, swing->UnitId);
      if (!unit || !visible.Contains(unit->Position)) {
        ++currentIndex_;
        continue;
      }
      if (swing->PlayerId != corePlay_.PlayerId && swing->Damages) ApplyDamages(*swing->Damages);
      camera.AddCameraMovement(unit->Position, [this] { ShowRangeAttack(); }, CameraCinematic::movingToRangeTime,
                               CameraCinematic::pauseAfterMove, CameraEase::InOutCubic);
      return;
    }
    // Neither a shot nor a swing: the playback stops here.
    return;
  }
  SwitchToMelee();
}

void RangePhaseManager::ShowRangeAttack() {
  if (currentIndex_ >= static_cast<std::int32_t>(rangeEvents_.size())) return;
  // Holds its own reference to the event, so the event outlives any change to the list while it is
  // being shown.
  const auto entry = rangeEvents_[static_cast<std::size_t>(currentIndex_)];
  if (const auto* shot = dynamic_cast<const Items::RangeAttackPhaseEvent*>(entry.get())) {
    // Set before the handler runs, so a completion fired from within the handler still counts.
    waitProjectileToSwitch_ = true;
    rangeAttackActionHandler_.Handle(*shot);
  } else if (const auto* swing = dynamic_cast<const Items::WildSwingPhaseEvent*>(entry.get())) {
    ShowWildSwing(*swing);
    // A swing is paced by a fixed pause of 0.7 seconds by default and does not wait for a
    // projectile.
    corePlay_.Tasks().ScheduleAfterSec([this] { RangeAttackFinish(); }, delayBeforeSwitchNextUnitAfterWildSwing);
  }
}

void RangePhaseManager::OnMapEvent(MapEventType type) {
  // Completions that arrive while no shot is waiting are ignored. Clearing the flag below keeps a
  // second completion of the same shot from advancing the index twice.
  if (type != MapEventType::ProjectileAttackComplete || !waitProjectileToSwitch_) return;
  waitProjectileToSwitch_ = false;
  corePlay_.Tasks().ScheduleAfterSec([this] { RangeAttackFinish(); }, delayBeforeSwitchNextUnitAfterProjectile);
}

// A missing player or unit only drops the effect: the caller schedules the next step anyway, so
// the playback goes on. The event carries the damage list, or an empty value when there is none.
void RangePhaseManager::ShowWildSwing(const Items::WildSwingPhaseEvent& event) {
  const auto* player = corePlay_.GameState->Players.Find(event.PlayerId);
  if (player == nullptr) return;
  const auto* unit = (*player)->Units.Find(event.UnitId);
  if (unit == nullptr) return;
  (*unit)->RoundData->IsTakingPartInRangedBattle = true;
  (*unit)->Events.Fire(UnitEventType::WildSwing, event.Damages ? std::any(*event.Damages) : std::any());
}

void RangePhaseManager::RangeAttackFinish() {
  ++currentIndex_;
  MoveCameraToRangeUnit();
}

void RangePhaseManager::SwitchToMelee() {
  CompleteRangePhases();
  // Changing the phase on the next frame lets the current callback finish before the melee
  // handlers start.
  corePlay_.RunNextFrame([this] { corePlay_.AnimationController->PhaseState.Set(CorePlayState::MeleePhase); });
}

// Works in two passes: the first announces the dead and notes their tiles while the units still
// exist, the second rearranges those tiles once the units are gone. It catches those that wild
// swings brought to 0, which were left in place until now.
void RangePhaseManager::CompleteRangePhases() {
  auto& state = *corePlay_.GameState;
  std::vector<Tile> tiles;
  for (const auto& [id, player] : state.Players) {
    for (const auto& [unitId, unit] : player->Units) {
      if (unit->RealAttribute->Health > 0) continue;
      unit->Events.Fire(UnitEventType::Die, std::any());
      tiles.push_back(unit->Position);
    }
  }
  // Must stay outside the loops above, which iterate over the same unit collections.
  GameStateExtention::ClearDeadUnits(state);
  for (const Tile& tile : tiles) {
    MoveUnitRules::UpdateUnitsPositionInOldTile(state, tile);
    corePlay_.MapEvents.Fire(MapEventType::UpdateUnitAnglePosition, std::any(tile));
  }
}

std::shared_ptr<RangePhaseManager::Unit> RangePhaseManager::Hit(const CommonsEntity::CoreGame::PlayerId& player,
                                                                const Common::Guid& unitId, std::int32_t damage) {
  const auto unit = FindUnit(player, unitId);
  if (!unit) return nullptr;
  unit->RoundData->IsTakingPartInRangedBattle = true;
  auto& health = unit->RealAttribute->Health;
  health -= damage;
  // A hit of 5 on a unit with 3 health leaves 0, not -2.
  if (health < 0) health = 0;
  return unit;
}

void RangePhaseManager::ApplyDamages(const std::vector<std::shared_ptr<CommonsEntity::RangeAttack::RangeDamage>>& damages,
                                     const std::shared_ptr<Unit>& attacker) {
  auto& state = *corePlay_.GameState;
  for (const auto& damage : damages) {
    if (!damage) continue;
    const auto unit = Hit(damage->PlayerId, damage->UnitId, damage->Damage);
    // Handles repeated entries for one unit: once an entry has killed and removed it, later ones
    // find no unit and are skipped.
    if (!unit || unit->RealAttribute->Health > 0) continue;
    unit->Events.Fire(UnitEventType::Die, std::any());
    if (attacker) corePlay_.UnitEvents.Fire(UnitsEventType::KillUnitInGap, attacker);
    // The dead unit has to be removed before the tile is updated, so that the places are worked
    // out for the remaining units only.
    const Tile tile = unit->Position;
    PlayersUnitsManagment::RemoveUnit(*GameStateExtention::GetPlayer(state, damage->PlayerId), *unit);
    MoveUnitRules::UpdateUnitsPositionInOldTile(state, tile);
    corePlay_.MapEvents.Fire(MapEventType::UpdateUnitAnglePosition, std::any(tile));
  }
}

// Fires no death event and removes nothing, so a unit brought to 0 can still be found by later
// events of the list, such as its own swing.
void RangePhaseManager::ApplyDamages(const std::vector<std::shared_ptr<Items::WildSwingDamage>>& damages) {
  for (const auto& damage : damages) {
    if (damage) Hit(damage->PlayerId, damage->UnitId, damage->Damage);
  }
}

// ---- MeleePhaseManager ----

void MeleePhaseManager::HandleMeleeAttackPhase() {
  meleeBattles_ = corePlay_.PhaseEvents->GetMeleeEvents();
  if (meleeBattles_.empty()) {
    // The index of -1 tells readers that there is no battle; the phase then ends at once.
    focusMeleeBattleIndex_ = -1;
    OnBattlesFinished();
    return;
  }
  focusMeleeBattleIndex_ = 0;
  FocusMeleeBattle();
}

void MeleePhaseManager::FocusMeleeBattle() {
  // The battle is copied out of the list, and the strike steps below work on this copy.
  meleeBattle_ = meleeBattles_[static_cast<std::size_t>(focusMeleeBattleIndex_)];
  corePlay_.CameraCinematic->MoveToMelee(meleeBattle_.Tile, [this] { StartMeleeBattle(); });
}

void MeleePhaseManager::StartMeleeBattle() {
  corePlay_.MapEvents.Fire(MapEventType::StartMeleeBattle, std::any(meleeBattle_.Tile));
  std::int32_t count = 0;
  // Fills in the strike counts of the battle and returns the number of strikes to play through
  // count.
  CoreGameLogic::CoreRules::MeleeBattle::StrikeCountRules(*corePlay_.GameState).UpdateStrikesCount(meleeBattle_, count, nullptr);
  if (count == 0) {
    // A battle without strikes still runs the finish step, so each start event is matched by a
    // finish event and the tile is tidied.
    OnFinishStrikes();
    return;
  }
  // Strikes are played from the highest index down to 0: a count of 3 plays 2, 1 and 0, which
  // takes 0.9 seconds at the default delay.
  currentStrike_ = count - 1;
  HandleStrike();
}

// Only starts the attack animations; the damage of the strike is worked out after the delay, in
// AfterStrikeAnimation.
void MeleePhaseManager::HandleStrike() {
  using CoreGameLogic::CoreRules::MeleeBattle::MeleeBattlesRules;
  for (const auto& attacker : MeleeBattlesRules::GetAttackerInStrike(meleeBattle_, currentStrike_)) {
    attacker.Unit->Events.Fire(UnitEventType::Attack, std::any());
  }
  corePlay_.Tasks().ScheduleAfterSec([this] { AfterStrikeAnimation(); }, delayBetweenStrikes);
}

void MeleePhaseManager::AfterStrikeAnimation() {
  CoreGameLogic::CoreRules::MeleeBattle::MeleeBattlesRules rules(*corePlay_.GameState, nullptr);
  currentStrikeEntity_ = rules.CalculateStrike(meleeBattle_, currentStrike_);
  // A strike may yield no result; it then passes without damage events and the countdown
  // continues.
  if (currentStrikeEntity_) {
    for (const auto& [unit, damage] : currentStrikeEntity_->ReceivedDamages) {
      unit->Events.Fire(UnitEventType::ReceiveDamage, std::any(static_cast<std::int32_t>(damage)));
    }
  }
  --currentStrike_;
  if (currentStrike_ < 0) {
    OnFinishStrikes();
  } else {
    HandleStrike();
  }
}

// The dead are swept first, so the survivors are placed without them and the finish event reaches
// listeners with the tile already settled.
void MeleePhaseManager::OnFinishStrikes() {
  auto& state = *corePlay_.GameState;
  GameStateExtention::ClearDeadUnits(state);
  MoveUnitRules::UpdateUnitsPositionInOldTile(state, meleeBattle_.Tile);
  corePlay_.MapEvents.Fire(MapEventType::UpdateUnitAnglePosition, std::any(meleeBattle_.Tile));
  corePlay_.MapEvents.Fire(MapEventType::FinishMeleeBattle, std::any(meleeBattle_.Tile));
  corePlay_.Tasks().ScheduleAfterSec(
      [this] {
        // Advances only after the pause, so the index names the finished battle until then.
        ++focusMeleeBattleIndex_;
        if (focusMeleeBattleIndex_ >= static_cast<std::int32_t>(meleeBattles_.size())) {
          OnBattlesFinished();
        } else {
          FocusMeleeBattle();
        }
      },
      delayAfterStrikes);
}

void MeleePhaseManager::OnBattlesFinished() {
  // This can run from a delayed task, so a client that has left the melee phase in the meantime is
  // not pushed to the upkeep.
  if (corePlay_.State.Get() != CorePlayState::MeleePhase) return;
  corePlay_.RunNextFrame([this] { corePlay_.AnimationController->PhaseState.Set(CorePlayState::Upkeep); });
}

// ---- ActionPhaseManager ----

ActionPhaseManager::ActionPhaseManager(class CorePlay& corePlay)
    : ListeningImplementer(corePlay), meleePhaseManager_(corePlay), rangePhaseManager_(corePlay) {}

void ActionPhaseManager::OnStartGame() {
  subs_.Add(corePlay.State, [this](auto&, const CorePlayState& state, const CorePlayState&) { OnStateChanged(state); });
  // Shares this manager's subscriptions, so both listeners are released together.
  rangePhaseManager_.OnStartGame(subs_);
}

void ActionPhaseManager::OnStateChanged(CorePlayState state) {
  switch (state) {
    case CorePlayState::RangePhase:
      rangePhaseManager_.HandleRangeAttackPhase();
      break;
    case CorePlayState::MeleePhase:
      meleePhaseManager_.HandleMeleeAttackPhase();
      break;
    case CorePlayState::Upkeep:
      // The user's income is worked out at once, while the report to the controller waits for the
      // next frame.
      CalculateUpkeepRules();
      corePlay.RunNextFrame([this] {
        // If the server is already on its finish phase, the client reports that it has viewed the
        // actions; otherwise it moves to the phase the server is on. The upkeep playback is marked
        // as finished after either branch.
        if (corePlay.PhaseController->IsServerOnFinishPhase()) {
          controller().FinishedViewActionPhase();
        } else {
          corePlay.PhaseController->ForceSwitchToCorrectPhase();
        }
        corePlay.PhaseController->FinishedUpkeepPlayback();
      });
      break;
    default:
      break;
  }
}

void ActionPhaseManager::CalculateUpkeepRules() {
  auto& user = corePlay.UserPlayer();
  const auto& state = *corePlay.GameState;
  CoreGameLogic::CoreRules::Inspiration::InspirationRules::CalculateInspirationForPlayerPerTurn(state, user);
  CoreGameLogic::CoreRules::EconomicRules::CoinRules::CalculateCoinForPlayer(state, user, nullptr);
}

}  // namespace Torvane::MatchClient
