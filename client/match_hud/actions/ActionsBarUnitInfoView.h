#pragma once
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/actions/BarPart.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::ActionsBar {

#define TORVANE_ACTIONS_BAR_UNIT_INFO_VIEW_LINKS(L) \
  L(Platform::UI::Image, background)                \
  L(Platform::UI::Image, icon)                      \
  L(Platform::UI::Label, label)                     \
  L(Platform::UI::Label, levelLabel)                \
  L(Platform::UI::Button, button)
// The land unit a selected boat carries: its icon and the player's level of its kind; a tap opens
// its info popup.
class ActionsBarUnitInfoView final : public BarPart<std::shared_ptr<CommonsEntity::CoreGame::Unit>> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_ACTIONS_BAR_UNIT_INFO_VIEW_LINKS)
  Core::View::ViewModel SampleModel() const override { return nullptr; }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::ActionsBar
