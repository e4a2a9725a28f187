/*
 * Checks where rectangles end up on a 1000 x 2000 screen, from single anchored rectangles through
 * canvas scaling to horizontal and vertical groups, and ends with the fill and cross-fade state of
 * images. Expected corners are worked out by hand in screen pixels with y pointing up. Changes to
 * a rectangle itself are checked at once, while group layout is checked after a frame has run, so
 * a test that alters a group's input needs another frame before it looks at the result.
 */
#include <cmath>
#include <memory>

#include "UiFixture.h"
#include "platform_ui/CanvasScaler.h"
#include "platform_ui/LayoutElement.h"
#include "platform_ui/LayoutGroup.h"

namespace Torvane::Platform::UI::Testing {
namespace {

// A rectangle's size is the anchor span times the parent's size plus the size delta. The anchored
// position is the offset of its pivot from the anchor reference point. For "top-right corner" the
// pivot lands at (1000 - 5, 2000 - 5) = (995, 1995), and taking off the 200 x 100 size gives the
// lower-left (795, 1895). For "stretch with margins" the width is 1000 - 40 = 960, centred, so 20
// is left on either side.
TEST_F(UiTest, CornersFollowAnchorsPivotSizeDeltaAndAnchoredPosition) {
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Vector2 lowerLeft, upperRight;
  };
  // The canvas is 1000 x 2000 with its lower-left corner at the screen origin.
  const Case cases[] = {
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {450, 975}, {550, 1025}},
      {"lower-left pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {10, 20}, {510, 1020}, {610, 1070}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {200, 100}, {-5, -5}, {795, 1895}, {995, 1995}},
      {"stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -100}, {0, 0}, {20, 50}, {980, 1950}},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 300}, {0, 10}, {0, 10}, {1000, 310}},
      {"left half, pivot top", {0, 0}, {0.5f, 1}, {0, 1}, {0, 0}, {0, 0}, {0, 0}, {500, 2000}},
  };
  for (const auto& c : cases) {
    auto& rt = Rect(Root(), c.name, c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchored);
    ExpectCorners(rt, c.lowerLeft, c.upperRight);
    // Reads the position back as well, so that setting and getting stay inverse to each other for
    // stretched anchors and off-centre pivots too.
    EXPECT_NEAR(rt.AnchoredPosition().x, c.anchored.x, 1e-3) << c.name;
    EXPECT_NEAR(rt.AnchoredPosition().y, c.anchored.y, 1e-3) << c.name;
  }
}

TEST_F(UiTest, NestedRectanglesFollowAParentThatResizesAndReportTheirNewSize) {
  // Counts the size notifications that reach a component on the stretched child.
  struct Watcher : Component {
    int changes = 0;
    void OnRectTransformDimensionsChange() override { ++changes; }
  };
  auto& panel = Rect(Root(), "panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
  auto& fill = Rect(panel.GetTransform(), "fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20});
  auto& corner = Rect(panel.GetTransform(), "corner", {1, 1}, {1, 1}, {1, 1}, {50, 50}, {-10, -10});
  auto& watcher = fill.Object().AddComponent<Watcher>();
  // The panel spans (300, 800) to (700, 1200); a size delta of -20 takes 10 off each side.
  ExpectCorners(fill, {310, 810}, {690, 1190});

  panel.SetSizeDelta({600, 400});
  // Exactly one notification, and without a frame in between: resizing the parent reaches
  // stretched children immediately.
  EXPECT_EQ(watcher.changes, 1);
  ExpectCorners(fill, {210, 810}, {790, 1190});
  ExpectCorners(corner, {740, 1140}, {790, 1190});  // still 10 in from the top-right corner
  EXPECT_EQ(corner.AnchoredPosition(), (Vector2{-10, -10}));

  // Moving the transform moves the anchored position too: one state, two views.
  corner.GetTransform().SetPosition({500, 1000, 0});
  // The anchor is the panel's top-right corner at (800, 1200), so a pivot at (500, 1000) reads as
  // (-300, -200).
  EXPECT_NEAR(corner.AnchoredPosition().x, -300, 1e-3);  // the pivot at the panel centre
  EXPECT_NEAR(corner.AnchoredPosition().y, -200, 1e-3);
  corner.SetSizeWithCurrentAnchors(Axis::Horizontal, 80);
  // Both anchors coincide, so the size delta equals the size; the height keeps its 50.
  EXPECT_EQ(corner.SizeDelta(), (Vector2{80, 50}));
}

TEST_F(UiTest, ScalerScalesTheRootCanvasAndFollowsScreenChanges) {
  struct Case {
    ScreenMatchMode mode;
    float match;
    int width, height;
    float scale;
  };
  // Against the 500 x 2000 reference the width ratio is 2 and the height ratio 1. Match blends
  // them as powers, so 0.5 gives the square root of 2 x 1. Expand takes the smaller ratio and
  // Shrink the larger.
  const Case cases[] = {
      {ScreenMatchMode::MatchWidthOrHeight, 0, 1000, 2000, 2},    // width 500 -> 1000
      {ScreenMatchMode::MatchWidthOrHeight, 1, 1000, 2000, 1},    // height 2000 -> 2000
      {ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1000, 2000, std::sqrt(2.0f)},
      {ScreenMatchMode::Expand, 0, 1000, 2000, 1},
      {ScreenMatchMode::Shrink, 0, 1000, 2000, 2},
  };
  auto& scaler = canvas.Object().AddComponent<CanvasScaler>();
  scaler.ReferenceResolution = {500, 2000};
  auto& updater = engine.System<CanvasUpdater>();
  for (const auto& c : cases) {
    scaler.MatchMode = c.mode;
    scaler.MatchWidthOrHeight = c.match;
    Screen screen;
    screen.Width = c.width;
    screen.Height = c.height;
    engine.SetScreen(screen);
    // Applies the new screen and scaler settings without running a frame.
    updater.ForceUpdate();
    EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4);
    // Canvas units are screen pixels divided by the scale: at scale 2 the canvas is 500 wide.
    EXPECT_NEAR(canvas.Size().x, static_cast<float>(c.width) / c.scale, 1e-2);
  }
  // A full-screen child keeps covering the screen in screen pixels whatever the scale.
  auto& full = Rect(Root(), "full", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  Screen wide;
  wide.Width = 2400;
  wide.Height = 1200;
  // The scaler is still on Shrink from the last case, so the scale becomes the larger of 2400 /
  // 500 = 4.8 and 1200 / 2000 = 0.6.
  engine.SetScreen(wide);
  engine.Frame();
  ExpectCorners(full, {0, 0}, {2400, 1200});
}

TEST_F(UiTest, HorizontalGroupSharesRoomByPreferredThenFlexibleSizes) {
  auto& row = Rect(Root(), "row", {0, 1}, {0, 1}, {0, 1}, {500, 100});
  auto& group = row.Object().AddComponent<HorizontalLayoutGroup>();
  group.Pad = {10, 20, 5, 5};
  group.Spacing = 10;
  group.ChildForceExpandWidth = false;
  group.ChildForceExpandHeight = true;
  // Minimum is half of preferred, which keeps the shrinking case below easy to work out. The 1 x 1
  // start size shows that the group sets the size itself.
  auto child = [&](const char* name, float pref, float flex) -> RectTransform& {
    auto& rt = Rect(row.GetTransform(), name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1});
    auto& e = rt.Object().AddComponent<LayoutElement>();
    e.PreferredWidth = pref;
    e.MinWidth = pref / 2;
    e.FlexibleWidth = flex;
    return rt;
  };
  auto& a = child("a", 100, 0);
  auto& b = child("b", 100, 1);
  auto& c = child("c", 50, 3);
  auto& hidden = child("hidden", 100, 0);
  // An inactive child must take neither width nor a gap; counted in, it would add 100 and a third
  // gap of 10.
  hidden.Object().SetActive(false);
  engine.Frame();
  // Room 470 - 2 gaps = 450; preferred 250; 200 flexible split 1:3.
  ExpectCorners(a, {10, 1905}, {110, 1995});
  // b gets 100 + 50 and c gets 50 + 150, which ends c at 480, just before the right padding of 20.
  ExpectCorners(b, {120, 1905}, {270, 1995});
  ExpectCorners(c, {280, 1905}, {480, 1995});
  EXPECT_FLOAT_EQ(group.PreferredSize(Axis::Horizontal), 10 + 250 + 20 + 20);

  // Too little room: sizes shrink from preferred towards minimum, flexible shares gone.
  row.SetSizeDelta({30 + 20 + 125 + 62.5f, 100});  // min 125, preferred 250
  engine.Frame();
  EXPECT_NEAR(a.Size().x, 75, 1e-3);
  EXPECT_NEAR(c.Size().x, 37.5f, 1e-3);
}

TEST_F(UiTest, VerticalGroupAlignsUncontrolledChildren) {
  auto& column = Rect(Root(), "column", {0, 0}, {0, 0}, {0, 0}, {300, 400});
  auto& group = column.Object().AddComponent<VerticalLayoutGroup>();
  // With control off the group moves the children but leaves their sizes alone.
  group.ChildControlWidth = group.ChildControlHeight = false;
  group.ChildForceExpandWidth = group.ChildForceExpandHeight = false;
  group.ChildAlignment = TextAnchor::MiddleCenter;
  group.Spacing = 20;
  auto& a = Rect(column.GetTransform(), "a", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
  auto& b = Rect(column.GetTransform(), "b", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 80});
  engine.Frame();
  // 200 used of 400: 100 free, half above; children centred across.
  ExpectCorners(a, {100, 200}, {200, 300});
  // The block is 100 + 20 + 80 high with its top at y 300, so b starts 120 below that, at 180.
  ExpectCorners(b, {50, 100}, {250, 180});
  // Reordering the children re-lays them out at the next frame.
  b.GetTransform().SetAsFirstSibling();
  engine.Frame();
  ExpectCorners(b, {50, 220}, {250, 300});
}

TEST_F(UiTest, ImagesKeepTheirFillInRangeAndCrossFadeBetweenSprites) {
  auto& image = Box(Root(), "image", {100, 100});
  image.SetFillAmount(1.5f);
  EXPECT_FLOAT_EQ(image.FillAmount(), 1);
  image.SetFillAmount(-1);
  EXPECT_FLOAT_EQ(image.FillAmount(), 0);
  // NaN compares false with everything, so a plain range clamp could let it through; it has to end
  // up as 0.
  image.SetFillAmount(std::nanf(""));
  EXPECT_FLOAT_EQ(image.FillAmount(), 0);

  const auto a = std::make_shared<const Sprite>(Sprite{"a", {64, 32}});
  const auto b = std::make_shared<const Sprite>(Sprite{"b", {10, 10}});
  image.SetSprite(a);
  EXPECT_FLOAT_EQ(image.PreferredSize(Axis::Horizontal), 64);
  engine.Frame();
  image.CrossFadeSprite(b, 0.4f);
  // The new sprite is current from the start of the fade, while the old one stays available as the
  // source until the fade ends.
  EXPECT_EQ(image.GetSprite(), b);
  EXPECT_EQ(image.CrossFadeFrom(), a);
  engine.Frame();
  engine.Frame();
  // Two frames make half of the 0.4 second fade, so a frame here lasts 0.1 seconds and the fourth
  // one completes it.
  EXPECT_NEAR(image.CrossFadeProgress(), 0.5f, 1e-4);
  engine.Frame();
  engine.Frame();
  EXPECT_EQ(image.CrossFadeFrom(), nullptr);
  EXPECT_FLOAT_EQ(image.CrossFadeProgress(), 1);
  image.CrossFadeSprite(a, 0);  // no duration: at once
  EXPECT_EQ(image.CrossFadeFrom(), nullptr);
}

}  // namespace
}  // namespace Torvane::Platform::UI::Testing
