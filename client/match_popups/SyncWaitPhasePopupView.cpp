#include "match_popups/SyncWaitPhasePopupView.h"

#include "match_hud/HudView.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Quarn::View::Popups {

using Core::View::ViewType;
using MatchClient::CorePlayState;

bool SyncWaitPhasePopupView::EndsTheWait(CorePlayState state) {
  return state == CorePlayState::PlaningPhase || state == CorePlayState::GapPhase || state == CorePlayState::RangePhase;
}

Core::View::ViewModel SyncWaitPhasePopupView::SampleModel() const {
  auto* play = PopupContext::Play();
  return Core::View::ViewModel::Value(play != nullptr ? play : &Game::Ui::HudView::IdleMatch());
}

void SyncWaitPhasePopupView::OnStartBind() {
  MatchClient::CorePlay* play = Model() != nullptr ? Model() : PopupContext::Play();
  if (play == nullptr) return;
  watched_ = play;
  // At once too: a client already back in such a phase closes the wait straight away.
  listener_ = play->State.AddListener(
      [play](auto&, const CorePlayState& state, const CorePlayState&) {
        if (!EndsTheWait(state)) return;
        if (auto* views = play->Services().Views) {
          views->Hide(ViewType::Popup_SyncWaitPhasePopup);
        } else {
          HidePopup(ViewType::Popup_SyncWaitPhasePopup);
        }
      },
      true);
}

void SyncWaitPhasePopupView::OnUnbind() {
  AnimationPopupBase<MatchClient::CorePlay*>::OnUnbind();
  if (watched_ != nullptr) watched_->State.RemoveListener(listener_);
  watched_ = nullptr;
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
SyncWaitPhasePopupView::SyncWaitPhasePopupView() = default;
SyncWaitPhasePopupView::~SyncWaitPhasePopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
