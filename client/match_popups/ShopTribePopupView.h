#pragma once
// A tribe as the shop shows it: its emblem and price, and the technology and unit it starts with,
// each a button to its information popup. Buying a tribe is the tribe screen's: the template's
// purchase button stays hidden.
#include <memory>
#include <string>
#include <vector>

#include "model/enums/TechnologyEnum.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

#define TORVANE_SHOP_TRIBE_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Image, tribeIcon)             \
  L(Platform::UI::Button, purchaseButton)       \
  L(Platform::UI::Label, priceText)             \
  L(Platform::UI::Button, backButton)           \
  L(Platform::UI::Label, bonusDescriptionText)  \
  L(Platform::UI::Button, bonusTechnologyButton) \
  L(Platform::UI::Image, bonusTechnologyIcon)   \
  L(Platform::UI::Label, bonusTechnologyName)   \
  L(Platform::UI::Button, bonusUnitButton)      \
  L(Platform::UI::Image, bonusUnitIcon)         \
  L(Platform::UI::Label, bonusUnitName)
class ShopTribePopupView final : public Common::Quarn::Bind::BindableMono<CommonsEntity::CoreGame::TribesEnum> {
 public:
  ShopTribePopupView();
  ~ShopTribePopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_SHOP_TRIBE_POPUP_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum bonusTechnology{};
  CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum bonusUnit{};
  std::string bonusTechnologyLocalizedName;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {
TORVANE_LINK_RECORD(ShopTribePopupViewData, ShopTribePopupView, TORVANE_SHOP_TRIBE_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.ShopTribePopupViewData", "Torvane.Client");
}  // namespace Torvane::Quarn::View::Popups::Data
