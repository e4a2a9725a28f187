/*
 * Fills the shop's purchase popups for crates, currency packs and daily deals, and hands the
 * confirmed purchase to the shop adapter. Each OnBind reads its model, writes pictures and texts,
 * then sets the buttons. The purchase handlers share ownership of the model and look up the
 * services when pressed. A purchase through the shop adapter first passes the sign-in check, and
 * the popup closes straight after the call without waiting for a result. A daily deal paid by an
 * advert takes its own path.
 */
#include "match_popups/ShopPurchasePopups.h"

#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "match_popups/RewardListItem.h"
#include "match_popups/ShopCrateContents.h"
#include "match_popups/ShopPopupContext.h"
#include "meta_adapters/AdsAdapter.h"
#include "meta_adapters/DeckAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/ShopAdapter.h"
#include "model/meta_types/Chest.h"
#include "model/meta_types/MetaReward.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/rewards/MetaRewardItemFactory.h"
#include "ui_toolkit/rewards/RewardIconsHolder.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::View::Popups {

using Core::View::ViewType;
using ShopViewsUtils = Common::Quarn::Utils::ViewsUtils;
namespace Shop = CommonsEntity::GameSettings::Shop;
namespace MG = CommonsEntity::MetaGame;

namespace {

// The empty holder is static so that the returned reference stays valid when no reward icons are
// installed.
const Shared::IconsHolder& ShopRewardIcons() {
  static const Shared::IconsHolder none;
  return RewardRowContext::Icons != nullptr ? *RewardRowContext::Icons : none;
}
void ShowShopPart(Platform::SceneObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}
// Switches the object the part sits on, so whatever else is on that object goes with it.
void ShowShopPart(Platform::Component* part, bool shown) {
  if (part != nullptr) part->Object().SetActive(shown);
}
// The shop's rows of a reward, by a factory of the binding's own.
std::vector<Shared::RewardItem> ShopRewardRows(const std::shared_ptr<MG::MetaReward>& reward) {
  // No reward gives no rows, which the callers treat as nothing to picture or count.
  if (!reward) return {};
  Shared::MetaRewardItemFactory factory;
  return factory.ParseRewardsList(*reward);
}
// The first row's icon and its count ("x500"; hidden below 2).
void ShowFirstShopRow(const std::vector<Shared::RewardItem>& items, Platform::UI::Image* icon, Platform::UI::Label* count) {
  SetIcon(icon, items.empty() ? nullptr : ShopViewsUtils::GetRewardIcon(ShopRewardIcons(), RewardRowContext::ChestIconsOrNone(), items.front()));
  // A count of 1 hides the label and 500 shows "x500". With no rows the label is hidden as well.
  const bool counted = !items.empty() && items.front().Count >= 2;
  ShowShopPart(count, counted);
  if (counted) SetText(count, "x" + std::to_string(items.front().Count));
}
// Signed out: the toast and false (the popup stays).
bool ShopSignedInOrToast() {
  if (ShopLoggedIn()) return true;
  ShopToast("TXT_CONNECTION_ITERRUPTED");
  return false;
}

}  // namespace

// Fills the unit's picture, shard count, card frame and class icon from whichever sources are
// present. Each source has a fallback or is skipped, so a popup can still open with part of the
// data.
void ShowShopUnitReward(const Shared::RewardItem& row, Core::Adapters::DeckAdapter* deck, Platform::UI::Image* unitIcon,
                        Platform::UI::Label* shards, Platform::UI::Image* cardFrame, Platform::UI::Image* classIcon) {
  const auto* icons = PopupContext::Icons();
  // The reward rows' icons where they are installed, else the game's.
  auto picture = ShopViewsUtils::GetRewardIcon(ShopRewardIcons(), RewardRowContext::ChestIconsOrNone(), row);
  if (!picture && icons != nullptr) picture = icons->GetUnitShardIcon(row.UnitType);
  SetIcon(unitIcon, picture);
  SetText(shards, "x" + std::to_string(row.Count));
  // The frame depends on the unit's tier from the deck, so without a deck or icons it is left as
  // it is.
  if (deck != nullptr && icons != nullptr) SetIcon(cardFrame, icons->GetUnitCardFrameByTier(deck->GetUnitTier(row.UnitType)));
  // The unit's attribute at the player's level of it.
  auto attribute = RewardRowContext::UnitAttributeOf ? RewardRowContext::UnitAttributeOf(row.UnitType) : nullptr;
  const auto* presets = PopupContext::Presets();
  const auto* profile = PopupContext::Profile();
  // The settings are consulted when the installed lookup is absent or finds nothing. The level is
  // 0 without a profile, its meta data or its unit levels.
  if (!attribute && presets != nullptr && presets->UnitsGameSettings.Get()) {
    const auto& meta = profile != nullptr ? profile->PlayerMeta.Get() : nullptr;
    const std::int32_t level = meta && meta->UnitsLevels ? meta->UnitsLevels->GetLevelUnit(row.UnitType) : 0;
    attribute = presets->UnitsGameSettings.Get()->GetUnitAttribute(row.UnitType, level);
  }
  // The class icon is the last thing set, so leaving here keeps the picture, count and frame
  // already shown.
  if (!attribute) return;
  if (RewardRowContext::Icons != nullptr) {
    SetIcon(classIcon, ShopViewsUtils::GetUnitClassIcon(*RewardRowContext::Icons, *attribute));
  } else if (icons != nullptr) {
    // A ship gets the naval icon whatever its unit class says.
    SetIcon(classIcon, attribute->IsShip() ? icons->GetNavalIcon() : icons->GetUnitClassIcon(attribute->UnitClass));
  }
}

// ---- a crate ----

Core::View::ViewModel ShopCratePurchasePopupView::SampleModel() const {
  auto crate = std::make_shared<Shop::CratesShopSettingsItem>();
  crate->Id = CommonsEntity::RewardContainers::CrateTypeEnum::SuperTrove;
  crate->Price->Gold = 150;
  return crate;
}

void ShopCratePurchasePopupView::OnBind() {
  const auto crate = Model();
  BindClick(closeButton, [] { HideView(ViewType::Popup_ShopCratePurchasePopup); });
  // Without chest icons the template's own crate picture stays.
  if (RewardRowContext::ChestIcons != nullptr) SetIcon(crateImage, RewardRowContext::ChestIcons->GetCrateSprites(crate->Id).first);
  SetText(priceText, ShopPriceText(*crate->Price));
  // Both detail groups are switched off; the contents appear as lines in the container below.
  ShowShopPart(resourcesRewardDetails, false);
  ShowShopPart(raidUnitsRewardDetails, false);
  SetText(purchaseMotivationText, ShopViewsUtils::GetCrateDescription(crate->Id));
  // What the crate can hold at the player's rank, with each content's range.
  ShowCrateContentLines(*this, containerInfoContents, containerInfoLine, PlayerCrateContentLines(crate->Id), true);
  // Capturing the shared pointer keeps the crate alive for as long as the handler exists. Sign-in
  // is tested at the press, so signing in while the popup is open is enough.
  BindClick(purchaseButton, [crate] {
    if (!ShopSignedInOrToast()) return;
    if (auto* shop = ShopPopupServices::Current().Shop) shop->PurchaseCrate(crate);
    HideView(ViewType::Popup_ShopCratePurchasePopup);
  });
}

// ---- a currency pack ----

Core::View::ViewModel ShopCurrencyPurchasePopupView::SampleModel() const {
  auto pack = std::make_shared<Shop::CurreciesShopSettingsItem>();
  pack->Title = "TXT_GOLD";
  pack->Reward->Gold = 500;
  pack->Price->Gems = 50;
  return pack;
}

void ShopCurrencyPurchasePopupView::OnBind() {
  const auto pack = Model();
  // The rows are stored in the view, and the first of them supplies the icon and count.
  items = ShopRewardRows(pack->Reward);
  // A pack without a title is looked up under the empty key.
  SetText(titleText, ShopText(pack->Title.value_or("")));
  ShowFirstShopRow(items, icon, countText);
  SetText(priceText, ShopPriceText(*pack->Price));
  BindClick(closeButton, [] { HideView(ViewType::Popup_ShopCurrencyPurchasePopup); });
  // When signed out, the toast appears and the popup stays open for another try; without a shop
  // adapter the press just closes it.
  BindClick(purchaseButton, [pack] {
    if (!ShopSignedInOrToast()) return;
    if (auto* shop = ShopPopupServices::Current().Shop) shop->PurchaseCurrency(pack);
    HideView(ViewType::Popup_ShopCurrencyPurchasePopup);
  });
  ShowShopPart(testButton, false);
}

// ---- a daily deal ----

Core::View::ViewModel ShopDailyDealPurchasePopupView::SampleModel() const {
  auto deal = std::make_shared<MG::DailyDeals::DailyDealsEntityItem>();
  deal->Reward->Gems = 25;
  deal->PriceDeal->Gold = 300;
  return deal;
}

// A reward without chests can be claimed at once. One with chests needs a free slot in the
// player's pool: with 4 slots and the third one free, the loop stops at slot 2 and returns true.
// With all 4 taken it returns false.
bool ShopDailyDealPurchasePopupView::CanClaim(const MG::DailyDeals::DailyDealsEntityItem& deal) {
  if (!deal.Reward || (deal.Reward->Chests.empty() && deal.Reward->ChestsCount <= 0)) return true;
  const auto* profile = PopupContext::Profile();
  // Without a profile or a pool no free slot can be shown to exist, so a chest reward is refused.
  if (profile == nullptr || !profile->ChestPool) return false;
  const auto& pool = *profile->ChestPool;
  for (std::int32_t slot = 0; slot < pool.SlotCount.Get(); ++slot) {
    const auto chest = pool.GetChestAtIndex(slot);
    // A slot counts as free when it holds no chest object or one of the type EmptyChest.
    if (!chest || chest->Type == CommonsEntity::RewardContainers::ChestType::EmptyChest) return true;
  }
  return false;
}

void ShopDailyDealPurchasePopupView::OnBind() {
  const auto deal = Model();
  items = ShopRewardRows(deal->Reward);
  // The first row alone decides the layout. An empty list counts as no unit, which also keeps
  // items.front() from being called on it.
  const bool unit = !items.empty() && items.front().UnitType != CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum::None;
  ShowShopPart(unitGroup, unit);
  ShowShopPart(nonUnitGroup, !unit);
  if (unit) {
    ShowShopUnitReward(items.front(), ShopPopupServices::Current().Deck, unitIcon, shardCountText, unitCardFrame, unitClassIcon);
  } else {
    ShowFirstShopRow(items, icon, countText);
  }
  SetText(titleText, items.empty() ? std::string() : ShopViewsUtils::GetRewardTitle(items.front()));
  // Read once per bind and captured below, so the button's label and its action agree.
  const bool forAd = deal->IsFreeForAds();
  // A deal with no price amount of at least 1 shows the claim text in place of a price.
  SetText(priceText, forAd ? ShopText("TXT_WATCH") : ShopPriceText(*deal->PriceDeal, ShopText("TXT_CLAIM")));
  BindClick(closeButton, [] { HideView(ViewType::Popup_ShopDailyDealPurchasePopup); });
  BindClick(purchaseButton, [deal, forAd] {
    if (forAd) {
      if (auto* ads = ShopPopupServices::Current().Ads) {
        // The popup is closed by the callback given to the adapter, not by the press. Without an
        // adverts adapter the press leaves it open.
        ads->ShowAdsAndClaimReward(*deal->PlacementId, [] { HideView(ViewType::Popup_ShopDailyDealPurchasePopup); });
      }
      return;
    }
    if (!ShopSignedInOrToast()) return;
    if (auto* shop = ShopPopupServices::Current().Shop) shop->PurchaseDailyDeal(deal);
    HideView(ViewType::Popup_ShopDailyDealPurchasePopup);
  });
  // Blocker text and button are set from one answer, so the text shows exactly when the button
  // cannot be pressed.
  const bool claimable = CanClaim(*deal);
  ShowShopPart(chestClaimBlockerText, !claimable);
  SetClickable(purchaseButton, claimable);
  ShowShopPart(testButton, false);
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
ShopCratePurchasePopupView::ShopCratePurchasePopupView() = default;
ShopCratePurchasePopupView::~ShopCratePurchasePopupView() = default;
ShopCurrencyPurchasePopupView::ShopCurrencyPurchasePopupView() = default;
ShopCurrencyPurchasePopupView::~ShopCurrencyPurchasePopupView() = default;
ShopDailyDealPurchasePopupView::ShopDailyDealPurchasePopupView() = default;
ShopDailyDealPurchasePopupView::~ShopDailyDealPurchasePopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
