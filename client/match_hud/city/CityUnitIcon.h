/*
 * Declares the card for one unit in the city menu, with links to its labels, images and button,
 * and a click handler that derived cards replace.
 */
#pragma once
#include "match_hud/city/CityMenu.h"
#include "match_hud/city/CityMenuView.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {
class CityMenuView;

// The names must match the fields that the card templates fill in. Despite its name, food shows
// the price in summon tokens.
#define TORVANE_CITY_UNIT_ICON_LINKS(L)       \
  L(Platform::UI::Label, coins)               \
  L(Platform::UI::Label, food)                \
  L(Platform::UI::Label, nameLabel)           \
  L(Platform::UI::Image, icon)                \
  L(Platform::UI::Button, button)             \
  L(Platform::SceneObject, btnDeployLock)     \
  L(Platform::UI::Image, btnDeployLockReason)
// A unit card of the second ring: a tap opens the deploy popup of the kind.
class CityUnitIcon : public Common::Quarn::Bind::BindableMono<std::shared_ptr<UnitCreateAction>> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_CITY_UNIT_ICON_LINKS)
  const IconsHolder* iconsHolder = nullptr;
  Platform::Color coinsNormalColor{0.98f, 0.86f, 0.45f, 1};
  Platform::Color coinsNotEnoughColor{0.95f, 0.35f, 0.3f, 1};
  // Must be set before Bind: while it is null, OnBind returns early and a tap does nothing.
  CorePlay* corePlay = nullptr;
  CityMenuView* cityMenuView = nullptr;
  // A stand-alone model for showing the card without a match.
  Core::View::ViewModel SampleModel() const override {
    return Core::View::ViewModel(
        std::make_shared<UnitCreateAction>(UnitCreateAction::UnitTypeEnum::Warrior, std::nullopt, UnitCreateAction::Reason::None, nullptr, 1, 0));
  }
  virtual void OnClick();

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::Ui
