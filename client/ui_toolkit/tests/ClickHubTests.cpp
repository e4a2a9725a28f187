/*
 * Checks the order of steps in a button click, and the view helpers for child lists, pivots and
 * ranges. A click names the button to the analytics hook and the listeners, plays the default
 * sound if asked to and then runs the action, with a static gate that makes the pointer count as
 * over the UI meanwhile. The hooks and the gate are shared by the whole process, so the fixture
 * sets up its hooks before a test and clears everything after it. Its callbacks write to one list,
 * which makes their order part of each comparison.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/utils/PointerOverUiChecker.h"
#include "ui_toolkit/utils/QuarnHelper.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Common::Quarn::Utils {
namespace {

using Torvane::Platform::Engine;
using Torvane::Platform::EngineOptions;
using Torvane::Platform::SceneObject;
using Torvane::Platform::UI::Canvas;
using Torvane::Platform::UI::Label;
using Torvane::Platform::UI::RectTransform;
using Torvane::Quarn::Game::Interaction::PointerOverUiChecker;

EngineOptions Options() { return Common::Quarn::Testing::EngineOptionsFor("clicks"); }

// A "Play" button whose child label reads "Start", and a record of what the hub called.
class ClickHub : public ::testing::Test {
 protected:
  void SetUp() override {
    button = &engine.NewObject("Play", &canvas.GetTransform());
    auto& rect = button->AddComponent<RectTransform>();
    rect.SetSizeDelta({200, 100});
    button->AddComponent<Torvane::Platform::UI::Image>();
    auto& text = engine.NewObject("Text", &button->GetTransform());
    text.AddComponent<RectTransform>();
    text.AddComponent<Label>().SetText("Start");

    ViewsUtils::OnClickAnalitics = [this](const std::string& label) { calls.push_back("label " + label); };
    key = ViewsUtils::OnClickListeners.AddListener(
        [this](SceneObject* const& o) { calls.push_back("listener " + o->Name()); });
    QuarnHelper::OnDefaultClickSound = [this] { calls.push_back("sound"); };
  }
  // The hooks capture the fixture, so one left in place would call a destroyed object from a later
  // test. The gate is reset too, in case a test ends with it shut.
  void TearDown() override {
    ViewsUtils::OnClickAnalitics = nullptr;
    ViewsUtils::OnClickListeners.RemoveListener(key);
    QuarnHelper::OnDefaultClickSound = nullptr;
    PointerOverUiChecker::OnOverClick = nullptr;
    PointerOverUiChecker::IsBlockedUiForClick = false;
  }

  // The action asks about the pointer while it runs, so its entry records the state of the gate
  // during the dispatch and not after it.
  void Click(bool withSound = true) {
    PointerOverUiChecker::HandleButtonClick(*button, withSound, [this] {
      calls.push_back(PointerOverUiChecker::IsPointerOverUIObject(engine) ? "action over ui" : "action");
    });
  }

  Engine engine{Options()};
  Canvas& canvas = engine.CreateObject<Canvas>("Canvas");
  SceneObject* button = nullptr;
  Common::DataKeepers::ListenerKey key{};
  std::vector<std::string> calls;
};

TEST_F(ClickHub, AClickNamesItselfAndHoldsTheGateShut) {
  // The pointer is far from the button, but during the dispatch it counts as over the UI.
  engine.GetInput().SetPointerPosition({5, 5});
  // The frame makes the new pointer position current. The check after it shows that only the gate
  // can turn the action's entry into "action over ui".
  engine.Frame();
  EXPECT_FALSE(PointerOverUiChecker::IsPointerOverUIObject(engine));
  Click();
  // The label names the button, never the text it shows (a player's name on a button stays out).
  EXPECT_EQ(calls, (std::vector<std::string>{"label Play", "listener Play", "sound", "action over ui"}));
  EXPECT_FALSE(PointerOverUiChecker::IsBlockedUiForClick);

  // Without a sound, or without a label below it.
  calls.clear();
  button->GetTransform().GetChild(0).Object().SetActive(false);
  Click(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"label Play", "listener Play", "action over ui"}));
  QuarnHelper::OnDefaultClickSound = nullptr;
  // An unset sound hook is skipped, so a screen without sound can still dispatch its clicks.
  EXPECT_NO_THROW(ViewsUtils::OnButtonClick(*button));
}

TEST_F(ClickHub, TheOverClickHookReplacesTheWholeClick) {
  PointerOverUiChecker::OnOverClick = [this] { calls.push_back("tutorial"); };
  Click();
  // Neither the label, the listener, the sound nor the action follows once the hook is set.
  EXPECT_EQ(calls, (std::vector<std::string>{"tutorial"}));
}

TEST_F(ClickHub, AThrowingActionLeavesTheGateOpen) {
  // The error reaches the caller, but the gate must be opened on the way out. Left shut, it would
  // make each later pointer check answer "over the UI".
  EXPECT_THROW(PointerOverUiChecker::HandleButtonClick(*button, true, [] { throw std::runtime_error("boom"); }),
               std::runtime_error);
  EXPECT_FALSE(PointerOverUiChecker::IsBlockedUiForClick);
}

TEST_F(ClickHub, ThePointerOverAnElementIsOverTheUi) {
  engine.GetInput().SetPointerPosition({500, 1000});
  engine.Frame();
  // The gate is open here, so only an element under the pointer can make this true.
  EXPECT_TRUE(PointerOverUiChecker::IsPointerOverUIObject(engine));
}

TEST(ViewObjects, ChildListsCountsPivotsAndRanges) {
  Engine engine{Options()};
  auto& a = engine.NewObject("A");
  auto& b = engine.NewObject("B", &a.GetTransform());
  engine.NewObject("C", &b.GetTransform());
  auto& d = engine.NewObject("D", &a.GetTransform());
  auto names = [](const std::vector<SceneObject*>& list) {
    std::string out;
    for (const SceneObject* o : list) out += o->Name();
    return out;
  };
  // Children come before their parent and the root comes last: C, then B, then D, then A. Passing
  // false leaves out just the root.
  EXPECT_EQ(names(ViewsUtils::ChildrenAsList(a)), "CBDA");
  EXPECT_EQ(names(ViewsUtils::ChildrenAsList(a, false)), "CBD");

  engine.NewObject("E", &a.GetTransform());
  d.SetActive(false);
  // A has the children B, D and E. D is inactive and C is a grandchild, so two are counted.
  EXPECT_EQ(QuarnHelper::GetActiveChild(a.GetTransform()), 2);

  EXPECT_FLOAT_EQ(QuarnHelper::PixelDensityFromScreenSpan(0.05f), 0.1f);
  // A negative span still gives a positive factor.
  EXPECT_FLOAT_EQ(QuarnHelper::PixelDensityCoefFromScreenSpan(-390), 2);
  EXPECT_FLOAT_EQ(CalcUtils::remap(5, 0, 10, 0, 100), 50);
  // Values outside the input range are extrapolated, not clamped: 15 on 0 to 10 becomes 150 on 0
  // to 100.
  EXPECT_FLOAT_EQ(CalcUtils::remap(15, 0, 10, 0, 100), 150);

  Canvas& canvas = engine.CreateObject<Canvas>("Canvas");
  auto& rect = engine.NewObject("panel", &canvas.GetTransform()).AddComponent<RectTransform>();
  rect.SetSizeDelta({200, 100});
  // A new pivot on its own would move the rectangle around its position. Equal corners before and
  // after show that SetPivot makes up for that shift.
  const auto before = rect.WorldCorners();
  QuarnHelper::SetPivot(rect, 0, 1);
  EXPECT_EQ(rect.Pivot().x, 0);
  const auto after = rect.WorldCorners();
  EXPECT_NEAR(after[0].x, before[0].x, 1e-3);
  EXPECT_NEAR(after[0].y, before[0].y, 1e-3);
}

}  // namespace
}  // namespace Common::Quarn::Utils
