#pragma once
#include "match_hud/results/BattleResults.h"

namespace Torvane::Quarn::Game::Ui {

// One reward row: its icon, its amount.
class RewardRowView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<RewardItem>> {
 public:
  Platform::UI::Image* icon = nullptr;
  Platform::UI::Label* glyph = nullptr;
  Platform::UI::Label* count = nullptr;
  Platform::UI::Label* title = nullptr;
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel(std::make_shared<RewardItem>()); }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::Ui
