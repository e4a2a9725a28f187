#pragma once
// Private to platform_render: draws one frame's 3D scene and UI with Irrlicht's driver.
#include <cstddef>
#include <typeinfo>
#include <utility>
#include <unordered_map>
#include <vector>

#include "platform/Camera.h"
#include "platform_render/Window.h"
#include "platform_render/backend/Backend.h"
#include "platform_render/backend/MovingBatch.h"
#include "platform_render/backend/StaticBatches.h"

namespace Torvane::Platform {
class Component;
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
struct ColourGrade;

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
  // A mesh's run of light-facing triangles in shadowCorners_, its world box, and the box its
  // shadow sweeps down to the ground.
  struct ShadowCaster {
    const MeshRenderer* renderer;
    irr::scene::IMesh* mesh;
    irr::core::matrix4 world;
    std::size_t begin, end;
    irr::core::aabbox3df box, swept;
  };
  // A world triangle of a mesh that takes shadows, its normal towards the light and its box.
  struct ReceiverTriangle {
    irr::core::vector3df p[3], normal;
    irr::core::aabbox3df box;
  };
  // A caster above the ground in another caster's shadow: its run in receiverTriangles_.
  struct ShadowReceiver {
    const MeshRenderer* renderer;
    std::size_t begin, end;
    irr::core::aabbox3df box;
  };
  // Appends the world triangles of `mesh` that face the light to receiverTriangles_.
  void CollectReceiverTriangles(irr::scene::IMesh& mesh, const irr::core::matrix4& world, const Vector3& light);
  // Appends to shadowPoints_ the shadow `caster` throws along `d` onto `receiver`'s triangles:
  // each casting triangle cut to the part over a receiving one and moved onto it.
  void ShadeReceiver(const ShadowReceiver& receiver, const ShadowCaster& caster, const irr::core::vector3df& d,
                     const irr::core::aabbox3df& swept);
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
  std::vector<ShadowCaster> casters_;
  std::vector<ShadowReceiver> receivers_;
  std::vector<ReceiverTriangle> receiverTriangles_;
  // Each casting triangle's box swept along one pass's direction down to the ground.
  std::vector<irr::core::aabbox3df> triangleReach_;
  // One pass's shadow triangles, on the ground and on the receivers.
  std::vector<irr::core::vector3df> shadowPoints_;
};

// The drawn 3D scene's colour grade and anti-aliasing. With OpenGL the scene is drawn into a
// texture of the screen's size, then through one shader onto the screen (the grade, and FXAA
// when asked for). The software driver has no shaders: the scene goes into the texture all the
// same, is mixed on the CPU (a table a channel) and copied to the screen; its edges stay as
// drawn (FXAA on the CPU would cost a large part of the frame). A blended quad over the screen
// would be simpler, but the software rasteriser takes longer over it than over the scene.
class PostPass {
 public:
  explicit PostPass(irr::video::IVideoDriver& driver);
  ~PostPass();
  PostPass(const PostPass&) = delete;
  PostPass& operator=(const PostPass&) = delete;
  // Before the scene is drawn: with OpenGL and something to do, the scene goes into the
  // pass's texture (cleared to `sky`). Answers whether it did.
  bool Begin(const SceneRegistry& registry, irr::video::SColor sky);
  // After the scene: draws it graded onto the screen (OpenGL), or grades the screen (software).
  void End(const SceneRegistry& registry);

 private:
  struct Constants;
  void Quad(const irr::video::SMaterial& material);
  // The software driver's grade: the frame's texture through the mix, pixel by pixel.
  void GradeOnCpu(const ColourGrade& grade);
  irr::video::IVideoDriver* driver_;
  irr::video::ITexture* target_ = nullptr;
  irr::core::dimension2d<irr::u32> targetSize_;
  Constants* constants_;
  irr::s32 shader_ = -1;  // the material type of the shader; -1: not made (or not makeable)
  bool shaderTried_ = false;
  bool intoTarget_ = false;
};

// Screen-space canvases over the scene: lowest sorting order first, each in hierarchy order
// (parents under children, earlier siblings under later ones), clipped by scroll viewports.
class UiDrawer {
 public:
  UiDrawer(irr::video::IVideoDriver& driver, GlyphCache& glyphs, TextureCache& textures)
      : driver_(&driver), glyphs_(&glyphs), textures_(&textures),
        batched_(driver.getDriverType() == irr::video::EDT_OPENGL) {}
  void Draw(Engine& engine);
  // World-space canvases of the camera, projected through it, over the 3D scene and under the
  // screen-space canvases: lower sorting orders first, then the farthest first; canvases
  // behind the camera are left out.
  void DrawWorldCanvases(Engine& engine, const Camera& camera);
  // World texts, projected through the camera, over the 3D scene.
  void DrawWorldTexts(const SceneRegistry& registry, const Camera& camera);
  // Starts counting a new frame's draws.
  void BeginFrame() { stats_ = {}; }
  const UiFrameStats& Stats() const { return stats_; }

 private:
  // One line of plain text from `left` with its top at `top`, window pixels.
  void DrawLine(const std::string& text, float left, float top, int px, irr::video::SColor colour,
                const irr::core::rect<irr::s32>& clip);
  // A run of a world text from `left`, window pixels: plain text, or the sprite `sprite` as a
  // square of the line's height, turned by `turn` radians (counterclockwise on the screen)
  // about `centre`. Answers where the run ends.
  float DrawWorldPiece(const std::string& text, const std::string& sprite, float left, float top, int px,
                       Vector2 centre, float turn, irr::video::SColor colour, const irr::core::rect<irr::s32>& clip);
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
  // What the groups above an element give it: the product of the fading groups' alphas and
  // of the tints.
  struct Inherited {
    float alpha = 1;
    Color tint = Color::White();
  };
  // What the drawer does with a component, by its dynamic type.
  enum class Kind { Other, Image, Label, Scroll, Mask, Group, Tint };
  Kind KindOf(const Component& component);
  static Inherited Above(const Transform& root);
  bool ScreenQuad(const Transform& t, Quad& q) const;
  static Box Bounds(const Quad& q);
  void BeginPixelSpace();
  void DrawTree(const Transform& t, const irr::core::rect<irr::s32>& clip, float scale, Inherited in);
  void DrawImage(const UI::Image& image, const Quad& q, const irr::core::rect<irr::s32>& clip, const Inherited& in);
  // Draws a convex or star-shaped polygon cut to `clip`; `poly` is used up.
  void DrawPolygon(std::vector<Corner>& poly, irr::video::ITexture* texture, irr::video::SColor colour,
                   const irr::core::rect<irr::s32>& clip);
  void DrawLabel(const UI::Label& label, const Box& box, const irr::core::rect<irr::s32>& clip, float scale,
                 const Inherited& in);
  // Glyphs are gathered while they share a page and a colour and drawn as one batch.
  void AddGlyph(const GlyphCache::Glyph& g, irr::s32 x, irr::s32 y, irr::video::SColor colour,
                const irr::core::rect<irr::s32>& clip);
  void Flush(const irr::core::rect<irr::s32>& clip);
  // With OpenGL every 2D draw joins one run of textured, coloured triangles in window pixels,
  // cut to its clip rectangle here and drawn in one call when the texture changes or a pass of
  // canvases ends: that driver's cost is per call and per change of state, not per triangle.
  // Plain colours take the glyph pages' white corner, so text and the plates under it share a
  // run.
  void RunQuad(irr::video::ITexture* texture, float l, float t, float r, float b, float u0, float v0, float u1,
               float v1, irr::video::SColor colour, const irr::core::rect<irr::s32>& clip);
  void RunPlain(float l, float t, float r, float b, irr::video::SColor colour, const irr::core::rect<irr::s32>& clip);
  // The white corner plain colours are drawn through: the glyph pages', else a white texture.
  GlyphCache::WhiteSpot White();
  // A fan around the first corner, already cut to its clip rectangle.
  void RunFan(irr::video::ITexture* texture, const std::vector<Corner>& poly, irr::video::SColor colour);
  // Makes `texture` the run's, drawing the run so far when it had another; false when
  // `vertices` more do not fit one call.
  void RunTexture(irr::video::ITexture* texture, std::size_t vertices);
  void EndRun();
  // Where a sprite is drawn from in a run: a small one is copied into a glyph page once (so the
  // sprites, plates and text of a canvas stay in one run), a large one keeps its own texture.
  struct Spot {
    irr::video::ITexture* texture = nullptr;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    float U(float u) const { return u0 + (u1 - u0) * u; }
    float V(float v) const { return v0 + (v1 - v0) * v; }
  };
  Spot SpotOf(const std::string& name, irr::video::ITexture* texture);

  irr::video::IVideoDriver* driver_;
  GlyphCache* glyphs_;
  TextureCache* textures_;
  float screenHeight_ = 0;
  bool pixelSpace_ = false;  // while drawing world texts: the window-pixel transforms are set
  const Camera* camera_ = nullptr;  // the event camera of the canvas being drawn
  struct PlacedCanvas {
    const UI::Canvas* canvas;
    float depth;
  };
  std::vector<PlacedCanvas> worldCanvases_;
  std::vector<Corner> polygon_, scratch_;
  std::vector<Vector2> fill_;
  std::vector<irr::video::S3DVertex> vertices_;
  std::vector<irr::u16> indices_;
  std::vector<std::pair<const std::type_info*, Kind>> kinds_;
  UiFrameStats stats_;
  irr::video::ITexture* batchTexture_ = nullptr;
  irr::video::SColor batchColour_;
  irr::core::array<irr::core::position2d<irr::s32>> batchPositions_;
  irr::core::array<irr::core::rect<irr::s32>> batchSources_;
  bool batched_;
  irr::video::ITexture* runTexture_ = nullptr;
  std::vector<irr::video::S3DVertex> runVertices_;
  std::vector<irr::u16> runIndices_;
  std::unordered_map<std::string, Spot> spots_;
};

}  // namespace Torvane::Platform::Render
