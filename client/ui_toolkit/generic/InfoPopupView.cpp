#include "ui_toolkit/generic/InfoPopupView.h"

#include "ui_toolkit/generic/PopupButtonsList.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "platform/Engine.h"
#include "platform_ui/Image.h"
#include "platform/Routine.h"
#include "ui_toolkit/view/MenuGameMode.h"

namespace Common::Quarn::Generic {
using Torvane::Core::View::Views;
using Torvane::Core::View::ViewType;

void InfoPopupView::OnBind() {
  const auto& data = Model();
  if (Title != nullptr) Title->SetText(data->Title);
  if (Description != nullptr) Description->SetText(data->Description);
  if (Buttons != nullptr) {
    // The popup's record owns the list; the list view holds it through the record.
    BindBindable(std::shared_ptr<Common::DataKeepers::ObsList<std::shared_ptr<ButtonInfo>>>(data, &data->Buttons),
                 static_cast<Common::Bind::IBindable<std::shared_ptr<Common::DataKeepers::ObsList<std::shared_ptr<ButtonInfo>>>>*>(Buttons));
  }
  if (CloseBtn != nullptr) CloseBtn->Object().SetActive(data->Closeable);
  // A popup that may not be closed answers only its message buttons and back.
  if (!data->Closeable) return;
  if (CloseBtn != nullptr) BindClick(CloseBtn, [this] { CloseStep(); });
  if (BgBtn != nullptr) BindClick(BgBtn, [this] { CloseStep(); });
}

void InfoPopupView::CloseStep() {
  const std::shared_ptr<InfoPopupData> data = Model();
  const std::function<void()> closeAction = data->CloseAction;
  if (closeAction) closeAction();
  // The action may have closed this popup itself, and the pooled view may already show another.
  if (IsBound() && Model() == data) DefaultAction();
}

bool InfoPopupView::HandleBack() {
  Close();
  return true;
}

void InfoPopupView::OnUnbind() {
  if (Title != nullptr) Title->SetText("");
  if (Description != nullptr) Description->SetText("");
  InfoPopupData::Release(Model());
}

void InfoPopupView::Close() {
  if (!IsBound()) return;
  if (Views* views = Views::Current(); views != nullptr && views->GetViewManager().IsShown(ViewType::Popup_InfoPopupView)) {
    views->Hide(ViewType::Popup_InfoPopupView, GetModelRaw());
  }
}

ViewModel InfoPopupView::SampleModel() const {
  return InfoPopupData::Get("Leave the match?", "Your tribe keeps its cities, but the turn is lost.", "Leave", [] {},
                            "Stay", [] {});
}

}  // namespace Common::Quarn::Generic
