/*
 * Fills one daily deal card from its bound record and routes its taps. OnBind draws the card
 * through Rebuild, then subscribes to shop and ad events; a later change comes back through
 * Rebuild, which sets the card again from Model(). Availability drives both the countdown and the
 * button, and the countdown's end calls Rebuild, so the card is judged anew without waiting for an
 * event. Services come from the current MenuContext and may be absent, in which case the parts
 * that need them are skipped.
 */
#include "menus/ShopDailyDealItemView.h"

#include "match_popups/PopupHelpers.h"
#include "menus/MenuContext.h"
#include "menus/MenuTexts.h"
#include "menus/ShopItemTexts.h"
#include "meta_adapters/AdsAdapter.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/rewards/MetaRewardItemFactory.h"
#include "ui_toolkit/text_builders/DescriptionCreators.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::View::Menu::Shop {

namespace {

using ExpiringTimerInfo = Project::Scripts::Torvane::Core::View::ExpiringTimerInfo;

// The whole object is switched, children included, and an unlinked part is skipped.
void Show(Platform::Component* c, bool shown) {
  if (c != nullptr) c->Object().SetActive(shown);
}
void Show(Platform::SceneObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}
Core::Adapters::AdsAdapter* Ads() {
  const auto* services = Menus::MenuContext::Current();
  return services != nullptr ? services->Ads : nullptr;
}

}  // namespace

// The writes go straight through Reward and PriceDeal, so a new entity must come with both already
// made. The price of 20 gems keeps the free badge off.
Core::View::ViewModel ShopDailyDealItemView::SampleModel() const {
  auto deal = std::make_shared<CommonsEntity::MetaGame::DailyDeals::DailyDealsEntityItem>();
  deal->Reward->Gold = 300;
  deal->PriceDeal->Gems = 20;
  return Core::View::ViewModel(deal);
}

bool ShopDailyDealItemView::IsAvailable() const {
  const auto& deal = *Model();
  // PlacementId is read only past this line, so a deal not paid by an ad needs none. An ad deal
  // without an ads adapter counts as unavailable.
  if (!deal.IsFreeForAds()) return true;
  auto* ads = Ads();
  return ads != nullptr && ads->IsAdsForPlacementAvailable(*deal.PlacementId);
}

void ShopDailyDealItemView::OnBind() {
  Rebuild();
  BindClick(itemButton, [this] { OnClick(); });
  if (auto* services = Menus::MenuContext::Current(); services != nullptr && services->Shop != nullptr) {
    BindEnumEvent(services->Shop->ShopEvent, [this](const Core::Adapters::ShopEventType& type, const std::any& payload) {
      if (type != Core::Adapters::ShopEventType::SingleDailyDealUpdated) return;
      // The pointer form of any_cast gives null for another payload type instead of throwing, so
      // such an event is ignored, as is one that carries another deal's id.
      if (const auto* id = std::any_cast<::Common::Guid>(&payload); id != nullptr && *id == Model()->Id) Rebuild();
    });
  }
  if (auto* ads = Ads(); ads != nullptr && Model()->IsFreeForAds()) {
    BindEnumEvent(ads->Events, [this](const Core::Adapters::AdsAdapter::AdsEvent& type, const std::string&) {
      if (type == Core::Adapters::AdsAdapter::AdsEvent::ReceivedRewards) Rebuild();
    });
  }
}

// The timer's callbacks capture this view, so the countdown must not outlive the binding.
void ShopDailyDealItemView::OnUnbind() { timer.Unbind(); }

void ShopDailyDealItemView::Rebuild() {
  const auto& deal = *Model();
  const bool bought = deal.IsBought;
  ::Torvane::Quarn::View::Shared::MetaRewardItemFactory factory;
  // Both arms yield a temporary vector, which the const reference keeps alive until the method
  // ends.
  const auto& items = deal.Reward ? factory.ParseRewardsList(*deal.Reward) : std::vector<Shared::RewardItem>{};
  Popups::SetText(title, items.empty() ? std::string() : ::Common::Quarn::Utils::ViewsUtils::GetRewardTitle(items.front()));
  Popups::SetIcon(icon, items.empty() ? nullptr : RewardIcon(items.front()));
  const std::string count = items.empty() ? std::string() : CountText(items.front().Count);
  Show(countLabel, !count.empty());
  Popups::SetText(countLabel, count);
  Show(contentFrame, !bought);
  // A unit's shards show the unit's card instead of the title, icon and count.
  const auto* services = Menus::MenuContext::Current();
  ShowUnitCardOrOther(items, services != nullptr ? services->Deck : nullptr, unitItemContainer, notUnitItemContainer, unitIcon,
                      unitShardsNumber, unitCardFrame, unitClassIcon);

  // An ad deal cools down while its placement cannot be watched: the countdown runs until then.
  const bool available = IsAvailable();
  const bool cooling = deal.IsFreeForAds() && !available;
  Show(cooldownTimerHolder, cooling);
  auto* ads = Ads();
  if (cooling && ads != nullptr && ads->profile != nullptr) {
    Platform::ObjectRef<Platform::UI::Label> label(cooldownTimer);
    auto info = std::make_shared<ExpiringTimerInfo>(
        ads->GetCoolDownExpireTime(*deal.PlacementId),
        [label](float seconds) {
          if (auto* l = label.Get()) l->SetText(::Common::Quarn::Utils::ViewsUtils::GetFormattedTimeFromSeconds(seconds));
        },
        [this] { Rebuild(); });
    timer.Bind(info);
  } else {
    // This also drops a countdown left by an earlier Rebuild once the deal has become available.
    timer.Unbind();
  }

  const CommonsEntity::MetaGame::Price none;
  const auto& price = deal.PriceDeal ? *deal.PriceDeal : none;
  Popups::SetText(priceLabel, deal.IsFreeForAds() ? Menus::MenuText("TXT_WATCH") : Utils::PriceAsStringCreator().GetPrice(price));
  // The card template links bonus and badge to one object, so this must come before the badge
  // line, which has the final say.
  Show(bonus, false);
  Show(claimedMark, bought);
  Show(claimedLabel, bought);
  Show(purchaseButtonImage, !bought);
  Show(badge, price.Gems == 0 && price.Gold == 0 && price.Hammers == 0 && !bought);
  // Buying does not disable the button: a bought deal paid in currency stays tappable, with its
  // price hidden, so that a tap can show the claimed toast.
  if (itemButton != nullptr) itemButton->Interactable = available;
  Show(buttonFrame, available);
  Show(priceLabel, available && !bought);
}

void ShopDailyDealItemView::OnClick() {
  const auto& deal = Model();
  if (deal->IsFreeForAds()) {
    if (auto* ads = Ads()) ads->ShowAdsAndClaimReward(*deal->PlacementId);
    return;
  }
  if (deal->IsBought) {
    ShopToast("TXT_ALREADY_CLAIMED");
    return;
  }
  const auto* services = Menus::MenuContext::Current();
  if (!LoginGuard(services != nullptr ? services->Profile : nullptr)) return;
  ShowPurchasePopup(Core::View::ViewType::Popup_ShopDailyDealPurchasePopup, Core::View::ViewModel(deal));
}

ShopDailyDealItemView::ShopDailyDealItemView() = default;
ShopDailyDealItemView::~ShopDailyDealItemView() = default;

}  // namespace Torvane::Quarn::View::Menu::Shop
