/*
 * Builds small UI trees with planted layout faults beside near-identical sound ones, runs a frame
 * so that the tree is laid out, then compares the audit's findings as strings. The tests cover
 * text that outgrows its box, elements that leave the screen and controls that overlap. Checking
 * the number of findings matters as much as checking their wording, since that is what proves the
 * harmless neighbours stay unreported.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform_ui/Button.h"
#include "platform_ui/CanvasGroup.h"
#include "platform_ui/Label.h"
#include "platform_ui/LayoutAudit.h"
#include "platform_ui/RectMask.h"

namespace Torvane::Platform::UI::Testing {
namespace {

// Without an installed font, labels measure half their size per character: a 20 px text of
// ten characters is 100 px wide.
std::vector<std::string> Found(Engine& engine) {
  // Findings become strings so that a failed size check can print the whole list.
  std::vector<std::string> out;
  for (const auto& f : AuditLayout(engine)) out.push_back(Describe(f));
  return out;
}

class LayoutAuditTest : public UiTest {
 protected:
  // The label sits on a bare rectangle with no image, so a finding about it comes from its text.
  // The size is fixed at 20 px, which makes a character 10 px wide.
  Label& Text(Transform& parent, const std::string& name, Vector2 size, Vector2 at, std::string text, TextOverflow overflow) {
    auto& rt = Rect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, at);
    auto& label = rt.Object().AddComponent<Label>();
    label.FontSize = 20;
    label.Format.Overflow = overflow;
    label.SetText(std::move(text));
    return label;
  }
  // The button shares its object with the image that Box creates.
  Button& Control(Transform& parent, const std::string& name, Vector2 size, Vector2 at) {
    auto& image = Box(parent, name, size, at);
    return image.Object().AddComponent<Button>();
  }
};

TEST_F(LayoutAuditTest, FindsTextPastItsBoxButNotACutWithAnEllipsisOrAFadedLabel) {
  Text(Root(), "fits", {120, 30}, {0, 400}, "0123456789", TextOverflow::Overflow);
  // Ten characters take 100 px in a 60 px box, hence the 40 px past the right side expected below.
  Text(Root(), "too wide", {60, 30}, {0, 300}, "0123456789", TextOverflow::Overflow);
  // A 60 px line holds one five-character word, so the four words wrap to four lines and outgrow
  // the 30 px height.
  Text(Root(), "wraps too tall", {60, 30}, {0, 200}, "01234 56789 01234 56789", TextOverflow::Wrap);
  Text(Root(), "cut", {60, 30}, {0, 100}, "01234 56789 01234 56789", TextOverflow::Truncate);
  Text(Root(), "ellipsis", {60, 30}, {0, 0}, "01234 56789 01234 56789", TextOverflow::Ellipsis);
  auto& faded = Rect(Root(), "faded", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {0, -200});
  // Zero alpha on the parent must silence the label inside, whose 100 px of text would otherwise
  // run out of a 10 px box.
  faded.Object().AddComponent<CanvasGroup>().Alpha = 0;
  Text(faded.GetTransform(), "hidden", {10, 10}, {}, "0123456789", TextOverflow::Overflow);
  engine.Frame();

  const auto found = Found(engine);
  // ASSERT rather than EXPECT: the indexing below would read past the end of a shorter list.
  ASSERT_EQ(found.size(), 3u) << ::testing::PrintToString(found);
  EXPECT_NE(found[0].find("Canvas/too wide"), std::string::npos) << found[0];
  EXPECT_NE(found[0].find(": \"0123456789\" at 20 px runs past its 60x30 box: right by 40"), std::string::npos) << found[0];
  EXPECT_NE(found[1].find("wraps too tall"), std::string::npos) << found[1];
  EXPECT_NE(found[1].find("bottom by"), std::string::npos) << found[1];
  EXPECT_NE(found[2].find("Canvas/cut: \"01234 56789 01234 56789\" is cut with no ellipsis"), std::string::npos) << found[2];
}

TEST_F(LayoutAuditTest, FindsWhatLeavesTheScreenUnlessAMaskClipsIt) {
  Box(Root(), "inside", {100, 100}, {0, 0});
  // Centred at x 980, it spans 930 to 1030 on a screen 1000 wide: 30 too far.
  Box(Root(), "past the right edge", {100, 100}, {480, 0});
  // Spans x 1150 to 1250, wholly outside the screen, and is expected to go unreported, unlike an
  // element that is cut by the edge.
  Box(Root(), "slid away", {100, 100}, {700, 0});
  Text(Root(), "text past the top", {400, 30}, {0, 995}, "0123456789", TextOverflow::Overflow);
  auto& window = Box(Root(), "masked", {200, 200}, {0, -500});
  window.Object().AddComponent<RectMask>();
  // 3000 wide, but the mask leaves just its own 200 units visible, well inside the screen.
  Box(window.GetTransform(), "long strip", {3000, 20});
  engine.Frame();

  const auto found = Found(engine);
  ASSERT_EQ(found.size(), 2u) << ::testing::PrintToString(found);
  EXPECT_EQ(found[0], "off the screen: Canvas/past the right edge: image leaves the screen: right by 30");
  EXPECT_NE(found[1].find("Canvas/text past the top: text \"0123456789\" leaves the screen: top by"), std::string::npos) << found[1];

  // A panel past the edge is reported once, not with each of its elements; while it moves, not at all.
  auto& panel = Box(Root(), "sliding panel", {300, 100}, {0, -990});
  // Spans y -15 to 35, so it crosses the bottom edge as well, yet the panel's finding has to stand
  // for it.
  Box(panel.GetTransform(), "its button", {100, 50});
  Text(panel.GetTransform(), "its text", {100, 30}, {0, -30}, "0123", TextOverflow::Overflow);
  engine.Frame();
  // The two earlier findings are still present, so this keeps the ones with the panel in their
  // path.
  std::vector<std::string> panelFindings;
  for (const auto& f : AuditLayout(engine)) {
    if (f.Path.find("panel") != std::string::npos) panelFindings.push_back(Describe(f));
  }
  ASSERT_EQ(panelFindings.size(), 1u) << ::testing::PrintToString(panelFindings);
  EXPECT_EQ(panelFindings[0], "off the screen: Canvas/sliding panel: image leaves the screen: bottom by 40");
  // Passing the panel's object leaves it out, and the two findings from before remain.
  EXPECT_EQ(AuditLayout(engine, {&panel.Object()}).size(), 2u);
}

TEST_F(LayoutAuditTest, FindsOverlappingControlsUnlessNestedDisabledOrLyingOverByDesign) {
  Control(Root(), "a", {100, 60}, {0, 0});
  Control(Root(), "b", {100, 60}, {60, 0});        // 40 px over a
  Control(Root(), "beside", {100, 60}, {0, 61});   // touches a's top edge only
  auto& card = Control(Root(), "card", {300, 200}, {0, -300});
  Control(card.GetTransform(), "inner", {50, 50}, {});  // a control inside a control
  Control(Root(), "off", {100, 60}, {0, 200}).Interactable = false;
  Control(Root(), "under", {100, 60}, {0, 400});
  auto& list = Rect(Root(), "open list", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 400});
  // The tag sits on the list, not on the item, and must still excuse the item lying over "under".
  list.Object().SetTag(kLiesOverTag);
  Control(list.GetTransform(), "item", {100, 40}, {});
  Control(Root(), "off too", {100, 60}, {40, 200});  // over the non-interactable one
  engine.Frame();

  const auto found = Found(engine);
  ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
  // a spans x 450 to 550 and b 510 to 610: 40 shared across, and the full height of 60.
  EXPECT_EQ(found[0], "overlap: Canvas/a and Canvas/b: controls overlap by 40x60");
}

}  // namespace
}  // namespace Torvane::Platform::UI::Testing
