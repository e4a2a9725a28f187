#pragma once
#include "match_hud/Footer.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {

// The rating box; its labels were never required by the view, so a template may leave them out.
#define TORVANE_BATTLE_RANKS_VIEW_LINKS(L)                      \
  L(Platform::Templates::Optional<Platform::UI::Label>, oldScore) \
  L(Platform::Templates::Optional<Platform::UI::Label>, newScore) \
  L(Platform::Templates::Optional<Platform::UI::Label>, incScore)
class BattleRanksView final : public Common::Quarn::Bind::BindableMono<RankResult> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_BATTLE_RANKS_VIEW_LINKS)
  Platform::Color positiveTxtColor{0.45f, 0.85f, 0.45f, 1};
  Platform::Color negativeTxtColor{0.95f, 0.4f, 0.35f, 1};
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(RankResult{1200, 1212, 12}); }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::Ui
