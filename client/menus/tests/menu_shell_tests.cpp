// The menus' small engine components: the main camera's switch (and the intro's use of it), the
// auto-rotation and the three-panel switcher.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "ScreenBench.h"
#include "menus/AutoRotate.h"
#include "menus/IntroController.h"
#include "menus/MainCameraController.h"
#include "menus/MenuController.h"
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

}  // namespace
}  // namespace MenusTests
