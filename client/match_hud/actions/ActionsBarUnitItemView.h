#pragma once
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/actions/BarPart.h"

namespace Torvane::Quarn::Game::ActionsBar {

// A special action of the selected unit.
class ActionsBarUnitItemView final : public BarPart<UnitAllowedActionType> {
 public:
  Platform::UI::Image* background = nullptr;
  Platform::UI::Image* icon = nullptr;
  Platform::UI::Label* label = nullptr;
  Platform::UI::Button* button = nullptr;
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(UnitAllowedActionType::Rest); }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::ActionsBar
