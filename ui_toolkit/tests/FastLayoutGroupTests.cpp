#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/layout/FastGridLayoutGroup.h"

namespace Common::Quarn::Layout {
namespace {

using Torvane::Platform::Engine;
using Torvane::Platform::EngineOptions;
using Torvane::Platform::Vector2;
using Torvane::Platform::UI::Canvas;

EngineOptions Options() {
  EngineOptions o;
  o.DataFolder = std::filesystem::temp_directory_path() / ("torvane-layout-" + std::to_string(::getpid()));
  o.ScreenMetrics.Width = 1000;
  o.ScreenMetrics.Height = 2000;
  return o;
}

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
    children[5]->SetAnchoredPosition({7, 7});
    group = &object.AddComponent<FastGridLayoutGroup>();
    group->Grid.CellSize = {100, 50};
    group->Grid.Spacing = {10, 10};
    group->Grid.Constraint = GridConstraint::FixedColumnCount;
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
    Vector2 at = child.AnchoredPosition();
    return {at.x - child.SizeDelta().x * child.Pivot().x, -(at.y + child.SizeDelta().y * (1 - child.Pivot().y))};
  }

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
  const Vector2 expected[] = {{0, 0}, {110, 0}, {0, 60}, {110, 60}, {0, 120}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(children[i]->SizeDelta(), (Vector2{100, 50}));
    EXPECT_EQ(children[i]->AnchorMin(), (Vector2{0, 1}));
    EXPECT_NEAR(Edges(*children[i]).x, expected[i].x, 1e-3);
    EXPECT_NEAR(Edges(*children[i]).y, expected[i].y, 1e-3);
  }
  // The inactive child is neither counted nor moved.
  EXPECT_EQ(children[5]->AnchoredPosition(), (Vector2{7, 7}));
  EXPECT_EQ(children[5]->SizeDelta(), (Vector2{30, 30}));
  EXPECT_FLOAT_EQ(group->TotalPreferredSize().x, 210);
  EXPECT_FLOAT_EQ(group->TotalPreferredSize().y, 170);
  EXPECT_FLOAT_EQ(group->TotalFlexibleSize().x, -1);
}

TEST_F(GridGroupTest, RebuildsOnceAFrameAndADirectRebuildClearsTheMark) {
  engine.Frame();
  EXPECT_EQ(events, (std::vector<LayoutEventType>{LayoutEventType::BeforeRebuild, LayoutEventType::AfterRebuild}));
  events.clear();
  engine.Frame();
  EXPECT_TRUE(events.empty());  // nothing marked it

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
  Child(group->Object(), "ignored");
  groupRect->SetSizeDelta({400, 400});
  engine.Frame();
  EXPECT_TRUE(events.empty());

  group->RebuildOnChildCountChange = true;
  Child(group->Object(), "counted");
  engine.Frame();
  EXPECT_EQ(group->TrackList().size(), 7u);

  // Disabled: no frame rebuilds it, but Rebuild still works.
  group->SetEnabled(false);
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
  groupRect->SetSizeDelta({500, 40});
  group->HorizontalFit = FitMode::MinSize;
  group->VerticalFit = FitMode::PreferredSize;
  group->Grid.Pad = {5, 5, 10, 10};
  group->Rebuild();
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
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(group->Rect(), nullptr);
}

}  // namespace
}  // namespace Common::Quarn::Layout
