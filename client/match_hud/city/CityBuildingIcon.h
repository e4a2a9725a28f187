#pragma once
#include "match_hud/city/CityMenu.h"
#include "match_hud/city/CityMenuView.h"

namespace Torvane::Quarn::Game::Ui {
class CityMenuView;

// A development card of the second ring.
class CityBuildingIcon final : public Common::Quarn::Bind::BindableMono<CityCreateAction> {
 public:
  Platform::UI::Label* coins = nullptr;
  Platform::UI::Label* nameLabel = nullptr;
  Platform::UI::Image* icon = nullptr;
  Platform::UI::Button* button = nullptr;
  Platform::SceneObject* btnDevelopLock = nullptr;
  Platform::UI::Image* btnDevelopLockReason = nullptr;
  Platform::Color coinsNormalColor{0.98f, 0.86f, 0.45f, 1};
  Platform::Color coinsNotEnoughColor{0.95f, 0.35f, 0.3f, 1};
  const IconsHolder* iconsHolder = nullptr;
  CorePlay* corePlay = nullptr;
  CityMenuView* CityMenu = nullptr;
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(CityCreateAction{}); }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::Ui
