/*
 * Declares the bar's card for the selected unit, with a shared pointer to that unit as its model.
 * The bar hands it the match through corePlay first and binds it afterwards, then unbinds it when
 * the content is cleared; the filling itself belongs in OnBind.
 */
#pragma once
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/actions/BarPart.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::ActionsBar {

#define TORVANE_ACTIONS_BAR_UNIT_CARD_VIEW_LINKS(L) \
  L(Platform::UI::Image, icon)                      \
  L(Platform::UI::Label, healthLabel)               \
  L(Platform::UI::Label, levelLabel)                \
  L(Platform::UI::Button, cardButton)               \
  L(Platform::UI::Label, meleeLabel)                \
  L(Platform::UI::Label, meleeStrikesLabel)         \
  L(Platform::UI::Label, rangeLabel)                \
  L(Platform::UI::Label, distanceLabel)             \
  L(Platform::UI::Label, speedLabel)
// The selected unit: portrait, level, health and combat values.
class ActionsBarUnitCardView final : public BarPart<std::shared_ptr<CommonsEntity::CoreGame::Unit>> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_ACTIONS_BAR_UNIT_CARD_VIEW_LINKS)
  Platform::Color notFocusedTextColor{0.62f, 0.66f, 0.74f, 1};
  int notFocusedTextSize = 18;
  Platform::Color buffedStrikesNumberColor{0.45f, 0.85f, 0.45f, 1};
  Platform::Color deBuffedStrikesNumberColor{0.95f, 0.35f, 0.3f, 1};
  // Unlike ActionsBarUnitItemView, which can offer an enum value, this card has no unit to show as
  // a sample and gives null.
  Core::View::ViewModel SampleModel() const override { return nullptr; }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::ActionsBar
