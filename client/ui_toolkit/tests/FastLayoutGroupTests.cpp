/*
 * Builds small scenes in an engine and checks where grid and row groups place their children,
 * which sizes they report and when they rebuild. Each fixture makes a canvas, a group object and
 * its children in SetUp; a test then changes settings, triggers layout through engine.Frame() or a
 * direct Rebuild(), and reads the rectangles back. Frame() covers the deferred path, which depends
 * on the group being marked dirty, while Rebuild() runs at once. Anchored positions are turned
 * into edge distances first, so the expected numbers are plain layout coordinates.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/RectTransform.h"
#include "platform_ui/LayoutElement.h"
#include "ui_toolkit/layout/FastAxisLayoutGroup.h"
#include "ui_toolkit/layout/FastGridLayoutGroup.h"
#include "ui_toolkit/layout/LayoutHelper.h"
#include "platform_ui/CanvasScaler.h"

namespace Common::Quarn::Layout {
namespace {

using Torvane::Platform::Engine;
using Torvane::Platform::EngineOptions;
using Torvane::Platform::Vector2;
using Torvane::Platform::UI::Canvas;

EngineOptions Options() { return Common::Quarn::Testing::EngineOptionsFor("layout"); }

// A 210 x 170 group with a two-column grid of 100 x 50 cells, 10 apart, and five centred
// children (plus a sixth, inactive one).
class GridGroupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& object = engine.NewObject("grid", &canvas.GetTransform());
    groupRect = &object.AddComponent<RectTransform>();
    groupRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    groupRect->SetSizeDelta({210, 170});
    for (int i = 0; i < 6; ++i) children.push_back(&Child(object, "cell" + std::to_string(i)));
    children[5]->Object().SetActive(false);
    // An odd position and the 30 x 30 size from Child make it visible if the layout touches the
    // inactive child.
    children[5]->SetAnchoredPosition({7, 7});
    group = &object.AddComponent<FastGridLayoutGroup>();
    group->Grid.CellSize = {100, 50};
    group->Grid.Spacing = {10, 10};
    // ConstraintCount keeps its default, which the expected positions rely on being two.
    group->Grid.Constraint = GridConstraint::FixedColumnCount;
    // Records the order of events, so a test can count rebuilds: one rebuild adds two entries,
    // before and after.
    group->Events.AddListener([this](const LayoutEventType& type, FastLayoutGroup* const& from) {
      EXPECT_EQ(from, group);
      events.push_back(type);
    });
  }

  RectTransform& Child(Torvane::Platform::SceneObject& parent, const std::string& name) {
    auto& rect = engine.NewObject(name, &parent.GetTransform()).AddComponent<RectTransform>();
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({30, 30});
    return rect;
  }

  // The child's left and top edges, measured from the group's left and top edges.
  static Vector2 Edges(const RectTransform& child) {
    // Holds for a child anchored to the group's upper left corner, where y grows upward and
    // positions below the top are negative. A 100 x 50 child with a centred pivot at (160, -85)
    // gives left 160 - 50 = 110 and top -(-85 + 25) = 60.
    Vector2 at = child.AnchoredPosition();
    return {at.x - child.SizeDelta().x * child.Pivot().x, -(at.y + child.SizeDelta().y * (1 - child.Pivot().y))};
  }

  // Must stay ahead of canvas: members are initialised in declaration order, and the canvas is
  // created from the engine.
  Engine engine{Options()};
  Canvas& canvas = engine.CreateObject<Canvas>("Canvas");
  RectTransform* groupRect = nullptr;
  std::vector<RectTransform*> children;
  FastGridLayoutGroup* group = nullptr;
  std::vector<LayoutEventType> events;
};

TEST_F(GridGroupTest, AFrameLaysOutTheActiveChildrenInCells) {
  engine.Frame();
  ASSERT_EQ(group->TrackList().size(), 5u);
  // Columns are 100 + 10 = 110 apart and rows 50 + 10 = 60, so the fifth child starts the third
  // row at (0, 120).
  const Vector2 expected[] = {{0, 0}, {110, 0}, {0, 60}, {110, 60}, {0, 120}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(children[i]->SizeDelta(), (Vector2{100, 50}));
    // The group also moves the anchors to the upper left corner, which Edges depends on.
    EXPECT_EQ(children[i]->AnchorMin(), (Vector2{0, 1}));
    EXPECT_NEAR(Edges(*children[i]).x, expected[i].x, 1e-3);
    EXPECT_NEAR(Edges(*children[i]).y, expected[i].y, 1e-3);
  }
  // The inactive child is neither counted nor moved.
  EXPECT_EQ(children[5]->AnchoredPosition(), (Vector2{7, 7}));
  EXPECT_EQ(children[5]->SizeDelta(), (Vector2{30, 30}));
  // Two columns and one gap make 210; three rows and two gaps make 50 * 3 + 20 = 170.
  EXPECT_FLOAT_EQ(group->TotalPreferredSize().x, 210);
  EXPECT_FLOAT_EQ(group->TotalPreferredSize().y, 170);
  EXPECT_FLOAT_EQ(group->TotalFlexibleSize().x, -1);
}

TEST_F(GridGroupTest, RebuildsOnceAFrameAndADirectRebuildClearsTheMark) {
  engine.Frame();
  // A new group is due for a rebuild on its first frame without a call to SetDirty.
  EXPECT_EQ(events, (std::vector<LayoutEventType>{LayoutEventType::BeforeRebuild, LayoutEventType::AfterRebuild}));
  events.clear();
  engine.Frame();
  EXPECT_TRUE(events.empty());  // nothing marked it

  // Repeated marks within a frame merge into one rebuild, hence two events and not six.
  group->SetDirty();
  group->SetDirty();
  group->SetDirty();
  engine.Frame();
  EXPECT_EQ(events.size(), 2u);

  events.clear();
  group->SetDirty();
  group->Rebuild();
  EXPECT_EQ(events.size(), 2u);
  engine.Frame();
  EXPECT_EQ(events.size(), 2u);  // the due rebuild already ran

  // A new active child marks an automatic group dirty.
  Child(group->Object(), "late");
  engine.Frame();
  EXPECT_EQ(group->TrackList().size(), 6u);
}

TEST_F(GridGroupTest, ManualGroupsFollowOnlyTheirFlags) {
  engine.Frame();
  group->Mode = ActivationMode::Manual;
  events.clear();
  // In manual mode neither the added child nor the resize below marks the group.
  Child(group->Object(), "ignored");
  groupRect->SetSizeDelta({400, 400});
  engine.Frame();
  EXPECT_TRUE(events.empty());

  group->RebuildOnChildCountChange = true;
  Child(group->Object(), "counted");
  engine.Frame();
  // Five original children, "ignored" and "counted": a rebuild gathers the children afresh, so it
  // also picks up the one added while nothing was watching.
  EXPECT_EQ(group->TrackList().size(), 7u);

  // Disabled: no frame rebuilds it, but Rebuild still works.
  group->SetEnabled(false);
  // Disabling the group empties its list of tracked children.
  EXPECT_TRUE(group->TrackList().empty());
  events.clear();
  group->SetDirty();
  engine.Frame();
  EXPECT_TRUE(events.empty());
  group->Rebuild();
  EXPECT_EQ(events.size(), 2u);

  group->RebuildOnEnable = true;
  events.clear();
  group->SetEnabled(true);
  EXPECT_EQ(events.size(), 2u);  // at once, before any frame
}

TEST_F(GridGroupTest, FitsItsOwnRectangleToTheCells) {
  // Too wide and too low at the start, so the fit has to shrink one axis and grow the other.
  groupRect->SetSizeDelta({500, 40});
  group->HorizontalFit = FitMode::MinSize;
  group->VerticalFit = FitMode::PreferredSize;
  group->Grid.Pad = {5, 5, 10, 10};
  group->Rebuild();
  // Paddings are left, right, top, bottom: 210 + 5 + 5 = 220 wide and 170 + 10 + 10 = 190 high.
  EXPECT_EQ(groupRect->Size(), (Vector2{220, 190}));
  // The children were placed against the size before the fit: the top padding holds.
  EXPECT_NEAR(Edges(*children[0]).y, 10, 1e-3);
}

TEST(FastLayoutGroup, WithoutARectangleItDoesNothing) {
  Engine engine{Options()};
  auto& object = engine.NewObject("bare");
  // The refusal in Awake is caught and logged by the engine; the component stays inert.
  auto* group = &object.AddComponent<FastGridLayoutGroup>();
  int fired = 0;
  group->Events.AddListener([&](const LayoutEventType&, FastLayoutGroup* const&) { ++fired; });
  group->Rebuild();
  engine.Frame();
  // Even the direct Rebuild stops before its first event when there is no rectangle.
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(group->Rect(), nullptr);
}

}  // namespace
}  // namespace Common::Quarn::Layout

namespace Common::Quarn::Layout {
namespace {

using Torvane::Platform::UI::LayoutElement;

// A row of three children whose layout elements ask for 100 x 40, 10 apart, 5 in from the left
// and right edges.
class RowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& object = engine.NewObject("row", &canvas.GetTransform());
    rect = &object.AddComponent<RectTransform>();
    // The exact preferred width: 5 + 100 + 10 + 100 + 10 + 100 + 5 = 330.
    rect->SetSizeDelta({330, 60});
    for (int i = 0; i < 3; ++i) {
      auto& child = engine.NewObject("item" + std::to_string(i), &object.GetTransform());
      children.push_back(&child.AddComponent<RectTransform>());
      auto& element = child.AddComponent<LayoutElement>();
      element.PreferredWidth = 100;
      element.PreferredHeight = 40;
      elements.push_back(&element);
    }
    row = &object.AddComponent<FastAxisLayoutGroup>();
    row->Pad = {5, 5, 0, 0};
    row->Spacing = 10;
    // With these two flags the group writes the children's sizes itself, from what their layout
    // elements ask for.
    row->SizeWidth = true;
    row->SizeHeight = true;
  }

  // Distance from the group's left edge to the child's, given a child anchored on that side.
  float Left(int i) const {
    const RectTransform& c = *children[static_cast<std::size_t>(i)];
    return c.AnchoredPosition().x - c.SizeDelta().x * c.Pivot().x;
  }

  Engine engine{Options()};
  Canvas& canvas = engine.CreateObject<Canvas>("Canvas");
  RectTransform* rect = nullptr;
  std::vector<RectTransform*> children;
  std::vector<LayoutElement*> elements;
  FastAxisLayoutGroup* row = nullptr;
};

TEST_F(RowTest, PacksAlignsAndSharesTheSurplus) {
  struct Case {
    const char* name;
    float width;
    std::int32_t alignment;
    bool expand, exemptKnown;
    // Expected values for the middle child, whose left edge shows the start offset, the first
    // child's width and the gap together.
    float left1, width1;
  };
  // At width 430 the surplus is 100. Centring puts half of it in front, so the block starts at 5 +
  // 50 = 55; expansion gives each child a third, 100 + 33.333. Exempt children keep 100 and stay
  // packed to the left.
  const Case cases[] = {
      {"exact fit", 330, 0, false, false, 115, 100},
      {"centred block", 430, 1, false, false, 55 + 110, 100},
      {"forced expansion shares the surplus", 430, 0, true, false, 5 + 133.333f + 10, 133.333f},
      {"known sizes are exempt", 430, 0, true, true, 115, 100},
      // Too little room: each child goes from its preferred towards its minimum (0) by
      // (170 - 30) / (330 - 30), the share of the room beyond the minimum total.
      {"shrinks towards the minimum", 170, 0, false, false, 5 + 46.667f + 10, 46.667f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rect->SetSizeDelta({c.width, 60});
    row->ChildAlignment = c.alignment;
    row->ExpandWidth = c.expand;
    row->DisableExpandWidthForKnowSizes = c.exemptKnown;
    row->Rebuild();
    // The preferred total comes from the children, so neither the given width nor expansion
    // changes it.
    EXPECT_FLOAT_EQ(row->TotalPreferredSize().x, 330);
    EXPECT_NEAR(Left(1), c.left1, 1e-2);
    EXPECT_NEAR(children[1]->SizeDelta().x, c.width1, 1e-2);
    EXPECT_NEAR(children[1]->SizeDelta().y, 40, 1e-3);  // across: preferred, not flexible
  }
  EXPECT_NEAR(Left(0), 5, 1e-3);
}

TEST_F(RowTest, SizeSourcesAndInactiveChildren) {
  // A second element of the same priority with a larger value wins; a higher priority wins over
  // both; a disabled one and a negative value count for nothing.
  auto& same = children[0]->Object().AddComponent<LayoutElement>();
  same.PreferredWidth = 130;
  row->Rebuild();
  // The first child now counts as 130: 130 + 100 + 100 plus 30 for gaps and paddings.
  EXPECT_FLOAT_EQ(row->TotalPreferredSize().x, 360);
  auto& high = children[0]->Object().AddComponent<LayoutElement>();
  high.Priority = 5;
  high.PreferredWidth = 40;
  row->Rebuild();
  // Priority beats size: the 40 replaces the larger 130, giving 40 + 200 + 30.
  EXPECT_FLOAT_EQ(row->TotalPreferredSize().x, 270);
  high.SetEnabled(false);
  // With the high priority element disabled, 130 would win again; the negative value drops it too,
  // which leaves the original 100.
  same.PreferredWidth = -1;
  row->Rebuild();
  EXPECT_FLOAT_EQ(row->TotalPreferredSize().x, 330);

  children[2]->Object().SetActive(false);
  children[2]->SetAnchoredPosition({3, 3});
  row->Rebuild();
  // An inactive child takes its gap with it: 200 + 10 + 10 = 220.
  EXPECT_FLOAT_EQ(row->TotalPreferredSize().x, 220);
  EXPECT_EQ(children[2]->AnchoredPosition(), (Vector2{3, 3}));
}

TEST_F(RowTest, EmptyRowFitsToItsPaddings) {
  for (RectTransform* c : children) c->Object().SetActive(false);
  row->Pad = {7, 9, 3, 4};
  row->HorizontalFit = FitMode::PreferredSize;
  row->Rebuild();
  // Without active children no gap is counted, so the width is 7 + 9 = 16 and the height 3 + 4 =
  // 7.
  EXPECT_FLOAT_EQ(row->TotalMinSize().x, 16);
  EXPECT_FLOAT_EQ(row->TotalPreferredSize().x, 16);
  EXPECT_FLOAT_EQ(row->TotalPreferredSize().y, 7);
  EXPECT_FLOAT_EQ(rect->Size().x, 16);
}

TEST_F(RowTest, AColumnStacksDownwardAndLeavesUncontrolledSizes) {
  row->Axis = 1;
  row->Pad = {0, 0, 6, 0};
  // The elements still ask for a height of 40, but with this flag off each child keeps its own 25
  // and is stacked by it.
  row->SizeHeight = false;
  for (RectTransform* c : children) c->SetSizeDelta({20, 25});
  rect->SetSizeDelta({330, 300});
  row->Rebuild();
  for (int i = 0; i < 3; ++i) {
    const RectTransform& c = *children[static_cast<std::size_t>(i)];
    EXPECT_FLOAT_EQ(c.SizeDelta().y, 25);
    float top = -(c.AnchoredPosition().y + c.SizeDelta().y * (1 - c.Pivot().y));
    // Each step is 25 + 10 = 35, which puts the tops at 6, 41 and 76.
    EXPECT_NEAR(top, 6 + 35.0f * static_cast<float>(i), 1e-3) << i;
  }
  EXPECT_FLOAT_EQ(row->TotalPreferredSize().y, 6 + 25 * 3 + 20);
}

TEST(LayoutHelper, CanvasSizeInReferenceUnitsAndAbsentRectangles) {
  Engine engine{Options()};
  Canvas& canvas = engine.CreateObject<Canvas>("Canvas");
  // With no scaler on the canvas, its size equals the screen's 1000 pixels.
  EXPECT_FLOAT_EQ(LayoutHelper::GetCanvasSize(canvas).x, 1000);
  auto& scaler = canvas.Object().AddComponent<Torvane::Platform::UI::CanvasScaler>();
  scaler.ReferenceResolution = {500, 500};
  scaler.MatchMode = Torvane::Platform::UI::ScreenMatchMode::Shrink;  // the greater ratio: 4
  Size2 size = LayoutHelper::GetCanvasSize(canvas);
  // The ratios are 1000 / 500 = 2 and 2000 / 500 = 4. Both sides are divided by 4, which gives 250
  // x 500.
  EXPECT_FLOAT_EQ(size.x, 250);
  EXPECT_FLOAT_EQ(size.y, 500);
  // An absent rectangle asks for no room instead of failing.
  EXPECT_EQ(LayoutHelper::GetPreferredSize(nullptr, 0), 0);
}

}  // namespace
}  // namespace Common::Quarn::Layout
