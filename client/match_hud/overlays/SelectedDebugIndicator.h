#pragma once
#include "match_hud/HudView.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::Game::Ui {

class SelectedDebugIndicator final : public HudView {
 public:
  Platform::UI::Label* label = nullptr;
  void OnSelectedTileChange();

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::Ui
