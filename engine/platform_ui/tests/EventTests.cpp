#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform_ui/Button.h"
#include "platform_ui/CanvasGroup.h"
#include "platform_ui/Dropdown.h"
#include "platform_ui/EventSystem.h"
#include "platform_ui/EventTrigger.h"
#include "platform_ui/InputField.h"
#include "platform_ui/Label.h"
#include "platform_ui/PinchZoom.h"
#include "platform_ui/RaycastFilter.h"
#include "platform_ui/ScrollRect.h"
#include "platform_ui/Toggle.h"

namespace Torvane::Platform::UI::Testing {
namespace {

std::string TopName(EventSystem& events, Vector2 at) {
  SceneObject* hit = events.RaycastTop(at);
  return hit != nullptr ? hit->Name() : "";
}

TEST_F(UiTest, RayCastHitsTheTopmostElement) {
  auto& events = engine.System<EventSystem>();
  auto& back = Box(Root(), "back", {400, 400});
  Box(back.GetTransform(), "child", {100, 100});  // children draw over their parent
  Box(Root(), "later sibling", {100, 100}, {180, 0});
  EXPECT_EQ(TopName(events, {500, 1000}), "child");
  EXPECT_EQ(TopName(events, {690, 1000}), "later sibling");
  EXPECT_EQ(TopName(events, {400, 1100}), "back");
  EXPECT_EQ(TopName(events, {100, 100}), "");

  // A canvas with a higher sorting order is over the other whatever the creation order.
  auto& popup = engine.CreateObject<Canvas>("popup canvas");
  popup.SortingOrder = 5;
  auto& cover = Box(popup.GetTransform(), "cover", {50, 50}, {100, 0});
  EXPECT_EQ(TopName(events, {600, 1000}), "cover");
  popup.SortingOrder = -1;
  EXPECT_EQ(TopName(events, {600, 1000}), "back");

  // What does not take ray casts lets them through.
  popup.SortingOrder = 5;
  cover.RaycastTarget = false;
  EXPECT_EQ(TopName(events, {600, 1000}), "back");
  cover.RaycastTarget = true;
  popup.Object().AddComponent<CanvasGroup>().BlocksRaycasts = false;
  EXPECT_EQ(TopName(events, {600, 1000}), "back");
  cover.Object().SetActive(false);
  popup.Object().GetComponent<CanvasGroup>()->BlocksRaycasts = true;
  EXPECT_EQ(TopName(events, {600, 1000}), "back");

  // A filter decides per point: only the left half of this one catches touches.
  struct LeftHalf : Component, RaycastFilter {
    bool IsRaycastLocationValid(Vector2 p) const override { return p.x < 500; }
  };
  auto& top = Box(Root(), "half", {400, 400});
  top.Object().AddComponent<LeftHalf>();
  EXPECT_EQ(TopName(events, {450, 900}), "half");
  EXPECT_EQ(TopName(events, {550, 900}), "back");
}

TEST_F(UiTest, WorldSpaceCanvasIsHitThroughItsCamera) {
  auto& world = engine.CreateObject<Canvas>("world");
  world.Mode = RenderMode::WorldSpace;
  auto& rt = *world.Object().GetComponent<RectTransform>();
  rt.SetSizeDelta({2, 2});  // world units; the main camera shows 195 pixels per unit
  world.Object().AddComponent<Image>();
  engine.Frame();  // the canvas stops being sized as a screen-space root
  auto& events = engine.System<EventSystem>();
  EXPECT_EQ(TopName(events, {500 + 150, 1000}), "world");
  EXPECT_EQ(TopName(events, {500 + 250, 1000}), "");
}

TEST_F(UiTest, ClicksReachTheButtonUnderThePointerOnlyWhenPressAndReleaseAgree) {
  auto& panel = Box(Root(), "panel", {600, 600});
  auto& button = Box(panel.GetTransform(), "button", {200, 100}).Object().AddComponent<Button>();
  Box(button.GetTransform(), "icon", {50, 50});  // a child without a handler: clicks go up
  int clicks = 0;
  const auto key = button.OnClick.AddListener([&clicks] { ++clicks; });
  Tap({500, 1000});  // on the icon
  EXPECT_EQ(clicks, 1);
  Tap({580, 1040});  // on the button itself
  EXPECT_EQ(clicks, 2);
  Tap({300, 800});  // the panel: no click handler
  EXPECT_EQ(clicks, 2);

  // Pressed on the button, released elsewhere: no click.
  Input& in = engine.GetInput();
  in.SetPointerPosition({500, 1000});
  in.SetButton(0, true);
  engine.Frame();
  in.SetPointerPosition({300, 800});
  in.SetButton(0, false);
  engine.Frame();
  EXPECT_EQ(clicks, 2);

  button.Interactable = false;
  Tap({500, 1000});
  button.Interactable = true;
  panel.Object().AddComponent<CanvasGroup>().Interactable = false;
  Tap({500, 1000});
  EXPECT_EQ(clicks, 2);
  panel.Object().GetComponent<CanvasGroup>()->Interactable = true;
  button.OnClick.RemoveListener(key);
  Tap({500, 1000});
  EXPECT_EQ(clicks, 2);
}

// A list in a scroll area: vertical, 1000 units of content in a 400 unit view whose top edge
// is at screen y 1200. Content anchored.y 0 shows the top of the list, 600 its bottom.
class ScrollTest : public UiTest {
 protected:
  void SetUp() override {
    auto& area = Rect(Root(), "area", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
    area.Object().AddComponent<Image>();
    scroll = &area.Object().AddComponent<ScrollRect>();
    content = &Rect(area.GetTransform(), "content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 1000});
    scroll->Content = content;
    scroll->Horizontal = false;
    scroll->Movement = MovementType::Clamped;
    button = &Box(content->GetTransform(), "item", {200, 100}, {0, 400}).Object().AddComponent<Button>();
    button->OnClick.AddListener([this] { ++clicks; });
  }
  float Y() const { return content->AnchoredPosition().y; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame();
  }
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(ScrollTest, ShortMovesClickAndLongerOnesDragTheAreaInsteadOfTheButton) {
  Tap({500, 1100});
  EXPECT_EQ(clicks, 1);
  Drag({500, 1100}, {500, 1108}, 2);  // under the 10 pixel threshold
  EXPECT_EQ(clicks, 2);
  EXPECT_FLOAT_EQ(Y(), 0);
  scroll->Inertia = false;
  Drag({500, 1100}, {500, 1250}, 3);  // the button has no drag handler: its parent area scrolls
  EXPECT_EQ(clicks, 2);
  EXPECT_NEAR(Y(), 150, 1e-3);
  EXPECT_NEAR(scroll->NormalizedPosition().y, 1 - 150.0f / 600, 1e-4);

  // A handle that drags on its own but passes the drag on to the area above it.
  struct Handle : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    int drags = 0;
    void OnBeginDrag(PointerEventData& d) override {
      ExecuteEvents::SendToParent<IBeginDragHandler>(*this, [&d](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    }
    void OnDrag(PointerEventData& d) override {
      ++drags;
      ExecuteEvents::SendToParent<IDragHandler>(*this, [&d](IDragHandler& h) { h.OnDrag(d); });
    }
    void OnEndDrag(PointerEventData& d) override {
      ExecuteEvents::SendToParent<IEndDragHandler>(*this, [&d](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
  };
  auto& handle = button->Object().AddComponent<Handle>();
  scroll->SetNormalizedPosition({0, 1});
  EXPECT_NEAR(Y(), 0, 1e-3);
  Drag({500, 1100}, {500, 1200}, 2);
  EXPECT_EQ(handle.drags, 2);
  EXPECT_NEAR(Y(), 100, 1e-3);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ScrollTest, ReleasedContentGlidesOnSlowingDownAndStopsAtTheEdge) {
  Drag({500, 900}, {500, 1200}, 5);  // 60 units a frame: 600 per second
  EXPECT_NEAR(scroll->Velocity.y, 600 * std::pow(0.135f, 0.1f), 0.5);
  std::vector<float> steps;
  float last = Y();
  for (int i = 0; i < 5; ++i) {
    engine.Frame();
    steps.push_back(Y() - last);
    last = Y();
  }
  for (std::size_t i = 1; i < steps.size(); ++i) {
    EXPECT_GT(steps[i], 0);
    EXPECT_LT(steps[i], steps[i - 1]);
  }
  Frames(60);
  EXPECT_FLOAT_EQ(scroll->Velocity.y, 0);
  const float rest = Y();
  EXPECT_GT(rest, 450);
  EXPECT_LT(rest, 600);

  // A faster throw runs into the end of the list and stops exactly there.
  Drag({500, 800}, {500, 1200}, 2);
  Frames(30);
  EXPECT_NEAR(Y(), 600, 1e-3);
  EXPECT_FLOAT_EQ(scroll->Velocity.y, 0);
}

TEST_F(ScrollTest, SlowReleaseSnapsToTheNearestPositionAndElasticEdgesSpringBack) {
  scroll->SnapPositions = {0, 0.5f, 1};
  scroll->SnapSpeedThreshold = 250;
  Drag({500, 900}, {500, 1100}, 10);  // 200 per second
  Frames(40);
  EXPECT_NEAR(Y(), 300, 1e-3);  // normalised 0.5
  EXPECT_FLOAT_EQ(scroll->Velocity.y, 0);
  int moves = 0;
  scroll->OnValueChanged.AddListener([&moves](Vector2) { ++moves; });
  Frames(3);
  EXPECT_EQ(moves, 0);  // settled

  scroll->SnapPositions.clear();
  scroll->Movement = MovementType::Elastic;
  scroll->SetNormalizedPosition({0, 1});
  EXPECT_NEAR(Y(), 0, 1e-3);
  Input& in = engine.GetInput();
  in.SetPointerPosition({500, 1100});
  in.SetButton(0, true);
  engine.Frame();
  in.SetPointerPosition({500, 900});  // pulls the top of the list 200 down
  engine.Frame();
  EXPECT_LT(Y(), -20);
  EXPECT_GT(Y(), -200);  // against growing resistance
  in.SetButton(0, false);
  Frames(30);
  EXPECT_NEAR(Y(), 0, 1e-3);
}

TEST_F(ScrollTest, TwoFingersAndTheWheelZoomTheContentWithinItsLimits) {
  auto& zoom = scroll->Object().AddComponent<PinchZoom>();
  zoom.Content = content;
  zoom.MaxZoom = 1.5f;
  std::vector<float> reported;
  zoom.OnZoomChanged.AddListener([&reported](float z) { reported.push_back(z); });
  Input& in = engine.GetInput();
  in.SetButton(0, true);  // the emulated first finger
  in.SetPointerPosition({400, 1000});
  engine.Frame();
  in.BeginTouch(1, {600, 1000});  // a second finger: 200 apart
  engine.Frame();
  EXPECT_TRUE(zoom.IsPinching());
  in.MoveTouch(1, {640, 1000});  // 240 apart: 1.2 times
  engine.Frame();
  EXPECT_NEAR(zoom.Zoom(), 1.2f, 1e-4);
  EXPECT_NEAR(content->GetTransform().LocalScale().x, 1.2f, 1e-4);
  in.MoveTouch(1, {800, 1000});  // 400 apart: would be 2, held at the limit
  engine.Frame();
  EXPECT_FLOAT_EQ(zoom.Zoom(), 1.5f);
  in.EndTouch(1);
  in.SetButton(0, false);
  engine.Frame();
  engine.Frame();
  EXPECT_FALSE(zoom.IsPinching());
  in.AddWheel({0, -2});  // two notches out: 20 % less
  engine.Frame();
  EXPECT_NEAR(zoom.Zoom(), 1.2f, 1e-4);
  ASSERT_EQ(reported.size(), 3u);
  // The list's bounds follow the zoom: at 1.2 times the list is 1200 high.
  scroll->SetNormalizedPosition({0, 0});
  EXPECT_NEAR(Y(), 1200 - 400, 1e-2);
}

TEST_F(UiTest, ControlsAndTriggerEntriesReportTheirEvents) {
  auto& toggle = Box(Root(), "toggle", {100, 100}, {-300, 0}).Object().AddComponent<Toggle>();
  std::vector<bool> toggled;
  toggle.OnValueChanged.AddListener([&toggled](bool on) { toggled.push_back(on); });
  Tap({200, 1000});
  Tap({200, 1000});
  toggle.SetIsOnWithoutNotify(true);
  EXPECT_EQ(toggled, (std::vector<bool>{true, false}));

  auto& field = Box(Root(), "field", {300, 100}, {0, 300}).Object().AddComponent<InputField>();
  std::vector<std::string> ended;
  field.OnEndEdit.AddListener([&ended](const std::string& t) { ended.push_back(t); });
  field.Type("ignored");  // not focused
  Tap({500, 1300});
  field.Type("Tor");
  field.Type("vane");
  engine.GetInput().TapKey(KeyCode::Return);
  engine.Frame();
  Tap({500, 1300});
  field.Type("!");
  Tap({200, 1000});  // pressing another element ends the edit
  EXPECT_EQ(ended, (std::vector<std::string>{"Torvane", "Torvane!"}));

  auto& dropdown = Box(Root(), "dropdown", {300, 100}, {0, -300}).Object().AddComponent<Dropdown>();
  auto& caption = Box(dropdown.GetTransform(), "caption", {300, 100}).Object().AddComponent<Label>();
  dropdown.CaptionText = &caption;
  std::vector<int> chosen;
  dropdown.OnValueChanged.AddListener([&chosen](int v) { chosen.push_back(v); });
  dropdown.AddOptions({"Easy", "Hard"});
  EXPECT_EQ(caption.Text(), "Easy");
  dropdown.Choose(1);
  dropdown.SetValue(7);  // clamped: still the last one, no report
  dropdown.Interactable = false;
  dropdown.Choose(0);
  dropdown.ClearOptions();
  EXPECT_EQ(chosen, (std::vector<int>{1}));
  EXPECT_EQ(dropdown.Value(), -1);
  EXPECT_EQ(caption.Text(), "");

  auto& trigger = Box(Root(), "trigger", {100, 100}, {300, 0}).Object().AddComponent<EventTrigger>();
  std::vector<std::string> seen;
  for (auto [type, name] : {std::pair{EventTriggerType::PointerDown, "down"}, std::pair{EventTriggerType::PointerUp, "up"},
                            std::pair{EventTriggerType::PointerClick, "click"},
                            std::pair{EventTriggerType::BeginDrag, "begin"}, std::pair{EventTriggerType::EndDrag, "end"}}) {
    trigger.Add(type, [&seen, n = name](PointerEventData&) { seen.emplace_back(n); });
  }
  Tap({800, 1000});
  Drag({800, 1000}, {800, 1040}, 2);
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click", "down", "begin", "up", "end"}));
}

}  // namespace
}  // namespace Torvane::Platform::UI::Testing
