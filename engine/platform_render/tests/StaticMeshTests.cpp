// Static meshes are merged into chunks, coloured per vertex and lit on the CPU: they must look
// as they do drawn alone, with either driver, follow every change, and chunks out of view are
// left out.
#include <fstream>
#include <optional>

#include "RenderFixture.h"
#include "platform/SceneObject.h"
#include "platform_render/Light.h"
#include "platform_render/SceneRegistry.h"

namespace Torvane::Platform::Render::Testing {
namespace {

class StaticMeshDrivers : public RenderSetup {
 protected:
  // A lit board of textured, tinted, turned and scaled meshes (evenly: unevenly scaled normals
  // are lit a little differently by the software driver), static or not.
  static void TexturedBoard(Engine& engine, bool isStatic) {
    // A palette of four colours, one per quarter, and a pyramid whose faces each point at the
    // middle of one quarter, as the generated models colour their faces.
    Pixels palette;
    palette.Width = palette.Height = 4;
    const std::uint8_t colours[4][3] = {{220, 150, 40}, {60, 150, 200}, {200, 60, 90}, {240, 240, 230}};
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) {
        const auto* c = colours[(y / 2) * 2 + x / 2];
        palette.Rgba.insert(palette.Rgba.end(), {c[0], c[1], c[2], 255});
      }
    }
    palette.SavePng(Scratch() / "textures" / "quarters.png");
    std::filesystem::create_directories(Scratch() / "meshes");
    {
      std::ofstream obj(Scratch() / "meshes" / "pyramid.obj");
      obj << "v -0.5 0 -0.5\nv 0.5 0 -0.5\nv 0.5 0 0.5\nv -0.5 0 0.5\nv 0 0.8 0\n"
             "vt 0.25 0.75\nvt 0.75 0.75\nvt 0.25 0.25\nvt 0.75 0.25\n"
             "vn 0 0.53 -0.85\nvn 0.85 0.53 0\nvn 0 0.53 0.85\nvn -0.85 0.53 0\n"
             "f 1/1/1 5/1/1 2/1/1\nf 2/2/2 5/2/2 3/2/2\nf 3/3/3 5/3/3 4/3/3\nf 4/4/4 5/4/4 1/4/4\n";
    }
    Camera& camera = *engine.MainCamera();
    camera.Orthographic = false;
    camera.FieldOfView = 50;
    camera.Position = {0, 6, -7};
    camera.Rotation = Quaternion::Euler(40, 0, 0);
    auto& registry = engine.System<SceneRegistry>();
    registry.Ambient = {0.3f, 0.32f, 0.36f, 1};
    registry.StaticChunkSize = 2;
    auto& sun = engine.CreateObject<Light>("sun");
    sun.GetTransform().SetEulerAngles({50, 30, 0});
    sun.Colour = {1, 0.95f, 0.85f};
    sun.Intensity = 0.9f;
    auto& fill = engine.CreateObject<Light>("fill");
    fill.GetTransform().SetEulerAngles({20, -120, 0});
    fill.Colour = {0.4f, 0.45f, 0.6f};
    fill.Intensity = 0.6f;
    const MeshShape shapes[] = {MeshShape::Cube, MeshShape::Sphere, MeshShape::Cylinder};
    for (int x = 0; x < 5; ++x) {
      for (int z = 0; z < 3; ++z) {
        const int k = x * 3 + z;
        const Vector3 at{static_cast<float>(x) * 1.3f - 2.6f, 0.2f, static_cast<float>(z) * 1.4f - 1};
        auto& r = AddMesh(engine, shapes[k % 3], at,
                          Vector3{1, 1, 1} * (0.6f + 0.15f * static_cast<float>(z)),
                          k % 2 == 0 ? Color::White() : Color{0.6f, 1, 0.8f});
        r.GetTransform().SetRotation(Quaternion::Euler(0, static_cast<float>(k) * 23, static_cast<float>(k % 4) * 10));
        if (k % 3 == 0) {
          r.MeshFile = "pyramid.obj";
          r.Material.SetTexture(Material::MainTexture, "quarters");
        }
        r.Static = isStatic;
      }
    }
  }

  // How the board is drawn against the reference (each mesh drawn alone and lit by the driver).
  enum class Merged { Static, Moving };

  // Drawn with one driver, the fraction of pixels where the board merged (static chunks, or the
  // moving batch) differs from the same board drawn mesh by mesh and lit by the driver (beyond
  // 24 a channel). Measured in a child process, as the shadow tests do (the OpenGL library of a
  // virtual display leaks past its unloading); nullopt when the driver is not there.
  static std::optional<double> MergedAgainstAlone(DriverKind driver, Merged merged) {
    const auto in = InChild([driver, merged] {
      std::optional<Pixels> frames[2];
      for (const bool reference : {true, false}) {
        Engine e(Options());
        WindowOptions look = Look();
        look.Driver = driver;
        look.MergeMovingMeshes = !reference;
        Window w(e, look);
        if (w.Driver() != driver) break;
        TexturedBoard(e, !reference && merged == Merged::Static);
        w.Frame();
        w.Frame();
        const FrameStats& stats = w.Stats();
        if (!reference && merged == Merged::Static && stats.MeshesDrawn != 0) break;  // all of them in chunks
        if (!reference && merged == Merged::Moving && (stats.MeshesMerged != 15 || stats.MovingDraws != 1)) break;
        frames[reference ? 0 : 1] = w.Capture();
      }
      return frames[0] && frames[1] ? Pixels::Compare(*frames[0], *frames[1], 24).Fraction : -1.0;
    });
    if (!in || *in < 0) return std::nullopt;
    return in;
  }

  static void ExpectLooksAsAlone(Merged merged) {
    for (const DriverKind driver : {DriverKind::Software, DriverKind::OpenGL}) {
      SCOPED_TRACE(DriverName(driver));
      const auto differing = MergedAgainstAlone(driver, merged);
      if (!differing) {
        ASSERT_NE(driver, DriverKind::Software);
        std::cout << "no " << DriverName(driver) << " here; skipped\n";
        continue;
      }
      EXPECT_LT(*differing, 0.005);
    }
  }
};

TEST_F(StaticMeshDrivers, MergedChunksLookAsTheMeshesDrawnAloneWithEachDriver) { ExpectLooksAsAlone(Merged::Static); }

// Moving meshes posed and lit on the CPU into one draw look as the driver draws them one by one.
TEST_F(StaticMeshDrivers, TheMovingBatchLooksAsTheMeshesDrawnAloneWithEachDriver) { ExpectLooksAsAlone(Merged::Moving); }

class StaticMeshTest : public RenderTest {
 protected:
  void SetUp() override {
    Camera& camera = *engine.MainCamera();
    camera.Orthographic = true;
    camera.PixelsPerUnit = 20;
    camera.Position = {0, 0, -10};
    engine.System<SceneRegistry>().StaticChunkSize = 4;
  }
  MeshRenderer& StaticCube(Vector3 at, Color colour) {
    auto& r = AddMesh(engine, MeshShape::Cube, at, {1, 1, 1}, colour);
    r.Static = true;
    return r;
  }
  std::array<int, 3> At(Vector3 world) {
    return ColourAt(window.Capture(), engine.MainCamera()->WorldToScreenPoint(world).XY());
  }
  std::array<int, 3> Sky() {
    const Color c = engine.System<SceneRegistry>().SkyColor;
    return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f)};
  }
};

void ExpectColour(const std::array<int, 3>& got, const std::array<int, 3>& want, const char* what) {
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(got[k], want[k], 3) << what << ", channel " << k;
}

// Each change to a merged mesh shows in the very next frame (the mesh is drawn alone while it
// changes and joins its chunk again once it has been still), and a still frame rebuilds nothing.
TEST_F(StaticMeshTest, ChangesToStaticMeshesShowAtOnce) {
  auto& cube = StaticCube({-3, 0, 0}, {1, 0, 0});
  StaticCube({3, 0, 0}, {0, 0, 1});
  window.Frame();
  EXPECT_EQ(window.Stats().StaticChunks, 2);
  EXPECT_EQ(window.Stats().MeshesDrawn, 0);
  ExpectColour(At({-3, 0, 0}), {255, 0, 0}, "merged");
  window.Frame();
  EXPECT_EQ(window.Stats().ChunksRebuilt, 0);

  cube.GetTransform().SetPosition({-1, 2, 0});
  window.Frame();
  ExpectColour(At({-1, 2, 0}), {255, 0, 0}, "moved, drawn alone");
  ExpectColour(At({-3, 0, 0}), Sky(), "where it stood");
  EXPECT_EQ(window.Stats().MeshesDrawn, 1);
  for (int i = 0; i < 10; ++i) window.Frame();
  EXPECT_EQ(window.Stats().MeshesDrawn, 0);
  ExpectColour(At({-1, 2, 0}), {255, 0, 0}, "moved, merged again");

  cube.Material.SetColor(Material::MainColor, {0, 1, 0});
  window.Frame();
  ExpectColour(At({-1, 2, 0}), {0, 255, 0}, "tinted");

  cube.SetEnabled(false);
  window.Frame();
  ExpectColour(At({-1, 2, 0}), Sky(), "disabled");
  cube.SetEnabled(true);
  window.Frame();
  ExpectColour(At({-1, 2, 0}), {0, 255, 0}, "enabled again");

  engine.Destroy(cube.Object());
  window.Frame();
  ExpectColour(At({-1, 2, 0}), Sky(), "destroyed");
  ExpectColour(At({3, 0, 0}), {0, 0, 255}, "the other one");
  EXPECT_EQ(window.Stats().StaticChunks, 1);
}

// A static mesh too big for a merged buffer is drawn alone.
TEST_F(StaticMeshTest, AMeshTooBigToMergeIsDrawnAlone) {
  // A square of 257 x 257 corners (66,049, more than 16-bit indices reach) facing the camera.
  WriteSquareMesh(Scratch() / "meshes" / "big.obj", 257, 2);
  auto& big = StaticCube({0, 0, 0}, {1, 0.5f, 0});
  big.MeshFile = "big.obj";
  window.Frame();
  EXPECT_EQ(window.Stats().MeshesDrawn, 1);
  ExpectColour(At({1, 1, 0}), {255, 128, 0}, "the big square");
}

// Chunks and lone meshes out of view are left out; one that reaches into the view is drawn.
TEST_F(StaticMeshTest, ChunksAndMeshesOutOfViewAreLeftOut) {
  // The view is 16 x 12 world units around the origin; the cubes stand 5 apart along x.
  for (int i = -6; i <= 6; ++i) StaticCube({static_cast<float>(i) * 5, 0, 0}, {1, 1, 0});
  AddMesh(engine, MeshShape::Cube, {0, 20, 0}, {1, 1, 1}, {1, 1, 1});
  AddMesh(engine, MeshShape::Cube, {0, -6.2f, 0}, {1, 1, 1}, {0, 1, 1});  // half in view
  window.Frame();
  const FrameStats& stats = window.Stats();
  EXPECT_EQ(stats.StaticChunks, 13);
  // The cubes at -5, 0 and 5 are in view; those from 10 on start beyond the edge at 8.
  EXPECT_EQ(stats.ChunksDrawn, 3);
  EXPECT_EQ(stats.MeshesCulled, 1);
  EXPECT_EQ(stats.MeshesDrawn, 1);
  ExpectColour(At({5, 0, 0}), {255, 255, 0}, "the cube at 5");
  ExpectColour(ColourAt(window.Capture(), {Width / 2.0f, 1}), {0, 255, 255}, "the half-seen cube at the bottom edge");
}

}  // namespace
}  // namespace Torvane::Platform::Render::Testing
