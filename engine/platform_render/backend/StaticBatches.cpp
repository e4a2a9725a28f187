/*
 * Merges static meshes into world-space vertex buffers, one group per square cell of the ground,
 * and colours their vertices on the CPU. Update compares each renderer's key with last frame's,
 * moves renderers in and out of chunks and rebuilds the dirty ones; Draw then culls, relights
 * where needed and draws, so it must follow Update. Light changes travel as a version number that
 * a chunk is checked against just before it is drawn. DrawAlone gives a single mesh the same
 * colouring without a chunk, sharing the caches of distinct vertices and the light of the last
 * Update.
 */
#include "platform_render/backend/StaticBatches.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_render/Window.h"

namespace Torvane::Platform::Render {

using namespace irr;

namespace {

// The 127 rounds to the nearest value: 128 * 128 gives (16384 + 127) / 255 = 64, and 255 * 255
// stays 255.
u32 Product(u32 a, u32 b) { return (a * b + 127) / 255; }  // of two 8-bit channels

// The texel under a texture point (wrapped): the nearest-texel lookup of a flat-coloured texture.
video::SColor Texel(video::IImage& image, const core::vector2df& uv) {
  const core::dimension2d<u32> size = image.getDimension();
  auto wrap = [](f32 t, u32 n) {
    // Subtracting the floor wraps negative coordinates too: t = -0.25 over 4 texels gives f =
    // 0.75, texel 3.
    const f32 f = t - std::floor(t);
    // For a tiny negative t, f can round up to 1.0, which would index one past the last texel; the
    // min catches that.
    return std::min(static_cast<u32>(f * static_cast<f32>(n)), n - 1);
  };
  return image.getPixel(wrap(uv.X, size.Width), wrap(uv.Y, size.Height));
}

// A channel lit: the tint times the light, clamped, times the surface colour.
u32 Lit(u32 tint, f32 light, u32 surface) {
  // Clamping before the surface is applied keeps the result at or below the surface's own value:
  // tint 128 under light 3 clamps to 1, so surface 200 gives 200; under light 1.5 it gives 151.
  const f32 lit = std::min(static_cast<f32>(tint) / 255.0f * light, 1.0f);
  return static_cast<u32>(lit * static_cast<f32>(surface) + 0.5f);
}

}  // namespace

// The plane normals point out of the view, so a positive distance is outside. The test is
// conservative: a box near a corner of the frustum can be outside without lying beyond any single
// plane, and is then still drawn.
bool OutsideView(const scene::SViewFrustum& frustum, const core::aabbox3df& box) {
  for (const core::plane3df& plane : frustum.planes) {
    // The corner nearest the inside of the plane: when even it is outside, the whole box is.
    const core::vector3df& n = plane.Normal;
    const core::vector3df p(n.X > 0 ? box.MinEdge.X : box.MaxEdge.X, n.Y > 0 ? box.MinEdge.Y : box.MaxEdge.Y,
                            n.Z > 0 ? box.MinEdge.Z : box.MaxEdge.Z);
    if (n.dotProduct(p) + plane.D > 0) return true;
  }
  return false;
}

// The matrices are compared bit by bit, so the smallest movement counts as a change, while a
// matrix holding a NaN still equals its own copy.
bool StaticBatches::Key::operator==(const Key& other) const {
  return mesh == other.mesh && image == other.image && tint == other.tint &&
         std::memcmp(world.pointer(), other.world.pointer(), sizeof(f32) * 16) == 0;
}

// Release calls the driver, so the driver has to outlive this object.
StaticBatches::~StaticBatches() {
  for (auto& [id, chunk] : chunks_) Release(chunk);
}

void StaticBatches::Release(Chunk& chunk) {
  for (Part& part : chunk.parts) {
    // The driver finds its hardware copy through the mesh buffer, so that copy goes first; the
    // drop then gives up the reference held since Append's new.
    driver_->removeHardwareBuffer(part.buffer);
    part.buffer->drop();
  }
  chunk.parts.clear();
}

// Builds this frame's key for Update to compare with the stored one, refreshing the member's
// cached lookups on the way. A lookup that gave null is cached like any other and is not repeated
// until the name changes.
StaticBatches::Key StaticBatches::KeyOf(const MeshRenderer& r, Member& m) {
  Key key;
  key.world = WorldMatrix(r.GetTransform());
  key.tint = Render::ToIrr(r.Material.Tint()).color;
  // The lookups by name are made again only when a name changed.
  const bool shape = r.MeshFile.empty();
  if (!m.resolved || shape != m.shape || (shape ? r.Shape != m.shapeKind : r.MeshFile != m.meshFile)) {
    m.shape = shape;
    m.shapeKind = r.Shape;
    m.meshFile = r.MeshFile;
    m.mesh = shape ? meshes_->Shape(r.Shape) : meshes_->File(r.MeshFile);
    m.mergeable = true;
    for (u32 b = 0; m.mesh != nullptr && b < m.mesh->getMeshBufferCount(); ++b) {
      const scene::IMeshBuffer& buffer = *m.mesh->getMeshBuffer(b);
      if (buffer.getIndexType() != video::EIT_16BIT || buffer.getVertexCount() > 65535) m.mergeable = false;
    }
  }
  const std::string& texture = r.Material.GetTexture(Material::MainTexture);
  if (!m.resolved || texture != m.texture) {
    m.texture = texture;
    m.image = textures_->Image(texture);
  }
  // Set after both lookups, since each of them tests it to run the first time.
  m.resolved = true;
  key.mesh = m.mesh;
  key.image = m.image;
  return key;
}

// Takes the renderer out of its chunk's list and leaves the merging to the end of Update, so
// several departures cost one rebuild. The renderer pointer is just compared, not followed, and a
// member that is not baked is left as it is.
void StaticBatches::Leave(Member& member, const MeshRenderer* renderer) {
  if (!member.baked) return;
  member.baked = false;
  auto it = chunks_.find(member.chunk);
  if (it == chunks_.end()) return;
  std::erase(it->second.members, renderer);
  it->second.dirty = true;
}

void StaticBatches::Update(const std::vector<MeshRenderer*>& renderers, float chunkSize, const SceneLighting& lighting,
                           std::vector<const MeshRenderer*>& loose, FrameStats& stats) {
  ++frame_;
  if (!(lighting == lighting_)) {
    lighting_ = lighting;
    // Nothing is relit here; Draw sees the mismatch with litWith. Versions start at 1, so a
    // litWith of 0 matches none.
    ++lightingVersion_;
  }
  if (chunkSize <= 0) chunkSize = 40;
  for (const MeshRenderer* r : renderers) {
    // A skipped renderer keeps its old seen stamp, so the sweep below removes it as if it were
    // gone.
    if (!r->Static || r->Object().PendingDestroy()) continue;
    auto [it, added] = members_.try_emplace(r);
    Member& m = it->second;
    m.seen = frame_;
    const Key key = KeyOf(*r, m);
    if (added) {
      // A new mesh joins its chunk at once.
      m.still = StillFrames;
    } else if (!(key == m.key)) {
      Leave(m, r);
      m.still = 0;
    } else if (!m.baked) {
      // With StillFrames at 8, a change in frame 100 sets the count to 0, frames 101 to 108 raise
      // it to 8, and the mesh rejoins in frame 108 after being drawn alone in frames 100 to 107.
      ++m.still;
    }
    m.key = key;
    if (key.mesh == nullptr || !m.mergeable) {
      Leave(m, r);
      // A mesh that does not fit is passed on every frame; a null mesh is neither merged nor drawn
      // alone.
      if (key.mesh != nullptr) loose.push_back(r);
      continue;
    }
    if (!m.baked && m.still >= StillFrames) {
      const f32* w = key.world.pointer();
      // The matrix's x and z translation picks the cell. Floor keeps cells equally wide across
      // zero: with size 40, x = -5 falls in cell -1, where truncation would put it in 0 beside x =
      // 5. The id is stored so that Leave finds the same chunk even if chunkSize changes later.
      m.chunk = {static_cast<int>(std::floor(w[12] / chunkSize)), static_cast<int>(std::floor(w[14] / chunkSize))};
      Chunk& chunk = chunks_[m.chunk];
      chunk.members.push_back(r);
      chunk.dirty = true;
      m.baked = true;
    }
    if (!m.baked) loose.push_back(r);
  }
  // Those not enabled any more (or going) leave their chunks.
  for (auto it = members_.begin(); it != members_.end();) {
    if (it->second.seen != frame_) {
      // Must come before the erase and before the rebuilds: Rebuild looks up each listed renderer
      // with members_.at, which throws for one no longer in the map.
      Leave(it->second, it->first);
      it = members_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = chunks_.begin(); it != chunks_.end();) {
    Chunk& chunk = it->second;
    if (chunk.dirty) {
      ++stats.ChunksRebuilt;
      Rebuild(chunk);
    }
    if (chunk.members.empty()) {
      Release(chunk);
      it = chunks_.erase(it);
    } else {
      ++it;
    }
  }
  stats.StaticChunks = static_cast<int>(chunks_.size());
}

void StaticBatches::Rebuild(Chunk& chunk) {
  chunk.dirty = false;
  // Forces Relight before the next draw. That fills in the vertex colours and also marks the
  // buffer dirty, without which the driver could go on using the old geometry.
  chunk.litWith = 0;
  for (Part& part : chunk.parts) {
    // Setting the size to 0 keeps the memory for the refill. Vertices, colours and tints have to
    // be emptied together because they are matched by index.
    part.buffer->Vertices.set_used(0);
    part.buffer->Indices.set_used(0);
    part.colours.clear();
    part.tints.clear();
  }
  // Tallest first (clouds, then trees and houses, then the ground): seen from above, what stands
  // higher hides what is lower, which then fails the depth test instead of being shaded twice.
  order_.clear();
  for (const MeshRenderer* r : chunk.members) {
    const Key& key = members_.at(r).key;
    core::aabbox3df box = key.mesh->getBoundingBox();
    key.world.transformBoxEx(box);
    // The pointer leads into members_, which stays unchanged until the Append calls below are
    // done.
    order_.emplace_back(box.MaxEdge.Y, &key);
  }
  std::stable_sort(order_.begin(), order_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::size_t filling = 0;
  for (const auto& [top, key] : order_) Append(chunk, filling, *key);
  // Parts left empty go.
  for (std::size_t i = chunk.parts.size(); i-- > filling + 1;) {
    driver_->removeHardwareBuffer(chunk.parts[i].buffer);
    chunk.parts[i].buffer->drop();
    chunk.parts.erase(chunk.parts.begin() + static_cast<std::ptrdiff_t>(i));
  }
  bool first = true;
  chunk.box.reset(core::vector3df(0, 0, 0));
  for (Part& part : chunk.parts) {
    if (part.buffer->Vertices.empty()) continue;
    part.buffer->recalculateBoundingBox();
    // The first box replaces the reset one; merging into it instead would stretch each chunk's box
    // to the world origin and spoil the culling.
    if (first) {
      chunk.box = part.buffer->getBoundingBox();
      first = false;
    } else {
      chunk.box.addInternalBox(part.buffer->getBoundingBox());
    }
  }
}

void StaticBatches::Append(Chunk& chunk, std::size_t& filling, const Key& key) {
  core::matrix4 inverse;
  key.world.getInverse(inverse);
  // Normals go through the inverse transpose, so scaled meshes keep them perpendicular.
  const core::matrix4 normals = inverse.getTransposed();
  const video::SColor tint(key.tint);
  for (u32 b = 0; b < key.mesh->getMeshBufferCount(); ++b) {
    const scene::IMeshBuffer& source = *key.mesh->getMeshBuffer(b);
    const u32 count = source.getVertexCount();
    if (source.getIndexType() != video::EIT_16BIT || count == 0 || count > 65535) continue;
    if (chunk.parts.empty()) filling = 0;
    // Counts the source vertices before equal ones are merged, so a part may close a little early
    // but cannot overflow: 60,000 held plus 6,000 more moves on to the next part. A mesh buffer is
    // not split between parts.
    if (!chunk.parts.empty() && chunk.parts[filling].buffer->Vertices.size() + count > 65535) ++filling;
    if (filling >= chunk.parts.size()) {
      Part part;
      part.buffer = new scene::SMeshBuffer();
      part.buffer->setHardwareMappingHint(scene::EHM_STATIC);
      chunk.parts.push_back(std::move(part));
      filling = chunk.parts.size() - 1;
    }
    Part& part = chunk.parts[filling];
    scene::SMeshBuffer& target = *part.buffer;
    const u16 base = static_cast<u16>(target.Vertices.size());
    const Shared& shared = SharedOf(source);
    // Every vertex type starts with the standard vertex's fields.
    const u32 pitch = video::getVertexPitchFromType(source.getVertexType());
    const auto* bytes = static_cast<const u8*>(source.getVertices());
    const video::SColor white(255, 255, 255, 255);
    for (const u32 i : shared.unique) {
      // Stepping by the real pitch matters, as other vertex types are larger; the copy keeps just
      // the standard fields.
      const auto& v = *reinterpret_cast<const video::S3DVertex*>(bytes + i * pitch);
      video::S3DVertex out = v;
      key.world.transformVect(out.Pos);
      normals.rotateVect(out.Normal);
      out.Normal.normalize();
      // A mesh's own vertex colours play no part: lit meshes drawn alone ignore them too (mesh
      // files come with their loader's grey in them).
      part.colours.push_back(key.image != nullptr ? Texel(*key.image, v.TCoords) : white);
      part.tints.push_back(tint);
      target.Vertices.push_back(out);
    }
    const u16* indices = source.getIndices();
    for (u32 i = 0; i < source.getIndexCount(); ++i) {
      // Source index to distinct slot to place in the part: with base 100, an index whose slot is
      // 2 becomes 102.
      target.Indices.push_back(static_cast<u16>(base + shared.slot[indices[i]]));
    }
  }
}

// Worked out once per buffer address and not refreshed, so the source's vertices must not change
// afterwards. References into the map survive later insertions, which DrawAlone relies on while
// TexelsOf runs.
const StaticBatches::Shared& StaticBatches::SharedOf(const scene::IMeshBuffer& source) {
  auto [it, added] = shared_.try_emplace(&source);
  if (!added) return it->second;
  // Flat-shaded models repeat each corner once per face; equal corners are merged, so the
  // driver transforms each once.
  Shared& s = it->second;
  const u32 pitch = video::getVertexPitchFromType(source.getVertexType());
  const auto* bytes = static_cast<const u8*>(source.getVertices());
  std::map<std::array<f32, 8>, u32> seen;
  s.slot.resize(source.getVertexCount());
  for (u32 i = 0; i < source.getVertexCount(); ++i) {
    const auto& v = *reinterpret_cast<const video::S3DVertex*>(bytes + i * pitch);
    const std::array<f32, 8> k{v.Pos.X, v.Pos.Y, v.Pos.Z, v.Normal.X, v.Normal.Y, v.Normal.Z, v.TCoords.X, v.TCoords.Y};
    auto [at, fresh] = seen.try_emplace(k, static_cast<u32>(s.unique.size()));
    if (fresh) s.unique.push_back(i);
    // Vertices A, B, A, C give unique {0, 1, 3} and slot {0, 1, 0, 2}. Corners with different
    // normals or texture coordinates stay apart; a difference in colour alone does not separate
    // them.
    s.slot[i] = at->second;
  }
  return s;
}

video::SColor StaticBatches::LitColour(const core::vector3df& normal, video::SColor tint, video::SColor texel) const {
  // The fixed-function model of both drivers: the ambient plus each light's colour by the
  // cosine of its angle to the normal; the tint takes it, clamped, times the texel.
  core::vector3df light = lighting_.ambient;
  for (const SceneLighting::Directional& d : lighting_.lights) {
    // This is the cosine only for unit vectors, hence the normalising in Append and DrawAlone.
    // Lights behind the surface are skipped, since a negative value would darken it.
    const f32 facing = normal.dotProduct(d.toLight);
    if (facing > 0) light += d.colour * facing;
  }
  return video::SColor(Product(texel.getAlpha(), tint.getAlpha()), Lit(tint.getRed(), light.X, texel.getRed()),
                       Lit(tint.getGreen(), light.Y, texel.getGreen()), Lit(tint.getBlue(), light.Z, texel.getBlue()));
}

void StaticBatches::Relight(Chunk& chunk) {
  chunk.litWith = lightingVersion_;
  for (Part& part : chunk.parts) {
    for (u32 i = 0; i < part.buffer->Vertices.size(); ++i) {
      video::S3DVertex& v = part.buffer->Vertices[i];
      v.Color = LitColour(v.Normal, part.tints[i], part.colours[i]);
    }
    // Indices are included because this also delivers the geometry of a fresh Rebuild to the
    // driver.
    part.buffer->setDirty(scene::EBT_VERTEX_AND_INDEX);
  }
}

// Entries follow the order of SharedOf's unique list, so DrawAlone can read both with one index.
// They are sampled once per pair of buffer and image, and later changes to the pixels are not
// picked up.
const std::vector<video::SColor>& StaticBatches::TexelsOf(const scene::IMeshBuffer& source, video::IImage& image) {
  auto [it, added] = texels_.try_emplace({&source, &image});
  if (!added) return it->second;
  const u32 pitch = video::getVertexPitchFromType(source.getVertexType());
  const auto* bytes = static_cast<const u8*>(source.getVertices());
  for (const u32 i : SharedOf(source).unique) {
    it->second.push_back(Texel(image, reinterpret_cast<const video::S3DVertex*>(bytes + i * pitch)->TCoords));
  }
  return it->second;
}

bool StaticBatches::DrawAlone(scene::IMesh& mesh, video::IImage& image, u32 tint, const core::matrix4& world) {
  // All buffers are checked before anything is drawn, so a false result leaves no half-drawn mesh
  // for the caller to cover.
  for (u32 b = 0; b < mesh.getMeshBufferCount(); ++b) {
    const scene::IMeshBuffer& buffer = *mesh.getMeshBuffer(b);
    if (buffer.getIndexType() != video::EIT_16BIT || buffer.getVertexCount() > 65535) return false;
  }
  core::matrix4 inverse;
  world.getInverse(inverse);
  const core::matrix4 normals = inverse.getTransposed();
  video::SMaterial material;
  material.Lighting = false;
  // Positions stay in model space and the driver moves them; only the normals are turned here, for
  // the lighting. The transform and material remain set on the driver afterwards.
  driver_->setTransform(video::ETS_WORLD, world);
  driver_->setMaterial(material);
  for (u32 b = 0; b < mesh.getMeshBufferCount(); ++b) {
    const scene::IMeshBuffer& source = *mesh.getMeshBuffer(b);
    const Shared& shared = SharedOf(source);
    const std::vector<video::SColor>& texels = TexelsOf(source, image);
    const u32 pitch = video::getVertexPitchFromType(source.getVertexType());
    const auto* bytes = static_cast<const u8*>(source.getVertices());
    aloneVertices_.clear();
    for (std::size_t k = 0; k < shared.unique.size(); ++k) {
      video::S3DVertex v = *reinterpret_cast<const video::S3DVertex*>(bytes + shared.unique[k] * pitch);
      core::vector3df n = v.Normal;
      normals.rotateVect(n);
      n.normalize();
      v.Color = LitColour(n, video::SColor(tint), texels[k]);
      aloneVertices_.push_back(v);
    }
    aloneIndices_.clear();
    const u16* indices = source.getIndices();
    for (u32 i = 0; i < source.getIndexCount(); ++i) aloneIndices_.push_back(static_cast<u16>(shared.slot[indices[i]]));
    if (aloneIndices_.size() < 3) continue;
    driver_->drawIndexedTriangleList(aloneVertices_.data(), static_cast<u32>(aloneVertices_.size()), aloneIndices_.data(),
                                     static_cast<u32>(aloneIndices_.size() / 3));
  }
  return true;
}

void StaticBatches::Draw(const scene::SViewFrustum& frustum, const core::vector3df& eye, FrameStats& stats) {
  visible_.clear();
  for (auto& [id, chunk] : chunks_) {
    if (chunk.parts.empty() || OutsideView(frustum, chunk.box)) continue;
    visible_.emplace_back(chunk.box.getCenter().getDistanceFromSQ(eye), &chunk);
  }
  // Farthest first: with the software driver a frame drawn nearest first measured slower
  // (A/B runs of the map bench: about 29 against 33 frames per second).
  std::sort(visible_.begin(), visible_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  video::SMaterial material;
  material.Lighting = false;
  // Chunk vertices are already in world space, so any world matrix left by an earlier draw has to
  // be cleared.
  driver_->setTransform(video::ETS_WORLD, core::matrix4());
  driver_->setMaterial(material);
  for (const auto& [distance, chunk] : visible_) {
    // Chunks out of view are lit when they come into view.
    if (chunk->litWith != lightingVersion_) Relight(*chunk);
    for (const Part& part : chunk->parts) {
      driver_->drawMeshBuffer(part.buffer);
      stats.ChunkTriangles += static_cast<int>(part.buffer->Indices.size() / 3);
    }
  }
  stats.ChunksDrawn = static_cast<int>(visible_.size());
}

}  // namespace Torvane::Platform::Render
