#include "match_popups/NotEnoughCurrencyPopupView.h"

#include "match_popups/PopupHelpers.h"
#include "meta_adapters/Menu.h"
#include "platform_ui/Button.h"

namespace Torvane::Quarn::View::Popups {

Core::View::ViewModel NotEnoughCurrencyPopupView::SampleModel() const {
  static Core::Adapters::Menu sample;
  return Core::View::ViewModel::Value(&sample);
}

void NotEnoughCurrencyPopupView::OnBind() {
  for (auto* button : {topCloseButton, closeButton, toShopButton}) {
    BindClick(button, [] { HideView(Core::View::ViewType::Popup_NotEnoughCurrencyPopup); });
  }
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
NotEnoughCurrencyPopupView::NotEnoughCurrencyPopupView() = default;
NotEnoughCurrencyPopupView::~NotEnoughCurrencyPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
