/*
 * Tests the client helpers for touch points on a plane, delayed callbacks, random draws, the
 * starting graphics quality and the lookup of named elements. The tests that need an engine share
 * a fixture with fixed 0.1 s frames; the random and quality tests do without one. Pointer moves
 * and destructions are followed by a frame before their effect is checked.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/Input.h"
#include "platform/MainThread.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/utils/ClientRandom.h"
#include "ui_toolkit/utils/GraphicsQualityDeterminer.h"
#include "ui_toolkit/utils/TouchUtils.h"
#include "ui_toolkit/utils/TweenUtils.h"
#include "ui_toolkit/utils/ViewExtensions.h"

namespace Torvane::Core::Utils {
namespace {

using Platform::Vector2;
using Platform::Vector3;
using Torvane::Quarn::Game::MapRender::Units::ViewExtensions;

class ClientUtils : public ::testing::Test {
 protected:
  static Platform::EngineOptions Options() {
    auto o = Common::Quarn::Testing::EngineOptionsFor("clientutils");
    o.FixedDeltaTime = 0.1f;
    return o;
  }
  void SetUp() override { engine.Frame(); }
  // The frame after the move lets the engine take in the new position, so the touch helpers see
  // it.
  void PointAt(Vector2 p) {
    engine.GetInput().SetPointerPosition(p);
    engine.Frame();
  }
  Platform::Engine engine{Options()};
};

TEST_F(ClientUtils, TheTouchPointIsWhereTheCameraRayMeetsThePlane) {
  // A plane is given as its normal and then a point on it; this one is the level ground through
  // the origin.
  const Platform::Plane ground{{0, 1, 0}, {0, 0, 0}};
  Platform::Camera* camera = engine.MainCamera();
  ASSERT_NE(camera, nullptr);
  camera->Position = {3, 10, -2};
  camera->Rotation = Platform::Quaternion::Euler({90, 0, 0});  // looking down
  const auto& screen = engine.GetScreen();
  struct Case {
    Vector2 pointer;
    bool inside;
  };
  // Valid pixels run from 0 to Width - 1 and 0 to Height - 1, so a pointer at exactly Width or
  // Height is already outside.
  const Case cases[] = {{{0, 0}, true},
                        {{static_cast<float>(screen.Width) - 1, 5}, true},
                        {{static_cast<float>(screen.Width), 5}, false},
                        {{5, static_cast<float>(screen.Height)}, false},
                        {{-1, 5}, false}};
  for (const Case& c : cases) {
    PointAt(c.pointer);
    const Vector3 hit = TouchUtils::GetTouchWorldPosition(engine, ground);
    if (!c.inside) {
      // A pointer off the screen gives the origin, which is also a valid point on the ground. The
      // result alone does not tell a caller which of the two it was.
      EXPECT_EQ(hit, (Vector3{0, 0, 0}));
      continue;
    }
    // The expected point comes from the camera's own ray and not from fixed numbers, so the check
    // holds for any screen size.
    const Platform::Ray ray = camera->ScreenPointToRay({c.pointer.x, c.pointer.y, 0});
    EXPECT_NEAR(hit.y, 0, 1e-4);
    EXPECT_NEAR(hit.x, ray.origin.x, 1e-4);  // straight down from the ray's origin
    EXPECT_NEAR(hit.z, ray.origin.z, 1e-4);
  }
  // A plane above the camera is met behind it; a ray along the plane gives the ray's origin.
  PointAt({10, 10});
  // The camera is at height 10 looking down and the plane is at 20, so the crossing lies at a
  // negative distance along the ray and is still returned.
  EXPECT_NEAR(TouchUtils::GetTouchWorldPosition(engine, {{0, 1, 0}, {0, 20, 0}}).y, 20, 1e-3);
  // Without a rotation the view is level, so the ray runs parallel to the ground and has no
  // crossing.
  camera->Rotation = {};
  const Vector3 along = TouchUtils::GetTouchWorldPosition(engine, ground);
  EXPECT_EQ(along, camera->ScreenPointToRay({10, 10, 0}).origin);
  // A tile's screen point is the camera's, and touching there finds the tile again.
  camera->Rotation = Platform::Quaternion::Euler({90, 0, 0});
  const Vector2 tile = ViewExtensions::GetTileCanvasPosition(engine, {4, 0, 1});
  PointAt(tile);
  const Vector3 back = TouchUtils::GetTouchWorldPosition(engine, ground);
  EXPECT_NEAR(back.x, 4, 1e-3);
  EXPECT_NEAR(back.z, 1, 1e-3);
  // Without a main camera both helpers fall back to zero.
  engine.SetMainCameraPresent(false);
  EXPECT_EQ(TouchUtils::GetTouchWorldPosition(engine, ground), (Vector3{0, 0, 0}));
  EXPECT_EQ(ViewExtensions::GetTileCanvasPosition(engine, {4, 0, 1}), (Vector2{0, 0}));
}

TEST_F(ClientUtils, AWaitRunsItsCallbackOnceUnlessClearedOrItsObjectIsGone) {
  std::vector<std::string> calls;
  auto plain = TweenUtils::GetWaitCallback(engine, 0.3f, [&] { calls.push_back("plain"); });
  auto cleared = TweenUtils::GetWaitCallback(engine, 0.3f, [&] { calls.push_back("cleared"); });
  auto& bubble = engine.NewObject("Bubble");
  TweenUtils::GetWaitCallback(engine, 0.3f, [&] { calls.push_back("linked"); }, &bubble);
  // One frame puts the clock at 0.1 s of 0.3, so all three waits are running and none is due when
  // one is cleared and another loses its object.
  engine.Frame();
  // Clearing returns null, so assigning the result drops the caller's handle in the same step.
  cleared = TweenUtils::ClearWaitCallback(cleared);
  EXPECT_EQ(cleared, nullptr);
  EXPECT_EQ(TweenUtils::ClearWaitCallback(nullptr), nullptr);
  engine.Destroy(bubble);
  // One more second, well past the 0.3 s the waits had, so a callback that survived would have run
  // by then.
  for (int i = 0; i < 10; ++i) engine.Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"plain"}));
  // An empty callback is refused at the call, not when the wait runs out.
  EXPECT_THROW(TweenUtils::GetWaitCallback(engine, 1, nullptr), std::invalid_argument);
}

TEST(ClientRandom, DrawsStayInTheirRanges) {
  RandomGenerator::Seed(11);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    // GetRandom leaves out its upper bound, so 1 can only give 0. The interval version below
    // includes both ends.
    EXPECT_EQ(RandomGenerator::GetRandom(1), 0);
    EXPECT_EQ(RandomGenerator::GetRandomFromInterval(3, 3), 3);
    const int v = RandomGenerator::GetRandomFromInterval(-2, 2);
    EXPECT_GE(v, -2);
    EXPECT_LE(v, 2);
    seen.insert(v);
    const float f = RandomGenerator::GetRandomFromFloatInterval(0, 1);
    EXPECT_GE(f, 0);
    EXPECT_LT(f, 1);
    // The floats come in hundredths, from 0.00 to 0.99, so a draw times 100 is a whole number
    // apart from float error.
    EXPECT_NEAR(f * 100, std::round(f * 100), 1e-3);  // one of 100 steps
  }
  EXPECT_EQ(seen.size(), 5u);  // both ends come up
}

TEST(GraphicsQuality, StartGivesMediumOnlyToAPlayerWithoutAStoredChoice) {
  enum class Quality { Low, Medium, High };
  Common::DataKeepers::Holder<Quality> quality{Quality::High};
  bool stored = true;
  Torvane::Quarn::View::Utils::GraphicsQualityDeterminer<Quality> determiner(quality, [&] { return stored; }, Quality::Medium);
  determiner.SetQuality();
  EXPECT_EQ(quality.Get(), Quality::High);
  // The condition is asked on each call, so changing the flag after construction takes effect: the
  // stored High was kept, while the Low without a stored choice becomes Medium.
  stored = false;
  quality.Set(Quality::Low);
  determiner.SetQuality();
  EXPECT_EQ(quality.Get(), Quality::Medium);
  determiner.Update(60);
  determiner.Update(30);
  determiner.Update(45);
  // The lowest reading is kept, so the later 45 does not raise it again.
  EXPECT_EQ(determiner.minFps, 30);
}

TEST_F(ClientUtils, NamedElementsAreFoundWithTheirRectanglesAndChildrenGoAtTheFrameEnd) {
  Platform::MainThread::Record();
  std::vector<std::string> log;
  const auto id = Platform::EngineLog::AddListener(
      [&log](const std::string& message, const std::string&, Platform::LogType) { log.push_back(message); });
  auto& panel = engine.NewObject("Panel");
  auto& button = engine.NewObject("Ready", &panel.GetTransform());
  auto& rect = button.AddComponent<Platform::UI::RectTransform>();
  rect.SetSizeDelta({40, 20});
  button.GetTransform().SetPosition({100, 50, 0});
  auto& hidden = engine.NewObject("Hidden", &panel.GetTransform());
  hidden.AddComponent<Platform::UI::RectTransform>().SetSizeDelta({10, 10});
  hidden.GetTransform().SetPosition({7, 9, 0});
  hidden.SetActive(false);
  engine.NewObject("Bare");

  EXPECT_EQ(ViewExtensions::GetUIPositionByName(engine, "Ready"), (Vector2{100, 50}));
  EXPECT_EQ(ViewExtensions::GetUIPositionByName(engine, "Hidden"), (Vector2{7, 9}));  // found inactive
  constexpr float inf = std::numeric_limits<float>::infinity();
  // Negative infinity on both axes means that no position was found. Zero could not serve, as it
  // is a real position.
  EXPECT_EQ(ViewExtensions::GetUIPositionByName(engine, ""), (Vector2{-inf, -inf}));
  EXPECT_EQ(ViewExtensions::GetUIPositionByName(engine, "Bare"), (Vector2{-inf, -inf}));
  // The four lookups above log one message between them.
  EXPECT_EQ(log.size(), 1u);

  const Platform::Rect r = ViewExtensions::GetUIRectByName(engine, "Ready", 3, -4);
  // The corner is the centre less half the size plus the offset: 100 - 20 + 3 = 83, and 50 - 10 -
  // 4 = 36 for y.
  EXPECT_FLOAT_EQ(r.x, 83);
  EXPECT_FLOAT_EQ(r.y, 36);
  EXPECT_FLOAT_EQ(r.width, 40);
  EXPECT_FLOAT_EQ(r.height, 20);
  EXPECT_EQ(ViewExtensions::GetUIRectByName(engine, "").width, 0);
  // Stricter than the position lookup: "Hidden" has a position but no rectangle while inactive,
  // and a missing element raises an error. Only the empty name gets an empty rectangle.
  for (const char* name : {"Hidden", "Nothing", "Bare"}) EXPECT_THROW(ViewExtensions::GetUIRectByName(engine, name), std::exception) << name;
  // The listener writes to the local `log`, so it has to be removed before the test returns.
  Platform::EngineLog::RemoveListener(id);

  ViewExtensions::CleanChildren(panel.GetTransform());
  EXPECT_EQ(panel.GetTransform().ChildCount(), 2);  // still counted until the frame ends
  engine.Frame();
  EXPECT_EQ(panel.GetTransform().ChildCount(), 0);
}

}  // namespace
}  // namespace Torvane::Core::Utils
