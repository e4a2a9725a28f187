#pragma once
// The selected unit's special-action buttons over the unit on the map: capture city, destroy
// building, explore ruins, destroy city, rest. Shown as the rules allow for a selected unit,
// kept over the unit while the camera moves (one projection a frame while a button is shown),
// hidden when the planning phase ends until the next selection.
#include <array>
#include <vector>

#include "match_hud/HudView.h"
#include "platform/Vector3.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/Button.h"

namespace Torvane::Quarn::Game::MapRender {
class MapDimension;
class CameraNavigation;
}

namespace Torvane::Quarn::Game::Ui {

#define TORVANE_UNIT_WORLD_MENU_LINKS(L)         \
  L(Platform::UI::Button, captureCity)           \
  L(Platform::UI::Button, exploreRuins)          \
  L(Platform::UI::Button, destroyBuildingButton) \
  L(Platform::UI::Button, destroyCityButton)     \
  L(Platform::UI::Button, restButton)            \
  L(Platform::SceneObject, raycastShield)
class UnitWorldMenu final : public HudView {
 public:
  TORVANE_VIEW_LINKS(TORVANE_UNIT_WORLD_MENU_LINKS)
  // Set by the screen.
  MapRender::MapDimension* mapDimension = nullptr;
  MapRender::CameraNavigation* camera = nullptr;
  float restScaleTime = 0.55f;

  bool ShowsAnyButton() const;
  void LateUpdate() override;

 protected:
  void OnBind() override;

 private:
  void OnUnit(const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit);
  void HideAll();
  void PlaceButtons();
  void UpdateShieldNextFrame();

  std::array<bool, 5> showing_{};
};

}  // namespace Torvane::Quarn::Game::Ui
