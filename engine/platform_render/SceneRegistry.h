#pragma once
// The engine's list of what the window draws in 3D: enabled mesh renderers, lights, sprites,
// world texts and particle effects in the order they were enabled, and the scene-wide
// settings (sky colour, ambient light, shadows, colour grade, anti-aliasing). It does
// nothing at the frame phases; the window reads it when it draws.
#include <vector>

#include "platform/Color.h"
#include "platform/FrameSystem.h"

namespace Torvane::Platform {
class Engine;
}

namespace Torvane::Platform::Render {

class Light;
class MeshRenderer;

// How the sun's shadows are drawn: not at all; hard-edged; or with soft edges for a light whose
// `Shadows` is Soft (hard ones stay hard).
enum class ShadowQuality { Off, Low, High };
class ParticleEffect;
class SpriteRenderer;

// The colour grade of the drawn 3D scene (not of the canvases over it): every pixel is mixed
// toward `Colour` by `Amount` (0: as drawn, 1: all `Colour`). A mix is what both drivers draw
// alike: OpenGL in its shader, the software driver on the CPU over the drawn frame.
struct ColourGrade {
  Platform::Color Colour{0, 0, 0, 1};
  float Amount = 0;
  bool IsIdentity() const { return Amount <= 0; }
  bool operator==(const ColourGrade&) const = default;
};

// Smoothing of the 3D scene's edges, done on the drawn frame: none, or fast approximate
// anti-aliasing (FXAA, with OpenGL only: the software driver draws the frame as it is).
enum class AntiAliasing { None, Fxaa };
class WorldText;

class SceneRegistry : public FrameSystem {
 public:
  static constexpr int Order = 900;
  explicit SceneRegistry(Engine& /*engine*/) {}
  void Step(FramePhase /*phase*/) override {}

  Platform::Color SkyColor{0.19f, 0.30f, 0.47f, 1};
  Platform::Color Ambient{0.35f, 0.35f, 0.35f, 1};
  // Shadows of the first enabled light whose `Shadows` is not None fall from the meshes that
  // cast them onto the ground: the horizontal plane at `ShadowPlane` (the top of the board).
  ShadowQuality Shadows = ShadowQuality::Low;
  float ShadowPlane = 0;
  ColourGrade Grade;
  AntiAliasing AntiAlias = AntiAliasing::None;
  // The side of the square cells (world units, on the ground plane) in which static meshes are
  // merged: a cell's static meshes are one draw, rebuilt when one of them changes.
  float StaticChunkSize = 40;

  void Add(MeshRenderer& renderer) { renderers_.push_back(&renderer); }
  void Remove(MeshRenderer& renderer) { std::erase(renderers_, &renderer); }
  void Add(Light& light) { lights_.push_back(&light); }
  void Remove(Light& light) { std::erase(lights_, &light); }
  void Add(SpriteRenderer& sprite) { sprites_.push_back(&sprite); }
  void Remove(SpriteRenderer& sprite) { std::erase(sprites_, &sprite); }
  void Add(WorldText& text) { texts_.push_back(&text); }
  void Remove(WorldText& text) { std::erase(texts_, &text); }
  void Add(ParticleEffect& effect) { effects_.push_back(&effect); }
  void Remove(ParticleEffect& effect) { std::erase(effects_, &effect); }
  const std::vector<MeshRenderer*>& Renderers() const { return renderers_; }
  const std::vector<Light*>& Lights() const { return lights_; }
  const std::vector<SpriteRenderer*>& Sprites() const { return sprites_; }
  const std::vector<WorldText*>& Texts() const { return texts_; }
  const std::vector<ParticleEffect*>& Effects() const { return effects_; }

 private:
  std::vector<MeshRenderer*> renderers_;
  std::vector<Light*> lights_;
  std::vector<SpriteRenderer*> sprites_;
  std::vector<WorldText*> texts_;
  std::vector<ParticleEffect*> effects_;
};

}  // namespace Torvane::Platform::Render
