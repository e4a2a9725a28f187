/*
 * Turns the player's input into camera movement and tile taps, and blends the map's lights from
 * one part of the day to the next. The camera hangs under a pivot: dragging and gliding move the
 * pivot over the map, zooming moves the camera along the line to it and tilts the pivot. Tap
 * selection asks the camera rig which tile lies under a screen point, so it has to be bound to a
 * rig. Rig, selection and lights each take their play through Bind, and rig and selection ignore
 * input until then. The lights also need Awake to have run before Bind.
 */
#include "map_scene/MapInteraction.h"

#include <algorithm>
#include <cmath>

#include "map_scene/CinematicCamera.h"
#include "map_scene/MapElements.h"
#include "map_scene/MapRenderManager.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/Selection.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Mathf.h"
#include "platform_render/SceneRegistry.h"
#include "ui_toolkit/utils/PointerOverUiChecker.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::Game::MapRender {

using MatchClient::CorePlayState;
using MatchClient::DayPart;
using Platform::Color;
using Platform::Vector2;

namespace {
// The navigation of the match's views, when they are the toolkit's (null otherwise).
const Core::View::Views* ViewsOf(const CorePlay& play) { return dynamic_cast<const Core::View::Views*>(play.Services().Views); }
bool PopupShown(const CorePlay& play) {
  const auto* views = ViewsOf(play);
  // Views that are not the toolkit's count as showing no popup.
  return views != nullptr && views->IsShownPopup();
}
bool OverUi(Platform::Engine& engine) { return Interaction::PointerOverUiChecker::IsPointerOverUIObject(engine); }
}  // namespace

// ---- camera rig

void CameraNavigation::Bind(CorePlay& play, MapDimension& dimension) {
  play_ = &play;
  dimension_ = &dimension;
  // A second Bind reuses the camera object; its position, zoom and tilt are reset all the same.
  if (camera_.Get() == nullptr) camera_ = Host().NewObject("Camera", &GetTransform());
  CameraTransform().SetLocalPosition(startCameraPos);
  const ZoomConfig& c = GetActiveZoomConfig();
  zoom_ = c.MinZoom + (c.MaxZoom - c.MinZoom) * StartZoomKof;
  // A step of 1 leaves the camera's distance as it is, so this call just sets the tilt that
  // belongs to the starting zoom.
  SetZoom(zoom_, 1);
}

// Update stops at once without a play, while LateUpdate goes on handing the camera's last place to
// the host.
void CameraNavigation::Unbind() { play_ = nullptr; }

Platform::Transform& CameraNavigation::CameraTransform() const { return camera_.Get()->GetTransform(); }

const ZoomConfig& CameraNavigation::GetActiveZoomConfig() const {
  const auto& s = Host().GetScreen();
  return s.Width < s.Height ? portraitZoomConfig : landscapeZoomConfig;
}

// Keeps the state of the glide and the zoom spring. A drag comes as StartedMove, then
// MoveWithInertia for each step, then EndMove, and the glide starts at EndMove if something moved
// in between.
void CameraNavigation::Report(CameraEventType type, Vector3 v) {
  // The glide and the bounds hear every report, then the listeners outside the rig.
  switch (type) {
    case CameraEventType::StartedMove: shifted_ = false; break;
    case CameraEventType::MoveWithInertia: {
      // The floor on the frame time avoids a division by zero. A step of 0.5 units in 0.02 seconds
      // gives a velocity of 25 units per second.
      const float dt = std::max(Host().DeltaTime(), 1e-4f);
      velocity_ = v * (1.0f / dt);
      // A drag step stops a glide that is still running, so the two do not add up.
      inertiaOn_ = false;
      shifted_ = true;
      break;
    }
    case CameraEventType::Move: shifted_ = true; break;
    case CameraEventType::EndMove:
      if (shifted_) inertiaOn_ = true;
      shifted_ = false;
      break;
    case CameraEventType::EndZoom: {
      // Zoom may rest between MinZoom and MaxZoom less a bounce zone at both ends. With limits 1
      // and 3 and a zone of 0.2, letting go at 2.9 sends the spring towards 2.8.
      const ZoomConfig& c = GetActiveZoomConfig();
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

// Takes the new zoom and the factor that led to it. The camera's offset from the pivot is divided
// by the factor, so a step of 2 halves the distance. The caller has to keep the two in agreement:
// the distance is not worked out from the zoom.
void CameraNavigation::SetZoom(float zoom, float step) {
  zoom_ = zoom;
  if (step != 0 && camera_.Get() != nullptr) {
    auto& cam = CameraTransform();
    const Vector3 pivot = GetTransform().Position();
    cam.SetPosition(pivot + (cam.Position() - pivot) * (1.0f / step));
  }
  const ZoomConfig& c = GetActiveZoomConfig();
  // Equal limits would divide by zero. The clamp holds the tilt at its end value while the zoom is
  // beyond a limit, before the spring brings it back.
  const float t = c.MinZoom == c.MaxZoom ? 0 : std::clamp((zoom_ - c.MinZoom) / (c.MaxZoom - c.MinZoom), 0.0f, 1.0f);
  const Vector3 e = GetTransform().LocalEulerAngles();
  GetTransform().SetLocalEulerAngles({c.MinZoomRotation + t * (c.MaxZoomRotation - c.MinZoomRotation), e.y, e.z});
}

// Moves the pivot and tells the listeners. The first step of a movement reports StartedMove before
// the step itself, because StartedMove clears the flag that the step then sets.
void CameraNavigation::MoveCamera(Vector3 translation, bool allowInertia) {
  if (!moving_) Report(CameraEventType::StartedMove, translation);
  moving_ = true;
  auto& pivot = GetTransform();
  const Vector3 before = pivot.Position();
  pivot.SetPosition(before + translation);
  const auto& screen = Host().GetScreen();
  // The centre of the screen must stay over the map.
  if (CalculateTileForPoint({static_cast<float>(screen.Width / 2), static_cast<float>(screen.Height / 2)}).IsNone()) {
    // The whole step is taken back, not shortened to the map's edge.
    pivot.SetPosition(before);
  }
  if (play_ != nullptr) play_->ScrollMapEvent.Fire(MatchClient::CameraShift{translation.x, translation.y});
  Report(allowInertia ? CameraEventType::MoveWithInertia : CameraEventType::Move, translation);
}

// Goes through MoveCamera, so a point that would take the screen's centre off the map leaves the
// pivot where it was.
void CameraNavigation::MoveCameraToPoint(float x, float z) {
  const Vector3 p = GetTransform().Position();
  MoveCamera({x - p.x, 0, z - p.z}, false);
}

// Unlike MoveCamera, this neither checks the screen's centre against the map nor reports a camera
// event. The pivot keeps its height.
void CameraNavigation::PlacePivot(float x, float z) {
  auto& pivot = GetTransform();
  const Vector3 before = pivot.Position();
  pivot.SetPosition({x, before.y, z});
  if (play_ != nullptr) play_->ScrollMapEvent.Fire(MatchClient::CameraShift{x - before.x, 0});
}

bool CameraNavigation::InputHeld() const {
  // The null test has to come first, since the tests after it read through the play.
  return play_ == nullptr || !play_->Playing.Get() || PopupShown(*play_) || OverUi(Host()) ||
         (cinematic != nullptr && cinematic->IsAnimation());
}

// The ratio of the fingers' distance on the map now to that before: from 4 to 6 units gives 1.5.
std::optional<float> CameraNavigation::PinchStep(Vector3 a, Vector3 b, Vector3 previousA, Vector3 previousB) {
  const float before = Vector3::Distance(previousA, previousB);
  // Written as a negated comparison so that a distance that is not a number is refused as well.
  // Fingers too close together would make the ratio jump.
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
  // Before Bind has made the camera object, the position and rotation keep their defaults.
  if (camera_.Get() != nullptr) {
    c.Position = CameraTransform().Position();
    c.Rotation = CameraTransform().Rotation();
  }
  return c;
}

// Meets the ray through the pixel with the ground plane at height 0. From a height of 10 with a
// direction falling 0.5 per unit, the distance is 20.
Vector3 CameraNavigation::GetPointWorldPosition(Vector2 screen) const {
  const Platform::Ray ray = CurrentCamera().ScreenPointToRay({screen.x, screen.y, 0});
  // A level ray does not meet the ground, and dividing by its slope would blow up, so the camera's
  // own position is returned.
  if (std::fabs(ray.direction.y) < 1e-6f) return ray.origin;
  return ray.GetPoint(-ray.origin.y / ray.direction.y);
}

Tile CameraNavigation::CalculateTileForPoint(Vector2 screen) const {
  if (dimension_ == nullptr) return Tile::None;
  const Vector3 p = GetPointWorldPosition(screen);
  return dimension_->TileAt(p.x, p.z);
}

void CameraNavigation::Pinch() {
  const auto& input = Host().GetInput();
  if (input.TouchCount() < 2) {
    // The end of a pinch shows as a finger missing while zooming is on. EndZoom is reported once,
    // and lets the spring start if the zoom is in a bounce zone.
    if (zooming_) {
      zooming_ = false;
      Report(CameraEventType::EndZoom);
    }
    return;
  }
  const auto& t0 = input.GetTouch(0);
  const auto& t1 = input.GetTouch(1);
  // The earlier points are the present ones less this frame's movement, seen through the same
  // camera, so the ratio measures the fingers alone.
  const auto step = PinchStep(GetPointWorldPosition(t0.position), GetPointWorldPosition(t1.position),
                              GetPointWorldPosition(t0.position - t0.deltaPosition),
                              GetPointWorldPosition(t1.position - t1.deltaPosition));
  if (!step) return;
  const ZoomConfig& c = GetActiveZoomConfig();
  // Past a limit, steps further out are refused and steps back are taken. With a maximum of 3 and
  // a zoom of 3.1, a step of 1.1 is dropped and 0.9 is accepted.
  if ((*step < 1 && zoom_ < c.MinZoom) || (*step > 1 && zoom_ > c.MaxZoom)) return;
  SetZoom(*step * zoom_, *step);
  zooming_ = true;
}

// The glide and the spring come before the input check, so they run on while a popup or the
// interface holds the input.
void CameraNavigation::Update() {
  if (play_ == nullptr || camera_.Get() == nullptr) return;
  // The glide, then the zoom spring.
  if (inertiaOn_) {
    const float dt = Host().DeltaTime();
    const Vector3 shift = velocity_ * (dt / InertiaFactor);
    velocity_ = velocity_ * InertiaFading;
    // Both sides carry the frame time, so the test is on speed and not on the length of the frame.
    if (std::fabs(shift.x) < MinimalInertia * dt && std::fabs(shift.z) < MinimalInertia * dt) {
      inertiaOn_ = false;
      Report(CameraEventType::StopInertia);
    } else {
      // Moving without inertia matters here: a report of MoveWithInertia would overwrite the
      // fading velocity and switch the glide off.
      MoveCamera({shift.x, 0, shift.z}, false);
    }
  }
  if (rollbackOn_) {
    const ZoomConfig& c = GetActiveZoomConfig();
    // The zoom is multiplied by a fixed factor per update until it reaches or passes the target.
    // From 3.0 towards 2.8 with a strength of 0.05 it goes to 2.85, then to about 2.71, and stops
    // there.
    const float f = zoomTo_ < zoom_ ? 1 - c.BounceZoomStrength : 1 + c.BounceZoomStrength;
    SetZoom(zoom_ * f, f);
    if ((f < 1 && zoomTo_ >= zoom_) || (f > 1 && zoomTo_ <= zoom_)) rollbackOn_ = false;
  }
  // While held the rig reads no input at all: a drag whose release comes over the interface
  // ends at a later release on the map.
  if (InputHeld()) return;
  const auto& input = Host().GetInput();
  // The zooming flag keeps control in Pinch for the update after a finger lifts; without it
  // EndZoom would not be reported.
  if (input.TouchCount() >= 2 || zooming_) {
    Pinch();
    return;
  }
  if (input.GetButtonDown(0)) pressOnMap_ = true;
  // Dragging: the map point under the pointer follows it.
  if (pressOnMap_ && input.GetButton(0) && !input.GetButtonDown(0)) {
    const Vector2 d = input.PointerDelta();
    if (d.x != 0 || d.y != 0) {
      const Vector3 before = GetPointWorldPosition(input.PointerPosition() - d);
      const Vector3 now = GetPointWorldPosition(input.PointerPosition());
      // The pivot moves against the pointer. If the map point under it goes from x 3 to x 5, the
      // pivot moves by -2, which brings 3 back under the pointer.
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
    // A strong turn of the wheel could bring the factor to zero or below, which is no valid zoom
    // step.
    if (factor > 0) {
      ZoomCamera(factor);
      // A wheel has no release, so each accepted turn counts as a finished zoom and may start the
      // spring.
      Report(CameraEventType::EndZoom);
    }
  }
}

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

// ---- tap selection

void SelectionController::Bind(CorePlay& play, MapDimension& dimension, CameraNavigation& camera) {
  play_ = &play;
  dimension_ = &dimension;
  camera_ = &camera;
  const float dpi = Host().GetScreen().Dpi;
  // The threshold grows with the screen's density. A screen that reports none is taken as 225;
  // otherwise the threshold would be 0 and the strict comparison in Update would refuse every tap.
  touchThreshold_ = touchThresholdDpx * (dpi > 0 ? dpi : 225);
}

// Reads the play without a check, so callers test for null first, as Update does.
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
    // The tile event goes out on the press, before it is known whether the gesture will become a
    // tap or a drag.
    play_->MapEvents.Fire(MapEventType::SelectTile, std::any(camera_->CalculateTileForPoint(startTouchPos_)));
  }
  // The flag ties the release to a press accepted here; a release alone is ignored.
  if (input.GetButtonUp(0) && isBeginTouch_) {
    isBeginTouch_ = false;
    const Vector2 d = input.PointerPosition() - startTouchPos_;
    // Movement of 3 by 4 pixels is a distance of 5, and counts as a tap if that is below the
    // threshold.
    if (std::sqrt(d.x * d.x + d.y * d.y) < touchThreshold_) {
      const Tile tile = camera_->CalculateTileForPoint(input.PointerPosition());
      // A handler in OnTap replaces the usual selection for as long as it is set.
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
  auto& selected = play_->Selection->SelectedTile;
  // Tapping the selected tile clears the selection. A tap off the map gives no tile, which clears
  // it too.
  selected.Set(selected.Get() == tile ? Tile::None : tile);
}

// ---- lighting

namespace {
constexpr Color Rgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1};
}
}  // namespace

LightManager::LightGroup LightManager::GroupOf(DayPart part) {
  // Sky: the part's ground colour; the lights are the map's own choice for each part (the clouds
  // take the part's light; the cloud colour is kept for the HUD's cloud backgrounds).
  switch (part) {
    case DayPart::Day:
      return {Rgb(255, 246, 228), Rgb(170, 200, 255), Rgb(255, 255, 255), 1.0f, 0.35f, 0.15f, {50, 135, 0},
              Rgb(30, 83, 130),   Rgb(177, 239, 245), Rgb(120, 120, 125)};
    case DayPart::Sunset:
      return {Rgb(255, 178, 110), Rgb(150, 120, 200), Rgb(255, 210, 160), 0.9f, 0.3f, 0.15f, {20, 250, 0},
              Rgb(130, 82, 32),   Rgb(255, 185, 109), Rgb(105, 85, 80)};
    case DayPart::Night:
      return {Rgb(120, 140, 220), Rgb(60, 70, 130), Rgb(90, 100, 150), 0.55f, 0.3f, 0.15f, {60, 200, 0},
              Rgb(41, 44, 53),    Rgb(133, 140, 147), Rgb(60, 66, 90)};
    case DayPart::Sunrise:
      return {Rgb(255, 190, 130), Rgb(150, 130, 200), Rgb(255, 220, 170), 0.9f, 0.3f, 0.15f, {20, 60, 0},
              Rgb(130, 82, 32),   Rgb(255, 185, 109), Rgb(105, 90, 85)};
  }
  // A value outside the four parts gets the day's look.
  return GroupOf(DayPart::Day);
}

void LightManager::Awake() {
  const char* names[3] = {"MainLight", "AddLight", "MoreLight"};
  const Vector3 directions[3] = {{50, 135, 0}, {35, 320, 0}, {80, 40, 0}};
  for (int i = 0; i < 3; ++i) {
    // The order of the lights counts: the first is the sun, the one that blends turn and that
    // casts shadows. The other two keep the directions given here.
    auto& o = Host().NewObject(names[i], &GetTransform());
    o.GetTransform().SetLocalEulerAngles(directions[i]);
    lights_[i] = &o.AddComponent<Platform::Render::Light>();
  }
  lights_[0]->ShadowStrength = 0.35f;
}

void LightManager::Bind(CorePlay& play) {
  // Drops an earlier subscription first, so binding again does not make Switch run twice for one
  // change.
  Unbind();
  play_ = &play;
  auto& scene = Host().System<Platform::Render::SceneRegistry>();
  scene.Shadows = Quality == DisplayingQuality::Low ? Platform::Render::ShadowQuality::Off : Platform::Render::ShadowQuality::High;
  lights_[0]->Shadows = Quality == DisplayingQuality::Low ? Platform::Render::LightShadows::None : Platform::Render::LightShadows::Soft;
  // The first look is taken at once; later parts blend.
  const LightGroup first = GroupOf(play.DayPart.Get());
  // With both ends of the blend equal, Apply gives this look whatever time is left over from an
  // earlier blend.
  from_ = to_ = first;
  sunFrom_ = sunTo_ = Platform::Quaternion::Euler(first.SunRotation);
  Apply(1);
  subs_.Add(play.DayPart, [this](Common::DataKeepers::Holder<DayPart>&, const DayPart& now, const DayPart&) { Switch(now); });
}

void LightManager::Unbind() {
  subs_.Clear();
  play_ = nullptr;
}

void LightManager::Switch(DayPart part) {
  // Blends start from where the look is now, so a switch during a blend does not jump.
  const float t = blending_ ? std::min(elapsed_ / switchDuration, 1.0f) : 1.0f;
  LightGroup now = to_;
  if (blending_) {
    now.Main = Color::Lerp(from_.Main, to_.Main, t);
    now.Add = Color::Lerp(from_.Add, to_.Add, t);
    now.More = Color::Lerp(from_.More, to_.More, t);
    now.Sky = Color::Lerp(from_.Sky, to_.Sky, t);
    now.Cloud = Color::Lerp(from_.Cloud, to_.Cloud, t);
    now.Ambient = Color::Lerp(from_.Ambient, to_.Ambient, t);
    now.MainIntensity = from_.MainIntensity + (to_.MainIntensity - from_.MainIntensity) * t;
  }
  from_ = now;
  to_ = GroupOf(part);
  // The sun turns on its own time, so its start is read from the light itself and not worked out
  // from the colours' progress.
  sunFrom_ = lights_[0]->GetTransform().LocalRotation();
  sunTo_ = Platform::Quaternion::Euler(to_.SunRotation);
  elapsed_ = 0;
  blending_ = true;
}

// Colours and intensities follow t, while the sun's direction follows the elapsed time over
// animationTime. With durations of 2 and 4 seconds, at 3 seconds the colours have arrived and the
// sun is three quarters of the way.
void LightManager::Apply(float t) {
  const float s = std::min(elapsed_ / animationTime, 1.0f);
  // The end of a blend is the target exactly.
  auto mix = [t](Color a, Color b) { return t >= 1 ? b : Color::Lerp(a, b, t); };
  auto mixf = [t](float a, float b) { return t >= 1 ? b : a + (b - a) * t; };
  lights_[0]->Colour = mix(from_.Main, to_.Main);
  lights_[1]->Colour = mix(from_.Add, to_.Add);
  lights_[2]->Colour = mix(from_.More, to_.More);
  lights_[0]->Intensity = mixf(from_.MainIntensity, to_.MainIntensity);
  lights_[1]->Intensity = mixf(from_.AddIntensity, to_.AddIntensity);
  lights_[2]->Intensity = mixf(from_.MoreIntensity, to_.MoreIntensity);
  // Slerp takes the shorter way round.
  lights_[0]->GetTransform().SetLocalRotation(t >= 1 && s >= 1 ? sunTo_ : Platform::Quaternion::Slerp(sunFrom_, sunTo_, s));
  auto& scene = Host().System<Platform::Render::SceneRegistry>();
  scene.SkyColor = mix(from_.Sky, to_.Sky);
  scene.Ambient = mix(from_.Ambient, to_.Ambient);
}

void LightManager::Update() {
  if (!blending_) return;
  elapsed_ += Host().DeltaTime();
  const float t = std::min(elapsed_ / switchDuration, 1.0f);
  Apply(t);
  // The blend ends when the longer of the two durations has passed.
  if (t >= 1 && elapsed_ >= animationTime) blending_ = false;
}

void LightManager::FinishBlend() {
  if (!blending_) return;
  // Setting the time to the longer duration puts the sun at its target as well as the colours.
  elapsed_ = std::max(switchDuration, animationTime);
  Apply(1);
  blending_ = false;
}

}  // namespace Torvane::Quarn::Game::MapRender
