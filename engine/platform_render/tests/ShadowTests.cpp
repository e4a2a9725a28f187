#include <optional>

#include "RenderFixture.h"
#include "platform/SceneObject.h"
#include "platform_render/Light.h"
#include "platform_render/MeshRenderer.h"
#include "platform_render/SceneRegistry.h"

namespace Torvane::Platform::Render::Testing {
namespace {

// A green ground of tiles that cast nothing under a camera looking down at 45 degrees, and a
// sun from the left, low enough that shadows lie beside what casts them.
struct Board {
  Vector3 sunDirection;
  Light* sun = nullptr;

  explicit Board(Engine& engine) {
    Camera& camera = *engine.MainCamera();
    camera.Orthographic = false;
    camera.FieldOfView = 50;
    camera.Position = {0, 6, -6};
    camera.Rotation = Quaternion::Euler(45, 0, 0);
    for (int x = 0; x < 5; ++x) {
      for (int z = 0; z < 5; ++z) {
        AddMesh(engine, MeshShape::Cube, {static_cast<float>(x) - 2, 0, static_cast<float>(z) - 2}, {1, 0.2f, 1},
                (x + z) % 2 == 0 ? Color{0.3f, 0.6f, 0.3f} : Color{0.5f, 0.75f, 0.4f})
            .CastShadows = false;
      }
    }
    auto& registry = engine.System<SceneRegistry>();
    registry.ShadowPlane = 0.1f;
    registry.SkyColor = {0.55f, 0.7f, 0.9f};
    sun = &engine.CreateObject<Light>("sun");
    sun->GetTransform().SetEulerAngles({35, 80, 0});
    sun->Shadows = LightShadows::Soft;
    sun->ShadowStrength = 0.6f;
    sunDirection = sun->GetTransform().Forward().Normalized();
  }
};

// A ball and a post standing on the board.
struct ShadowScene : Board {
  explicit ShadowScene(Engine& engine) : Board(engine) {
    AddMesh(engine, MeshShape::Sphere, {0, 0.6f, 0}, {0.8f, 0.8f, 0.8f}, {0.85f, 0.25f, 0.2f});
    AddMesh(engine, MeshShape::Cylinder, {-1.2f, 0.6f, 0.8f}, {0.3f, 1.0f, 0.3f}, {0.3f, 0.35f, 0.85f});
  }
  // Where the shadow of the ball's centre falls, on the screen.
  Vector2 BallShadow(const Camera& camera) const {
    const Vector3 centre{0, 0.6f, 0};
    const float t = (centre.y - 0.1f) / sunDirection.y;
    return camera.WorldToScreenPoint(centre - sunDirection * t).XY();
  }
};

// A post on the board and a block beside it, away from the light, so the post's shadow crosses
// the ground, climbs the block's near side and lies across its top.
struct BlockScene : Board {
  explicit BlockScene(Engine& engine) : Board(engine) {
    AddMesh(engine, MeshShape::Cylinder, {-1.5f, 0.1f, 0}, {0.3f, 1.8f, 0.3f}, {0.3f, 0.35f, 0.85f});
    AddMesh(engine, MeshShape::Cube, {0.3f, 0.35f, 0}, {1.2f, 0.5f, 1.2f}, {0.85f, 0.8f, 0.6f});
  }
  // On the screen: where the shadow of the post's axis crosses the middle of the block's top,
  // then a point of the top beside that shadow.
  std::array<Vector2, 2> Points(const Camera& camera) const {
    const float t = 1.5f / sunDirection.x;  // from the post's axis (x = -1.5) to x = 0
    const Vector3 shaded{0, 0.6f, sunDirection.z * t};
    return {camera.WorldToScreenPoint(shaded).XY(), camera.WorldToScreenPoint(shaded - Vector3{0, 0, 0.35f}).XY()};
  }
};

int Brightness(const std::array<int, 3>& c) { return c[0] + c[1] + c[2]; }

// The brightness at a scene's points: shadows off, low quality, high quality, and high quality
// with a light that casts none.
struct Figures {
  int lit, hard, soft, none;
};

class ShadowTest : public RenderSetup {
 protected:
  // Measured in a child process, which leaves without the exit checks: the OpenGL library of a
  // virtual display keeps allocations past its unloading that the leak checker would report.
  // Nullopt when the driver is not there.
  template <typename Scene, std::size_t N>
  static std::optional<std::array<Figures, N>> Measure(DriverKind driver,
                                                       std::array<Vector2, N> (*points)(const Scene&, const Camera&)) {
    struct Out {
      bool found;
      std::array<Figures, N> figures;
    };
    const auto in = InChild([driver, points] {
      Out out{};
      Engine e(Options());
      WindowOptions look = Look();
      look.Driver = driver;
      Window w(e, look);
      if (w.Driver() != driver) return out;
      Scene scene(e);
      auto& registry = e.System<SceneRegistry>();
      const auto at = points(scene, *e.MainCamera());
      auto frame = [&](ShadowQuality q) {
        registry.Shadows = q;
        w.Frame();
        std::array<int, N> b{};
        for (std::size_t i = 0; i < N; ++i) b[i] = Brightness(ColourAt(w.Capture(), at[i]));
        return b;
      };
      const auto lit = frame(ShadowQuality::Off), hard = frame(ShadowQuality::Low), soft = frame(ShadowQuality::High);
      scene.sun->Shadows = LightShadows::None;
      const auto none = frame(ShadowQuality::High);
      out.found = true;
      for (std::size_t i = 0; i < N; ++i) out.figures[i] = {lit[i], hard[i], soft[i], none[i]};
      return out;
    });
    if (!in || !in->found) return std::nullopt;
    return in->figures;
  }

  // A shadow as dark as the light's strength asks (0.6: 40 % of the light left), hard at low
  // quality and soft at high quality (the same core, a lighter rim), and none when the light
  // casts none.
  static void ExpectShadow(const Figures& f) {
    EXPECT_NEAR(static_cast<float>(f.hard), static_cast<float>(f.lit) * 0.4f, static_cast<float>(f.lit) * 0.08f);
    EXPECT_NEAR(f.soft, f.hard, f.lit / 12);
    EXPECT_NEAR(f.none, f.lit, 6);
  }
};

// With each driver: the shadow under the ball follows the quality setting and the light.
TEST_F(ShadowTest, TheSunsShadowsFollowTheQualitySettingWithEachDriver) {
  for (const DriverKind driver : {DriverKind::Software, DriverKind::OpenGL}) {
    SCOPED_TRACE(DriverName(driver));
    const auto m = Measure<ShadowScene, 1>(
        driver, [](const ShadowScene& s, const Camera& c) { return std::array<Vector2, 1>{s.BallShadow(c)}; });
    if (!m) {
      ASSERT_NE(driver, DriverKind::Software);
      std::cout << "no " << DriverName(driver) << " here; skipped\n";
      continue;
    }
    ExpectShadow((*m)[0]);
  }
}

// With each driver: the post's shadow lies on the block's top as it does on the ground, and
// the rest of the top keeps its light.
TEST_F(ShadowTest, ShadowsFallOnOtherMeshesWithEachDriver) {
  for (const DriverKind driver : {DriverKind::Software, DriverKind::OpenGL}) {
    SCOPED_TRACE(DriverName(driver));
    const auto m = Measure<BlockScene, 2>(driver, [](const BlockScene& s, const Camera& c) { return s.Points(c); });
    if (!m) {
      ASSERT_NE(driver, DriverKind::Software);
      std::cout << "no " << DriverName(driver) << " here; skipped\n";
      continue;
    }
    const auto [shaded, beside] = *m;
    ExpectShadow(shaded);
    EXPECT_GT(shaded.lit, 300);  // the block's lit top, not the dark ground
    for (const int b : {beside.hard, beside.soft, beside.none}) EXPECT_NEAR(b, beside.lit, 6);
  }
}

class ShadowFrameTest : public RenderTest {};

TEST_F(ShadowFrameTest, SoftShadowsOnTheBoardMatchTheStoredFrame) {
  ShadowScene scene(engine);
  engine.System<SceneRegistry>().Shadows = ShadowQuality::High;
  window.Frame();
  ExpectMatchesStored("shadows");
}

TEST_F(ShadowFrameTest, SoftShadowsOnAMeshMatchTheStoredFrame) {
  BlockScene scene(engine);
  engine.System<SceneRegistry>().Shadows = ShadowQuality::High;
  window.Frame();
  ExpectMatchesStored("shadows_on_meshes");
}

}  // namespace
}  // namespace Torvane::Platform::Render::Testing
