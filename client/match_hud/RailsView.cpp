/*
 * Runs the scrolling rails bar: it binds the unit and city rows and the phase icons, scrolls the
 * content to whatever the match is dealing with, and lays the rows out again when their widths
 * change. Phase events enter through OnPhaseStart, which scrolls and hands the show or hide to the
 * icon of that phase; each of these must be answered with an end event of the same kind. Scrolling
 * goes through SnapTo, which keeps a single running scroll. Layout is deferred: changes only mark
 * the bar dirty and LateUpdate does the work. The bar also slides down while something is selected
 * on the map.
 */
#include "match_hud/RailsView.h"

#include <algorithm>

#include "match_hud/RailsChainView.h"
#include "match_hud/RailsPhaseIconView.h"
#include "match_hud/Rails.h"
#include "match_hud/RailsHelpers.h"
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/WaitingView.h"
#include "app/LangIds.h"
#include "data_keepers/ToText.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/GapTargeting.h"
#include "match_client/RailsChains.h"
#include "match_client/ReachableTiles.h"
#include "match_client/Selection.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "model/state/city/City.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/enums/UnitEventType.h"
#include "rules/cities/CityFoodExtention.h"
#include "match_client/CameraCinematic.h"
#include "match_client/MatchServices.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitAttribute.h"
#include "ui_toolkit/IViews.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitExt.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"

namespace Torvane::Quarn::Game::RailsBar {

namespace Tw = Platform::Tweening;
using MatchClient::AnimationsEventType;
using MatchClient::RailsAnimationStateEnum;
using RailsAnimation = AnimationsRailsStateEventType;
using RailsHelpers::RailsTweens;

namespace {
// Wraps a list owned elsewhere in a shared_ptr that owns nothing: the aliasing constructor gets an
// empty owner, so the pointer is usable but never deletes the list. The list must outlive each
// binding that holds the pointer.
template <class L>
std::shared_ptr<L> Borrowed(L& list) {
  return std::shared_ptr<L>(std::shared_ptr<void>{}, &list);
}

}  // namespace

void RailsView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
  // An entry whose object holds no icon stays null in the list; one icon at least must resolve.
  if (std::ranges::none_of(phaseIconViews, [](const auto* icon) { return icon != nullptr; })) out.emplace_back("phaseIconViews");
}

void RailsView::OnBind() {
  if (!Live()) return;
  BindBindable(Model(), static_cast<Common::Bind::IBindable<Ui::HudModel>*>(waitingView));
  auto& chains = *Play().RailsChains;
  // The rows receive corePlay before they are bound below, so that whatever reads it during
  // binding finds it set.
  for (auto* list : {planingUnitsIcons, rangeUnitsIcons}) {
    if (list != nullptr) list->corePlay = Model();
  }
  if (citiesIcons != nullptr) citiesIcons->corePlay = Model();
  BindBindable(Borrowed(chains.PlaningChain), planingUnitsIcons);
  BindBindable(Borrowed(chains.GapChain), rangeUnitsIcons);
  BindBindable(Borrowed(chains.CitiesChain), citiesIcons);
  for (auto* icon : phaseIconViews) {
    if (icon != nullptr) BindBindable(Model(), icon);
  }
  // Each change of the animation state asks for a new layout, since the steps of that animation
  // change widths.
  BindHolderEventNotify(&chains.RailsAnimationState, [this](auto&, const RailsAnimationStateEnum& s, const RailsAnimationStateEnum&) {
    MarkDirty();
    if (s == RailsAnimationStateEnum::StartClearChainSpace) SnapTo(planingRectItem, true);
  });
  BindEvent(Play().AnimationController->AnimationRailsBarPhaseStartEvent,
                [this](const RailsAnimation& kind) { OnPhaseStart(kind); });
  // This event carries many kinds of animation, and only the two scroll requests matter here. The
  // pointer form of any_cast gives null for a payload of another type instead of throwing, so such
  // a payload is skipped. The item's own width is passed as the margin, which leaves room for one
  // more item before it.
  BindEnumEvent(Play().AnimationController->AnimationEvent, [this](const AnimationsEventType& type, const std::any& payload) {
    if (type != AnimationsEventType::ScrollToRailsUnitView && type != AnimationsEventType::ScrollToRailsCityView) return;
    if (const auto* rect = std::any_cast<Platform::UI::RectTransform*>(&payload); rect != nullptr && *rect != nullptr) {
      SnapTo(*rect, true, (*rect)->SizeDelta().x);
    }
  });
  BindHolderEventNotify(&Play().State, [this](auto&, const CorePlayState& s, const CorePlayState&) {
    if (s == CorePlayState::GapPhase) SnapTo(gapRectItem, true);
  });
  // Out of the way while something is selected on the map, back when nothing is.
  slide.Reset();
  if (animationTarget != nullptr) {
    auto* target = animationTarget;
    restY_ = target->Position().y;
    slide.placeAtRest = [this, target] {
      auto at = target->Position();
      at.y = restY_;
      target->SetPosition(at);
    };
    slide.makeHide = [this, target](std::function<void()> ended) {
      auto seq = RailsTweens(*this).NewSequence();
      seq->Append(Tw::Tweens::MoveYTo(*target, target->Position().y - TransitionDistance, TransitionTime));
      seq->AppendCallback(std::move(ended));
      seq->SetLink(Object());
      return Tw::TweenPtr(seq);
    };
    // The bar waits one TransitionTime before it moves, so coming back takes twice that time in
    // all. It aims at the stored restY_, so it ends at rest wherever it starts from.
    slide.makeShow = [this, target](std::function<void()> ended) {
      auto seq = RailsTweens(*this).NewSequence();
      seq->AppendInterval(TransitionTime);
      seq->Append(Tw::Tweens::MoveYTo(*target, restY_, TransitionTime));
      seq->AppendCallback(std::move(ended));
      seq->SetLink(Object());
      return Tw::TweenPtr(seq);
    };
  }
  // Only the None event brings the bar back; any other selection event sends it away.
  BindEnumEvent(Play().Selection->SelectionEvents, [this](const auto& kind, const std::any&) {
    slide.Request(kind == CommonsEntity::CoreGame::SelectionEventType::None);
  });
  // Items coming and going change the chains' widths.
  auto dirty = [this](const auto&, const auto&) { MarkDirty(); };
  BindListEvent(&chains.PlaningChain, dirty);
  BindListEvent(&chains.GapChain, dirty);
  BindListEvent(&chains.CitiesChain, dirty);
  // LateUpdate does nothing while the bar is clean, so the first layout has to be requested.
  MarkDirty();
}

void RailsView::OnUnbind() {
  // The scroll is killed so that it doesn't go on moving the content after the view is unbound.
  if (auto s = std::move(sequenceScroll_)) s->Kill();
  slide.LeaveAtRest();
}

// Returns the first icon set to the phase, or null if there is none; null entries in the list are
// passed over.
RailsPhaseIconView* RailsView::IconOf(CorePlayState phase) const {
  for (auto* icon : phaseIconViews) {
    if (icon != nullptr && icon->GetState() == phase) return icon;
  }
  return nullptr;
}

Platform::UI::RectTransform* RailsView::RectOf(CorePlayState phase) const {
  switch (phase) {
    case CorePlayState::PlaningPhase: return planingRectItem;
    case CorePlayState::MovePhase: return moveRectItem;
    case CorePlayState::RangePhase: return rangeRectItem;
    case CorePlayState::MeleePhase: return fightRectItem;
    case CorePlayState::Upkeep: return upkeepRectItem;
    // A state without a place in the bar gives null, which SnapTo takes as nothing to scroll to.
    default: return nullptr;
  }
}

// The kind is handed on unchanged because the answer must carry the same value. NewTurnShow only
// scrolls and sends no answer from here; kinds not listed are ignored.
void RailsView::OnPhaseStart(RailsAnimation kind) {
  switch (kind) {
    case RailsAnimation::NewTurnShow: SnapTo(planingRectItem, true); break;
    case RailsAnimation::RangeShow: ShowPhase(CorePlayState::RangePhase, kind); break;
    case RailsAnimation::RangeHide: HidePhase(CorePlayState::RangePhase, kind); break;
    case RailsAnimation::MeleeShow: ShowPhase(CorePlayState::MeleePhase, kind); break;
    case RailsAnimation::MeleeHide: HidePhase(CorePlayState::MeleePhase, kind); break;
    case RailsAnimation::MoveShow: ShowPhase(CorePlayState::MovePhase, kind); break;
    case RailsAnimation::MoveHide: HidePhase(CorePlayState::MovePhase, kind); break;
    case RailsAnimation::UpkeepShow: ShowPhase(CorePlayState::Upkeep, kind); break;
    case RailsAnimation::UpkeepHide: HidePhase(CorePlayState::Upkeep, kind); break;
    default: break;
  }
}

void RailsView::ShowPhase(CorePlayState phase, RailsAnimation kind) {
  auto* icon = IconOf(phase);
  if (icon == nullptr) {
    // No icon for the phase: answer at once, or the match would wait for good.
    Play().AnimationController->AnimationRailsBarPhaseEndEvent.Fire(kind);
    return;
  }
  // The content scrolls to the phase first; the icon's show plays when the scroll is done.
  auto scroll = SnapTo(RectOf(phase), true);
  auto show = icon->RunShowAnimationPhase(kind);
  // The delay equals the scroll's duration, so the show begins as the content arrives. Without a
  // scroll there is nothing to wait for and the show starts at once. It comes back paused, so
  // without Play it would neither run nor answer.
  if (scroll) show->SetDelay(toCityTimeMove);
  show->Play();
}

void RailsView::HidePhase(CorePlayState phase, RailsAnimation kind) {
  auto* icon = IconOf(phase);
  // As with showing, a phase without an icon is answered here, because nothing else would do it.
  if (icon == nullptr) {
    Play().AnimationController->AnimationRailsBarPhaseEndEvent.Fire(kind);
    return;
  }
  icon->RunHideAnimationPhase(kind);
}

// The content's X cancels out, so the result doesn't depend on how far the bar is scrolled now.
// For a target at 600 in the content, 200 wide, with spacing 10 and no margin, x is -600 + 100 +
// 10 = -490.
float RailsView::ScrollPosition(const Platform::UI::RectTransform& target, float margin) const {
  // In the scroll area's space (the content's anchored X): the content's X minus the target's
  // (the content's X plus the target's own X in the content), then half the target's width,
  // the spacing and the margin.
  const float spacing = mainLayout != nullptr ? mainLayout->Spacing : 0;
  const float contentX = content != nullptr ? content->AnchoredPosition().x : 0;
  const float targetX = contentX + target.GetTransform().LocalPosition().x;
  const float x = contentX - targetX + target.SizeDelta().x / 2 + spacing + margin;
  // Never further than the content reaches: a row that fits the viewport stays where it starts,
  // and a longer one stops with its last item at the right edge, so that no item is cut at the
  // left while the right stands empty.
  const auto* parent = content != nullptr ? content->GetTransform().Parent() : nullptr;
  const auto* viewport = parent != nullptr ? parent->Object().GetComponent<Platform::UI::RectTransform>() : nullptr;
  // Without a viewport, or before it has a width, there is no limit to work out and the plain
  // position is returned.
  if (viewport == nullptr || viewport->Size().x <= 0) return x;
  // With a viewport of 800 and content of 1500 the limit is -700: -490 stays as it is, while -790
  // is held at -700. Content of 600 would give +200, which min turns into 0, so a short row
  // doesn't move. Keeping the limit at or below 0 also keeps the clamp's bounds in order.
  const float least = std::min(0.0f, viewport->Size().x - content->Size().x);
  return std::clamp(x, least, 0.0f);
}

// Returns null when there is no target or content, so callers must check before using the tween.
// With autoStart the view keeps the scroll and can kill it later; otherwise the tween is paused
// and belongs to the caller, and OnUnbind doesn't reach it.
Tw::TweenPtr RailsView::SnapTo(Platform::UI::RectTransform* target, bool autoStart, float margin) {
  if (target == nullptr || content == nullptr) return nullptr;
  auto scroll = Tw::Tweens::AnchorPosXTo(*content, ScrollPosition(*target, margin), toCityTimeMove);
  scroll->SetEase(Tw::Ease::OutCubic);
  if (autoStart) {
    // Two scrolls at once would both write the content's X, so the older one stops before the new
    // one is kept.
    if (sequenceScroll_) sequenceScroll_->Kill();
    sequenceScroll_ = scroll;
  } else {
    scroll->Pause();
  }
  return scroll;
}

// Gives null without a scroll group, as FadeInContent does. The view keeps no handle to either
// fade.
Tw::TweenPtr RailsView::FadeOutContent() {
  if (scrollGroup == nullptr) return nullptr;
  auto fade = Tw::Tweens::FadeTo(*scrollGroup, 0, fadeOutContentTime);
  fade->SetEase(Tw::Ease::OutQuad);
  return fade;
}

Tw::TweenPtr RailsView::FadeInContent() {
  if (scrollGroup == nullptr) return nullptr;
  auto fade = Tw::Tweens::FadeTo(*scrollGroup, 1, fadeInContentTime);
  fade->SetEase(Tw::Ease::InQuad);
  return fade;
}

void RailsView::LateUpdate() {
  if (!IsBound() || !dirty_) return;
  // Widths animate while an item enters or leaves or an icon widens: keep laying out until the
  // bar's own animations have settled.
  const bool moving = Model() != nullptr && Play().RailsChains &&
                      Play().RailsChains->RailsAnimationState.Get() == RailsAnimationStateEnum::StartMoveSpace;
  // The rows are laid out before the main layout, which places them by their widths; the other way
  // round it would work with the old ones. Empty rows are skipped.
  for (auto* layout : {citiesLayout, unitsPlaningLayout, unitsRangeLayout}) {
    if (layout != nullptr && layout->GetTransform().ChildCount() > 0) layout->Rebuild();
  }
  if (mainLayout != nullptr) mainLayout->Rebuild();
  ++rebuilds_;
  // In the two animated states the bar stays dirty and is laid out again on every LateUpdate. In
  // any other state one pass is enough, and the next waits for MarkDirty.
  dirty_ = moving || Play().RailsChains->RailsAnimationState.Get() == RailsAnimationStateEnum::StartClearChainSpace;
}
RailsView::RailsView() = default;
RailsView::~RailsView() = default;

}  // namespace Torvane::Quarn::Game::RailsBar
