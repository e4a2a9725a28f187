#pragma once
#include "match_hud/Footer.h"

namespace Torvane::Quarn::Game::Ui {

class BattleRanksView final : public Common::Quarn::Bind::BindableMono<RankResult> {
 public:
  Platform::UI::Label* oldScore = nullptr;
  Platform::UI::Label* newScore = nullptr;
  Platform::UI::Label* incScore = nullptr;
  Platform::Color positiveTxtColor{0.45f, 0.85f, 0.45f, 1};
  Platform::Color negativeTxtColor{0.95f, 0.4f, 0.35f, 1};
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(RankResult{1200, 1212, 12}); }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::Ui
