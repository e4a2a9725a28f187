#pragma once
// A champion as the shop shows it: the unit stats block at the player's level of it, its name and
// price. Buying a champion is not the shop's: the template's purchase button stays hidden.
#include <string>
#include <vector>

#include "match_hud/units/UnitInfo.h"
#include "model/enums/UnitTypeEnum.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::Platform::UI {
class Button;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

#define TORVANE_SHOP_UNIT_POPUP_VIEW_LINKS(L) \
  L(Game::Ui::UnitInfoView, unitInfoView)      \
  L(Platform::UI::Button, purchaseButton)      \
  L(Platform::UI::Label, priceText)            \
  L(Platform::UI::Button, backButton)          \
  L(Platform::UI::Label, titleText)
class ShopUnitPopupView final : public Common::Quarn::Bind::BindableMono<CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum> {
 public:
  ShopUnitPopupView();
  ~ShopUnitPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_SHOP_UNIT_POPUP_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {
TORVANE_LINK_RECORD(ShopUnitPopupViewData, ShopUnitPopupView, TORVANE_SHOP_UNIT_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.ShopUnitPopupViewData", "Torvane.Client");
}  // namespace Torvane::Quarn::View::Popups::Data
