#pragma once
// Private to platform_render: draws one frame's 3D scene and UI with Irrlicht's driver.
#include <vector>

#include "platform/Camera.h"
#include "platform_render/Window.h"
#include "platform_render/backend/Backend.h"
#include "platform_render/backend/MovingBatch.h"
#include "platform_render/backend/StaticBatches.h"

namespace Torvane::Platform {
class Engine;
class Transform;
}  // namespace Torvane::Platform

namespace Torvane::Platform::UI {
class Canvas;
class Graphic;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Platform::Render {

class SceneRegistry;

// The depth range of the 3D projection.
inline constexpr float NearPlane = 0.1f;
inline constexpr float FarPlane = 2000.0f;

// The registry's meshes through the camera, lit by its lights. The projection is the camera's
// own (vertical field of view or pixels per unit), so what it projects lands where it is drawn.
class SceneDrawer {
 public:
  SceneDrawer(irr::video::IVideoDriver& driver, MeshCache& meshes, TextureCache& textures)
      : driver_(&driver), meshes_(&meshes), textures_(&textures), batches_(driver, meshes, textures), moving_(driver, textures, batches_) {}
  void Draw(const SceneRegistry& registry, const Camera& camera);
  const FrameStats& Stats() const { return stats_; }
  // Whether moving meshes go into the moving batch (else each is drawn and lit by the driver).
  bool MergeMoving = true;

 private:
  void DrawShadows(const SceneRegistry& registry);
  // Appends the world corners of the triangles of `mesh` that face the light to shadowCorners_.
  void FlattenMesh(irr::scene::IMesh& mesh, const irr::core::matrix4& world, const Vector3& light);
  void DrawSprites(const SceneRegistry& registry);
  void DrawParticles(const SceneRegistry& registry, const Camera& camera);

  irr::video::IVideoDriver* driver_;
  MeshCache* meshes_;
  TextureCache* textures_;
  StaticBatches batches_;
  MovingBatch moving_;
  FrameStats stats_;
  std::vector<const MeshRenderer*> loose_;
  std::vector<irr::video::S3DVertex> vertices_;
  std::vector<irr::u16> indices_;
  std::vector<irr::core::vector3df> shadowCorners_;
};

// Screen-space canvases over the scene: lowest sorting order first, each in hierarchy order
// (parents under children, earlier siblings under later ones), clipped by scroll viewports.
class UiDrawer {
 public:
  UiDrawer(irr::video::IVideoDriver& driver, GlyphCache& glyphs, TextureCache& textures)
      : driver_(&driver), glyphs_(&glyphs), textures_(&textures) {}
  void Draw(Engine& engine);
  // World-space canvases of the camera, projected through it, over the 3D scene and under the
  // screen-space canvases: lower sorting orders first, then the farthest first; canvases
  // behind the camera are left out.
  void DrawWorldCanvases(Engine& engine, const Camera& camera);
  // World texts, projected through the camera, over the 3D scene.
  void DrawWorldTexts(const SceneRegistry& registry, const Camera& camera);

 private:
  // One line of plain text from `left` with its top at `top`, window pixels.
  void DrawLine(const std::string& text, float left, float top, int px, irr::video::SColor colour,
                const irr::core::rect<irr::s32>& clip);
  // Window pixels, y down.
  struct Box {
    float left, top, right, bottom;
  };
  // An element's corners in window pixels (lower-left, upper-left, upper-right, lower-right of
  // its rectangle); aligned when they form an upright rectangle that 2D blits can draw.
  struct Quad {
    Vector2 c[4];
    bool aligned = false;
  };
  // A polygon corner: window pixels and texture coordinates.
  struct Corner {
    float x, y, u, v;
  };
  bool ScreenQuad(const Transform& t, Quad& q) const;
  static Box Bounds(const Quad& q);
  void BeginPixelSpace();
  void DrawTree(const Transform& t, const irr::core::rect<irr::s32>& clip, float scale);
  void DrawImage(const UI::Image& image, const Quad& q, const irr::core::rect<irr::s32>& clip);
  // Draws a convex or star-shaped polygon cut to `clip`; `poly` is used up.
  void DrawPolygon(std::vector<Corner>& poly, irr::video::ITexture* texture, irr::video::SColor colour,
                   const irr::core::rect<irr::s32>& clip);
  void DrawLabel(const UI::Label& label, const Box& box, const irr::core::rect<irr::s32>& clip, float scale);

  irr::video::IVideoDriver* driver_;
  GlyphCache* glyphs_;
  TextureCache* textures_;
  float screenHeight_ = 0;
  struct PlacedCanvas {
    const UI::Canvas* canvas;
    float depth;
  };
  std::vector<PlacedCanvas> worldCanvases_;
  std::vector<Corner> polygon_, scratch_;
  std::vector<Vector2> fill_;
  std::vector<irr::video::S3DVertex> vertices_;
  std::vector<irr::u16> indices_;
};

}  // namespace Torvane::Platform::Render
