#include <array>
#include <cstdlib>
#include <optional>

#include "RenderFixture.h"
#include "platform/SceneObject.h"
#include "platform_render/Light.h"
#include "platform_render/SceneRegistry.h"
#include "platform_ui/Canvas.h"

namespace Torvane::Platform::Render::Testing {
namespace {

// What one driver drew: the colour of a flat tile, of the sky and of a canvas box as drawn,
// then graded; the pixels that smoothing changed, and the flat tile smoothed.
struct Seen {
  int found = 0;
  std::array<int, 3> tile{}, sky{}, box{};
  std::array<int, 3> gradedTile{}, gradedSky{}, gradedBox{};
  std::array<int, 3> regradedTile{};  // then with another grade
  int smoothedPixels = 0;
  std::array<int, 3> smoothedTile{};
};

constexpr ColourGrade Dusk{{0.9f, 0.4f, 0.1f, 1}, 0.4f};
constexpr ColourGrade Dark{{0.05f, 0.1f, 0.4f, 1}, 0.3f};

class PostProcessTest : public RenderSetup {
 protected:
  static Seen Draw(DriverKind driver);
};

Seen PostProcessTest::Draw(DriverKind driver) {
  const auto in = InChild([driver] {
    Seen out;
    Engine e(Options());
    WindowOptions look = Look();
    look.Driver = driver;
    Window w(e, look);
    if (w.Driver() != driver) return out;
    out.found = 1;
    Camera& camera = *e.MainCamera();
    camera.Orthographic = false;
    camera.FieldOfView = 50;
    camera.Position = {0, 6, -6};
    camera.Rotation = Quaternion::Euler(45, 0, 0);
    // A pale tile under the camera's centre; a dark block on it gives the smoothing an edge.
    AddMesh(e, MeshShape::Cube, {0, 0, 0}, {4, 0.2f, 4}, {0.8f, 0.8f, 0.7f});
    AddMesh(e, MeshShape::Cube, {-1, 0.6f, 1}, {1, 1, 1}, {0.1f, 0.2f, 0.5f}).GetTransform().SetEulerAngles({0, 30, 0});
    e.CreateObject<Light>("sun").GetTransform().SetEulerAngles({50, 30, 0});
    auto& registry = e.System<SceneRegistry>();
    registry.SkyColor = {0.4f, 0.6f, 0.8f, 1};
    auto& canvas = e.CreateObject<UI::Canvas>("hud");
    BoxIn(e, canvas.GetTransform(), "box", {40, 40}, {-130, -90}, {0.9f, 0.3f, 0.3f, 1});
    const Vector2 tileAt{Width / 2.0f, Height / 2.0f - 20};
    const Vector2 skyAt{Width / 2.0f, Height - 3.0f};
    const Vector2 boxAt{Width / 2.0f - 130, Height / 2.0f - 90};
    w.Frame();
    Pixels plain = w.Capture();
    out.tile = ColourAt(plain, tileAt);
    out.sky = ColourAt(plain, skyAt);
    out.box = ColourAt(plain, boxAt);
    registry.Grade = Dusk;
    w.Frame();
    const Pixels graded = w.Capture();
    out.gradedTile = ColourAt(graded, tileAt);
    out.gradedSky = ColourAt(graded, skyAt);
    out.gradedBox = ColourAt(graded, boxAt);
    registry.Grade = Dark;
    w.Frame();
    out.regradedTile = ColourAt(w.Capture(), tileAt);
    registry.Grade = {};
    registry.AntiAlias = AntiAliasing::Fxaa;
    w.Frame();
    const Pixels smoothed = w.Capture();
    out.smoothedPixels = Pixels::Compare(smoothed, plain, 0).Differing;
    out.smoothedTile = ColourAt(smoothed, tileAt);
    return out;
  });
  return in.value_or(Seen{});
}

std::array<int, 3> Graded(const std::array<int, 3>& c, const ColourGrade& g) {
  const float to[3] = {g.Colour.r, g.Colour.g, g.Colour.b};
  std::array<int, 3> out{};
  for (int i = 0; i < 3; ++i) out[i] = static_cast<int>(static_cast<float>(c[i]) * (1 - g.Amount) + to[i] * 255 * g.Amount + 0.5f);
  return out;
}

void ExpectNear(const std::array<int, 3>& got, const std::array<int, 3>& want, int tolerance, const char* what) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], tolerance) << what << ", channel " << i;
}

// With each driver the grade is the same colour transform of the scene and its sky, and
// leaves the canvases as drawn. Smoothing (OpenGL only) changes pixels along the block's
// edges, not the flat tile; the software driver draws the frame as it is.
TEST_F(PostProcessTest, TheGradeIsTheSameWithEachDriverAndSmoothingIsOpenGLs) {
  for (const DriverKind driver : {DriverKind::Software, DriverKind::OpenGL}) {
    SCOPED_TRACE(DriverName(driver));
    const Seen s = Draw(driver);
    if (s.found == 0) {
      ASSERT_NE(driver, DriverKind::Software);
      std::cout << "no " << DriverName(driver) << " here; skipped\n";
      continue;
    }
    ExpectNear(s.gradedTile, Graded(s.tile, Dusk), 4, "tile");
    ExpectNear(s.gradedSky, Graded(s.sky, Dusk), 4, "sky");
    ExpectNear(s.gradedBox, s.box, 1, "canvas");
    ExpectNear(s.regradedTile, Graded(s.tile, Dark), 4, "tile graded again");
    ExpectNear(s.smoothedTile, s.tile, 1, "smoothed tile");
    if (driver == DriverKind::OpenGL) {
      EXPECT_GT(s.smoothedPixels, 20);
      EXPECT_LT(s.smoothedPixels, Width * Height / 10);
    } else {
      EXPECT_EQ(s.smoothedPixels, 0);
    }
  }
}

}  // namespace
}  // namespace Torvane::Platform::Render::Testing
