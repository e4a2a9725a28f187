/*
 * Keeps one emblem per tile of a running melee and ends it when the fight is over. Melee events
 * create an emblem or switch its state, while destroyed units and the start of the Planning phase
 * lead to a recount of the units on marked tiles. Ending takes two steps: the view shrinks first,
 * then calls back into the controller, which destroys the object and drops its entry. The tile is
 * the link between the two, as key in markers_ and as the view's stored position.
 */
#include "map_scene/BattleLockMarkersController.h"

#include <vector>

#include "map_scene/ActionMarkersShared.h"
#include "map_scene/MapKit.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/unit/Unit.h"
#include "platform/Engine.h"
#include "platform_tween/Tween.h"
#include "platform_tween/Tweens.h"

namespace Torvane::Quarn::Game::MapRender {

using CommonsEntity::CoreGame::GameStateExtention;
using CommonsEntity::CoreGame::Unit;
using MatchClient::UnitsEventType;
using Platform::SceneObject;

void BattleLockMarkerView::SetTrigger(const std::string& trigger) {
  // End is final: later triggers are ignored, so a second end request cannot start another shrink.
  if (state_ == State::End) return;  // the end runs to its close
  auto& t = GetTransform();
  if (trigger == "FromFightToIdle") {
    state_ = State::Idle;
  } else if (trigger == "FromIdleToFight") {
    state_ = State::Fight;
  } else if (trigger == "FromAnyToEnd") {
    state_ = State::End;
    restScale_ = t.LocalScale().x;
    // The callback holds an object reference, not this: the marker can be removed, for instance by
    // an unbind, while the shrink is still running.
    Platform::ObjectRef<SceneObject> self(Object());
    Platform::Tweening::Tweens::ScaleTo(t, 0.0f, endDuration)->OnComplete([self] {
      if (SceneObject* o = LiveObject(self)) o->GetComponent<BattleLockMarkerView>()->AnimationEnd();
    });
  }
}

void BattleLockMarkerView::AnimationEnd() {
  // This call removes the marker the view belongs to, so no member may be used after it.
  if (controller_ != nullptr) controller_->AnimationEnd(position_);
}

void BattleLockMarkersController::OnBind() {
  RemoveAllMarkers();
  Subs().Add(Play().MapEvents, [this](const MapEventType& type, const std::any& payload) { OnMapEventType(type, payload); });
  Subs().Add(Play().UnitEvents, [this](const UnitsEventType& type, const std::shared_ptr<Unit>& unit) {
    // With two units on the tile the battle can go on; a count of one or none ends the emblem.
    if (type == UnitsEventType::DestroyUnit && unit != nullptr && MarkerAt(unit->Position) != nullptr &&
        IsOneOrNoUnitPresentOnTile(unit->Position)) {
      FinishShowingMarker(unit->Position);
    }
  });
  Subs().Add(Play().FinishedDrawUIState, [this](const CommonsEntity::CoreGame::PhaseBattleEnum& phase) {
    if (phase != CommonsEntity::CoreGame::PhaseBattleEnum::Planning) return;
    // The tiles are copied first, so a marker erased during the sweep cannot disturb the walk over
    // markers_.
    std::vector<Tile> marked;
    for (const auto& [tile, marker] : markers_) marked.push_back(tile);
    for (auto it = marked.rbegin(); it != marked.rend(); ++it) {
      if (IsOneOrNoUnitPresentOnTile(*it)) FinishShowingMarker(*it);
    }
  });
}

void BattleLockMarkersController::OnUnbind() { RemoveAllMarkers(); }

void BattleLockMarkersController::OnMapEventType(MapEventType type, const std::any& payload) {
  // The type is tested before the cast because other map events may carry other payloads.
  if (type != MapEventType::StartMeleeBattle && type != MapEventType::FinishMeleeBattle) return;
  const Tile tile = std::any_cast<Tile>(payload);  // anything else is the caller's fault: bad_any_cast
  BattleLockMarkerView* view = MarkerAt(tile);
  if (type == MapEventType::StartMeleeBattle) {
    if (view != nullptr) {
      view->SetTrigger("FromIdleToFight");
    } else {
      InitMarker(tile);
      // A new view begins in Fight and is sent to Idle at once; a further start on the same tile
      // takes the branch above and returns it to Fight.
      MarkerAt(tile)->SetTrigger("FromFightToIdle");
    }
    return;
  }
  if (view == nullptr) return;
  if (IsOneOrNoUnitPresentOnTile(tile)) {
    FinishShowingMarker(tile);
  } else {
    view->SetTrigger("FromFightToIdle");
  }
}

void BattleLockMarkersController::InitMarker(const Tile& tile) {
  const Vector3 at = Dimension().GetTilePosition(tile.X, tile.Y) + Vector3{0, markerShiftY, 0};
  SceneObject& object = Place(MapKit::Marker(MarkerKind::BattleLock), "BattleLockMarker_" + tile.ToString(), at);
  // The emblem changes size at its end: drawn on its own rather than merged with the ground.
  object.GetComponent<Platform::Render::MeshRenderer>()->Static = false;
  auto& view = object.AddComponent<BattleLockMarkerView>();
  view.SetController(this);
  view.SetPosition(tile);
  // The entry must exist before OnMapEventType looks the new view up through MarkerAt.
  markers_[tile] = Platform::ObjectRef<SceneObject>(object);
}

void BattleLockMarkersController::FinishShowingMarker(const Tile& tile) {
  if (BattleLockMarkerView* view = MarkerAt(tile)) view->SetTrigger("FromAnyToEnd");
}

void BattleLockMarkersController::AnimationEnd(const Tile& tile) { RemoveMarker(tile); }

void BattleLockMarkersController::RemoveMarker(const Tile& tile) {
  auto it = markers_.find(tile);
  if (it == markers_.end()) return;
  DestroyNow(it->second);
  markers_.erase(it);
}

void BattleLockMarkersController::RemoveAllMarkers() {
  for (auto& [tile, marker] : markers_) DestroyNow(marker);
  markers_.clear();
}

bool BattleLockMarkersController::IsOneOrNoUnitPresentOnTile(const Tile& tile) const {
  // Without a game state the tile counts as deserted, so a marker there is ended rather than kept.
  return Play().GameState == nullptr || GameStateExtention::GetUnitsInTile(*Play().GameState, tile).size() <= 1;
}

BattleLockMarkerView* BattleLockMarkersController::MarkerAt(const Tile& tile) const {
  return ViewAt<BattleLockMarkerView>(markers_, tile);
}

int BattleLockMarkersController::Count() const { return LiveCount(markers_); }

}  // namespace Torvane::Quarn::Game::MapRender
