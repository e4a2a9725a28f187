// The battle tutorial's overlay over a running seeded match, drawn in a window and tapped
// through the window's input path: the finger over a highlighted tile and over an interface
// element, the message dialogue paged by its button, tips below and above their target, the
// action tip (a tap on its body reaches the tile under it), the deviant message, the task list with its check marks, and the overlay stepping
// aside for the menu; of several objects of the pointed name, the one on the screen.
#include <gtest/gtest.h>

#include <cmath>

#include "ActionsTap.h"
#include "HudFixture.h"
#include "match_client/PhaseSequencer.h"
#include "match_hud/toasts/Toasts.h"
#include "match_hud/tutorial/TutorialBattleActionTipView.h"
#include "match_hud/tutorial/TutorialBattleDeviantMessageView.h"
#include "match_hud/tutorial/TutorialBattleMessageView.h"
#include "match_hud/tutorial/TutorialBattleTipView.h"
#include "match_hud/tutorial/TutorialBattleView.h"
#include "match_hud/tutorial/TutorialBattleViewsHelpers.h"
#include "match_hud/tutorial/TutorialScenarioInfoView.h"
#include "model/state/city/City.h"
#include "model/state/player/Player.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/EventSystem.h"
#include "platform_ui/Image.h"

namespace MatchHudTests {
namespace {

namespace Sc = Project::Scripts::Torvane::Core::CorePlay::Scenario;
namespace Toast = Torvane::Quarn::View::Toast;
using Torvane::Core::View::ViewType;
using Event = Sc::ScenarioController::ScenarioEvent;

Sc::StepSettingsPtr Step(std::string name, bool listed = true) {
  auto s = std::make_shared<Sc::ScenarioTaskStepSettings>();
  s->NameKey = name;
  s->DescriptionKey = "Step " + name;
  s->ShowInPopup = listed;
  return s;
}

std::shared_ptr<Sc::ScenarioTaskSettings> Task(std::string key, std::vector<Sc::StepSettingsPtr> steps, bool listed = true) {
  auto t = std::make_shared<Sc::ScenarioTaskSettings>();
  t->NameKey = key;
  t->DescriptionKey = key;
  t->ShowInPopup = listed;
  t->Steps = std::move(steps);
  return t;
}

Sc::Tip TipAt(std::string text, Sc::TipAnchor anchor) {
  Sc::Tip tip;
  tip.Description = std::move(text);
  tip.Anchor = anchor;
  return tip;
}

// A step with one action tip on a tile.
Sc::StepSettingsPtr ActionTipStep(std::string name, Torvane::CommonsEntity::CoreGame::Tile tile, Sc::IntPair offset) {
  auto step = Step(std::move(name));
  step->ShowActionTip = true;
  Sc::ActionTip tip;
  tip.Description = "Tap here";
  tip.TargetTile = {true, {tile.X, tile.Y}, offset};
  step->ActionTip = {tip};
  return step;
}

// A seeded match in a window with the tutorial's controller; the user's capital is the tile
// the steps point at.
struct Tutorial {
  HudProcess client{std::make_pair(1280, 720)};
  std::unique_ptr<Sc::ScenarioController> controller;
  Torvane::CommonsEntity::CoreGame::Tile capital;
  Pointer pointer{client};
  int hideHighlightAnyway = 0;
  Toast::TutorialBattleView* root = nullptr;

  Tutorial() {
    client.Start({.Seed = 9, .Turns = 6});
    client.Frames(3);
    client.LookAtCapital();
    client.Frames(2);
    capital = client.play.UserPlayer().Cities.begin()->second->Position;
    controller = std::make_unique<Sc::ScenarioController>(client.views, &client.play);
    Toast::TutorialViewContext::Current() = {controller.get(), &client.Screen()->mapRender->mapDimension};
    client.play.AnimationController->AnimationEvent.AddListener(
        [this](const Torvane::MatchClient::AnimationsEventType& e, const std::any&) {
          if (e == Torvane::MatchClient::AnimationsEventType::HideHighlightAnyway) ++hideHighlightAnyway;
        });
  }
  ~Tutorial() {
    // The notification and the finger stay bound to the scenario after the overlay goes; they
    // let go of the controller's channels before it goes.
    if (root != nullptr) {
      root->tutorialBattleNotification->Unbind();
      root->tutorialFinger->Unbind();
    }
    controller->OnQuitGame();
    client.Frames(1);
    Toast::TutorialViewContext::Current() = {};
  }
  std::shared_ptr<Sc::Scenario> Run(std::vector<std::shared_ptr<Sc::ScenarioTaskSettings>> tasks) {
    auto settings = std::make_shared<Sc::ScenarioSettings>();
    settings->Tasks = std::move(tasks);
    auto scenario = std::make_shared<Sc::Scenario>(settings);
    controller->RunScenario(scenario);
    root = View<Toast::TutorialBattleView>(ViewType::Tutor_TutorialBattleScreen);
    client.Frames(6);  // the dialogues grow in
    return scenario;
  }
  template <class V>
  V* View(ViewType type) {
    auto instance = client.views.GetViewManager().Find(type);
    return instance ? dynamic_cast<V*>(client.adapter.ViewOf(instance)) : nullptr;
  }
  bool Shown(ViewType type) { return client.views.IsShown(type); }
  Torvane::Platform::Vector2 TilePoint() {
    return *Torvane::Quarn::Game::Ui::TileScreenPoint(client.engine, &client.Screen()->mapRender->mapDimension, capital);
  }
  Sc::DefaultTasksStepHandler& Current(Sc::Scenario& s, int task = 0) {
    return dynamic_cast<Sc::DefaultTasksStepHandler&>(*s.Tasks[static_cast<std::size_t>(task)]->CurrentStep());
  }
};

TEST(TutorialScreens, TheFingerPointsAtTheHighlightedTileThenAtTheInterfaceElement) {
  Tutorial t;
  auto tile = Step("tile");
  tile->IsHighlight = true;
  tile->Highlight.Tile = {true, {t.capital.X, t.capital.Y}, {}};
  tile->Highlight.HintFinger = {true, {0, 4}};
  auto ui = Step("ui");
  ui->IsHighlight = true;
  ui->Highlight.UI = {true, "PhaseButton", {}};
  ui->Highlight.HintFinger = {true, {-30, 20}};
  auto missing = Step("missing");
  missing->IsHighlight = true;
  missing->Highlight.UI = {true, "NoSuchElement", {}};
  missing->Highlight.HintFinger = {true, {}};
  auto scenario = t.Run({Task("Find your capital", {tile, ui, missing})});

  auto* root = t.root;
  ASSERT_NE(root, nullptr);
  auto* finger = root->tutorialFinger;
  ASSERT_TRUE(finger->Object().ActiveInHierarchy());
  const auto at = t.TilePoint();
  EXPECT_NEAR(finger->tutorialFinger->Position().x, at.x, 0.5f);
  EXPECT_NEAR(finger->tutorialFinger->Position().y, at.y + 4, 0.5f);
  // The panel names the running task.
  EXPECT_EQ(root->tutorialBattleNotification->title->Text(), "Find your capital");
  t.client.ExpectMatchesStored("tutorial_finger_tile");

  // The next step's start hides the finger and the map highlight; its own finger comes a frame later.
  const int hidden = t.hideHighlightAnyway;
  t.Current(*scenario).CompleteStep();
  EXPECT_FALSE(finger->Object().ActiveSelf());
  EXPECT_GT(t.hideHighlightAnyway, hidden);
  t.client.Frames(2);
  ASSERT_TRUE(finger->Object().ActiveInHierarchy());
  auto* button = t.client.engine.Find("PhaseButton");
  ASSERT_NE(button, nullptr);
  const auto centre = Pointer::Centre(*button);
  EXPECT_NEAR(finger->tutorialFinger->Position().x, centre.x - 30, 0.5f);
  EXPECT_NEAR(finger->tutorialFinger->Position().y, centre.y + 20, 0.5f);
  t.client.ExpectMatchesStored("tutorial_finger_ui");

  // An element that cannot be found: the hand goes, the finger view stays ready.
  t.Current(*scenario).CompleteStep();
  t.client.Frames(2);
  EXPECT_TRUE(finger->Object().ActiveSelf());
  EXPECT_FALSE(finger->tutorialFinger->Object().ActiveSelf());
}

TEST(TutorialScreens, TheMessageDialogueIsTypedOutAndPagedByItsButton) {
  for (const int count : {1, 3}) {
    SCOPED_TRACE(count);
    Tutorial t;
    auto step = Step("talk");
    step->ShowMessage = true;
    for (int i = 0; i < count; ++i) step->Message.push_back({i == 0 ? "Welcome, chief" : "", "Message " + std::to_string(i + 1)});
    t.Run({Task("Listen", {step})});
    auto* view = t.View<Toast::TutorialBattleMessageView>(ViewType::Tutor_TutorialBattleMessageView);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->titleValue->Object().ActiveSelf());
    EXPECT_EQ(view->titleValue->Text(), "Welcome, chief");
    // Typed out over two seconds: part of it after one.
    EXPECT_LT(view->descriptionValue->ShownText().size(), std::string("Message 1").size());
    t.client.Frames(20);
    EXPECT_EQ(view->descriptionValue->ShownText(), "Message 1");
    if (count == 3) t.client.ExpectMatchesStored("tutorial_message");
    for (int tap = 1; tap < count; ++tap) {
      t.pointer.Tap(view->actionButton->Object());
      ASSERT_TRUE(t.Shown(ViewType::Tutor_TutorialBattleMessageView));
      EXPECT_FALSE(view->titleValue->Object().ActiveSelf());  // no title on the later pages
      t.client.Frames(20);
      EXPECT_EQ(view->descriptionValue->ShownText(), "Message " + std::to_string(tap + 1));
    }
    t.pointer.Tap(view->actionButton->Object());
    EXPECT_FALSE(t.Shown(ViewType::Tutor_TutorialBattleMessageView));
  }
}

TEST(TutorialScreens, TipsSitBelowAndAboveTheirTargetAndGoWithTheirLastTap) {
  Tutorial t;
  auto step = Step("tips");
  step->ShowTip = true;
  auto below = TipAt("Your <sprite name = coin> capital", Sc::TipAnchor::Bottom);
  below.TargetTile = {true, {t.capital.X, t.capital.Y}, {0, 0}};
  auto above = TipAt("Above the capital", Sc::TipAnchor::Top);
  above.TargetTile = {true, {t.capital.X, t.capital.Y}, {0, 0}};
  auto aside = TipAt("Far to the side", Sc::TipAnchor::Top);
  aside.TargetTile = {true, {t.capital.X, t.capital.Y}, {900, 0}};
  step->Tip = {below, above, aside};
  t.Run({Task("Look", {step})});
  auto* view = t.View<Toast::TutorialBattleTipView>(ViewType::Tutor_TutorialBattleTipView);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->descriptionValue->Text(), "Your <sprite name=coin> capital");
  const auto at = t.TilePoint();
  auto& triangle = view->bubbleTriangleRect->GetTransform();
  auto& body = view->bubbleBodyRect->GetTransform();
  EXPECT_NEAR(triangle.Position().x, at.x, 0.5f);
  EXPECT_NEAR(triangle.Position().y, at.y, 0.5f);
  EXPECT_NEAR(body.Position().y, at.y - 40, 0.5f);
  EXPECT_TRUE(view->bubbleTriangleImage->Object().ActiveSelf());
  t.client.ExpectMatchesStored("tutorial_tip_bottom");
  // The body may stand over what the tip points at (a popup's button): a touch on it goes
  // through; only its button is the tip's own.
  const Torvane::Platform::SceneObject* hit =
      view->Host().System<Torvane::Platform::UI::EventSystem>().RaycastTop(Pointer::Centre(view->bubbleBodyRect->Object()));
  for (const auto* up = hit != nullptr ? &hit->GetTransform() : nullptr; up != nullptr; up = up->Parent()) {
    EXPECT_NE(&up->Object(), &view->bubbleBodyRect->Object()) << hit->Name();
  }

  t.pointer.Tap(view->actionButton->Object());
  t.client.Frames(1);
  EXPECT_NEAR(body.Position().y, at.y + 40, 0.5f);
  EXPECT_EQ(view->bubbleBodyRect->Pivot().y, 1);
  t.client.ExpectMatchesStored("tutorial_tip_top");

  // A target far to the side: the pointer goes, the body keeps its place.
  const float bodyX = body.Position().x;
  t.pointer.Tap(view->actionButton->Object());
  t.client.Frames(1);
  EXPECT_FALSE(view->bubbleTriangleImage->Object().ActiveSelf());
  EXPECT_NEAR(body.Position().x, bodyX, 0.5f);
  t.pointer.Tap(view->actionButton->Object());
  EXPECT_FALSE(t.Shown(ViewType::Tutor_TutorialBattleTipView));
}

TEST(TutorialScreens, ATipAtAMissingElementDisappearsForTheRestOfItsStep) {
  Tutorial t;
  auto step = Step("lost");
  step->ShowTip = true;
  auto tip = TipAt("Nowhere", Sc::TipAnchor::Bottom);
  tip.TargetUI = {true, "NoSuchElement", {}};
  step->Tip = {tip};
  t.Run({Task("Lost", {step})});
  auto* view = t.View<Toast::TutorialBattleTipView>(ViewType::Tutor_TutorialBattleTipView);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->Object().ActiveSelf());
  t.client.Frames(5);
  EXPECT_FALSE(view->Object().ActiveSelf());
}

TEST(TutorialScreens, TheMenuPopupHidesTheOverlayAndItsClosingShowsTheStepAgain) {
  Tutorial t;
  auto step = ActionTipStep("act", t.capital, {0, 30});
  auto scenario = t.Run({Task("Act", {step, Step("next")})});
  auto* view = t.View<Toast::TutorialBattleActionTipView>(ViewType::Tutor_TutorialBattleActionTipView);
  ASSERT_NE(view, nullptr);
  const auto at = t.TilePoint();
  EXPECT_NEAR(view->bubbleBodyImage->GetTransform().Position().y, at.y + 30, 0.5f);
  auto* root = t.View<Toast::TutorialBattleView>(ViewType::Tutor_TutorialBattleScreen);

  t.client.views.Events.Fire(Torvane::Core::View::ViewsEventType::OpenView, ViewType::Popup_MenuPopup);
  t.client.Frames(1);
  EXPECT_FALSE(root->Object().ActiveSelf());
  EXPECT_FALSE(t.Shown(ViewType::Tutor_TutorialBattleActionTipView));
  t.client.views.Events.Fire(Torvane::Core::View::ViewsEventType::CloseView, ViewType::Popup_MenuPopup);
  t.client.Frames(1);
  EXPECT_TRUE(root->Object().ActiveSelf());
  EXPECT_TRUE(t.Shown(ViewType::Tutor_TutorialBattleActionTipView));

  // The next step's start takes the action tip away.
  t.Current(*scenario).CompleteStep();
  t.client.Frames(1);
  EXPECT_FALSE(t.Shown(ViewType::Tutor_TutorialBattleActionTipView));
}

// The action tip stands on the tile it asks for: a tap on its body reaches the map under it,
// a tap on its button is the tip's own.
TEST(TutorialScreens, ATapOnTheActionTipsBodyReachesTheTileUnderIt) {
  Tutorial t;
  ASSERT_TRUE(WaitForPlanning(t.client));
  auto step = ActionTipStep("tap", t.capital, {0, 0});
  t.Run({Task("Tap", {step})});
  auto* view = t.View<Toast::TutorialBattleActionTipView>(ViewType::Tutor_TutorialBattleActionTipView);
  ASSERT_NE(view, nullptr);
  std::vector<Torvane::CommonsEntity::CoreGame::Tile> touched;
  t.client.play.MapEvents.AddListener([&](const Torvane::MatchClient::MapEventType& type, const std::any& payload) {
    if (type == Torvane::MatchClient::MapEventType::SelectTile) touched.push_back(std::any_cast<Torvane::CommonsEntity::CoreGame::Tile>(payload));
  });
  // A point of the body a little way from the tile's centre, still on the tile.
  const auto at = t.TilePoint();
  const auto centre = Pointer::Centre(view->bubbleBodyImage->Object());
  const Torvane::Platform::Vector2 onBody{at.x, at.y + (centre.y > at.y ? 10.0f : -10.0f)};
  ASSERT_EQ(t.client.Screen()->cameraNavigation->CalculateTileForPoint(onBody), t.capital);
  t.pointer.Tap(onBody);
  ASSERT_EQ(touched.size(), 1u);
  EXPECT_EQ(touched[0], t.capital);

  t.pointer.Tap(view->actionButton->Object());
  EXPECT_EQ(touched.size(), 1u);
  EXPECT_FALSE(t.Shown(ViewType::Tutor_TutorialBattleActionTipView));
}

TEST(TutorialScreens, TheTaskListShowsTheListedTasksAndStepsWithCheckMarks) {
  Tutorial t;
  auto scenario = t.Run({Task("Explore the land", {Step("Move a warrior"), Step("Hidden step", false), Step("Find ruins")}),
                         Task("Unlisted task", {Step("x")}, false), Task("Grow your city", {Step("Harvest fruit")})});
  t.Current(*scenario).CompleteStep();
  t.client.Frames(2);
  auto* root = t.View<Toast::TutorialBattleView>(ViewType::Tutor_TutorialBattleScreen);
  ASSERT_NE(root, nullptr);
  auto* notification = root->tutorialBattleNotification;
  ASSERT_TRUE(notification->Object().ActiveInHierarchy());
  t.pointer.Tap(notification->buttonShowInfo->Object());
  t.client.Frames(2);
  auto* info = t.View<Toast::TutorialScenarioInfoView>(ViewType::Tutor_TutorialScenarioInfoView);
  ASSERT_NE(info, nullptr);
  const auto& tasks = info->scenarioTaskListView->Views();
  ASSERT_EQ(tasks.size(), 2u);
  EXPECT_EQ(tasks[0].second->title->Text(), "Explore the land");
  EXPECT_EQ(tasks[1].second->title->Text(), "Grow your city");
  EXPECT_FALSE(tasks[0].second->icon->Object().ActiveSelf());
  const auto& steps = tasks[0].second->scenarioStepListView->Views();
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].second->title->Text(), "Step Move a warrior");
  EXPECT_TRUE(steps[0].second->icon->Object().ActiveSelf());
  EXPECT_FALSE(steps[1].second->icon->Object().ActiveSelf());
  t.client.ExpectMatchesStored("tutorial_task_list");
  t.pointer.Tap(info->backBtn->Object());
  EXPECT_FALSE(t.Shown(ViewType::Tutor_TutorialScenarioInfoView));
}

TEST(TutorialScreens, TheDeviantMessageShowsAtOnceGoesWithItsButtonAndTheMenuAndTheLastStepCloseTheOverlay) {
  Tutorial t;
  auto scenario = t.Run({Task("Only", {Step("one")})});
  auto show = [&] {
    t.client.views.Show(ViewType::Tutor_TutorialBattleDeviantMessageView,
                        Torvane::Core::View::ViewModel(std::make_shared<Sc::Message>(Sc::Message{"", "Off the path"})),
                        Torvane::Core::View::ViewLayer::Tutorial);
    t.client.Frames(4);
    return t.View<Toast::TutorialBattleDeviantMessageView>(ViewType::Tutor_TutorialBattleDeviantMessageView);
  };
  auto* view = show();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->titleValue->Object().ActiveSelf());
  EXPECT_EQ(view->descriptionValue->ShownText(), "Off the path");
  t.pointer.Tap(view->actionButton->Object());
  EXPECT_FALSE(t.Shown(ViewType::Tutor_TutorialBattleDeviantMessageView));

  ASSERT_NE(show(), nullptr);
  t.client.views.Events.Fire(Torvane::Core::View::ViewsEventType::OpenView, ViewType::Menu_SettingsScreen);
  t.client.Frames(1);
  EXPECT_FALSE(t.Shown(ViewType::Tutor_TutorialBattleDeviantMessageView));
  t.client.views.Events.Fire(Torvane::Core::View::ViewsEventType::CloseView, ViewType::Menu_SettingsScreen);

  t.Current(*scenario).CompleteStep();
  t.client.Frames(1);
  EXPECT_FALSE(t.Shown(ViewType::Tutor_TutorialBattleScreen));
}

TEST(TutorialPointer, TheNamedObjectOnTheScreenIsTheOnePointedAt) {
  // A menu page kept aside under the match holds its own "TechTreeButton", found first; so is
  // a switched-off one on the screen. The finger and the tips go to the HUD's.
  auto options = HudEngineOptions();
  options.ScreenMetrics.Width = 1280;
  options.ScreenMetrics.Height = 720;
  Platform::Engine engine{options};
  const auto place = [&engine](const char* root, Platform::Vector3 at) -> Platform::SceneObject& {
    auto& object = engine.NewObject("TechTreeButton", &engine.NewObject(root).GetTransform());
    object.AddComponent<Torvane::Platform::UI::RectTransform>().SetSizeDelta({72, 72});
    object.GetTransform().SetPosition(at);
    return object;
  };
  place("FortressScreen", {-2000, 236, 0});
  place("Hidden", {600, 300, 0}).SetActive(false);
  place("Hud", {50, 236, 0});
  const auto at = Toast::TutorialBattleViewsHelpers::UIPoint(engine, "TechTreeButton");
  ASSERT_TRUE(at.has_value());
  EXPECT_NEAR(at->x, 50, 0.5f);
  EXPECT_NEAR(at->y, 236, 0.5f);
  EXPECT_FALSE(Toast::TutorialBattleViewsHelpers::UIPoint(engine, "NoSuchElement").has_value());
}

TEST(TutorialPointer, APopupsButtonIsPointedAtOverTheSameNamedButtonUnderIt) {
  // A selected rails item carries its own "ActionButton", found before the open popup's: the
  // popup (its backdrop over the whole screen) takes every touch there, so the pointer goes to
  // the button a touch reaches.
  auto options = HudEngineOptions();
  options.ScreenMetrics.Width = 1280;
  options.ScreenMetrics.Height = 720;
  Platform::Engine engine{options};
  namespace UI = Torvane::Platform::UI;
  const auto button = [&engine](UI::Canvas& canvas, Platform::Vector2 size, Platform::Vector3 at) -> UI::Image& {
    auto& object = engine.NewObject("ActionButton", &canvas.GetTransform());
    object.AddComponent<UI::RectTransform>().SetSizeDelta(size);
    object.GetTransform().SetPosition(at);
    return object.AddComponent<UI::Image>();
  };
  auto& hud = engine.CreateObject<UI::Canvas>("Hud");
  button(hud, {76, 24}, {300, 650, 0});
  auto& popups = engine.CreateObject<UI::Canvas>("Popups");
  popups.SortingOrder = 10;
  auto& backdrop = engine.NewObject("Backdrop", &popups.GetTransform());
  backdrop.AddComponent<UI::RectTransform>().SetSizeDelta({1280, 720});
  backdrop.GetTransform().SetPosition({640, 360, 0});
  backdrop.AddComponent<UI::Image>();
  auto& research = button(popups, {200, 56}, {830, 540, 0});
  engine.Frame();
  struct Case {
    const char* what;
    bool popupShown;
    float x;
  };
  for (const Case& c : {Case{"the popup open", true, 830}, Case{"the popup closed", false, 300}}) {
    popups.Object().SetActive(c.popupShown);
    const auto at = Toast::TutorialBattleViewsHelpers::UIPoint(engine, "ActionButton");
    ASSERT_TRUE(at.has_value()) << c.what;
    EXPECT_NEAR(at->x, c.x, 0.5f) << c.what;
  }
  // Under the popup's backdrop only, the rails item's is still the one on the screen.
  popups.Object().SetActive(true);
  research.Object().SetActive(false);
  const auto under = Toast::TutorialBattleViewsHelpers::UIPoint(engine, "ActionButton");
  ASSERT_TRUE(under.has_value());
  EXPECT_NEAR(under->x, 300, 0.5f);
}

}  // namespace
}  // namespace MatchHudTests
