// The developers' city renderer scene, opened from the developer screen through the window: the
// city drawn at the template's level, each button's change of the drawn city and of the status
// line, the quarters and the fog, and the close leading back with the scene gone and the camera
// as it was.
#include <gtest/gtest.h>

#include <mutex>

#include "MenuFixture.h"
#include "ScreenBench.h"
#include "map_scene/city/CityBuildingPlan.h"
#include "map_scene/city/CityRender.h"
#include "menus/CityRendererSceneController.h"
#include "menus/DebugView.h"
#include "model/state/city/City.h"
#include "platform/SceneObject.h"
#include "platform_render/MeshRenderer.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"

namespace MenusTests {
namespace {

namespace CR = Torvane::Quarn::Game::MapRender::CityRender;
using Torvane::Core::View::ViewLayer;
using Torvane::Quarn::Game::MapRender::CityRendererSceneController;
using Torvane::Quarn::View::Debug::DebugView;
namespace UI = Torvane::Platform::UI;

// The city meshes in the bench's mesh folder, once per process.
void EnsureCityKit() {
  static std::once_flag once;
  std::call_once(once, [] { CR::CitiesBlocksHolder::Write(ScreenBench::Scratch("torvane-menus-") / "meshes"); });
}

bool HasWall(const CR::CityRender& render) {
  for (const auto* part : render.Parts()) {
    if (part->MeshFile == "cities/wall.obj") return true;
  }
  return false;
}

struct SceneBench {
  MenuBench m;
  Torvane::Platform::Camera before;

  // The developer screen as the settings screen opens it, then its city renderer button.
  CityRendererSceneController& Open() {
    EnsureCityKit();
    m.ShowMainMenu();
    m.views.Show(ViewType::Menu_DebugScreen, nullptr, ViewLayer::Undefined, true);
    m.Frames(2);
    auto* hub = m.Shown<DebugView>();
    if (hub == nullptr || !hub->ButtonCityRenderer->Object().ActiveSelf()) throw std::runtime_error("no city renderer button");
    before = *m.engine.MainCamera();
    m.Press(hub->ButtonCityRenderer);
    m.Frames(2);
    auto* scene = m.Shown<CityRendererSceneController>();
    if (scene == nullptr || scene->cityRender == nullptr) throw std::runtime_error("the city renderer scene did not open");
    return *scene;
  }
};

TEST(CityRendererScene, EachButtonChangesTheDrawnCityAndTheStatusLine) {
  SceneBench b;
  auto& s = b.Open();
  EXPECT_FALSE(b.m.views.IsShown(ViewType::Menu_DebugScreen));
  const CR::CityRender& render = *s.cityRender;
  ASSERT_TRUE(render.LastError.empty()) << render.LastError;
  EXPECT_EQ(render.playerIndex, CityRendererSceneController::kPlayerIndex);
  EXPECT_GT(render.PartCount(), 0);
  EXPECT_EQ(s.cityLevelText->Text(), "Current city level 3 Monument = False. Walls =  False");
  b.m.Frames(4);
  b.m.ExpectMatchesStored("city-renderer");

  // A level-up or a clean-up only deletes the drawn city; a walls or monument change draws it
  // again, at the level reached.
  struct Step {
    const char* name;
    UI::Button* CityRendererSceneController::*button;
    const char* status;
    bool drawn;
    bool wall;
  };
  for (const Step& step : {
           Step{"level up", &CityRendererSceneController::cityLevelUpButton, "Current city level 4 Monument = False. Walls =  False", false, false},
           Step{"walls", &CityRendererSceneController::cityAddWallButton, "Current city level 4 Monument = False. Walls =  True", true, true},
           Step{"monument", &CityRendererSceneController::cityAddMonumentButton, "Current city level 4 Monument = True. Walls =  True", true, true},
           Step{"clean up", &CityRendererSceneController::cleanUpCityButton, "Current city level 4 Monument = True. Walls =  True", false, false},
           Step{"walls off", &CityRendererSceneController::cityAddWallButton, "Current city level 4 Monument = True. Walls =  False", true, false},
       }) {
    SCOPED_TRACE(step.name);
    b.m.Press(s.*step.button);
    EXPECT_EQ(s.cityLevelText->Text(), step.status);
    EXPECT_EQ(render.PartCount() > 0, step.drawn);
    EXPECT_EQ(HasWall(render), step.wall);
    if (!step.drawn) continue;
    // The town of the new level (the same seed gives the same plan).
    CR::CityRandom random(s.city->RandomStartIndex);
    EXPECT_EQ(render.cityBuildingPlan.ListHouses.size(), CR::PlanCity(random, 3, s.hasMonument).ListHouses.size());
    EXPECT_EQ(render.cityBuildingPlan.HaveMonument, s.hasMonument);
  }

  // Each quarter's button hides it and shows it again, the others untouched.
  struct Quarter {
    UI::Button* CityRendererSceneController::*button;
    CR::TileQuaterName quarter;
  };
  const CR::TileQuaterName all[] = {CR::TileQuaterName::TopLeft, CR::TileQuaterName::TopRight, CR::TileQuaterName::BottomLeft,
                                    CR::TileQuaterName::BottomRight};
  for (const Quarter& q : {Quarter{&CityRendererSceneController::hideTopLeftQuaterButton, CR::TileQuaterName::TopLeft},
                           Quarter{&CityRendererSceneController::hideTopRightQuaterButton, CR::TileQuaterName::TopRight},
                           Quarter{&CityRendererSceneController::hideBottomLeftQuaterButton, CR::TileQuaterName::BottomLeft},
                           Quarter{&CityRendererSceneController::hideBottomRightQuaterButton, CR::TileQuaterName::BottomRight}}) {
    SCOPED_TRACE(static_cast<int>(q.quarter));
    b.m.Press(s.*q.button);
    for (auto other : all) EXPECT_EQ(render.QuarterShown(other), other != q.quarter);
    b.m.Press(s.*q.button);
    EXPECT_TRUE(render.QuarterShown(q.quarter));
  }

  // The fog turns every part towards its grey, and back.
  const auto colour = [&] { return render.Parts().front()->Material.Tint(); };
  const auto clear = colour();
  b.m.Press(s.blackoutButton);
  EXPECT_TRUE(render.onFog);
  EXPECT_NE(colour(), clear);
  b.m.Press(s.blackoutButton);
  EXPECT_FALSE(render.onFog);
  EXPECT_EQ(colour(), clear);
}

TEST(CityRendererScene, TheCloseLeadsBackWithTheSceneGoneAndTheCameraAsItWas) {
  SceneBench b;
  auto& s = b.Open();
  const auto* camera = b.m.engine.MainCamera();
  EXPECT_NE(camera->Position, b.before.Position);
  b.m.Press(s.ButtonClose);
  b.m.Frames(2);
  EXPECT_TRUE(b.m.views.IsShown(ViewType::Menu_DebugScreen));
  EXPECT_FALSE(b.m.views.IsShown(ViewType::Test_CityRenderer));
  EXPECT_EQ(b.m.engine.Find("CityRendererStage"), nullptr);
  EXPECT_EQ(camera->Position, b.before.Position);
  EXPECT_EQ(camera->Rotation, b.before.Rotation);
  EXPECT_EQ(camera->Orthographic, b.before.Orthographic);
  EXPECT_EQ(camera->PixelsPerUnit, b.before.PixelsPerUnit);
}

}  // namespace
}  // namespace MenusTests
