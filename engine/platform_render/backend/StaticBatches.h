#pragma once
// Private to platform_render: the static meshes of the scene merged into one set of mesh
// buffers per square cell of the ground ("chunk"), in world space and coloured per vertex, so
// a chunk is one draw with no texture and is left out whole when it is out of view.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform_render/backend/Backend.h"

namespace Torvane::Platform {
class Transform;
}

namespace Torvane::Platform::Render {

struct FrameStats;

// The light that falls on the merged chunks, which are lit here rather than by the driver (the
// software driver does not light by vertex colours): an ambient term and directional lights,
// each the direction towards the light and its colour times its intensity.
struct SceneLighting {
  struct Directional {
    irr::core::vector3df toLight;
    irr::core::vector3df colour;
    bool operator==(const Directional&) const = default;
  };
  irr::core::vector3df ambient{1, 1, 1};
  std::vector<Directional> lights;
  bool operator==(const SceneLighting&) const = default;
};

// An object's world matrix built from the engine's own rotation, so both agree on handedness.
irr::core::matrix4 WorldMatrix(const Transform& t);

class StaticBatches {
 public:
  // Frames a static mesh that moved or changed is drawn on its own, unchanged, before it joins
  // its chunk again (a tween or a pulse changes it every frame, and would otherwise rebuild its
  // chunk every frame).
  static constexpr int StillFrames = 8;

  StaticBatches(irr::video::IVideoDriver& driver, MeshCache& meshes, TextureCache& textures)
      : driver_(&driver), meshes_(&meshes), textures_(&textures) {}
  ~StaticBatches();
  StaticBatches(const StaticBatches&) = delete;
  StaticBatches& operator=(const StaticBatches&) = delete;

  // Brings the chunks up to date with this frame's renderers: new static meshes join their
  // chunk at once, changed ones leave it until they are still again, gone ones leave it; dirty
  // chunks are merged again. `loose` gets the static renderers to draw on their own this frame.
  void Update(const std::vector<MeshRenderer*>& renderers, float chunkSize, const SceneLighting& lighting,
              std::vector<const MeshRenderer*>& loose, FrameStats& stats);
  // Draws the chunks that are in view, nearest first, unlit with their vertex colours (lit
  // again first when the light changed since). The caller has set the view and the projection.
  void Draw(const irr::scene::SViewFrustum& frustum, const irr::core::vector3df& eye, FrameStats& stats);
  // Draws one mesh on its own as the chunks are drawn: coloured from its texture at its
  // vertices, lit on the CPU with this frame's light, unlit and untextured for the driver (the
  // fast path of moving models of the palette kind). False, drawing nothing, when the mesh does
  // not fit (32-bit indices).
  bool DrawAlone(irr::scene::IMesh& mesh, irr::video::IImage& image, irr::u32 tint, const irr::core::matrix4& world);

  // A mesh buffer's distinct vertices (`unique`, source indices) and each source vertex's slot
  // among them.
  struct Shared {
    std::vector<irr::u32> unique;
    std::vector<irr::u32> slot;
  };
  const Shared& SharedOf(const irr::scene::IMeshBuffer& source);
  // The texel under each distinct vertex of a mesh buffer, for one texture.
  const std::vector<irr::video::SColor>& TexelsOf(const irr::scene::IMeshBuffer& source, irr::video::IImage& image);
  // A vertex's colour under this frame's light (the one given to the last Update): the tint
  // takes the light, clamped, times the texel.
  irr::video::SColor LitColour(const irr::core::vector3df& normal, irr::video::SColor tint, irr::video::SColor texel) const;

 private:
  using ChunkId = std::pair<int, int>;
  // Everything that decides what a static mesh adds to its chunk.
  struct Key {
    irr::scene::IMesh* mesh = nullptr;
    irr::video::IImage* image = nullptr;
    irr::u32 tint = 0;
    irr::core::matrix4 world;
    bool operator==(const Key& other) const;
  };
  struct Member {
    Key key;
    // The names the mesh and the image were looked up by, and what they gave, so a frame looks
    // nothing up again.
    std::string meshFile;
    std::string texture;
    irr::scene::IMesh* mesh = nullptr;
    irr::video::IImage* image = nullptr;
    // Whether the mesh fits a merged buffer (16-bit indices, at most 65,535 vertices a buffer);
    // one that does not is always drawn alone.
    bool mergeable = true;
    bool resolved = false;
    bool shape = false;
    MeshShape shapeKind = MeshShape::Cube;
    ChunkId chunk{0, 0};
    bool baked = false;
    int still = 0;
    std::uint64_t seen = 0;
  };
  // One merged buffer (16-bit indices, so at most 65,535 vertices) and each of its vertices'
  // unlit colours: the material's tint, which takes the light before it is clamped, and the
  // texel, which multiplies the clamped result (as the drivers do).
  struct Part {
    irr::scene::SMeshBuffer* buffer = nullptr;
    std::vector<irr::video::SColor> tints;
    std::vector<irr::video::SColor> colours;
  };
  struct Chunk {
    std::vector<const MeshRenderer*> members;
    std::vector<Part> parts;
    std::uint64_t litWith = 0;  // the lighting version its vertices were lit with
    irr::core::aabbox3df box;
    bool dirty = false;
  };

  Key KeyOf(const MeshRenderer& renderer, Member& member);
  void Leave(Member& member, const MeshRenderer* renderer);
  void Rebuild(Chunk& chunk);
  // Adds a mesh to the chunk's parts from part `filling` on (which it advances as they fill).
  void Append(Chunk& chunk, std::size_t& filling, const Key& key);
  void Release(Chunk& chunk);
  void Relight(Chunk& chunk);

  irr::video::IVideoDriver* driver_;
  MeshCache* meshes_;
  TextureCache* textures_;
  std::uint64_t frame_ = 0;
  SceneLighting lighting_;
  std::uint64_t lightingVersion_ = 1;
  std::unordered_map<const MeshRenderer*, Member> members_;
  std::map<ChunkId, Chunk> chunks_;
  std::vector<std::pair<float, Chunk*>> visible_;
  std::vector<std::pair<float, const Key*>> order_;
  // By mesh buffer: the meshes live as long as the window's mesh cache, which outlives this.
  std::unordered_map<const irr::scene::IMeshBuffer*, Shared> shared_;
  std::map<std::pair<const irr::scene::IMeshBuffer*, const irr::video::IImage*>, std::vector<irr::video::SColor>> texels_;
  std::vector<irr::video::S3DVertex> aloneVertices_;
  std::vector<irr::u16> aloneIndices_;
};

// Whether a world box lies wholly outside the view (beyond one of its planes).
bool OutsideView(const irr::scene::SViewFrustum& frustum, const irr::core::aabbox3df& box);

}  // namespace Torvane::Platform::Render
