/*
 * Builds small UI scenes in a real engine and drives them with pointer input. GoogleTest
 * constructs the fixture anew for each test, so every test starts with its own engine and an empty
 * canvas. Rect and Box add elements under a given parent, usually Root(), and Tap and Drag set the
 * pointer state and step engine frames themselves. ExpectCorners then compares where an element
 * ended up.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/Engine.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/CanvasUpdater.h"
#include "platform_ui/Image.h"
#include "platform_ui/RectTransform.h"

namespace Torvane::Platform::UI::Testing {

// An engine with a 1000 x 2000 screen and one overlay canvas at scale 1 (canvas units are
// screen pixels), stepped at 0.1 s per frame.
class UiTest : public ::testing::Test {
 protected:
  static EngineOptions Options() {
    EngineOptions o;
    // The process id keeps test processes that run side by side out of each other's data folder.
    o.DataFolder = std::filesystem::temp_directory_path() / ("torvane-ui-" + std::to_string(::getpid()));
    o.FixedDeltaTime = 0.1f;
    o.ScreenMetrics.Width = 1000;
    o.ScreenMetrics.Height = 2000;
    return o;
  }

  RectTransform& Rect(Transform& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                      Vector2 sizeDelta, Vector2 anchored = {}) {
    auto& rt = engine.NewObject(name, &parent).AddComponent<RectTransform>();
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetPivot(pivot);
    rt.SetSizeDelta(sizeDelta);
    rt.SetAnchoredPosition(anchored);
    return rt;
  }
  // A centred element of the given size and position with a ray-cast target image.
  Image& Box(Transform& parent, const std::string& name, Vector2 size, Vector2 anchored = {}) {
    auto& rt = Rect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, anchored);
    return rt.Object().AddComponent<Image>();
  }
  Transform& Root() { return canvas.GetTransform(); }
  void Tap(Vector2 at) {
    Input& in = engine.GetInput();
    in.SetPointerPosition(at);
    in.SetButton(0, true);
    // Press and release get a frame each, so one tap moves game time on by 0.2 s.
    engine.Frame();
    in.SetButton(0, false);
    engine.Frame();
  }
  // Presses at `from`, moves in `steps` frames to `to`, releases there.
  void Drag(Vector2 from, Vector2 to, int steps) {
    Input& in = engine.GetInput();
    in.SetPointerPosition(from);
    in.SetButton(0, true);
    engine.Frame();
    for (int i = 1; i <= steps; ++i) {
      // Starting at 1 makes the last move land exactly on `to`: four steps give 0.25, 0.5, 0.75
      // and 1.
      in.SetPointerPosition(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
      engine.Frame();
    }
    in.SetButton(0, false);
    engine.Frame();
  }

  // Must stay declared before `canvas`: members are initialised in this order, and the canvas is
  // created through the engine.
  Engine engine{Options()};
  Canvas& canvas = engine.CreateObject<Canvas>("Canvas");
};

inline void ExpectCorners(const RectTransform& rt, Vector2 lowerLeft, Vector2 upperRight) {
  const auto c = rt.WorldCorners();
  EXPECT_NEAR(c[0].x, lowerLeft.x, 1e-3) << rt.Object().Name();
  EXPECT_NEAR(c[0].y, lowerLeft.y, 1e-3) << rt.Object().Name();
  // The corners run clockwise from the lower left: 0 lower left, 1 upper left, 2 upper right.
  EXPECT_NEAR(c[2].x, upperRight.x, 1e-3) << rt.Object().Name();
  EXPECT_NEAR(c[2].y, upperRight.y, 1e-3) << rt.Object().Name();
  EXPECT_NEAR(c[1].x, lowerLeft.x, 1e-3);
  EXPECT_NEAR(c[1].y, upperRight.y, 1e-3);
}

}  // namespace Torvane::Platform::UI::Testing
