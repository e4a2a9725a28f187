#pragma once
#include <vector>
#include "match_hud/BattleFooterView.h"
#include "match_hud/HudView.h"
#include "match_hud/NotificationsView.h"
#include "match_hud/PhaseViews.h"
#include "match_hud/Rails.h"
#include "match_hud/TopBar.h"
#include "match_hud/units/DamageIndicator.h"
#include "match_hud/units/UnitIndicators.h"
#include "match_hud/units/UnitIndicatorsLayer.h"
#include "platform_templates/ViewLinks.h"
#include "platform_tween/Tween.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::Game::Ui {
class CityMessagesViews;
class UnitEmojiViews;
class UnitToastsView;
}  // namespace Torvane::Quarn::Game::Ui

namespace Torvane::Quarn::Game::MapRender {
class MapRenderManager;
class CameraNavigation;
class CinematicCamera;
class SelectionController;
class LightManager;
}  // namespace Torvane::Quarn::Game::MapRender

namespace Torvane::Quarn::Game::Ui {

class GameUiView;

// unitToasts: the toasts over tiles and the capture markers; unitEmojis, cityMessages: the speech
// bubbles over units and cities (layers of the HUD, bound with the map).
#define TORVANE_GAME_VIEW_CONTROLLER_LINKS(L)                       \
  L(GameUiView, gameUiView)                                         \
  L(Platform::Templates::Optional<UnitToastsView>, unitToasts)      \
  L(Platform::Templates::Optional<UnitEmojiViews>, unitEmojis)      \
  L(Platform::Templates::Optional<CityMessagesViews>, cityMessages)
// The match screen: the HUD over the 3D map. The map's objects (its layers, the camera rig, tap
// selection and the lights) are scene roots that the screen makes once and keeps with it.
class GameViewController final : public HudView {
 public:
  GameViewController();
  ~GameViewController() override;
  TORVANE_VIEW_LINKS(TORVANE_GAME_VIEW_CONTROLLER_LINKS)
  MapRender::SelectionController* selectionController = nullptr;
  MapRender::CameraNavigation* cameraNavigation = nullptr;
  // Plays the match's scripted camera flights on the rig.
  MapRender::CinematicCamera* cinematicCamera = nullptr;
  MapRender::MapRenderManager* mapRender = nullptr;
  MapRender::LightManager* lightManager = nullptr;
  // The badges over the map's units (a component of this screen, bound with the map).
  class UnitIndicatorsLayer* unitIndicators = nullptr;
  // The damage numbers of the map's units, as the HUD shows them (given to the unit layer).
  DamageIndicators damageIndicators;
  // The damage labels a shot would deal, on the badges (given to the unit markers).
  PotentialDamageLabels potentialDamageLabels;
  float gameViewShownDelay = 0.1f;

  void Awake() override;
  void OnDestroy() override;
  bool GameViewShownPending() const;
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  Platform::Tweening::TweenPtr gameViewShown_;
  bool mapBound_ = false;
};

}  // namespace Torvane::Quarn::Game::Ui
