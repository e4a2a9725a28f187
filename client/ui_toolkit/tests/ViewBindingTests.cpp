/*
 * Tests the binding base class through small views that log what reaches them, so the order of
 * calls can be compared as one list. Bind runs OnBind, where a view registers listeners, child
 * views and unbind actions; Unbind runs the registered actions in order, then OnUnbind, and lets
 * go of the model. The tests change the shared BindingModel or work a control to find out which
 * listeners are attached at that moment. The click sound and the click gate are static hooks, so a
 * test that sets them has to clear them again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "data_keepers/IntHolder.h"
#include "data_keepers/ObsDictionary.h"
#include "data_keepers/ObsList.h"
#include "platform/Engine.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/Dropdown.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/utils/PointerOverUiChecker.h"
#include "ui_toolkit/utils/QuarnHelper.h"

namespace Common::Quarn::Testing {

// Must stay outside the anonymous namespace: the failure test expects the full name
// Common.Quarn.Testing.BindingModel in the error texts.
struct BindingModel {
  Common::DataKeepers::Holder<int> Coins{5};
  Common::DataKeepers::ObsList<int> Units{7, 8, 9};
  Common::DataKeepers::ObsDictionary<int, std::string> Names;
};

namespace {

using Common::DataKeepers::ObsEventType;
using Torvane::Platform::UI::Button;
using Torvane::Platform::UI::Toggle;
using Gate = Torvane::Quarn::Game::Interaction::PointerOverUiChecker;


// A view that writes down what reaches it.
class LogView : public Bind::BindableMono<std::shared_ptr<BindingModel>> {
 public:
  std::vector<std::string> log;
  // Lets a test choose what is registered during OnBind without a view class of its own; when it
  // is empty, binding just logs.
  std::function<void(LogView&)> onBind;

 protected:
  void OnBind() override {
    log.push_back("bind");
    if (onBind) onBind(*this);
  }
  // Logs the state and whether the model is still there. The expected "model" shows that the model
  // is dropped after this call, so a view can still use it while it unbinds.
  void OnUnbind() override {
    log.push_back(std::string("unbind state ") + std::to_string(static_cast<int>(GetBindableState())) +
                  (Model() ? " model" : " none"));
  }
};

// Listens to Coins and logs the new value and then the old one. With notify the listener also runs
// at once, with the current value in both places: "coins 5 5".
struct Binder {
  static void Holder(LogView& v, bool notify) {
    v.BindHolderEvent(&v.Model()->Coins, [&v](auto&, const int& now, const int& old) {
      v.log.push_back("coins " + std::to_string(now) + " " + std::to_string(old));
    }, notify);
  }
};

class ChildView : public Bind::BindableMono<std::shared_ptr<BindingModel>> {
 public:
  // Borrowed from the parent view's log, and dereferenced without a check in OnUnbind, so it has
  // to be set before the child is unbound.
  std::vector<std::string>* log = nullptr;

 protected:
  void OnUnbind() override { log->push_back("child unbind"); }
};

class ViewBinding : public ::testing::Test {
 protected:
  LogView& NewView() { return engine.NewObject("view").AddComponent<LogView>(); }
  Torvane::Platform::Engine engine{Testing::EngineOptionsFor("binding")};
  std::shared_ptr<BindingModel> model = std::make_shared<BindingModel>();
};

TEST_F(ViewBinding, RebindingTheSameModelRunsTheWholeUnbindAndBindAgain) {
  LogView& view = NewView();
  view.onBind = [](LogView& v) { Binder::Holder(v, true); };
  view.Unbind();  // unbound: nothing runs
  EXPECT_TRUE(view.log.empty());
  view.Bind(model);
  // The same model is not treated as a no-op: the first binding is taken down completely before
  // the second one starts.
  view.Bind(model);
  EXPECT_EQ(view.log, (std::vector<std::string>{"bind", "coins 5 5", "unbind state 3 model", "bind", "coins 5 5"}));
  model->Coins.Set(6);
  EXPECT_EQ(view.log.back(), "coins 6 5");  // one listener, not two
  view.Unbind();
  EXPECT_FALSE(view.IsBound());
  EXPECT_EQ(view.Model(), nullptr);
  // After Unbind, a change in the model must add nothing to the log.
  const auto count = view.log.size();
  model->Coins.Set(7);
  EXPECT_EQ(view.log.size(), count);
}

TEST_F(ViewBinding, UnbindActionsRunInRegistrationOrderAroundAChildView) {
  LogView& view = NewView();
  ChildView& child = engine.NewObject("child").AddComponent<ChildView>();
  // Both views write to one list, which is what makes their order visible.
  child.log = &view.log;
  view.onBind = [&](LogView& v) {
    v.AddUnbind([&v] { v.log.push_back("first"); });
    // Binds the child straight away and registers its unbinding as one more action, so it runs
    // between "first" and "last".
    v.BindBindable(v.Model(), static_cast<Common::Bind::IBindable<std::shared_ptr<BindingModel>>*>(&child));
    v.AddUnbind([&v] { v.log.push_back("last"); });
  };
  view.Bind(model);
  EXPECT_TRUE(child.IsBound());
  // Drops the entries from binding, so the comparison below covers unbinding alone.
  view.log.clear();
  view.Unbind();
  EXPECT_EQ(view.log, (std::vector<std::string>{"first", "child unbind", "last", "unbind state 3 model"}));
}

TEST_F(ViewBinding, NotifyReplaysTheCurrentContents) {
  model->Names.Add(1, "one");
  LogView& view = NewView();
  view.onBind = [](LogView& v) {
    Binder::Holder(v, false);
    v.BindListEvent(&v.Model()->Units, [&v](const ObsEventType& t, const auto& d) {
      v.log.push_back("unit " + std::to_string(static_cast<int>(t)) + " " + std::to_string(d.Index));
    }, true);
    // Key 2 is not in Names, which holds just key 1 at this point. The replay reports the
    // requested key with an empty value and says nothing about key 1.
    v.BindDictEvent(&v.Model()->Names, 2, [&v](const ObsEventType& t, const auto& d) {
      v.log.push_back("name " + std::to_string(static_cast<int>(t)) + " " + std::to_string(d.Key) + " '" + d.Value + "'");
    }, true);
  };
  view.Bind(model);
  // No holder call without notify; AddAfter (1) per element; the absent key with the default value.
  EXPECT_EQ(view.log, (std::vector<std::string>{"bind", "unit 1 0", "unit 1 1", "unit 1 2", "name 1 2 ''"}));
  model->Names.Add(3, "three");  // another key still reaches the listener
  // These nine characters cover the event type and the key; the value is not compared.
  EXPECT_EQ(view.log.back().substr(0, 9), "name 1 3 ");
}

TEST_F(ViewBinding, ClicksGoThroughTheGateAndTogglesReportOnlyTurningOn) {
  LogView& view = NewView();
  Button& button = engine.NewObject("Play").AddComponent<Button>();
  Toggle& toggle = engine.NewObject("Sound").AddComponent<Toggle>();
  int sounds = 0;
  // The hook captures a local of this test, so it must be cleared before the test returns.
  Utils::QuarnHelper::OnDefaultClickSound = [&sounds] { ++sounds; };
  bool blockedDuringClick = false;
  view.onBind = [&](LogView& v) {
    v.BindClick(&button, [&] {
      // The gate raises this flag while a click is being handled, so it has to be read inside the
      // handler; after Invoke it is down again.
      blockedDuringClick = Gate::IsBlockedUiForClick;
      v.log.push_back("play");
    });
    v.BindClick(&toggle, std::function<void(bool)>([&v](bool on) { v.log.push_back(on ? "on" : "off"); }));
  };
  view.Bind(model);
  button.OnClick.Invoke();
  EXPECT_TRUE(blockedDuringClick);
  EXPECT_FALSE(Gate::IsBlockedUiForClick);
  EXPECT_EQ(sounds, 1);

  int hooked = 0;
  Gate::OnOverClick = [&hooked] { ++hooked; };
  button.OnClick.Invoke();  // the tutorial's hook alone
  // Cleared so that later clicks reach their handlers again, and because the hook refers to a
  // local.
  Gate::OnOverClick = nullptr;
  EXPECT_EQ(hooked, 1);
  EXPECT_EQ(sounds, 1);

  // The handler hears both changes, but the sound count rises just once, from 1 to 2.
  toggle.SetIsOn(true);
  toggle.SetIsOn(false);
  EXPECT_EQ(sounds, 2);  // only turning on is a click
  EXPECT_EQ(view.log, (std::vector<std::string>{"bind", "play", "on", "off"}));
  view.Unbind();
  button.OnClick.Invoke();
  // The listeners are really removed from the controls, not merely silenced.
  EXPECT_EQ(button.OnClick.Count(), 0u);
  EXPECT_EQ(toggle.OnValueChanged.Count(), 0u);
  Utils::QuarnHelper::OnDefaultClickSound = nullptr;
}

TEST_F(ViewBinding, ADropdownSelectsTheLastOptionWithTheSelectedText) {
  auto& dropdown = engine.NewObject("dropdown").AddComponent<Torvane::Platform::UI::Dropdown>();
  // "A" stands at index 0 and at index 2, and the later match wins.
  LogView::BindDropdown<std::string>(dropdown, {"A", "B", "A"}, "A");
  EXPECT_EQ(dropdown.Value(), 2);
  LogView::BindDropdown<std::string>(dropdown, {"C", "D", "E"}, "Z");
  EXPECT_EQ(dropdown.Value(), 2);  // no match: the index stays
}

TEST_F(ViewBinding, FailuresLeaveTheViewUsable) {
  LogView& view = NewView();
  // Returns the text of a runtime_error, or a fixed text when the call succeeds. An exception of
  // another type is not caught and fails the test.
  const auto message = [&](auto&& call) {
    try {
      call();
    } catch (const std::runtime_error& e) {
      return std::string(e.what());
    }
    return std::string("no failure");
  };
  // A null model has no type to name, so the message ends after "received ".
  EXPECT_EQ(message([&] { view.BindRaw(nullptr); }),
            "Invalid model, expected Common.Quarn.Testing.BindingModel, but received ");
  // The message names the type pointed to, not the shared_ptr around it.
  EXPECT_EQ(message([&] { view.BindRaw(std::make_shared<int>(1)); }),
            "Invalid model, expected Common.Quarn.Testing.BindingModel, but received int");
  EXPECT_EQ(message([&] { view.Bind(nullptr); }), "Something went wrong");
  EXPECT_EQ(message([&] { view.BindText<int>(nullptr, &engine.NewObject("l").AddComponent<Torvane::Platform::UI::Label>()); }),
            "Something went wrong");

  // A failing OnBind takes back what it registered and leaves the view unbound, not stuck.
  view.onBind = [](LogView& v) {
    Binder::Holder(v, false);
    throw std::runtime_error("broken view");
  };
  EXPECT_EQ(message([&] { view.BindRaw(model); }), "broken view");
  EXPECT_FALSE(view.IsBound());
  // The failed bind had already logged "bind" before it threw.
  view.log.clear();
  model->Coins.Set(9);  // the listener went with the failed bind
  EXPECT_TRUE(view.log.empty());
  // Without the throwing hook, the same view instance can be bound, which shows the failure left
  // no state behind that blocks it.
  view.onBind = nullptr;
  view.BindRaw(model);
  EXPECT_TRUE(view.IsBound());
}

TEST_F(ViewBinding, CanvasesAreTheOwnOrTheDirectChildrensAndAreKept) {
  LogView& view = NewView();
  auto& a = engine.NewObject("a", &view.GetTransform()).AddComponent<Torvane::Platform::UI::Canvas>();
  engine.NewObject("plain", &view.GetTransform());
  auto& b = engine.NewObject("b", &view.GetTransform()).AddComponent<Torvane::Platform::UI::Canvas>();
  // The child without a canvas is skipped. This first call also fixes the list, so canvas "c",
  // added afterwards, does not appear and the size stays 2.
  EXPECT_EQ(view.GetCanvases(), (Bind::CanvasList{&a, &b}));
  engine.NewObject("c", &view.GetTransform()).AddComponent<Torvane::Platform::UI::Canvas>();
  EXPECT_EQ(view.GetCanvases().size(), 2u);

  LogView& own = NewView();
  auto& canvas = own.Object().AddComponent<Torvane::Platform::UI::Canvas>();
  engine.NewObject("child", &own.GetTransform()).AddComponent<Torvane::Platform::UI::Canvas>();
  // Once the view's own object has a canvas, those of its children are left out.
  EXPECT_EQ(own.GetCanvases(), (Bind::CanvasList{&canvas}));
}

class TurnView : public Bind::OrientatedBindableMono<int> {
 public:
  std::vector<std::string> turns;
  // Writes the new orientation before the old one, as numbers: "3<0" means 3 after 0.
  void OnOrientationChanged(Orientation now, Orientation old) override {
    turns.push_back(std::to_string(static_cast<int>(now)) + "<" + std::to_string(static_cast<int>(old)));
  }
};

TEST_F(ViewBinding, OrientationChangesReachTheViewOnlyWithAutoRotation) {
  TurnView& view = engine.NewObject("turn").AddComponent<TurnView>();
  auto screen = engine.GetScreen();
  screen.Orientation = Torvane::Platform::ScreenOrientation::Portrait;
  engine.SetScreen(screen);
  view.BindRaw(Torvane::Core::View::ViewModel::Value(1));
  // Binding reports the current orientation at once, as both the new and the old value.
  EXPECT_EQ(view.turns, (std::vector<std::string>{"1<1"}));
  screen.Orientation = Torvane::Platform::ScreenOrientation::LandscapeLeft;
  engine.SetScreen(screen);
  engine.Frame();
  EXPECT_EQ(view.turns.size(), 1u);  // rotation off
  screen.AutoRotation = true;
  engine.SetScreen(screen);
  engine.Frame();
  // The second frame finds no further change and must not report again.
  engine.Frame();
  EXPECT_EQ(view.turns, (std::vector<std::string>{"1<1", "3<0"}));  // once, from the unset start
}

}  // namespace
}  // namespace Common::Quarn::Testing
