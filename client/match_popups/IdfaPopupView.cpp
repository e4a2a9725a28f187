#include "match_popups/IdfaPopupView.h"

#include "match_popups/PopupHelpers.h"
#include "platform_ui/Button.h"

namespace Torvane::Quarn::View::Popups {

void IdfaPopupView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

Core::View::ViewModel IdfaPopupView::SampleModel() const {
  return std::make_shared<std::function<void()>>([] {});
}

void IdfaPopupView::OnBind() {
  OnCloseCallback = Model();
  // The action button acknowledges the notice: it closes it as the cross does.
  const auto close = [this] {
    // Kept before the hide: hiding unbinds the view, which lets go of the callback.
    const auto callback = OnCloseCallback;
    HideTopPopup();
    if (callback != nullptr && *callback) (*callback)();
  };
  BindClick(actionButton, close);
  BindClick(closeButton, close);
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
IdfaPopupView::IdfaPopupView() = default;
IdfaPopupView::~IdfaPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
