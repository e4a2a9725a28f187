/*
 * Declares the button for one special action of the selected unit; its model is the action type
 * itself, and OnBind picks icon, caption and command from that type.
 */
#pragma once
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/actions/BarPart.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::ActionsBar {

#define TORVANE_ACTIONS_BAR_UNIT_ITEM_VIEW_LINKS(L) \
  L(Platform::UI::Image, background)                \
  L(Platform::UI::Image, icon)                      \
  L(Platform::UI::Label, label)                     \
  L(Platform::UI::Button, button)
// A special action of the selected unit.
class ActionsBarUnitItemView final : public BarPart<UnitAllowedActionType> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_ACTIONS_BAR_UNIT_ITEM_VIEW_LINKS)
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(UnitAllowedActionType::Rest); }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::ActionsBar
