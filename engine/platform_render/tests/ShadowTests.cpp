#include <optional>

#include "RenderFixture.h"
#include "platform/SceneObject.h"
#include "platform_render/Light.h"
#include "platform_render/MeshRenderer.h"
#include "platform_render/SceneRegistry.h"

namespace Torvane::Platform::Render::Testing {
namespace {

// A green ground of tiles that cast nothing, a ball and a post standing on it, and a sun from
// the left, low enough that the ball's shadow lies beside it.
struct ShadowScene {
  Vector3 sunDirection;
  Light* sun = nullptr;

  explicit ShadowScene(Engine& engine) {
    Camera& camera = *engine.MainCamera();
    camera.Orthographic = false;
    camera.FieldOfView = 50;
    camera.Position = {0, 6, -6};
    camera.Rotation = Quaternion::Euler(45, 0, 0);
    auto mesh = [&engine](MeshShape shape, Vector3 at, Vector3 scale, Color colour) -> MeshRenderer& {
      return AddMesh(engine, shape, at, scale, colour);
    };
    for (int x = 0; x < 5; ++x) {
      for (int z = 0; z < 5; ++z) {
        mesh(MeshShape::Cube, {static_cast<float>(x) - 2, 0, static_cast<float>(z) - 2}, {1, 0.2f, 1},
             (x + z) % 2 == 0 ? Color{0.3f, 0.6f, 0.3f} : Color{0.5f, 0.75f, 0.4f})
            .CastShadows = false;
      }
    }
    mesh(MeshShape::Sphere, {0, 0.6f, 0}, {0.8f, 0.8f, 0.8f}, {0.85f, 0.25f, 0.2f});
    mesh(MeshShape::Cylinder, {-1.2f, 0.6f, 0.8f}, {0.3f, 1.0f, 0.3f}, {0.3f, 0.35f, 0.85f});
    auto& registry = engine.System<SceneRegistry>();
    registry.ShadowPlane = 0.1f;
    registry.SkyColor = {0.55f, 0.7f, 0.9f};
    sun = &engine.CreateObject<Light>("sun");
    sun->GetTransform().SetEulerAngles({35, 80, 0});
    sun->Shadows = LightShadows::Soft;
    sun->ShadowStrength = 0.6f;
    sunDirection = sun->GetTransform().Forward().Normalized();
  }
  // Where the shadow of the ball's centre falls, on the screen.
  Vector2 BallShadow(const Camera& camera) const {
    const Vector3 centre{0, 0.6f, 0};
    const float t = (centre.y - 0.1f) / sunDirection.y;
    return camera.WorldToScreenPoint(centre - sunDirection * t).XY();
  }
};

int Brightness(const std::array<int, 3>& c) { return c[0] + c[1] + c[2]; }

class ShadowTest : public RenderSetup {
 protected:
  // The brightness under the ball's shadow: shadows off, low quality, high quality, and high
  // quality with a light that casts none. Measured in a child process, which leaves without the
  // exit checks: the OpenGL library of a virtual display keeps allocations past its unloading
  // that the leak checker would report. Nullopt when the driver is not there.
  static std::optional<std::array<int, 4>> Measure(DriverKind driver) {
    const auto in = InChild([driver] {
      std::array<int, 5> out{};  // found, then the four figures
      Engine e(Options());
      WindowOptions look = Look();
      look.Driver = driver;
      Window w(e, look);
      if (w.Driver() != driver) return out;
      ShadowScene scene(e);
      auto& registry = e.System<SceneRegistry>();
      const Vector2 at = scene.BallShadow(*e.MainCamera());
      auto at_ = [&](ShadowQuality q) {
        registry.Shadows = q;
        w.Frame();
        return Brightness(ColourAt(w.Capture(), at));
      };
      out = {1, at_(ShadowQuality::Off), at_(ShadowQuality::Low), at_(ShadowQuality::High), 0};
      scene.sun->Shadows = LightShadows::None;
      out[4] = at_(ShadowQuality::High);
      return out;
    });
    if (!in || (*in)[0] == 0) return std::nullopt;
    return std::array<int, 4>{(*in)[1], (*in)[2], (*in)[3], (*in)[4]};
  }

};

// With each driver: no shadow when off or when the light casts none; a shadow under the ball
// as dark as the light's strength asks (0.6: 40 % of the light left), hard at low quality and
// soft at high quality (the same core, a lighter rim).
TEST_F(ShadowTest, TheSunsShadowsFollowTheQualitySettingWithEachDriver) {
  for (const DriverKind driver : {DriverKind::Software, DriverKind::OpenGL}) {
    SCOPED_TRACE(DriverName(driver));
    const auto m = Measure(driver);
    if (!m) {
      ASSERT_NE(driver, DriverKind::Software);
      std::cout << "no " << DriverName(driver) << " here; skipped\n";
      continue;
    }
    const auto [lit, hard, soft, none] = *m;
    EXPECT_NEAR(static_cast<float>(hard), static_cast<float>(lit) * 0.4f, static_cast<float>(lit) * 0.08f);
    EXPECT_NEAR(soft, hard, lit / 12);
    EXPECT_NEAR(none, lit, 6);
  }
}

class ShadowFrameTest : public RenderTest {};

TEST_F(ShadowFrameTest, SoftShadowsOnTheBoardMatchTheStoredFrame) {
  ShadowScene scene(engine);
  engine.System<SceneRegistry>().Shadows = ShadowQuality::High;
  window.Frame();
  ExpectMatchesStored("shadows");
}

}  // namespace
}  // namespace Torvane::Platform::Render::Testing
