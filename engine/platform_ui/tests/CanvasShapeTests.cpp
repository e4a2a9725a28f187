#include <cmath>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/SceneObject.h"
#include "platform_ui/EventSystem.h"
#include "platform_ui/RectMask.h"
#include "platform_ui/TintGroup.h"
#include "platform_ui/WorldCanvas.h"

namespace Torvane::Platform::UI::Testing {
namespace {

float Area(const std::vector<Vector2>& p) {
  float a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vector2 u = p[i], v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return std::fabs(a) / 2;
}

// Inside a polygon that is star-shaped around its first point: inside one of the fan's triangles.
bool Inside(const std::vector<Vector2>& p, Vector2 q) {
  auto cross = [](Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
  for (std::size_t i = 1; i + 1 < p.size(); ++i) {
    const float d1 = cross(p[0], p[i], q), d2 = cross(p[i], p[i + 1], q), d3 = cross(p[i + 1], p[0], q);
    if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
  }
  return false;
}

// Each fill shows the filled share of its whole region (the square, a half or a quarter of the
// circle's sweep) and starts at its origin, going the asked way round: a point just past the
// start is shown, one just before it is not.
TEST(ImageFillTest, FillsCoverTheirShareFromTheirOriginEachWayRound) {
  struct Case {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;
    Vector2 shown, hidden;
  };
  using M = FillMethod;
  namespace O = FillOrigin;
  const Case cases[] = {
      {M::Horizontal, O::Left, true, 0.3f, 0.3f, {0.1f, 0.5f}, {0.5f, 0.5f}},
      {M::Horizontal, O::Right, true, 0.3f, 0.3f, {0.9f, 0.5f}, {0.5f, 0.5f}},
      {M::Vertical, O::Top, true, 0.25f, 0.25f, {0.5f, 0.9f}, {0.5f, 0.6f}},
      // Full circle from the top: clockwise reaches the right side first, counter-clockwise the left.
      {M::Radial360, O::Top360, true, 0.25f, 0.25f, {0.6f, 0.9f}, {0.4f, 0.9f}},
      {M::Radial360, O::Top360, false, 0.25f, 0.25f, {0.4f, 0.9f}, {0.6f, 0.9f}},
      {M::Radial360, O::Bottom360, true, 0.5f, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
      {M::Radial360, O::Right360, false, 0.125f, 0.125f, {0.9f, 0.6f}, {0.9f, 0.4f}},
      // Half circle on the bottom edge: clockwise from the left, counter-clockwise from the right.
      {M::Radial180, O::Bottom180, true, 0.5f, 0.5f, {0.1f, 0.5f}, {0.9f, 0.5f}},
      {M::Radial180, O::Bottom180, false, 0.5f, 0.5f, {0.9f, 0.5f}, {0.1f, 0.5f}},
      {M::Radial180, O::Left180, true, 0.25f, 0.25f, {0.2f, 0.9f}, {0.2f, 0.1f}},
      // Quarter circle around a corner: a half fill is the triangle on one side of the diagonal.
      {M::Radial90, O::BottomLeft, true, 0.5f, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
      {M::Radial90, O::BottomLeft, false, 0.5f, 0.5f, {0.8f, 0.2f}, {0.2f, 0.8f}},
      {M::Radial90, O::TopRight, true, 0.5f, 0.5f, {0.8f, 0.2f}, {0.2f, 0.8f}},
  };
  Image image;
  image.Type = ImageType::Filled;
  std::vector<Vector2> polygon;
  for (const Case& c : cases) {
    image.Fill = c.method;
    image.Origin = c.origin;
    image.Clockwise = c.clockwise;
    image.SetFillAmount(c.amount);
    image.FillPolygon(polygon);
    const std::string what = std::to_string(static_cast<int>(c.method)) + "/" + std::to_string(c.origin) +
                             (c.clockwise ? " cw " : " ccw ") + std::to_string(c.amount);
    // Radial90 and Radial180 sweep a square quarter or half by angle, not by area.
    if (c.method != M::Radial90 && c.method != M::Radial180) EXPECT_NEAR(Area(polygon), c.area, 1e-4) << what;
    EXPECT_TRUE(Inside(polygon, c.shown)) << what;
    EXPECT_FALSE(Inside(polygon, c.hidden)) << what;
  }
  // Radial areas by angle: a quarter turn of the full circle from the top covers a quarter.
  image.Fill = M::Radial90;
  image.Origin = O::BottomLeft;
  image.SetFillAmount(0.5f);
  image.FillPolygon(polygon);
  EXPECT_NEAR(Area(polygon), 0.5f, 1e-4);
  // Nothing and everything.
  image.SetFillAmount(0);
  image.FillPolygon(polygon);
  EXPECT_TRUE(polygon.empty());
  image.SetFillAmount(1);
  image.Fill = M::Radial360;
  image.FillPolygon(polygon);
  EXPECT_NEAR(Area(polygon), 1, 1e-5);
}

std::string HitName(EventSystem& events, Vector2 at) {
  SceneObject* hit = events.RaycastTop(at);
  return hit != nullptr ? hit->Name() : "";
}

// A turned element is hit where it is drawn, not in its unturned rectangle; masks let points
// outside them through to what lies below, nested masks only inside their overlap.
TEST_F(UiTest, TurnedElementsAndMasksAreHitWhereTheyShow) {
  auto& events = engine.System<EventSystem>();
  Box(Root(), "back", {1000, 2000});
  auto& bar = Box(Root(), "bar", {400, 40});
  bar.GetTransform().SetLocalEulerAngles({0, 0, 90});  // now standing upright at the centre
  EXPECT_EQ(HitName(events, {500, 1150}), "bar");
  EXPECT_EQ(HitName(events, {650, 1000}), "back");  // inside the unturned rectangle only

  auto& outer = Rect(Root(), "outer", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {0, -500});
  outer.Object().AddComponent<RectMask>();
  auto& inner = Rect(outer.GetTransform(), "inner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {100, 0});
  inner.Object().AddComponent<RectMask>();
  Box(inner.GetTransform(), "masked", {600, 600});
  EXPECT_EQ(HitName(events, {550, 500}), "masked");  // inside both
  EXPECT_EQ(HitName(events, {450, 500}), "back");    // outside the inner mask
  EXPECT_EQ(HitName(events, {650, 500}), "back");    // outside the outer mask
  EXPECT_EQ(HitName(events, {550, 650}), "back");    // above both
}

// Canvases in the world: under the screen-space ones, the nearer over the farther whatever the
// order they were made in, a higher sorting order over both, nothing behind the camera.
TEST_F(UiTest, WorldSpaceCanvasesAreHitNearestFirstAndNeverBehindTheCamera) {
  Camera& camera = *engine.MainCamera();
  camera.Orthographic = false;
  camera.FieldOfView = 60;
  camera.ScreenWidth = 1000;
  camera.ScreenHeight = 2000;
  camera.Position = {0, 0, -10};
  auto world = [&](const std::string& name, float z) -> Canvas& {
    auto& c = engine.CreateObject<Canvas>(name);
    c.Mode = RenderMode::WorldSpace;
    c.Refresh();
    c.GetTransform().SetPosition({0, 0, z});
    c.Object().GetComponent<RectTransform>()->SetSizeDelta({4, 4});
    c.Object().AddComponent<Image>();
    return c;
  };
  auto& events = engine.System<EventSystem>();
  world("far", 5);
  auto& near = world("near", 0);
  world("behind", -20);
  EXPECT_EQ(HitName(events, {500, 1000}), "near");
  near.GetTransform().SetPosition({0, 0, 8});
  EXPECT_EQ(HitName(events, {500, 1000}), "far");
  near.SortingOrder = 1;
  EXPECT_EQ(HitName(events, {500, 1000}), "near");
  Box(Root(), "hud", {50, 50});
  EXPECT_EQ(HitName(events, {500, 1000}), "hud");
  // Only the canvas behind the camera is at this point's mirror image; it is not hit.
  EXPECT_EQ(HitName(events, {500, 1900}), "");
}

// A world canvas turns to its camera and keeps the world size, the screen size or a blend of
// the two with distance, within its limits.
TEST_F(UiTest, WorldCanvasesFaceTheCameraAndScaleWithDistanceAsConfigured) {
  Camera& camera = *engine.MainCamera();
  camera.Orthographic = false;
  camera.Position = {0, 0, -10};
  camera.Rotation = Quaternion::Euler(30, 20, 0);
  auto& c = engine.CreateObject<Canvas>("indicator");
  c.Mode = RenderMode::WorldSpace;
  auto& facing = c.Object().AddComponent<WorldCanvas>();
  facing.Scale = 0.02f;
  facing.ReferenceDistance = 10;
  struct Case {
    float factor, minScale, maxScale, depth, scale;
  };
  const Case cases[] = {
      {0, 0, 1, 20, 0.02f},      // world size: the same scale at any distance
      {1, 0, 1, 20, 0.04f},      // screen size: twice as far, twice as large
      {0.5f, 0, 1, 40, 0.04f},   // between: four times as far, twice as large
      {1, 0, 0.03f, 40, 0.03f},  // held at the largest allowed
      {1, 0.015f, 1, 5, 0.015f}, // held at the smallest allowed
  };
  const Vector3 forward = camera.Rotation * Vector3::Forward();
  for (const Case& k : cases) {
    facing.DistanceFactor = k.factor;
    facing.MinScale = k.minScale;
    facing.MaxScale = k.maxScale;
    c.GetTransform().SetPosition(camera.Position + forward * k.depth);
    engine.Frame();
    EXPECT_NEAR(c.GetTransform().LocalScale().x, k.scale, 1e-5) << k.factor << " " << k.depth;
  }
  const Vector3 normal = c.GetTransform().Forward();
  EXPECT_NEAR(Vector3::Dot(normal, forward), 1, 1e-5);
}

// Tints multiply down the tree; a disabled group gives none.
TEST_F(UiTest, TintsMultiplyDownTheTree) {
  auto& outer = Rect(Root(), "player", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
  auto& group = outer.Object().AddComponent<TintGroup>();
  group.Tint = {1, 0.5f, 0.25f, 0.5f};
  auto& image = Box(outer.GetTransform(), "icon", {10, 10});
  image.Object().AddComponent<TintGroup>().Tint = {0.5f, 1, 1, 1};
  EXPECT_EQ(TintGroup::TintAt(image.Object()), (Color{0.5f, 0.5f, 0.25f, 0.5f}));
  group.SetEnabled(false);
  EXPECT_EQ(TintGroup::TintAt(image.Object()), (Color{0.5f, 1, 1, 1}));
}

}  // namespace
}  // namespace Torvane::Platform::UI::Testing
