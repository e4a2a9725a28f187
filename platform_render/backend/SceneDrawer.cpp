/*
 * Draws one frame of the registry's meshes through the Irrlicht driver. Draw sets the projection
 * and view from the camera, replaces the driver's dynamic lights, then walks the renderers and
 * gives each a world matrix and a material before its mesh buffers are drawn. Transforms, lights
 * and material are driver state, so they have to be in place before the draw call that uses them.
 * Ambient light travels in each material's emissive colour, and the driver's own ambient term
 * stays black.
 */
#include "platform/Mathf.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_render/Light.h"
#include "platform_render/SceneRegistry.h"
#include "platform_render/backend/Drawing.h"

namespace Torvane::Platform::Render {

using namespace irr;

namespace {

constexpr float NearPlane = 0.1f;
constexpr float FarPlane = 2000.0f;

core::vector3df ToIrr(const Vector3& v) { return {v.x, v.y, v.z}; }

// The object's world matrix built from the engine's own rotation, so both agree on handedness.
// Irrlicht matrices take row vectors: rows are the scaled axes, then the translation.
core::matrix4 WorldMatrix(const Transform& t) {
  const Quaternion q = t.Rotation();
  const Vector3 s = t.LossyScale();
  // Scale is applied before rotation: with scale (2, 1, 1) and a rotation that takes x to y, the
  // first row becomes (0, 2, 0).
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

}  // namespace

void SceneDrawer::Draw(const SceneRegistry& registry, const Camera& camera) {
  core::matrix4 projection;
  if (camera.Orthographic) {
    // The orthographic volume is given in world units: 1280 pixels at 64 pixels per unit show 20
    // units across.
    projection.buildProjectionMatrixOrthoLH(camera.ScreenWidth / camera.PixelsPerUnit,
                                            camera.ScreenHeight / camera.PixelsPerUnit, NearPlane, FarPlane);
  } else {
    projection.buildProjectionMatrixPerspectiveFovLH(camera.FieldOfView * Mathf::Deg2Rad,
                                                     camera.ScreenWidth / camera.ScreenHeight, NearPlane, FarPlane);
  }
  core::matrix4 view;
  const Vector3 forward = camera.Rotation * Vector3::Forward();
  // The look-at matrix takes a target point, not a direction, hence position plus forward. Taking
  // up from the rotation too keeps the camera's roll.
  view.buildCameraLookAtMatrixLH(ToIrr(camera.Position), ToIrr(camera.Position + forward),
                                 ToIrr(camera.Rotation * Vector3::Up()));
  driver_->setTransform(video::ETS_PROJECTION, projection);
  driver_->setTransform(video::ETS_VIEW, view);

  // Dynamic lights stay in the driver until deleted, so without this they would pile up frame
  // after frame.
  driver_->deleteAllDynamicLights();
  bool lit = false;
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

  video::SMaterial material;
  // Takes the surface colours from the material; otherwise vertex colours could replace the tint.
  material.ColorMaterial = video::ECM_NONE;
  // The world matrix carries the scale, which would also stretch the normals and change the
  // brightness of scaled meshes.
  material.NormalizeNormals = true;
  material.Lighting = true;
  for (const MeshRenderer* r : registry.Renderers()) {
    if (r->Object().PendingDestroy()) continue;
    scene::IMesh* mesh = r->MeshFile.empty() ? meshes_->Shape(r->Shape) : meshes_->File(r->MeshFile);
    if (mesh == nullptr) continue;
    const video::SColor tint = Render::ToIrr(r->Material.Tint());
    material.DiffuseColor = tint;
    material.AmbientColor = video::SColor(255, 0, 0, 0);
    const Color t = r->Material.Tint();
    // A tint channel of 0.8 under ambient 0.25 gives 0.2 here; the tint's alpha is kept as it is.
    material.EmissiveColor = Render::ToIrr(Color{t.r * ambient.r, t.g * ambient.g, t.b * ambient.b, t.a});
    material.setTexture(0, textures_->Get(r->Material.GetTexture(Material::MainTexture)));
    driver_->setTransform(video::ETS_WORLD, WorldMatrix(r->GetTransform()));
    driver_->setMaterial(material);
    for (u32 i = 0; i < mesh->getMeshBufferCount(); ++i) driver_->drawMeshBuffer(mesh->getMeshBuffer(i));
  }
}

}  // namespace Torvane::Platform::Render
