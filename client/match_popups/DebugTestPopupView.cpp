#include "match_popups/DebugTestPopupView.h"

#include "match_popups/PopupHelpers.h"
#include "platform_ui/Button.h"
#include "ui_toolkit/ViewType.h"
#include "meta_adapters/Menu.h"

namespace Torvane::Quarn::View::Popups {

using Core::View::ViewType;

Core::View::ViewModel DebugTestPopupView::SampleModel() const {
  static Core::Adapters::Menu sample;
  return Core::View::ViewModel::Value(&sample);
}

void DebugTestPopupView::OnBind() {
  BindClick(closeButton, [] { HideView(ViewType::Popup_DebugTestPopup); });
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
DebugTestPopupView::DebugTestPopupView() = default;
DebugTestPopupView::~DebugTestPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
