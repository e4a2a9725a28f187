#pragma once
// The main menu's Shop page: one scrolled column of sections (the daily deals, the currency
// packs, the crates, the tribes), each a list bound to the shop's collections, two buttons that
// jump to the units' and the tribes' sections, and the purchase fly-ins. Bound to the menu
// state; the shop comes from the menus' services (none: the sections stay empty).
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/ObsList.h"
#include "menus/MenuRecord.h"
#include "menus/ShopItemsListViews.h"
#include "menus/ShopScreenAnimationsController.h"
#include "meta_adapters/Menu.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/layout/FastAxisLayoutGroup.h"

namespace Torvane::Quarn::View::Menu::Shop {

#define TORVANE_SHOP_SCREEN_VIEW_LINKS(L)                              \
  L(Platform::UI::Button, tribesShopButton)                            \
  L(Platform::UI::Button, unitsShopButton)                             \
  L(Platform::UI::RectTransform, rootContentObject)                    \
  L(Platform::UI::RectTransform, unitsContainer)                       \
  L(Platform::UI::RectTransform, tribesContainer)                      \
  L(::Common::Quarn::Layout::FastAxisLayoutGroup, containerDailyDeal)  \
  L(::Common::Quarn::Layout::FastAxisLayoutGroup, containerCrates)     \
  L(::Common::Quarn::Layout::FastAxisLayoutGroup, allContainersView)   \
  L(ShopDailyDealItemsListView, dailyDealItemsListView)                \
  L(ShopCurrencyItemsListView, currencyItemsListView)                  \
  L(ShopCrateItemsListView, crateItemsListView)                        \
  L(ShopTribeItemsListView, tribeItemsListView)                        \
  L(ShopScreenAnimationsController, animationsController)
class ShopScreenView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Menu*> {
 public:
  using TribeList = ::Common::DataKeepers::ObsList<std::shared_ptr<Core::Shop::TribeShopSettingsItem>>;

  ShopScreenView();
  ~ShopScreenView() override;
  TORVANE_VIEW_LINKS(TORVANE_SHOP_SCREEN_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // Sets the content's anchored position to (0, y) at once.
  void ScrollTo(float y);
  // The tribe shop's tribes as the tribes section shows them.
  const TribeList& Tribes() const { return *tribes_; }

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void OnShopEvent(Core::Adapters::ShopEventType type);
  std::shared_ptr<TribeList> tribes_ = std::make_shared<TribeList>();
};

}  // namespace Torvane::Quarn::View::Menu::Shop

namespace Torvane::Quarn::View::Menu::Shop::Data {

TORVANE_LINK_RECORD(ShopScreenViewData, ShopScreenView, TORVANE_SHOP_SCREEN_VIEW_LINKS,
                    "Torvane.Quarn.View.Menu.Shop.ShopScreenViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Shop::Data
