#include <utility>

#include "RenderFixture.h"
#include "platform/SceneObject.h"
#include "platform_render/FontMeasurer.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/CanvasGroup.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"

namespace Torvane::Platform::Render::Testing {
namespace {

// The font's own measures, without a window.
TEST(FontMeasurerTest, MeasuresComeFromTheFontWithItsKerning) {
  FontMeasurer m;
  auto width = [&](const std::string& text, float size) {
    UI::TextStyle s;
    s.FontSize = size;
    return UI::TextLayout::Make(text, s, {-1, -1}, 1, m).Size.x;
  };
  EXPECT_GT(width("WWWW", 20), 1.5f * width("iiii", 20));
  EXPECT_GT(width("aaaa", 40), 1.8f * width("aaaa", 20));
  EXPECT_LT(m.Kerning(U'A', U'V', 20), 0);
  EXPECT_FLOAT_EQ(width("AV", 20), m.Advance(U'A', 20) + m.Advance(U'V', 20) + m.Kerning(U'A', U'V', 20));
  const UI::FontMetrics metrics = m.Metrics(20);
  EXPECT_GT(metrics.Ascender, 14);
  EXPECT_LE(metrics.Ascender, 20);
  EXPECT_FLOAT_EQ(metrics.LineHeight, 24);
  EXPECT_THROW(FontMeasurer("/nonexistent/font.ttf"), std::runtime_error);
}

class TextDrawTest : public RenderTest {
 protected:
  UI::Label& Boxed(Transform& parent, Vector2 size, Vector2 at, const std::string& text, float fontSize) {
    auto& box = Rect(parent, "box", {0.5f, 0.5f}, {0.5f, 0.5f}, size, at).Object().AddComponent<UI::Image>();
    box.SetColor({0.22f, 0.24f, 0.3f});
    auto& rt = engine.NewObject("text", &box.GetTransform()).AddComponent<UI::RectTransform>();
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({-6, -4});
    auto& label = rt.Object().AddComponent<UI::Label>();
    label.SetText(text);
    label.FontSize = fontSize;
    label.SetColor(Color::White());
    return label;
  }
  // The first and last columns of the next frame with bright ink (-1, -1: none).
  std::pair<int, int> InkColumns() {
    window.Frame();
    const Pixels shot = window.Capture();
    int first = -1, last = -1;
    for (int x = 0; x < shot.Width; ++x) {
      for (int y = 0; y < shot.Height; ++y) {
        if (shot.At(x, y)[0] > 128) {
          if (first < 0) first = x;
          last = x;
          break;
        }
      }
    }
    return {first, last};
  }
};

// The nine alignments of a word, and one long text wrapped (running out of its box),
// truncated, ended with an ellipsis and fitted by size.
TEST_F(TextDrawTest, AlignedWrappedAndCutTextMatchesTheStoredFrame) {
  engine.MainCamera()->Position = {0, 0, -10};
  auto& canvas = engine.CreateObject<UI::Canvas>("canvas");
  Transform& c = canvas.GetTransform();
  Rect(c, "back", {0, 0}, {1, 1}, {0, 0}).Object().AddComponent<UI::Image>().SetColor({0.08f, 0.08f, 0.1f});
  for (int i = 0; i < 9; ++i) {
    const Vector2 at{-104.0f + 104.0f * static_cast<float>(i % 3), 92.0f - 42.0f * static_cast<float>(i / 3)};
    Boxed(c, {100, 38}, at, "Wave", 14).Format.Alignment = static_cast<UI::TextAnchor>(i);
  }
  const std::string text = "Rivers flood <color=#FFD040>the valley</color> in spring";
  const UI::TextOverflow modes[] = {UI::TextOverflow::Wrap, UI::TextOverflow::Truncate, UI::TextOverflow::Ellipsis,
                                    UI::TextOverflow::Truncate};
  for (int i = 0; i < 4; ++i) {
    UI::Label& l = Boxed(c, {74, 44}, {-117.0f + 78.0f * static_cast<float>(i), -60}, text, 14);
    l.Format.Overflow = modes[i];
    if (i == 3) {
      l.Format.BestFit = true;
      l.Format.MinFontSize = 6;
      l.Format.MaxFontSize = 20;
    }
  }
  window.Frame();
  ExpectMatchesStored("text");
}

// What the label measures is what the window draws: the ink of a right-aligned line ends at
// the box's right edge, that of a centred line is centred.
TEST_F(TextDrawTest, DrawnTextStandsWhereTheLayoutPutsIt) {
  engine.MainCamera()->Position = {0, 0, -10};
  auto& canvas = engine.CreateObject<UI::Canvas>("canvas");
  auto& rt = Rect(canvas.GetTransform(), "line", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 40});
  auto& label = rt.Object().AddComponent<UI::Label>();
  label.SetText("HHHHHHHH");
  label.FontSize = 20;
  label.SetColor(Color::White());
  label.Format.Alignment = UI::TextAnchor::MiddleRight;
  const auto right = InkColumns();
  EXPECT_NEAR(right.second, 60 + 200 - 1, 3);  // the box spans columns 60 to 259
  label.Format.Alignment = UI::TextAnchor::MiddleCenter;
  const auto centre = InkColumns();
  EXPECT_NEAR((centre.first + centre.second) / 2.0, 159.5, 2);
  EXPECT_NEAR(centre.second - centre.first, right.second - right.first, 1);
}

// A label under a scaled parent (a zoomed content) is drawn at the scaled size, as its box is:
// its ink doubles with the parent's scale and stays centred; scaled to almost nothing it shows
// nothing.
TEST_F(TextDrawTest, ALabelUnderAScaledParentGrowsAndShrinksWithIt) {
  engine.MainCamera()->Position = {0, 0, -10};
  auto& canvas = engine.CreateObject<UI::Canvas>("canvas");
  auto& zoom = Rect(canvas.GetTransform(), "zoom", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 40});
  auto& rt = Rect(zoom.GetTransform(), "line", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 40});
  auto& label = rt.Object().AddComponent<UI::Label>();
  label.SetText("HHHH");
  label.FontSize = 14;
  label.Format.Alignment = UI::TextAnchor::MiddleCenter;
  label.SetColor(Color::White());
  auto ink = [&](float scale) {
    zoom.GetTransform().SetLocalScale({scale, scale, 1});
    return InkColumns();
  };
  const auto one = ink(1);
  const auto two = ink(2);
  ASSERT_GT(one.second, one.first);
  EXPECT_NEAR(two.second - two.first, 2.0 * (one.second - one.first), 4);
  EXPECT_NEAR((two.first + two.second) / 2.0, (one.first + one.second) / 2.0, 2);
  EXPECT_EQ(ink(0.01f).first, -1);
}

// A label's glyphs come from shared atlas pages and go to the driver as one batch per run of
// one colour: the draws follow the label's colour runs, not its letters; a still frame makes no
// texture, and the glyphs of many labels share one page.
TEST_F(TextDrawTest, GlyphsAreDrawnInOneBatchPerColourRun) {
  engine.MainCamera()->Position = {0, 0, -10};
  auto& canvas = engine.CreateObject<UI::Canvas>("canvas");
  struct Case {
    std::string text;
    int draws;   // with the box behind the text
    int glyphs;  // spaces have no ink
  };
  const Case cases[] = {
      {"Harvest the northern fields", 2, 24},
      {"Pay <color=#FFD040>12 coins</color> now", 4, 13},
      {"", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto& label = Boxed(canvas.GetTransform(), {300, 40}, {0, 0}, c.text, 16);
    window.Frame();
    EXPECT_EQ(window.UiStats().Draws, c.draws);
    EXPECT_EQ(window.UiStats().Glyphs, c.glyphs);
    const int made = window.GlyphTexturesMade();
    window.Frame();
    EXPECT_EQ(window.GlyphTexturesMade(), made);
    EXPECT_LE(made, 1);
    engine.DestroyImmediate(label.GetTransform().Parent()->Object());
  }
}

// Under a group faded out entirely nothing is sent to the driver, except below a group that
// ignores the groups above it, which still shows as it would alone.
TEST_F(TextDrawTest, AFadedOutGroupDrawsNothingBelowItButWhatIgnoresIt) {
  engine.MainCamera()->Position = {0, 0, -10};
  auto& canvas = engine.CreateObject<UI::Canvas>("canvas");
  auto& label = Boxed(canvas.GetTransform(), {200, 40}, {0, 40}, "Hidden words", 16);
  auto& group = label.GetTransform().Parent()->Object().AddComponent<UI::CanvasGroup>();
  auto& shown = Box(label.GetTransform(), "shown", {40, 40}, {0, -80}, Color{0.9f, 0.2f, 0.2f});
  auto& own = shown.Object().AddComponent<UI::CanvasGroup>();
  own.IgnoreParentGroups = true;
  group.Alpha = 0;
  window.Frame();
  EXPECT_EQ(window.UiStats().Draws, 1);
  EXPECT_EQ(window.UiStats().Glyphs, 0);
  const auto red = ColourAt(window.Capture(), {160, 80});
  EXPECT_GT(red[0], 200);
  EXPECT_LT(red[1], 80);
  own.IgnoreParentGroups = false;
  window.Frame();
  EXPECT_EQ(window.UiStats().Draws, 0);
  group.Alpha = 0.5f;
  window.Frame();
  EXPECT_EQ(window.UiStats().Draws, 3);  // the box, the words, the square
}

}  // namespace
}  // namespace Torvane::Platform::Render::Testing
