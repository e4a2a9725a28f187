// Moving meshes are posed and lit on the CPU and merged into a few draws: each change to one
// (and to the light) must show in the next frame, however many there are, and meshes too small
// to see are left out.
#include <cmath>
#include <functional>

#include "RenderFixture.h"
#include "platform/SceneObject.h"
#include "platform_render/Light.h"
#include "platform_render/SceneRegistry.h"

namespace Torvane::Platform::Render::Testing {
namespace {

class MovingMeshTest : public RenderTest {
 protected:
  void SetUp() override {
    Camera& camera = *engine.MainCamera();
    camera.Orthographic = true;
    camera.PixelsPerUnit = 20;
    camera.Position = {0, 0, -10};
  }
  std::array<int, 3> Seen(Vector3 world) {
    return ColourAt(window.Capture(), engine.MainCamera()->WorldToScreenPoint(world).XY());
  }
  std::array<int, 3> Sky() {
    const Color c = engine.System<SceneRegistry>().SkyColor;
    return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f)};
  }
  void ExpectSeen(Vector3 world, const std::array<int, 3>& want, const std::string& what) {
    const auto got = Seen(world);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(got[k], want[k], 3) << what << ", channel " << k;
  }
};

// Every kind of change shows in the very next frame; a mesh left as it was keeps its look.
TEST_F(MovingMeshTest, ChangesShowInTheNextFrame) {
  auto& sun = engine.CreateObject<Light>("sun");  // shines along +z, straight at the cubes' fronts
  sun.Intensity = 0.5f;
  engine.System<SceneRegistry>().Ambient = {0.2f, 0.2f, 0.2f, 1};
  auto& cube = AddMesh(engine, MeshShape::Cube, {-3, 0, 0}, {1, 1, 1}, {1, 0, 0});
  AddMesh(engine, MeshShape::Cube, {3, 0, 0}, {1, 1, 1}, {0, 0, 1});
  // The generated cube's corners have normals along its diagonals: its front takes the light
  // at 1/sqrt(3) (and at 1/sqrt(11) stretched three times along x, as the software driver
  // turns normals by the world matrix).
  const auto lit = [](double light, double facing) { return static_cast<int>(255 * (0.2 + light * facing) + 0.5); };
  const int dim = lit(0.5, 1 / std::sqrt(3.0)), bright = lit(0.8, 1 / std::sqrt(3.0)), stretched = lit(0.8, 1 / std::sqrt(11.0));
  window.Frame();
  EXPECT_EQ(window.Stats().MeshesMerged, 2);
  EXPECT_EQ(window.Stats().MovingDraws, 1);
  ExpectSeen({-3, 0, 0}, {dim, 0, 0}, "first frame");

  struct Step {
    const char* what;
    std::function<void()> change;
    Vector3 at;
    std::array<int, 3> want;
    Vector3 vacated{100, 0, 0};  // where the sky must show again (off screen: nothing to check)
  };
  const Step steps[] = {
      {"unchanged", [] {}, {-3, 0, 0}, {dim, 0, 0}},
      {"moved", [&] { cube.GetTransform().SetPosition({-1, 2, 0}); }, {-1, 2, 0}, {dim, 0, 0}, {-3, 0, 0}},
      {"tinted", [&] { cube.Material.SetColor(Material::MainColor, {0, 1, 0}); }, {-1, 2, 0}, {0, dim, 0}},
      {"brighter light", [&] { sun.Intensity = 0.8f; }, {-1, 2, 0}, {0, bright, 0}},
      {"scaled", [&] { cube.GetTransform().SetLocalScale({3, 1, 1}); }, {-2.3f, 2, 0}, {0, stretched, 0}},
      {"disabled", [&] { cube.SetEnabled(false); }, {3, 0, 0}, {0, 0, bright}, {-1, 2, 0}},
      {"enabled again", [&] { cube.SetEnabled(true); }, {-1, 2, 0}, {0, stretched, 0}},
      {"destroyed", [&] { engine.Destroy(cube.Object()); }, {3, 0, 0}, {0, 0, bright}, {-1, 2, 0}},
  };
  for (const Step& step : steps) {
    step.change();
    window.Frame();
    ExpectSeen(step.at, step.want, step.what);
    if (step.vacated.x < 50) ExpectSeen(step.vacated, Sky(), std::string(step.what) + ", where it was");
  }
  EXPECT_EQ(window.Stats().MeshesMerged, 1);
}

// Meshes whose corners add up to more than one 16-bit buffer holds are drawn in several draws,
// all of them.
TEST_F(MovingMeshTest, MoreCornersThanOneDrawHoldsAreAllDrawn) {
  // A 2 x 2 square of 150 x 150 corners (22,500) facing the camera: three hold more than 65,535.
  WriteSquareMesh(Scratch() / "meshes" / "fine.obj", 150, 1);
  const Vector3 places[] = {{-5, 0, 0}, {-2, 0, 0}, {1, 0, 0}, {4, 0, 0}};
  const Color colours[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}};
  for (int i = 0; i < 4; ++i) AddMesh(engine, MeshShape::Cube, places[i], {1, 1, 1}, colours[i]).MeshFile = "fine.obj";
  window.Frame();
  EXPECT_EQ(window.Stats().MeshesMerged, 4);
  EXPECT_EQ(window.Stats().MovingDraws, 2);
  const std::array<int, 3> want[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
  for (int i = 0; i < 4; ++i) ExpectSeen(places[i], want[i], "square " + std::to_string(i));
}

// A mesh under about a pixel and a half across is left out; one a few pixels across is drawn,
// and so is one that comes near enough to the eye to be large.
TEST_F(MovingMeshTest, MeshesTooSmallOnTheScreenAreLeftOut) {
  AddMesh(engine, MeshShape::Cube, {-2, 0, 0}, Vector3{1, 1, 1} * 0.04f, {1, 1, 1});  // about a pixel
  AddMesh(engine, MeshShape::Cube, {2, 0, 0}, Vector3{1, 1, 1} * 0.3f, {1, 1, 0});    // six pixels
  window.Frame();
  EXPECT_EQ(window.Stats().MeshesTooSmall, 1);
  EXPECT_EQ(window.Stats().MeshesMerged, 1);
  ExpectSeen({2, 0, 0}, {255, 255, 0}, "the larger one");

  // In perspective the size falls with the distance along the view.
  Camera& camera = *engine.MainCamera();
  camera.Orthographic = false;
  camera.FieldOfView = 60;
  auto& far = AddMesh(engine, MeshShape::Cube, {0, 0, 1500}, {1, 1, 1}, {0, 1, 1});  // a quarter of a pixel
  window.Frame();
  EXPECT_EQ(window.Stats().MeshesTooSmall, 2);
  far.GetTransform().SetPosition({0, 0, 10});
  window.Frame();
  EXPECT_EQ(window.Stats().MeshesTooSmall, 1);
  ExpectSeen({0, 0, 10}, {0, 255, 255}, "the near one");
}

}  // namespace
}  // namespace Torvane::Platform::Render::Testing
