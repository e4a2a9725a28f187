#pragma once
// A daily deal of the shop: the first reward's title, icon and count (a unit's shards: the
// unit's card with its tier's frame, its class and the number of shards), the price (or "Watch" for
// a deal paid with a rewarded ad), the claimed marks once bought, the free badge, and for an ad
// deal the countdown while its placement cools down (not tappable then). A tap watches the ad,
// or shows "already claimed", or opens the deal's purchase popup. The deal rebuilds when the
// shop reports it changed, when an ad reward came in, and when its countdown ends.
#include <memory>
#include <string>
#include <vector>

#include "menus/ExpiringTimer.h"
#include "menus/MenuRecord.h"
#include "meta_adapters/ShopAdapter.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Menu::Shop {

#define TORVANE_SHOP_DAILY_DEAL_ITEM_VIEW_LINKS(L) \
  L(Platform::UI::Label, title)                    \
  L(Platform::UI::Image, icon)                     \
  L(Platform::SceneObject, contentFrame)           \
  L(Platform::UI::Label, priceLabel)               \
  L(Platform::UI::Label, countLabel)               \
  L(Platform::SceneObject, bonus)                  \
  L(Platform::SceneObject, claimedMark)            \
  L(Platform::UI::Label, claimedLabel)             \
  L(Platform::UI::Image, purchaseButtonImage)      \
  L(Platform::SceneObject, badge)                  \
  L(Platform::SceneObject, cooldownTimerHolder)    \
  L(Platform::UI::Label, cooldownTimer)            \
  L(Platform::UI::Button, itemButton)              \
  L(Platform::SceneObject, buttonFrame)           \
  L(Platform::SceneObject, unitItemContainer)     \
  L(Platform::UI::Image, unitIcon)                \
  L(Platform::UI::Image, unitCardFrame)           \
  L(Platform::UI::Image, unitClassIcon)           \
  L(Platform::UI::Label, unitShardsNumber)        \
  L(Platform::SceneObject, notUnitItemContainer)
class ShopDailyDealItemView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::ShopAdapter::DealItem> {
 public:
  ShopDailyDealItemView();
  ~ShopDailyDealItemView() override;
  TORVANE_VIEW_LINKS(TORVANE_SHOP_DAILY_DEAL_ITEM_VIEW_LINKS)

  // The countdown of an ad deal's cool-down (its clock and scheduler can be set by tests).
  Project::Scripts::Torvane::Core::View::ExpiringTimer timer;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;
  // Whether the deal can be tapped now: not paid by an ad, or its ad can be watched.
  bool IsAvailable() const;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void Rebuild();
  void OnClick();
};

}  // namespace Torvane::Quarn::View::Menu::Shop

namespace Torvane::Quarn::View::Menu::Shop::Data {

TORVANE_LINK_RECORD(ShopDailyDealItemViewData, ShopDailyDealItemView, TORVANE_SHOP_DAILY_DEAL_ITEM_VIEW_LINKS,
                    "Torvane.Quarn.View.Menu.Shop.ShopDailyDealItemViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Shop::Data
