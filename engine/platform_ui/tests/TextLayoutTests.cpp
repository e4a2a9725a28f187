#include <map>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform_ui/ContentSizeFitter.h"
#include "platform_ui/Label.h"
#include "platform_ui/LayoutGroup.h"
#include "platform_ui/TextLayout.h"
#include "platform_ui/TextMeasurer.h"

namespace Torvane::Platform::UI::Testing {
namespace {

// Measures that are easy to reckon with: half the size per character, a whole size for 'W', a
// quarter for a space; "AV" kerned by -2; ascender 0.8 and line height 1.2 of the size.
class RuledMeasurer : public TextMeasurer {
 public:
  FontMetrics Metrics(int px) override { return {0.8f * static_cast<float>(px), 1.2f * static_cast<float>(px)}; }
  float Advance(char32_t cp, int px) override {
    const float s = static_cast<float>(px);
    return cp == U'W' ? s : cp == U' ' ? s / 4 : s / 2;
  }
  float Kerning(char32_t l, char32_t r, int) override { return l == U'A' && r == U'V' ? -2.0f : 0.0f; }
};

TextLayout Lay(const std::string& text, TextStyle style, Vector2 box) {
  RuledMeasurer m;
  return TextLayout::Make(text, style, box, 1, m);
}

TextStyle Sized(float size, TextOverflow overflow = TextOverflow::Overflow) {
  TextStyle s;
  s.FontSize = size;
  s.Format.Overflow = overflow;
  return s;
}

// The shown lines as texts (ASCII), trailing spaces left out.
std::vector<std::string> Lines(const TextLayout& l) {
  std::map<float, std::string> byBaseline;
  for (const PlacedGlyph& g : l.Glyphs) {
    byBaseline[g.Baseline] += g.CodePoint == 0 ? '#' : static_cast<char>(g.CodePoint);
  }
  std::vector<std::string> out;
  for (auto& [baseline, text] : byBaseline) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out.push_back(text);
  }
  return out;
}

TEST(TextLayoutTest, LinesBreakAtSpacesAndInsideWordsLongerThanALine) {
  struct Case {
    const char* text;
    TextOverflow overflow;
    float width;
    std::vector<std::string> lines;
  };
  // At size 10 a letter is 5 wide and a space 2.5.
  const Case cases[] = {
      {"aaa bbb ccc", TextOverflow::Wrap, 40, {"aaa bbb", "ccc"}},
      {"aaa bbb ccc", TextOverflow::Wrap, 32.5f, {"aaa bbb", "ccc"}},  // exactly full
      {"aaa bbb ccc", TextOverflow::Wrap, 32, {"aaa", "bbb", "ccc"}},
      {"aaaaaaaaaa", TextOverflow::Wrap, 22, {"aaaa", "aaaa", "aa"}},
      {"a aaaaaaaaa", TextOverflow::Wrap, 22, {"a", "aaaa", "aaaa", "a"}},
      {"aaa bbb\nccc ddd", TextOverflow::Wrap, 100, {"aaa bbb", "ccc ddd"}},
      {"aaa bbb ccc", TextOverflow::Overflow, 10, {"aaa bbb ccc"}},
  };
  for (const Case& c : cases) {
    const TextLayout l = Lay(c.text, Sized(10, c.overflow), {c.width, -1});
    EXPECT_EQ(Lines(l), c.lines) << c.text << " in " << c.width;
    EXPECT_EQ(l.LineCount, static_cast<int>(c.lines.size())) << c.text;
    if (c.overflow == TextOverflow::Wrap) EXPECT_LE(l.Size.x, c.width) << c.text;
  }
  // Empty lines and a line feed at the end count as lines.
  const TextLayout empty = Lay("aa\n\nbb\n", Sized(10), {-1, -1});
  EXPECT_EQ(empty.LineCount, 4);
  EXPECT_FLOAT_EQ(empty.Size.y, 48);
  EXPECT_FLOAT_EQ(empty.Size.x, 10);
}

TEST(TextLayoutTest, AlignmentPlacesEachLineAndTheBlockInTheBox) {
  struct Case {
    TextAnchor anchor;
    float firstX, secondX, firstBaseline;
  };
  // Lines 10 and 20 wide, 24 high together, in a 100 x 60 box.
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0, 0, 8},   {TextAnchor::UpperCenter, 45, 40, 8},   {TextAnchor::UpperRight, 90, 80, 8},
      {TextAnchor::MiddleLeft, 0, 0, 26}, {TextAnchor::MiddleCenter, 45, 40, 26}, {TextAnchor::MiddleRight, 90, 80, 26},
      {TextAnchor::LowerLeft, 0, 0, 44},  {TextAnchor::LowerCenter, 45, 40, 44},  {TextAnchor::LowerRight, 90, 80, 44},
  };
  for (const Case& c : cases) {
    TextStyle s = Sized(10);
    s.Format.Alignment = c.anchor;
    const TextLayout l = Lay("aa\naaaa", s, {100, 60});
    ASSERT_EQ(l.Glyphs.size(), 6u);
    EXPECT_FLOAT_EQ(l.Glyphs[0].X, c.firstX) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(l.Glyphs[2].X, c.secondX) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(l.Glyphs[0].Baseline, c.firstBaseline) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(l.Glyphs[2].Baseline - l.Glyphs[0].Baseline, 12) << static_cast<int>(c.anchor);
  }
}

TEST(TextLayoutTest, KerningJoinsNeighboursOfOneSizeOnOneLine) {
  EXPECT_FLOAT_EQ(Lay("AVA", Sized(10), {-1, -1}).Size.x, 13);
  const TextLayout kerned = Lay("AV", Sized(10), {-1, -1});
  EXPECT_FLOAT_EQ(kerned.Glyphs[1].X, 3);
  EXPECT_FLOAT_EQ(Lay("A<size=10>V</size>", Sized(20), {-1, -1}).Size.x, 15);  // sizes differ
  // A line that starts with V after a break is not pulled towards the A before it.
  const TextLayout wrapped = Lay("aaA Vaa", Sized(10, TextOverflow::Wrap), {20, -1});
  ASSERT_EQ(Lines(wrapped), (std::vector<std::string>{"aaA", "Vaa"}));
  EXPECT_FLOAT_EQ(wrapped.Glyphs[4].X, 0);
}

TEST(TextLayoutTest, TruncateAndEllipsisCutAtTheHeightAndWrapDoesNot) {
  const std::string text = "aaa bbb ccc ddd eee";
  const Vector2 box{35, 25};  // two lines of 12 fit
  const TextLayout wrap = Lay(text, Sized(10, TextOverflow::Wrap), box);
  EXPECT_EQ(Lines(wrap), (std::vector<std::string>{"aaa bbb", "ccc ddd", "eee"}));
  EXPECT_FALSE(wrap.Cut);
  const TextLayout cut = Lay(text, Sized(10, TextOverflow::Truncate), box);
  EXPECT_EQ(Lines(cut), (std::vector<std::string>{"aaa bbb", "ccc ddd"}));
  EXPECT_TRUE(cut.Cut);
  EXPECT_FLOAT_EQ(cut.Size.y, 24);
  // "ccc ddd…" would be 37.5 wide: letters give way to the ellipsis.
  const TextLayout dots = Lay(text, Sized(10, TextOverflow::Ellipsis), box);
  ASSERT_EQ(dots.LineCount, 2);
  EXPECT_EQ(dots.Glyphs.back().CodePoint, U'\u2026');
  EXPECT_LE(dots.Glyphs.back().X + dots.Glyphs.back().Advance, box.x);
  std::string last;
  for (const PlacedGlyph& g : dots.Glyphs) {
    if (g.Baseline == dots.Glyphs.back().Baseline && g.CodePoint < 128) last += static_cast<char>(g.CodePoint);
  }
  EXPECT_EQ(last, "ccc dd");
  // Text that fits is not marked; a box lower than one line shows nothing.
  EXPECT_FALSE(Lay("aaa", Sized(10, TextOverflow::Ellipsis), box).Cut);
  const TextLayout none = Lay(text, Sized(10, TextOverflow::Truncate), {35, 5});
  EXPECT_TRUE(none.Glyphs.empty());
  EXPECT_TRUE(none.Cut);
}

TEST(TextLayoutTest, BestFitTakesTheLargestSizeThatFitsWithinItsBounds) {
  TextStyle s = Sized(30);
  s.Format.BestFit = true;
  s.Format.MinFontSize = 4;
  s.Format.MaxFontSize = 40;
  // One line 4.25 sizes wide: 14 fits 60 (59.5), 15 does not (63.75).
  EXPECT_FLOAT_EQ(Lay("aaaa aaaa", s, {60, 30}).FontSize, 14);
  EXPECT_FLOAT_EQ(Lay("aaaa aaaa", s, {1000, 1000}).FontSize, 40);
  EXPECT_FLOAT_EQ(Lay("aaaa aaaa", s, {5, 5}).FontSize, 4);
  // Wrapped, the height decides: at 12, "aaaa" is 24 wide and 3 lines of 14.4 are 43.2 high.
  s.Format.Overflow = TextOverflow::Truncate;
  const TextLayout wrapped = Lay("aaaa aaaa aaaa", s, {50, 44});
  EXPECT_FLOAT_EQ(wrapped.FontSize, 12);
  EXPECT_FALSE(wrapped.Cut);
}

TEST(TextLayoutTest, LinesTakeTheirTallestRunAndTheLineSpacing) {
  const TextLayout mixed = Lay("a<size=20>b</size>\nc", Sized(10), {-1, -1});
  ASSERT_EQ(mixed.Glyphs.size(), 3u);
  EXPECT_FLOAT_EQ(mixed.Glyphs[0].Baseline, 16);
  EXPECT_EQ(mixed.Glyphs[1].PixelSize, 20);
  EXPECT_FLOAT_EQ(mixed.Glyphs[2].Baseline, 24 + 8);
  EXPECT_FLOAT_EQ(mixed.Size.y, 36);
  TextStyle spaced = Sized(10);
  spaced.Format.LineSpacing = 2;
  const TextLayout l = Lay("a\na", spaced, {-1, -1});
  EXPECT_FLOAT_EQ(l.Glyphs[1].Baseline - l.Glyphs[0].Baseline, 24);
  // An inline sprite is a square of its run's size; hidden characters are left out.
  const TextLayout sprite = Lay("<sprite name=\"star\">a", Sized(10), {-1, -1});
  ASSERT_EQ(sprite.Glyphs.size(), 2u);
  EXPECT_EQ(sprite.Glyphs[0].CodePoint, 0u);
  EXPECT_FLOAT_EQ(sprite.Glyphs[1].X, 10);
  TextStyle typed = Sized(10);
  typed.MaxVisibleCharacters = 3;
  EXPECT_EQ(Lines(Lay("ab\ncdef", typed, {-1, -1})), (std::vector<std::string>{"ab", "c"}));
}

// Labels measure with the installed measurer, and layout groups size them by it.
TEST_F(UiTest, LabelsAndLayoutGroupsUseTheInstalledMeasures) {
  RuledMeasurer ruled;
  TextMeasurer::Install(&ruled);
  auto& row = Rect(Root(), "row", {0, 1}, {0, 1}, {0, 1}, {300, 40});
  auto& group = row.Object().AddComponent<HorizontalLayoutGroup>();
  group.ChildForceExpandWidth = false;
  auto label = [&](const char* text) -> Label& {
    auto& l =
        Rect(row.GetTransform(), text, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}).Object().AddComponent<Label>();
    l.FontSize = 10;
    l.SetText(text);
    return l;
  };
  Label& wide = label("WWWW");
  Label& narrow = label("aa");
  engine.Frame();
  EXPECT_FLOAT_EQ(wide.Rect()->Size().x, 40);
  EXPECT_FLOAT_EQ(narrow.Rect()->Size().x, 10);
  EXPECT_FLOAT_EQ(wide.PreferredSize(Axis::Vertical), 12);
  // A wrapping label is as high as its lines at its width.
  narrow.SetText("aa aa aa");
  narrow.Format.Overflow = TextOverflow::Wrap;
  narrow.Rect()->SetSizeDelta({12, 10});
  EXPECT_FLOAT_EQ(narrow.PreferredSize(Axis::Vertical), 36);
  EXPECT_FLOAT_EQ(narrow.PreferredSize(Axis::Horizontal), 35);
  // A still frame measures nothing again; a changed text is measured anew.
  struct Counting : RuledMeasurer {
    int advances = 0;
    float Advance(char32_t cp, int px) override {
      ++advances;
      return RuledMeasurer::Advance(cp, px);
    }
  } counting;
  TextMeasurer::Install(&counting);
  engine.Frame();
  EXPECT_GT(counting.advances, 0);
  counting.advances = 0;
  engine.Frame();
  EXPECT_EQ(counting.advances, 0);
  narrow.SetText("aaaa");
  engine.Frame();
  EXPECT_GT(counting.advances, 0);
  EXPECT_FLOAT_EQ(narrow.Rect()->Size().x, 20);
  TextMeasurer::Install(nullptr);
  // The estimate again: half the size per character.
  EXPECT_FLOAT_EQ(wide.PreferredSize(Axis::Horizontal), 20);
}

// A fitter sizes a label to its measured text, the width first so a wrapping text's height
// follows the width it has.
TEST_F(UiTest, ContentSizeFittersSizeLabelsToTheirMeasuredText) {
  RuledMeasurer ruled;
  TextMeasurer::Install(&ruled);
  auto label = [&](const char* text, FitMode h, FitMode v, Vector2 size) -> Label& {
    auto& rt = Rect(Root(), text, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size);
    auto& l = rt.Object().AddComponent<Label>();
    l.FontSize = 10;
    l.SetText(text);
    auto& fit = rt.Object().AddComponent<ContentSizeFitter>();
    fit.HorizontalFit = h;
    fit.VerticalFit = v;
    return l;
  };
  Label& both = label("WWWW\naa", FitMode::PreferredSize, FitMode::PreferredSize, {1, 1});
  Label& wrapped = label("aa aa aa", FitMode::Unconstrained, FitMode::PreferredSize, {12, 1});
  wrapped.Format.Overflow = TextOverflow::Wrap;
  Label& fixed = label("aa", FitMode::Unconstrained, FitMode::Unconstrained, {70, 30});
  engine.Frame();
  EXPECT_EQ(both.Rect()->Size(), (Vector2{40, 24}));
  EXPECT_EQ(wrapped.Rect()->Size(), (Vector2{12, 36}));
  EXPECT_EQ(fixed.Rect()->Size(), (Vector2{70, 30}));
  both.SetText("a");
  engine.Frame();
  EXPECT_EQ(both.Rect()->Size(), (Vector2{5, 12}));
  TextMeasurer::Install(nullptr);
}

}  // namespace
}  // namespace Torvane::Platform::UI::Testing
