#pragma once
#include "match_hud/HudView.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::Game::Ui {

// The developer label: the view keeps it hidden, so a template may go without it.
#define TORVANE_SELECTED_DEBUG_INDICATOR_LINKS(L) L(Platform::Templates::Optional<Platform::UI::Label>, label)
class SelectedDebugIndicator final : public HudView {
 public:
  TORVANE_VIEW_LINKS(TORVANE_SELECTED_DEBUG_INDICATOR_LINKS)
  void OnSelectedTileChange();

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::Ui
