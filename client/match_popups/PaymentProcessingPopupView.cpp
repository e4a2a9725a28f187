/*
 * Takes a purchase from its processing state to a result. StartPurchase() resets the popup's parts
 * and calls the model's first action; if that step succeeds, its callback calls the finishing
 * action, and the outcome of either goes to ShowResult(), which picks the buttons and the text.
 * Both callbacks hold a weak pointer to the attempt's token, so dropping or replacing the token
 * silences them.
 */
#include "match_popups/PaymentProcessingPopupView.h"

#include "match_popups/PopupHelpers.h"
#include "match_popups/ShopPopupContext.h"
#include "meta_adapters/MetaGameAdapter.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::View::Popups {

using Core::View::ViewType;

namespace {
void ShowPaymentPart(Platform::Component* part, bool shown) {
  if (part != nullptr) part->Object().SetActive(shown);
}
}  // namespace

Core::View::ViewModel PaymentProcessingPopupView::SampleModel() const { return std::make_shared<Core::View::InfoPurchaseData>(); }

std::string PaymentProcessingPopupView::SuccessText() {
  return "Congratulations with successfull purchase.\nPurchased items are now available.";
}

std::string PaymentProcessingPopupView::FailureText(Result result) {
  if (result == Result::FailedValidate) return ShopText("TXT_PURCHSE_VALIDATION_FAIL");
  return "Opps\u2026 \nSomething went wrong. We were unable to process your payment. Please Retry.\n"
         "If the issues persists please contact us at " +
         ShopPopupServices::Current().SupportEmail;
}

void PaymentProcessingPopupView::OnBind() {
  BindClick(retryButton, [this] { StartPurchase(); });
  BindClick(okButton, [] { HideView(ViewType::Popup_PaymentProcessingPopup); });
  BindClick(cancelButton, [] { HideView(ViewType::Popup_PaymentProcessingPopup); });
  // Without a token the pending callbacks return early, so an answer that comes after unbinding
  // changes nothing here.
  AddUnbind([this] { attempt_.reset(); });
  StartPurchase();
  // An earlier binding may have left its tween behind; it is killed before a new one starts to
  // turn the same sign. A retry keeps the current tween, as it goes through StartPurchase() alone.
  if (spin_) spin_->Kill(false);
  spin_ = StartShopSpin(loadingSign);
}

void PaymentProcessingPopupView::StartPurchase() {
  ShowPaymentPart(okButton, true);
  SetClickable(okButton, false);
  ShowPaymentPart(retryButton, false);
  ShowPaymentPart(cancelButton, false);
  ShowPaymentPart(resultText, false);
  ShowPaymentPart(descriptionText, true);
  // On a retry the new token replaces the last one and so expires it: a late answer to the old
  // attempt can't overwrite the new one's state.
  attempt_ = std::make_shared<int>(0);
  const std::weak_ptr<int> attempt = attempt_;
  const auto model = Model();
  if (!model || !model->InitPurcahseGooglePlayAction) return;
  model->InitPurcahseGooglePlayAction([this, attempt, model](bool stored, Result result) {
    if (attempt.expired()) return;
    if (!stored) {
      ShowResult(false, result);
      return;
    }
    if (!model->FinishPusrchaseGooglePlayAction) return;
    model->FinishPusrchaseGooglePlayAction([this, attempt, result](bool granted) {
      if (!attempt.expired()) ShowResult(granted, result);
    });
  });
}

void PaymentProcessingPopupView::ShowResult(bool success, Result result) {
  SetClickable(okButton, success);
  ShowPaymentPart(okButton, success);
  SetClickable(retryButton, !success);
  // Success leaves OK alone, FailedValidate leaves cancel alone, and another failure offers both
  // cancel and retry.
  ShowPaymentPart(retryButton, !success && result != Result::FailedValidate);
  ShowPaymentPart(cancelButton, !success);
  ShowPaymentPart(descriptionText, false);
  ShowPaymentPart(resultText, true);
  SetText(resultText, success ? SuccessText() : FailureText(result));
  if (success) {
    if (auto* meta = ShopPopupServices::Current().MetaGame) meta->UpdatePlayerMeta();
  }
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
PaymentProcessingPopupView::PaymentProcessingPopupView() = default;
PaymentProcessingPopupView::~PaymentProcessingPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
