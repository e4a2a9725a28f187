/*
 * Moves the camera rig by script, through three motions that Update advances by the frame time: a
 * zoom-back, a return to the player's place and a flight. They run in that order and write
 * straight to the rig, so when a zoom-back and a zooming flight overlap, the flight's zoom is
 * written last and stands. Bind subscribes to the match's state and events, which start zoom-backs
 * and returns, while Fly starts a flight and keeps the callback that reports its arrival. Unbind
 * drops whatever is under way, and the null rig then turns the remaining calls into no-ops.
 */
#include "map_scene/CinematicCamera.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "map_scene/CameraNavigation.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/game/TurnInfoEntity.h"
#include "platform/Engine.h"
#include "platform_tween/Ease.h"

namespace Torvane::Quarn::Game::MapRender {

using MatchClient::CameraCinematic;
using MatchClient::CameraEase;
using MatchClient::CorePlayState;
using MatchClient::MapEventType;
using MatchClient::UnitsEventType;
namespace Tweening = Platform::Tweening;

// Starts from a clean slate, so it can follow an earlier bind: the old subscriptions go before new
// ones are added, or each event would be handled twice. A flight still under way is dropped
// without its arrival being called.
void CinematicCamera::Bind(CorePlay& play, MapDimension& dimension, CameraNavigation& rig) {
  play_ = &play;
  dimension_ = &dimension;
  rig_ = &rig;
  arrived_ = nullptr;
  back_.reset();
  returning_.reset();
  returnDue_ = false;
  lastPlanningZoom_ = 1;
  lastPlanningPosition_ = rig.GetTransform().Position();
  planningLeft_ = false;
  rig.cinematic = this;
  subs_.Clear();
  play.CameraCinematic->AttachCamera(this);
  subs_.Add(play.State, [this](auto&, const CorePlayState& now, const CorePlayState& before) { OnStateChange(now, before); });
  subs_.Add(play.MapEvents, [this](const MapEventType& type, const std::any&) {
    if (type == MapEventType::FinishMeleeBattle) ZoomBack(CameraCinematic::ZOOM_DEFAULT, CameraCinematic::ZOOM_TIME_BACK);
  });
  subs_.Add(play.UnitEvents, [this](const UnitsEventType& type, const auto&) {
    if (type == UnitsEventType::RangeAttack || type == UnitsEventType::WildSwing) {
      ZoomBack(CameraCinematic::ZOOM_DEFAULT, CameraCinematic::ZOOM_TIME_BACK);
    }
  });
}

// Compares with the round the match began on, not with 1: a match that began on round 5 is in its
// first turn at 5 and past it at 6. Missing state counts as not past.
bool CinematicCamera::PastFirstTurn() const {
  const auto* state = play_ != nullptr ? play_->GameState.get() : nullptr;
  return state != nullptr && state->TurnInfo != nullptr && state->GameInfo != nullptr &&
         state->TurnInfo->TurnNumber > state->GameInfo->RoundOnBeginGame;
}

bool CinematicCamera::IsAnimation() const {
  // A due return starts as the queue runs empty: the player's input stays off until it is done.
  if (returning_ || returnDue_) return true;
  return play_ != nullptr && play_->CameraCinematic != nullptr && play_->CameraCinematic->IsBusy();
}

void CinematicCamera::OnStateChange(CorePlayState now, CorePlayState before) {
  if (rig_ == nullptr) return;
  if (before == CorePlayState::PlaningPhase && now != CorePlayState::PlaningPhase) {
    // Zoom and place are read on the way out of planning, before the playback's flights move the
    // rig. A return still running or due is cancelled here so that it cannot compete with those
    // flights.
    lastPlanningZoom_ = ZoomLevel();
    lastPlanningPosition_ = rig_->GetTransform().Position();
    planningLeft_ = true;
    returnDue_ = false;
    returning_.reset();
  }
  // Only to a place and zoom the player left in this match's view: a match bound in a later
  // turn (a resumed one) keeps the rig's start until a planning phase of its own has ended.
  if (now == CorePlayState::PlaningPhase && before != CorePlayState::PlaningPhase && PastFirstTurn() && planningLeft_) {
    // The zoom starts back at once, while the place waits in returnDue_ until the queue is no
    // longer busy.
    ZoomBack(lastPlanningZoom_, CameraCinematic::ZOOM_TIME_BACK_ON_PLANNING);
    returnDue_ = true;
  }
}

// Runs in two stages: a due return becomes an active one once the queue is idle, then moves in
// that same frame. The due flag is cleared even if the phase check fails, so a missed return is
// not retried. The caller makes sure that play_ and rig_ are set.
void CinematicCamera::UpdateReturn() {
  if (returnDue_ && !play_->CameraCinematic->IsBusy()) {
    returnDue_ = false;
    // Only while the match is in its planning phase: a later phase's playback owns the camera.
    const auto* state = play_->GameState.get();
    if (state != nullptr && state->PhaseData != nullptr && state->PhaseData->Phase == CommonsEntity::CoreGame::PhaseBattleEnum::Planning) {
      returning_ = Return{rig_->GetTransform().Position(), lastPlanningPosition_, 0};
    }
  }
  if (!returning_) return;
  returning_->elapsed += Host().DeltaTime();
  // The clamp ends the move exactly on the target after a long frame. Half a second into a
  // one-second return, t is 0.5 and OutQuad gives 0.75, so three quarters of the way is done.
  const float t = std::min(returning_->elapsed / defaultMoveTime, 1.0f);
  const float k = Tweening::Evaluate(Tweening::Ease::OutQuad, t);
  rig_->PlacePivot(returning_->from.x + (returning_->to.x - returning_->from.x) * k,
                   returning_->from.z + (returning_->to.z - returning_->from.z) * k);
  if (t >= 1.0f) returning_.reset();
}

float CinematicCamera::ZoomLevel() const {
  if (rig_ == nullptr) return 0;
  return rig_->GetActiveZoomConfig().LevelOfZoom(rig_->GetZoom());
}

void CinematicCamera::ZoomBack(float level, float time) {
  if (rig_ == nullptr || CameraCinematic::IsScreenRecordMode) return;
  const float from = ZoomLevel();
  if (std::abs(from - level) < 0.01f) return;
  // Starting from the level measured now lets a new zoom-back replace a running one without a
  // jump. The lower bound on the time keeps Update from dividing by zero.
  back_ = Back{from, level, std::max(time, 1e-3f), 0};
}

// The rig's link is cleared only if it still points here, since another camera may have bound to
// the rig since. A pending arrival is discarded, not called.
void CinematicCamera::Unbind() {
  if (play_ != nullptr) play_->CameraCinematic->DetachCamera(this);
  if (rig_ != nullptr && rig_->cinematic == this) rig_->cinematic = nullptr;
  play_ = nullptr;
  rig_ = nullptr;
  returning_.reset();
  returnDue_ = false;
  arrived_ = nullptr;
  back_.reset();
  subs_.Clear();
}

// The rig, destroyed in the same frame, is freed only after every OnDestroy has run.
void CinematicCamera::OnDestroy() { Unbind(); }

void CinematicCamera::Fly(const MatchClient::CameraCinematicItem& item, std::function<void()> arrived) {
  if (rig_ == nullptr) {
    arrived();
    return;
  }
  from_ = rig_->GetTransform().Position();
  // With the pivot at z 20 and the view's centre at z 30 the offset is -10, so a tile at z 50
  // sends the pivot to 40. A result that is not finite leaves the previous offset in use.
  const float offset = from_.z - rig_->ViewCentreOnGround().z;
  if (std::isfinite(offset)) lookOffsetZ = offset;
  const auto& tile = item.DestinationTile;
  to_ = {dimension_->GetTilePosX(tile.X), from_.y, dimension_->GetTilePosY(tile.Y) + lookOffsetZ};
  time_ = std::max(item.Time, 0.0f);
  elapsed_ = 0;
  ease_ = item.Ease;
  zoomFrom_.reset();
  zoomTo_.reset();
  // A flight of no time never zooms, even if its item asks for it.
  if (item.IsNeedZoom() && time_ > 0) {
    const ZoomConfig& c = rig_->GetActiveZoomConfig();
    zoomFrom_ = rig_->GetZoom();
    zoomTo_ = c.ZoomAtLevel(std::clamp(*item.Zoom, 0.0f, 1.0f));
    zoomTime_ = std::max(*item.ZoomTime, 1e-3f);
  }
  arrived_ = std::move(arrived);
  // A flight starts from where the rig is: a return under way gives way to it.
  returning_.reset();
  if (time_ == 0) rig_->PlacePivot(to_.x, to_.z);
}

void CinematicCamera::Update() {
  if (back_ && rig_ != nullptr) {
    back_->elapsed += Host().DeltaTime();
    const float k = std::min(back_->elapsed / back_->time, 1.0f);
    const ZoomConfig& c = rig_->GetActiveZoomConfig();
    // The blend is over the level, not the zoom: in a range of 0.4 to 10, halfway from level 0 to
    // 1 is zoom 2, the geometric middle.
    const float zoom = c.ZoomAtLevel(back_->from + (back_->to - back_->from) * k);
    // The second argument is the factor from the current zoom to the new one, as in ZoomCamera:
    // going from 2 to 3 passes 1.5.
    rig_->SetZoom(zoom, zoom / std::max(rig_->GetZoom(), 1e-3f));
    if (k >= 1.0f) back_.reset();
  }
  if (rig_ != nullptr && play_ != nullptr) UpdateReturn();
  if (!arrived_ || rig_ == nullptr) return;
  elapsed_ += Host().DeltaTime();
  const float t = time_ > 0 ? std::min(elapsed_ / time_, 1.0f) : 1.0f;
  const float k = Tweening::Evaluate(ease_ == CameraEase::OutQuad ? Tweening::Ease::OutQuad : Tweening::Ease::InOutCubic, t);
  rig_->PlacePivot(from_.x + (to_.x - from_.x) * k, from_.z + (to_.z - from_.z) * k);
  if (zoomTo_) {
    const float z = std::min(elapsed_ / zoomTime_, 1.0f);
    const float zoom = *zoomFrom_ + (*zoomTo_ - *zoomFrom_) * Tweening::Evaluate(Tweening::Ease::InOutCubic, z);
    rig_->SetZoom(zoom, zoom / std::max(rig_->GetZoom(), 1e-3f));
  }
  // The flight lasts as long as the longer of its move and its zoom. With a move of 1 second and a
  // zoom of 2, the pivot rests on the target for the last second.
  if (t < 1.0f || (zoomTo_ && elapsed_ < zoomTime_)) return;
  // The callback is moved out and the member cleared before the call, because the callback may
  // start the next flight through Fly. Clearing afterwards would erase that flight's own arrival.
  auto arrived = std::move(arrived_);
  arrived_ = nullptr;
  arrived();
}

}  // namespace Torvane::Quarn::Game::MapRender
