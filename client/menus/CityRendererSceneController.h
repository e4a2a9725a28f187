#pragma once
// The developers' city renderer scene (Test_CityRenderer), opened from the developer screen: one
// city drawn by the map's city renderer (CityRender) in the 3D scene behind a bar of buttons that
// change its level, walls and monument, clean it up, put it under fog and hide or show each of
// its quarters, with a status line of the level and the two flags.
//
// The renderer draws the city at bind and again whenever its walls or its monument change; a
// level-up or a clean-up only deletes what is drawn, so the new level shows at the next walls or
// monument change, as in a match. The scene (a stage of its own, away from the menus' boards,
// with its light) is made at bind and removed at unbind, and the engine's main camera is turned
// to it while the scene is shown and given back as it was. The starting level, walls and
// monument come from the template. Its model is the profile, of which it reads nothing. Main
// thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "map_scene/city/CityRender.h"
#include "menus/MenuRecord.h"
#include "meta_adapters/Profile.h"
#include "platform/Camera.h"
#include "platform/ObjectRef.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
}
namespace Torvane::Platform {
class SceneObject;
}
namespace Torvane::Platform::UI {
class Button;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::Game::MapRender {

#define TORVANE_CITY_RENDERER_SCENE_LINKS(L)                    \
  L(Platform::UI::Button, cityLevelUpButton)                    \
  L(Platform::UI::Button, cleanUpCityButton)                    \
  L(Platform::UI::Button, cityAddWallButton)                    \
  L(Platform::UI::Button, cityAddMonumentButton)                \
  L(Platform::UI::Button, hideTopLeftQuaterButton)              \
  L(Platform::UI::Button, hideTopRightQuaterButton)             \
  L(Platform::UI::Button, hideBottomLeftQuaterButton)           \
  L(Platform::UI::Button, hideBottomRightQuaterButton)          \
  L(Platform::UI::Button, blackoutButton)                       \
  L(Platform::UI::Label, cityLevelText)                         \
  L(Platform::UI::Button, ButtonClose)                          \
  L(Platform::Templates::Stored<std::int32_t>, startCityLevel)  \
  L(Platform::Templates::Stored<bool>, startHasWalls)           \
  L(Platform::Templates::Stored<bool>, startHasMonument)
class CityRendererSceneController final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Profile*> {
 public:
  CityRendererSceneController();
  ~CityRendererSceneController() override;
  TORVANE_VIEW_LINKS(TORVANE_CITY_RENDERER_SCENE_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // "Current city level <level + 1> Monument = <True|False>. Walls =  <True|False>".
  static std::string StatusLine(std::int32_t level, bool monument, bool walls);
  // The renderer player index the scene draws the city with (its colour).
  static constexpr int kPlayerIndex = 2;

  // The scene's state while it is shown (null renderer and city otherwise).
  CityRender::CityRender* cityRender = nullptr;
  std::shared_ptr<CommonsEntity::CoreGame::City> city;
  std::int32_t cityLevel = 0;
  bool hasWalls = false;
  bool hasMonument = false;
  bool blackout = false;
  bool topLeftQuaterShows = true;
  bool topRightQuaterShows = true;
  bool bottomLeftQuaterShows = true;
  bool bottomRightQuaterShows = true;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void MakeStage();
  void BuildCity();
  void UpdateOnScreenText();
  void LevelUp();
  void CleanUp();
  void AddWall();
  void AddMonument();
  void Blackout();
  void LookAtStage();

  Platform::ObjectRef<Platform::SceneObject> stage_;
  std::optional<Platform::Camera> savedCamera_;
};

}  // namespace Torvane::Quarn::Game::MapRender

namespace Torvane::Quarn::Game::MapRender::Data {
TORVANE_LINK_RECORD(CityRendererSceneControllerData, CityRendererSceneController, TORVANE_CITY_RENDERER_SCENE_LINKS,
                    "Torvane.Quarn.Game.MapRender.CityRendererSceneControllerData", "Torvane.Client");
}  // namespace Torvane::Quarn::Game::MapRender::Data
