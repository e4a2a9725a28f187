#pragma once
#include "match_hud/Rails.h"

namespace Torvane::Quarn::Game::RailsBar {

// A city item's row of action pips: the first (per turn - used) show actions still open, the
// next `used` spent ones, the rest are hidden; a pip that becomes spent plays its change (it
// grows, flashes, and shrinks back in the spent look).
class RailsCityEnergyBar final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::CoreGame::City>> {
 public:
  RailsCityEnergyBar();
  ~RailsCityEnergyBar() override;
  std::vector<Platform::UI::Image*> icons;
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
