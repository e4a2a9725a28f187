/*
 * Switches parts of the match screen off and on for clean capture, through the HUD's object, four
 * map objects, indicator events and the camera flag. OnBind takes the match and the popup service
 * from the bound HUD, finds the map objects and wires the buttons. The hide button hides nothing
 * itself: it gives the popup the current state and callbacks to the Change methods, which do the
 * flipping. The show and end-turn buttons act directly, without the popup.
 */
#include "match_hud/RecordUiView.h"

#include "map_scene/MapRenderManager.h"
#include "match_hud/DebugControlsUIActions.h"
#include "match_client/CameraCinematic.h"
#include "match_client/CorePlayEnums.h"
#include "match_client/ICorePlayController.h"
#include "match_client/PhaseSequencer.h"
#include "match_hud/GameUiView.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/game/GameState.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/player/Player.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/ViewType.h"

namespace Torvane::Quarn::Game::Ui {

namespace CoreGame = CommonsEntity::CoreGame;
using MatchClient::MapEventType;
using MatchClient::UnitsEventType;

namespace {

// Null is accepted here and in the helpers below, so callers can pass map objects and buttons that
// are missing.
void Show(Platform::SceneObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}
void Show(Platform::UI::Button* button, bool shown) {
  if (button != nullptr) button->Object().SetActive(shown);
}
bool Shown(const Platform::SceneObject* object) { return object != nullptr && object->ActiveSelf(); }
void Flip(Platform::SceneObject* object) {
  if (object != nullptr) object->SetActive(!object->ActiveSelf());
}

}  // namespace

RecordUiView::RecordUiView() = default;
RecordUiView::~RecordUiView() = default;

// The flag belongs to CameraCinematic, so binding the bar again does not reset it;
// ChangeCameraTracking and OnShowUiClick change it from here.
bool RecordUiView::IsScreenRecordMode() { return MatchClient::CameraCinematic::IsScreenRecordMode; }
void RecordUiView::SetScreenRecordMode(bool on) { MatchClient::CameraCinematic::IsScreenRecordMode = on; }

Core::View::ViewModel RecordUiView::SampleModel() const { return Core::View::ViewModel::Value(static_cast<GameUiView*>(nullptr)); }

void RecordUiView::FindMapObjects() {
  // One object already set is enough to skip the search, so whoever sets objects beforehand must
  // set each one that is needed.
  if (selectionTile != nullptr || unitPaths != nullptr || tileMarkers != nullptr || borders != nullptr) return;
  const auto maps = Host().FindAll<MapRender::MapRenderManager>(true);
  if (maps.empty()) return;
  const auto* map = maps.front();
  const auto object = [](auto* layer) -> Platform::SceneObject* { return layer != nullptr ? &layer->Object() : nullptr; };
  selectionTile = object(map->selectedTileIndicator);
  unitPaths = object(map->unitPathsRender);
  tileMarkers = object(map->actionsMarker);
  borders = object(map->citiesBordersRender);
}

void RecordUiView::OnBind() {
  GameUiView* hud = Model();
  corePlay = hud != nullptr ? hud->Model() : nullptr;
  views = corePlay != nullptr ? corePlay->Services().Views : nullptr;
  FindMapObjects();
  // Borders are left out: they keep whatever state they have on the map.
  for (auto* o : {unitPaths, tileMarkers, selectionTile}) Show(o, true);
  Show(hideUiButton, true);
  Show(showUiButton, false);
  Show(endTurnButton, false);
  BindClick(hideUiButton, [this] { OnHideUiClick(); });
  BindClick(showUiButton, [this] { OnShowUiClick(); });
  BindClick(endTurnButton, [this] { OnEndTurnClick(); });
  // The developer's way to the bar: offered only where the match takes developer actions.
  const bool developer = corePlay != nullptr && corePlay->CoreController != nullptr && corePlay->CoreController->AllowsDeveloperActions();
  if (openButton != nullptr) {
    openButton->Object().SetActive(developer);
    BindClick(openButton, [this] { Object().SetActive(!Object().ActiveSelf()); });
  }
  // The bar can be inactive and still be reopened, because the template places openButton beside
  // it, not under it.
  Object().SetActive(false);
}

bool RecordUiView::HudShown() const { return Model() != nullptr && Model()->Object().ActiveSelf(); }

void RecordUiView::ChangeCameraTracking() { SetScreenRecordMode(!IsScreenRecordMode()); }

void RecordUiView::ChangeUi() {
  // Read once before anything is switched, as the buttons depend on the state being left: if the
  // HUD was shown, the show and end-turn buttons appear, the hide button goes and the HUD is
  // switched off.
  const bool shown = HudShown();
  Show(showUiButton, shown);
  Show(endTurnButton, shown);
  Show(hideUiButton, !shown);
  if (Model() != nullptr) Model()->Object().SetActive(!shown);
}

void RecordUiView::FireUnitIndicators(bool show) {
  if (corePlay == nullptr || corePlay->GameState == nullptr) return;
  const auto type = show ? UnitsEventType::ShowIndicator : UnitsEventType::HideIndicator;
  for (const auto& unit : CoreGame::GameStateExtention::GetAllUnits(*corePlay->GameState)) corePlay->UnitEvents.Fire(type, unit);
}

void RecordUiView::FireCityIndicators(bool show) {
  if (corePlay == nullptr || corePlay->GameState == nullptr) return;
  const auto type = show ? MapEventType::ShowIndicator : MapEventType::HideIndicator;
  // The event carries a std::any holding a shared_ptr to the city, so a listener has to cast to
  // exactly that type.
  for (const auto& city : GetAllCities(*corePlay->GameState)) corePlay->MapEvents.Fire(type, std::any(city));
}

void RecordUiView::ChangeHpBars() {
  // Indicators are switched by events that report nothing back, so this flag is what the popup is
  // told about them.
  isShowUnitMarkers = !isShowUnitMarkers;
  FireUnitIndicators(isShowUnitMarkers);
}

void RecordUiView::ChangeCityMarkers() {
  isShowCityMarkers = !isShowCityMarkers;
  FireCityIndicators(isShowCityMarkers);
}

void RecordUiView::ChangeBorders() { Flip(borders); }

void RecordUiView::ChangeUnitMoveTiles() {
  // Each object is flipped from its own state, so the three stay in step only if they start equal;
  // OnBind turns them all on.
  for (auto* o : {tileMarkers, selectionTile, unitPaths}) Flip(o);
}

std::vector<std::shared_ptr<CoreGame::City>> RecordUiView::GetAllCities(const CoreGame::GameState& state) {
  std::vector<std::shared_ptr<CoreGame::City>> cities;
  for (const auto& [id, player] : state.Players) {
    if (player == nullptr) continue;
    for (const auto& [cityId, city] : player->Cities) cities.push_back(city);
  }
  return cities;
}

void RecordUiView::OnHideUiClick() {
  if (views == nullptr) return;
  // The states are read at the moment of the click. The first one means camera tracking, the
  // opposite of record mode, so it is passed inverted: recording on gives false.
  auto actions = std::make_shared<View::Popups::DebugControlsUIActions>(
      !IsScreenRecordMode(), HudShown(), isShowUnitMarkers, isShowCityMarkers, Shown(borders), Shown(tileMarkers),
      [this] { ChangeCameraTracking(); }, [this] { ChangeUi(); }, [this] { ChangeHpBars(); }, [this] { ChangeCityMarkers(); },
      [this] { ChangeBorders(); }, [this] { ChangeUnitMoveTiles(); });
  views->Show(Core::View::ViewType::Popup_DebugControlsUIPopup, actions, Core::View::ViewLayer::Popups, true);
}

void RecordUiView::OnShowUiClick() {
  SetScreenRecordMode(false);
  // The HUD, map objects and indicators are set on, not flipped, so a part that is already shown
  // stays shown.
  if (Model() != nullptr) Model()->Object().SetActive(true);
  for (auto* o : {unitPaths, tileMarkers, selectionTile}) Show(o, true);
  Show(hideUiButton, true);
  FireUnitIndicators(true);
  FireCityIndicators(true);
}

void RecordUiView::OnEndTurnClick() {
  if (corePlay == nullptr || corePlay->GameState == nullptr || corePlay->GameState->PhaseData == nullptr || corePlay->PhaseController == nullptr) return;
  const auto phase = corePlay->GameState->PhaseData->Phase;
  if (phase != CoreGame::PhaseBattleEnum::Planning && phase != CoreGame::PhaseBattleEnum::Gap) return;
  // Disabled until the controller calls back, so a second click cannot send another request in the
  // meantime. The callback holds its own copy of the button pointer.
  if (endTurnButton != nullptr) endTurnButton->Interactable = false;
  auto again = [button = endTurnButton] {
    if (button != nullptr) button->Interactable = true;
  };
  // The same button ends the turn or takes that back, depending on whether the turn is already
  // finished.
  if (corePlay->PhaseController->FinishedTurn.Get()) {
    corePlay->PhaseController->CancelFinishStep(again);
  } else {
    corePlay->PhaseController->FinishStep(again);
  }
}

}  // namespace Torvane::Quarn::Game::Ui
