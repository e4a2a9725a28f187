/*
 * Moves the camera rig to a tile over time and then reports the arrival once. Bind registers this
 * object as the play's camera, Fly records the start, target and timing, and Update moves the rig
 * a step per call until both glide and zoom are done. A non-empty arrived_ is what marks a flight
 * in progress.
 */
#include "map_scene/CinematicCamera.h"

#include <algorithm>

#include "map_scene/MapInteraction.h"
#include "platform/Engine.h"
#include "platform_tween/Ease.h"

namespace Torvane::Quarn::Game::MapRender {

using MatchClient::CameraEase;
namespace Tweening = Platform::Tweening;

void CinematicCamera::Bind(CorePlay& play, MapDimension& dimension, CameraNavigation& rig) {
  play_ = &play;
  dimension_ = &dimension;
  rig_ = &rig;
  arrived_ = nullptr;
  play.CameraCinematic->AttachCamera(this);
}

void CinematicCamera::Unbind() {
  if (play_ != nullptr) play_->CameraCinematic->AttachCamera(nullptr);
  play_ = nullptr;
  rig_ = nullptr;
  arrived_ = nullptr;
}

void CinematicCamera::Fly(const MatchClient::CameraCinematicItem& item, std::function<void()> arrived) {
  // With no rig bound the arrival is reported at once, so a caller waiting for it can go on.
  if (rig_ == nullptr) {
    arrived();
    return;
  }
  from_ = rig_->GetTransform().Position();
  const auto& tile = item.DestinationTile;
  to_ = {dimension_->GetTilePosX(tile.X), from_.y, dimension_->GetTilePosY(tile.Y) + lookOffsetZ};
  time_ = std::max(item.Time, 0.0f);
  elapsed_ = 0;
  ease_ = item.Ease;
  zoomFrom_.reset();
  zoomTo_.reset();
  if (item.IsNeedZoom() && time_ > 0) {
    const ZoomConfig& c = rig_->GetActiveZoomConfig();
    zoomFrom_ = rig_->GetZoom();
    // The item's zoom is a fraction of the configured range: 0.5 between 10 and 30 gives 20.
    zoomTo_ = c.MinZoom + (c.MaxZoom - c.MinZoom) * std::clamp(*item.Zoom, 0.0f, 1.0f);
    zoomTime_ = std::max(*item.ZoomTime, 1e-3f);
  }
  arrived_ = std::move(arrived);
  // A flight without duration is placed here, but its arrival still comes from the next Update,
  // where t is 1.
  if (time_ == 0) rig_->MoveCameraToPoint(to_.x, to_.z);
}

void CinematicCamera::Update() {
  if (!arrived_ || rig_ == nullptr) return;
  elapsed_ += Host().DeltaTime();
  const float t = time_ > 0 ? std::min(elapsed_ / time_, 1.0f) : 1.0f;
  const float k = Tweening::Evaluate(ease_ == CameraEase::OutQuad ? Tweening::Ease::OutQuad : Tweening::Ease::InOutCubic, t);
  rig_->MoveCameraToPoint(from_.x + (to_.x - from_.x) * k, from_.z + (to_.z - from_.z) * k);
  if (zoomTo_) {
    const float z = std::min(elapsed_ / zoomTime_, 1.0f);
    const float zoom = *zoomFrom_ + (*zoomTo_ - *zoomFrom_) * Tweening::Evaluate(Tweening::Ease::InOutCubic, z);
    rig_->SetZoom(zoom, zoom / std::max(rig_->GetZoom(), 1e-3f));
  }
  // The zoom may outlast the glide: with a glide of 0.3 s and a zoom of 0.5 s, the arrival waits
  // for 0.5 s.
  if (t < 1.0f || (zoomTo_ && elapsed_ < zoomTime_)) return;
  // The member is emptied before the call because the callback may start the next flight; clearing
  // it afterwards would wipe that flight's callback.
  auto arrived = std::move(arrived_);
  arrived_ = nullptr;
  arrived();
}

}  // namespace Torvane::Quarn::Game::MapRender
