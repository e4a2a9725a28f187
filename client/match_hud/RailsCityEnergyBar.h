#pragma once
#include "match_hud/Rails.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::RailsBar {

#define TORVANE_RAILS_CITY_ENERGY_BAR_LINKS(L)               \
  L(Platform::Templates::ListOf<Platform::UI::Image>, icons)
// A city item's row of action pips: the first (per turn - used) show actions still open, the
// next `used` spent ones, the rest are hidden; a pip that becomes spent plays its change (it
// grows, flashes, and shrinks back in the spent look).
class RailsCityEnergyBar final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::CoreGame::City>> {
 public:
  RailsCityEnergyBar();
  ~RailsCityEnergyBar() override;
  TORVANE_VIEW_LINKS(TORVANE_RAILS_CITY_ENERGY_BAR_LINKS)
  // The pips' looks: an action still open, one spent, and the flash between the two.
  Platform::Color normalColor{0.98f, 0.78f, 0.2f, 1};
  Platform::Color disableColor{0.35f, 0.38f, 0.45f, 1};
  Platform::Color shineColor{1, 1, 1, 1};
  float endScaleUp = 1.2f;
  float timeScaleUpSprite = 1.2f, timeScaleDownSprite = 1.2f;
  float timeChangeShineSprite = 1.4f, timeChangeNewSprite = 1.4f;
  CorePlay* corePlay = nullptr;
  // The pips shown and the spent ones among them, as last set.
  int Shown() const;
  int Spent() const;
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel(std::make_shared<CommonsEntity::CoreGame::City>()); }

 protected:
  void OnBind() override;

 private:
  void Refresh();
  std::vector<bool> spent_;
};

}  // namespace Torvane::Quarn::Game::RailsBar
