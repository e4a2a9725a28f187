#pragma once
// The scripted flights of the match's camera queue (MatchClient::CameraCinematic) on the map's
// camera rig: each flight glides the rig to look at its tile over the flight's time with its
// ease, zooms when the flight asks for it, and reports its arrival when done (a flight of no time
// places the rig at once and arrives on the next frame). A zoom level is a share of the rig's
// zoom range (0 farthest, 1 closest; ZoomConfig::ZoomAtLevel). Bound for the match's length; unbound, the queue goes back
// to arriving at once.
//
// Besides the flights it zooms the rig back on its own (linear, beside any flight): to the default
// level after a shot, a wild swing or a melee battle, and, from the second turn on, to the zoom
// the player left at the end of the last planning phase when the next one begins (only once a
// planning phase has ended since the bind: a match resumed in a later turn keeps its start view). A zoom-back to
// within 0.01 of the current level, or in the screen-record mode, does nothing.
//
// It also brings the rig back to where the player left it: the rig's place at the end of a
// planning phase is kept, and from the second turn on, when the next planning phase begins (again
// once one has ended since the bind), the rig returns there over `defaultMoveTime` once the queue has run empty (the playback's flights
// come first), provided the match is still in its planning phase then.
//
// Flights set the rig's pivot directly: they are not the player's moves. While the queue plays or
// the rig returns, the player's camera input is off (`IsAnimation`).
#include <functional>
#include <optional>

#include "map_scene/MapCommonRenderer.h"
#include "match_client/CameraCinematic.h"
#include "match_client/Subscriptions.h"
#include "platform/Component.h"
#include "platform/Vector3.h"

namespace Torvane::Quarn::Game::MapRender {

class CameraNavigation;

class CinematicCamera final : public Platform::Component, public MatchClient::ICinematicCamera {
 public:
  // Where the rig's pivot stands from the tile it looks at (the rig looks down at an angle):
  // taken from the rig when a flight starts, so the tile comes to the middle of the view at
  // whatever zoom the rig has.
  float lookOffsetZ = 10;
  // Duration of the return to the player's place, in seconds.
  static constexpr float defaultMoveTime = 1.0f;

  void Bind(CorePlay& play, MapDimension& dimension, CameraNavigation& rig);
  void Unbind();
  // Destroyed still bound (its screen taken down with a match on it): the match's flights no
  // longer come to it, and the rig it may outlive is not touched.
  void OnDestroy() override;
  void Fly(const MatchClient::CameraCinematicItem& item, std::function<void()> arrived) override;
  void Update() override;
  bool Flying() const { return arrived_ != nullptr; }
  // The queue is playing (a flight, a pause between flights, flights waiting) or the rig is
  // returning, or due to return, to the player's place.
  bool IsAnimation() const;
  bool Returning() const { return returning_.has_value(); }
  // The pivot's place when the last planning phase ended (the place at bind until then).
  Vector3 LastPlanningPosition() const { return lastPlanningPosition_; }
  bool ZoomingBack() const { return back_.has_value(); }
  // Starts a zoom-back to `level` (a share of the zoom range) over `time` seconds.
  void ZoomBack(float level, float time);
  // The rig's zoom as a share of its zoom range.
  float ZoomLevel() const;
  // The rig's zoom level when the last planning phase ended (1 until then).
  float LastPlanningZoomLevel() const { return lastPlanningZoom_; }

 private:
  CorePlay* play_ = nullptr;
  MapDimension* dimension_ = nullptr;
  CameraNavigation* rig_ = nullptr;
  Vector3 from_{}, to_{};
  float time_ = 0, elapsed_ = 0;
  MatchClient::CameraEase ease_ = MatchClient::CameraEase::InOutCubic;
  std::optional<float> zoomFrom_, zoomTo_;
  float zoomTime_ = 0;
  std::function<void()> arrived_;
  struct Back {
    float from, to, time, elapsed;
  };
  std::optional<Back> back_;
  float lastPlanningZoom_ = 1;
  Vector3 lastPlanningPosition_{};
  // A planning phase has ended since the bind.
  bool planningLeft_ = false;
  // A return to the player's place is due once the queue has run empty.
  bool returnDue_ = false;
  struct Return {
    Vector3 from, to;
    float elapsed;
  };
  std::optional<Return> returning_;
  void UpdateReturn();
  MatchClient::Subscriptions subs_;
  void OnStateChange(MatchClient::CorePlayState now, MatchClient::CorePlayState before);
  bool PastFirstTurn() const;
};

}  // namespace Torvane::Quarn::Game::MapRender
