/*
 * Turns match events into notices on one HUD layer. Toast events go into a queue keyed by tile,
 * which calls ShowToast to create each toast; the toast then removes itself. Capture markers are
 * instead rebuilt from scratch by RecalculateCaptureMarkers when a unit arrives, a capture starts
 * or is cancelled, or the selection or play state changes, and Update moves them every frame. The
 * layer owns all its children, so binding and unbinding both empty it.
 */
#include "match_hud/toasts/UnitToastsView.h"

#include "match_hud/toasts/CaptureMarkerView.h"
#include "match_hud/toasts/ToastGameAction.h"
#include "match_hud/toasts/Toasts.h"
#include "map_scene/MapCommonRenderer.h"
#include "match_client/Selection.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "room_lobby/ConnectionTracker.h"
#include "rules/cities/CityCaptureRules.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::Game::Ui {
using MatchClient::MapEventType;
using MatchClient::UnitsEventType;

void UnitToastsView::OnBind() {
  ClearChildren();
  showingCaptureToast_.clear();
  queue_.reset();
  if (!Live()) return;
  // Without a scheduler there is no queue, and toast events are dropped.
  if (auto* scheduler = Play().Services().Scheduler) {
    queue_ = std::make_unique<BubbleQueue<ToastGameActionData, Tile>>(
        *scheduler, [this](const Tile&, const ToastGameActionData& d) { return ShowToast(d); }, delayBetweenToastOnSameTile);
  }
  BindEvent(Play().ToastGameActionDataEvent, [this](const ToastGameActionData& d) {
    if (queue_) queue_->Push(d.Tile, d);
  });
  BindEnumEvent(Play().UnitEvents, [this](const UnitsEventType& type, const auto&) {
    if (type == UnitsEventType::UnitArrivedToDestination) RecalculateCaptureMarkers();
  });
  BindEnumEvent(Play().MapEvents, [this](const MapEventType& type, const std::any&) {
    if (type == MapEventType::StartedCapturingCity || type == MapEventType::CanceledCaptureCity) RecalculateCaptureMarkers();
  });
  if (Play().Selection) {
    BindEnumEvent(Play().Selection->SelectionEvents, [this](const auto&, const std::any&) { RecalculateCaptureMarkers(); });
  }
  BindHolderEventNotify(&Play().State, [this](auto&, const CorePlayState&, const CorePlayState&) { RecalculateCaptureMarkers(); });
}

void UnitToastsView::OnUnbind() {
  // The queue's callback uses this view, so the queue goes before the children it would add to.
  queue_.reset();
  ClearChildren();
  showingCaptureToast_.clear();
}

void UnitToastsView::ClearChildren() {
  auto& t = GetTransform();
  // Goes from the last child to the first, so the remaining indices stay valid even if a destroyed
  // child leaves the list at once.
  for (int i = t.ChildCount() - 1; i >= 0; --i) Host().Destroy(t.GetChild(i).Object());
}

// Tells the queue whether a toast was made; an instance lacking the toast component is destroyed
// again rather than left on the layer.
bool UnitToastsView::ShowToast(const ToastGameActionData& data) {
  if (toastsView.empty()) return false;
  auto& made = Common::Quarn::Generic::ItemTemplates().Instantiate(toastsView, &GetTransform());
  auto* toast = made.GetComponent<ToastGameAction>();
  if (toast == nullptr) {
    Host().Destroy(made);
    return false;
  }
  // Both must be set before Bind, because binding subscribes to map scrolling through corePlay and
  // places the toast through mapDimension.
  toast->corePlay = Model();
  toast->mapDimension = mapDimension;
  // The toast gets its own copy, since it outlives the reference passed in.
  toast->Bind(std::make_shared<ToastGameActionData>(data));
  return true;
}

// Needs the planning phase and a unit that neither moved nor was born this round, before the
// capture rules are asked. The selected unit gets no marker, which is why selection events trigger
// a recalculation.
bool UnitToastsView::MayCapture(const CommonsEntity::CoreGame::Unit& unit) const {
  const auto& state = *Play().GameState;
  if (state.PhaseData->Phase != MatchClient::CorePlay::PhaseBattleEnum::Planning) return false;
  if (unit.RoundData && (unit.RoundData->IsMoved || unit.RoundData->IsBorn)) return false;
  if (Play().Selection) {
    const auto& selected = Play().Selection->SelectedUnit.Get();
    if (selected && selected->Id == unit.Id) return false;
  }
  return CoreGameLogic::CoreRules::Cities::CityCaptureRules::IsAllowCapture(state, unit);
}

void UnitToastsView::RecalculateCaptureMarkers() {
  for (auto& [tile, marker] : showingCaptureToast_) {
    if (auto* o = marker.Get()) Host().Destroy(*o);
  }
  // Clearing comes before the early return, so a view that is no longer live or has no marker
  // template ends up with no markers.
  showingCaptureToast_.clear();
  if (!Live() || toastsCaptureView.empty()) return;
  for (const auto& [id, unit] : Play().UserPlayer().Units) {
    if (!unit || !MayCapture(*unit)) continue;
    const Tile tile = unit->Position;
    // One marker per tile, even if several units there qualify.
    if (showingCaptureToast_.contains(tile)) continue;
    auto& marker = Common::Quarn::Generic::ItemTemplates().Instantiate(toastsCaptureView, &GetTransform());
    marker.GetTransform().SetLocalScale({1, 1, 1});
    if (auto* view = marker.GetComponent<CaptureMarkerView>()) view->Bind(tile);
    // Without a camera or map the marker starts at (0, 0); Update puts it right once both exist.
    const auto at = TileScreenPoint(Host(), mapDimension, tile).value_or(Platform::Vector2{0, 0});
    marker.GetTransform().SetPosition({at.x, at.y, 0});
    showingCaptureToast_.emplace(tile, &marker);
  }
}

// Null both when the tile has no marker and when the marker's object is already gone.
Platform::SceneObject* UnitToastsView::CaptureMarkerAt(const Tile& tile) const {
  const auto it = showingCaptureToast_.find(tile);
  return it == showingCaptureToast_.end() ? nullptr : it->second.Get();
}

void UnitToastsView::Update() {
  // The markers follow their tiles as the camera moves.
  for (auto& [tile, marker] : showingCaptureToast_) {
    auto* o = marker.Get();
    // An object destroyed elsewhere leaves an empty reference, which stays in the map until the
    // next recalculation.
    if (o == nullptr) continue;
    const auto at = TileScreenPoint(Host(), mapDimension, tile).value_or(Platform::Vector2{0, 0});
    o->GetTransform().SetPosition({at.x, at.y, 0});
  }
}

}  // namespace Torvane::Quarn::Game::Ui
