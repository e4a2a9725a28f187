/*
 * Declares the item for one kind of unit; its colours and transparencies are plain members that
 * OnBind applies to the cost label.
 */
#pragma once
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/actions/BarPart.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::ActionsBar {

#define TORVANE_ACTIONS_BAR_CITY_ITEM_VIEW_LINKS(L) \
  L(Platform::UI::Label, costLabel)                 \
  L(Platform::UI::Image, costLabelBackground)       \
  L(Platform::UI::Label, nameLabel)                 \
  L(Platform::UI::Image, icon)                      \
  L(Platform::UI::Image, iconBackground)            \
  L(Platform::UI::Image, unitClassIcon)             \
  L(Platform::UI::Image, cardFrame)                 \
  L(Platform::UI::Button, button)                   \
  L(Platform::UI::Image, btnDeployLockReason)
// A unit kind the selected own city can deploy.
class ActionsBarCityItemView final : public BarPart<std::shared_ptr<UnitCreateAction>> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_ACTIONS_BAR_CITY_ITEM_VIEW_LINKS)
  Platform::Color enoughValueColor{0.94f, 0.93f, 0.89f, 1};
  // Marks a part of the price that the user cannot cover; the label's base colour stays
  // enoughValueColor, locked or not.
  Platform::Color notEnoughValueColor{0.95f, 0.35f, 0.3f, 1};
  // This and the next value replace the alpha of the label's base colour in ShowLock: 0.5 when
  // locked, 1.0 when free.
  float notAvailablePriceValueTransparency = 0.5f;
  float availablePriceValueTransparency = 1.0f;

  void OnClick();
  // Tools show the item unbound to a match: it binds and shows nothing.
  Core::View::ViewModel SampleModel() const override {
    // The bound model is a shared pointer, so the sample is allocated; its reason None means
    // unlocked.
    return Core::View::ViewModel(std::make_shared<UnitCreateAction>(UnitCreateAction::UnitTypeEnum::Warrior, std::nullopt,
                                                                    UnitCreateAction::Reason::None, nullptr, 1, 0));
  }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::ActionsBar
