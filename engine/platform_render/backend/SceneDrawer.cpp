#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Mathf.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_render/Light.h"
#include "platform_render/ParticleEffect.h"
#include "platform_render/SceneRegistry.h"
#include "platform_render/SpriteRenderer.h"
#include "platform_render/backend/Drawing.h"
#include "platform_render/Window.h"
#include "platform_render/backend/StaticBatches.h"

namespace Torvane::Platform::Render {

using namespace irr;

namespace {

core::vector3df ToIrr(const Vector3& v) { return {v.x, v.y, v.z}; }

}  // namespace

// Irrlicht matrices take row vectors: rows are the scaled axes, then the translation.
core::matrix4 WorldMatrix(const Transform& t) {
  const Quaternion q = t.Rotation();
  const Vector3 s = t.LossyScale();
  const Vector3 axes[3] = {q * Vector3{s.x, 0, 0}, q * Vector3{0, s.y, 0}, q * Vector3{0, 0, s.z}};
  const Vector3 p = t.Position();
  core::matrix4 m;
  for (int row = 0; row < 3; ++row) {
    m[row * 4 + 0] = axes[row].x;
    m[row * 4 + 1] = axes[row].y;
    m[row * 4 + 2] = axes[row].z;
    m[row * 4 + 3] = 0;
  }
  m[12] = p.x;
  m[13] = p.y;
  m[14] = p.z;
  m[15] = 1;
  return m;
}

void SceneDrawer::Draw(const SceneRegistry& registry, const Camera& camera) {
  core::matrix4 projection;
  if (camera.Orthographic) {
    projection.buildProjectionMatrixOrthoLH(camera.ScreenWidth / camera.PixelsPerUnit,
                                            camera.ScreenHeight / camera.PixelsPerUnit, NearPlane, FarPlane);
  } else {
    projection.buildProjectionMatrixPerspectiveFovLH(camera.FieldOfView * Mathf::Deg2Rad,
                                                     camera.ScreenWidth / camera.ScreenHeight, NearPlane, FarPlane);
  }
  core::matrix4 view;
  const Vector3 forward = camera.Rotation * Vector3::Forward();
  view.buildCameraLookAtMatrixLH(ToIrr(camera.Position), ToIrr(camera.Position + forward),
                                 ToIrr(camera.Rotation * Vector3::Up()));
  driver_->setTransform(video::ETS_PROJECTION, projection);
  driver_->setTransform(video::ETS_VIEW, view);

  driver_->deleteAllDynamicLights();
  bool lit = false;
  // The same light for the merged static chunks, which are lit on the CPU.
  SceneLighting lighting;
  for (const Light* light : registry.Lights()) {
    if (light->Object().PendingDestroy()) continue;
    video::SLight l;
    l.Type = video::ELT_DIRECTIONAL;
    l.Direction = ToIrr(light->GetTransform().Forward().Normalized());
    const Color c = light->Colour;
    l.DiffuseColor = video::SColorf(c.r * light->Intensity, c.g * light->Intensity, c.b * light->Intensity, 1);
    l.SpecularColor = video::SColorf(0, 0, 0, 1);
    l.AmbientColor = video::SColorf(0, 0, 0, 1);
    l.CastShadows = false;
    driver_->addDynamicLight(l);
    lit = true;
    lighting.lights.push_back({-l.Direction, core::vector3df(l.DiffuseColor.r, l.DiffuseColor.g, l.DiffuseColor.b)});
  }
  // Ambient light goes in as each surface's emissive colour (tint x ambient; the tint alone
  // without lights), since the software driver takes the ambient term from vertex colours.
  // That driver also lights nothing while it has no light, so a dark one stands in.
  if (!lit) {
    video::SLight dark;
    dark.Type = video::ELT_DIRECTIONAL;
    dark.DiffuseColor = dark.SpecularColor = dark.AmbientColor = video::SColorf(0, 0, 0, 1);
    driver_->addDynamicLight(dark);
  }
  driver_->setAmbientLight(video::SColorf(0, 0, 0, 1));
  const Color ambient = lit ? registry.Ambient : Color::White();
  lighting.ambient = core::vector3df(ambient.r, ambient.g, ambient.b);

  stats_ = {};
  loose_.clear();
  batches_.Update(registry.Renderers(), registry.StaticChunkSize, lighting, loose_, stats_);
  const scene::SViewFrustum frustum(projection * view);
  batches_.Draw(frustum, ToIrr(camera.Position), stats_);
  ScreenScale scale;
  scale.orthographic = camera.Orthographic;
  scale.pixelsPerUnit = camera.Orthographic ? camera.PixelsPerUnit
                                            : camera.ScreenHeight / (2 * std::tan(camera.FieldOfView * Mathf::Deg2Rad / 2));
  scale.eye = ToIrr(camera.Position);
  scale.forward = ToIrr(forward.Normalized());
  moving_.Begin(lighting, frustum, scale);

  video::SMaterial material;
  material.ColorMaterial = video::ECM_NONE;
  material.NormalizeNormals = true;
  material.Lighting = true;
  material.AmbientColor = video::SColor(255, 0, 0, 0);
  bool first = true;
  auto drawOne = [&](const MeshRenderer& r) {
    scene::IMesh* mesh = r.MeshFile.empty() ? meshes_->Shape(r.Shape) : meshes_->File(r.MeshFile);
    if (mesh == nullptr) return;
    const core::matrix4 world = WorldMatrix(r.GetTransform());
    if (MergeMoving) {
      // Posed and lit here, then drawn with the others in a few large draws.
      switch (moving_.Add(r, *mesh, world)) {
        case MovingBatch::Result::Merged: ++stats_.MeshesDrawn; return;
        case MovingBatch::Result::OutOfView: ++stats_.MeshesCulled; return;
        case MovingBatch::Result::TooSmall: ++stats_.MeshesTooSmall; return;
        case MovingBatch::Result::NotMergeable: break;
      }
    } else {
      core::aabbox3df box = mesh->getBoundingBox();
      world.transformBoxEx(box);
      if (OutsideView(frustum, box)) {
        ++stats_.MeshesCulled;
        return;
      }
    }
    ++stats_.MeshesDrawn;
    const Color t = r.Material.Tint();
    // Models coloured from a palette texture take the chunks' path: no texture to fill.
    if (video::IImage* image = textures_->Image(r.Material.GetTexture(Material::MainTexture))) {
      if (batches_.DrawAlone(*mesh, *image, Render::ToIrr(t).color, world)) {
        first = true;  // the driver's material is not `material` any more
        return;
      }
    }
    video::SMaterial next = material;
    next.DiffuseColor = Render::ToIrr(t);
    next.EmissiveColor = Render::ToIrr(Color{t.r * ambient.r, t.g * ambient.g, t.b * ambient.b, t.a});
    next.setTexture(0, textures_->Get(r.Material.GetTexture(Material::MainTexture)));
    driver_->setTransform(video::ETS_WORLD, world);
    // Neighbours of one look change no state.
    if (first || next != material) driver_->setMaterial(next);
    material = next;
    first = false;
    for (u32 i = 0; i < mesh->getMeshBufferCount(); ++i) driver_->drawMeshBuffer(mesh->getMeshBuffer(i));
  };
  for (const MeshRenderer* r : registry.Renderers()) {
    if (!r->Static && !r->Object().PendingDestroy()) drawOne(*r);
  }
  for (const MeshRenderer* r : loose_) drawOne(*r);
  moving_.Draw(stats_);
  driver_->setTransform(video::ETS_WORLD, core::matrix4());
  DrawShadows(registry);
  DrawSprites(registry);
  DrawParticles(registry, camera);
}


namespace {

video::SMaterial Unlit(video::E_MATERIAL_TYPE type) {
  video::SMaterial m;
  m.MaterialType = type;
  m.Lighting = false;
  m.BackfaceCulling = false;
  m.ZWriteEnable = false;
  return m;
}

void Quad(std::vector<video::S3DVertex>& v, std::vector<u16>& idx, const Vector3& centre, const Vector3& right,
          const Vector3& up, video::SColor colour) {
  const auto base = static_cast<u16>(v.size());
  const Vector3 corners[4] = {centre - right + up, centre + right + up, centre + right - up, centre - right - up};
  const f32 us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    v.emplace_back(ToIrr(corners[i]), core::vector3df(0, 0, -1), colour, core::vector2df(us[i], vs[i]));
  }
  for (u16 k : {0, 1, 2, 0, 2, 3}) idx.push_back(static_cast<u16>(base + k));
}

// Calls `each(corners, face)` for each 16-bit-indexed triangle of `mesh` in world space whose
// face (not normalised, turned to the side its vertex normals point to) faces the light.
template <typename Each>
void ForEachLitTriangle(scene::IMesh& mesh, const core::matrix4& world, const Vector3& light, Each each) {
  const core::vector3df l(light.x, light.y, light.z);
  for (u32 b = 0; b < mesh.getMeshBufferCount(); ++b) {
    const scene::IMeshBuffer& buffer = *mesh.getMeshBuffer(b);
    if (buffer.getIndexType() != video::EIT_16BIT) continue;
    const u16* index = buffer.getIndices();
    for (u32 i = 0; i + 2 < buffer.getIndexCount(); i += 3) {
      core::vector3df p[3], n;
      for (int k = 0; k < 3; ++k) {
        world.transformVect(p[k], buffer.getPosition(index[i + static_cast<u32>(k)]));
        core::vector3df vn = buffer.getNormal(index[i + static_cast<u32>(k)]);
        world.rotateVect(vn);
        n += vn;
      }
      core::vector3df face = (p[1] - p[0]).crossProduct(p[2] - p[0]);
      if (face.dotProduct(n) < 0) face = -face;
      if (face.dotProduct(l) < 0) each(p, face);
    }
  }
}

// A convex polygon being cut, in world space.
struct Polygon {
  std::array<core::vector3df, 8> p;
  int n = 0;
};

// Keeps the part of `poly` where dot(m, p - a) >= 0.
void Cut(Polygon& poly, const core::vector3df& a, const core::vector3df& m) {
  Polygon out;
  for (int i = 0; i < poly.n; ++i) {
    const core::vector3df& p = poly.p[static_cast<std::size_t>(i)];
    const core::vector3df& q = poly.p[static_cast<std::size_t>((i + 1) % poly.n)];
    const f32 sp = m.dotProduct(p - a), sq = m.dotProduct(q - a);
    if (sp >= 0 && out.n < 8) out.p[static_cast<std::size_t>(out.n++)] = p;
    if ((sp >= 0) != (sq >= 0) && out.n < 8) out.p[static_cast<std::size_t>(out.n++)] = p + (q - p) * (sp / (sp - sq));
  }
  poly = out;
}

// The box `box` covers, moved along `d` (pointing down) until its top reaches y = ground.
core::aabbox3df Swept(const core::aabbox3df& box, const core::vector3df& d, f32 ground) {
  core::aabbox3df out = box;
  const f32 t = (box.MaxEdge.Y - ground) / -d.Y;
  if (t > 0) out.addInternalBox(core::aabbox3df(box.MinEdge + d * t, box.MaxEdge + d * t));
  return out;
}

}  // namespace

void SceneDrawer::FlattenMesh(scene::IMesh& mesh, const core::matrix4& world, const Vector3& light) {
  // Only the side facing the light: for the convex shapes that cast here, that covers the
  // shadow exactly once, so it is evenly dark.
  ForEachLitTriangle(mesh, world, light, [this](const core::vector3df (&p)[3], const core::vector3df&) {
    for (const core::vector3df& q : p) shadowCorners_.push_back(q);
  });
}

void SceneDrawer::CollectReceiverTriangles(scene::IMesh& mesh, const core::matrix4& world, const Vector3& light) {
  // Surfaces turned from the light are dark already and take no shadow.
  ForEachLitTriangle(mesh, world, light, [this](const core::vector3df (&p)[3], const core::vector3df& face) {
    if (face.getLengthSQ() <= 1e-12f) return;
    ReceiverTriangle t{{p[0], p[1], p[2]}, core::vector3df(face).normalize(), core::aabbox3df(p[0])};
    t.box.addInternalPoint(p[1]);
    t.box.addInternalPoint(p[2]);
    receiverTriangles_.push_back(t);
  });
}

void SceneDrawer::ShadeReceiver(const ShadowReceiver& receiver, const ShadowCaster& caster, const core::vector3df& d,
                                const core::aabbox3df& swept) {
  constexpr f32 lift = 0.005f;  // off the surface, so the surface itself does not hide it
  for (std::size_t r = receiver.begin; r < receiver.end; ++r) {
    const ReceiverTriangle& t = receiverTriangles_[r];
    const f32 facing = t.normal.dotProduct(d);
    if (facing > -0.02f || !t.box.intersectsWithBox(swept)) continue;
    // The side planes through the triangle's edges along the light: a point between all three
    // lands inside the triangle when moved along the light onto its plane.
    core::vector3df sides[3];
    for (int e = 0; e < 3; ++e) {
      const core::vector3df& a = t.p[e];
      const core::vector3df& b = t.p[(e + 1) % 3];
      sides[e] = (b - a).crossProduct(d);
      if (sides[e].dotProduct(t.p[(e + 2) % 3] - a) < 0) sides[e] = -sides[e];
    }
    for (std::size_t c = caster.begin; c + 2 < caster.end; c += 3) {
      if (!triangleReach_[c / 3].intersectsWithBox(t.box)) continue;
      Polygon poly;
      poly.n = 3;
      for (int k = 0; k < 3; ++k) poly.p[static_cast<std::size_t>(k)] = shadowCorners_[c + static_cast<std::size_t>(k)];
      // Only what lies on the light's side of the surface shades it.
      Cut(poly, t.p[0], t.normal);
      for (int e = 0; e < 3 && poly.n >= 3; ++e) Cut(poly, t.p[e], sides[e]);
      if (poly.n < 3) continue;
      core::vector3df onto[8];
      for (int k = 0; k < poly.n; ++k) {
        const core::vector3df& p = poly.p[static_cast<std::size_t>(k)];
        onto[k] = p - d * (t.normal.dotProduct(p - t.p[0]) / facing) + t.normal * lift;
      }
      for (int k = 1; k + 1 < poly.n; ++k) {
        shadowPoints_.push_back(onto[0]);
        shadowPoints_.push_back(onto[k]);
        shadowPoints_.push_back(onto[k + 1]);
      }
    }
  }
}

void SceneDrawer::DrawShadows(const SceneRegistry& registry) {
  if (registry.Shadows == ShadowQuality::Off) return;
  const Light* sun = nullptr;
  for (const Light* light : registry.Lights()) {
    if (light->Shadows != LightShadows::None && !light->Object().PendingDestroy()) {
      sun = light;
      break;
    }
  }
  if (sun == nullptr) return;
  const Vector3 l = sun->GetTransform().Forward().Normalized();
  if (l.y > -0.05f) return;  // level with the ground or from below: no shadow on it
  // Lifted a little over the ground so the ground's own surface does not hide it.
  const float ground = registry.ShadowPlane + 0.005f;
  const core::vector3df down(l.x, l.y, l.z);
  shadowCorners_.clear();
  casters_.clear();
  for (const MeshRenderer* r : registry.Renderers()) {
    if (!r->CastShadows || r->Object().PendingDestroy()) continue;
    scene::IMesh* mesh = r->MeshFile.empty() ? meshes_->Shape(r->Shape) : meshes_->File(r->MeshFile);
    if (mesh == nullptr) continue;
    const core::matrix4 world = WorldMatrix(r->GetTransform());
    ShadowCaster caster{r, mesh, world, shadowCorners_.size(), 0, mesh->getBoundingBox(), {}};
    FlattenMesh(*mesh, world, l);
    caster.end = shadowCorners_.size();
    if (caster.end == caster.begin) continue;
    world.transformBoxEx(caster.box);
    caster.swept = Swept(caster.box, down, ground);
    casters_.push_back(caster);
  }
  if (casters_.empty()) return;
  // Soft edges: the shadow drawn from four directions around the light's, each lighter, so the
  // core is as dark as one hard shadow and the rim fades. The casting triangles are those that
  // face the light's own direction.
  const bool soft = registry.Shadows == ShadowQuality::High && sun->Shadows == LightShadows::Soft;
  constexpr float spread = 0.04f;  // about 2.3 degrees
  // The casters that stand above the ground in another caster's shadow take it on their own
  // surfaces (the meshes that cast none are the ground's, which takes it on the plane).
  receivers_.clear();
  receiverTriangles_.clear();
  for (const ShadowCaster& r : casters_) {
    if (r.box.MaxEdge.Y <= ground + 0.01f) continue;
    bool shaded = false;
    for (const ShadowCaster& c : casters_) {
      if (&c == &r) continue;
      core::aabbox3df reach = c.swept;
      // The soft passes' directions reach a little further.
      const f32 margin = soft ? spread * (c.box.MaxEdge.Y - ground) / -l.y : 0;
      reach.MinEdge -= core::vector3df(margin, 0, margin);
      reach.MaxEdge += core::vector3df(margin, 0, margin);
      if (reach.intersectsWithBox(r.box)) {
        shaded = true;
        break;
      }
    }
    if (!shaded) continue;
    ShadowReceiver receiver{r.renderer, receiverTriangles_.size(), 0, r.box};
    CollectReceiverTriangles(*r.mesh, r.world, l);
    receiver.end = receiverTriangles_.size();
    if (receiver.end > receiver.begin) receivers_.push_back(receiver);
  }
  const float strength = std::clamp(sun->ShadowStrength, 0.0f, 1.0f);
  const int passes = soft ? 4 : 1;
  const float alpha = 1 - std::pow(1 - strength, 1.0f / static_cast<float>(passes));
  video::ITexture* shade = textures_->Plain(video::SColor(static_cast<u32>(std::lround(alpha * 255)), 0, 0, 0));
  const Vector3 side = Vector3::Cross(l, Vector3::Up()).Normalized();
  const Vector3 across = Vector3::Cross(side, l).Normalized();
  const Vector3 around[4] = {(l + side * spread).Normalized(), (l - side * spread).Normalized(),
                             (l + across * spread).Normalized(), (l - across * spread).Normalized()};
  video::SMaterial material = Unlit(video::EMT_TRANSPARENT_ALPHA_CHANNEL);
  material.setTexture(0, shade);
  constexpr std::size_t batch = 65535 / 3 * 3;  // whole triangles of 16-bit indices
  for (int pass = 0; pass < passes; ++pass) {
    const Vector3 d = soft ? around[pass] : l;
    const core::vector3df dir(d.x, d.y, d.z);
    // Along the light down to the plane y = ground.
    const f32 kx = d.x / d.y, kz = d.z / d.y;
    shadowPoints_.clear();
    for (const core::vector3df& p : shadowCorners_) {
      const f32 t = p.Y - ground;
      shadowPoints_.emplace_back(p.X - kx * t, ground, p.Z - kz * t);
    }
    if (!receivers_.empty()) {
      // Each casting triangle's reach along this pass's direction, to pass over the receiving
      // triangles it cannot touch before cutting.
      triangleReach_.clear();
      for (std::size_t c = 0; c + 2 < shadowCorners_.size(); c += 3) {
        core::aabbox3df box(shadowCorners_[c]);
        box.addInternalPoint(shadowCorners_[c + 1]);
        box.addInternalPoint(shadowCorners_[c + 2]);
        triangleReach_.push_back(Swept(box, dir, ground));
      }
    }
    for (const ShadowReceiver& receiver : receivers_) {
      for (const ShadowCaster& caster : casters_) {
        if (caster.renderer == receiver.renderer) continue;
        const core::aabbox3df swept = Swept(caster.box, dir, ground);
        if (swept.intersectsWithBox(receiver.box)) ShadeReceiver(receiver, caster, dir, swept);
      }
    }
    // Each pass blends on its own, so the passes darken each other only where they overlap.
    for (std::size_t start = 0; start < shadowPoints_.size(); start += batch) {
      const std::size_t count = std::min(batch, shadowPoints_.size() - start);
      vertices_.clear();
      indices_.clear();
      for (std::size_t i = 0; i < count; ++i) {
        vertices_.emplace_back(shadowPoints_[start + i], core::vector3df(0, 1, 0), video::SColor(255, 255, 255, 255),
                               core::vector2df(0.5f, 0.5f));
        indices_.push_back(static_cast<u16>(i));
      }
      driver_->setMaterial(material);
      driver_->drawIndexedTriangleList(vertices_.data(), static_cast<u32>(vertices_.size()), indices_.data(),
                                       static_cast<u32>(indices_.size() / 3));
    }
  }
}

void SceneDrawer::DrawSprites(const SceneRegistry& registry) {
  video::SMaterial material = Unlit(video::EMT_TRANSPARENT_ALPHA_CHANNEL);
  for (const SpriteRenderer* s : registry.Sprites()) {
    if (s->Sprite == nullptr || s->Object().PendingDestroy() || s->PixelsPerUnit <= 0) continue;
    video::ITexture* texture = textures_->Get(s->Sprite->Name);
    if (texture == nullptr) continue;
    const Transform& t = s->GetTransform();
    const Quaternion q = t.Rotation();
    const Vector3 scale = t.LossyScale();
    const Vector3 right = q * Vector3{scale.x * s->Sprite->Size.x / s->PixelsPerUnit / 2, 0, 0};
    const Vector3 up = q * Vector3{0, scale.y * s->Sprite->Size.y / s->PixelsPerUnit / 2, 0};
    vertices_.clear();
    indices_.clear();
    Quad(vertices_, indices_, t.Position(), right, up, Render::ToIrr(s->Colour));
    material.setTexture(0, texture);
    driver_->setMaterial(material);
    driver_->drawIndexedTriangleList(vertices_.data(), static_cast<u32>(vertices_.size()), indices_.data(),
                                     static_cast<u32>(indices_.size() / 3));
  }
}

void SceneDrawer::DrawParticles(const SceneRegistry& registry, const Camera& camera) {
  vertices_.clear();
  indices_.clear();
  const Vector3 cameraRight = camera.Rotation * Vector3::Right();
  const Vector3 cameraUp = camera.Rotation * Vector3::Up();
  for (const ParticleEffect* e : registry.Effects()) {
    if (e->Object().PendingDestroy()) continue;
    const float half = e->Size / 2;
    for (const Particle& p : e->Particles()) {
      if (vertices_.size() + 4 > 65535) break;
      Quad(vertices_, indices_, p.Position, cameraRight * half, cameraUp * half, Render::ToIrr(e->ColourOf(p)));
    }
  }
  if (vertices_.empty()) return;
  driver_->setMaterial(Unlit(video::EMT_TRANSPARENT_VERTEX_ALPHA));
  driver_->drawIndexedTriangleList(vertices_.data(), static_cast<u32>(vertices_.size()), indices_.data(),
                                   static_cast<u32>(indices_.size() / 3));
}

}  // namespace Torvane::Platform::Render
