#pragma once
#include "match_hud/units/UnitIndicatorView.h"
#include "match_hud/units/UnitIndicators.h"

namespace Torvane::Quarn::Game::Ui {

// Gives every unit indicator of the map its badge, as the map's unit layer makes them.
class UnitIndicatorsLayer final : public HudView {
 public:
  MapRender::Units::UnitsRender* unitsRender = nullptr;
  // The badge's template (a resource path).
  std::string badgePrefab = "Templates/UI/Game/UnitIndicator";

  int Badges() const { return static_cast<int>(badges_.size()); }
  void Update() override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void Attach();
  std::vector<Platform::ObjectRef<UnitIndicatorView>> badges_;
  std::size_t seen_ = 0;
};

}  // namespace Torvane::Quarn::Game::Ui
