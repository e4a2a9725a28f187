/*
 * Shows one store pack and starts its purchase. OnBind turns the pack's rewards and bonuses into
 * rows once and Rebuild draws the card from them. The price is handled apart: store events set
 * isPurchasesInited, whose change calls ShowPrice to swap the spinning sign for the price or back.
 * Purchase asks the store itself again instead of reading that flag. OnUnbind stops the spin, so
 * the tween does not run on past the binding.
 */
#include "menus/ShopIAPItemView.h"

#include <any>

#include "match_popups/PopupHelpers.h"
#include "match_popups/ShopPopupContext.h"
#include "menus/MenuContext.h"
#include "menus/MenuTexts.h"
#include "menus/ShopItemTexts.h"
#include "meta_adapters/PurchaseAdapter.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "store_service/PurchaseApi.h"
#include "ui_toolkit/rewards/MetaRewardItemFactory.h"

namespace Torvane::Quarn::View::Menu::Shop {

namespace {

Core::Adapters::PurchaseAdapter* Payments() {
  const auto* services = Menus::MenuContext::Current();
  return services != nullptr ? services->Purchases : nullptr;
}
// Null when the menu services, the purchase adapter or its store is absent.
Api::PurchaseApi* Store() {
  auto* payments = Payments();
  return payments != nullptr ? payments->purchaseApi : nullptr;
}
std::vector<Shared::RewardItem> Rows(const std::shared_ptr<CommonsEntity::MetaGame::MetaReward>& reward) {
  if (!reward) return {};
  Shared::MetaRewardItemFactory factory;
  return factory.ParseRewardsList(*reward);
}

}  // namespace

// Badge text and a bonus are both set, because the bonus line is shown only with both.
Core::View::ViewModel ShopIAPItemView::SampleModel() const {
  auto pack = std::make_shared<CommonsEntity::GameSettings::Shop::IAPShopSettingsItem>();
  pack->Title = "TXT_IAP_gems_small";
  pack->Value->Gems = 100;
  pack->Bonus->Gems = 10;
  pack->DealBonusBadge = "TXT_IAP_BONUS";
  pack->IAPAndroid = "gems_small";
  return Core::View::ViewModel(pack);
}

void ShopIAPItemView::OnBind() {
  // Must precede Rebuild, which reads items and bonuses instead of the model's rewards.
  items = Rows(Model()->Value);
  bonuses = Rows(Model()->Bonus);
  Rebuild();
  if (auto* store = Store()) {
    BindEnumEvent(store->PurchaseEvent, [this](const Api::PurchaseEvent& type, const std::any&) {
      if (type == Api::PurchaseEvent::PurchasesInitComplete) isPurchasesInited.Set(true);
      if (type == Api::PurchaseEvent::PurchasesInitFail) isPurchasesInited.Set(false);
    });
    // The store may have finished its start before this card was bound, so its present state is
    // read too, not just its events.
    if (store->IsInitialized()) isPurchasesInited.Set(true);
  }
  BindHolderEventNotify<bool>(&isPurchasesInited, [this](auto&, const bool& ready, const bool&) { ShowPrice(ready); });
  BindClick(itemButton, [this] { Purchase(); });
}

void ShopIAPItemView::Rebuild() {
  const auto& pack = *Model();
  // A unit's shards show the unit's card; any other reward the pack's title, picture and count.
  const auto* services = Menus::MenuContext::Current();
  // For a unit's shards the block is skipped: title, icon and count sit in the group that was just
  // hidden.
  if (!ShowUnitCardOrOther(items, services != nullptr ? services->Deck : nullptr, unitItemContainer, notUnitItemContainer, unitIcon,
                           unitShardsNumber, unitCardFrame, unitClassIcon)) {
    Popups::SetText(title, pack.Title ? Menus::MenuText(*pack.Title) : std::string());
    // The packs' pictures are the pictures of what they give.
    const auto picture = items.empty() ? nullptr : RewardIcon(items.front());
    Popups::SetIcon(icon, picture);
    ShowPart(icon, picture != nullptr);
    const std::string count = items.empty() ? std::string() : CountText(items.front().Count);
    ShowPart(countLabel, !count.empty());
    Popups::SetText(countLabel, count);
  }
  const bool badge = pack.DealBonusBadge && !pack.DealBonusBadge->empty();
  ShowPart(bonusMark, badge);
  // DealBonusBadge acts here as a switch and its own text is not shown. A first bonus with a Count
  // of 10 gives the TXT_BONUS text followed by a space and 10.
  ShowPart(bonusLabel, badge && !bonuses.empty());
  if (badge && !bonuses.empty()) Popups::SetText(bonusLabel, Menus::MenuText("TXT_BONUS") + " " + std::to_string(bonuses.front().Count));
  ShowPart(claimedMark, false);
}

void ShopIAPItemView::ShowPrice(bool ready) {
  ShowPart(priceLabel, ready);
  ShowPart(loadingSign, !ready);
  if (ready) {
    // The pointer is emptied after the kill, because an empty pointer is what lets a later
    // not-ready state start a new spin.
    if (loadingPriceSeaquence) loadingPriceSeaquence->Kill(false);
    loadingPriceSeaquence.reset();
    auto* payments = Payments();
    Popups::SetText(priceLabel, payments != nullptr ? payments->GetPrice(Model()->IAPAndroid.value_or("")) : "-");
    return;
  }
  if (!loadingPriceSeaquence) loadingPriceSeaquence = Popups::StartShopSpin(loadingSign, loadingRotateDuration);
}

void ShopIAPItemView::Purchase() {
  const auto* services = Menus::MenuContext::Current();
  if (!LoginGuard(services != nullptr ? services->Profile : nullptr)) return;
  auto* store = Store();
  if (store == nullptr || !store->IsInitialized()) {
    ShopToast("TXT_FAILED");
    return;
  }
  // Store() has just returned a store, which it can do only through a non-null Payments(), so the
  // result is used unchecked here.
  Payments()->ShowPaymentProcessing(std::shared_ptr<const CommonsEntity::GameSettings::Shop::IAPShopSettingsItem>(Model()));
}

void ShopIAPItemView::OnUnbind() {
  ShowPart(loadingSign, false);
  if (loadingPriceSeaquence) loadingPriceSeaquence->Kill(false);
  loadingPriceSeaquence.reset();
}

ShopIAPItemView::ShopIAPItemView() = default;
ShopIAPItemView::~ShopIAPItemView() = default;

}  // namespace Torvane::Quarn::View::Menu::Shop
