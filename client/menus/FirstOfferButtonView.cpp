/*
 * Shows the first offer's button while the offer is active and counts its time down on the label.
 * The adapter's IsFirstOfferActive flag drives both: each change shows or hides the button and
 * restarts the countdown. The countdown is a chain of one-second delayed calls in which each Tick
 * asks the adapter for the time left and schedules the next, so timer_ holds at most the one
 * pending call. A tap opens the offer's popup.
 */
#include "menus/FirstOfferButtonView.h"

#include <memory>

#include "match_popups/ShopPopupContext.h"
#include "menus/MenuTexts.h"
#include "meta_adapters/OffersAdapter.h"
#include "platform/SceneObject.h"
#include "platform_tween/TweenManager.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/utils/ReadableAbbreviationTimeFormatter.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Menus {

using Core::View::ViewLayer;
using Core::View::ViewModel;
using Core::View::ViewType;

namespace {

Core::Adapters::OffersAdapter* Offers() { return Popups::ShopPopupServices::Current().Offers; }

}  // namespace

FirstOfferButtonView::FirstOfferButtonView() = default;
// The pending call captures this object and must not outlive it.
FirstOfferButtonView::~FirstOfferButtonView() { StopTimer(); }

ViewModel FirstOfferButtonView::SampleModel() const {
  static Core::Adapters::Menu sample;
  return ViewModel::Value(&sample);
}

void FirstOfferButtonView::OnBind() {
  auto* offers = Offers();
  // This caption stands until the first Tick writes the time left into the same label.
  if (label != nullptr) label->SetText(MenuText("TXT_VIEW_FIRST_OFFER_SHOW"));
  if (offers == nullptr) {
    if (offerButton != nullptr) offerButton->SetActive(false);
    return;
  }
  BindHolderEventNotify(&offers->IsFirstOfferActive, [this](auto&, const bool& active, const bool&) {
    if (offerButton != nullptr) offerButton->SetActive(active);
    SetUpTimer(active);
  });
  Core::Adapters::Menu* menu = Model();
  BindClick(actionButton, [offers, menu] {
    // The click is reported even when no offer or no views are at hand to show the popup.
    offers->OfferEvent.Fire(Core::Adapters::OfferEventType::FirstTimeOfferOpenClick);
    auto offer = std::const_pointer_cast<CommonsEntity::GameSettings::Shop::OfferShopSettings>(offers->GetFirstOfferData());
    // The menu's own views go first; the current ones stand in when there is no menu or it has
    // none.
    Core::View::IViews* views = menu != nullptr && menu->views != nullptr ? menu->views : Core::View::Views::Current();
    if (offer == nullptr || views == nullptr) return;
    views->Show(ViewType::Popup_FirstOfferPopup, ViewModel(std::move(offer)), ViewLayer::Popups, false);
  });
}

void FirstOfferButtonView::OnUnbind() { StopTimer(); }

void FirstOfferButtonView::SetUpTimer(bool active) {
  // Ending the old chain first keeps a repeated activation from running two countdowns side by
  // side.
  StopTimer();
  if (active) Tick();
}

void FirstOfferButtonView::Tick() {
  auto* offers = Offers();
  double left = 0;
  if (offers == nullptr || !offers->ValidateFirstOffer(left)) {
    // Run out: the adapter's state follows (which hides the button), the countdown ends.
    if (label != nullptr) label->Object().SetActive(false);
    // Let go before the adapter is asked to check, since its flag may change during that call and
    // come back through SetUpTimer, which then finds no timer to kill.
    timer_.reset();
    if (offers != nullptr) offers->CheckFirstOfferState();
    return;
  }
  if (label != nullptr) {
    label->Object().SetActive(true);
    label->SetText(::Common::Utils::ReadableAbbreviationTimeFormatter(::Common::Quarn::Utils::ViewsUtils::Locale()).GetFormattedTimeFromSeconds(left));
  }
  timer_ = Host().System<Platform::Tweening::TweenManager>().DelayedCall(1.0f, [this] { Tick(); }, &Object());
}

void FirstOfferButtonView::StopTimer() {
  if (!timer_) return;
  // The member is emptied before Kill, so a call that comes back here meanwhile returns at once.
  auto stopping = std::move(timer_);
  timer_.reset();
  stopping->Kill(false);
}

}  // namespace Torvane::Quarn::View::Menus
