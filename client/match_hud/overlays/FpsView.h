#pragma once
#include "match_hud/HudView.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::Game::Ui {

// The developer label: the view keeps it hidden, so a template may go without it.
#define TORVANE_FPS_VIEW_LINKS(L) L(Platform::Templates::Optional<Platform::UI::Label>, fpsView)
class FpsView final : public HudView {
 public:
  static constexpr float FPS_MEASURE_PERIOD = 1.0f;
  TORVANE_VIEW_LINKS(TORVANE_FPS_VIEW_LINKS)
  // Kept for the frame-rate count, which nothing runs.
  int fpsAccumulator = 0;
  float fpsNextPeriod = 0;
  int currentFps = 0;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::Ui
