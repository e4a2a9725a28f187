#include "match_popups/CityBonusPopupView.h"

#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "model/state/city/City.h"
#include "platform/SceneObject.h"
#include "platform_tween/TweenManager.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/ViewType.h"

namespace Torvane::Quarn::View::Popups {

using Core::View::ViewType;

Core::View::ViewModel CityBonusPopupView::SampleModel() const { return std::make_shared<CommonsEntity::CoreGame::City>(); }

void CityBonusPopupView::OnBind() {
  // A timeline of the tweening service, linked to the notice: it dies with the notice's object.
  close_ = Host().System<Platform::Tweening::TweenManager>().NewSequence();
  close_->AppendInterval(delayBeforeClose);
  close_->AppendCallback([] { HideView(ViewType::Popup_CityBonusPopup); });
  close_->SetLink(Object());
}

void CityBonusPopupView::OnUnbind() {
  // A notice closed before its time: its pending close must not close the next one.
  if (close_) {
    auto close = std::move(close_);
    close_.reset();
    close->Kill(false);
  }
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
CityBonusPopupView::CityBonusPopupView() = default;
CityBonusPopupView::~CityBonusPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
