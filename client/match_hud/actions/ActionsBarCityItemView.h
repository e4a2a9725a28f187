#pragma once
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/actions/BarPart.h"

namespace Torvane::Quarn::Game::ActionsBar {

// A unit kind the selected own city can deploy.
class ActionsBarCityItemView final : public BarPart<std::shared_ptr<UnitCreateAction>> {
 public:
  Platform::UI::Label* costLabel = nullptr;
  Platform::UI::Image* costLabelBackground = nullptr;
  Platform::UI::Label* nameLabel = nullptr;
  Platform::UI::Image* icon = nullptr;
  Platform::UI::Image* iconBackground = nullptr;
  Platform::UI::Image* unitClassIcon = nullptr;
  Platform::UI::Image* cardFrame = nullptr;
  Platform::UI::Button* button = nullptr;
  Platform::UI::Image* btnDeployLockReason = nullptr;
  Platform::Color enoughValueColor{0.94f, 0.93f, 0.89f, 1};
  Platform::Color notEnoughValueColor{0.95f, 0.35f, 0.3f, 1};
  float notAvailablePriceValueTransparency = 0.5f;
  float availablePriceValueTransparency = 1.0f;

  void OnClick();
  // Tools show the item unbound to a match: it binds and shows nothing.
  Core::View::ViewModel SampleModel() const override {
    return Core::View::ViewModel(std::make_shared<UnitCreateAction>(UnitCreateAction::UnitTypeEnum::Warrior, std::nullopt,
                                                                    UnitCreateAction::Reason::None, nullptr, 1, 0));
  }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::ActionsBar
