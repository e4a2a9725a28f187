#include "RenderFixture.h"
#include "platform/SceneObject.h"
#include "platform_render/Light.h"
#include "platform_render/MeshRenderer.h"
#include "platform_ui/Button.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectMask.h"
#include "platform_ui/TintGroup.h"
#include "platform_ui/WorldCanvas.h"

namespace Torvane::Platform::Render::Testing {
namespace {

// The scenes of the stored frames, built in any engine (the OpenGL check builds them in an
// engine of its own).
struct Scenes : RenderSetup {
  static UI::Image& Radial(Engine& engine, Transform& parent, Vector2 at, UI::FillMethod method, int origin,
                           bool clockwise, float amount) {
    auto& image = BoxIn(engine, parent, "radial", {40, 40}, at, {0.95f, 0.75f, 0.2f});
    image.Type = UI::ImageType::Filled;
    image.Fill = method;
    image.Origin = origin;
    image.Clockwise = clockwise;
    image.SetFillAmount(amount);
    return image;
  }
  // A 16 x 16 sprite: an arrow pointing up (white on clear), so a turned one shows its turn.
  static UI::SpriteRef ArrowSprite() {
    Pixels p;
    p.Width = p.Height = 16;
    p.Rgba.assign(16 * 16 * 4, 0);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        const bool head = y < 8 && std::abs(x - 8) <= y;
        const bool shaft = y >= 8 && x >= 6 && x < 10;
        if (!head && !shaft) continue;
        auto* px = &p.Rgba[static_cast<std::size_t>(y * 16 + x) * 4];
        px[0] = px[1] = px[2] = px[3] = 255;
      }
    }
    EXPECT_TRUE(p.SavePng(Scratch() / "textures" / "arrow.png"));
    return std::make_shared<const UI::Sprite>(UI::Sprite{"arrow", {16, 16}, {}});
  }
  // The camera over the board: seen at an angle.
  static void View(Engine& engine) {
    Camera& camera = *engine.MainCamera();
    camera.Orthographic = false;
    camera.FieldOfView = 50;
    camera.Position = {0, 6, -6};
    camera.Rotation = Quaternion::Euler(45, 0, 0);
  }
  // A board of 5 x 5 tiles seen at an angle, with a sun.
  static void Board(Engine& engine) {
    View(engine);
    for (int x = 0; x < 5; ++x) {
      for (int z = 0; z < 5; ++z) {
        auto& r = engine.CreateObject<MeshRenderer>("tile");
        r.Shape = MeshShape::Cube;
        r.Material.SetColor(Material::MainColor, (x + z) % 2 == 0 ? Color{0.2f, 0.5f, 0.2f} : Color{0.6f, 0.8f, 0.4f});
        r.GetTransform().SetPosition({static_cast<float>(x) - 2, 0, static_cast<float>(z) - 2});
        r.GetTransform().SetLocalScale({0.95f, 0.2f, 0.95f});
      }
    }
    auto& sun = engine.CreateObject<Light>("sun");
    sun.GetTransform().SetEulerAngles({50, 30, 0});
  }
  // An indicator over a tile: a world-space canvas facing the camera with a health bar, an
  // icon and a name.
  static UI::Canvas& Indicator(Engine& engine, Vector3 at, float health, const std::string& name, Color player) {
    auto& canvas = engine.CreateObject<UI::Canvas>("indicator");
    canvas.Mode = UI::RenderMode::WorldSpace;
    canvas.Refresh();  // no longer sized as the screen
    canvas.GetTransform().SetPosition(at);
    canvas.Object().GetComponent<UI::RectTransform>()->SetSizeDelta({80, 40});
    auto& facing = canvas.Object().AddComponent<UI::WorldCanvas>();
    facing.Scale = 0.025f;
    canvas.Object().AddComponent<UI::TintGroup>().Tint = player;
    Transform& root = canvas.GetTransform();
    BoxIn(engine, root, "back", {80, 14}, {0, -12}, {0.1f, 0.1f, 0.1f});
    auto& bar = BoxIn(engine, root, "bar", {76, 10}, {0, -12}, Color::White());
    bar.Type = UI::ImageType::Filled;
    bar.SetFillAmount(health);
    BoxIn(engine, root, "icon", {16, 16}, {-30, 8}, Color::White()).SetSprite(ArrowSprite());
    auto& label =
        RectIn(engine, root, "name", {0.5f, 0.5f}, {0.5f, 0.5f}, {56, 18}, {12, 8}).Object().AddComponent<UI::Label>();
    label.SetText(name);
    label.FontSize = 16;
    label.SetColor(Color::White());
    return canvas;
  }

  // Radial fills of each method from two origins, both ways round; an arrow and a bar turned by
  // 30 degrees; a mask inside a mask cutting a large picture to their overlap; tinted copies.
  static void Fills(Engine& engine) {
    auto& canvas = engine.CreateObject<UI::Canvas>("hud");
    Transform& root = canvas.GetTransform();
    BoxIn(engine, root, "panel", {320, 240}, {}, {0.12f, 0.12f, 0.16f});
    using M = UI::FillMethod;
    Radial(engine, root, {-130, 90}, M::Radial360, UI::FillOrigin::Top360, true, 0.3f);
    Radial(engine, root, {-80, 90}, M::Radial360, UI::FillOrigin::Bottom360, false, 0.6f);
    Radial(engine, root, {-30, 90}, M::Radial180, UI::FillOrigin::Bottom180, true, 0.7f);
    Radial(engine, root, {20, 90}, M::Radial180, UI::FillOrigin::Left180, false, 0.4f);
    Radial(engine, root, {70, 90}, M::Radial90, UI::FillOrigin::BottomLeft, true, 0.5f);
    Radial(engine, root, {120, 90}, M::Radial90, UI::FillOrigin::TopRight, false, 0.8f);
    auto& vertical = Radial(engine, root, {-130, 40}, M::Vertical, UI::FillOrigin::Top, true, 0.5f);
    vertical.SetColor({0.3f, 0.7f, 1.0f});

    auto& arrow = BoxIn(engine, root, "arrow", {40, 40}, {-70, 30}, {1, 0.6f, 0.2f});
    arrow.SetSprite(ArrowSprite());
    arrow.GetTransform().SetLocalEulerAngles({0, 0, -30});
    auto& bar = BoxIn(engine, root, "bar", {90, 14}, {10, 30}, {0.9f, 0.3f, 0.3f});
    bar.GetTransform().SetLocalEulerAngles({0, 0, 30});

    auto& outer = RectIn(engine, root, "outer", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 60}, {-80, -60});
    outer.Object().AddComponent<UI::RectMask>();
    auto& inner = RectIn(engine, outer.GetTransform(), "inner", {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 100}, {30, 0});
    inner.Object().AddComponent<UI::RectMask>();
    // Shows only where both masks overlap: 50 x 60 pixels.
    BoxIn(engine, inner.GetTransform(), "masked", {200, 200}, {}, {0.4f, 0.9f, 0.5f});

    for (int i = 0; i < 3; ++i) {
      static constexpr Color players[] = {{1, 0.3f, 0.3f}, {0.3f, 0.5f, 1}, {1, 0.85f, 0.2f}};
      auto& group = RectIn(engine, root, "player", {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 30},
                           {40.0f + 40.0f * static_cast<float>(i), -60});
      group.Object().AddComponent<UI::TintGroup>().Tint = players[i];
      BoxIn(engine, group.GetTransform(), "swatch", {30, 30}, {}, {0.9f, 0.9f, 0.9f});
    }
  }

  // A square frame (16 x 16 unless asked): a blue border a quarter of its side wide around a
  // pale centre, for nine-slicing.
  static UI::SpriteRef FrameSprite(int side = 16) {
    const int edgeWidth = side / 4;
    Pixels p;
    p.Width = p.Height = side;
    p.Rgba.assign(static_cast<std::size_t>(side * side * 4), 255);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        const bool edge = x < edgeWidth || y < edgeWidth || x >= side - edgeWidth || y >= side - edgeWidth;
        auto* px = &p.Rgba[static_cast<std::size_t>(y * side + x) * 4];
        px[0] = edge ? 40 : 230;
        px[1] = edge ? 90 : 230;
        px[2] = edge ? 200 : 210;
        if (side != 16 && x + y < side / 8) px[3] = 0;  // a clear corner: the sprite blends by its alpha
      }
    }
    const std::string name = side == 16 ? "frame" : "frame" + std::to_string(side);
    EXPECT_TRUE(p.SavePng(Scratch() / "textures" / (name + ".png")));
    const auto border = static_cast<float>(edgeWidth);
    return std::make_shared<const UI::Sprite>(UI::Sprite{name, {static_cast<float>(side), static_cast<float>(side)}, {border, border, border, border}});
  }
  // Sprites cut and filled: nine-sliced frames stretched two ways, a radial fill and a vertical
  // fill of the arrow. (Fading sprites have tests of their own, with both drivers.)
  static void Sprites(Engine& engine) {
    auto& canvas = engine.CreateObject<UI::Canvas>("hud");
    Transform& root = canvas.GetTransform();
    BoxIn(engine, root, "panel", {320, 240}, {}, {0.12f, 0.12f, 0.16f});
    for (const auto& [size, at] : {std::pair{Vector2{120, 50}, Vector2{-70, 60}}, std::pair{Vector2{40, 110}, Vector2{60, 40}}}) {
      auto& frame = BoxIn(engine, root, "frame", size, at, Color::White());
      frame.SetSprite(FrameSprite());
      frame.Type = UI::ImageType::Sliced;
    }
    auto& radial = BoxIn(engine, root, "radial", {48, 48}, {-90, -50}, {1, 0.8f, 0.3f});
    radial.SetSprite(ArrowSprite());
    radial.Type = UI::ImageType::Filled;
    radial.Fill = UI::FillMethod::Radial360;
    radial.Origin = UI::FillOrigin::Top360;
    radial.SetFillAmount(0.65f);
    auto& vertical = BoxIn(engine, root, "vertical", {48, 48}, {-20, -50}, Color::White());
    vertical.SetSprite(ArrowSprite());
    vertical.Type = UI::ImageType::Filled;
    vertical.Fill = UI::FillMethod::Vertical;
    vertical.SetFillAmount(0.5f);
    // One texture drawn small and tinted (as triangles, from a smaller level of its mipmaps),
    // then whole at half its size (a blit).
    BoxIn(engine, root, "small", {16, 16}, {130, -80}, {1, 0.9f, 0.9f}).SetSprite(FrameSprite(128));
    BoxIn(engine, root, "shrunk", {64, 64}, {110, 0}, Color::White()).SetSprite(FrameSprite(128));
  }

  // Indicators over a board: nearer ones drawn over farther ones, a canvas behind the camera left
  // out, the label sized with the canvas.
  static void Indicators(Engine& engine) {
    Board(engine);
    IndicatorsAlone(engine);
  }
  static void IndicatorsAlone(Engine& engine) {
    View(engine);
    Indicator(engine, {-1.3f, 0.8f, 1.2f}, 0.8f, "Scout", {1, 0.4f, 0.4f});
    Indicator(engine, {1.3f, 0.8f, 1.2f}, 0.35f, "Rider", {0.4f, 0.6f, 1});
    Indicator(engine, {-0.5f, 0.8f, -0.6f}, 0.6f, "Archer", {1, 0.9f, 0.3f});
    Indicator(engine, {0.2f, 0.6f, -1.2f}, 1.0f, "Near", {0.5f, 1, 0.5f});  // nearer: covers "Archer"
    Indicator(engine, {0, 6, -8}, 1.0f, "Behind", {1, 1, 1});              // behind the camera
  }
};

class CanvasDrawTest : public RenderTest {
 protected:
  void Board() { Scenes::Board(engine); }
  UI::Canvas& Indicator(Vector3 at, float health, const std::string& name, Color player) {
    return Scenes::Indicator(engine, at, health, name, player);
  }
};

TEST_F(CanvasDrawTest, FillsTurnedElementsMasksAndTintsMatchTheStoredFrame) {
  Scenes::Fills(engine);
  window.Frame();
  const Pixels shot = window.Capture();
  // The masks' overlap: left of the inner mask's left edge nothing green shows.
  EXPECT_GT(ColourAt(shot, {160 - 80 + 5, 120 - 60})[1], 200);
  EXPECT_LT(ColourAt(shot, {160 - 80 - 5, 120 - 60})[1], 100);
  ExpectMatchesStored("canvas_fills");
}

// Once a texture was drawn small as triangles, the software driver answers the size of the
// mipmap level they used, while its blit reads the full-size picture: the sprite must still show
// whole, its right border at the box's right edge (not its middle).
TEST_F(CanvasDrawTest, ATextureDrawnSmallAsTrianglesStillBlitsWhole) {
  Scenes::Sprites(engine);
  window.Frame();
  const Pixels shot = window.Capture();
  const auto border = ColourAt(shot, {160 + 110 + 32 - 6, 120});
  EXPECT_LT(border[0], 100);
  EXPECT_GT(border[2], 150);
}

TEST_F(CanvasDrawTest, WorldSpaceIndicatorsOverABoardMatchTheStoredFrame) {
  Scenes::Indicators(engine);
  window.Frame();
  window.Frame();
  ExpectMatchesStored("canvas_world");
}

// With OpenGL the drawer gathers every element into runs of triangles of its own (cut to their
// clip rectangles on the CPU, plain colours through the glyph pages' white corner, small
// sprites copied into the pages); drawn so, the canvases look as the software driver draws
// them, in one call per pass. Each driver draws
// in a child process, as the shadow tests do (the OpenGL library of a virtual display leaks past
// its unloading); skipped where there is no OpenGL.
class CanvasDrawDrivers : public RenderSetup {
 protected:
  // The 2D calls of the last frame, or -1 when the driver is not there; the frame is written to
  // `shot`.
  static int Draw(DriverKind driver, void (*scene)(Engine&), const std::filesystem::path& shot) {
    return InChild([&] {
             Engine e(Options());
             WindowOptions look = Look();
             look.Driver = driver;
             Window w(e, look);
             if (w.Driver() != driver) return -1;
             scene(e);
             w.Frame();
             w.Frame();
             return w.Capture().SavePng(shot) ? w.UiStats().Draws : -1;
           })
        .value_or(-1);
  }
};

TEST_F(CanvasDrawDrivers, TheOpenGLRunsDrawTheCanvasesAsTheSoftwareDriverDoes) {
  struct Case {
    const char* name;
    void (*scene)(Engine&);
    int mostDraws;  // with OpenGL
  };
  // Plates, fills, the arrow sprite (copied into a glyph page) and the text: one run for the
  // screen canvas, one for the world-space indicators.
  for (const Case& c : {Case{"fills", &Scenes::Fills, 1}, Case{"sprites", &Scenes::Sprites, 1},
                        Case{"indicators", &Scenes::IndicatorsAlone, 1}}) {
    SCOPED_TRACE(c.name);
    const auto soft = Scratch() / (std::string(c.name) + ".software.png");
    const auto gl = Scratch() / (std::string(c.name) + ".opengl.png");
    ASSERT_GT(Draw(DriverKind::Software, c.scene, soft), 0);
    const int draws = Draw(DriverKind::OpenGL, c.scene, gl);
    if (draws < 0) {
      std::cout << "no OpenGL here; skipped\n";
      return;
    }
    EXPECT_LE(draws, c.mostDraws);
    const auto a = Pixels::LoadPng(soft), b = Pixels::LoadPng(gl);
    ASSERT_TRUE(a && b);
    const PixelDifference d = Pixels::Compare(*b, *a, 24);
    EXPECT_LT(d.Fraction, 0.005) << d.Differing << " pixels differ; frames in " << Scratch();
  }
}

// A click at a world-space button's screen position goes through the window, the input and
// the event system's ray cast to that button and to no other.
TEST_F(CanvasDrawTest, AClickAtAWorldSpaceButtonReachesIt) {
  Board();
  int far = 0, near = 0;
  auto& back = Indicator({0, 0.8f, 1}, 1, "far", Color::White());
  auto& front = Indicator({0, 0.8f, -0.5f}, 1, "near", Color::White());
  back.GetTransform().GetChild(1).Object().AddComponent<UI::Button>().OnClick.AddListener([&far] { ++far; });
  front.GetTransform().GetChild(1).Object().AddComponent<UI::Button>().OnClick.AddListener([&near] { ++near; });
  window.Frame();
  // At the screen point of a spot of an element's rectangle ((0, 0) its lower-left corner).
  auto click = [&](UI::Canvas& canvas, Vector2 spot) {
    const auto c = canvas.GetTransform().GetChild(1).Object().GetComponent<UI::RectTransform>()->WorldCorners();
    const Vector3 world = c[0] + (c[3] - c[0]) * spot.x + (c[1] - c[0]) * spot.y;
    const Vector2 at = engine.MainCamera()->WorldToScreenPoint(world).XY();
    window.PostPointerMove(at);
    window.PostButton(0, true, at);
    window.Frame();
    window.PostButton(0, false, at);
    window.Frame();
  };
  click(back, {0.5f, 0.5f});
  EXPECT_EQ(far, 1);
  click(front, {0.1f, 0.5f});
  EXPECT_EQ(near, 1);
  EXPECT_EQ(far, 1);
  click(back, {1.1f, 0.5f});  // beside it
  click(back, {0.5f, -0.3f});  // below it
  EXPECT_EQ(far, 1);
}

}  // namespace
}  // namespace Torvane::Platform::Render::Testing
