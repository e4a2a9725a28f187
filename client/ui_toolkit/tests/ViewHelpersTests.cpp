/*
 * Tests small static helpers for UI objects and their texts: conversions, loading text resources,
 * destroying children, localising labels, scrolling to a child and finding tutorial elements under
 * the pointer. A test that needs objects builds a small tree in the fixture's engine, calls the
 * helper and reads the objects back. The pointer test also runs a frame between placing the
 * pointer and asking what lies under it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "EngineTestSupport.h"
#include "LocaleTestSupport.h"
#include "platform/Engine.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "platform_ui/ScrollRect.h"
#include "ui_toolkit/utils/MonoHelper.h"
#include "ui_toolkit/utils/PointerOverUiChecker.h"
#include "ui_toolkit/utils/QuarnHelper.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Common::Quarn::Utils::Testing {
namespace {

using Torvane::Platform::UI::RectTransform;

class ViewHelpers : public ::testing::Test {
 protected:
  Torvane::Platform::Engine engine{Common::Quarn::Testing::EngineOptionsFor("helpers")};
};

TEST_F(ViewHelpers, ValuesAndTexts) {
  // The bytes are red, green, blue and alpha from the highest down: FF, 80, 00 and 40, that is
  // 255, 128, 0 and 64, each divided by 255.
  const auto c = QuarnHelper::RgbaToColor(0xFF800040u);
  EXPECT_FLOAT_EQ(c.r, 1);
  EXPECT_FLOAT_EQ(c.g, 128.0f / 255);
  EXPECT_FLOAT_EQ(c.b, 0);
  EXPECT_FLOAT_EQ(c.a, 64.0f / 255);
  EXPECT_EQ(QuarnHelper::ToStringPrecise(Torvane::Platform::Vector2{1.5f, 2}), "x: 1.5, y: 2");
  EXPECT_EQ(QuarnHelper::ToStringPrecise(Torvane::Platform::Vector3{0.1f, -3, 0}), "x: 0.1, y: -3, z: 0");
  // A null object counts as inactive instead of failing.
  EXPECT_FALSE(ViewsUtils::IsActiveSelf(nullptr));
  try {
    QuarnHelper::ResourceLoadTextAsset("Nowhere/Nothing");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Path not found: $Nowhere/Nothing");
  }
  // With the second argument set, a missing path gives an empty optional instead of throwing.
  EXPECT_FALSE(QuarnHelper::ResourceLoadTextAsset("Nowhere/Nothing", true).has_value());
}

TEST_F(ViewHelpers, ChildrenAreDestroyedLastFirstAndAtOnce) {
  auto& parent = engine.NewObject("parent");
  std::string order;
  // Notes its object's name as it is destroyed. The string is a local and the engine outlives it,
  // so the children have to be gone before the test ends, or they would write through a dead
  // pointer.
  struct Note : Torvane::Platform::Component {
    std::string* out = nullptr;
    void OnDestroy() override { *out += Object().Name(); }
  };
  for (const char* n : {"a", "b", "c"}) engine.NewObject(n, &parent.GetTransform()).AddComponent<Note>().out = &order;
  ViewsUtils::DestroyChildrenImmediate(parent.GetTransform());
  // No frame runs in between, so the names are there as soon as the call returns.
  EXPECT_EQ(order, "cba");
  EXPECT_EQ(parent.GetTransform().ChildCount(), 0);
}

TEST_F(ViewHelpers, LocaliseReplacesTheTextsOfLabelsNamedByAKey) {
  Api::L10n::LocaleApi locale;
  Api::L10n::Testing::LoadEntries(locale, {{"TXT_PLAY", "Play"}});
  auto& view = engine.NewObject("view").AddComponent<RectTransform>();
  // The object's name is the key that is looked up; the label's own text plays no part.
  auto& known = engine.NewObject("TXT_PLAY", &view.GetTransform()).AddComponent<Torvane::Platform::UI::Label>();
  auto& hidden = engine.NewObject("inner", &view.GetTransform());
  hidden.SetActive(false);
  auto& deep = engine.NewObject("TXT_PLAY", &hidden.GetTransform()).AddComponent<Torvane::Platform::UI::Label>();
  // This name has no entry in the table, so the label must keep the text set below.
  auto& other = engine.NewObject("TXT_NONE", &view.GetTransform()).AddComponent<Torvane::Platform::UI::Label>();
  other.SetText("kept");
  QuarnHelper::Localise(view, locale);
  EXPECT_EQ(known.Text(), "Play");
  EXPECT_EQ(deep.Text(), "Play");  // inactive ones too
  EXPECT_EQ(other.Text(), "kept");
}

TEST_F(ViewHelpers, CenterOnChildStopsWhereTheContentStillCoversTheView) {
  auto& canvas = engine.CreateObject<Torvane::Platform::UI::Canvas>("canvas");
  auto& viewport = engine.NewObject("viewport", &canvas.GetTransform()).AddComponent<RectTransform>();
  viewport.SetSizeDelta({200, 100});
  auto& scroll = viewport.Object().AddComponent<Torvane::Platform::UI::ScrollRect>();
  scroll.Vertical = false;
  auto& content = engine.NewObject("content", &viewport.GetTransform()).AddComponent<RectTransform>();
  // Anchor and pivot both sit at the left edge, so the anchored x is the offset of the content's
  // left edge from the view's. It runs from 0 at the start to 200 - 1000 = -800 at the end.
  content.SetAnchors({0, 0.5f}, {0, 0.5f});
  content.SetPivot({0, 0.5f});
  content.SetSizeDelta({1000, 100});
  scroll.Content = &content;
  auto& child = engine.NewObject("child", &content.GetTransform()).AddComponent<RectTransform>();
  child.SetAnchors({0, 0.5f}, {0, 0.5f});
  child.SetSizeDelta({100, 100});
  child.SetAnchoredPosition({500, 0});
  MonoHelper::CenterOnChild(scroll, child);
  // The child's centre is 500 into the content and the view's centre at 100, so the content moves
  // to 100 - 500 = -400.
  EXPECT_FLOAT_EQ(content.AnchoredPosition().x, -400);  // the child's centre on the view's
  child.SetAnchoredPosition({950, 0});
  MonoHelper::CenterOnChild(scroll, child);
  // Centring would need 100 - 950 = -850, which passes the end, so the offset stops at -800.
  EXPECT_FLOAT_EQ(content.AnchoredPosition().x, -800);  // the content's right edge on the view's
}

TEST_F(ViewHelpers, OverTutorialMeansAMarkedElementUnderThePointer) {
  using Gate = Torvane::Quarn::Game::Interaction::PointerOverUiChecker;
  auto& canvas = engine.CreateObject<Torvane::Platform::UI::Canvas>("canvas");
  auto& plain = engine.NewObject("Panel", &canvas.GetTransform()).AddComponent<RectTransform>();
  plain.SetSizeDelta({200, 200});
  plain.Object().AddComponent<Torvane::Platform::UI::Image>();
  // The point has to fall inside the 200 by 200 panel, or the two positive checks below could not
  // hold.
  engine.GetInput().SetPointerPosition({500, 1000});
  engine.Frame();
  Gate::IsBlockedUiForClick = true;
  EXPECT_FALSE(Gate::IsOverTutorial(engine));  // the block flag does not count here
  // The flag is static, so it is lowered again at once and does not reach other tests.
  Gate::IsBlockedUiForClick = false;
  // The name alone marks the element here, without any component.
  plain.Object().SetName("TintTutorial");
  EXPECT_TRUE(Gate::IsOverTutorial(engine));
  // The plain name returns first, so the TutorialLock component is the one mark left for the last
  // check.
  plain.Object().SetName("Panel");
  plain.Object().AddComponent<Torvane::Quarn::Game::Interaction::TutorialLock>();
  EXPECT_TRUE(Gate::IsOverTutorial(engine));
}

}  // namespace
}  // namespace Common::Quarn::Utils::Testing
