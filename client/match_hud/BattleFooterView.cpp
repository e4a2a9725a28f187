/*
 * Runs the footer of the battle screen: the badge that counts units still free to act, the button
 * that steps through them, and the phase button with its turning animation. OnBind ties it to the
 * match, after which selection and state changes refresh it at once, while unit events only mark
 * the badge for LateUpdate. IsFree decides both what the badge counts and where NextUnit stops, so
 * the two agree. The walk keeps its place in currentIndexUnit_, which goes back to the first unit
 * on each state change.
 */
#include "match_hud/BattleFooterView.h"
#include "match_hud/PhaseButtonView.h"

#include "match_hud/Footer.h"
#include "app/LangIds.h"
#include "match_client/CameraCinematic.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/Selection.h"
#include "model/state/game/GameState.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitRoundData.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "rules/combat/RangeAttackReasonBlock.h"
#include "rules/combat/RangeAttackRules.h"
#include "rules/combat/WildSwingAbility.h"
#include "match_hud/NullSafe.h"

namespace Torvane::Quarn::Game::Ui {

namespace Tw = Platform::Tweening;
using CommonsEntity::CoreGame::PhaseBattleEnum;
using MatchClient::AnimationsEventType;

void BattleFooterView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void BattleFooterView::OnBind() {
  if (!Live()) return;
  currentIndexUnit_ = 0;
  Show(battleFooterContainer, true);
  // Reset before its listener is bound below, so this does not run OnSelectionChanged.
  isAnySelected_.Set(false);
  BindEnumEvent(Play().Selection->SelectionEvents, [this](const auto& kind, const std::any&) {
    isAnySelected_.Set(kind != CommonsEntity::CoreGame::SelectionEventType::None);
  });
  // A burst of unit events (a playback moves many units in one frame) counts the free units
  // once, on the frame's end, not once per event.
  BindEnumEvent(Play().UnitEvents, [this](const auto&, const auto&) { badgeDirty_ = true; });
  BindHolderEvent(&isAnySelected_, [this](auto&, const bool& v, const bool&) { OnSelectionChanged(v); });
  BindHolderEventNotify(&Play().State, [this](auto&, const CorePlayState& s, const CorePlayState&) { OnStateChanged(s); });
  BindClick(nextUnitButton, [this] { OnNextUnitClick(); });
}

void BattleFooterView::OnUnbind() {
  // Moving the pointer out empties the member before Kill runs, so a second unbind finds nothing
  // to stop.
  if (auto s = std::move(buttonRotateSequence_)) s->Kill();
}

// Goes by the phase in the game state, not by the client's State. In the gap a unit is free if it
// can make a ranged attack and cannot wild swing; in planning, if it has round data and has not
// moved, destroyed a building or finished its action. In other phases no unit is free.
bool BattleFooterView::IsFree(const CommonsEntity::CoreGame::Unit& unit) const {
  const auto& game = *Play().GameState;
  const auto phase = game.PhaseData->Phase;
  if (phase == PhaseBattleEnum::Gap) {
    CoreGameLogic::CoreRules::RangeAttack::RangeAttackReasonBlock reason{};
    return CoreGameLogic::CoreRules::RangeAttack::RangeAttackRules::IsUnitCanRangeAttack(game, unit, reason) &&
           !CoreGameLogic::CoreRules::Abilities::WildSwingAbility::IsUnitCanWildSwing(game, unit);
  }
  if (phase == PhaseBattleEnum::Planning) {
    return unit.RoundData && !unit.RoundData->IsMoved && !unit.RoundData->IsDestroyBuilding && !unit.RoundData->IsDoneAction();
  }
  return false;
}

int BattleFooterView::FreeUnits() const {
  int n = 0;
  for (const auto& [id, unit] : Play().UserPlayer().Units) n += IsFree(*unit) ? 1 : 0;
  return n;
}

void BattleFooterView::LateUpdate() {
  // The flag is cleared only past this check, so a change noted while the view is unbound or not
  // live is still counted later.
  if (!badgeDirty_ || !IsBound() || !Live()) return;
  badgeDirty_ = false;
  RefreshBadge();
}

void BattleFooterView::RefreshBadge() {
  ++badgeCounts_;
  const auto phase = Play().GameState->PhaseData->Phase;
  if (phase != PhaseBattleEnum::Gap && phase != PhaseBattleEnum::Planning) {
    Show(lostFreeUnitCountBadge, false);
    return;
  }
  const int free = FreeUnits();
  Show(lostFreeUnitCountBadge, free > 0);
  if (lostFreeUnitCountText != nullptr) lostFreeUnitCountText->SetText(std::to_string(free));
}

// Goes to the next free unit at or after currentIndexUnit_. False means only that a search begun
// past the first unit found none and the index is back at 0, so the caller should try once more.
// With three units and index 2, only the third is tested; if it is not free, the second call
// starts from the first. A search from 0 returns true even when it finds nothing, which ends the
// retry.
bool BattleFooterView::NextUnit() {
  Play().AnimationController->AnimationEvent.Fire(AnimationsEventType::HideHighlight, std::any());
  const auto& units = Play().UserPlayer().Units;
  const int count = static_cast<int>(units.Count());
  if (count == 0) return true;
  // The index may equal the count after the last unit was shown, or exceed it once units are gone.
  if (currentIndexUnit_ >= count) currentIndexUnit_ = 0;
  const auto selected = Play().Selection->SelectedUnit.Get();
  int i = 0;
  for (const auto& [id, unit] : units) {
    // The increment happens on skipped units too, so past this line i is one more than the unit's
    // index. With index 1, the second unit gets here with i at 2, and i - 1 is its own place.
    if (i++ < currentIndexUnit_) continue;
    if (unit == selected || !IsFree(*unit)) continue;
    currentIndexUnit_ = i - 1;
    RefreshBadge();
    Play().Selection->DeSelectAll();
    // Only the gap selects the unit; in planning it is just shown and highlighted, and the
    // advanced index keeps the next click from stopping at it again.
    if (Play().GameState->PhaseData->Phase == PhaseBattleEnum::Gap) Play().Selection->SelectUnit(unit);
    // The camera goes to the unit, which is highlighted when the camera is there.
    auto* animation = Play().AnimationController.get();
    // A copy of the pointer, not the loop's reference, keeps the unit alive until the camera
    // arrives.
    const std::shared_ptr<CommonsEntity::CoreGame::Unit> highlighted = unit;
    Play().CameraCinematic->AddCameraMovement(
        unit->Position, [animation, highlighted] { animation->AnimationEvent.Fire(AnimationsEventType::HighlightUnit, std::any(highlighted)); },
        0.3f, 0, MatchClient::CameraEase::OutQuad);
    currentIndexUnit_ = i;
    return true;
  }
  if (currentIndexUnit_ == 0) return true;
  currentIndexUnit_ = 0;
  return false;
}

void BattleFooterView::ShowNextUnit(bool shown) {
  nextUnitOffered_ = shown;
  Show(nextUnitButton, shown);
}

void BattleFooterView::OnNextUnitClick() {
  if (!NextUnit()) NextUnit();  // wrapped round: once more from the first unit
}

void BattleFooterView::OnSelectionChanged(bool anySelected) {
  Play().AnimationController->AnimationEvent.Fire(AnimationsEventType::HideHighlight, std::any());
  const bool shown = !anySelected;
  Show(battleFooterOverlay, shown);
  ShowNextUnit(shown);
  // In the gap the footer stays up despite a selection, because NextUnit itself selects there and
  // would otherwise hide the button needed for the next step.
  if (Play().State.Get() == CorePlayState::GapPhase) {
    Show(phaseButton, true);
    Show(battleFooterOverlay, true);
    ShowNextUnit(true);
    Flip();
  } else {
    Show(phaseButton, shown);
  }
  RefreshBadge();
}

void BattleFooterView::OnStateChanged(CorePlayState state) {
  currentIndexUnit_ = 0;
  Play().AnimationController->AnimationEvent.Fire(AnimationsEventType::HideHighlight, std::any());
  const bool allow = MatchClient::CorePlayStateExtension::AllowMove(Play().State.Get());
  ShowNextUnit(allow || state == CorePlayState::GapPhase);
  Flip();
  RefreshBadge();
}

void BattleFooterView::Flip() {
  if (auto s = std::move(buttonRotateSequence_)) s->Kill();
  if (phaseButton == nullptr) return;
  auto& t = phaseButton->GetTransform();
  // A turn cut short leaves the button at some angle, so each new one starts again from zero.
  t.SetLocalEulerAngles({0, 0, 0});
  auto seq = Host().System<Tw::TweenManager>().NewSequence();
  // 0 and 360 degrees are the same orientation; FastBeyond360 makes the tween go the full way
  // round instead of taking the shortest path, which would be no turn.
  seq->Append(Tw::Tweens::LocalRotateTo(t, {0, 360, 0}, phaseButtonAnimationTime, Tw::Tweens::RotateMode::FastBeyond360)
                  ->SetEase(Tw::Ease::Linear)
                  .shared_from_this());
  // The callback holds a checked reference instead of this, since the view may be gone when the
  // sequence completes.
  Platform::ObjectRef<BattleFooterView> self(this);
  seq->OnComplete([self] {
    if (auto* v = self.Get(); v != nullptr && v->phaseButtonView != nullptr) v->phaseButtonView->OnAnimationEnds();
  });
  seq->SetLink(Object());
  buttonRotateSequence_ = seq;
}

// Made and destroyed here, not inline in the header: the hud's record source makes every view,
// and an inline constructor compiled the view's bindable bases and members there.
BattleFooterView::BattleFooterView() = default;
BattleFooterView::~BattleFooterView() = default;

}  // namespace Torvane::Quarn::Game::Ui
