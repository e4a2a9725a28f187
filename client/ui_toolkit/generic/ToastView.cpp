/*
 * Shows a toast's text and takes it away after a delay. Binding and enabling both try to start the
 * same routine, and it starts once the view is both bound and active; disabling or unbinding stops
 * it.
 */
#include "ui_toolkit/generic/ToastView.h"

#include "platform/Engine.h"
#include "platform_ui/Image.h"
#include "platform/Routine.h"
#include "ui_toolkit/utils/RoutineAttributes.h"
#include "ui_toolkit/view/MenuGameMode.h"

namespace Common::Quarn::Generic {
using Torvane::Core::View::Views;
using Torvane::Core::View::ViewType;

TORVANE_ROUTINE Torvane::Platform::Routine ToastView::HideLater() {
  co_await Torvane::Platform::WaitSeconds{Seconds};
  timer_ = 0;  // ran out: the unbind below must not stop this very routine
  Views* views = Views::Current();
  if (views != nullptr && views->IsShown(ViewType::Toast_ToastView)) views->Hide(ViewType::Toast_ToastView, GetModelRaw());
  // Told after the hide, and also when the toast was no longer shown or there is no current Views.
  if (auto* toasts = Torvane::Core::View::Toasts::Current()) toasts->OnToastHide();
}

void ToastView::OnBind() {
  if (Text != nullptr) Text->SetText(*Model());
  if (timer_ == 0 && Object().ActiveInHierarchy()) timer_ = StartRoutine(HideLater());
}

void ToastView::OnEnable() {
  if (IsBound() && timer_ == 0) timer_ = StartRoutine(HideLater());
}

void ToastView::OnDisable() {
  if (timer_ != 0) StopRoutine(timer_);
  timer_ = 0;
}

void ToastView::OnUnbind() {
  if (timer_ != 0) StopRoutine(timer_);
  timer_ = 0;
}

}  // namespace Common::Quarn::Generic
