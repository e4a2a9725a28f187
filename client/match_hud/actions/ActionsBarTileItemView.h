#pragma once
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/actions/BarPart.h"

namespace Torvane::Quarn::Game::ActionsBar {

// A development or disassembly on the selected tile: icon, name, cost, yields, the lock sign.
class ActionsBarTileItemView final : public BarPart<CityCreateAction> {
 public:
  Platform::UI::Label* costLabel = nullptr;
  Platform::UI::Image* costLabelBackground = nullptr;
  Platform::UI::Label* nameLabel = nullptr;
  Platform::UI::Image* icon = nullptr;
  Platform::UI::Image* iconBackground = nullptr;
  Platform::UI::Image* cardFrame = nullptr;
  Platform::UI::Button* button = nullptr;
  Platform::UI::Image* btnDevelopLockReason = nullptr;
  Platform::UI::Label* potentialFoodValue = nullptr;
  Platform::UI::Label* potentialCoinsValue = nullptr;
  Platform::SceneObject* cityLevelUpIcon = nullptr;
  Platform::Color coinsNormalColor{0.98f, 0.86f, 0.45f, 1};
  Platform::Color coinsNotEnoughColor{0.95f, 0.35f, 0.3f, 1};
  float notAvailablePriceValueTransparency = 0.5f;
  float availablePriceValueTransparency = 1.0f;

  // The tap: the popup of an allowed action, a toast for a refusal, the tech tree for a
  // missing technology.
  void OnClick();
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(CityCreateAction{}); }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::ActionsBar
