/*
 * Runs the match screen: it builds the map's scene objects once, joins them and the HUD to a
 * match, and takes them apart again. Awake makes the objects and switches four of them off; OnBind
 * switches them on, lends map and camera pointers to the HUD's views, and binds the parts in a set
 * order. OnUnbind takes back the damage displays lent to the map, unbinds its objects and switches
 * them off. OnDestroy lets the base class tear down first, then destroys the objects. mapBound_
 * records that the map was bound, so OnUnbind leaves it alone if OnBind did not get that far.
 */
#include "match_hud/GameViewController.h"
#include "match_hud/toasts/UnitToastsView.h"
#include "match_hud/overlays/UnitEmojiViews.h"
#include "match_hud/overlays/CityMessagesViews.h"

#include "match_hud/GameUiView.h"
#include "match_client/ICorePlayController.h"
#include "match_hud/IncomeFly.h"
#include "match_hud/PhaseLine.h"
#include "match_hud/RewardFly.h"
#include "match_hud/actions/WorldMenu.h"
#include "match_hud/HudData.h"
#include "match_hud/LoadingScreenData.h"
#include "match_hud/overlays/BubblesData.h"
#include "match_hud/overlays/IntroParallax.h"
#include "match_hud/actions/ActionsBarData.h"
#include "match_hud/actions/SelectedObjectData.h"
#include "match_hud/city/CityData.h"
#include "match_hud/city/CityNotifications.h"
#include "match_hud/actions/UnitWorldMenu.h"
#include "match_hud/results/ResultsData.h"
#include "match_hud/tech/TechTreeData.h"
#include "match_hud/toasts/ToastsData.h"
#include "match_hud/tutorial/TutorialBattleViews.h"
#include "match_hud/units/UnitIndicatorData.h"
#include "match_hud/units/UnitInfoData.h"
#include "map_scene/CinematicCamera.h"
#include "map_scene/CameraNavigation.h"
#include "map_scene/LightManager.h"
#include "map_scene/SelectionController.h"
#include "map_scene/MapRenderManager.h"
#include "match_client/InitCorePlayLogic.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/RailsChains.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "ui_toolkit/view/Views.h"
#include "match_hud/units/UnitIndicatorsLayer.h"

namespace Torvane::Quarn::Game::Ui {

namespace Tw = Platform::Tweening;

// The map objects are scene roots rather than children of this screen, so the pointers are kept
// for OnDestroy to destroy them one by one. unitIndicators is a component of the screen's own
// object and needs no such step.
void GameViewController::Awake() {
  auto& engine = Host();
  mapRender = &engine.CreateObject<MapRender::MapRenderManager>("Map");
  cameraNavigation = &engine.CreateObject<MapRender::CameraNavigation>("CameraRig");
  cinematicCamera = &engine.CreateObject<MapRender::CinematicCamera>("CameraCinematic");
  selectionController = &engine.CreateObject<MapRender::SelectionController>("Selection");
  lightManager = &engine.CreateObject<MapRender::LightManager>("Lights");
  unitIndicators = &Object().AddComponent<UnitIndicatorsLayer>();
  // The map is drawn only while the screen is shown.
  for (Platform::Component* c : std::initializer_list<Platform::Component*>{mapRender, cameraNavigation, selectionController, lightManager}) {
    // cinematicCamera is missing from this list, as it is from the lists in OnBind and OnUnbind,
    // so the screen leaves its object's active flag alone.
    c->Object().SetActive(false);
  }
}

void GameViewController::OnDestroy() {
  HudView::OnDestroy();  // a match still on the screen is let go of before the map goes
  auto& engine = Host();
  for (Platform::Component* c : std::initializer_list<Platform::Component*>{mapRender, cameraNavigation, selectionController, lightManager}) {
    // A pointer is still null if Awake did not run, and once the engine has shut down it is not
    // asked to destroy anything.
    if (c != nullptr && !engine.IsShutDown()) engine.Destroy(c->Object());
  }
  if (cinematicCamera != nullptr && !engine.IsShutDown()) engine.Destroy(cinematicCamera->Object());
  auto& tutorial = Quarn::View::Toast::TutorialViewContext::Current();
  // The tutorial context is shared, so its map is cleared only while it still points at this
  // screen's map; a pointer set by another screen stays. The test needs mapRender and so must come
  // before the resets below.
  if (mapRender != nullptr && tutorial.map == &mapRender->mapDimension) tutorial.map = nullptr;
  // OnBind and OnUnbind both test mapRender, so a null here makes them skip the map.
  mapRender = nullptr;
  cameraNavigation = nullptr;
  cinematicCamera = nullptr;
  selectionController = nullptr;
  lightManager = nullptr;
}

void GameViewController::OnBind() {
  // Returning here leaves mapBound_ unset and no delayed call scheduled, so there is no map work
  // for a later OnUnbind to undo.
  if (!Live()) return;
  CorePlay* m = Model();
  SetMatchOnScreen(m);
  // The fixed order: selection, camera, the HUD, the map layers, the lights; the HUD hears
  // CorePlay.State before the map layers build.
  if (mapRender != nullptr) {
    for (Platform::Component* c : std::initializer_list<Platform::Component*>{mapRender, cameraNavigation, selectionController, lightManager}) {
      c->Object().SetActive(true);
    }
    // Selection and the cinematic camera both take the camera rig as an argument, which is why
    // OnUnbind releases those two before the rig itself.
    selectionController->Bind(*m, mapRender->mapDimension, *cameraNavigation);
    cameraNavigation->Bind(*m, mapRender->mapDimension);
    cinematicCamera->Bind(*m, mapRender->mapDimension, *cameraNavigation);
  }
  // The city indicators follow their cities through the map's camera.
  if (gameUiView != nullptr && gameUiView->cityIndicatorsView != nullptr && mapRender != nullptr) {
    // These pointers, and those lent to the other HUD views below, are set before the HUD is
    // bound, so they are in place when its views start work on the match.
    gameUiView->cityIndicatorsView->mapDimension = &mapRender->mapDimension;
    gameUiView->cityIndicatorsView->camera = cameraNavigation;
    gameUiView->cityIndicatorsView->unitsRender = mapRender->unitsRender;
    // OnBind can run again for another match on the same HUD; without the clear, the phase line
    // would be added a second time.
    gameUiView->cityIndicatorsView->keepClearOf.clear();
    if (const auto* line = gameUiView->GetTransform().Find("PhaseLine")) gameUiView->cityIndicatorsView->keepClearOf.push_back(line);
  }
  if (gameUiView != nullptr && gameUiView->animationController != nullptr && mapRender != nullptr) {
    gameUiView->animationController->mapDimension = &mapRender->mapDimension;
    gameUiView->animationController->camera = cameraNavigation;
  }
  if (gameUiView != nullptr && gameUiView->worldMenu != nullptr && mapRender != nullptr) {
    gameUiView->worldMenu->mapDimension = &mapRender->mapDimension;
    gameUiView->worldMenu->camera = cameraNavigation;
  }
  if (gameUiView != nullptr && gameUiView->tokenRewards != nullptr && mapRender != nullptr) {
    gameUiView->tokenRewards->mapDimension = &mapRender->mapDimension;
    gameUiView->tokenRewards->camera = cameraNavigation;
  }
  if (gameUiView != nullptr && gameUiView->unitWorldMenu != nullptr && mapRender != nullptr) {
    gameUiView->unitWorldMenu->mapDimension = &mapRender->mapDimension;
    gameUiView->unitWorldMenu->camera = cameraNavigation;
  }
  if (gameUiView != nullptr && gameUiView->cityMenuView != nullptr && mapRender != nullptr) {
    gameUiView->cityMenuView->mapDimension = &mapRender->mapDimension;
    gameUiView->cityMenuView->camera = cameraNavigation;
  }
  // The battle tutorial's finger and tips point at tiles of this map.
  if (mapRender != nullptr) Quarn::View::Toast::TutorialViewContext::Current().map = &mapRender->mapDimension;
  BindBindable(m, static_cast<Common::Bind::IBindable<HudModel>*>(gameUiView));
  if (mapRender != nullptr) {
    // The damage displays are members of this screen, lent by address before the map binds.
    // OnUnbind sets both pointers back to null so that the map does not keep them between matches.
    if (mapRender->unitsRender != nullptr) mapRender->unitsRender->damageNumbers = &damageIndicators;
    if (mapRender->actionsMarker != nullptr) mapRender->actionsMarker->DamageLabels = &potentialDamageLabels;
    mapRender->Bind(*m);
    lightManager->Bind(*m);
    // Set once the map and lights are bound; OnUnbind tests it before undoing them.
    mapBound_ = true;
    unitIndicators->unitsRender = mapRender->unitsRender;
    BindBindable(m, static_cast<Common::Bind::IBindable<HudModel>*>(unitIndicators));
    if (unitToasts != nullptr) {
      // The toasts, emojis and city messages follow one pattern: the layer is optional, gets its
      // map pointers first, and is bound after the map.
      unitToasts->mapDimension = &mapRender->mapDimension;
      BindBindable(m, static_cast<Common::Bind::IBindable<HudModel>*>(unitToasts));
    }
    if (unitEmojis != nullptr) {
      unitEmojis->mapDimension = &mapRender->mapDimension;
      unitEmojis->unitsRender = mapRender->unitsRender;
      BindBindable(m, static_cast<Common::Bind::IBindable<HudModel>*>(unitEmojis));
    }
    if (cityMessages != nullptr) {
      cityMessages->mapDimension = &mapRender->mapDimension;
      cityMessages->citiesRender = mapRender->citiesRender;
      BindBindable(m, static_cast<Common::Bind::IBindable<HudModel>*>(cityMessages));
    }
  }
  // The match hears that its screen is shown a moment after the bind; a screen taken down
  // before then cancels it, so a match already left is never started.
  const auto serial = m->MatchSerial();
  // The handle is kept so that OnUnbind can kill the call. With the default gameViewShownDelay of
  // 0.1f, a screen unbound sooner than that does not report itself as shown.
  gameViewShown_ = Host().System<Tw::TweenManager>().DelayedCall(
      gameViewShownDelay,
      [m, serial] {
        // The serial was read at bind time; if the match object has since moved on to another
        // serial, the call does nothing.
        if (m->MatchSerial() == serial && m->InitLogic) m->InitLogic->GameViewShown();
      },
      &Object());
}

void GameViewController::OnUnbind() {
  if (auto t = std::move(gameViewShown_)) t->Kill();
  // Cleared only if the match on screen is still this one, so a match that another screen has put
  // there meanwhile is kept.
  if (MatchOnScreen() == Model()) SetMatchOnScreen(nullptr);
  if (mapBound_ && mapRender != nullptr) {
    if (mapRender->unitsRender != nullptr) mapRender->unitsRender->damageNumbers = nullptr;
    if (mapRender->actionsMarker != nullptr) mapRender->actionsMarker->DamageLabels = nullptr;
    selectionController->Unbind();
    cinematicCamera->Unbind();
    cameraNavigation->Unbind();
    mapRender->Unbind();
    lightManager->Unbind();
    for (Platform::Component* c : std::initializer_list<Platform::Component*>{mapRender, cameraNavigation, selectionController, lightManager}) {
      c->Object().SetActive(false);
    }
  }
  mapBound_ = false;
}

// False both before a bind has scheduled the call and once the call is no longer active.
bool GameViewController::GameViewShownPending() const { return gameViewShown_ && gameViewShown_->IsActive(); }
GameViewController::GameViewController() = default;
GameViewController::~GameViewController() = default;

}  // namespace Torvane::Quarn::Game::Ui
