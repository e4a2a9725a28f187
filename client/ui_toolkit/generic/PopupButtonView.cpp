#include "ui_toolkit/generic/PopupButtonView.h"

#include "ui_toolkit/generic/InfoPopupView.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "platform/Engine.h"
#include "platform_ui/Image.h"
#include "ui_toolkit/view/MenuGameMode.h"

namespace Common::Quarn::Generic {

void PopupButtonView::OnBind() {
  if (Caption != nullptr) Caption->SetText(Model()->Text);
  BindClick(Button, [this] {
    // Taken first: closing the popup sends its record and this button back to their pools,
    // which clears them.
    const std::shared_ptr<ButtonInfo> info = Model();
    const std::function<void()> action = info->_callable;
    if (info->_hideOnClick) {
      if (auto* popup = Object().GetComponentInParent<InfoPopupView>()) popup->Close();
    }
    if (action) action();
  });
}

ViewModel PopupButtonView::SampleModel() const {
  auto info = std::make_shared<ButtonInfo>();
  info->Set("OK", [] {});
  return info;
}

}  // namespace Common::Quarn::Generic
