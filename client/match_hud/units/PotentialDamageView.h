#pragma once
#include "match_hud/units/DamageIndicator.h"

namespace Torvane::Quarn::Game::Ui {

// The damage a shot of the selected unit would deal to a unit, on the unit's badge: "-N" in its
// first text, set at bind.
class PotentialDamageView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<DamageIndicatorData>> {
 public:
  Platform::UI::Label* text = nullptr;
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel(std::make_shared<DamageIndicatorData>()); }
  void MissingReferences(std::vector<std::string>& out) const override { Require(text, "text", out); }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::Ui
