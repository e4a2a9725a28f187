#include <gtest/gtest.h>

#include "platform_ui/RichText.h"

namespace Torvane::Platform::UI {
namespace {

TEST(RichText, TagsStyleRunsAndUnknownTagsStayText) {
  const ParsedText p =
      RichText::Parse("Gain <color=#FF000080>5 <sprite name=\"coin\"></color> <size=50%>now</size> <b>x</b>", 40);
  EXPECT_EQ(p.Plain, "Gain 5  now <b>x</b>");  // a sprite adds no text
  ASSERT_EQ(p.Runs.size(), 6u);
  EXPECT_EQ(p.Runs[0].Text, "Gain ");
  EXPECT_FALSE(p.Runs[0].Colour.has_value());
  EXPECT_EQ(p.Runs[1].Text, "5 ");
  ASSERT_TRUE(p.Runs[1].Colour.has_value());
  EXPECT_FLOAT_EQ(p.Runs[1].Colour->r, 1);
  EXPECT_NEAR(p.Runs[1].Colour->a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(p.Runs[2].Sprite, "coin");
  EXPECT_EQ(p.Runs[4].Text, "now");
  EXPECT_FLOAT_EQ(p.Runs[4].Size, 20);
  EXPECT_FLOAT_EQ(p.Runs[5].Size, -1);
  EXPECT_EQ(p.VisibleCharacters, 21);  // the sprite counts as one
  // Malformed tags are text: a bad colour, a size that is no number, an unclosed bracket.
  EXPECT_EQ(RichText::Parse("<color=#12>a<size=big>b<sprite>", 10).Plain, "<color=#12>a<size=big>b<sprite>");
}

TEST(RichText, VisiblePrefixKeepsTagsWholeAndCountsCharactersNotBytes) {
  const std::string text = "<color=#00FF00>Å<sprite name=corn>b</color>c";
  struct Case {
    int visible;
    std::string prefix;
  };
  const Case cases[] = {
      {0, "<color=#00FF00>"},
      {1, "<color=#00FF00>Å"},
      {2, "<color=#00FF00>Å<sprite name=corn>"},
      {3, "<color=#00FF00>Å<sprite name=corn>b</color>"},
      {4, text},
      {9, text},
  };
  for (const auto& c : cases) EXPECT_EQ(RichText::VisiblePrefix(text, c.visible), c.prefix) << c.visible;
  EXPECT_EQ(RichText::CountVisible(text), 4);
}

// Outside text escaped for a label shows exactly as written, whatever tags it holds, and styles
// nothing after it; the text around it keeps its own tags.
TEST(RichText, EscapedTextShowsLiterallyAndStylesNothing) {
  const std::string names[] = {
      "<color=#FF0000>Red</color>", "<sprite name=\"gems\">x", "<size=200>big", "a</noparse><color=#00FF00>b",
      "<noparse>", "<<>>", "plain", "",
  };
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const ParsedText p = RichText::Parse("<color=#0000FF>" + RichText::Escape(name) + "</color> wins", 20);
    EXPECT_EQ(p.Plain, name + " wins");
    EXPECT_EQ(p.VisibleCharacters, static_cast<int>(name.size()) + 5);
    for (const TextRun& run : p.Runs) {
      EXPECT_TRUE(run.Sprite.empty());
      EXPECT_FLOAT_EQ(run.Size, -1);
    }
    // The name is blue like the text around it in the tag; " wins" is back to the label's colour.
    ASSERT_FALSE(p.Runs.empty());
    EXPECT_FALSE(p.Runs.back().Colour.has_value());
    if (!name.empty()) {
      ASSERT_TRUE(p.Runs.front().Colour.has_value());
      EXPECT_FLOAT_EQ(p.Runs.front().Colour->b, 1);
    }
  }
  // Typed out a character at a time, an escaped text never shows a tag half-way.
  const std::string typed = RichText::Escape("<b>");
  EXPECT_EQ(RichText::Parse(RichText::VisiblePrefix(typed, 1), 10).Plain, "<");
  EXPECT_EQ(RichText::Parse(RichText::VisiblePrefix(typed, 2), 10).Plain, "<b");
  EXPECT_EQ(RichText::CountVisible(typed), 3);
}

}  // namespace
}  // namespace Torvane::Platform::UI
