// The menu tutorial's overlay over the HUD of a running match, drawn in a window and tapped
// through the window's input path: the tint that lets taps through only at its cut-outs, the
// finger at the first element, the stage moving on by the tap of one of its elements or of the
// message's continue button, the overlay following the next stage, and the adapter's events
// closing the overlay and the message.
#include <gtest/gtest.h>

#include <cmath>

#include "ActionsTap.h"
#include "HudFixture.h"
#include "app/ThreadsApi.h"
#include "match_hud/tutorial/TutorialMessageView.h"
#include "match_hud/tutorial/TutorialView.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace MatchHudTests {
namespace {

namespace Toast = Torvane::Quarn::View::Toast;
namespace Tu = Torvane::Core::Tutorial;
using Common::Quarn::Utils::ViewsUtils;
using EventType = Tu::TutorialAdapter::TutorialEventType;
using Torvane::Core::View::ViewLayer;
using Torvane::Core::View::ViewModel;
using Torvane::Core::View::ViewType;
using Torvane::Platform::Rect;
using Torvane::Platform::Vector2;

struct CountingAdapter final : Tu::TutorialAdapter {
  int actions = 0;
  void OnStageAction() override { ++actions; }
};

// A flow over the HUD: a stage's rectangles are its named elements' rectangles on the window
// (the overlay covers the window at scale 1, so these are its own coordinates too).
class HudFlow final : public Tu::ITutorialFlow {
 public:
  HudFlow(Torvane::Platform::Engine& engine, std::vector<Tu::TutorialStageProperty> stages) : engine_(engine) {
    property_.Stages = std::move(stages);
  }
  const Tu::TutorialFlowProperty& Property() const override { return property_; }
  int Stage() const override { return stage; }
  bool IsCanRunStage() override { return canRun; }
  void PrepareStage() override { ++prepared; }
  std::vector<Rect> GetActiveTutorRects() override {
    std::vector<Rect> rects;
    for (const auto& name : property_.Stages[static_cast<std::size_t>(stage)].TutorialElementsName) {
      if (auto* element = Element(engine_, name)) rects.push_back(ScreenRect(*element));
    }
    return rects;
  }
  static Torvane::Platform::SceneObject* Element(Torvane::Platform::Engine& engine, const std::string& name) {
    auto* o = engine.Find(name);
    return o != nullptr && o->ActiveInHierarchy() ? o : nullptr;
  }
  static Rect ScreenRect(const Torvane::Platform::SceneObject& o) {
    const auto c = o.GetComponent<Torvane::Platform::UI::RectTransform>()->WorldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  }

  int stage = 0;
  int prepared = 0;
  bool canRun = true;

 private:
  Torvane::Platform::Engine& engine_;
  Tu::TutorialFlowProperty property_;
};

Tu::TutorialStageProperty Stage(std::vector<std::string> elements, bool finger = true) {
  Tu::TutorialStageProperty s;
  s.TutorialElementsName = std::move(elements);
  s.TutorialPointer.Active = finger;
  s.TutorialFade.fadeTime = 0.5f;
  return s;
}

Tu::TutorialMessageDialog Message(std::string text, bool continues) {
  Tu::TutorialMessageDialog m;
  m.HasMessage = true;
  m.MessageLocalizationKey = std::move(text);
  m.ContinueButtonAvailable = continues;
  m.MessageSize = {-200, -120, 520, 180};
  return m;
}

// A seeded match in a window with the menu tutorial's services; every click report is recorded
// by the hook that was installed before the overlay.
struct MenuTutorial {
  HudProcess client{std::make_pair(1280, 720)};
  CountingAdapter adapter;
  Torvane::Core::ThreadsApi threads;
  Pointer pointer{client};
  std::vector<std::string> clicks;
  std::shared_ptr<HudFlow> flow;

  MenuTutorial() {
    client.Start({.Seed = 9, .Turns = 6});
    client.Frames(3);
    Toast::MenuTutorialContext::Current() = {&adapter, &client.views, &threads, nullptr};
    ViewsUtils::OnClickAnalitics = [this](const std::string& label) { clicks.push_back(label); };
  }
  ~MenuTutorial() {
    client.views.Hide(ViewType::Tutor_TutorialMessageScreen);
    client.views.Hide(ViewType::Tutor_TutorialScreen);
    Frames(1);
    ViewsUtils::OnClickAnalitics = nullptr;
    Toast::MenuTutorialContext::Current() = {};
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      client.Frame();
      threads.Update();
    }
  }
  void Tap(Vector2 at) {
    client.window->PostPointerMove(at);
    client.window->PostButton(0, true, at);
    Frames(1);
    client.window->PostButton(0, false, at);
    Frames(1);
  }
  void Tap(const Torvane::Platform::SceneObject& o) { Tap(Pointer::Centre(o)); }
  Toast::TutorialView* Show(std::vector<Tu::TutorialStageProperty> stages) {
    flow = std::make_shared<HudFlow>(client.engine, std::move(stages));
    client.views.Show(ViewType::Tutor_TutorialScreen, ViewModel(Toast::TutorialFlowPtr(flow)), ViewLayer::Tutorial);
    Frames(2);  // laid out the frame after it is shown
    return View<Toast::TutorialView>(ViewType::Tutor_TutorialScreen);
  }
  void Continue() {
    ++flow->stage;
    adapter.Events.Fire(EventType::ContinueTutorial, flow->Property().Stages[static_cast<std::size_t>(flow->stage)]);
  }
  template <class V>
  V* View(ViewType type) {
    auto instance = client.views.GetViewManager().Find(type);
    return instance ? dynamic_cast<V*>(client.adapter.ViewOf(instance)) : nullptr;
  }
  bool Shown(ViewType type) { return client.views.IsShown(type); }
  Torvane::Platform::SceneObject& Element(const std::string& name) {
    auto* o = HudFlow::Element(client.engine, name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
};

std::vector<Rect> MaskRects(const Toast::TutorialView& view) {
  std::vector<Rect> out;
  for (const auto* child : view.masksHolder->Children()) out.push_back(HudFlow::ScreenRect(child->Object()));
  return out;
}

void ExpectNear(const Rect& a, const Rect& b) {
  EXPECT_NEAR(a.x, b.x, 0.5f);
  EXPECT_NEAR(a.y, b.y, 0.5f);
  EXPECT_NEAR(a.width, b.width, 0.5f);
  EXPECT_NEAR(a.height, b.height, 0.5f);
}

Rect Grown(const Rect& r) { return {r.x - 0.2f * r.width, r.y - 0.2f * r.height, 1.4f * r.width, 1.4f * r.height}; }

TEST(MenuTutorialScreens, ACutOutsFrameStaysOnTheScreenAtItsEdges) {
  // A bottom navigation tab touches the screen's edge: its frame, grown by a fifth of its size,
  // stops at the edge rather than running past it.
  struct Case {
    const char* what;
    Rect element, frame;
  };
  const Case cases[] = {
      {"inside", {100, 100, 50, 60}, {90, 88, 70, 84}},
      {"at the bottom", {200, 0, 100, 60}, {180, 0, 140, 72}},
      {"at the top right corner", {1200, 660, 80, 60}, {1184, 648, 96, 72}},
      {"at the left edge", {5, 300, 50, 50}, {0, 290, 65, 70}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectNear(Toast::TutorialView::MaskFrame(c.element, 0.2f, 1280, 720), c.frame);
  }
}

TEST(MenuTutorialScreens, TwoCutOutsLetTapsThroughOnlyInsideTheirElementsAndTheirTapMovesTheStageOn) {
  MenuTutorial t;
  auto stage = Stage({"SkipButton", "MenuButton"});
  stage.TutorialPointer.OffsetX = -0.3f;
  stage.TutorialPointer.OffsetY = 0.5f;
  stage.TutorialPointer.Angle = 30;
  auto* view = t.Show({stage});
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(t.flow->prepared, 1);
  const Rect skip = HudFlow::ScreenRect(t.Element("SkipButton"));
  const Rect menu = HudFlow::ScreenRect(t.Element("MenuButton"));

  // Each cut-out 20 % of its element's size larger on every side.
  const auto masks = MaskRects(*view);
  ASSERT_EQ(masks.size(), 2u);
  ExpectNear(masks[0], Grown(skip));
  ExpectNear(masks[1], Grown(menu));

  // The finger at the first element, offset in units of its size, turned by the angle.
  ASSERT_TRUE(view->tutorialFinger->Object().ActiveInHierarchy());
  const auto at = view->tutorialFinger->Position();
  EXPECT_NEAR(at.x, skip.x + 0.5f * skip.width, 0.5f);
  EXPECT_NEAR(at.y, skip.y + 1.3f * skip.height, 0.5f);
  EXPECT_NEAR(view->tutorialFinger->LocalEulerAngles().z, 30, 0.01f);

  // The tint fades in from transparent to its stage's opacity.
  EXPECT_LT(view->tint->Alpha(), 0.68f);
  t.Frames(6);
  EXPECT_NEAR(view->tint->Alpha(), 0.68f, 0.001f);
  t.client.ExpectMatchesStored("tutorial_menu_cutouts");

  // The hole is the element's own rectangle, its lower and left edges included.
  struct Case {
    Vector2 p;
    bool caught;
  };
  for (const auto& c : {Case{{skip.x, skip.y}, false}, Case{{skip.x + skip.width - 0.25f, skip.y + skip.height - 0.25f}, false},
                        Case{{skip.x + skip.width + 0.25f, skip.y + 1}, true}, Case{{skip.x + 1, skip.y - 0.25f}, true},
                        Case{{menu.x + 2, menu.y + 2}, false}, Case{{640, 600}, true}}) {
    SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
    EXPECT_EQ(view->tintTouchView->IsRaycastLocationValid(c.p), c.caught);
  }

  // A button outside the cut-outs never hears the tap.
  t.Tap(t.Element("TechTreeButton"));
  EXPECT_TRUE(t.clicks.empty());
  EXPECT_EQ(t.adapter.actions, 0);
  EXPECT_TRUE(t.Shown(ViewType::Tutor_TutorialScreen));
  // One inside does, and the click moves the stage on; the earlier hook still hears it.
  t.Tap(t.Element("MenuButton"));
  ASSERT_EQ(t.clicks.size(), 1u);
  EXPECT_EQ(t.clicks[0].rfind("MenuButton", 0), 0u);
  EXPECT_EQ(t.adapter.actions, 1);
}

TEST(MenuTutorialScreens, TheNextStageFadesInAgainAndMovesTheCutOutsAndAStageWithoutRectanglesCatchesEveryTouch) {
  MenuTutorial t;
  auto* view = t.Show({Stage({"SkipButton"}), Stage({"MenuButton"}), Stage({"NoSuchElement"})});
  ASSERT_NE(view, nullptr);
  t.Frames(6);
  const auto fingerAt = [&] { return view->tutorialFinger->Position(); };

  t.Continue();
  EXPECT_EQ(view->tint->Alpha(), 0);  // from transparent again
  t.Frames(1);
  const Rect menu = HudFlow::ScreenRect(t.Element("MenuButton"));
  auto masks = MaskRects(*view);
  ASSERT_EQ(masks.size(), 1u);
  ExpectNear(masks[0], Grown(menu));
  EXPECT_NEAR(fingerAt().x, menu.x + 0.8f * menu.width, 0.5f);
  t.Frames(6);
  EXPECT_NEAR(view->tint->Alpha(), 0.68f, 0.001f);
  const Vector2 hole{menu.x + 2, menu.y + 2};
  EXPECT_FALSE(view->tintTouchView->IsRaycastLocationValid(hole));

  // Nothing to cut out: no masks, the finger where it was, every touch caught.
  const auto before = fingerAt();
  t.Continue();
  t.Frames(2);
  EXPECT_TRUE(view->masksHolder->Children().empty());
  EXPECT_NEAR(fingerAt().x, before.x, 0.01f);
  EXPECT_NEAR(fingerAt().y, before.y, 0.01f);
  EXPECT_TRUE(view->tintTouchView->IsRaycastLocationValid(hole));
  t.Tap(hole);
  EXPECT_TRUE(t.clicks.empty());
  EXPECT_EQ(t.flow->prepared, 3);
}

TEST(MenuTutorialScreens, AStageTheFlowCannotRunYetLaysNothingOutUntilItContinues) {
  MenuTutorial t;
  auto first = Stage({"MenuButton"});
  first.MessageDialog = Message("Not yet", true);
  t.flow = std::make_shared<HudFlow>(t.client.engine, std::vector<Tu::TutorialStageProperty>{first, Stage({"MenuButton"})});
  t.flow->canRun = false;
  t.client.views.Show(ViewType::Tutor_TutorialScreen, ViewModel(Toast::TutorialFlowPtr(t.flow)), ViewLayer::Tutorial);
  t.Frames(2);
  auto* view = t.View<Toast::TutorialView>(ViewType::Tutor_TutorialScreen);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(t.flow->prepared, 0);
  EXPECT_TRUE(view->masksHolder->Children().empty());
  EXPECT_FALSE(view->tutorialFinger->Object().ActiveSelf());
  EXPECT_FALSE(t.Shown(ViewType::Tutor_TutorialMessageScreen));
  EXPECT_TRUE(view->tintTouchView->IsRaycastLocationValid(Pointer::Centre(t.Element("MenuButton"))));

  t.flow->canRun = true;
  t.Continue();
  t.Frames(1);
  EXPECT_EQ(t.flow->prepared, 1);
  EXPECT_EQ(view->masksHolder->Children().size(), 1u);
  EXPECT_FALSE(view->tintTouchView->IsRaycastLocationValid(Pointer::Centre(t.Element("MenuButton"))));
}

TEST(MenuTutorialScreens, TheMessageIsTypedOutAndItsContinueButtonMovesOnlyAStageAboutNoElementOn) {
  struct Case {
    const char* name;
    std::vector<std::string> elements;
    bool continues;
    int actions;  // after tapping the continue button
  };
  for (const auto& c : {Case{"about no element", {}, true, 1}, Case{"about an element", {"SkipButton"}, true, 0},
                        Case{"without the button", {}, false, 0}}) {
    SCOPED_TRACE(c.name);
    MenuTutorial t;
    auto stage = Stage(c.elements, false);
    stage.MessageDialog = Message("Tap the arrow to read on", c.continues);
    auto* view = t.Show({stage});
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->tutorialFinger->Object().ActiveSelf());
    ASSERT_TRUE(t.Shown(ViewType::Tutor_TutorialMessageScreen));
    auto* message = t.View<Toast::TutorialMessageView>(ViewType::Tutor_TutorialMessageScreen);
    ASSERT_NE(message, nullptr);
    EXPECT_NEAR(message->frame->GetTransform().LocalPosition().x, -200, 0.01f);
    EXPECT_NEAR(message->frame->GetTransform().LocalPosition().y, -120, 0.01f);
    EXPECT_NEAR(message->frame->Size().x, 520, 0.01f);
    EXPECT_NEAR(message->frame->Size().y, 180, 0.01f);
    // Typed out over two seconds: part of it after one.
    t.Frames(8);
    EXPECT_LT(message->text->ShownText().size(), std::string("Tap the arrow to read on").size());
    t.Frames(14);
    EXPECT_EQ(message->text->ShownText(), "Tap the arrow to read on");
    EXPECT_EQ(message->tapToContinue->Object().ActiveSelf(), c.continues);
    ASSERT_TRUE(t.Shown(ViewType::Tutor_TutorialScreen));
    EXPECT_NEAR(view->tint->Alpha(), 0.68f, 0.001f);
    EXPECT_EQ(message->button->IsInteractable(), c.continues);
    if (c.elements.empty() && c.continues) t.client.ExpectMatchesStored("tutorial_menu_message");

    t.Tap(message->button->Object());
    EXPECT_EQ(t.adapter.actions, c.actions);
    EXPECT_EQ(t.clicks.size(), c.continues ? 1u : 0u);
  }
}

TEST(MenuTutorialScreens, TheEndOfAStageOrOfTheFlowClosesTheOverlayAndTheMessageAndLetsGoOfTheClicks) {
  struct Case {
    EventType event;
    bool messageCloses;
  };
  for (const auto& c : {Case{EventType::CompleteTutorial, true}, Case{EventType::CompleteTutorialStageTutorial, true},
                        Case{EventType::StartTutorial, false}}) {
    SCOPED_TRACE(static_cast<int>(c.event));
    MenuTutorial t;
    auto stage = Stage({"SkipButton"});
    stage.MessageDialog = Message("Hello", true);
    ASSERT_NE(t.Show({stage}), nullptr);
    ASSERT_TRUE(t.Shown(ViewType::Tutor_TutorialMessageScreen));
    auto* message = t.View<Toast::TutorialMessageView>(ViewType::Tutor_TutorialMessageScreen);
    ASSERT_NE(message, nullptr);
    t.adapter.Events.Fire(c.event, stage);
    t.Frames(1);
    EXPECT_FALSE(t.Shown(ViewType::Tutor_TutorialScreen));
    EXPECT_EQ(t.Shown(ViewType::Tutor_TutorialMessageScreen), !c.messageCloses);
    // A closed message stops typing and keeps no text for its next stage.
    if (c.messageCloses) EXPECT_EQ(message->text->Text(), "");
    // The overlay's hook is gone, the earlier one is back: a click no longer moves a stage on.
    t.Tap(t.Element("MenuButton"));
    EXPECT_EQ(t.clicks.size(), 1u);
    EXPECT_EQ(t.adapter.actions, 0);
  }
}

}  // namespace
}  // namespace MatchHudTests
