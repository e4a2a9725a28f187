// A picture's colour under each driver: an image with a sprite is the sprite's pixels times its
// colour, blended over what lies below by the colour's alpha, however it is drawn (a blit at its
// own size, stretched, nine-sliced, filled, turned) and whether the colour tints, fades or both.
#include <array>
#include <cmath>
#include <iostream>

#include "RenderFixture.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/CanvasGroup.h"
#include "platform_ui/Image.h"

namespace Torvane::Platform::Render::Testing {
namespace {
// Own names: the drawing tests are compiled together in one unit.
namespace shades {

constexpr std::array<int, 3> kBelow{100, 100, 100};
constexpr std::array<int, 3> kPicture{240, 160, 80};

enum class Shape { Own, Stretched, Sliced, Filled, Turned };

struct Case {
  Shape shape;
  Color colour;
  float groupAlpha = 1;  // a fading group above the image
};

constexpr std::array kLooks{
    Case{Shape::Own, {1, 1, 1, 1}},          Case{Shape::Own, {1, 1, 1, 0.5f}},
    Case{Shape::Own, {0.5f, 1, 0.25f, 1}},   Case{Shape::Own, {0.5f, 0.5f, 0.5f, 0.5f}},
    Case{Shape::Stretched, {1, 1, 1, 0.5f}}, Case{Shape::Stretched, {0.4f, 0.4f, 0.4f, 1}},
    Case{Shape::Stretched, {0.5f, 1, 0.25f, 0.6f}},
    Case{Shape::Sliced, {1, 1, 1, 0.5f}},    Case{Shape::Sliced, {0.5f, 1, 0.25f, 0.6f}},
    Case{Shape::Filled, {1, 1, 1, 0.5f}},    Case{Shape::Filled, {0.5f, 1, 0.25f, 0.6f}},
    Case{Shape::Turned, {1, 1, 1, 0.5f}},    Case{Shape::Turned, {0.5f, 1, 0.25f, 0.6f}},
    Case{Shape::Own, {1, 1, 1, 1}, 0.5f},    Case{Shape::Stretched, {0.5f, 1, 0.25f, 1}, 0.5f},
};

// Where a look's image sits: five columns of three rows, 60 pixels apart, on a 320 x 240 window.
Vector2 Place(std::size_t i) {
  return {-120.0f + 60.0f * static_cast<float>(i % 5), 60.0f - 60.0f * static_cast<float>(i / 5)};
}

std::array<int, 3> Expected(const Case& l) {
  const float a = l.colour.a * l.groupAlpha;
  const float tint[3] = {l.colour.r, l.colour.g, l.colour.b};
  std::array<int, 3> out{};
  for (int c = 0; c < 3; ++c) {
    out[c] = static_cast<int>(std::lround(kBelow[c] * (1 - a) + kPicture[c] * tint[c] * a));
  }
  return out;
}

}  // namespace shades
using namespace shades;

class ImageShades : public RenderSetup {
 protected:
  struct Drawn {
    bool drawn = false;  // false: the driver is not there
    std::array<std::array<int, 3>, kLooks.size()> seen{};
  };

  // The colour at each look's centre, drawn in a child process; nothing when the child died.
  static std::optional<Drawn> Draw(DriverKind driver) {
    return InChild([driver] {
             Drawn out;
             Engine e(Options());
             Window w(e, Look(driver));
             if (w.Driver() != driver) return out;
             // A 24 x 24 opaque picture of one colour with a 6-pixel border for slicing.
             Pixels p;
             p.Width = p.Height = 24;
             p.Rgba.resize(24 * 24 * 4);
             for (std::size_t i = 0; i < p.Rgba.size(); i += 4) {
               p.Rgba[i] = kPicture[0], p.Rgba[i + 1] = kPicture[1], p.Rgba[i + 2] = kPicture[2], p.Rgba[i + 3] = 255;
             }
             if (!p.SavePng(Scratch() / "textures" / "shade.png")) return out;
             auto sprite = std::make_shared<const UI::Sprite>(UI::Sprite{"shade", {24, 24}, {6, 6, 6, 6}});
             auto& canvas = e.CreateObject<UI::Canvas>("hud");
             Transform& root = canvas.GetTransform();
             BoxIn(e, root, "below", {320, 240}, {}, {kBelow[0] / 255.0f, kBelow[1] / 255.0f, kBelow[2] / 255.0f});
             for (std::size_t i = 0; i < kLooks.size(); ++i) {
               const auto& l = kLooks[i];
               Transform* parent = &root;
               if (l.groupAlpha < 1) {
                 auto& group = RectIn(e, root, "group", {0.5f, 0.5f}, {0.5f, 0.5f}, {48, 48}, Place(i));
                 group.Object().AddComponent<UI::CanvasGroup>().Alpha = l.groupAlpha;
                 parent = &group.GetTransform();
               }
               const Vector2 size = l.shape == Shape::Own ? Vector2{24, 24} : Vector2{44, 40};
               UI::Image& image = BoxIn(e, *parent, "image", size, parent == &root ? Place(i) : Vector2{}, l.colour);
               image.SetSprite(sprite);
               if (l.shape == Shape::Sliced) image.Type = UI::ImageType::Sliced;
               if (l.shape == Shape::Filled) {
                 image.Type = UI::ImageType::Filled;
                 image.Fill = UI::FillMethod::Radial360;
                 image.SetFillAmount(0.8f);
               }
               if (l.shape == Shape::Turned) image.GetTransform().SetLocalEulerAngles({0, 0, 20});
             }
             w.Frame();
             const Pixels shot = w.Capture();
             for (std::size_t i = 0; i < kLooks.size(); ++i) {
               out.seen[i] = ColourAt(shot, Vector2{Width / 2.0f, Height / 2.0f} + Place(i));
             }
             out.drawn = true;
             return out;
           });
  }
};

TEST_F(ImageShades, APictureIsItsPixelsTimesItsColourBlendedByItsAlphaWithEitherDriver) {
  for (const DriverKind driver : {DriverKind::Software, DriverKind::OpenGL}) {
    SCOPED_TRACE(DriverName(driver));
    const auto drawn = Draw(driver);
    ASSERT_TRUE(drawn.has_value()) << "the drawing process died";
    if (!drawn->drawn) {
      ASSERT_EQ(driver, DriverKind::OpenGL) << "the software driver always draws";
      std::cout << "no OpenGL here; skipped\n";
      continue;
    }
    for (std::size_t i = 0; i < kLooks.size(); ++i) {
      const auto& l = kLooks[i];
      const auto want = Expected(l);
      for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(drawn->seen[i][c], want[c], 8) << "look " << i << " (shape " << static_cast<int>(l.shape) << ", colour "
                                               << l.colour.r << ' ' << l.colour.g << ' ' << l.colour.b << ' '
                                               << l.colour.a << ", group " << l.groupAlpha << ") channel " << c;
      }
    }
  }
}

// A long fade of a large picture with the software driver: each step's shaded copy is made once,
// and the copies stay within their bound however many steps the fade takes.
TEST_F(ImageShades, AFadeKeepsTheSoftwareDriversShadedCopiesWithinTheirBound) {
  Engine e(Options());
  Window w(e, Look(DriverKind::Software));
  Pixels p;
  p.Width = p.Height = 1024;  // 4 MiB a copy
  p.Rgba.assign(static_cast<std::size_t>(p.Width) * p.Height * 4, 200);
  ASSERT_TRUE(p.SavePng(Scratch() / "textures" / "large.png"));
  auto& canvas = e.CreateObject<UI::Canvas>("hud");
  UI::Image& image = BoxIn(e, canvas.GetTransform(), "large", {300, 200}, {}, Color::White());
  image.SetSprite(std::make_shared<const UI::Sprite>(UI::Sprite{"large", {1024, 1024}, {}}));
  std::size_t most = 0;
  for (int step = 1; step < 64; ++step) {
    image.SetColor({1, 1, 1, static_cast<float>(step) / 64.0f});
    w.Frame();
    most = std::max(most, w.ShadedTextureBytes());
  }
  EXPECT_GT(most, 0u);
  EXPECT_LE(most, std::size_t{32} << 20);
  // Drawn again at a step already made, nothing new is made.
  image.SetColor({1, 1, 1, 63.0f / 64.0f});
  const std::size_t before = w.ShadedTextureBytes();
  w.Frame();
  EXPECT_EQ(w.ShadedTextureBytes(), before);
}

}  // namespace
}  // namespace Torvane::Platform::Render::Testing
