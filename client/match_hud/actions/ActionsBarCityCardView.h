/*
 * Declares the card of one city, which is filled on binding and whose food row can be redrawn
 * alone.
 */
#pragma once
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/actions/BarPart.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::ActionsBar {

// The two slot icons declared in the class are not in this list; while they are unset, RefreshFood
// uses the corn icon for both.
#define TORVANE_ACTIONS_BAR_CITY_CARD_VIEW_LINKS(L)                 \
  L(Platform::UI::Label, levelLabel)                                \
  L(Platform::UI::Label, freeUnitSlotsLabel)                        \
  L(Platform::UI::Label, coinsLabel)                                \
  L(Platform::UI::Label, additionalFoodSlotsLabel)                  \
  L(Platform::Templates::ListOf<Platform::UI::Image>, foodSlots)    \
  L(Platform::Templates::ListOf<Platform::UI::Image>, redCornSlots)
// The selected city: level, free unit slots, coins per turn, food towards the next level.
class ActionsBarCityCardView final : public BarPart<std::shared_ptr<CommonsEntity::CoreGame::City>> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_ACTIONS_BAR_CITY_CARD_VIEW_LINKS)
  SpriteRef emptySlotIcon, fullSlotIcon;
  // There is no sample city, and OnBind returns early without a model.
  Core::View::ViewModel SampleModel() const override { return nullptr; }
  void RefreshFood();

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::ActionsBar
