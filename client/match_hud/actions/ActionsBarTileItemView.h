#pragma once
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/actions/BarPart.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::ActionsBar {

#define TORVANE_ACTIONS_BAR_TILE_ITEM_VIEW_LINKS(L) \
  L(Platform::UI::Label, costLabel)                 \
  L(Platform::UI::Image, costLabelBackground)       \
  L(Platform::UI::Label, nameLabel)                 \
  L(Platform::UI::Image, icon)                      \
  L(Platform::UI::Image, iconBackground)            \
  L(Platform::UI::Image, cardFrame)                 \
  L(Platform::UI::Button, button)                   \
  L(Platform::UI::Image, btnDevelopLockReason)      \
  L(Platform::UI::Label, potentialFoodValue)        \
  L(Platform::UI::Label, potentialCoinsValue)       \
  L(Platform::SceneObject, cityLevelUpIcon)
// A development or disassembly on the selected tile: icon, name, cost, yields, the lock sign.
class ActionsBarTileItemView final : public BarPart<CityCreateAction> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_ACTIONS_BAR_TILE_ITEM_VIEW_LINKS)
  Platform::Color coinsNormalColor{0.98f, 0.86f, 0.45f, 1};
  Platform::Color coinsNotEnoughColor{0.95f, 0.35f, 0.3f, 1};
  float notAvailablePriceValueTransparency = 0.5f;
  float availablePriceValueTransparency = 1.0f;

  // The tap: the popup of an allowed action, a toast for a refusal, the tech tree for a
  // missing technology.
  void OnClick();
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(CityCreateAction{}); }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::ActionsBar
