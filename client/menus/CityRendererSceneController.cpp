/*
 * Shows one city on a stage far off in the scene and lets buttons change it. OnBind resets the
 * state from the template, makes the stage, fills in the city and binds the renderer, then turns
 * the camera, in that order; OnUnbind undoes it. The handlers for level, walls and monument change
 * a field here and copy it into the city that the renderer is bound to, while the quarters and the
 * blackout go straight to the renderer.
 */
#include "menus/CityRendererSceneController.h"

#include "map_scene/MapKit.h"
#include "map_scene/city/CityRender.h"
#include "menus/MenuContext.h"
#include "model/state/city/City.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform_render/Light.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::Game::MapRender {

namespace {

using Platform::Vector3;

// The stage stands far from the menus' own boards (about the origin), so neither shows in the
// other's view.
constexpr Vector3 kStageAt{400, 0, 400};
// Looking down on the city from its lower right corner, from far enough that nothing is cut.
constexpr Vector3 kLookAngles{40, 225, 0};
constexpr float kLookDistance = 40;
// How much of the screen's height one unit of the scene takes: the city's tile (five units)
// fills more than half of it.
constexpr float kUnitsInScreenHeight = 8;

const char* FlagText(bool flag) { return flag ? "True" : "False"; }

}  // namespace

CityRendererSceneController::CityRendererSceneController() = default;
CityRendererSceneController::~CityRendererSceneController() = default;

Core::View::ViewModel CityRendererSceneController::SampleModel() const {
  if (const auto* services = View::Menus::MenuContext::Current(); services != nullptr && services->Profile != nullptr) {
    return Core::View::ViewModel::Value(services->Profile);
  }
  // Static because the view model is given a pointer, which must outlive this call.
  static Core::Adapters::Profile sample;
  return Core::View::ViewModel::Value(&sample);
}

std::string CityRendererSceneController::StatusLine(std::int32_t level, bool monument, bool walls) {
  // Levels count from 0 inside and from 1 on screen: level 0 reads as 1.
  return "Current city level " + std::to_string(level + 1) + " Monument = " + FlagText(monument) + ". Walls =  " + FlagText(walls);
}

void CityRendererSceneController::OnBind() {
  // Each opening starts from the template's city.
  cityLevel = startCityLevel;
  hasWalls = startHasWalls;
  hasMonument = startHasMonument;
  blackout = false;
  topLeftQuaterShows = topRightQuaterShows = bottomLeftQuaterShows = bottomRightQuaterShows = true;
  city = std::make_shared<CommonsEntity::CoreGame::City>(CommonsEntity::CoreGame::Tile(0, 0));
  MakeStage();
  BuildCity();
  LookAtStage();
  UpdateOnScreenText();

  BindClick(cityLevelUpButton, [this] { LevelUp(); });
  BindClick(cleanUpCityButton, [this] { CleanUp(); });
  BindClick(cityAddWallButton, [this] { AddWall(); });
  BindClick(cityAddMonumentButton, [this] { AddMonument(); });
  // `shows` refers to a member, so a click flips the controller's own flag, which lives as long as
  // the controller; the renderer is told the new value only while there is one.
  const auto quarter = [this](Platform::UI::Button* button, bool& shows, void (CityRender::CityRender::*set)(bool)) {
    BindClick(button, [this, &shows, set] {
      shows = !shows;
      if (cityRender != nullptr) (cityRender->*set)(shows);
    });
  };
  quarter(hideTopLeftQuaterButton, topLeftQuaterShows, &CityRender::CityRender::SetTopLeftQuarterVisibility);
  quarter(hideTopRightQuaterButton, topRightQuaterShows, &CityRender::CityRender::SetTopRightQuarterVisibility);
  quarter(hideBottomLeftQuaterButton, bottomLeftQuaterShows, &CityRender::CityRender::SetBottomLeftQuarterVisibility);
  quarter(hideBottomRightQuaterButton, bottomRightQuaterShows, &CityRender::CityRender::SetBottomRightQuarterVisibility);
  BindClick(blackoutButton, [this] { Blackout(); });
  if (auto* views = Core::View::Views::Current()) BindClick(ButtonClose, [views] { views->OnBack(); });
}

void CityRendererSceneController::OnUnbind() {
  // The renderer lets go of the city before the city and the stage go.
  if (cityRender != nullptr) cityRender->Unbind();
  cityRender = nullptr;
  city = nullptr;
  // The stage may already be gone or going, hence both checks; the light and the renderer are its
  // children and go with it.
  if (auto* stage = stage_.Get(); stage != nullptr && !stage->PendingDestroy()) Host().Destroy(*stage);
  stage_ = nullptr;
  // Empty if no camera was found at bind. Only the fields listed are put back, so others, such as
  // ScreenHeight, keep their present values.
  if (savedCamera_) {
    if (auto* camera = Host().MainCamera()) {
      camera->Position = savedCamera_->Position;
      camera->Rotation = savedCamera_->Rotation;
      camera->Orthographic = savedCamera_->Orthographic;
      camera->PixelsPerUnit = savedCamera_->PixelsPerUnit;
      camera->FieldOfView = savedCamera_->FieldOfView;
    }
    savedCamera_.reset();
  }
}

// The stage at the root of the scene (not under the view's interface), its light and the
// renderer, drawn in the player colours of the map.
void CityRendererSceneController::MakeStage() {
  Platform::Engine& engine = Host();
  auto& stage = engine.NewObject("CityRendererStage");
  stage.GetTransform().SetPosition(kStageAt);
  stage_ = &stage;
  auto& sun = engine.NewObject("Sun", &stage.GetTransform());
  sun.GetTransform().SetLocalEulerAngles({50, 200, 0});
  sun.AddComponent<Platform::Render::Light>().Intensity = 0.8f;
  auto& render = engine.NewObject("CityRender", &stage.GetTransform()).AddComponent<CityRender::CityRender>();
  // Entry i holds player colour i, so playerIndex picks the city's colour.
  for (int i = 0; i < MapKit::PlayerColours; ++i) render.materials.emplace_back(MapKit::PlayerColour(i));
  render.tribe = CommonsEntity::CoreGame::TribesEnum::Europeans;
  cityRender = &render;
}

void CityRendererSceneController::BuildCity() {
  // Everything is set before Bind, which draws the city, so the first drawing is already the
  // wanted one.
  city->Level.Set(cityLevel);
  city->HasWalls.Set(hasWalls);
  city->HasMonument.Set(hasMonument);
  cityRender->playerIndex = kPlayerIndex;
  cityRender->Bind(city);
}

void CityRendererSceneController::LookAtStage() {
  auto* camera = Host().MainCamera();
  if (camera == nullptr) return;
  // Taken only once, so a second call cannot save the stage's view in place of the menus'.
  if (!savedCamera_) savedCamera_ = *camera;
  camera->Orthographic = true;
  // On a screen 1080 high this gives 135 pixels a unit.
  camera->PixelsPerUnit = camera->ScreenHeight / kUnitsInScreenHeight;
  camera->Rotation = Platform::Quaternion::Euler(kLookAngles);
  // Steps back from the stage along the line of sight, which keeps it in the middle of the screen,
  // so the rotation must be set first. The view being orthographic, the distance does not change
  // the city's size.
  camera->Position = kStageAt - camera->Rotation * Vector3{0, 0, kLookDistance};
}

void CityRendererSceneController::UpdateOnScreenText() {
  if (cityLevelText != nullptr) cityLevelText->SetText(StatusLine(cityLevel, hasMonument, hasWalls));
}

// The drawn city goes; the new level shows at the next walls or monument change.
void CityRendererSceneController::LevelUp() {
  cityRender->DeleteCityObjects();
  ++cityLevel;
  city->Level.Set(cityLevel);
  UpdateOnScreenText();
}

void CityRendererSceneController::CleanUp() { cityRender->DeleteCityObjects(); }

void CityRendererSceneController::AddWall() {
  // Deleting comes before Set, because Set is what makes the renderer draw anew and the fresh
  // drawing must not be deleted.
  cityRender->DeleteCityObjects();
  hasWalls = !hasWalls;
  city->HasWalls.Set(hasWalls);
  UpdateOnScreenText();
}

void CityRendererSceneController::AddMonument() {
  // Same order as in AddWall, for the same reason.
  cityRender->DeleteCityObjects();
  hasMonument = !hasMonument;
  city->HasMonument.Set(hasMonument);
  UpdateOnScreenText();
}

void CityRendererSceneController::Blackout() {
  blackout = !blackout;
  cityRender->SetBlackout(blackout);
}

}  // namespace Torvane::Quarn::Game::MapRender
