/*
 * Declares the card that shows one possible development of a city and passes its choice to the
 * city menu view.
 */
#pragma once
#include "match_hud/city/CityMenu.h"
#include "match_hud/city/CityMenuView.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {
class CityMenuView;

// The stored record in CityData.h is built from this same list, so an entry added or renamed here
// changes both the card and its stored form.
#define TORVANE_CITY_BUILDING_ICON_LINKS(L)    \
  L(Platform::UI::Label, coins)                \
  L(Platform::UI::Label, nameLabel)            \
  L(Platform::UI::Image, icon)                 \
  L(Platform::UI::Button, button)              \
  L(Platform::SceneObject, btnDevelopLock)     \
  L(Platform::UI::Image, btnDevelopLockReason)
// A development card of the second ring.
class CityBuildingIcon final : public Common::Quarn::Bind::BindableMono<CityCreateAction> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_CITY_BUILDING_ICON_LINKS)
  Platform::Color coinsNormalColor{0.98f, 0.86f, 0.45f, 1};
  Platform::Color coinsNotEnoughColor{0.95f, 0.35f, 0.3f, 1};
  // Optional; when null the card uses the HUD's icons.
  const IconsHolder* iconsHolder = nullptr;
  // Must be set before the bind, which otherwise draws nothing.
  CorePlay* corePlay = nullptr;
  CityMenuView* CityMenu = nullptr;
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(CityCreateAction{}); }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::Ui
