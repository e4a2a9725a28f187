#pragma once
// A real-money purchase in its two steps: the store, then the meta server, which checks the
// store's receipt and grants. While they run the popup shows its processing message and a
// turning sign with OK disabled; then the result: success (OK, and the player meta refreshed) or
// failure (cancel, and retry unless the receipt was refused as invalid). Retry runs both steps
// again. A server step that fails is retried behind the network overlay; the popup waits.
#include <memory>
#include <string>
#include <vector>

#include "platform_templates/ViewLinks.h"
#include "platform_tween/Tween.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/view/Views.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

#define TORVANE_PAYMENT_PROCESSING_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Button, okButton)                     \
  L(Platform::UI::Button, retryButton)                  \
  L(Platform::UI::Button, cancelButton)                 \
  L(Platform::UI::Label, descriptionText)               \
  L(Platform::UI::Label, resultText)                    \
  L(Platform::UI::Image, loadingSign)
class PaymentProcessingPopupView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<Core::View::InfoPurchaseData>> {
 public:
  using Result = Core::Adapters::PurchaseApiResult;
  PaymentProcessingPopupView();
  ~PaymentProcessingPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_PAYMENT_PROCESSING_POPUP_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;
  // The result texts.
  static std::string SuccessText();
  static std::string FailureText(Result result);

 protected:
  void OnBind() override;

 private:
  void StartPurchase();
  void ShowResult(bool success, Result result);

  Platform::Tweening::TweenPtr spin_;
  // The binding the steps' callbacks belong to: an answer for an earlier showing is dropped.
  std::shared_ptr<int> attempt_;
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {
TORVANE_LINK_RECORD(PaymentProcessingPopupViewData, PaymentProcessingPopupView, TORVANE_PAYMENT_PROCESSING_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.PaymentProcessingPopupViewData", "Torvane.Client");
}  // namespace Torvane::Quarn::View::Popups::Data
