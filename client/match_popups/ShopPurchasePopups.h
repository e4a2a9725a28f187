#pragma once
// The shop's confirmations of a purchase with in-game currency: a crate, a currency pack and a
// daily deal. Each shows what is bought and its price (gems before gold bars before hammers);
// its purchase button hands the row to the shop adapter and closes at once, the adapter asks the
// meta server and shows its answer. Signed out, the button shows the interrupted-connection toast
// and the popup stays. A daily deal paid by an ad starts the ad instead; a deal that gives a chest
// waits for a free chest slot. The popups follow no later change of the profile.
#include <memory>
#include <string>
#include <vector>

#include "model/meta_types/DailyDeals.h"
#include "model/settings/ShopSettings.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/rewards/RewardItem.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::Platform {
class SceneObject;
class Transform;
}
namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Core::Adapters {
class DeckAdapter;
}

namespace Torvane::Quarn::View::Popups {

// A unit's shards as the shop shows them: the reward's icon, "x" and the count, the card frame
// of the unit's tier at the player's levels (none without the deck) and the icon of its class.
void ShowShopUnitReward(const Shared::RewardItem& row, Core::Adapters::DeckAdapter* deck, Platform::UI::Image* unitIcon,
                        Platform::UI::Label* shards, Platform::UI::Image* cardFrame, Platform::UI::Image* classIcon);

#define TORVANE_SHOP_CRATE_PURCHASE_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Button, closeButton)                   \
  L(Platform::UI::Button, purchaseButton)                \
  L(Platform::UI::Label, priceText)                      \
  L(Platform::UI::Image, crateImage)                     \
  L(Platform::UI::Label, purchaseMotivationText)         \
  L(Platform::SceneObject, resourcesRewardDetails)       \
  L(Platform::SceneObject, raidUnitsRewardDetails)       \
  L(Platform::Transform, containerInfoContents) /* the crate's possible contents, a line each */ \
  L(Platform::Templates::Stored<std::string>, containerInfoLine)
class ShopCratePurchasePopupView final
    : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::GameSettings::Shop::CratesShopSettingsItem>> {
 public:
  ShopCratePurchasePopupView();
  ~ShopCratePurchasePopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_SHOP_CRATE_PURCHASE_POPUP_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

#define TORVANE_SHOP_CURRENCY_PURCHASE_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Button, closeButton)                      \
  L(Platform::UI::Button, purchaseButton)                   \
  L(Platform::UI::Label, priceText)                         \
  L(Platform::UI::Button, testButton)                       \
  L(Platform::UI::Label, titleText)                         \
  L(Platform::UI::Image, icon)                              \
  L(Platform::UI::Label, countText)
class ShopCurrencyPurchasePopupView final
    : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::GameSettings::Shop::CurreciesShopSettingsItem>> {
 public:
  ShopCurrencyPurchasePopupView();
  ~ShopCurrencyPurchasePopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_SHOP_CURRENCY_PURCHASE_POPUP_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;
  // The reward rows of the last binding.
  std::vector<Shared::RewardItem> items;

 protected:
  void OnBind() override;
};

#define TORVANE_SHOP_DAILY_DEAL_PURCHASE_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Button, closeButton)                        \
  L(Platform::UI::Button, purchaseButton)                     \
  L(Platform::UI::Label, priceText)                           \
  L(Platform::UI::Button, testButton)                         \
  L(Platform::UI::Label, titleText)                           \
  L(Platform::SceneObject, nonUnitGroup)                      \
  L(Platform::UI::Image, icon)                                \
  L(Platform::UI::Label, countText)                           \
  L(Platform::SceneObject, unitGroup)                         \
  L(Platform::UI::Image, unitIcon)                            \
  L(Platform::UI::Image, unitCardFrame)                       \
  L(Platform::UI::Image, unitClassIcon)                       \
  L(Platform::UI::Label, shardCountText)                      \
  L(Platform::UI::Label, chestClaimBlockerText)
class ShopDailyDealPurchasePopupView final
    : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::MetaGame::DailyDeals::DailyDealsEntityItem>> {
 public:
  ShopDailyDealPurchasePopupView();
  ~ShopDailyDealPurchasePopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_SHOP_DAILY_DEAL_PURCHASE_POPUP_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;
  std::vector<Shared::RewardItem> items;
  // A deal without chests always; one with chests only while a chest slot is free.
  static bool CanClaim(const CommonsEntity::MetaGame::DailyDeals::DailyDealsEntityItem& deal);

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(ShopCratePurchasePopupViewData, ShopCratePurchasePopupView, TORVANE_SHOP_CRATE_PURCHASE_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.ShopCratePurchasePopupViewData", "Torvane.Client");
TORVANE_LINK_RECORD(ShopCurrencyPurchasePopupViewData, ShopCurrencyPurchasePopupView, TORVANE_SHOP_CURRENCY_PURCHASE_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.ShopCurrencyPurchasePopupViewData", "Torvane.Client");
TORVANE_LINK_RECORD(ShopDailyDealPurchasePopupViewData, ShopDailyDealPurchasePopupView,
                    TORVANE_SHOP_DAILY_DEAL_PURCHASE_POPUP_VIEW_LINKS, "Torvane.Quarn.View.Popups.ShopDailyDealPurchasePopupViewData",
                    "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
