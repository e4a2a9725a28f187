#include "platform_render/backend/MovingBatch.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform_render/Window.h"

namespace Torvane::Platform::Render {

using namespace irr;

float ScreenScale::Pixels(const core::vector3df& centre, float radius) const {
  if (orthographic) return 2 * radius * pixelsPerUnit;
  const f32 depth = (centre - eye).dotProduct(forward);
  if (depth <= radius) return 1e9f;
  return 2 * radius * pixelsPerUnit / depth;
}

void MovingBatch::Begin(const SceneLighting& lighting, const scene::SViewFrustum& frustum, const ScreenScale& scale) {
  ++frame_;
  if (!(lighting == lighting_)) {
    lighting_ = lighting;
    ++lightingVersion_;
  }
  frustum_ = frustum;
  scale_ = scale;
  frameList_.clear();
}

MovingBatch::Result MovingBatch::Add(const MeshRenderer& renderer, scene::IMesh& mesh, const core::matrix4& world) {
  core::aabbox3df box = mesh.getBoundingBox();
  world.transformBoxEx(box);
  if (OutsideView(frustum_, box)) return Result::OutOfView;
  u32 vertices = 0;
  for (u32 b = 0; b < mesh.getMeshBufferCount(); ++b) {
    const scene::IMeshBuffer& buffer = *mesh.getMeshBuffer(b);
    if (buffer.getIndexType() != video::EIT_16BIT) return Result::NotMergeable;
    vertices += buffer.getVertexCount();
  }
  if (vertices > 65535) return Result::NotMergeable;
  if (scale_.Pixels(box.getCenter(), box.getExtent().getLength() / 2) < MinPixels) return Result::TooSmall;
  Posed& posed = posed_[&renderer];
  posed.seen = frame_;
  video::IImage* image = textures_->Image(renderer.Material.GetTexture(Material::MainTexture));
  const u32 tint = Render::ToIrr(renderer.Material.Tint()).color;
  const f32* now = world.pointer();
  const f32* then = posed.world.pointer();
  const bool sameLook = posed.mesh == &mesh && posed.image == image && posed.tint == tint && posed.litWith == lightingVersion_;
  // Rows 0-2 hold the turned and scaled axes, row 3 the position.
  const bool sameAxes = sameLook && std::memcmp(now, then, sizeof(f32) * 12) == 0;
  if (!sameAxes) {
    posed.mesh = &mesh;
    posed.image = image;
    posed.tint = tint;
    posed.world = world;
    posed.litWith = lightingVersion_;
    Pose(posed);
  } else if (std::memcmp(now + 12, then + 12, sizeof(f32) * 4) != 0) {
    // Only moved (a walk, a bob): the normals and so the colours stay, the corners shift.
    const core::vector3df shift(now[12] - then[12], now[13] - then[13], now[14] - then[14]);
    for (video::S3DVertex& v : posed.vertices) v.Pos += shift;
    posed.world = world;
  }
  frameList_.push_back(&posed);
  return Result::Merged;
}

void MovingBatch::Pose(Posed& posed) {
  posed.vertices.clear();
  posed.indices.clear();
  // Normals turn as the drivers turn them: the software driver by the world matrix itself
  // (normalised after), OpenGL by its inverse transpose, which keeps them perpendicular to
  // unevenly scaled faces.
  core::matrix4 normals = posed.world;
  if (!normalsByWorld_) {
    core::matrix4 inverse;
    posed.world.getInverse(inverse);
    normals = inverse.getTransposed();
  }
  const video::SColor tint(posed.tint);
  const video::SColor white(255, 255, 255, 255);
  for (u32 b = 0; b < posed.mesh->getMeshBufferCount(); ++b) {
    const scene::IMeshBuffer& source = *posed.mesh->getMeshBuffer(b);
    // Flat-shaded models repeat each corner once per face: each distinct one is posed once.
    const StaticBatches::Shared& corners = chunks_->SharedOf(source);
    const std::vector<video::SColor>* texels = posed.image != nullptr ? &chunks_->TexelsOf(source, *posed.image) : nullptr;
    const u32 pitch = video::getVertexPitchFromType(source.getVertexType());
    const auto* bytes = static_cast<const u8*>(source.getVertices());
    const auto base = static_cast<u16>(posed.vertices.size());
    // The corners of a flat-shaded face follow each other with one normal: it is turned and lit
    // once for them all.
    core::vector3df lastSource(0, 0, 0), lastNormal(0, 0, 0);
    video::SColor lastColour(0), lastTexel(0);
    bool any = false;
    for (std::size_t k = 0; k < corners.unique.size(); ++k) {
      // Every vertex type starts with the standard vertex's fields.
      video::S3DVertex out = *reinterpret_cast<const video::S3DVertex*>(bytes + corners.unique[k] * pitch);
      posed.world.transformVect(out.Pos);
      const video::SColor texel = texels != nullptr ? (*texels)[k] : white;
      if (!any || out.Normal != lastSource || texel != lastTexel) {
        lastSource = out.Normal;
        lastTexel = texel;
        normals.rotateVect(out.Normal);
        out.Normal.normalize();
        lastNormal = out.Normal;
        // A mesh's own vertex colours play no part (mesh files come with their loader's grey).
        lastColour = chunks_->LitColour(out.Normal, tint, texel);
        any = true;
      }
      out.Normal = lastNormal;
      out.Color = lastColour;
      posed.vertices.push_back(out);
    }
    const u16* indices = source.getIndices();
    for (u32 i = 0; i < source.getIndexCount(); ++i) posed.indices.push_back(static_cast<u16>(base + corners.slot[indices[i]]));
  }
}

void MovingBatch::Draw(FrameStats& stats) {
  video::SMaterial material;
  material.Lighting = false;
  driver_->setTransform(video::ETS_WORLD, core::matrix4());
  driver_->setMaterial(material);
  const auto flush = [&] {
    if (indices_.size() >= 3) {
      driver_->drawIndexedTriangleList(vertices_.data(), static_cast<u32>(vertices_.size()), indices_.data(),
                                       static_cast<u32>(indices_.size() / 3));
      ++stats.MovingDraws;
    }
    vertices_.clear();
    indices_.clear();
  };
  for (const Posed* posed : frameList_) {
    if (vertices_.size() + posed->vertices.size() > 65535) flush();
    const auto base = static_cast<u16>(vertices_.size());
    vertices_.insert(vertices_.end(), posed->vertices.begin(), posed->vertices.end());
    // Triangles facing away are left out here: the driver would transform their corners and
    // set them up before culling them itself. Front faces wind clockwise seen from the eye.
    const std::vector<u16>& indices = posed->indices;
    const video::S3DVertex* v = posed->vertices.data();
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
      const core::vector3df& p0 = v[indices[t]].Pos;
      const core::vector3df toFace = scale_.orthographic ? scale_.forward : p0 - scale_.eye;
      if ((v[indices[t + 1]].Pos - p0).crossProduct(v[indices[t + 2]].Pos - p0).dotProduct(toFace) >= 0) continue;
      indices_.insert(indices_.end(), {static_cast<u16>(base + indices[t]), static_cast<u16>(base + indices[t + 1]),
                                       static_cast<u16>(base + indices[t + 2])});
    }
  }
  flush();
  stats.MeshesMerged = static_cast<int>(frameList_.size());
  frameList_.clear();
  // Meshes gone, disabled or out of view this frame are forgotten.
  std::erase_if(posed_, [this](const auto& entry) { return entry.second.seen != frame_; });
}

}  // namespace Torvane::Platform::Render
