#pragma once
// An in-app pack of the shop, bought with real money through the store: its title, the first
// reward's picture and count (a unit's shards: the unit's card), the bonus mark and the bonus
// line ("Bonus" and the bonus reward's count), and the store's price once the store is ready;
// until then a turning sign stands for the price. A tap (signed in, store ready) opens the
// payment popup, which buys the pack in the store and then has the meta server grant it; with
// the store not ready it shows the failure toast.
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/BoolHolder.h"
#include "menus/MenuRecord.h"
#include "meta_adapters/ShopAdapter.h"
#include "platform_templates/ViewLinks.h"
#include "platform_tween/Tween.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/rewards/RewardItem.h"

namespace Torvane::Quarn::View::Menu::Shop {

#define TORVANE_SHOP_IAP_ITEM_VIEW_LINKS(L)      \
  L(Platform::SceneObject, unitItemContainer)    \
  L(Platform::UI::Image, unitIcon)               \
  L(Platform::UI::Image, unitCardFrame)          \
  L(Platform::UI::Image, unitClassIcon)          \
  L(Platform::UI::Label, unitShardsNumber)       \
  L(Platform::SceneObject, notUnitItemContainer) \
  L(Platform::UI::Label, title)                  \
  L(Platform::UI::Image, icon)                   \
  L(Platform::UI::Label, priceLabel)             \
  L(Platform::UI::Label, countLabel)             \
  L(Platform::SceneObject, bonusMark)            \
  L(Platform::UI::Label, bonusLabel)             \
  L(Platform::SceneObject, claimedMark)          \
  L(Platform::UI::Button, itemButton)            \
  L(Platform::UI::Image, loadingSign)
class ShopIAPItemView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::ShopAdapter::IAPItem> {
 public:
  ShopIAPItemView();
  ~ShopIAPItemView() override;
  TORVANE_VIEW_LINKS(TORVANE_SHOP_IAP_ITEM_VIEW_LINKS)

  // One turn of the loading sign, in seconds.
  float loadingRotateDuration = 1;
  // The rewards and the bonus rewards of the last binding.
  std::vector<Shared::RewardItem> items, bonuses;
  // Whether the store is ready (its products and prices known).
  ::Common::DataKeepers::BoolHolder isPurchasesInited{false};

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void Rebuild();
  void ShowPrice(bool ready);
  void Purchase();
  Platform::Tweening::TweenPtr loadingPriceSeaquence;
};

}  // namespace Torvane::Quarn::View::Menu::Shop

namespace Torvane::Quarn::View::Menu::Shop::Data {

TORVANE_LINK_RECORD(ShopIAPItemViewData, ShopIAPItemView, TORVANE_SHOP_IAP_ITEM_VIEW_LINKS,
                    "Torvane.Quarn.View.Menu.Shop.ShopIAPItemViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Shop::Data
