#pragma once
// A currency pack of the shop: its title, the first reward's icon and count, its price in one
// currency, the deal badge; a tap opens the pack's purchase popup, which confirms and buys.
#include <memory>
#include <string>
#include <vector>

#include "menus/MenuRecord.h"
#include "meta_adapters/ShopAdapter.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Menu::Shop {

#define TORVANE_SHOP_CURRENCY_ITEM_VIEW_LINKS(L) \
  L(Platform::UI::Label, title)                  \
  L(Platform::UI::Image, icon)                   \
  L(Platform::UI::Label, countLabel)             \
  L(Platform::UI::Label, priceLabel)             \
  L(Platform::UI::Image, bonusMark)              \
  L(Platform::UI::Label, bonusLabel)             \
  L(Platform::SceneObject, claimedMark)          \
  L(Platform::UI::Button, itemButton)
class ShopCurrencyItemView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::ShopAdapter::CurrencyItem> {
 public:
  ShopCurrencyItemView();
  ~ShopCurrencyItemView() override;
  TORVANE_VIEW_LINKS(TORVANE_SHOP_CURRENCY_ITEM_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Menu::Shop

namespace Torvane::Quarn::View::Menu::Shop::Data {

TORVANE_LINK_RECORD(ShopCurrencyItemViewData, ShopCurrencyItemView, TORVANE_SHOP_CURRENCY_ITEM_VIEW_LINKS,
                    "Torvane.Quarn.View.Menu.Shop.ShopCurrencyItemViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Shop::Data
