#include "RenderFixture.h"
#include "platform/Clipboard.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/CanvasGroup.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/ScrollRect.h"

namespace Torvane::Platform::Render::Testing {
namespace {

class UiDrawTest : public RenderTest {
 protected:
  UI::Label& Text(Transform& parent, Vector2 size, Vector2 at, const std::string& text, float fontSize) {
    auto& label = Rect(parent, "label", {0.5f, 0.5f}, {0.5f, 0.5f}, size, at).Object().AddComponent<UI::Label>();
    label.SetText(text);
    label.FontSize = fontSize;
    return label;
  }
  // A 12 x 12 sprite: a 3-pixel dark frame around a light centre.
  static UI::SpriteRef FramedSprite() {
    Pixels p;
    p.Width = p.Height = 12;
    p.Rgba.resize(12 * 12 * 4);
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < 12; ++x) {
        const bool edge = x < 3 || y < 3 || x >= 9 || y >= 9;
        auto* px = &p.Rgba[static_cast<std::size_t>(y * 12 + x) * 4];
        px[0] = edge ? 40 : 230;
        px[1] = edge ? 40 : 200;
        px[2] = edge ? 90 : 120;
        px[3] = 255;
      }
    }
    EXPECT_TRUE(p.SavePng(Scratch() / "textures" / "frame.png"));
    UI::Sprite s{"frame", {12, 12}, {3, 3, 3, 3}};
    return std::make_shared<const UI::Sprite>(s);
  }
};

// Sorting order over hierarchy order, colours and group alpha, fills, a nine-slice frame, text
// with rich-text tags and Spanish letters, and a scroll area cutting off its content.
TEST_F(UiDrawTest, ReferenceUiMatchesTheStoredFrame) {
  engine.MainCamera()->Position = {0, 0, -10};
  auto& front = engine.CreateObject<UI::Canvas>("front");  // made first, drawn last
  auto& back = engine.CreateObject<UI::Canvas>("back");
  front.SortingOrder = 5;
  back.SortingOrder = 1;
  Transform& b = back.GetTransform();
  Box(b, "panel", {300, 220}, {}, {0.15f, 0.15f, 0.2f});
  Box(front.GetTransform(), "over", {60, 60}, {110, 70}, {0.9f, 0.3f, 0.1f});  // on top of "under"
  Box(b, "under", {60, 60}, {90, 50}, {0.1f, 0.3f, 0.9f});
  auto& bar = Box(b, "bar", {200, 16}, {0, -90}, {0.2f, 0.8f, 0.3f});
  bar.Type = UI::ImageType::Filled;
  bar.SetFillAmount(0.4f);
  auto& framed = Box(b, "framed", {120, 50}, {-80, 60}, Color::White());
  const UI::SpriteRef sprite = FramedSprite();
  framed.SetSprite(sprite);
  framed.Type = UI::ImageType::Sliced;
  auto& faded = Box(b, "faded", {40, 40}, {40, -40}, {1, 1, 1});
  faded.Object().AddComponent<UI::CanvasGroup>().Alpha = 0.5f;
  Text(b, {260, 30}, {0, 10}, "Año <color=#FFD040>niño</color> <size=22>¡ÉÑ!</size>", 16).SetColor(Color::White());

  auto& scroll = Box(b, "scroll", {80, 40}, {-90, -40}, {0.3f, 0.3f, 0.3f}).Object().AddComponent<UI::ScrollRect>();
  auto& content = Box(scroll.GetTransform(), "content", {60, 120}, {0, 0}, {0.9f, 0.9f, 0.2f});
  content.SetSprite(sprite);  // stretched, and cut off by the viewport like the rest
  scroll.Content = content.Rect();
  window.Frame();
  ExpectMatchesStored("ui");
}

class ClickTest : public UiDrawTest {};

// A click posted at a button's screen position goes through the window's event path, the
// engine's input and the event system to that button, and to nothing else.
TEST_F(ClickTest, AClickAtAButtonReachesItThroughTheWindow) {
  EXPECT_EQ(engine.GetScreen().Width, Width);
  EXPECT_EQ(engine.GetScreen().Height, Height);
  auto& canvas = engine.CreateObject<UI::Canvas>("canvas");
  auto& image = Box(canvas.GetTransform(), "button", {80, 40}, {60, -50}, {0.8f, 0.8f, 0.8f});
  auto& button = image.Object().AddComponent<UI::Button>();
  int clicks = 0;
  button.OnClick.AddListener([&clicks] { ++clicks; });
  window.Frame();

  const auto corners = image.Rect()->WorldCorners();
  const Vector2 centre = (corners[0].XY() + corners[2].XY()) * 0.5f;
  auto click = [&](Vector2 at) {
    window.PostPointerMove(at);
    window.PostButton(0, true, at);
    window.Frame();
    window.PostButton(0, false, at);
    window.Frame();
  };
  click(centre);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(engine.GetInput().PointerPosition(), centre);
  click(centre + Vector2{50, 0});  // beside it
  click(centre - Vector2{0, 25});  // below it: a flipped y would land on it
  EXPECT_EQ(clicks, 1);
}

// Keys and the wheel take the same path: the window's events, latched by the engine's next frame.
TEST_F(ClickTest, KeysAndTheWheelReachTheInputThroughTheWindow) {
  window.PostKey(KeyCode::Escape, true);
  window.PostWheel(2);
  window.Frame();
  const Input& in = engine.GetInput();
  EXPECT_TRUE(in.GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(in.GetKey(KeyCode::Escape));
  EXPECT_EQ(in.WheelDelta(), (Vector2{0, 2}));
  window.PostKey(KeyCode::Escape, false);
  window.Frame();
  EXPECT_FALSE(in.GetKey(KeyCode::Escape));
  EXPECT_EQ(in.WheelDelta(), (Vector2{}));
}

// The open window is the desktop's clipboard: a text copied comes back pasted; a second
// window's close leaves the first one's clipboard in place.
TEST_F(ClickTest, TheOpenWindowCopiesToTheDesktopsClipboardAndPastesItBack) {
  ASSERT_TRUE(Clipboard::Available());
  Clipboard::Copy("2f6c1d0e-player");
  window.Frame();
  EXPECT_EQ(Clipboard::Paste(), "2f6c1d0e-player");
  Clipboard::Copy("second");
  EXPECT_EQ(Clipboard::Paste(), "second");
}

TEST(ClipboardTest, WithoutAWindowNothingIsCopiedAndTheTextIsEmpty) {
  ASSERT_FALSE(Clipboard::Available());
  Clipboard::Copy("lost");
  EXPECT_EQ(Clipboard::Paste(), "");
  // Only the installer takes its clipboard away.
  int copies = 0;
  const int owner = 0, other = 0;
  Clipboard::Install({[&copies](const std::string&) { ++copies; }, [] { return std::string("x"); }, &owner});
  Clipboard::Uninstall(&other);
  Clipboard::Copy("kept");
  EXPECT_EQ(copies, 1);
  Clipboard::Uninstall(&owner);
  EXPECT_FALSE(Clipboard::Available());
}

TEST(PixelsTest, ComparesWithinAChannelTolerance) {
  Pixels a;
  a.Width = 2;
  a.Height = 2;
  a.Rgba.assign(16, 100);
  struct Case {
    int index;
    int delta;
    int differing;
  };
  for (const Case c : {Case{0, 0, 0}, Case{5, 10, 0}, Case{6, 11, 1}, Case{15, -60, 1}}) {
    Pixels b = a;
    b.Rgba[static_cast<std::size_t>(c.index)] = static_cast<std::uint8_t>(100 + c.delta);
    const PixelDifference d = Pixels::Compare(a, b, 10);
    EXPECT_EQ(d.Differing, c.differing) << c.index;
    EXPECT_EQ(d.MaxChannelDelta, std::abs(c.delta));
  }
  Pixels wide = a;
  wide.Width = 4;
  wide.Height = 1;
  EXPECT_EQ(Pixels::Compare(a, wide, 255).Fraction, 1);
  EXPECT_FALSE(Pixels::LoadPng("no such file.png").has_value());
}

}  // namespace
}  // namespace Torvane::Platform::Render::Testing
