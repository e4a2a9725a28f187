// Render textures drawn by both drivers: an image shows the pixels last written, the window
// copies them only when they changed, and one released while shown leaves the drawing going.
#include <array>
#include <iostream>
#include <memory>

#include "RenderFixture.h"
#include "platform_render/RenderTexture.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/Image.h"

namespace Torvane::Platform::Render::Testing {
namespace {

class RenderTextures : public RenderSetup {
 protected:
  // What the drawing saw: the centre's colour after each write, and the copies made.
  struct Seen {
    bool drawn = false;
    std::array<std::array<int, 3>, 3> colours{};
    int uploadsAfterIdleFrames = -1;
    int uploadsAtEnd = -1;
  };

  static void Fill(RenderTexture& t, std::array<std::uint8_t, 3> rgb) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(t.Width() * t.Height()) * 4, 255);
    for (std::size_t i = 0; i < px.size(); i += 4) std::copy(rgb.begin(), rgb.end(), px.begin() + static_cast<std::ptrdiff_t>(i));
    t.Write(px.data());
  }

  static Seen Run(DriverKind driver) {
    Seen seen;
    Engine e(Options());
    Window w(e, Look(driver));
    if (w.Driver() != driver) return seen;
    auto& canvas = e.CreateObject<UI::Canvas>("hud");
    // An odd size: drivers that keep textures at powers of two must still show it whole.
    auto texture = std::make_unique<RenderTexture>(90, 70);
    UI::Image& image = BoxIn(e, canvas.GetTransform(), "video", {180, 140}, {}, {1, 1, 1});
    image.SetSprite(texture->Sprite());
    const std::array<std::array<std::uint8_t, 3>, 3> writes{{{230, 40, 30}, {30, 200, 60}, {40, 60, 220}}};
    for (std::size_t i = 0; i < writes.size(); ++i) {
      Fill(*texture, writes[i]);
      w.Frame();
      seen.colours[i] = ColourAt(w.Capture(), {Width / 2.0f, Height / 2.0f});
      if (i == 0) {
        // Unchanged pixels are not copied again however often they are drawn.
        for (int k = 0; k < 4; ++k) w.Frame();
        seen.uploadsAfterIdleFrames = w.RenderTextureUploads();
      }
    }
    seen.uploadsAtEnd = w.RenderTextureUploads();
    // Released while an image still names it: the window drops its texture and draws on.
    texture.reset();
    w.Frame();
    seen.drawn = true;
    return seen;
  }
};

TEST_F(RenderTextures, BothDriversShowTheLastWrittenPixelsAndCopyOnlyChanges) {
  for (const DriverKind driver : {DriverKind::Software, DriverKind::OpenGL}) {
    SCOPED_TRACE(DriverName(driver));
    const auto seen = InChild([driver] { return Run(driver); });
    ASSERT_TRUE(seen.has_value());
    if (!seen->drawn) {
      ASSERT_EQ(driver, DriverKind::OpenGL) << "the software driver always draws";
      std::cout << "no OpenGL here; skipped\n";
      continue;
    }
    const std::array<std::array<int, 3>, 3> expected{{{230, 40, 30}, {30, 200, 60}, {40, 60, 220}}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(seen->colours[i][c], expected[i][c], 12) << "write " << i << " channel " << c;
    }
    EXPECT_EQ(seen->uploadsAfterIdleFrames, 1);
    EXPECT_EQ(seen->uploadsAtEnd, 3);
  }
}

}  // namespace
}  // namespace Torvane::Platform::Render::Testing
