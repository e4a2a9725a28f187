/*
 * Moves a pivot over the map and keeps a camera object on it, whose distance and tilt follow the
 * zoom. Drags, pinches and the wheel are read in Update and turned into pivot shifts and zoom
 * factors. Report feeds these back as events that start the glide after a drag or the spring back
 * from a zoom limit, and then passes them to the outside listener. LateUpdate copies the resulting
 * pose to the host's main camera. Screen points are turned into ground points and tiles through
 * the same pose, so picking agrees with dragging. Bind must come first, as Update does nothing
 * without a bound play and a camera.
 */
#include "map_scene/CameraNavigation.h"

#include <algorithm>
#include <cmath>

#include "map_scene/CinematicCamera.h"
#include "map_scene/MapInputShared.h"
#include "platform/Engine.h"
#include "platform/Input.h"

namespace Torvane::Quarn::Game::MapRender {

using Platform::Vector2;

void CameraNavigation::Bind(CorePlay& play, MapDimension& dimension) {
  play_ = &play;
  dimension_ = &dimension;
  // A second Bind reuses the camera object and only puts it back to its start position.
  if (camera_.Get() == nullptr) camera_ = Host().NewObject("Camera", &GetTransform());
  CameraTransform().SetLocalPosition(startCameraPos);
  const ZoomConfig& c = GetActiveZoomConfig();
  zoom_ = c.MinZoom + (c.MaxZoom - c.MinZoom) * StartZoomKof;
  // A factor of 1 keeps the camera's distance and just applies the tilt for the starting zoom.
  SetZoom(zoom_, 1);
}

// Clearing play_ is enough to stop Update; the dimension stays, so tile lookups still work.
void CameraNavigation::Unbind() { play_ = nullptr; }

float ZoomConfig::ZoomAtLevel(float level) const {
  // Equal level steps multiply the zoom by equal factors: from 1 to 4, level 0.5 gives 2, where
  // the linear form would give 2.5. Limits that are not positive use the linear form.
  if (MinZoom > 0 && MaxZoom > 0) return MinZoom * std::pow(MaxZoom / MinZoom, level);
  return MinZoom + (MaxZoom - MinZoom) * level;
}

float ZoomConfig::LevelOfZoom(float zoom) const {
  // Equal limits would otherwise lead to a division by zero in both forms below.
  if (MinZoom == MaxZoom) return 0;
  if (MinZoom > 0 && MaxZoom > 0 && zoom > 0) return std::log(zoom / MinZoom) / std::log(MaxZoom / MinZoom);
  return (zoom - MinZoom) / (MaxZoom - MinZoom);
}

Platform::Transform& CameraNavigation::CameraTransform() const { return camera_.Get()->GetTransform(); }

const ZoomConfig& CameraNavigation::GetActiveZoomConfig() const {
  const auto& s = Host().GetScreen();
  // A square screen counts as landscape.
  return s.Width < s.Height ? portraitZoomConfig : landscapeZoomConfig;
}

void CameraNavigation::Report(CameraEventType type, Vector3 v) {
  // The glide and the bounds hear every report, then the listeners outside the rig.
  switch (type) {
    case CameraEventType::StartedMove: shifted_ = false; break;
    case CameraEventType::MoveWithInertia: {
      // The floor on the frame time keeps the division finite in a frame of zero length.
      const float dt = std::max(Host().DeltaTime(), 1e-4f);
      // A shift of 0.5 in a frame of 0.02 seconds stores 25 units per second. The glide is off
      // while such moves arrive, so the hand and the glide do not both push the pivot.
      velocity_ = v * (1.0f / dt);
      inertiaOn_ = false;
      shifted_ = true;
      break;
    }
    case CameraEventType::Move: shifted_ = true; break;
    case CameraEventType::EndMove:
      // The glide starts only if the pivot was moved since the last StartedMove.
      if (shifted_) inertiaOn_ = true;
      shifted_ = false;
      break;
    case CameraEventType::EndZoom: {
      const ZoomConfig& c = GetActiveZoomConfig();
      // The resting range is narrower than the limits by the bounce zone: with a maximum of 4 and
      // a zone of 0.5, a zoom let go at 3.8 springs back to 3.5.
      if (zoom_ > c.MaxZoom - c.BounceZoomZone) {
        zoomTo_ = c.MaxZoom - c.BounceZoomZone;
        rollbackOn_ = true;
      }
      if (zoom_ < c.MinZoom + c.BounceZoomZone) {
        zoomTo_ = c.MinZoom + c.BounceZoomZone;
        rollbackOn_ = true;
      }
      break;
    }
    default: break;
  }
  if (OnCameraEvent) OnCameraEvent(type, v);
}

void CameraNavigation::SetZoom(float zoom, float step) {
  zoom_ = zoom;
  if (step != 0 && camera_.Get() != nullptr) {
    auto& cam = CameraTransform();
    const Vector3 pivot = GetTransform().Position();
    // The distance to the pivot is divided by the factor, so a step of 2 halves it and brings the
    // camera closer.
    cam.SetPosition(pivot + (cam.Position() - pivot) * (1.0f / step));
  }
  const ZoomConfig& c = GetActiveZoomConfig();
  // The tilt share is clamped because a pinch may carry the zoom slightly past its limits.
  const float t = c.MinZoom == c.MaxZoom ? 0 : std::clamp((zoom_ - c.MinZoom) / (c.MaxZoom - c.MinZoom), 0.0f, 1.0f);
  const Vector3 e = GetTransform().LocalEulerAngles();
  GetTransform().SetLocalEulerAngles({c.MinZoomRotation + t * (c.MaxZoomRotation - c.MinZoomRotation), e.y, e.z});
}

void CameraNavigation::MoveCamera(Vector3 translation, bool allowInertia) {
  // The first shift of a series announces itself; moving_ then stays set until a button release
  // clears it.
  if (!moving_) Report(CameraEventType::StartedMove, translation);
  moving_ = true;
  auto& pivot = GetTransform();
  const Vector3 before = pivot.Position();
  pivot.SetPosition(before + translation);
  const auto& screen = Host().GetScreen();
  // The centre of the screen must stay over the map.
  if (CalculateTileForPoint({static_cast<float>(screen.Width / 2), static_cast<float>(screen.Height / 2)}).IsNone()) {
    // The whole step is taken back, not just the axis that left the map. With no dimension bound
    // the tile is None as well, so the pivot stays put.
    pivot.SetPosition(before);
  }
  if (play_ != nullptr) play_->ScrollMapEvent.Fire(MatchClient::CameraShift{translation.x, translation.y});
  Report(allowInertia ? CameraEventType::MoveWithInertia : CameraEventType::Move, translation);
}

void CameraNavigation::MoveCameraToPoint(float x, float z) {
  const Vector3 p = GetTransform().Position();
  // Keeps the pivot's height. Going through MoveCamera means a target that would put the screen
  // centre off the map is refused.
  MoveCamera({x - p.x, 0, z - p.z}, false);
}

// Unlike MoveCamera, this neither checks the map bounds nor reports a camera event.
void CameraNavigation::PlacePivot(float x, float z) {
  auto& pivot = GetTransform();
  const Vector3 before = pivot.Position();
  pivot.SetPosition({x, before.y, z});
  if (play_ != nullptr) play_->ScrollMapEvent.Fire(MatchClient::CameraShift{x - before.x, 0});
}

bool CameraNavigation::InputHeld() const {
  // The null test must stay first, since the later tests use play_.
  return play_ == nullptr || !play_->Playing.Get() || PopupShown(*play_) || OverUi(Host()) ||
         (cinematic != nullptr && cinematic->IsAnimation());
}

std::optional<float> CameraNavigation::PinchStep(Vector3 a, Vector3 b, Vector3 previousA, Vector3 previousB) {
  const float before = Vector3::Distance(previousA, previousB);
  // Written as a negated comparison so that NaN is refused along with fingers too close together.
  // A gap growing from 2 to 3 gives a step of 1.5.
  if (!(before >= MinPinchDistance)) return std::nullopt;
  const float step = Vector3::Distance(a, b) / before;
  if (!std::isfinite(step) || step <= 0) return std::nullopt;
  return step;
}

Platform::Camera CameraNavigation::CurrentCamera() const {
  Platform::Camera c;
  const auto& screen = Host().GetScreen();
  c.ScreenWidth = static_cast<float>(screen.Width);
  c.ScreenHeight = static_cast<float>(screen.Height);
  c.Orthographic = false;
  c.FieldOfView = FieldOfView;
  if (camera_.Get() != nullptr) {
    c.Position = CameraTransform().Position();
    c.Rotation = CameraTransform().Rotation();
  }
  return c;
}

Vector3 CameraNavigation::GetPointWorldPosition(Vector2 screen) const {
  const Platform::Ray ray = CurrentCamera().ScreenPointToRay({screen.x, screen.y, 0});
  // A ray almost level with the ground has no usable crossing, and the division below would blow
  // up.
  if (std::fabs(ray.direction.y) < 1e-6f) return ray.origin;
  // Solves for height 0: from a height of 10 with a downward part of -0.5, the ground lies 20
  // along the ray.
  return ray.GetPoint(-ray.origin.y / ray.direction.y);
}

Vector3 CameraNavigation::ViewCentreOnGround() const {
  const Platform::Camera c = CurrentCamera();
  const Vector3 forward = c.Rotation * Vector3::Forward();
  // Without a camera, or with one not looking clearly downwards, the pivot stands in for the view
  // centre.
  if (camera_.Get() == nullptr || !(forward.y < -1e-3f)) return GetTransform().Position();
  return c.Position + forward * (-c.Position.y / forward.y);
}

Tile CameraNavigation::CalculateTileForPoint(Vector2 screen) const {
  if (dimension_ == nullptr) return Tile::None;
  const Platform::Ray ray = CurrentCamera().ScreenPointToRay({screen.x, screen.y, 0});
  // Hills, mountains and raised ground stand above the ground plane: the tile is the one whose
  // raised top the ray meets first, walked from the height of the highest top down to the
  // ground (a tile's top covers its whole square). Nothing met on the way: the ground's tile.
  float top = 0;
  for (int row = 0; row < dimension_->Height(); ++row) {
    for (int column = 0; column < dimension_->Width(); ++column) top = std::max(top, dimension_->GetContentTileHeight(column, row));
  }
  if (top > 0 && ray.direction.y < -1e-6f) {
    // Only the stretch between the highest top and the ground is walked. With a top of 0.5, a
    // camera at height 10 and a downward part of -0.5, that is from 19 to 20 along the ray. A
    // camera below the top starts at its own position.
    const float from = std::max(0.0f, (top - ray.origin.y) / ray.direction.y), to = -ray.origin.y / ray.direction.y;
    const float along = std::hypot(ray.direction.x, ray.direction.z) * (to - from);
    // Steps of a fiftieth of a tile across the ground.
    const int steps = std::clamp(static_cast<int>(along / (dimension_->PrefabSize / 50)) + 1, 1, 10000);
    for (int i = 0; i <= steps; ++i) {
      const Vector3 p = ray.GetPoint(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps));
      const Tile tile = dimension_->TileAt(p.x, p.z);
      // Points off the map are passed over, as the ray may enter the map further on.
      if (!tile.IsNone() && p.y <= dimension_->GetContentTileHeight(tile.X, tile.Y)) return tile;
    }
  }
  const Vector3 p = GetPointWorldPosition(screen);
  return dimension_->TileAt(p.x, p.z);
}

void CameraNavigation::Pinch() {
  const auto& input = Host().GetInput();
  if (input.TouchCount() < 2) {
    // zooming_ is set once a step has been applied, so two fingers that never changed the zoom end
    // without an EndZoom.
    if (zooming_) {
      zooming_ = false;
      Report(CameraEventType::EndZoom);
    }
    return;
  }
  const auto& t0 = input.GetTouch(0);
  const auto& t1 = input.GetTouch(1);
  const auto step = PinchStep(GetPointWorldPosition(t0.position), GetPointWorldPosition(t1.position),
                              GetPointWorldPosition(t0.position - t0.deltaPosition),
                              GetPointWorldPosition(t1.position - t1.deltaPosition));
  if (!step) return;
  const ZoomConfig& c = GetActiveZoomConfig();
  // Past a limit, steps leading further out are dropped but steps back are accepted. The step that
  // crosses the limit still counts, and the spring corrects it on release.
  if ((*step < 1 && zoom_ < c.MinZoom) || (*step > 1 && zoom_ > c.MaxZoom)) return;
  SetZoom(*step * zoom_, *step);
  zooming_ = true;
}

void CameraNavigation::Update() {
  if (play_ == nullptr || camera_.Get() == nullptr) return;
  // The glide, then the zoom spring.
  if (inertiaOn_) {
    const float dt = Host().DeltaTime();
    const Vector3 shift = velocity_ * (dt / InertiaFactor);
    velocity_ = velocity_ * InertiaFading;
    // Both sides contain the frame time, so the stop depends on speed, not on the length of the
    // frame.
    if (std::fabs(shift.x) < MinimalInertia * dt && std::fabs(shift.z) < MinimalInertia * dt) {
      inertiaOn_ = false;
      Report(CameraEventType::StopInertia);
    } else {
      // Inertia is not allowed here: a MoveWithInertia report would replace the fading velocity
      // and switch the glide off.
      MoveCamera({shift.x, 0, shift.z}, false);
    }
  }
  if (rollbackOn_) {
    const ZoomConfig& c = GetActiveZoomConfig();
    // The factor shrinks or grows the zoom towards its target; the spring ends once the target is
    // reached or passed, so it may stop slightly beyond it.
    const float f = zoomTo_ < zoom_ ? 1 - c.BounceZoomStrength : 1 + c.BounceZoomStrength;
    SetZoom(zoom_ * f, f);
    if ((f < 1 && zoomTo_ >= zoom_) || (f > 1 && zoomTo_ <= zoom_)) rollbackOn_ = false;
  }
  // While held the rig reads no input at all: a drag whose release comes over the interface
  // ends at a later release on the map.
  if (InputHeld()) return;
  const auto& input = Host().GetInput();
  // zooming_ keeps Pinch running for the frame after a finger lifts, which is where EndZoom is
  // reported.
  if (input.TouchCount() >= 2 || zooming_) {
    Pinch();
    return;
  }
  // A press made while input is held never gets here, so a pointer that goes down on the interface
  // and slides onto the map does not start a drag.
  if (input.GetButtonDown(0)) pressOnMap_ = true;
  // Dragging: the map point under the pointer follows it.
  if (pressOnMap_ && input.GetButton(0) && !input.GetButtonDown(0)) {
    const Vector2 d = input.PointerDelta();
    if (d.x != 0 || d.y != 0) {
      const Vector3 before = GetPointWorldPosition(input.PointerPosition() - d);
      const Vector3 now = GetPointWorldPosition(input.PointerPosition());
      // The pivot moves against the pointer: if the ground point goes from x = 3 to x = 5, the
      // shift is -2, which brings the grabbed point back under the pointer.
      MoveCamera(before - now, true);
    }
  }
  if (input.GetButtonUp(0)) {
    pressOnMap_ = false;
    if (moving_) {
      moving_ = false;
      Report(CameraEventType::EndMove);
    }
  }
  if (const Vector2 w = input.WheelDelta(); w.y != 0) {
    const float factor = 1 + GetActiveZoomConfig().ZoomWithWheelStep * w.y;
    // A large negative wheel turn could make the factor zero or negative, which is no valid zoom,
    // so it is ignored.
    if (factor > 0) {
      ZoomCamera(factor);
      // The wheel has no release, so each turn ends its own zoom and lets the spring act at once.
      Report(CameraEventType::EndZoom);
    }
  }
}

// Copying after Update means the main camera receives the pose with this frame's movement in it.
void CameraNavigation::LateUpdate() {
  if (camera_.Get() == nullptr) return;
  if (Platform::Camera* main = Host().MainCamera()) {
    const Platform::Camera c = CurrentCamera();
    main->Position = c.Position;
    main->Rotation = c.Rotation;
    main->Orthographic = false;
    main->FieldOfView = c.FieldOfView;
  }
}

}  // namespace Torvane::Quarn::Game::MapRender
