#pragma once
// The camera rig: drag to scroll, wheel and pinch to zoom, a glide after a drag, a spring back
// into the comfortable zoom range, scripted moves to a point.
#include <cstdint>
#include <functional>
#include <optional>

#include "map_scene/MapCommonRenderer.h"
#include "platform/Camera.h"
#include "platform/Vector2.h"

namespace Torvane::Quarn::Game::MapRender {

class CinematicCamera;

struct ZoomConfig {
  float MinZoom = 0.5f, MaxZoom = 30;
  float ZoomWithWheelStep = 0.05f;
  float BounceZoomZone = 0.3f;
  float BounceZoomStrength = 0.01f;
  float MaxZoomRotation = 30, MinZoomRotation = 48;

  // Scripted moves name a zoom as a share of the range (0 the farthest, 1 the closest), spread
  // evenly over the camera's distance: each tenth brings it closer by the same factor, so the
  // middle is the geometric mean of the ends (a linear spread with a wide range would put the
  // middle almost at the closest end). A range with no positive lower end is spread linearly.
  float ZoomAtLevel(float level) const;
  float LevelOfZoom(float zoom) const;
};

// The zoom range of the match scene: from a whole large board (0.4) to one unit's model (10,
// five times closer than the start at 2, the range's geometric middle). The spring keeps a
// pinch within 0.05 of either end: a wider margin would hold the view off the whole board.
inline ZoomConfig MatchSceneZoom() {
  ZoomConfig c;
  c.MinZoom = 0.4f;
  c.MaxZoom = 10;
  c.BounceZoomZone = 0.05f;
  return c;
}

enum class CameraEventType : std::int32_t { StartedMove = 0, Move = 1, MoveWithInertia = 2, Zoom = 3, EndMove = 4, EndZoom = 5, StopInertia = 6 };

// The rig: this component's object is the pivot that scrolling moves; the camera hangs below it
// at `startCameraPos` and moves along the line to the pivot as it zooms, while the pivot pitches
// from MinZoomRotation (far) to MaxZoomRotation (close). It drives the engine's main camera.
class CameraNavigation final : public Platform::Component {
 public:
  ZoomConfig portraitZoomConfig = MatchSceneZoom(), landscapeZoomConfig = MatchSceneZoom();
  float BounceOffset = 0.05f;
  float BounceStrength = 6;
  float InertiaFading = 0.95f;
  float MinimalInertia = 0.05f;
  float InertiaFactor = 3;
  // The start: zoom 2 (a sixth of the way into the range), 56 units from the pivot, where a
  // tile is about 120 pixels across on a 720-pixel-high screen and the units read apart.
  float StartZoomKof = 1.0f / 6;
  Vector3 startCameraPos{-0.2f, -0.7f, -56};
  float FieldOfView = 30;
  // Pinches whose previous finger distance on the map is below this are skipped: the zoom step
  // would divide by (nearly) zero.
  static constexpr float MinPinchDistance = 1e-3f;

  void Bind(CorePlay& play, MapDimension& dimension);
  void Unbind();
  void Update() override;
  void LateUpdate() override;

  const ZoomConfig& GetActiveZoomConfig() const;
  float GetZoom() const { return zoom_; }
  void SetZoom(float zoom, float step);
  void ZoomCamera(float factor) { SetZoom(zoom_ * factor, factor); }
  void MoveCamera(Vector3 translation, bool allowInertia);
  void MoveCameraToPoint(float x, float z);
  // A scripted move's step: the pivot to (x, its height, z) at once. It is not the player's
  // move (no camera events, no map-edge rule); the HUD's views over tiles hear the shift.
  void PlacePivot(float x, float z);
  // Whether the player's input is off this frame: a popup is shown, no match is playing, the
  // pointer is over the interface, or a scripted camera move runs.
  bool InputHeld() const;
  // The scripted moves whose run holds the player's input (set by the scripted camera).
  const CinematicCamera* cinematic = nullptr;
  // The pinch step of two fingers: their distance on the map now over before; nothing when the
  // earlier distance is (nearly) zero.
  static std::optional<float> PinchStep(Vector3 a, Vector3 b, Vector3 previousA, Vector3 previousB);
  // Where the camera's ray through a screen point meets the map plane (the ray's origin when
  // it runs parallel to it).
  Vector3 GetPointWorldPosition(Platform::Vector2 screen) const;
  // Where the middle of the view meets the ground plane (the pivot's place when the camera looks
  // level with the ground).
  Vector3 ViewCentreOnGround() const;
  // The tile under a screen point as drawn: the first whose raised top (hills and mountains
  // included) the camera's ray meets; Tile::None off the map.
  Tile CalculateTileForPoint(Platform::Vector2 screen) const;
  // The rig's camera as the engine draws it (the main camera follows it after the late update).
  Platform::Camera CurrentCamera() const;
  // The camera events in order (a test hook and the HUD's bubbles listen here).
  std::function<void(CameraEventType, Vector3)> OnCameraEvent;

 private:
  void Report(CameraEventType type, Vector3 v = {});
  Platform::Transform& CameraTransform() const;
  void Pinch();
  CorePlay* play_ = nullptr;
  MapDimension* dimension_ = nullptr;
  Platform::ObjectRef<Platform::SceneObject> camera_;
  float zoom_ = 1;
  bool moving_ = false;
  // The press of the primary button was taken by the map (not by the interface or a popup):
  // only such a press drags.
  bool pressOnMap_ = false;
  bool zooming_ = false;
  // Glide after a drag.
  Vector3 velocity_{};
  bool inertiaOn_ = false;
  bool shifted_ = false;
  // Zoom spring.
  bool rollbackOn_ = false;
  float zoomTo_ = 0;
};

}  // namespace Torvane::Quarn::Game::MapRender
