/*
 * Shows the first-purchase offer with its contents, countdown and store price, and starts the
 * payment. Two observable flags drive the view: the offers adapter's active flag controls the buy
 * button and timer, and isPurchasesInited switches between the loading sign and the price. The
 * store flag is fed by store events and by a repeating check. The countdown, the check and the
 * spinner are tweens held in members, which OnUnbind stops because their work belongs to this
 * bound view.
 */
#include "match_popups/FirstOfferPopupView.h"

#include <any>

#include "data_keepers/serialize/EnumInfo.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "match_popups/ShopPopupContext.h"
#include "meta_adapters/OffersAdapter.h"
#include "meta_adapters/PurchaseAdapter.h"
#include "platform/SceneObject.h"
#include "platform_tween/TweenManager.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "store_service/PurchaseApi.h"
#include "ui_toolkit/utils/ReadableAbbreviationTimeFormatter.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::View::Popups {

using Common::IO::Serialize::EnumName;
using Core::View::ViewType;
namespace Shop = CommonsEntity::GameSettings::Shop;

namespace {
// Switches the whole scene object, not just the component; a part that is not linked is skipped.
void ShowOfferPart(Platform::Component* part, bool shown) {
  if (part != nullptr) part->Object().SetActive(shown);
}
std::string OfferKey(const std::optional<std::string>& key) { return ShopText(key.value_or("")); }
// The store the price is read from (the payments' own), so that the popup is ready exactly when
// that store has the price; the installed store without the payments.
Api::PurchaseApi* OfferStore() {
  const auto& services = ShopPopupServices::Current();
  if (services.Payments != nullptr) return services.Payments->purchaseApi;
  return services.Purchases;
}
// A content's picture: what it gives, from the popups' icons (none for a content of no kind).
Platform::UI::SpriteRef ContentIcon(const Shop::OfferContentItemShopSettings& item) {
  const auto* icons = PopupContext::Icons();
  if (icons == nullptr) return nullptr;
  using T = Shop::TypeOfferContentItemEnum;
  switch (item.Type) {
    case T::Gems: return icons->GetGemsIcon();
    case T::GoldBars: return icons->GetGoldsIcon();
    // Shards of a named unit use that unit's icon; shards with no unit set fall back to the
    // general champion shard icon.
    case T::ChampionShards:
      return item.TypeShardUnit != CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum::None ? icons->GetUnitShardIcon(item.TypeShardUnit)
                                                                                             : icons->GetChampionSHardIcon();
    case T::TribeCoins: return icons->GetTribalCoins();
    case T::Hammers: return icons->GetHammerIcon();
    case T::None: break;
  }
  return nullptr;
}
// A missing content and a content without a picture end the same way: the sprite is cleared and
// the image hidden, so no blank square remains.
void ShowContentIcon(Platform::UI::Image* image, const std::shared_ptr<Shop::OfferContentItemShopSettings>& item) {
  const auto sprite = item ? ContentIcon(*item) : nullptr;
  SetIcon(image, sprite);
  ShowOfferPart(image, sprite != nullptr);
}
}  // namespace

Core::View::ViewModel FirstOfferPopupView::SampleModel() const {
  auto offer = std::make_shared<Shop::OfferShopSettings>();
  offer->Title = "TXT_SHOP";
  // OnBind has three content slots, so the sample fills each of them.
  for (int i = 0; i < 3; ++i) offer->ContentItems.push_back(std::make_shared<Shop::OfferContentItemShopSettings>());
  return offer;
}

// The member is emptied before the tween is killed, so code that runs during the kill already
// finds no tween there. Calling this on an empty handle does nothing.
void FirstOfferPopupView::Stop(Platform::Tweening::TweenPtr& tween) {
  if (!tween) return;
  auto stopping = std::move(tween);
  tween.reset();
  stopping->Kill(false);
}

void FirstOfferPopupView::OnBind() {
  const auto offer = Model();
  auto& services = ShopPopupServices::Current();
  if (auto* offers = services.Offers) {
    BindHolderEventNotify<bool>(&offers->IsFirstOfferActive, [this](auto&, const bool& active, const bool&) {
      ShowOfferPart(purchaseButton, active);
      SetUpTimer(active);
    });
  } else {
    // With no offers adapter nothing can say that the offer is active, so both the buy button and
    // the countdown are hidden.
    ShowOfferPart(purchaseButton, false);
    SetUpTimer(false);
  }
  SetText(titleText, OfferKey(offer->Title));
  // The first three contents: a unit's shards, then two amounts.
  const auto item = [&](std::size_t i) { return i < offer->ContentItems.size() ? offer->ContentItems[i] : nullptr; };
  ShowContentIcon(firstIcon, item(0));
  ShowContentIcon(secondIcon, item(1));
  ShowContentIcon(thirdIcon, item(2));
  if (const auto first = item(0)) {
    // The slots put their value in different places: the first title takes the unit's name, the
    // second description takes the amount, and the third title takes the amount. A third content
    // worth 500 therefore has "500" formatted into its header.
    SetText(firstTitle, ShopFormat(first->HeaderKey.value_or(""), ShopText(EnumKey(EnumName(first->TypeShardUnit)))));
    SetText(firstDescription, OfferKey(first->DescriptionKey));
  }
  if (const auto second = item(1)) {
    SetText(secondTitle, OfferKey(second->HeaderKey));
    SetText(secondDescription, ShopFormat(second->DescriptionKey.value_or(""), std::to_string(second->Value)));
  }
  if (const auto third = item(2)) {
    SetText(thirdTitle, ShopFormat(third->HeaderKey.value_or(""), std::to_string(third->Value)));
    SetText(thirdDescription, OfferKey(third->DescriptionKey));
  }
  BindClick(closeButton, [] { HideView(ViewType::Popup_FirstOfferPopup); });
  BindClick(purchaseButton, [this] { Purchase(); });

  if (auto* purchases = OfferStore()) {
    // The listener is added before IsInitialized is asked, so a store that finished earlier is
    // caught by the question and one that finishes later by the event. The unbind step captures
    // the same store pointer and key, so removal goes to the store that was subscribed to, even if
    // OfferStore would now choose another.
    const auto key = purchases->PurchaseEvent.AddListener([this](const Api::PurchaseEvent& type, const std::any&) {
      if (type == Api::PurchaseEvent::PurchasesInitComplete) isPurchasesInited.Set(true);
      if (type == Api::PurchaseEvent::PurchasesInitFail) isPurchasesInited.Set(false);
    });
    AddUnbind([purchases, key] { purchases->PurchaseEvent.RemoveListener(key); });
    if (purchases->IsInitialized()) isPurchasesInited.Set(true);
  }
  BindHolderEventNotify<bool>(&isPurchasesInited, [this, offer](auto&, const bool& ready, const bool&) {
    ShowOfferPart(loadingSign, !ready);
    ShowOfferPart(priceText, ready);
    if (ready) {
      Stop(spin_);
      Stop(check_);
      auto* payments = ShopPopupServices::Current().Payments;
      // The price is looked up by the offer's Android product id. A store can be ready without the
      // payments adapter, and then a dash stands in for the price.
      SetText(priceText, payments != nullptr ? payments->GetPrice(offer->IAPAndroid.value_or("")) : "-");
      return;
    }
    if (!spin_) spin_ = StartShopSpin(loadingSign);
    // The guards keep one spinner and one chain of checks, however often the flag reports not
    // ready. CheckPurchases may find the store ready at once and set the flag from inside this
    // callback.
    if (!check_) CheckPurchases();
  });
}

void FirstOfferPopupView::CheckPurchases() {
  auto* purchases = OfferStore();
  const bool ready = purchases != nullptr && purchases->IsInitialized();
  if (ready != isPurchasesInited.Get()) isPurchasesInited.Set(ready);
  // The flag is read again because setting it can run the binding, which stops the check. Going on
  // from here would schedule another check after the store is ready.
  if (isPurchasesInited.Get()) return;
  check_ = Host().System<Platform::Tweening::TweenManager>().DelayedCall(1.0f, [this] { CheckPurchases(); }, &Object());
}

void FirstOfferPopupView::SetUpTimer(bool active) {
  ShowOfferPart(timerText, active);
  // The old countdown is stopped before a new one starts, so two chains never write the same
  // label. The first tick runs at once, which fills the text without waiting for the delay.
  Stop(timer_);
  if (active) TickTimer();
}

void FirstOfferPopupView::TickTimer() {
  auto* offers = ShopPopupServices::Current().Offers;
  double left = 0;
  // The remaining time is asked of the adapter on each tick rather than counted down here, so a
  // late tick adds no drift.
  if (offers == nullptr || !offers->ValidateFirstOffer(left)) {
    // The handle is dropped before the adapter rechecks the offer: if that clears the active flag,
    // SetUpTimer may run again from here and should find no timer to stop.
    timer_.reset();
    ShowOfferPart(timerText, false);
    if (offers != nullptr) offers->CheckFirstOfferState();
    return;
  }
  SetText(timerText, Common::Utils::ReadableAbbreviationTimeFormatter(Common::Quarn::Utils::ViewsUtils::Locale()).GetFormattedTimeFromSeconds(left));
  timer_ = Host().System<Platform::Tweening::TweenManager>().DelayedCall(1.0f, [this] { TickTimer(); }, &Object());
}

void FirstOfferPopupView::Purchase() {
  // Without a login or a ready store the player gets a toast and the popup stays open for another
  // try.
  if (!ShopLoggedIn() || !isPurchasesInited.Get()) {
    ShopToast("TXT_CONNECTION_ITERRUPTED");
    return;
  }
  auto& services = ShopPopupServices::Current();
  if (services.Offers != nullptr) services.Offers->OfferEvent.Fire(Core::Adapters::OfferEventType::FirstTimeOfferPurchaseInitiated);
  // The payment receives shared ownership of the offer, so the offer stays alive after this popup
  // closes on the next line.
  if (services.Payments != nullptr) services.Payments->ShowPaymentProcessing(std::shared_ptr<const Shop::OfferShopSettings>(Model()));
  HideView(ViewType::Popup_FirstOfferPopup);
}

// The delayed calls capture this view and schedule themselves again, so they must end with the
// binding.
void FirstOfferPopupView::OnUnbind() {
  Stop(timer_);
  Stop(check_);
  Stop(spin_);
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
FirstOfferPopupView::FirstOfferPopupView() = default;
FirstOfferPopupView::~FirstOfferPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
