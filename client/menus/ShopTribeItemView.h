#pragma once
// A tribe of the shop: its background, name, icon and description, its bonus technology (the
// technology's info popup), and the action by its state for the player: buy it with gems,
// make it the default tribe, or nothing once it is the default. The state is taken again when
// the shop reports the tribe bought or the tribe flags refreshed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/Holder.h"
#include "menus/MenuRecord.h"
#include "meta_adapters/TribeShop.h"
#include "platform/Color.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Menu::Shop {

enum class TribeStateForPlayer : std::int32_t { None = 0, Available = 1, Purchased = 2, Selected = 3 };

#define TORVANE_SHOP_TRIBE_ITEM_VIEW_LINKS(L)    \
  L(Platform::UI::Image, background)             \
  L(Platform::UI::Label, title)                  \
  L(Platform::UI::Image, tribeIcon)              \
  L(Platform::UI::Label, descriptionLabel)       \
  L(Platform::UI::Button, actionButton)          \
  L(Platform::UI::Label, actionButtonLabel)      \
  L(Platform::UI::Image, actionButtonBackground) \
  L(Platform::UI::Image, bonusTechIcon)          \
  L(Platform::UI::Label, bonusTechName)          \
  L(Platform::UI::Button, bonusTechButton)       \
  L(Platform::UI::Button, bonusUnitButton)
class ShopTribeItemView final : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<Core::Shop::TribeShopSettingsItem>> {
 public:
  ShopTribeItemView();
  ~ShopTribeItemView() override;
  TORVANE_VIEW_LINKS(TORVANE_SHOP_TRIBE_ITEM_VIEW_LINKS)

  // The tribes' and the action's backgrounds stand for the look's sprites.
  Platform::Color persiansBackground{0.42f, 0.26f, 0.16f, 1};
  Platform::Color japaneseBackground{0.46f, 0.18f, 0.22f, 1};
  Platform::Color tribalBackground{0.2f, 0.36f, 0.2f, 1};
  Platform::Color europeansBackground{0.2f, 0.28f, 0.46f, 1};
  Platform::Color availableBackground{0.96f, 0.72f, 0.22f, 1};
  Platform::Color purchasedBackground{0.3f, 0.62f, 0.36f, 1};
  Platform::Color selectedBackground{0.32f, 0.36f, 0.44f, 1};

  ::Common::DataKeepers::Holder<TribeStateForPlayer> state{TribeStateForPlayer::None};

  // The state of a tribe record: Selected when owned and selected, Purchased when owned, else Available.
  static TribeStateForPlayer StateOf(const Core::Shop::TribeShopSettingsItem& tribe);

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;

 private:
  void ShowState(TribeStateForPlayer now);
  void OnAction();
  void MakeDefault();
};

}  // namespace Torvane::Quarn::View::Menu::Shop

namespace Torvane::Quarn::View::Menu::Shop::Data {

TORVANE_LINK_RECORD(ShopTribeItemViewData, ShopTribeItemView, TORVANE_SHOP_TRIBE_ITEM_VIEW_LINKS,
                    "Torvane.Quarn.View.Menu.Shop.ShopTribeItemViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Shop::Data
