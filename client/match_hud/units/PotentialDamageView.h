#pragma once
#include "match_hud/units/DamageIndicator.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {

#define TORVANE_POTENTIAL_DAMAGE_VIEW_LINKS(L) \
  L(Platform::UI::Label, text)
// The damage a shot of the selected unit would deal to a unit, on the unit's badge: "-N" in its
// first text, set at bind.
class PotentialDamageView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<DamageIndicatorData>> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_POTENTIAL_DAMAGE_VIEW_LINKS)
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel(std::make_shared<DamageIndicatorData>()); }
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::Ui
