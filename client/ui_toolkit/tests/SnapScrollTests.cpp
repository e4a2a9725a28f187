/*
 * Checks snapping scroll views, first through the plain functions of SnapMath and then through
 * components in a running engine. The two fixtures build a small scene with a fixed step of 0.05
 * s, so a test moves time on by running frames. SnapScene records the events of its SnapScroll as
 * text, which lets a test compare their order and the panels involved. NestedScrolls puts a
 * vertical list into a horizontal pager and follows which of the two takes a drag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "platform/Engine.h"
#include "platform_ui/PointerEventData.h"
#include "platform_ui/RectTransform.h"
#include "platform_ui/ScrollRect.h"
#include "ui_toolkit/scroll/SnapMath.h"
#include "ui_toolkit/scroll/ScrollExtension.h"
#include "ui_toolkit/scroll/ScrollRects.h"
#include "ui_toolkit/scroll/SnapScroll.h"

namespace Common::Quarn::View::Scroll::Testing {
namespace {

using Torvane::Platform::Vector2;
using Torvane::Platform::UI::RectTransform;

TEST(SnapMath, TheReleaseChoosesAPanelByTargetDirectionAndSide) {
  struct Case {
    SnapTarget target;
    Direction direction;
    Vector2 d;
    float speed;
    bool disableScroll;
    SnapMove move;
  };
  // Apart from the discrete paging row, the rows that change panel follow the sign of d: negative
  // x or positive y gives Next, positive x or negative y gives Previous. With SnapTarget::Next, d
  // points along the direction in those rows, and with SnapTarget::Previous against it.
  const Case cases[] = {
      {SnapTarget::Next, Direction::Left, {-40, 0}, 50, false, SnapMove::Next},
      {SnapTarget::Next, Direction::Left, {40, 0}, 50, false, SnapMove::Nearest},   // nearest lies ahead
      {SnapTarget::Next, Direction::Left, {40, 0}, 50, true, SnapMove::Next},       // discrete paging
      {SnapTarget::Next, Direction::Right, {40, 0}, 50, false, SnapMove::Previous},
      {SnapTarget::Next, Direction::Up, {0, 40}, 50, false, SnapMove::Next},
      {SnapTarget::Next, Direction::Down, {0, -40}, 50, false, SnapMove::Previous},
      {SnapTarget::Previous, Direction::Left, {40, 0}, 50, false, SnapMove::Previous},
      {SnapTarget::Previous, Direction::Right, {-40, 0}, 50, false, SnapMove::Next},
      {SnapTarget::Previous, Direction::Up, {0, -40}, 50, false, SnapMove::Previous},
      {SnapTarget::Previous, Direction::Down, {0, 40}, 50, false, SnapMove::Next},
      {SnapTarget::Next, Direction::Left, {-40, 0}, 10, true, SnapMove::Nearest},  // slow: snaps back
      {SnapTarget::Nearest, Direction::Left, {-40, 0}, 500, true, SnapMove::Nearest},
  };
  for (const Case& c : cases) {
    // The 10 is the speed threshold: 50 passes it, while the row with a speed of exactly 10 still
    // counts as slow and gives Nearest.
    EXPECT_EQ(SnapMath::Select(c.target, c.direction, c.d, c.speed, 10, c.disableScroll), c.move)
        << static_cast<int>(c.target) << " " << static_cast<int>(c.direction) << " " << c.d.x << "," << c.d.y;
  }
}

TEST(SnapMath, NearestGlidePinsAndEasing) {
  const float tie[] = {5, 2, 2, 9};
  EXPECT_EQ(SnapMath::Nearest(tie, 0), 2);  // the later of two equal distances
  EXPECT_EQ(SnapMath::Nearest({}, 3), 3);
  const Vector2 g = SnapMath::Glide({0, 0}, {-300, 10}, 0.1f, 10);  // factor clamped to 1
  EXPECT_FLOAT_EQ(g.x, -300);
  // The factor is time times speed: 0.02 * 10 = 0.2, and 0.2 of the way to -300 is -60.
  EXPECT_FLOAT_EQ(SnapMath::Glide({0, 0}, {-300, 0}, 0.02f, 10).x, -60);
  // The unit is 1 / (first argument - 1): 1 / 4 = 0.25 and 1 / 2 = 0.5. A first argument of 1
  // would mean dividing by zero and gives 0 instead.
  EXPECT_FLOAT_EQ(SnapMath::PinUnit(5, 3), 0.25f);
  EXPECT_FLOAT_EQ(SnapMath::PinUnit(3, 5), 0.5f);
  EXPECT_FLOAT_EQ(SnapMath::PinUnit(1, 5), 0);
  EXPECT_FLOAT_EQ(SnapMath::PinScale(1, 3, 0.5f, 0.5f, 0.6f, 1), 1);  // the pin at the position
  EXPECT_FLOAT_EQ(SnapMath::PinScale(0, 3, 0.5f, 0.5f, 0.6f, 1), 0.6f);
  EXPECT_FLOAT_EQ(SnapMath::EaseOut(0, 1, 0.5f), 0.75f);
  // Half the view is taken off the centre: (500 - 100) / (1000 - 200) = 0.5.
  EXPECT_FLOAT_EQ(SnapMath::FocusAxis(500, 1000, 1, 200, 0.3f), 0.5f);
  EXPECT_FLOAT_EQ(SnapMath::FocusAxis(50, 150, 1, 200, 0.3f), 0.3f);  // content fits: unchanged
  const Vector2 tiny = SnapMath::LerpVelocity({0.0001f, 4}, {0, 0});
  EXPECT_EQ(tiny.x, 0);
  EXPECT_FLOAT_EQ(tiny.y, 2);
}

// Three 300 x 200 panels in a row inside a 300 x 200 viewport.
class SnapScene : public ::testing::Test {
 protected:
  SnapScene() {
    auto& viewRect = engine.NewObject("viewport").AddComponent<RectTransform>();
    viewRect.SetSizeDelta({300, 200});
    auto& scrollRect = viewRect.Object().AddComponent<Torvane::Platform::UI::ScrollRect>();
    auto& content = engine.NewObject("content", &viewRect.GetTransform()).AddComponent<RectTransform>();
    // Anchors at the top left make positions count from that corner: the panel middles lie at x =
    // 150, 450 and 750, and the content at x = -300 * k shows panel k.
    content.SetAnchors({0, 1}, {0, 1});
    content.SetSizeDelta({900, 200});
    for (int k = 0; k < 3; ++k) {
      auto& panel = engine.NewObject("panel" + std::to_string(k), &content.GetTransform()).AddComponent<RectTransform>();
      panel.SetAnchors({0, 1}, {0, 1});
      panel.SetSizeDelta({300, 200});
      panel.SetAnchoredPosition({150.0f + 300.0f * static_cast<float>(k), -100});
    }
    scrollRect.Content = &content;
    scroll = &viewRect.Object().AddComponent<SnapScroll>();
    // An event is stored as its name, current panel and target panel, such as "selected 0>1". The
    // names are indexed by the enum value, so they have to follow the order of ScrollActionType.
    scroll->Events.AddListener([this](const ScrollActionType& type, SnapScroll* const& s) {
      static const char* names[] = {"selected", "changed", "drag", "refresh", "long"};
      events.push_back(std::string(names[static_cast<int>(type)]) + " " + std::to_string(s->CurrentPanel) + ">" +
                       std::to_string(s->TargetPanel));
    });
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame();
  }
  float ContentX() const { return scroll->Content()->AnchoredPosition().x; }

  Torvane::Platform::Engine engine{[] {
    auto o = Common::Quarn::Testing::EngineOptionsFor("snap");
    o.FixedDeltaTime = 0.05f;
    return o;
  }()};
  SnapScroll* scroll = nullptr;
  std::vector<std::string> events;
};

TEST_F(SnapScene, APanelIsReachedByGlidingAndViewedAfterTheDelay) {
  EXPECT_EQ(scroll->NumberOfPanels(), 3);
  events.clear();
  scroll->GoToNextPanel();
  Frames(1);
  EXPECT_LT(ContentX(), 0);
  EXPECT_GT(ContentX(), -300);  // half way after one step (factor 0.5)
  Frames(20);
  EXPECT_FLOAT_EQ(ContentX(), -300);
  EXPECT_EQ(scroll->CurrentPanel, 1);
  // CurrentPanel still reads 0 when "changed" is raised, so both entries say 0>1. The long view
  // has not been reported after these 21 frames.
  EXPECT_EQ(events, (std::vector<std::string>{"selected 0>1", "changed 0>1"}));
  Frames(30);  // 1.5 s of game time
  EXPECT_EQ(events.back(), "long 1>1");

  scroll->GoToPanel(2, false, true);
  EXPECT_FLOAT_EQ(ContentX(), -600);
  // No frame has run since the jump: the content is already at -600 but CurrentPanel is still 1,
  // hence "selected 1>2".
  scroll->GoToNextPanel();  // at the end: the same panel, selected again
  EXPECT_EQ(scroll->TargetPanel, 2);
  EXPECT_EQ(events.back(), "selected 1>2");
}

TEST_F(SnapScene, AFastSwipeMovesOnePanelAndASlowOneSnapsBack) {
  Torvane::Platform::UI::PointerEventData drag;
  drag.Delta = {-30, 2};
  scroll->OnBeginDrag(drag);
  EXPECT_FALSE(scroll->Selected());
  scroll->OnDrag(drag);
  // At -40 panel 0 is still the nearest, so ending on panel 1 shows that the swipe decided it, not
  // the distance.
  scroll->Content()->SetAnchoredPosition({-40, 0});  // the scroll view moved it a little
  scroll->OnEndDrag(drag);
  Frames(30);
  EXPECT_EQ(scroll->CurrentPanel, 1);

  drag.Delta = {-0.1f, 0};  // about 2 units a second: a slow release
  scroll->OnBeginDrag(drag);
  // This is 40 units past panel 1: a page turn would end at -600, while the nearest panel leads
  // back to -300.
  scroll->Content()->SetAnchoredPosition({-340, 0});
  scroll->OnEndDrag(drag);
  Frames(30);
  EXPECT_EQ(scroll->CurrentPanel, 1);
  EXPECT_FLOAT_EQ(ContentX(), -300);

  drag.Delta = {2, -30};  // across the axis: not taken
  scroll->OnBeginDrag(drag);
  EXPECT_TRUE(scroll->Selected());
}

TEST_F(SnapScene, AHiddenPanelLeavesTheListAndTheTargetIsClamped) {
  scroll->GoToPanel(2, false, true);
  scroll->Content()->GetTransform().GetChild(2).Object().SetActive(false);
  // Panel 2 was the target, and with two panels left the last valid index is 1. The content is at
  // -300 right after Refresh, with no gliding frames.
  scroll->Refresh();
  EXPECT_EQ(scroll->NumberOfPanels(), 2);
  EXPECT_EQ(scroll->TargetPanel, 1);
  EXPECT_FLOAT_EQ(ContentX(), -300);
}

TEST_F(SnapScene, PaginationFollowsThePosition) {
  std::vector<RectTransform*> pins;
  for (int i = 0; i < 3; ++i) pins.push_back(&engine.NewObject("pin").AddComponent<RectTransform>());
  auto& pages = engine.NewObject("pages").AddComponent<PaginationController>();
  pages.Scroll = scroll;
  pages.Pins = pins;
  Frames(1);
  EXPECT_FLOAT_EQ(pages.Unit(), 0.5f);
  scroll->GoToPanel(1, false, true);
  // Both updates are called directly because no frame runs after the jump. Panel 1 lies midway
  // between panels 0 and 2, so the position is 0.5 and pin 1 has full size; pin 0 is a whole unit
  // of 0.5 away and gets the small scale.
  pages.Rebuild();
  pages.UpdatePagination();
  EXPECT_FLOAT_EQ(pages.GetPos(), 0.5f);
  EXPECT_FLOAT_EQ(pins[1]->GetTransform().LocalScale().x, 1);
  EXPECT_FLOAT_EQ(pins[0]->GetTransform().LocalScale().x, 0.6f);

  auto& fixed = engine.NewObject("fixed").AddComponent<PaginationStaticCountController>();
  fixed.Scroll = scroll;
  fixed.PanelCount = 4;
  Frames(1);
  scroll->GoToPanel(2, false, true);
  fixed.Rebuild();
  EXPECT_FLOAT_EQ(fixed.GetPos(), 0.5f);  // 2 / 4, not 2 / 3
}

}  // namespace
}  // namespace Common::Quarn::View::Scroll::Testing

namespace Common::Quarn::View::Scroll::Testing {
namespace {

// A vertical list inside a horizontal pager.
class NestedScrolls : public ::testing::Test {
 protected:
  NestedScrolls() {
    auto& pagerRect = engine.NewObject("pager").AddComponent<RectTransform>();
    pagerRect.SetSizeDelta({300, 200});
    pager = &pagerRect.Object().AddComponent<Torvane::Platform::UI::ScrollRect>();
    pager->Vertical = false;
    auto& pages = engine.NewObject("pages", &pagerRect.GetTransform()).AddComponent<RectTransform>();
    pages.SetSizeDelta({900, 200});
    pager->Content = &pages;
    auto& listRect = engine.NewObject("list", &pages.GetTransform()).AddComponent<RectTransform>();
    listRect.SetSizeDelta({300, 200});
    list = &listRect.Object().AddComponent<ScrollRectNested>();
    list->Horizontal = false;
    list->ParentScroll = pager;
    auto& rows = engine.NewObject("rows", &listRect.GetTransform()).AddComponent<RectTransform>();
    // The rows are stretched across the list and hung from its top: a width delta of 0 keeps the
    // list's 300, and the height of 1000 leaves 800 to scroll in a view of 200.
    rows.SetAnchors({0, 1}, {1, 1});
    rows.SetPivot({0.5f, 1});
    rows.SetSizeDelta({0, 1000});
    list->Content = &rows;
    engine.Frame();
  }
  Torvane::Platform::Engine engine{[] {
    auto o = Common::Quarn::Testing::EngineOptionsFor("nested");
    o.FixedDeltaTime = 0.05f;
    return o;
  }()};
  Torvane::Platform::UI::ScrollRect* pager = nullptr;
  ScrollRectNested* list = nullptr;
};

TEST_F(NestedScrolls, ADragAlongTheAxisTheListCannotScrollPagesTheParent) {
  struct Case {
    Vector2 delta;
    bool toParent;
  };
  // The larger part of the delta decides, and a tie stays with the list.
  for (const Case& c : {Case{{20, 3}, true}, Case{{3, 20}, false}, Case{{10, 10}, false}}) {
    Torvane::Platform::UI::PointerEventData data;
    data.Position = data.PressPosition = {150, 100};
    list->OnInitializePotentialDrag(data);
    data.Delta = c.delta;
    data.Position = Vector2{150, 100} + c.delta;
    list->OnBeginDrag(data);
    EXPECT_EQ(list->RoutesToParent(), c.toParent) << c.delta.x << "," << c.delta.y;
    EXPECT_EQ(pager->IsDragging(), c.toParent);
    EXPECT_EQ(list->IsDragging(), !c.toParent);
    // Ending the drag has to clear the route, as the cases share one list and the next would
    // inherit it.
    list->OnEndDrag(data);
    EXPECT_FALSE(list->RoutesToParent());
    EXPECT_FALSE(pager->IsDragging());
  }
  EXPECT_EQ(list->Threshold(), 10);
}

TEST_F(NestedScrolls, FocusingEasesOverUnscaledTimeAndCentresAnItem) {
  using Torvane::Quarn::View::CommonElements::ScrollExtension;
  auto& item = engine.NewObject("item", &list->Content->GetTransform()).AddComponent<RectTransform>();
  item.SetAnchors({0.5f, 1}, {0.5f, 1});
  item.SetSizeDelta({100, 100});
  item.SetAnchoredPosition({0, -500});  // the middle of the rows
  // The item's middle is 500 down in rows 1000 high, so the result is (500 - 100) / (1000 - 200) =
  // 0.5.
  EXPECT_NEAR(ScrollExtension::CalculateFocusedScrollPosition(*list, item).y, 0.5f, 1e-4f);

  engine.SetTimeScale(0);  // game time stands still; the routine runs on unscaled time
  list->SetNormalizedPosition({0, 1});
  // Scrolls from the top (y = 1) to the bottom (y = 0) at speed 2, which takes 1 / 2 = 0.5 s, or
  // 10 frames. The limits below allow a little either way.
  list->StartRoutine(ScrollExtension::LerpToScrollPositionOverTime(*list, {0, 0}, 2));
  int frames = 0;
  // The limit of 100 frames ends the loop if the routine does not advance.
  while (list->NormalizedPosition().y > 0 && frames < 100) {
    engine.Frame();
    ++frames;
  }
  EXPECT_NEAR(list->NormalizedPosition().y, 0, 1e-6f);
  EXPECT_GE(frames, 9);  // half a second of 0.05 s steps
  EXPECT_LE(frames, 12);
}

}  // namespace
}  // namespace Common::Quarn::View::Scroll::Testing
