#pragma once
// A crate of the shop: its trove's background and name, its motivation line, what it holds at
// least at the player's rank (a line per content), its price in one currency, the info button
// (the crate's purchase popup) and the purchase button (bought at once through the shop adapter,
// which checks the price and asks the meta server).
#include <memory>
#include <string>
#include <vector>

#include "menus/MenuRecord.h"
#include "meta_adapters/ShopAdapter.h"
#include "platform/Color.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Menu::Shop {

#define TORVANE_SHOP_CRATE_ITEM_VIEW_LINKS(L) \
  L(Platform::UI::Image, background)          \
  L(Platform::UI::Label, title)               \
  L(Platform::UI::Label, descriptionLabel)    \
  L(Platform::UI::Label, priceLabel)          \
  L(Platform::UI::Button, purchaseButton)     \
  L(Platform::UI::Image, infoButtonIcon)      \
  L(Platform::UI::Button, infoButton)                 \
  L(Platform::Transform, resourcesContentContainer)   \
  L(Platform::Templates::Stored<std::string>, contentAnnouncement) /* the template of one content line */
class ShopCrateItemView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::ShopAdapter::CrateItem> {
 public:
  ShopCrateItemView();
  ~ShopCrateItemView() override;
  TORVANE_VIEW_LINKS(TORVANE_SHOP_CRATE_ITEM_VIEW_LINKS)

  // The troves' backgrounds and the info marks' colours stand for the look's sprites.
  Platform::Color superTroveBackground{0.22f, 0.34f, 0.5f, 1};
  Platform::Color megaTroveBackground{0.36f, 0.24f, 0.5f, 1};
  Platform::Color epicTroveBackground{0.5f, 0.22f, 0.3f, 1};
  Platform::Color legendaryTroveBackground{0.55f, 0.42f, 0.12f, 1};
  Platform::Color yellowInfoIcon{0.96f, 0.72f, 0.22f, 1};
  Platform::Color blueInfoIcon{0.36f, 0.62f, 0.95f, 1};

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Menu::Shop

namespace Torvane::Quarn::View::Menu::Shop::Data {

TORVANE_LINK_RECORD(ShopCrateItemViewData, ShopCrateItemView, TORVANE_SHOP_CRATE_ITEM_VIEW_LINKS,
                    "Torvane.Quarn.View.Menu.Shop.ShopCrateItemViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Shop::Data
