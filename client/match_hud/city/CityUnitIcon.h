#pragma once
#include "match_hud/city/CityMenu.h"
#include "match_hud/city/CityMenuView.h"

namespace Torvane::Quarn::Game::Ui {
class CityMenuView;

// A unit card of the second ring: a tap opens the deploy popup of the kind.
class CityUnitIcon : public Common::Quarn::Bind::BindableMono<std::shared_ptr<UnitCreateAction>> {
 public:
  Platform::UI::Label* coins = nullptr;
  Platform::UI::Label* food = nullptr;
  Platform::UI::Label* nameLabel = nullptr;
  Platform::UI::Image* icon = nullptr;
  Platform::UI::Button* button = nullptr;
  Platform::SceneObject* btnDeployLock = nullptr;
  Platform::UI::Image* btnDeployLockReason = nullptr;
  const IconsHolder* iconsHolder = nullptr;
  Platform::Color coinsNormalColor{0.98f, 0.86f, 0.45f, 1};
  Platform::Color coinsNotEnoughColor{0.95f, 0.35f, 0.3f, 1};
  CorePlay* corePlay = nullptr;
  CityMenuView* cityMenuView = nullptr;
  Core::View::ViewModel SampleModel() const override {
    return Core::View::ViewModel(
        std::make_shared<UnitCreateAction>(UnitCreateAction::UnitTypeEnum::Warrior, std::nullopt, UnitCreateAction::Reason::None, nullptr, 1, 0));
  }
  virtual void OnClick();

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::Ui
