#include <fstream>

#include "RenderFixture.h"
#include "platform/SceneObject.h"
#include "platform_render/Light.h"
#include "platform_render/MeshRenderer.h"
#include "platform_render/ParticleEffect.h"
#include "platform_render/SceneRegistry.h"
#include "platform_render/SpriteRenderer.h"
#include "platform_render/WorldText.h"

namespace Torvane::Platform::Render::Testing {
namespace {

class SceneTest : public RenderTest {
 protected:
  MeshRenderer& Mesh(MeshShape shape, Vector3 at, Vector3 scale, Color colour) {
    return AddMesh(engine, shape, at, scale, colour);
  }
  // A 6 x 6 checkerboard of flat tiles around the origin, seen from above at an angle.
  void Board() {
    Camera& camera = *engine.MainCamera();
    camera.Orthographic = false;
    camera.FieldOfView = 50;
    camera.Position = {0, 7, -7};
    camera.Rotation = Quaternion::Euler(45, 0, 0);
    for (int x = 0; x < 6; ++x) {
      for (int z = 0; z < 6; ++z) {
        const bool dark = (x + z) % 2 == 0;
        Mesh(MeshShape::Cube, {static_cast<float>(x) - 2.5f, 0, static_cast<float>(z) - 2.5f}, {0.95f, 0.2f, 0.95f},
             dark ? Color{0.2f, 0.5f, 0.2f} : Color{0.6f, 0.8f, 0.4f});
      }
    }
    auto& sun = engine.CreateObject<Light>("sun");
    sun.GetTransform().SetEulerAngles({50, 30, 0});
    sun.Colour = {1, 0.95f, 0.85f};
    sun.Intensity = 0.9f;
  }
};

TEST_F(SceneTest, ReferenceBoardMatchesTheStoredFrame) {
  Board();
  Mesh(MeshShape::Sphere, {0.5f, 0.6f, 0.5f}, {0.8f, 0.8f, 0.8f}, {0.8f, 0.2f, 0.2f});
  Mesh(MeshShape::Cylinder, {-1.5f, 0.1f, 1.5f}, {0.6f, 0.9f, 0.6f}, {0.2f, 0.3f, 0.9f});
  engine.System<SceneRegistry>().SkyColor = {0.55f, 0.7f, 0.9f};
  // A flag sprite standing on the board, a name over the sphere, sparks over a tile.
  Pixels flag;
  flag.Width = flag.Height = 4;
  for (int i = 0; i < 16; ++i) flag.Rgba.insert(flag.Rgba.end(), {255, static_cast<std::uint8_t>(i < 8 ? 255 : 0), 0, 255});
  ASSERT_TRUE(flag.SavePng(Scratch() / "textures" / "flag.png"));
  auto& sprite = engine.CreateObject<SpriteRenderer>("flag");
  sprite.Sprite = std::make_shared<const UI::Sprite>("flag", Vector2{40, 40});
  sprite.GetTransform().SetPosition({2, 0.6f, 1});
  auto& name = engine.CreateObject<WorldText>("name");
  name.Text = "Señor";
  name.GetTransform().SetPosition({0.5f, 1.4f, 0.5f});
  auto& sparks = engine.CreateObject<ParticleEffect>("sparks");
  sparks.GetTransform().SetPosition({-1.5f, 0.2f, -1.5f});
  sparks.Size = 0.3f;
  for (int i = 0; i < 3; ++i) window.Frame();
  ASSERT_GT(sparks.Particles().size(), 5u);
  ExpectMatchesStored("scene");
}

// What the camera projects must be what is drawn: unlit boxes placed at projected points show
// their colour there, for both projections, and the sky shows where there is nothing.
TEST_F(SceneTest, MeshesAppearWhereTheCameraProjectsThem) {
  struct Case {
    bool orthographic;
    Vector3 position;
    Vector3 euler;
  };
  const Case cases[] = {
      {false, {0, 7, -7}, {45, 0, 0}},
      {false, {3, 2, -6}, {10, -20, 0}},
      {true, {0, 0, -10}, {0, 0, 0}},
  };
  const Color colours[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const Vector3 spots[] = {{-2, 0, 1}, {1.5f, 0.5f, -1}, {-0.5f, -1.2f, 2}};
  for (const Case& c : cases) {
    engine.ReloadScene();
    Camera& camera = *engine.MainCamera();
    camera.Orthographic = c.orthographic;
    camera.PixelsPerUnit = 40;
    camera.Position = c.position;
    camera.Rotation = Quaternion::Euler(c.euler);
    for (int i = 0; i < 3; ++i) Mesh(MeshShape::Cube, spots[i], {0.3f, 0.3f, 0.3f}, colours[i]);
    window.Frame();
    const Pixels shot = window.Capture();
    for (int i = 0; i < 3; ++i) {
      const Vector3 s = camera.WorldToScreenPoint(spots[i]);
      const auto rgb = ColourAt(shot, s.XY());
      const float want[3] = {colours[i].r, colours[i].g, colours[i].b};
      for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(rgb[k], want[k] * 255, 2) << "spot " << i << " of the camera at " << c.position.x << ","
                                              << c.position.y << "," << c.position.z;
      }
    }
    const auto sky = ColourAt(shot, {2, 2});
    const Color expectedSky = engine.System<SceneRegistry>().SkyColor;
    EXPECT_NEAR(sky[2], expectedSky.b * 255, 1.5);
  }
}

// A mesh read from a file, textured through the material's "_MainTex" and tinted by "_Color";
// a texture or mesh that cannot be found leaves a plain colour or nothing, not an error.
TEST_F(SceneTest, MeshFilesAndTexturesComeFromTheirFolders) {
  std::filesystem::create_directories(Scratch() / "meshes");
  {
    // A two-sided square of side 2 in the XY plane.
    std::ofstream obj(Scratch() / "meshes" / "square.obj");
    obj << "v -1 -1 0\nv 1 -1 0\nv 1 1 0\nv -1 1 0\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
           "f 1/1 2/2 3/3 4/4\nf 4/4 3/3 2/2 1/1\n";
  }
  // Reachable only by leaving the mesh folder, which names may not do.
  std::filesystem::copy_file(Scratch() / "meshes" / "square.obj", Scratch() / "square.obj",
                             std::filesystem::copy_options::overwrite_existing);
  Pixels texture;
  texture.Width = texture.Height = 2;
  texture.Rgba = {200, 100, 40, 255, 200, 100, 40, 255, 200, 100, 40, 255, 200, 100, 40, 255};
  ASSERT_TRUE(texture.SavePng(Scratch() / "textures" / "clay.png"));

  Camera& camera = *engine.MainCamera();
  camera.Orthographic = true;
  camera.PixelsPerUnit = 40;
  camera.Position = {0, 0, -10};
  struct Case {
    const char* mesh;
    const char* texture;
    Color tint;
    std::array<int, 3> expected;  // at the square's centre; the sky colour when nothing is drawn
  };
  const Color sky = engine.System<SceneRegistry>().SkyColor;
  const std::array<int, 3> skyRgb{static_cast<int>(sky.r * 255 + 0.5f), static_cast<int>(sky.g * 255 + 0.5f),
                                  static_cast<int>(sky.b * 255 + 0.5f)};
  const Case cases[] = {
      {"square.obj", "clay", Color::White(), {200, 100, 40}},
      {"square.obj", "clay", {0.5f, 1, 1}, {100, 100, 40}},
      {"square.obj", "missing", {0, 0.5f, 1}, {0, 128, 255}},
      {"missing.obj", "clay", Color::White(), skyRgb},
      {"../square.obj", "clay", Color::White(), skyRgb},
  };
  for (const Case& c : cases) {
    engine.ReloadScene();
    auto& r = engine.CreateObject<MeshRenderer>("file mesh");
    r.MeshFile = c.mesh;
    r.Material.SetColor(Material::MainColor, c.tint);
    r.Material.SetTexture(Material::MainTexture, c.texture);
    window.Frame();
    const auto rgb = ColourAt(window.Capture(), {Width / 2.0f + 3, Height / 2.0f + 3});
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(rgb[k], c.expected[k], 3) << c.mesh << " " << c.texture;
  }
}

// Effects emit for their duration, their particles age out, and then they end; a stopped one
// ends early, and one that destroys itself when done is gone after its end.
TEST_F(SceneTest, ParticleEffectsPlayAndEnd) {
  window.Frame();  // the engine's first frame has no time step
  auto& burst = engine.CreateObject<ParticleEffect>("burst");
  burst.Duration = 0.5f;  // five 0.1 s frames at 10 a second: 5 particles
  burst.Rate = 10;
  burst.Lifetime = 0.3f;
  auto& stopped = engine.CreateObject<ParticleEffect>("stopped");
  auto& gone = engine.CreateObject<ParticleEffect>("gone");
  gone.Duration = 0.2f;
  gone.Lifetime = 0.2f;
  gone.DestroyWhenDone = true;
  const ObjectRef<ParticleEffect> goneRef(&gone);
  std::size_t most = 0;
  int emitted = 0;
  for (int frame = 0; frame < 5; ++frame) {
    window.Frame();
    most = std::max(most, burst.Particles().size());
    emitted += std::count_if(burst.Particles().begin(), burst.Particles().end(),
                             [](const Particle& p) { return p.Age == 0; });
    if (frame == 0) stopped.Stop();
  }
  EXPECT_EQ(emitted, 5);
  EXPECT_EQ(most, 3u);  // a particle lives three frames
  EXPECT_TRUE(burst.IsPlaying());
  EXPECT_LE(stopped.Particles().size(), 4u);
  for (int frame = 0; frame < 5; ++frame) window.Frame();
  EXPECT_FALSE(burst.IsPlaying());
  EXPECT_TRUE(burst.Particles().empty());
  EXPECT_FALSE(stopped.IsPlaying());
  EXPECT_TRUE(goneRef.Destroyed());
  burst.Play();
  window.Frame();
  EXPECT_TRUE(burst.IsPlaying());
}

// A world text turns on the screen with its object's turn about the z axis, about its centre;
// a yaw (a holder facing the other way) leaves it upright. Its inline sprite is drawn in the
// middle of the line, turned with it (white text: the sprite keeps its own colour).
TEST_F(SceneTest, AWorldTextTurnsWithItsObjectsZAngleAndDrawsItsSprites) {
  Pixels red;
  red.Width = red.Height = 8;
  for (int i = 0; i < 64; ++i) red.Rgba.insert(red.Rgba.end(), {255, 0, 0, 255});
  ASSERT_TRUE(red.SavePng(Scratch() / "textures" / "red.png"));
  struct Case {
    Vector3 euler;
    bool across;  // the line runs across the screen (else up it)
  };
  const Case cases[] = {{{0, 0, 0}, true}, {{0, 0, 90}, false}, {{0, 180, 0}, true}, {{0, 0, -90}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "z " << c.euler.z << " y " << c.euler.y);
    engine.ReloadScene();
    Camera& camera = *engine.MainCamera();
    camera.Orthographic = true;
    camera.PixelsPerUnit = 40;
    camera.Position = {0, 0, -10};
    camera.Rotation = Quaternion::Identity();
    engine.System<SceneRegistry>().SkyColor = {0, 0, 0};
    auto& text = engine.CreateObject<WorldText>("turned");
    text.Text = "MMMM<sprite name=\"red\">MMMM";
    text.CharacterSize = 0.5f;
    text.GetTransform().SetEulerAngles(c.euler);
    window.Frame();
    const Pixels shot = window.Capture();
    int left = shot.Width, right = -1, top = shot.Height, bottom = -1;
    long redX = 0, redY = 0, reds = 0;
    for (int y = 0; y < shot.Height; ++y) {
      for (int x = 0; x < shot.Width; ++x) {
        const auto* px = shot.At(x, y);
        if (px[0] < 128) continue;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        if (px[1] < 60 && px[2] < 60) redX += x, redY += y, ++reds;
      }
    }
    ASSERT_GE(right, 0) << "nothing drawn";
    ASSERT_GT(reds, 100) << "no sprite";
    // In the middle of the line, sitting on its baseline: within a third of the line's height.
    EXPECT_NEAR(static_cast<float>(redX) / static_cast<float>(reds), static_cast<float>(shot.Width) / 2, 7);
    EXPECT_NEAR(static_cast<float>(redY) / static_cast<float>(reds), static_cast<float>(shot.Height) / 2, 7);
    const int wide = right - left, tall = bottom - top;
    EXPECT_GT(c.across ? wide : tall, 3 * (c.across ? tall : wide));
    // Centred where the object stands, the middle of the window.
    EXPECT_NEAR((left + right) / 2, shot.Width / 2, 4);
    EXPECT_NEAR((top + bottom) / 2, shot.Height / 2, 4);
  }
}

}  // namespace
}  // namespace Torvane::Platform::Render::Testing
