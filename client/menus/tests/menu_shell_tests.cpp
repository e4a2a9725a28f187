// The menus' small engine components: the main camera's switch (and the intro's use of it), the
// auto-rotation, the three-panel switcher and the post-processing volume chosen by quality.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "ScreenBench.h"
#include "menus/AutoRotate.h"
#include "menus/IntroController.h"
#include "menus/MainCameraController.h"
#include "menus/MenuController.h"
#include "menus/PostProcessingMetaLight.h"
#include "meta_adapters/Settings.h"
#include "platform_render/SceneRegistry.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"

namespace MenusTests {
namespace {

namespace Platform = Torvane::Platform;
using Torvane::Core::View::ViewType;
using Torvane::Quarn::View::Menus::AutoRotate;
using Torvane::Quarn::View::Menus::IntroController;
using Torvane::Quarn::View::Menus::MainCameraController;
using Torvane::Quarn::View::Menus::MenuController;

// Hidden, the engine draws no 3D scene; shown again, its camera is back at the screen's size;
// destroyed, there is no instance.
TEST(MainCamera, HideAndShowTakeTheEnginesCameraAwayAndBack) {
  Platform::Engine engine{ScreenBench::Options("torvane-camera-")};
  Platform::Screen screen = engine.GetScreen();
  screen.Width = 900;
  screen.Height = 500;
  engine.SetScreen(screen);
  auto& object = engine.NewObject("MainCamera");
  auto& camera = object.AddComponent<MainCameraController>();
  EXPECT_EQ(MainCameraController::Instance, &camera);
  camera.Hide();
  EXPECT_FALSE(object.ActiveSelf());
  EXPECT_EQ(engine.MainCamera(), nullptr);
  camera.Show();
  EXPECT_TRUE(object.ActiveSelf());
  ASSERT_NE(engine.MainCamera(), nullptr);
  EXPECT_EQ(engine.MainCamera()->ScreenWidth, 900);
  EXPECT_EQ(engine.MainCamera()->ScreenHeight, 500);
  engine.Destroy(object);
  engine.Frame();
  EXPECT_EQ(MainCameraController::Instance, nullptr);
  engine.Shutdown();
}

// The intro is drawn without the 3D scene; its start brings the camera back before the step
// after the intro runs.
TEST(MainCamera, TheIntroHidesItUntilItsStart) {
  MenuBench m;
  auto& object = m.engine.NewObject("MainCamera");
  object.AddComponent<MainCameraController>();
  bool cameraAtTheNextStep = false;
  m.services.IntroShown = [&] { cameraAtTheNextStep = m.engine.MainCamera() != nullptr; };
  m.menu.StartIntro();
  m.Frames(2);
  EXPECT_FALSE(object.ActiveSelf());
  EXPECT_EQ(m.engine.MainCamera(), nullptr);
  m.Press(m.Shown<IntroController>()->startButton);
  EXPECT_TRUE(object.ActiveSelf());
  EXPECT_TRUE(cameraAtTheNextStep);
}

// Each frame turns the object by the frame's time times the speed about X and about Y.
TEST(AutoRotate, TurnsByTheSpeedTimesTheFrameTimeAboutXAndY) {
  struct Case {
    float speed;
    int frames;
  };
  for (const Case c : {Case{30, 1}, Case{30, 10}, Case{-90, 4}, Case{0, 5}}) {
    SCOPED_TRACE(std::to_string(c.speed) + " x " + std::to_string(c.frames));
    Platform::Engine engine{ScreenBench::Options("torvane-rotate-")};
    auto& object = engine.NewObject("Crest");
    object.AddComponent<AutoRotate>().m_Speed = c.speed;
    engine.Frame();  // the engine's first frame takes no time
    Platform::Quaternion expected = Platform::Quaternion::Identity();
    const float step = 0.1f * c.speed;  // the bench's frames are 0.1 s
    for (int i = 0; i < c.frames; ++i) {
      engine.Frame();
      expected = expected * Platform::Quaternion::Euler({step, step, 0});
    }
    EXPECT_LT(Platform::Quaternion::Angle(object.GetTransform().LocalRotation(), expected), 0.01f);
    if (c.speed != 0) EXPECT_GT(Platform::Quaternion::Angle(object.GetTransform().LocalRotation(), Platform::Quaternion::Identity()), 1.0f);
    engine.Shutdown();
  }
}

// A switcher with its three panels, all shown.
struct Panels {
  Platform::Engine engine{ScreenBench::Options("torvane-panels-")};
  MenuController& controller = engine.NewObject("Menu").AddComponent<MenuController>();
  Panels() {
    controller.MainMenuView = &engine.NewObject("MainMenuView");
    controller.MenuSelectLevelVariant = &engine.NewObject("MenuSelectLevelVariant");
    controller.MenuSelectStage = &engine.NewObject("MenuSelectStage");
  }
  ~Panels() { engine.Shutdown(); }
  void Expect(bool main, bool level, bool stage) const {
    EXPECT_EQ(controller.MainMenuView->ActiveSelf(), main);
    EXPECT_EQ(controller.MenuSelectLevelVariant->ActiveSelf(), level);
    EXPECT_EQ(controller.MenuSelectStage->ActiveSelf(), stage);
  }
};

// From all three panels shown, each step leaves the panels as its name says; after the main
// menu, the level and stage steps turn on only their own panel.
TEST(MenuController, EachStepShowsItsPanels) {
  struct Case {
    const char* step;
    void (MenuController::*show)();
    bool main, level, stage;
  };
  const std::vector<Case> cases{{"main menu", &MenuController::ShowMainMenu, true, false, false},
                                {"store", &MenuController::ShowStoreMenuView, false, true, true},
                                {"select level", &MenuController::ShowSelectLevelMenuView, false, true, true},
                                {"select stage", &MenuController::ShowSelectStageMenuView, false, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Panels panels;
    (panels.controller.*c.show)();
    panels.Expect(c.main, c.level, c.stage);
  }
  Panels panels;
  panels.controller.ShowMainMenu();
  panels.controller.ShowSelectStageMenuView();
  panels.Expect(false, false, true);
  panels.controller.ShowMainMenu();
  panels.controller.ShowSelectLevelMenuView();
  panels.Expect(false, true, false);
}

// Each enabling picks the volume of the quality stored then, after clearing the root; a quality
// without a volume leaves the scene ungraded.
TEST(PostProcessingMetaLight, EachEnablingPutsTheVolumeOfTheQualityUnderTheRoot) {
  using Torvane::Meta::Files::DisplayingQuality;
  using Torvane::Quarn::Game::Light::PostProcessingMetaLight;
  using Torvane::Quarn::Game::Light::PostProcessingVolume;
  MenuBench m;
  auto& scene = m.engine.System<Platform::Render::SceneRegistry>();
  auto& object = m.engine.NewObject("PostProcessing");
  object.SetActive(false);
  auto& meta = object.AddComponent<PostProcessingMetaLight>();
  meta.rootObject = &object.GetTransform();
  m.engine.NewObject("Left over", &object.GetTransform());
  const Platform::Render::ColourGrade medium{{1, 0.9f, 0.7f, 1}, 0.1f}, ultra{{0.6f, 0.7f, 1, 1}, 0.3f};
  meta.Medium = medium;
  meta.Ultra = ultra;
  struct Case {
    DisplayingQuality quality;
    bool volume;
    Platform::Render::ColourGrade grade;
  };
  for (const Case& c : {Case{DisplayingQuality::Medium, true, medium}, Case{DisplayingQuality::Ultra, true, ultra},
                        Case{DisplayingQuality::Low, false, {}}, Case{DisplayingQuality::Medium, true, medium}}) {
    SCOPED_TRACE(static_cast<int>(c.quality));
    m.settings.Quality.Set(c.quality);
    object.SetActive(true);
    EXPECT_EQ(meta.settings, &m.settings);
    ASSERT_EQ(object.GetTransform().ChildCount(), c.volume ? 1 : 0);
    if (c.volume) {
      EXPECT_EQ(meta.current, &object.GetTransform().GetChild(0).Object());
      EXPECT_EQ(meta.current->GetComponent<PostProcessingVolume>()->grade, c.grade);
    } else {
      EXPECT_EQ(meta.current, nullptr);
    }
    EXPECT_EQ(scene.Grade, c.grade);
    object.SetActive(false);
    EXPECT_TRUE(scene.Grade.IsIdentity());
  }
  m.settings.Quality.Set(static_cast<DisplayingQuality>(7));
  try {
    meta.SelectPostProcessing();
    ADD_FAILURE() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Unknown PostProcessing light group selected");
  }
}

}  // namespace
}  // namespace MenusTests
