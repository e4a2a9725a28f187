#pragma once
#include "match_hud/HudView.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::Game::Ui {

class FpsView final : public HudView {
 public:
  static constexpr float FPS_MEASURE_PERIOD = 1.0f;
  Platform::UI::Label* fpsView = nullptr;
  // Kept for the frame-rate count, which nothing runs.
  int fpsAccumulator = 0;
  float fpsNextPeriod = 0;
  int currentFps = 0;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::Ui
