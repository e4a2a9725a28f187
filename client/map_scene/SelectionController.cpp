/*
 * Follows the pointer from press to release and decides on release whether the pair was a tap.
 * Bind has to run first, since Update does nothing while the match pointer is null. A press
 * reports the tile under it at once, before it is known to be a tap; the release then hands the
 * tile under its own position to the callback or toggles the match's selected tile.
 */
#include "map_scene/SelectionController.h"

#include <cmath>

#include "map_scene/MapInputShared.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/Selection.h"
#include "platform/Engine.h"
#include "platform/Input.h"

namespace Torvane::Quarn::Game::MapRender {

using MatchClient::CorePlayState;
using Platform::Vector2;

void SelectionController::Bind(CorePlay& play, MapDimension& dimension, CameraNavigation& camera) {
  play_ = &play;
  dimension_ = &dimension;
  camera_ = &camera;
  // The limit is kept in pixels but follows the finger's real travel: 0.09 at 400 dpi is 36
  // pixels. A screen that reports no dpi is taken as 225, which gives 20.25.
  const float dpi = Host().GetScreen().Dpi;
  touchThreshold_ = touchThresholdDpx * (dpi > 0 ? dpi : 225);
}

bool SelectionController::IsStateAllowSelection() const {
  const auto s = play_->State.Get();
  return s == CorePlayState::PlaningPhase || s == CorePlayState::GapPhase;
}

bool SelectionController::IsStepFinish() const {
  return play_->PhaseController != nullptr && play_->PhaseController->FinishedTurn.Get();
}

void SelectionController::Update() {
  if (play_ == nullptr || play_->Loading.Get()) return;
  if (const auto* views = ViewsOf(*play_); views != nullptr && (views->IsShownLoading() || views->IsShownPopup())) return;
  if (!IsStateAllowSelection() || IsStepFinish() || OverUi(Host())) return;
  const auto& input = Host().GetInput();
  if (input.GetButtonDown(0)) {
    startTouchPos_ = input.PointerPosition();
    isBeginTouch_ = true;
    play_->MapEvents.Fire(MapEventType::SelectTile, std::any(camera_->CalculateTileForPoint(startTouchPos_)));
  }
  // The flag drops a release whose press was not seen here, such as one that began over the
  // interface.
  if (input.GetButtonUp(0) && isBeginTouch_) {
    isBeginTouch_ = false;
    const Vector2 d = input.PointerPosition() - startTouchPos_;
    if (std::sqrt(d.x * d.x + d.y * d.y) < touchThreshold_) {
      const Tile tile = camera_->CalculateTileForPoint(input.PointerPosition());
      if (OnTap) {
        OnTap(tile);
      } else {
        SwitchTileSelections(tile);
      }
    }
  }
}

void SelectionController::SwitchTileSelections(const Tile& tile) {
  if (play_ == nullptr || play_->Selection == nullptr) return;
  // A tutorial step that awaits another tile (or a HUD object) holds the selection where it is.
  if (const auto* scenario = play_->Services().Scenario; scenario != nullptr && scenario->IsBlockTileByTutorial(tile)) return;
  auto& selected = play_->Selection->SelectedTile;
  selected.Set(selected.Get() == tile ? Tile::None : tile);
}

}  // namespace Torvane::Quarn::Game::MapRender
