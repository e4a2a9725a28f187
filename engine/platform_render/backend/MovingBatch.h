#pragma once
// Private to platform_render: the meshes that are not static (units, their weapons and
// banners, projectiles) posed and lit on the CPU each frame and merged into a few large
// vertex-coloured buffers, so the driver makes one unlit draw per 65,535 vertices instead of a
// lit draw per mesh. A mesh whose world matrix, colour and light did not change since the last
// frame is not posed again: its vertices of that frame are reused; one that only moved (its
// axes as they were) keeps its colours and has its corners shifted.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform_render/backend/Backend.h"
#include "platform_render/backend/StaticBatches.h"

namespace Torvane::Platform::Render {

struct FrameStats;

// What a mesh's size on the screen is measured with: pixels per world unit at a distance of one
// along the view (perspective), or everywhere (orthographic).
struct ScreenScale {
  bool orthographic = false;
  float pixelsPerUnit = 1;
  irr::core::vector3df eye;
  irr::core::vector3df forward{0, 0, 1};
  // The diameter on the screen, in pixels, of a sphere of `radius` at `centre` (a sphere
  // reaching the eye's plane counts as large).
  float Pixels(const irr::core::vector3df& centre, float radius) const;
};

class MovingBatch {
 public:
  // Meshes smaller than this across on the screen are left out: they would cover a pixel or
  // less, and cost the driver as much as a large one to transform.
  static constexpr float MinPixels = 1.5f;

  // Lit with the light of the chunks' last Update, and sharing their tables of distinct corners.
  MovingBatch(irr::video::IVideoDriver& driver, TextureCache& textures, StaticBatches& chunks)
      : driver_(&driver),
        textures_(&textures),
        chunks_(&chunks),
        normalsByWorld_(driver.getDriverType() == irr::video::EDT_BURNINGSVIDEO ||
                        driver.getDriverType() == irr::video::EDT_SOFTWARE) {}

  // Starts a frame: the light the meshes are lit with (the one the chunks were updated with),
  // the view they are culled by.
  void Begin(const SceneLighting& lighting, const irr::scene::SViewFrustum& frustum, const ScreenScale& scale);
  enum class Result { Merged, OutOfView, TooSmall, NotMergeable };
  // Adds one mesh with its world matrix (posed again only when it changed). NotMergeable, adding
  // nothing, for a mesh with 32-bit indices or over 65,535 vertices in a buffer.
  Result Add(const MeshRenderer& renderer, irr::scene::IMesh& mesh, const irr::core::matrix4& world);
  // Draws what was added since Begin, unlit with its vertex colours, and forgets the meshes that
  // were not added this frame. The caller has set the view and the projection.
  void Draw(FrameStats& stats);

 private:
  // One mesh as last posed: its world-space vertices, coloured under the light of then, and its
  // indices into them.
  struct Posed {
    irr::scene::IMesh* mesh = nullptr;
    irr::video::IImage* image = nullptr;
    irr::u32 tint = 0;
    irr::core::matrix4 world;
    std::uint64_t litWith = 0;
    std::uint64_t seen = 0;
    std::vector<irr::video::S3DVertex> vertices;
    std::vector<irr::u16> indices;
  };
  void Pose(Posed& posed);

  irr::video::IVideoDriver* driver_;
  TextureCache* textures_;
  StaticBatches* chunks_;
  bool normalsByWorld_;
  SceneLighting lighting_;
  std::uint64_t lightingVersion_ = 1;
  std::uint64_t frame_ = 0;
  irr::scene::SViewFrustum frustum_;
  ScreenScale scale_;
  std::unordered_map<const MeshRenderer*, Posed> posed_;
  // This frame's meshes in the order they were added.
  std::vector<const Posed*> frameList_;
  std::vector<irr::video::S3DVertex> vertices_;
  std::vector<irr::u16> indices_;
};

}  // namespace Torvane::Platform::Render
