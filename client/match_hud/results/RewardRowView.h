#pragma once
#include "match_hud/results/BattleResults.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {

// Each part of the row is filled when the template has it.
#define TORVANE_REWARD_ROW_VIEW_LINKS(L)                       \
  L(Platform::Templates::Optional<Platform::UI::Image>, icon)  \
  L(Platform::Templates::Optional<Platform::UI::Label>, count) \
  L(Platform::Templates::Optional<Platform::UI::Label>, title)
// One reward row: the reward's picture, its amount and its name.
class RewardRowView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<RewardItem>> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_REWARD_ROW_VIEW_LINKS)
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel(std::make_shared<RewardItem>()); }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::Ui
